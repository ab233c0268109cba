/*
 * Checks where period settings, module defaults and the calendar are kept, and what a load does
 * when nothing was stored. QRT_UserLimited decides the place: with 2 the values go to mf.ini, with
 * 1 they go to the database under the current login. The tests store through one function, disturb
 * the globals, then load again, so that a value found afterwards must come from storage.
 */
#include "platform/harbu/configuration.h"
#include "platform/harbu/settings.h"
#include "platform/runtime/ini.h"
#include "support/configure.h"
#include "support/database_test.h"

namespace korva {
namespace {

using SettingsDb = DatabaseTest;

TEST_F(SettingsDb, AWorkstationSharesItsSettingsThroughTheIniFile)
{
    configure("QRT_UserLimited", 2);
    GLO.CURRENTPERIOD = 7;
    loadPeriodSettings();
    // Nothing is stored yet, so the load replaces the 7 with 0.
    EXPECT_EQ(GLO.CURRENTPERIOD(), 0);

    GLO.CURRENTPERIOD = 3;
    ForTrans = 2;
    storePeriodSettings();
    storeModuleDefaults("STD");
    EXPECT_EQ(GETINI("Preserved", "Glo:CurrentPeriod", "", "mf.ini"), "3");
    EXPECT_FALSE(from(VQPR).any());

    // Eleven digits do not fit a 32-bit integer; the load gives 0 for them.
    PUTINI("Preserved", "Glo:ImmediateApprove", "99999999999", "mf.ini");
    ForTrans = 0;
    loadModuleDefaults();
    EXPECT_EQ(ForTrans(), 2);
    EXPECT_EQ(GLO.IMMEDIATEAPPROVE(), 0);
    EXPECT_EQ(loadCompanyCalendar(), "STD");
}

TEST_F(SettingsDb, EachUserKeepsTheirOwnWhenSoConfigured)
{
    configure("QRT_UserLimited", 1);
    GLO.CURRENTLOGIN = "QC1";
    GLO.CURRENTPERIOD = 3;
    storePeriodSettings();
    EXPECT_EQ(GETPRESERVED("QRT", "QC1", "Glo:CurrentPeriod", "", "Global"), "3");
    EXPECT_FALSE(std::filesystem::exists("mf.ini"));

    GLO.CURRENTLOGIN = "QC2";
    GLO.CURRENTPERIOD = 5;
    loadPeriodSettings();
    // QC2 has stored nothing and keeps the 5 already set, unlike the load from the ini file above.
    EXPECT_EQ(GLO.CURRENTPERIOD(), 5);

    GLO.CURRENTLOGIN = "QC1";
    loadPeriodSettings();
    EXPECT_EQ(GLO.CURRENTPERIOD(), 3);
}

TEST_F(SettingsDb, TheConfiguredCalendarIsOnlyTheStartingValue)
{
    EXPECT_EQ(loadCompanyCalendar(), "");
    EXPECT_FALSE(std::filesystem::exists("mf.ini"));

    configure("MF_CalID", "THREE-SHIFTS");
    // The twelve characters are cut to ten. This load also stores the result, which is why the
    // later OTHER has no effect.
    EXPECT_EQ(loadCompanyCalendar(), "THREE-SHIF");
    configure("MF_CalID", "OTHER");
    EXPECT_EQ(loadCompanyCalendar(), "THREE-SHIF");
}

TEST_F(SettingsDb, AnUnwritableIniFileFailsStoringButNotLoading)
{
    // A directory of that name makes opening the file for writing fail.
    std::filesystem::create_directory("mf.ini");
    configure("MF_CalID", "STD");
    EXPECT_EQ(loadCompanyCalendar(), "STD");
    EXPECT_THROW(storePeriodSettings(), std::system_error);
}

} // namespace
} // namespace korva
