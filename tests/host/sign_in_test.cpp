/*
 * Signs users in to a small plant and reads the global settings that result: group, site, entity
 * and the ranges of sites, entities, currencies and periods. Further tests store period settings
 * and sign in again, to see which of them come back and for whom. Today is fixed at 15 March 2024,
 * which makes the current period 291. The settings live in GLO and in a store outside it, so a
 * test has to clear or change GLO before it can tell the two apart.
 */
#include "host/seed.h"
#include "host/sign_in.h"
#include "platform/harbu/settings.h"
#include "platform/rights/users.h"
#include "support/configure.h"
#include "support/database_test.h"

namespace korva {
namespace {

class SignInDb : public DatabaseTest {
protected:
    SignInDb()
    {
        setToday(Date(2024, 3, 15));
        addPeriodsAndYears(2022, 2025);
        // QC2 has rows in LoginEntities and is thereby kept to B and C. QC1 has none and gets
        // every entity.
        executeScript("INSERT INTO VQSite (SiteID) VALUES ('MAIN'), ('WEST');"
                      "INSERT INTO VQEntity (EntityID) VALUES ('A'), ('B'), ('C'), ('D');"
                      "INSERT INTO LoginEntities (LoginID, EntityID) VALUES ('QC2', 'B'), ('QC2', 'C');"
                      "INSERT INTO VQSetup (SetupNo, Currency1, Currency2) VALUES (1, 'USD', 'EUR');");
        addUser({"QC1", "", "QUALITY"});
        addUser({"QC2"});
    }

    static std::string range(const Value& first, const Value& last) { return first.text() + ".." + last.text(); }

    /// What the window that changes the period finds when it opens.
    static std::string storedPeriods()
    {
        // Cleared first, so that what is returned comes from the store and not from the sign-in
        // before. Where nothing is stored the zeros remain.
        GLO.CURRENTPERIOD = 0;
        GLO.PERIOD1 = 0;
        GLO.PERIOD2 = 0;
        loadPeriodSettings();
        return std::to_string(GLO.CURRENTPERIOD()) + " " + range(GLO.PERIOD1, GLO.PERIOD2);
    }
};

TEST_F(SignInDb, GivesTheWholePlantAndTodaysPeriod)
{
    signIn("QC1", "WEST", "B");
    EXPECT_EQ(GLO.CURRENTUSERGROUP(), "QUALITY");
    EXPECT_EQ(GLO.CURRENTSITEID(), "WEST");
    EXPECT_EQ(range(GLO.SITEID1, GLO.SITEID2), "MAIN..WEST");
    EXPECT_EQ(range(GLO.ENTITY1, GLO.ENTITY2), "A..D");
    EXPECT_EQ(range(GLO.CCY1, GLO.CCY2), "USD..EUR");
    EXPECT_EQ(GLO.CURRENTPERIOD(), 291);
    // From January of last year, 23 * 12 + 1 = 277, to December of this year, 24 * 12 + 12 = 300.
    EXPECT_EQ(range(GLO.PERIOD1, GLO.PERIOD2), "277..300");
}

TEST_F(SignInDb, KeepsALoginToItsEntities)
{
    signIn("QC2", "MAIN", "C");
    EXPECT_EQ(range(GLO.ENTITY1, GLO.ENTITY2), "B..C");
    EXPECT_THROW(signIn("QC2", "MAIN", "A"), DatabaseError);
    EXPECT_THROW(signIn("NOBODY", "MAIN", "A"), DatabaseError);
    // The two refused sign-ins have left the entity of the last successful one in place.
    EXPECT_EQ(GLO.CURRENTENTITYID(), "C");
}

TEST_F(SignInDb, RestoresAUsersOwnSettingsAndNobodyElses)
{
    // With this setting the stored values belong to one login: QC2 below gets 291 and not the 289
    // that QC1 stored.
    configure("QRT_UserLimited", 1);
    signIn("QC1", "MAIN", "B");
    // Both values differ from what a sign-in chooses by itself, 291 and 277, so their return
    // proves that they were restored. PERIOD2 is left alone and comes back as 300.
    GLO.CURRENTPERIOD = 289;
    GLO.PERIOD1 = 270;
    GLO.IMMEDIATEAPPROVE = 1;
    storePeriodSettings();
    storeModuleDefaults("");

    signIn("QC2", "MAIN", "B");
    EXPECT_EQ(GLO.CURRENTPERIOD(), 291);
    EXPECT_EQ(GLO.IMMEDIATEAPPROVE(), 0);

    signIn("QC1", "MAIN", "B");
    EXPECT_EQ(GLO.CURRENTPERIOD(), 289);
    EXPECT_EQ(range(GLO.PERIOD1, GLO.PERIOD2), "270..300");
    EXPECT_EQ(GLO.IMMEDIATEAPPROVE(), 1);
}

TEST_F(SignInDb, StoresThePeriodsThatItChose)
{
    signIn("QC1", "MAIN", "B");
    EXPECT_EQ(storedPeriods(), "291 277..300");

    configure("QRT_UserLimited", 1);
    signIn("QC1", "MAIN", "B");
    EXPECT_EQ(storedPeriods(), "291 277..300");
    // Only the login changes here, without a sign-in, so nothing has been stored for QC2 yet.
    GLO.CURRENTLOGIN = "QC2";
    EXPECT_EQ(storedPeriods(), "0 0..0");
}

TEST_F(SignInDb, SignsInWhereThePeriodsCannotBeStored)
{
    // A directory with the name of the settings file keeps that file from being written.
    std::filesystem::create_directory("mf.ini");
    signIn("QC1", "MAIN", "B");
    EXPECT_EQ(GLO.CURRENTPERIOD(), 291);
}

TEST_F(SignInDb, NeverMakesAPeriodCurrentThatIsNotGranted)
{
    // The stored 289 is not granted to QC1, nor is today's 291. Of the granted 282 and 290 the
    // later one is taken. QC2 has no grant at all and ends with 0.
    GLO.CURRENTPERIOD = 289;
    storePeriodSettings();
    configure("VQ_PeriodUser", 1);
    executeScript("INSERT INTO VQPeriodUser (PeriodID, LoginID) VALUES (282, 'QC1'), (290, 'QC1');");

    signIn("QC1", "MAIN", "B");
    EXPECT_EQ(GLO.CURRENTPERIOD(), 290);
    signIn("QC2", "MAIN", "B");
    EXPECT_EQ(GLO.CURRENTPERIOD(), 0);
}

} // namespace
} // namespace korva
