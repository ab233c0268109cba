// Defines the record of every table and view. A module's header includes those of its parents, so parents come first.
#define KORVA_DEFINE_RECORDS

#include "platform/schema/system.h"
