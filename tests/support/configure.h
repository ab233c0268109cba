// Sets the suite's configuration values, which the program itself only reads.
#pragma once

#include "platform/database/write.h"
#include "platform/schema/system.h"

namespace korva {

inline void configure(std::string_view name, const Value& value)
{
    upsert(VQC1, {{VQC1.Name, name}, {VQC1.Kind, "G"}, {VQC1.Scope, "G"}, {VQC1.Value, value}});
}

} // namespace korva
