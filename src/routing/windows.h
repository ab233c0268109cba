// The windows of cost codes and routings.
#pragma once

namespace korva {

void SelectCostCode();

} // namespace korva
