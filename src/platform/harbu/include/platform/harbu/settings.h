// The module defaults and the period settings between runs. They are kept per workstation in ".\mf.ini", or per user
// as preserved values while the configuration value QRT_UserLimited is 1.
//
// Loading sets the globals: one that the INI file lacks becomes 0, one that the user has not stored stays as it is.
// All throw DatabaseError, and storing throws std::system_error when the INI file cannot be written.
#pragma once

#include "platform/runtime/globals.h"

namespace korva {

/// The source of a new certificate: 0 production request, 1 production order, 2 item conversion, 3 goods receipt.
extern Global<int> ForTrans;

/// GLO.IMMEDIATEAPPROVE and ForTrans.
void loadModuleDefaults();
/// ForTrans alone.
void loadCertificateSource();
/// The id of the company calendar. When none is stored, the configured one, which then becomes the stored one.
[[nodiscard]] std::string loadCompanyCalendar();
/// GLO.IMMEDIATEAPPROVE, ForTrans and the company calendar.
void storeModuleDefaults(std::string_view companyCalendar);

/// GLO.CURRENTPERIOD, GLO.PERIOD1 and GLO.PERIOD2. A stored period that is not granted does not become the current one.
void loadPeriodSettings();
void storePeriodSettings();

/// Whether the signed-in user may make the period current: any, unless the configuration value VQ_PeriodUser is 1.
[[nodiscard]] bool isPeriodGranted(int periodID);

} // namespace korva
