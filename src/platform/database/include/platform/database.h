// The database: queries, writes and transactions over the tables that platform/schema declares.
#pragma once

#include "platform/database/write.h"
