#include "platform/rights/users.h"
#include "platform/runtime/globals.h"
#include "platform/schema/system.h"
#include "support/database_test.h"

namespace korva {
namespace {

using namespace std::literals;

using UsersDb = DatabaseTest;

TEST_F(UsersDb, SignsInOnlyWithThePasswordThatWasSet)
{
    addUser({"O'NEIL", "Siobhán O'Neil", "QUALITY", 2});
    EXPECT_FALSE(authenticate("O'NEIL", ""));

    setPassword("O'NEIL", "sésame ouvre-toi ");
    EXPECT_EQ(authenticate("O'NEIL", "sésame ouvre-toi ").value().name, "Siobhán O'Neil");
    EXPECT_FALSE(authenticate("O'NEIL", "sésame ouvre-toi"));
    EXPECT_FALSE(authenticate("NOBODY", "sésame ouvre-toi "));
    EXPECT_TRUE(from(VQU).value(VQU.PasswordHash).starts_with("$argon2id$"));
}

TEST_F(UsersDb, RefusesBadLoginsAndPasswords)
{
    addUser({"TWELVE_CHARS"});
    for (const char* login : {"", "  ", "TWELVE_CHARS", "THIRTEEN_CHAR"})
        EXPECT_THROW(addUser({login}), DatabaseError) << login;
    EXPECT_THROW(setPassword("TWELVE_CHARS", ""), DatabaseError);
    EXPECT_THROW(setPassword("TWELVE_CHARS2", "long enough"), DatabaseError);
    EXPECT_EQ(ds_UsersEx().size(), 1);
}

// Two logins that look alike in a list, or in the exception log, would be taken for one person.
TEST_F(UsersDb, RefusesALoginThatLooksLikeAnother)
{
    addUser({"BOSS"});
    addUser({"ÅSA"});
    for (const char* login : {"boss", "Boss", "åsa", " QC1", "QC1 ", "QC\t1", "QC1\n", "QC\x7f", "QC\u0085", "QC\xff"})
        EXPECT_THROW(addUser({login}), DatabaseError) << login;
    addUser({"QC 1"});
    EXPECT_EQ(ds_UsersEx().size(), 3);
}

TEST_F(UsersDb, RefusesAShortPasswordOrOneWithControlCharacters)
{
    addUser({"QC1"});
    for (const std::string_view password : {"seven77"sv, "ééééééé"sv, "tab\tinside"sv, "line feed\n"sv, "nul\0inside"sv,
                                            "bell\x07ring"sv, "next\u0085line"sv})
        EXPECT_THROW(setPassword("QC1", password), DatabaseError) << password;
    EXPECT_TRUE(from(VQU).value(VQU.PasswordHash).empty());
    setPassword("QC1", "éééééééé");
    EXPECT_TRUE(authenticate("QC1", "éééééééé"));
}

TEST_F(UsersDb, KeepsALevelAndAllThirtyTwoRightsPerUser)
{
    addUser({"QC1", "Inspector", "", 2});
    storeRights("QC1", "TTime", 1);
    storeRights("QC1", "TTime", 0x8000'0005);
    EXPECT_EQ(storedRights("QC1", "TTime"), 0x8000'0005);
    EXPECT_EQ(storedRights("QC1", "TCalendar"), 0);

    SharedValue::find("GLO:CURRENTLOGIN")->set("QC1");
    EXPECT_EQ(ds_CurrentLevel(), 2);
    GLO.CURRENTLOGIN = "";
    EXPECT_EQ(ds_CurrentLevel(), 0);
}

} // namespace
} // namespace korva
