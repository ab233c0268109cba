// A sheet and a certificate each take from the item's specification the tests marked for them.
#include "platform/routines/result_lines.h"

#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "support/database_test.h"

namespace korva {
namespace {

// Holds one item specification with each combination of marks, a sheet S1 and a certificate 1. The
// two tests differ in the routine they call and in what a second call does: a sheet keeps its
// lines, a certificate has them replaced.
class ResultLinesDb : public DatabaseTest {
protected:
    ResultLinesDb()
    {
        executeScript(R"(
            INSERT INTO INItemSpec (ItemID) VALUES ('A'), ('B');
            INSERT INTO INItemSpecDtl (ItemID, Seq, No_, Label1, Label2, Unit, InspectionMtd, InspectionStd, UseIS,
                                       UseAnalyzed)
                VALUES ('A', 1, '1.', 'Width', 'mm', 'cm', 'ruler', '10-12', 1, 0),
                       ('A', 2, '2.', 'Haze', NULL, '%', 'meter', '< 3', 0, 1),
                       ('A', 3, '3.', 'Gloss', 'top', 'GU', 'meter', '> 80', 1, 1),
                       ('A', 4, '4.', 'Odour', NULL, NULL, NULL, 'none', NULL, NULL),
                       ('B', 7, '7.', 'Colour', NULL, 'RAL', NULL, '9010', 1, 1);
            INSERT INTO INItemInspectSheet (LaNo) VALUES ('S1');
            INSERT INTO INItemCaHdr (CaNo) VALUES (1))");
    }

    /// Each line as "Seq No_ Label1 Label2 Unit InspectionStd;", in the order of Seq.
    template <typename Lines>
    static std::string linesOf(const Lines& table, const Columns& columns)
    {
        std::string text;
        for (const Record& line : from(table).orderBy(table.Seq).rows()) {
            // A NULL is written as nothing but its separator stays, so a missing Label2 shows as
            // two spaces. The last column, named by the caller, ends the line with a semicolon.
            for (const ColumnRef column : columns)
                text += line.value(*column).text() + (column.is(*columns.back()) ? ";" : " ");
        }
        return text;
    }
};

TEST_F(ResultLinesDb, ASheetTakesTheTestsForSheetsOnceAndKeepsThem)
{
    const Columns shown{INIISD.Seq, INIISD.No_, INIISD.Label1, INIISD.Label2, INIISD.InspectionStd, INIISD.Sample1};
    DBA::IN_InsertInspectDtl("S1", "A");
    // The space before each semicolon is the one after InspectionStd: Sample1 follows it and is
    // still empty.
    EXPECT_EQ(linesOf(INIISD, shown), "1 1. Width mm 10-12 ;3 3. Gloss top > 80 ;");
    DBA::IN_InsertInspectDtl("S1", "B");
    EXPECT_EQ(linesOf(INIISD, shown), "1 1. Width mm 10-12 ;3 3. Gloss top > 80 ;");

    // Caught by hand because both the message and the cause are checked. FAIL ends the test if
    // nothing is thrown.
    try {
        DBA::IN_InsertInspectDtl("S2", "A");
        FAIL() << "An unknown sheet was given lines.";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "There is no inspection sheet S2.");
        EXPECT_EQ(error.cause(), DatabaseError::Cause::Other);
    }
}

TEST_F(ResultLinesDb, ACertificateTakesTheTestsForAnalysisAnewEachTime)
{
    const Columns shown{INICAD.Seq,  INICAD.No_,           INICAD.Label1, INICAD.Label2,
                        INICAD.Unit, INICAD.InspectionStd, INICAD.Result_};
    DBA::IN_InsItemCaDtl(1, "A");
    EXPECT_EQ(linesOf(INICAD, shown), "2 2. Haze  % < 3 ;3 3. Gloss top GU > 80 ;");
    DBA::IN_InsItemCaDtl(1, "B");
    EXPECT_EQ(linesOf(INICAD, shown), "7 7. Colour  RAL 9010 ;");

    try {
        DBA::IN_InsItemCaDtl(2, "A");
        FAIL() << "An unknown certificate was given lines.";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "The certificate no longer exists.");
        // A missing certificate is reported as a vanished row, unlike a missing sheet, so a caller
        // can tell the two causes apart.
        EXPECT_EQ(error.cause(), DatabaseError::Cause::RowVanished);
    }
}

} // namespace
} // namespace korva
