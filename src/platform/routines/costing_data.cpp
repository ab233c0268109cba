/*
 * Reads from the database what the cost rollup works on, so that the costing itself can run on
 * plain data. loadStructure follows the bill level by level, with one query for the items and one
 * for the bills of a whole level, and then reads the routings of the made items together.
 * loadTariff comes second, because it takes prices only for the items that the structure holds.
 * What belongs to the document, such as its price list, exchange-rate period and date, is taken
 * from its record.
 */
#include "platform/routines/costing_data.h"

#include "platform/routines/currency.h"
#include "platform/schema/finance.h"
#include "platform/schema/precalc.h"

#include <utility>

namespace korva::costing {

namespace {

using Items = std::vector<std::string>;

Decimal decimalOf(const Record& row, const Column& real)
{
    return row.value(real).decimal();
}

// Replaces the whole product, so it has to run before the bill and the routings of these items are
// loaded; afterwards it would wipe them out. An item found here also loses the inItemMaster =
// false that loadBills gave it.
void loadItems(Structure& structure, const Items& items)
{
    const Columns columns{INI26.ItemID, INI26.ItemType, INI26.Inventory_Unit, INI26.UnitSetID, INI26.StdCost};
    for (const Record& row : from(INI26).where(isAmong(INI26.ItemID, items)).select(columns).rows()) {
        structure[row[INI26.ItemID]] = {.type = row.value(INI26.ItemType).as<ItemType>(),
                                        .unit = row[INI26.Inventory_Unit],
                                        .unitSet = row[INI26.UnitSetID],
                                        .standardCost = row[INI26.StdCost]};
    }
}

/// Answers the children that are new to the structure.
Items loadBills(Structure& structure, const Items& parents, int bill)
{
    Items children;
    std::string parent;
    // The pointer is kept while new children are inserted, so Structure must be a container that
    // leaves its elements in place on insertion, as std::map does.
    std::vector<BillRow>* rows = nullptr; // of `parent`, whose rows mostly follow each other
    const Columns columns{MFB.Parent,     MFB.Seq,    MFB.Child,          MFB.QtyPer,      MFB.ScrapFactor,
                          MFB.ScrapFixed, MFB.SiteID, MFB.Date_Effective, MFB.Date_Expired};
    for (const Record& row :
         from(MFB).where(MFB.BomID == bill && isAmong(MFB.Parent, parents)).select(columns).rows()) {
        std::string child = row[MFB.Child];
        // One that the item master lacks stays as it starts: bought, at no item cost.
        if (structure.try_emplace(child, Product{.inItemMaster = false}).second)
            children.push_back(child);
        // Rows of a parent need not be adjacent: when the parent changes, its bill is looked up
        // again and continued.
        if (!rows || row.value(MFB.Parent).text() != parent) {
            parent = row[MFB.Parent];
            rows = &structure[parent].bill;
        }
        rows->push_back({.number = row[MFB.Seq],
                         .child = std::move(child),
                         .quantityPer = row[MFB.QtyPer],
                         .scrapPercent = row[MFB.ScrapFactor],
                         .scrapFixed = row[MFB.ScrapFixed],
                         .validity = {row[MFB.Date_Effective], row[MFB.Date_Expired]},
                         .site = row[MFB.SiteID]});
    }
    return children;
}

// Starts the operation without machine lines; loadRoutings appends those from this row and the
// ones that follow.
Operation operationFrom(const Record& row)
{
    return {.number = row[MFR2.OperNo],
            .task = row.value(MFR2.Tasktype).as<TaskType>(),
            .laborCode = row[MFW.LbRateID],
            .workCenterCode = row[MFW.WCRateID],
            .subcontract = {.rate = decimalOf(row, MFR2.SubConRate),
                            .factor = row[MFR2.RateFactor],
                            .currency = row[MFR2.SubConCurrID],
                            .perUnit = row.value(MFR2.SubConResultType) == SubcontractResult::QtyProduct},
            .validity = {row[MFR2.Date_Effective], row[MFR2.Date_Expired]}};
}

MachineLine machineLineFrom(const Record& row)
{
    return {.weight = decimalOf(row, MFR3.WeightF),
            .cycleMinutes = decimalOf(row, MFR3.CycleTime),
            .cyclePerLot = row[MFR3.FixedLT] == 1,
            .setupMinutes = decimalOf(row, MFR3.SetTime),
            .yieldPercent = decimalOf(row, MFR3.Yield),
            .machines = decimalOf(row, MFR3.QtyMch),
            .men = decimalOf(row, MFR3.QtyMan),
            .setupCode = row[MFM.SetupRateID],
            .machineCode = row[MFM.McRateID]};
}

/// A row for each machine line, and one for each operation or routing that has none.
Query routingRows()
{
    Columns columns{MFW.LbRateID, MFW.WCRateID, MFM.SetupRateID, MFM.McRateID};
    for (const Table* table : std::initializer_list<const Table*>{&MFR1, &MFR2, &MFR3})
        columns.insert(columns.end(), table->columns().begin(), table->columns().end());
    // The order matters to loadRoutings, which starts a new routing or operation when the id
    // differs from that of the row before. Rows of one routing that did not follow each other
    // would be split into several.
    return from(MFR1)
        .joinMany(MFR2, MFR2.Sys == MFR1.sys)
        .join(MFW, MFW.WCID == MFR2.WCID)
        .joinMany(MFR3, MFR3.Sys2 == MFR2.Sys2)
        .join(MFM, MFM.McID == MFR3.McID)
        .select(columns)
        .orderBy(MFR1.sys)
        .orderBy(MFR2.OperNo)
        .orderBy(MFR2.Rev);
}

void loadRoutings(Structure& structure, const Items& items)
{
    // Empty at first, so that the first row starts a routing whatever its id.
    std::optional<int> routing;
    int operation = 0;
    for (const Record& row : routingRows().where(isAmong(MFR1.ItemID, items)).rows()) {
        std::vector<Routing>& routings = structure[row[MFR1.ItemID]].routings;
        // std::exchange stores the id of this row and answers that of the row before: ids 7, 7, 9
        // start two routings.
        if (std::exchange(routing, row[MFR1.sys]) != row[MFR1.sys])
            routings.push_back({row[MFR1.RouID], decimalOf(row, MFR1.UptoQty), decimalOf(row, MFR1.QtyRou)});
        std::vector<Operation>& operations = routings.back().operations;
        // An id of 0 marks a routing without operations, which stays in the structure with an
        // empty list.
        if (row[MFR2.Sys2] != 0 && std::exchange(operation, row[MFR2.Sys2]) != row[MFR2.Sys2])
            operations.push_back(operationFrom(row));
        // A machine line is joined through its operation, so a row that has one also has an
        // operation, and back() finds it.
        if (row[MFR3.Sys3] != 0)
            operations.back().lines.push_back(machineLineFrom(row));
    }
}

/// Those without terms come first, so that one with the document's terms takes its place.
Query pricesOf(const Record& document, const Structure& structure)
{
    Items items;
    for (const auto& [item, product] : structure)
        items.push_back(item);
    return from(INP)
        .where(INP.PriceID == document[INPC.PriceID] && INP.VersionNo == document[INPC.VersionNo]
               && isAnyOf(INP.TOP_ID, {"", document[INPC.TOPID2]}) && isAmong(INP.ItemID, items))
        .orderBy(INP.TOP_ID);
}

} // namespace

Structure loadStructure(const std::string& item, int bill)
{
    // The starting item is entered before any bill is read, so a bill that contains it does not
    // bring it up again.
    Structure structure{{item, {}}};
    Items made;
    for (Items level{item}; !level.empty(); level = loadBills(structure, level, bill)) {
        loadItems(structure, level);
        // Needs the types that loadItems has just read. With A made from B, which is manufactured,
        // and C, which is not, both get their item data but only B has its bill read next. The
        // starting item stays whatever its type.
        std::erase_if(level, [&](const std::string& each) {
            return each != item && structure[each].type != ItemType::Manufactured;
        });
        made.insert(made.end(), level.begin(), level.end());
    }
    loadRoutings(structure, made);
    return structure;
}

Tariff loadTariff(const Record& document, const Structure& structure)
{
    Tariff tariff{.homeCurrency = homeCurrency()};
    for (const Record& row :
         from(VQX4).where(VQX4.XRPeriod == document[INPC.XRPeriod] && VQX4.Ccy1 == tariff.homeCurrency).rows())
        tariff.exchangeRates[row[VQX4.Ccy2]] = decimalOf(row, VQX4.Rate);
    for (const Record& row : from(MFCCD).rows()) {
        // The day that counts is the document's own date, not today, so a later costing of the
        // same document still picks rates by that date.
        if (Validity{row[MFCCD.StartDate], row[MFCCD.EndDate]}.includes(document[INPC.TrDate]))
            tariff.hourlyRates[row[MFCCD.CostID]] = decimalOf(row, MFCCD.Rate);
    }
    // A later row overwrites an earlier one: an item priced 10 without terms and 9 with the
    // document's terms ends at 9.
    for (const Record& row : pricesOf(document, structure).rows())
        tariff.prices[row[INP.ItemID]] = {row[INP.Price], row[INP.UnitID], row[INP.CurrencyID]};
    // The key includes the unit set, because the same unit may have another factor in another set.
    for (const Record& row : from(INU3).rows())
        tariff.unitFactors[{row[INU3.UnitSetID], row[INU3.UnitID]}] = row[INU3.Factor];
    return tariff;
}

} // namespace korva::costing
