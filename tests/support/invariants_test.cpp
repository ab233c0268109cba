/*
 * Checks brokenInvariants() from both sides: that it finds nothing in a newly made demo plant, and
 * that it reports the right fault once SQL has damaged the tables. The second test is about log
 * lines whose document number has passed to another certificate, with and without a call of
 * forgetLinesOfFreedNumbers() in between. Each plant lives in its own scratch folder and fresh
 * database, so nothing carries over from one to the next.
 */
#include "support/invariants.h"

#include "host/demo.h"
#include "platform/database/connection.h"
#include "platform/database/write.h"
#include "platform/routines/exception_log.h"
#include "platform/schema/certificate.h"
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

    // The damages pile up, since nothing restores the plant between them. So an entry's text
    // should name a fault that no entry above it causes already, or it would pass without having
    // had any effect.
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
        // Contains, not ElementsAre, because the faults of the earlier damages are still reported
        // along with the new one.
        EXPECT_THAT(brokenInvariants(), Contains(HasSubstr(fault)));
    }
}

/// A voided certificate may be deleted, and its number typed anew, as may that of one renumbered: the next to bear it
/// is not answerable for the lines of the first, which only forgetting them in between tells apart.
TEST(InvariantsDb, HoldTheLinesOfANumberOnlyAgainstItsPresentBearer)
{
    // What is logged about certificate 2, and the SQL that then takes its number away, by deletion
    // or by renumbering.
    const std::pair<const char*, const char*> freeings[]{
        {"void", "UPDATE INItemCaHdr SET Void_ = 1 WHERE CaNo = 2; DELETE FROM INItemCaHdr WHERE CaNo = 2"},
        {"create", "UPDATE INItemCaHdr SET TrNo = 'R-2' WHERE CaNo = 2"},
    };
    for (const bool forgetting : {false, true}) {
        for (const auto& [action, freeing] : freeings) {
            SCOPED_TRACE(std::string(freeing) + (forgetting ? ", then forgetting" : ""));
            const ScratchFolder folder;
            const FreshDatabase database(testDatabaseUrl());
            createDemoPlant();
            // Read before the freeing, after which certificate 2 is gone or bears R-2.
            const std::string number = from(INICAH).where(INICAH.CaNo == 2).value(INICAH.TrNo);
            const auto log = [&](const std::string& logged) {
                DBA::VQInsert_VQExceptionLog(0, "Supervisor (ADMIN) " + logged + " transaction no " + number, "MF",
                                             "Transaction", "Certificate Of Analysis");
            };

            log(action);
            executeScript(freeing);
            if (forgetting) {
                EXPECT_EQ(forgetLinesOfFreedNumbers(), 1);
            }
            // Certificate 3 takes over the freed number. In the "create" round without forgetting,
            // the log then has two create lines for that number, though its bearer was created
            // once.
            update(INICAH, {{INICAH.TrNo, number}}, INICAH.CaNo == 3);
            log("create");
            if (forgetting) {
                EXPECT_THAT(brokenInvariants(), IsEmpty());
            } else {
                EXPECT_THAT(brokenInvariants(), Contains(HasSubstr("has no action")));
            }

            // Those of the present bearer still count.
            log("void");
            // A plain string in Contains must equal a whole sentence, so this pins the wording and
            // the number, where HasSubstr above accepts any line without an action.
            EXPECT_THAT(brokenInvariants(), Contains("The log line \"Supervisor (ADMIN) void transaction no " + number
                                                     + "\" has no action"));
        }
    }
}

} // namespace
} // namespace korva
