#include "platform/routines/precalculation.h"

#include "platform/database/write.h"
#include "platform/routines/approval.h"
#include "platform/routines/costing_data.h"
#include "platform/schema/precalc.h"
#include "platform/schema/system.h"

#include <algorithm>

namespace korva {

namespace {

using namespace costing;

Record holdOpenHeader(const Document& document, const std::string& item)
{
    const std::optional<Record> header = document.holdHeader();
    if (!header || (*header)[INPC.ItemID] != item)
        throw DatabaseError("The pre-calculation of item " + item + " no longer exists.");
    if ((*header)[INPC.Approved] != 0 || hasApprovals(document))
        throw DatabaseError("An approved pre-calculation cannot be changed.");
    return *header;
}

Batch batchOf(const Document& document, const Record& header, int routing)
{
    const std::string item = header[INPC.ItemID];
    const std::optional<Record> line = from(INPCD).where(document.rowsIn(INPCD) && INPCD.ItemID == item).first();
    return {.item = item,
            .quantity = header[INPC.Qty],
            .day = header[INPC.TrDate],
            .routing = line ? (*line)[INPCD.RouID] : routing,
            .componentRouting = routing};
}

std::string firstWithoutPrice(const Rollup& rollup)
{
    const auto found = std::ranges::find_if(rollup.components, &CostedComponent::lacksPrice);
    return found == rollup.components.end() ? "" : std::string(found->item);
}

void dropCosts(Rollup& rollup)
{
    rollup.total = {};
    for (CostedComponent& component : rollup.components) {
        component.costs = {};
        component.unitPrice = 0;
    }
}

/// The item's own row stands at level 1, over which labour and overhead are added up.
void fillResultRow(Record& row, const CostedComponent& component, const Component& parent)
{
    const Costs& costs = component.costs;
    row.set(INPCR.Parent, parent.item)
        .set(INPCR.ParentSeq, parent.position)
        .set(INPCR.Level_, std::max(component.level, 1))
        .set(INPCR.Child, component.item)
        .set(INPCR.Seq, component.position)
        .set(INPCR.Type_, component.product->type)
        .set(INPCR.UnitID, component.product->unit)
        .set(INPCR.QtyReq, component.netQuantity)
        .set(INPCR.ScrapFactor, component.scrapPercent)
        .set(INPCR.ScrapFixed, component.scrapFixed)
        .set(INPCR.ScrapQty, component.scrap)
        .set(INPCR.QTReq, component.quantity())
        .set(INPCR.ChildCost, component.unitPrice)
        .set(INPCR.NoPrice, component.lacksPrice)
        .set(INPCR.MatCost, costs.materialAtListPrices)
        .set(INPCR.MatCost2, costs.materialAtItemCosts)
        .set(INPCR.LBCost, costs.labor)
        .set(INPCR.OVHCost, costs.overhead())
        .set(INPCR.TotalCost, costs.totalAtListPrices())
        .set(INPCR.TotalCost2, costs.totalAtItemCosts());
}

void storeResultRows(const Document& document, const std::vector<CostedComponent>& components)
{
    const Record blank = Record(INPCR).set(INPCR.SiteID, document.key()[0]).set(INPCR.Sys, document.key()[1]);
    deleteFrom(INPCR, document.rowsIn(INPCR));
    // A slice at a time, since a record takes several times the memory of its component.
    constexpr std::size_t SliceRows = 1000;
    std::vector<Record> rows;
    for (std::size_t start = 0; start < components.size(); start += SliceRows) {
        rows.resize(std::min(SliceRows, components.size() - start), blank);
        for (std::size_t place = start; Record & row : rows) {
            fillResultRow(row, components[place], components[components[place].parent]);
            row.set(INPCR.LineNo, ++place);
        }
        insertAll(INPCR, rows);
    }
    refreshStatistics(INPCR);
}

/// A cost of the header, and what it holds of the calculation's total.
struct HeaderCost {
    const Field<Decimal>& column;
    Decimal (*of)(const Costs& total);
};

const std::vector<HeaderCost>& headerCosts()
{
    static const std::vector<HeaderCost> costs{
        {INPC.MatCost, [](const Costs& total) { return total.materialAtListPrices; }},
        {INPC.LabCost, [](const Costs& total) { return total.labor; }},
        {INPC.OHCost, [](const Costs& total) { return total.overhead(); }},
        {INPC.TotalCost, [](const Costs& total) { return total.totalAtListPrices(); }},
        {INPC.MatCost2, [](const Costs& total) { return total.materialAtItemCosts; }},
        {INPC.LabCost2, [](const Costs& total) { return total.labor; }},
        {INPC.OHCost2, [](const Costs& total) { return total.overhead(); }},
        {INPC.TotalCost2, [](const Costs& total) { return total.totalAtItemCosts(); }},
        {INPC.OHMCost, [](const Costs& total) { return total.machine; }},
        {INPC.OHWCost, [](const Costs& total) { return total.workCenter; }},
        {INPC.OHSCost, [](const Costs& total) { return total.subcontract; }},
    };
    return costs;
}

void storeTotals(const Document& document, const Costs& total)
{
    Assignments costs;
    for (const HeaderCost& cost : headerCosts())
        costs.push_back({cost.column, cost.of(total)});
    update(INPC, costs, document.rowsIn(INPC));
}

} // namespace

const Columns& preCalculationCosts()
{
    static const Columns columns = [] {
        Columns all;
        for (const HeaderCost& cost : headerCosts())
            all.push_back(cost.column);
        return all;
    }();
    return columns;
}

std::optional<Record> findRoutingFor(const std::string& item, int routing, Decimal quantity)
{
    return from(MFR1)
        .where(MFR1.ItemID == item && MFR1.RouID == routing && MFR1.UptoQty >= quantity)
        .orderBy(MFR1.UptoQty)
        .first();
}

void DBA::IN_InsCostPreCalcDtl(const std::string& site, int sys, const std::string& item, Decimal quantity,
                               int /*bill*/, int routing)
{
    const Document document(DocumentKind::PreCalculation, {site, sys});
    atomically([&] {
        holdOpenHeader(document, item);
        deleteFrom(INPCD, document.rowsIn(INPCD));
        if (const std::optional<Record> found = findRoutingFor(item, routing, quantity)) {
            insertInto(INPCD, {{INPCD.SiteID, site},
                               {INPCD.Sys, sys},
                               {INPCD.LineNo, 1},
                               {INPCD.ItemID, item},
                               {INPCD.RouID, routing},
                               {INPCD.Desc_, (*found)[MFR1.Description]},
                               {INPCD.QtyRou, (*found)[MFR1.QtyRou]}});
        }
    });
}

std::string DBA::IN_CostPreCalc(const std::string& site, int sys, const std::string& item, int bill, int routing,
                                int /*session*/)
{
    const Document document(DocumentKind::PreCalculation, {site, sys});
    return atomically([&] {
        const Record header = holdOpenHeader(document, item);
        const Structure structure = loadStructure(item, bill);
        Rollup rollup = rollUp(batchOf(document, header, routing), structure, loadTariff(header, structure));
        const std::string unpriced = header[INPC.UsePriceListView] == 1 ? firstWithoutPrice(rollup) : "";
        if (!unpriced.empty())
            dropCosts(rollup);
        storeResultRows(document, rollup.components);
        storeTotals(document, rollup.total);
        upsert(VQC1,
               {{VQC1.Name, "MF_ItemPrecalc_NoPL"}, {VQC1.Kind, "G"}, {VQC1.Scope, "MF"}, {VQC1.Value, unpriced}});
        return unpriced;
    });
}

} // namespace korva
