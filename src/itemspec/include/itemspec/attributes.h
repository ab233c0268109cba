// The twelve free attributes of a specification, which each plant names in its configuration.
#pragma once

#include "platform/database/table.h"

namespace korva {

struct SpecAttribute {
    int number; ///< from 1, in the order of the screen
    const Column& field;

    /// Empty when the plant does not use the attribute. Throws DatabaseError.
    [[nodiscard]] std::string caption() const;
};

[[nodiscard]] std::vector<SpecAttribute> specAttributes();

} // namespace korva
