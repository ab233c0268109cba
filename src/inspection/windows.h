// The windows of quality inspection.
#pragma once

namespace korva {

void TINItemInspect();
/// Renumbers the sheet in INIIS.
void ChangeLANo();

} // namespace korva
