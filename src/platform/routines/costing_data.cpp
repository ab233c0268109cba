#include "platform/routines/costing_data.h"

#include "platform/database/column_sql.h"
#include "platform/routines/currency.h"
#include "platform/schema/finance.h"
#include "platform/schema/precalc.h"

#include <utility>

namespace korva::costing {

namespace {

Decimal decimalOf(const Record& row, const Column& real)
{
    return row.value(real).decimal();
}

void loadItems(Structure& structure, const Condition& wanted)
{
    const Columns columns{INI26.ItemID, INI26.ItemType, INI26.Inventory_Unit, INI26.UnitSetID, INI26.StdCost};
    for (const Record& row : from(INI26).where(wanted).select(columns).rows()) {
        structure[row[INI26.ItemID]] = {.type = row.value(INI26.ItemType).as<ItemType>(),
                                        .unit = row[INI26.Inventory_Unit],
                                        .unitSet = row[INI26.UnitSetID],
                                        .standardCost = row[INI26.StdCost]};
    }
}

void loadBills(Structure& structure, const Condition& wanted)
{
    for (const Record& row : from(MFB).where(wanted).rows()) {
        structure.try_emplace(row[MFB.Child]); // one that the item master lacks is bought, at no item cost
        structure[row[MFB.Parent]].bill.push_back({.number = row[MFB.Seq],
                                                   .child = row[MFB.Child],
                                                   .quantityPer = row[MFB.QtyPer],
                                                   .scrapPercent = row[MFB.ScrapFactor],
                                                   .scrapFixed = row[MFB.ScrapFixed],
                                                   .validity = {row[MFB.Date_Effective], row[MFB.Date_Expired]}});
    }
}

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

void loadRoutings(Structure& structure, const Condition& wanted)
{
    std::optional<int> routing;
    int operation = 0;
    for (const Record& row : routingRows().where(wanted).rows()) {
        std::vector<Routing>& routings = structure[row[MFR1.ItemID]].routings;
        if (std::exchange(routing, row[MFR1.sys]) != row[MFR1.sys])
            routings.push_back({row[MFR1.RouID], decimalOf(row, MFR1.UptoQty), decimalOf(row, MFR1.QtyRou)});
        std::vector<Operation>& operations = routings.back().operations;
        if (row[MFR2.Sys2] != 0 && std::exchange(operation, row[MFR2.Sys2]) != row[MFR2.Sys2])
            operations.push_back(operationFrom(row));
        if (row[MFR3.Sys3] != 0)
            operations.back().lines.push_back(machineLineFrom(row));
    }
}

/// Those without terms come first, so that one with the document's terms takes its place.
Query pricesOf(const Record& document)
{
    return from(INP)
        .where(INP.PriceID == document[INPC.PriceID] && INP.VersionNo == document[INPC.VersionNo]
               && isAnyOf(INP.TOP_ID, {"", document[INPC.TOPID2]}))
        .orderBy(INP.TOP_ID);
}

} // namespace

Condition isInStructure(const Column& column, const std::string& item, int bill)
{
    // UNION drops what was reached before, so this ends even where an item contains itself.
    return Condition(Sql{qualifiedName(column) + R"( IN (
        WITH RECURSIVE reached(ItemID, ItemType) AS (
            SELECT ItemID, 2 FROM INItem WHERE ItemID = ?
            UNION
            SELECT b.Child, CAST(i.ItemType AS INTEGER)
            FROM reached r
            JOIN MF_BOM b ON b.Parent = r.ItemID AND b.BomID = ?
            LEFT JOIN INItem i ON i.ItemID = b.Child
            WHERE r.ItemType = 2)
        SELECT ItemID FROM reached))",
                         {item, bill}});
}

Structure loadStructure(const std::string& item, int bill)
{
    Structure structure{{item, {}}};
    loadItems(structure, isInStructure(INI26.ItemID, item, bill));
    loadBills(structure, MFB.BomID == bill && isInStructure(MFB.Parent, item, bill));
    loadRoutings(structure, isInStructure(MFR1.ItemID, item, bill));
    return structure;
}

Tariff loadTariff(const Record& document, int bill)
{
    Tariff tariff{.homeCurrency = homeCurrency()};
    for (const Record& row :
         from(VQX4).where(VQX4.XRPeriod == document[INPC.XRPeriod] && VQX4.Ccy1 == tariff.homeCurrency).rows())
        tariff.exchangeRates[row[VQX4.Ccy2]] = decimalOf(row, VQX4.Rate);
    for (const Record& row : from(MFCCD).rows()) {
        if (Validity{row[MFCCD.StartDate], row[MFCCD.EndDate]}.includes(document[INPC.TrDate]))
            tariff.hourlyRates[row[MFCCD.CostID]] = decimalOf(row, MFCCD.Rate);
    }
    for (const Record& row : pricesOf(document).where(isInStructure(INP.ItemID, document[INPC.ItemID], bill)).rows())
        tariff.prices[row[INP.ItemID]] = {row[INP.Price], row[INP.UnitID], row[INP.CurrencyID]};
    for (const Record& row : from(INU3).rows())
        tariff.unitFactors[{row[INU3.UnitSetID], row[INU3.UnitID]}] = row[INU3.Factor];
    return tariff;
}

} // namespace korva::costing
