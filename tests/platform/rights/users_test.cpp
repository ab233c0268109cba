/*
 * Tests user accounts: adding a login, setting and checking a password, and storing levels and
 * rights. Users are added first, since passwords and rights refer to an existing login, and
 * refusals arrive as a DatabaseError. The tests with bad input also count the users or read the
 * hash afterwards, to show that a refusal left nothing behind.
 */
#include "platform/rights/users.h"
#include "platform/runtime/globals.h"
#include "platform/schema/system.h"
#include "support/database_test.h"

#include <gmock/gmock.h>

namespace korva {
namespace {

using namespace std::literals;

using UsersDb = DatabaseTest;

TEST_F(UsersDb, SignsInOnlyWithThePasswordThatWasSet)
{
    addUser({"O'NEIL", "Siobhán O'Neil", "QUALITY", 2});
    // A new user has no password, and that must not mean that the empty one signs in.
    EXPECT_FALSE(authenticate("O'NEIL", ""));

    setPassword("O'NEIL", "sésame ouvre-toi ");
    EXPECT_EQ(authenticate("O'NEIL", "sésame ouvre-toi ").value().name, "Siobhán O'Neil");
    // The blank at the end is part of the password; nothing is trimmed.
    EXPECT_FALSE(authenticate("O'NEIL", "sésame ouvre-toi"));
    EXPECT_FALSE(authenticate("NOBODY", "sésame ouvre-toi "));
    // The column holds an encoded Argon2id hash, recognised by its prefix, and not the password.
    EXPECT_TRUE(from(VQU).value(VQU.PasswordHash).starts_with("$argon2id$"));
}

TEST_F(UsersDb, RefusesBadLoginsAndPasswords)
{
    addUser({"TWELVE_CHARS"});
    // Twelve characters is the longest login: TWELVE_CHARS fails here because it is taken,
    // THIRTEEN_CHAR because it has thirteen.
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
    // Case is ignored beyond ASCII too, blanks at either end are refused, and so are control
    // characters and the byte ff, which is never valid in UTF-8.
    for (const char* login : {"boss", "Boss", "åsa", " QC1", "QC1 ", "QC\t1", "QC1\n", "QC\x7f", "QC\u0085", "QC\xff"})
        EXPECT_THROW(addUser({login}), DatabaseError) << login;
    // A blank between other characters is allowed.
    addUser({"QC 1"});
    EXPECT_EQ(ds_UsersEx().size(), 3);
}

// Letters of other scripts that look like Latin ones, digits of another kind, signs that show as nothing or as a
// stroke, and a mark on a digit: each would pass for QC1 or ADMIN in a list.
TEST_F(UsersDb, RefusesALoginThatLooksLikeAnotherInAnyScript)
{
    addUser({"QC1"});
    addUser({"ADMIN"});
    // There are two kinds of refusal. If the login resembles a taken one, the message names that
    // one. Some signs are refused whatever is taken: the two Arabic-Indic digits would read as
    // QC12, which nobody has.
    const struct {
        const char* login;
        const char* refusal;
    } refused[] = {
        {"Q\u04211", "The login QC1 is taken, and Q\u04211 would look like it in a list."},       // Cyrillic Es
        {"\u0410DMIN", "The login ADMIN is taken, and \u0410DMIN would look like it in a list."}, // Cyrillic A
        {"\u0391DMIN", "The login ADMIN is taken, and \u0391DMIN would look like it in a list."}, // Greek Alpha
        {"ADM\u0406N", "The login ADMIN is taken, and ADM\u0406N would look like it in a list."}, // Ukrainian I
        {"QC\u01C0", "The login QC1 is taken, and QC\u01C0 would look like it in a list."},       // a click letter
        {"ADM1N", "The login ADMIN is taken, and ADM1N would look like it in a list."},
        {"QC1\u2800", "could look like another"},                                           // a braille blank
        {"QC\u0661", "The login QC1 is taken, and QC\u0661 would look like it in a list."}, // an Arabic-Indic one
        {"ADMIN\u0640", "could look like another"},                                         // a tatweel
        {"QC1\u0323", "could look like another"},                                           // a dot below the digit
        {"QC\u0661\u0662", "could look like another"},
    };
    for (const auto& [login, refusal] : refused) {
        try {
            addUser({login});
            ADD_FAILURE() << login << " was added";
        } catch (const DatabaseError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(refusal)) << login;
        }
    }
    // Other scripts as such are accepted, as are marks on letters, in contrast to the dot below a
    // digit.
    for (const char* login : {"\u00D6ZG\u00DCR", "\u041B\u0415\u041D\u0410", "\u738B\u4F1F", "\u7530\u4E2D\u3055\u3093",
                              "O\u0308ZGU\u0308R2", "\u0391\u039D\u039D\u0391", "QC-2", "ADMIN 2"})
        EXPECT_NO_THROW(addUser({login})) << login;
    // Eight accepted logins and the first two make ten.
    EXPECT_EQ(ds_UsersEx().size(), 10);
}

TEST_F(UsersDb, RefusesAShortPasswordOrOneWithControlCharacters)
{
    addUser({"QC1"});
    // The lengths are counted in characters: seven é are 14 bytes and still too short, while eight
    // pass below. The sv suffix keeps the nul inside its text; a plain C string would end there.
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
    // The highest of the 32 bits is set, so the value must pass through the database without
    // becoming negative or being cut. It replaces the 1 stored before.
    storeRights("QC1", "TTime", 0x8000'0005);
    EXPECT_EQ(storedRights("QC1", "TTime"), 0x8000'0005);
    EXPECT_EQ(storedRights("QC1", "TCalendar"), 0);

    // The login is set by its name in capitals, and the level then follows it, so both ways reach
    // the same value.
    SharedValue::find("GLO:CURRENTLOGIN")->set("QC1");
    EXPECT_EQ(ds_CurrentLevel(), 2);
    // With nobody signed in the level is 0.
    GLO.CURRENTLOGIN = "";
    EXPECT_EQ(ds_CurrentLevel(), 0);
}

} // namespace
} // namespace korva
