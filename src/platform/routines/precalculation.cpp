/*
 * Calculates what a batch of an item costs and stores the result with its pre-calculation
 * document. IN_InsCostPreCalcDtl writes the document's routing line, which IN_CostPreCalc later
 * reads to choose the item's routing. The calculation loads the bill structure and the tariff,
 * rolls the costs up, and replaces the result rows and the header's totals. Both entry points work
 * in one transaction and begin with holdOpenHeader, which refuses a document that is approved or
 * has approvals.
 */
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
    // The header is held before its state is checked, so that the answer still counts when the
    // caller writes. The item is compared too, because the header may have been given another one
    // since the caller read it.
    const std::optional<Record> header = document.holdHeader();
    if (!header || (*header)[INPC.ItemID] != item)
        throw DatabaseError("The pre-calculation of item " + item + " no longer exists.");
    // Approvals are asked for separately, so a document that has some but is not yet flagged as
    // approved is refused as well.
    if ((*header)[INPC.Approved] != 0 || hasApprovals(document))
        throw DatabaseError("An approved pre-calculation cannot be changed.");
    return *header;
}

Batch batchOf(const Document& document, const Record& header, int routing)
{
    const std::string item = header[INPC.ItemID];
    const std::optional<Record> line = from(INPCD).where(document.rowsIn(INPCD) && INPCD.ItemID == item).first();
    // The routing of the document's own line wins for the item itself. The components take the
    // routing that was passed in, and so does the item when there is no such line.
    return {.item = item,
            .quantity = header[INPC.Qty],
            .day = header[INPC.TrDate],
            .routing = line ? (*line)[INPCD.RouID] : routing,
            .componentRouting = routing};
}

// The first in the order of the rollup; empty when no component lacks a price.
std::string firstWithoutPrice(const Rollup& rollup)
{
    const auto found = std::ranges::find_if(rollup.components, &CostedComponent::lacksPrice);
    return found == rollup.components.end() ? "" : std::string(found->item);
}

void dropCosts(Rollup& rollup)
{
    // Only the money is cleared. Quantities and the lacksPrice marks stay, so the stored rows
    // still show the structure and which components have no price.
    rollup.total = {};
    for (CostedComponent& component : rollup.components) {
        component.costs = {};
        component.unitPrice = 0;
    }
}

/// The item's own row stands at level 1, over which labour and overhead are added up.
void fillResultRow(std::span<Value> row, const CostedComponent& component, const Component& parent)
{
    const auto put = [&](const Column& column, Value value) { row[column.index()] = std::move(value); };
    const Costs& costs = component.costs;
    put(INPCR.Parent, parent.item);
    put(INPCR.ParentSeq, parent.position);
    // Levels 0 and 1 both become 1, so the item shares its level with its direct components.
    put(INPCR.Level_, std::max(component.level, 1));
    put(INPCR.Child, component.item);
    put(INPCR.Seq, component.position);
    put(INPCR.Type_, component.product->type);
    put(INPCR.UnitID, component.product->unit);
    put(INPCR.QtyReq, component.netQuantity);
    put(INPCR.ScrapFactor, component.scrapPercent);
    put(INPCR.ScrapFixed, component.scrapFixed);
    put(INPCR.ScrapQty, component.scrap);
    put(INPCR.QTReq, component.quantity());
    put(INPCR.ChildCost, component.unitPrice);
    put(INPCR.NoPrice, component.lacksPrice);
    put(INPCR.MatCost, costs.materialAtListPrices);
    put(INPCR.MatCost2, costs.materialAtItemCosts);
    put(INPCR.LBCost, costs.labor);
    put(INPCR.OVHCost, costs.overhead());
    put(INPCR.TotalCost, costs.totalAtListPrices());
    put(INPCR.TotalCost2, costs.totalAtItemCosts());
}

/// Each row is made as it is written, since a row takes several times the memory of its component.
void storeResultRows(const Document& document, const std::vector<CostedComponent>& components)
{
    // Rows of an earlier calculation go first, as the new ones are numbered from 1 again.
    deleteFrom(INPCR, document.rowsIn(INPCR));
    insertMade(INPCR, components.size(), [&](std::size_t place, std::span<Value> row) {
        row[INPCR.SiteID.index()] = document.key()[0];
        row[INPCR.Sys.index()] = document.key()[1];
        row[INPCR.LineNo.index()] = place + 1;
        // A component names its parent by its place in this same vector, so the vector must arrive
        // whole and in its original order.
        fillResultRow(row, components[place], components[components[place].parent]);
    });
    refreshStatistics(INPCR);
}

/// A cost of the header, and what it holds of the calculation's total.
struct HeaderCost {
    const Field<Decimal>& column;
    Decimal (*of)(const Costs& total);
};

const std::vector<HeaderCost>& headerCosts()
{
    // Labour and overhead do not depend on how material is valued, so LabCost2 and OHCost2 repeat
    // LabCost and OHCost. Only material and the totals differ between list prices and item costs.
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
    // Taken from headerCosts(), so that a cost added there appears here too.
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
    // The tightest limit that still covers the quantity: of routings up to 10, 50 and 100, a
    // quantity of 20 takes the one up to 50. Nothing is found for 101.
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
        // Without a fitting routing the document is left with no line, which is not an error.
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
        // The components point to products inside this structure, so it has to live until their
        // rows are stored.
        const Structure structure = loadStructure(item, bill);
        Rollup rollup = rollUp(batchOf(document, header, routing), structure, loadTariff(header, structure));
        // A missing price matters only when the header asks for the price list view. Then a single
        // one voids all costs, since a total without it would be too low.
        const std::string unpriced = header[INPC.UsePriceListView] == 1 ? firstWithoutPrice(rollup) : "";
        if (!unpriced.empty())
            dropCosts(rollup);
        storeResultRows(document, rollup.components);
        storeTotals(document, rollup.total);
        // The key is the same for every document, so the row tells only of the latest calculation.
        // An empty value overwrites the item that an earlier one left there.
        upsert(VQC1,
               {{VQC1.Name, "MF_ItemPrecalc_NoPL"}, {VQC1.Kind, "G"}, {VQC1.Scope, "MF"}, {VQC1.Value, unpriced}});
        return unpriced;
    });
}

} // namespace korva
