#include "library/start.h"
#include "platform/database/write.h"
#include "platform/runtime/globals.h"
#include "platform/schema/costcode.h"
#include "support/database_test.h"

namespace korva {
namespace {

using LibraryStartDb = DatabaseTest;

// The program's main has started the library; KORVA_INIT starts it again. A trigger added twice would write twice.
TEST_F(LibraryStartDb, StartingAgainAddsNothingAndTriggersActForWhoeverIsSignedIn)
{
    startKorva();
    GLO.CURRENTLOGIN = "QC1";
    executeScript("INSERT INTO MF_CostCode (CostID) VALUES ('L1');");
    update(MFCC, {{MFCC.Description, "Labour"}}, {});
    EXPECT_EQ(from(MFCT).count(), 1);
    EXPECT_EQ(from(MFCT).value(MFCT.UserID), "QC1");
}

} // namespace
} // namespace korva
