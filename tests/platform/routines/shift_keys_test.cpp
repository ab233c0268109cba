#include "platform/schema/calendar.h"
#include "platform/schema/costcode.h"
#include "platform/schema/orders.h"
#include "support/database_test.h"

namespace korva {
namespace {

using ShiftKeysDb = DatabaseTest;

// Were only one of the two to follow, the logged shift would no longer count as used and could be deleted.
TEST_F(ShiftKeysDb, ALoggedShiftAndItsUsageFollowARenamedMasterTogether)
{
    executeScript("INSERT INTO MF_Time (TimeID) VALUES ('T1');"
                  "INSERT INTO MF_CostCode (CostID) VALUES ('L1');"
                  "INSERT INTO MF_Shift (Sys, TimeID, CostID) VALUES (1, 'T1', 'L1');"
                  "INSERT INTO MF_MCHTransHdr (SiteID, Sys, Shift, Labor) VALUES ('S1', 1, 'T1', 'L1');");
    update(MFT, {{MFT.TimeID, "T2"}}, {});
    update(MFCC, {{MFCC.CostID, "L2"}}, {});
    EXPECT_TRUE(from(MFS).where(MFS.TimeID == "T2" && MFS.CostID == "L2").any());
    EXPECT_TRUE(from(MCH).where(MCH.Shift == "T2" && MCH.Labor == "L2").any());
}

} // namespace
} // namespace korva
