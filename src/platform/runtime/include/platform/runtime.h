// The runtime: values, pictures, texts, INI files, windows with their controls, and message boxes.
#pragma once

#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"
