/*
 * Yields a result's first value, or a default one if empty.
 */
#include "platform/database/statements.h"

namespace korva {

Value ResultSet::first() const
{
    return rows.empty() || rows.front().empty() ? Value() : rows.front().front();
}

} // namespace korva
