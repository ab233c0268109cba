// The windows of certificates of analysis.
#pragma once

#include <string>

namespace korva {

void TINItemCA();
/// Renumbers the certificate in INICAH.
void ChangeCANo();
void FINItemCA();
/// `lineKind` is the LineKind of the test's template line, or 0 without one.
void FINItemCADtl(int lineKind);

// What was received and shipped for the production request with that key.
void TMFProductReceive(const std::string& siteID, int sys);
void ListShipment(const std::string& siteID, int sys);

// The sources up to the date of the certificate in INICAH.
void SelectRequest2();
/// `mode` is an OrderFilter, which then takes the place of the date.
void SelectProductionOrderCOA(int mode, const std::string& workCenter);
void SelectReceiptFG();
/// Also hands over the line and the lot of the chosen row, in INT2.LineNo and INTL.LotID.
void SelectINItemConversion();

void SelectINLineItemConversion(const std::string& conversion);
void SelectINLotItemConv(const std::string& conversion, int line);

} // namespace korva
