// The suite's global library: table managers, window and list classes, globals and services.
// With the schema headers of its tables, this is all that a window needs to include.
#pragma once

#include "platform/database.h"
#include "platform/harbu/configuration.h"
#include "platform/harbu/file_manager.h"
#include "platform/harbu/list_window.h"
#include "platform/harbu/pass_through.h"
#include "platform/harbu/reference.h"
#include "platform/harbu/update_form.h"
#include "platform/runtime.h"
#include "platform/runtime/globals.h"
