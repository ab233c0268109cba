// What a simulation found: the costed structure, and the items in it that have no price.
#include "platform/harbu.h"
#include "platform/routines/currency.h"
#include "platform/schema/precalc.h"
#include "precalc/windows.h"

namespace korva {

namespace {

constexpr const char* Amount = "@n-25.4";

/// Where one of the two sets of costs is found.
struct CostSet {
    const char* name;
    const Column& material;
    const Column& total;
};

// Reads INPC as it stands, so the document must be current before the list opens. A
// UsePriceListView of 1 takes TotalCost from both sources, any other value TotalCost2. Name,
// material and total have to change together, or the title would name one set over the figures of
// the other.
CostSet setOfCurrentDocument()
{
    return INPC.UsePriceListView() == 1 ? CostSet{"Price List", vINCP.TotalCost, INPCR.TotalCost}
                                        : CostSet{"Item Cost", vINCP.TotalCost2, INPCR.TotalCost2};
}

// The join matches site, Sys and line number together, because a line number alone does not tell
// one document's rows from another's.
Query resultRows(const std::string& site, int sys)
{
    return from(INPCR)
        .join(vINCP, vINCP.SiteID == INPCR.SiteID && vINCP.Sys == INPCR.Sys && vINCP.LineNo == INPCR.LineNo)
        .where(INPCR.SiteID == site && INPCR.Sys == sys);
}

// The width of 11 is a default that a caller may override, as results() does with 12 for the
// quantity and 9 for the scrap columns.
ListColumn figure(std::string header, const Column& field)
{
    return ListColumn(std::move(header), field, Amount).width(11);
}

Browse results(const Query& rows, const CostSet& set)
{
    // The seven frozen columns run from Level to Unit ID, so the cost figures begin right after
    // them.
    return {.title = std::string("Cost Precalculation Result (") + set.name + ')',
            .from = rows,
            .columns = {ListColumn("Level", INPCR.Level_, "@n-14").width(5),
                        ListColumn("Parent", INPCR.Parent, "@s30").width(11),
                        ListColumn("Child", INPCR.Child, "@s30").width(11),
                        ListColumn("Parent Seq", INPCR.ParentSeq, "@n-14").width(9),
                        ListColumn("Seq", INPCR.Seq, "@n-14").width(4),
                        figure("Qty Required", INPCR.QTReq).width(12),
                        {"Unit ID", INPCR.UnitID, "@s5"},
                        figure("Material Cost", set.material),
                        figure("Labor Cost", INPCR.LBCost),
                        figure("Overhead Cost", INPCR.OVHCost),
                        figure("Total Cost", set.total),
                        figure("Scrap Fixed", INPCR.ScrapFixed).width(9),
                        figure("Scrap Factor", INPCR.ScrapFactor).width(9),
                        figure("Scrap Qty", INPCR.ScrapQty).width(9)},
            .frozen = 7,
            .lines = 12};
}

// Uses one query twice, for the rows on screen and for the sums below them, so the totals cover
// the whole document and not just the twelve lines in view.
class ResultList : public ListWindow {
public:
    // The member materialField binds to the column itself, not to the set, so it does not depend
    // on how long the set lives.
    ResultList(const Query& documentRows, const CostSet& set)
        : ListWindow(results(documentRows, set)), rows(documentRows), materialField(set.material)
    {
        // The grand total is computed from the three sums whenever it is needed, so it cannot
        // differ from them.
        layout(
            locator, list,
            Row{Spacer{}, Form{Text{"Total Material Cost", material, Amount}, Text{"Total Labor Cost", labor, Amount},
                               Text{"Total Overhead Cost", overhead, Amount},
                               Row{Text{"Total Cost", [this] { return material + labor + overhead; }, Amount},
                                   Text{currency, "@s3"}}}},
            Buttons{exitButton});
    }

private:
    Result INIT() override
    {
        currency = homeCurrency();
        // Material is summed over every level, in the column of the chosen set, unlike the labor
        // and overhead below.
        material = rows.sum(materialField);
        // A sub-assembly's row already holds the work of the levels below it.
        const Query firstLevel = rows.where(INPCR.Level_ == 1);
        // With labor 30 on a level 1 row and 10 of that on its level 2 child, the total is 30;
        // summing all levels would give 40.
        labor = firstLevel.sum(INPCR.LBCost);
        overhead = firstLevel.sum(INPCR.OVHCost);
        return ResultContinue;
    }

    Query rows;
    const Column& materialField;
    std::string currency;
    Decimal material;
    Decimal labor;
    Decimal overhead;
};

} // namespace

// The arguments choose the rows, but the cost set comes from the current INPC record, so both must
// refer to the same document.
void TINCostPreCalcResult(const std::string& site, int sys)
{
    ResultList(resultRows(site, sys), setOfCurrentDocument()).RUN();
}

// Starts from the view vINCNPP and uses INPCR for the quantity and INI26 for the description. It
// depends on its arguments alone, not on the current INPC record.
void TINCostPreCalcAlert(const std::string& site, int sys)
{
    runList({
        .title = "List of items without purchase price list",
        .from = from(vINCNPP)
                    .join(INPCR,
                          INPCR.SiteID == vINCNPP.SiteID && INPCR.Sys == vINCNPP.Sys && INPCR.LineNo == vINCNPP.LineNo)
                    .join(INI26, INI26.ItemID == vINCNPP.Child),
        .where = vINCNPP.SiteID == site && vINCNPP.Sys == sys,
        .columns = {ListColumn("No", vINCNPP.LineNo, "@n-14").width(5),
                    ListColumn("ItemID", vINCNPP.Child, "@s30").width(18),
                    {"Description", INI26.Description, "@s50"},
                    figure("Requirement", INPCR.QtyReq),
                    {"Purchase Unit", vINCNPP.Purchase_Unit, "@s10"},
                    {"CCY", vINCNPP.Purchase_Ccy, "@s3"}},
    });
}

} // namespace korva
