// The finished goods that no certificate names are known at once, whoever wrote the receipt, its type or certificates.
#include "certificate/sources.h"
#include "platform/schema/certificate.h"
#include "support/database_test.h"
#include "support/kept_keys.h"

namespace korva {
namespace {

using UncertifiedReceiptsDb = DatabaseTest;

// The steps share one database and each builds on the one before, so their order matters. Beside
// each statement stand the receipts expected after it: FG1 goes when a certificate names it,
// returns when that certificate is void, and goes again while the receipt itself has Pos_ set.
TEST_F(UncertifiedReceiptsDb, FollowReceiptsTypesAndCertificates)
{
    // Two types are needed to see a receipt change sides: FG, with code 5, lets it wait for a
    // certificate, and GR, with code 1, does not.
    executeScript("INSERT INTO VQTrType (TrType, TransCode) VALUES ('FG', 5), ('GR', 1)");
    // Compares the keys kept in MFUR with those that the condition finds over INT4, so both must
    // agree after each change.
    expectKeptAlong(
        MFUR, from(INT4).where(receiptWaitsForCertificate()),
        {
            {"INSERT INTO INTransHdr (SiteID, Sys, TrType, TrNo, Mf, Approved) VALUES ('S', 1, 'FG', 'FG1', 1, 1)",
             {"FG1"}},
            {"INSERT INTO INItemCaHdr (CaNo, INNo) VALUES (1, 'FG1')", {}},
            {"UPDATE INItemCaHdr SET Void_ = 1", {"FG1"}},
            {"UPDATE INTransHdr SET Pos_ = 1", {}},
            {"UPDATE INTransHdr SET Pos_ = NULL", {"FG1"}},
            {"UPDATE VQTrType SET TransCode = 1 WHERE TrType = 'FG'", {}},
            {"UPDATE VQTrType SET TransCode = 5 WHERE TrType = 'FG'", {"FG1"}},
            {"UPDATE INTransHdr SET TrType = 'GR'", {}},
            {"UPDATE INTransHdr SET TrType = 'FG', Void_ = 1", {}},
            {"UPDATE INTransHdr SET Void_ = 0, Mf = 0", {}},
            {"UPDATE INTransHdr SET Mf = 1, Approved = 0", {}},
            {"UPDATE INTransHdr SET Approved = 1", {"FG1"}},
            {"UPDATE INItemCaHdr SET Void_ = 0, INNo = 'FG2'", {"FG1"}},
            {"UPDATE INTransHdr SET TrNo = 'FG2'", {}},
            {"DELETE FROM INItemCaHdr", {"FG2"}},
            {"DELETE FROM VQTrType WHERE TrType = 'FG'", {}},
            {"INSERT INTO VQTrType (TrType, TransCode) VALUES ('FG', 5)", {"FG2"}},
            {"DELETE FROM INTransHdr", {}},
        });
}

} // namespace
} // namespace korva
