// The windows of cost pre-calculation.
#pragma once

#include "platform/runtime/date.h"

namespace korva {

void TCostPreCalc();
void FCostPreCalc();
/// Puts another routing of the item on the line in INPCD.
void FCostPreCalcDtl(const std::string& item);

/// Shows the set of costs that the document in INPC goes by.
void TINCostPreCalcResult(const std::string& site, int sys);
/// A new row joins the document in INPC.
void FINCostPreCalcResult();
void TINCostPreCalcAlert(const std::string& site, int sys);

/// Whose routings SelectMFRouting lists. Each thread has its own, so that two open documents do not mix.
extern thread_local std::string RoutingLookupItemID;

void SelectCostPreCalcItem();
void SelectMFRouting();
void SelectINItemMaterial();
void SelectPrecalcPriceID();
void SelectPrecalcTOPID();
/// The periods that contain the day.
void SelectVQXRPeriodPreCalc(Date day);
/// The open order lines of the customer and period of the document in INPC.
void SelectSOOutStandingCP();

} // namespace korva
