// Users, their levels and their access rights.
#pragma once

#include "platform/rights/access.h"
#include "platform/rights/users.h"
