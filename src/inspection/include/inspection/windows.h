// The windows of quality inspection.
#pragma once

#include "platform/runtime/date.h"

namespace korva {

void TINItemInspect();
/// Renumbers the sheet in INIIS.
void ChangeLANo();
void FINItemInspect();
/// `lineKind` is the LineKind of the test's template line, or 0 without one.
void FINItemInspectDtl(int lineKind);

/// The receipts up to that day that have a line waiting for inspection.
void SelectReceiving(Date sheetDate);
/// The waiting lines of the receipt that the sheet in INIIS names.
void SelectReceivingDtl();
/// `mode` is an OrderFilter.
void SelectProductionOrder(int mode, const std::string& workCenter);
void SelectRequest();

} // namespace korva
