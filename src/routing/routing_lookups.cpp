// The lookups of the routing forms: items, machines, currencies and suppliers.
#include "frame/item_limit.h"
#include "platform/harbu.h"
#include "platform/schema/finance.h"
#include "platform/schema/items.h"
#include "platform/schema/partners.h"
#include "platform/schema/system.h"
#include "platform/schema/workcenter.h"
#include "routing/windows.h"

namespace korva {

namespace {

/// The item's size goes by the caption that the suite's set-up gives it; a blank one hides it.
ListColumn sizeColumn()
{
    // The set-up is the row with key 1. Without it the column gets a fixed caption and cannot be
    // sorted.
    const std::optional<Record> setup = findRow(VQS, {1});
    if (!setup)
        return {"Base Component", INI26.Size_, "@s25"};
    const std::string caption = (*setup)[VQS.BaseCompLabel];
    // A blank caption yields a column of width 0 instead of none, so the lookups can list it in
    // place without a case of their own.
    return caption.empty() ? ListColumn{"", INI26.Size_, "@s25"}.width(0)
                           : ListColumn{caption, INI26.Size_, "@s25", Sortable};
}

} // namespace

void SelectMFINItem(int mode)
{
    // Any mode other than ServiceItems gives manufactured items, which must also have the
    // valuation method STD and a Supply_ of 1. Services are not held to these two.
    const Condition kind = mode == ServiceItems ? INI26.ItemType == ItemType::Service
                                                : INI26.ItemType == ItemType::Manufactured && INI26.ValueMtd == "STD"
                                                      && INI26.Supply_ == 1;
    // Whatever the kind, blocked items are left out, and so are those outside the user's groups
    // and entities.
    runLookup({
        .title = "Select Manufacturing Item",
        .from = from(INI26),
        .where = kind && isClear(INI26.Blocked) && itemOfUsersGroups() && itemOfUsersEntities(),
        .columns = {{"Item ID", INI26.ItemID, "@s30", Sortable},
                    {"Description", INI26.Description, "@s250", Sortable},
                    sizeColumn(),
                    {"Unit ID", INI26.Production_unit, "@s5", Sortable}},
    });
}

// Uses the same condition as the item entry on the subcontract tab, so that what is picked here is
// also accepted there; keep the two alike. Unlike SelectMFINItem in its service mode, it does not
// limit by the user's groups or entities, and it shows the unit set instead of the production
// unit.
void SelectMFINItemService()
{
    runLookup({
        .title = "Select Inventory Item",
        .from = from(INI26),
        .where = INI26.ItemType == ItemType::Service && isClear(INI26.Blocked),
        .columns = {{"Item ID", INI26.ItemID, "@s30", Sortable},
                    {"Description", INI26.Description, "@s50", Sortable},
                    sizeColumn(),
                    {"Unit Set ID", INI26.UnitSetID, "@s5", Sortable}},
    });
}

// Offers only machines of the given work center. The machine form passes the work center of its
// operation and filters its own entry by the same rule, so a machine from elsewhere cannot be
// picked.
void SelectMFMachine(const std::string& workCenter)
{
    runLookup({
        .title = "Select Machine",
        .from = from(MFM),
        .where = MFM.WCID == workCenter,
        .columns = {{"Machine ID", MFM.McID, "@s10", Sortable},
                    {"Description", MFM.Description, "@s50", Sortable},
                    {"Day Capacity", MFM.CapDay, "@n10.2", Sortable},
                    {"Week Capacity", MFM.CapWeek, "@n10.2", Sortable}},
    });
}

// There is no condition, so every currency on file is offered.
void SelectMFCurrency()
{
    runLookup({
        .title = "Select Currency",
        .from = from(VQC),
        .columns = {{"Currency ID", VQC.CurrencyID, "@s3", Sortable},
                    {"Description", VQC.Description, "@s25", Sortable},
                    {"Format Type", VQC.FormatType, "@s10", Sortable},
                    {"Local Symbol", VQC.LocalSymbol, "@s5", Sortable}},
    });
}

void SelectSupplier_MF()
{
    // Builds the columns that stand together under the heading Info. Each gets a width of its own,
    // because the pictures allow far more than fits: an address may have 200 characters but is
    // shown in a width of 28.
    const auto info = [](const char* header, const Column& field, Picture picture, int width) {
        return ListColumn{header, field, picture, Sortable}.under("Info").width(width);
    };
    runLookup({
        .title = "Select Supplier",
        .from = from(APS4),
        .columns = {{"Supplier ID", APS4.SuppID, "@s10", Sortable},
                    {"Supplier Name", APS4.SuppName, "@s50", Sortable},
                    info("Address", APS4.Address, "@s200", 28),
                    info("City", APS4.City, "@s25", 16),
                    info("State", APS4.State, "@s25", 10),
                    info("Phones", APS4.Phones, "@s25", 14),
                    info("Fax", APS4.Fax, "@s25", 14)},
    });
}

} // namespace korva
