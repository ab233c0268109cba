#include "support/invariants.h"

#include "host/demo.h"
#include "platform/database/connection.h"
#include "support/fresh_database.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace korva {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(InvariantsDb, HoldForTheDemoPlantAndNoticeDamage)
{
    const ScratchFolder folder;
    const FreshDatabase database(testDatabaseUrl());
    createDemoPlant();
    EXPECT_THAT(brokenInvariants(), IsEmpty());

    const std::pair<const char*, const char*> damages[]{
        {"INSERT INTO VQExceptionLog (EventDate, EventStr, Module, Menu, Submenu) SELECT '2099-01-01 00:00:00', "
         "'Supervisor (QC1) change transaction no ' || TrNo, 'MF', 'Transaction', 'Certificate Of Analysis' "
         "FROM INItemCaHdr WHERE Approved = 1",
         "was changed after its approval or void"},
        {"DELETE FROM MF_WaitingReceipt", "MF_WaitingReceipt lacks a key"},
        {"INSERT INTO MF_UncertifiedReceipt (SiteID, Sys) VALUES ('none', 1)", "holds a key too many"},
        {"UPDATE INItemCaHdr SET Void_ = 1 WHERE Approved = 1", "both approved and void"},
        {"UPDATE INItemCaHdrApproval SET Approved = 0", "against its approval rows"},
        {"UPDATE INTransHdr SET Void_ = 1 WHERE TrType = 'GR'", "is negative"},
        {"UPDATE INTransDtl SET QT = 1 WHERE Transcode = 20", "is not one issue and the same arrival"},
        {"UPDATE INItemInspectSheet SET QtyAccepted = 0", "has 1 transfers, not 0"},
        {"UPDATE VQExceptionLog SET EventStr = replace(EventStr, 'approve', 'void')", "has no action"},
    };
    for (const auto& [damage, fault] : damages) {
        executeScript(damage);
        EXPECT_THAT(brokenInvariants(), Contains(HasSubstr(fault)));
    }
}

} // namespace
} // namespace korva
