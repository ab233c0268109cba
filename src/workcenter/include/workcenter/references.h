// What work centers, machines and tools may refer to. A lookup offers, and a form accepts, by the same condition.
#pragma once

#include "platform/harbu/reference.h"

namespace korva {

/// Over INLocation: a production location in a warehouse of that site and entity.
[[nodiscard]] Condition isWipLocationOf(const std::string& site, const std::string& entity);
/// Over MF_TrType.
[[nodiscard]] Condition isOrderTypeOf(const std::string& site, const std::string& entity);
/// Over INItem; not a blocked one.
[[nodiscard]] Condition isToolItem();

/// For a form that only shows its record: the ids stand alone.
void leaveUndescribed(std::initializer_list<Reference*> references);

} // namespace korva
