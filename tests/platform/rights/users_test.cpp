#include "platform/harbu/globals.h"
#include "platform/rights/users.h"
#include "platform/schema/system.h"
#include "support/database_test.h"

namespace korva {
namespace {

using UsersDb = DatabaseTest;

TEST_F(UsersDb, SignsInOnlyWithThePasswordThatWasSet)
{
    addUser({"O'NEIL", "Siobhán O'Neil", "QUALITY", 2});
    EXPECT_FALSE(authenticate("O'NEIL", ""));

    setPassword("O'NEIL", "sésame ");
    EXPECT_EQ(authenticate("O'NEIL", "sésame ").value().name, "Siobhán O'Neil");
    EXPECT_FALSE(authenticate("O'NEIL", "sésame"));
    EXPECT_FALSE(authenticate("NOBODY", "sésame "));
    EXPECT_TRUE(from(VQU).value(VQU.PasswordHash).starts_with("$argon2id$"));
}

TEST_F(UsersDb, RefusesBadLoginsAndPasswords)
{
    addUser({"TWELVE_CHARS"});
    for (const char* login : {"", "  ", "TWELVE_CHARS", "THIRTEEN_CHAR"})
        EXPECT_THROW(addUser({login}), DatabaseError) << login;
    EXPECT_THROW(setPassword("TWELVE_CHARS", ""), DatabaseError);
    EXPECT_THROW(setPassword("TWELVE_CHARS2", "secret"), DatabaseError);
    EXPECT_EQ(ds_UsersEx().size(), 1);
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
