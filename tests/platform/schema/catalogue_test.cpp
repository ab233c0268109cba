/*
 * Checks the declared tables against each other and then against a real database. The first two
 * tests walk the catalogue in memory; the others start from empty tables, insert rows and look at
 * what the views return and which duplicates the engine refuses. Rows go in by script or through
 * the write functions, and views are read like tables.
 */
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"
#include "support/database_test.h"

#include <gmock/gmock.h>

namespace korva {
namespace {

using testing::ElementsAre;

// Kinds only: a column that differs from its parent's key in length alone passes.
std::vector<Kind> kindsOf(const Columns& columns)
{
    std::vector<Kind> kinds;
    for (const ColumnRef column : columns)
        kinds.push_back(column->type().kind);
    return kinds;
}

// No order is asked for, so an expectation of several rows could not rely on their sequence; the
// tests here expect one row each.
std::vector<std::string> textsOf(const Column& column)
{
    std::vector<std::string> texts;
    for (const Record& row : from(column.table()).rows())
        texts.push_back(row.value(column).text());
    return texts;
}

TEST(Catalogue, EveryRelationFitsItsParentsKey)
{
    for (const Table* table : catalogue())
        for (const Relation* relation : table->relations())
            EXPECT_EQ(kindsOf(relation->columns), kindsOf(relation->parent.primaryKey().columns))
                << table->name() << " to " << relation->parent.name();
}

TEST(Catalogue, EveryLabelNamesOneField)
{
    for (const Table* table : catalogue())
        for (const ColumnRef column : table->columns())
            EXPECT_EQ(findColumn(column->label()), &*column) << column->label();
}

using CatalogueDb = DatabaseTest;

TEST_F(CatalogueDb, EveryTableAndViewCanBeRead)
{
    for (const Table* table : catalogue())
        EXPECT_NO_THROW(EXPECT_TRUE(from(*table).rows().empty())) << table->name();
}

TEST_F(CatalogueDb, ViewsFollowARequestToItsReceiptsAndShipments)
{
    // Request 7 leads to order MO1 by its number PR1, and to sales order SO1 by its lines. Of the
    // receipts only FG1 counts: the others are unapproved, void, of code 6 or for MO2. Of the
    // shipments only SH1 is both approved and for SO1.
    executeScript(R"(
        INSERT INTO MF_PRTransHdr (SiteID, Sys, TrNoSeq) VALUES ('S', 7, 'PR1');
        INSERT INTO MF_PRTransDtl (SiteID, Sys, LineNo, OrderNo) VALUES ('S', 7, 1, 'SO1'), ('S', 7, 2, 'SO1'),
            ('S', 7, 3, '');
        INSERT INTO MF_OrderHdr (SiteID, Sys, TrNo, TrManualRef2) VALUES ('S', 1, 'MO1', 'PR1'), ('S', 2, 'MO2', '');
        INSERT INTO INTransHdr (SiteID, Sys, TrNo, TransCode, OrderNo, Approved, Void_) VALUES
            ('S', 1, 'FG1', 5, 'MO1', 1, 0), ('S', 2, 'DRAFT', 5, 'MO1', 0, 0), ('S', 3, 'VOID', 5, 'MO1', 1, 1),
            ('S', 4, 'ISSUE', 6, 'MO1', 1, 0), ('S', 5, 'OTHER', 5, 'MO2', 1, 0);
        INSERT INTO INTransDtl (SiteID, Sys, LineNo) SELECT SiteID, Sys, 1 FROM INTransHdr;
        INSERT INTO PSTransHdr (SiteID, Sys, TrNo, TransCode, Approved) VALUES
            ('S', 1, 'SO1', 52, 1), ('S', 2, 'SH1', 53, 1), ('S', 3, 'DRAFT', 53, 0), ('S', 4, 'OTHER', 53, 1);
        INSERT INTO PSTransDtl (SiteID, Sys, LineNo, QT, OrderNo, Closed) VALUES
            ('S', 1, 1, 12.5, '', 1), ('S', 1, 2, 40, '', 0), ('S', 2, 1, 12.5, 'SO1', 0), ('S', 3, 1, 1, 'SO1', 0),
            ('S', 4, 1, 2, '', 0);)");

    EXPECT_THAT(textsOf(VMFRCP.RcpTRNo), ElementsAre("FG1"));
    EXPECT_THAT(textsOf(VMFRCP.PRSys), ElementsAre("7"));
    // Two lines of the request name SO1, yet the shipment must appear once and not twice.
    EXPECT_THAT(textsOf(vMFSHP.ShipmentQT), ElementsAre("12.5"));
    EXPECT_THAT(textsOf(vMFSHP.Sys), ElementsAre("7"));
    // The order's first line, of 12.5, is closed, so only the open 40 remains.
    EXPECT_THAT(textsOf(vSO2.QT), ElementsAre("40"));
}

TEST_F(CatalogueDb, DayLinesShowTheirTimesAsText)
{
    insertInto(MFC1, {{MFC1.CalID, "MAIN"}});
    insertInto(MFC2, {{MFC2.CalID, "MAIN"},
                      {MFC2.DateID, "2024-03-05"},
                      {MFC2.Seq, 1},
                      {MFC2.Start_, "16:30:00"},
                      {MFC2.End_, "00:00:00"}});

    EXPECT_THAT(textsOf(vMFC._Start), ElementsAre("16:30"));
    // Midnight must show as a time and not as an empty text.
    EXPECT_THAT(textsOf(vMFC._End), ElementsAre("00:00"));
}

TEST_F(CatalogueDb, AReceiptLineHasOneSheetThatIsNotVoid)
{
    const auto addSheet = [](const char* number) {
        insertInto(INIIS, {{INIIS.LaNo, number}, {INIIS.OrderNo, "GR1"}, {INIIS.OrderLineNo, 1}});
    };
    addSheet("QC1");
    EXPECT_THROW(addSheet("QC2"), DatabaseError);

    // A void sheet no longer occupies its receipt line, so the same insert now succeeds.
    update(INIIS, {{INIIS.Void_, 1}}, INIIS.LaNo == "QC1");
    EXPECT_NO_THROW(addSheet("QC2"));
}

TEST_F(CatalogueDb, RowsOfOpenFormsCoexistUntilTheyAreIdentified)
{
    // Two passes give each table two rows that lack an identity, which must not count as
    // duplicates of each other.
    for (int form = 0; form < 2; ++form) {
        insertInto(INICAH, {{INICAH.Date_, "2024-03-05"}});
        insertInto(INPC, {{INPC.SiteID, "S"}});
        insertInto(MFS, {{MFS.DateID, "2024-03-05"}});
    }

    // The empty condition reaches both rows, so both would get the same number and the update must
    // fail.
    EXPECT_THROW(update(INICAH, {{INICAH.TrNo, "CA1"}}, {}), DatabaseError);
    EXPECT_THROW(update(INPC, {{INPC.TrNo, "PC1"}}, {}), DatabaseError);
    EXPECT_THROW(update(MFS, {{MFS.McID, "M1"}}, {}), DatabaseError);
}

} // namespace
} // namespace korva
