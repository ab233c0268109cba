/*
 * Edits the header of a tool: its item, how its life is counted, where it is kept and the unit of
 * that life. A single column, WhLocationID, holds either a warehouse or a location, and the UseWH
 * tick tells which. INIT copies it into one of two strings that the fields edit, and saveRecord
 * writes the one in force back. The units on offer depend on the unit set, so they are refilled
 * when it changes and once more on OK.
 */
#include "platform/harbu.h"
#include "platform/schema/inventory.h"
#include "platform/schema/workcenter.h"
#include "workcenter/references.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

class ToolForm : public UpdateForm {
public:
    ToolForm() : UpdateForm(MFTL1, "Update the MF_Tool File")
    {
        layout(Tabs{Tab{"General",
                        Form{id, description, lifeType, method, useWarehouse, warehouse, location, unitSet, unit}}},
               Buttons{ok, cancel});
        withoutHistory({unit});
        warehouse.hideWhen([this] { return !useWarehouse.ticked(); });
        location.hideWhen([this] { return useWarehouse.ticked(); });

        id.onAccepted([this] { return checkItem(); });
        // Clears the side that has just been hidden: ticking empties the location, unticking the
        // warehouse. An id chosen earlier therefore does not come back when the box is switched
        // again.
        useWarehouse.onAccepted([this] { (useWarehouse.ticked() ? locationID : warehouseID).clear(); });
        // The list of units is filled by a query on the record's unit set, so it goes stale as
        // soon as another set is accepted.
        unitSet.onAccepted([this] { unit.RESETQUEUE(); });
        unitSet.onUnknown([this] { unit.setItems({}); });
        unit.onAcceptAll([this] { return checkUnit(); });
    }

private:
    static Query unitsOfSet() { return from(INU3).where(INU3.UnitSetID == MFTL1.UnitSetID()); }

    void PRIMEFIELDS() override
    {
        MFTL1.Type_ = ToolLifeType::NotApplicable;
        MFTL1.Method = ToolMethod::MinFirst;
    }

    Result INIT() override
    {
        // placeID returns a reference, so this assigns to the member that the tick selects. With
        // UseWH ticked and "W1" stored, warehouseID becomes "W1" and locationID stays empty.
        placeID() = MFTL1.WhLocationID();
        return ResultContinue;
    }

    void saveRecord() override
    {
        // Must come before storeRecord, because the two fields edit the strings and not the
        // column.
        MFTL1.WhLocationID = placeID();
        storeRecord();
    }

    /// Where the tool is kept.
    [[nodiscard]] std::string& placeID() { return useWarehouse.ticked() ? warehouseID : locationID; }

    Result checkItem()
    {
        // An unchanged id passes without a query, so a tool can still be edited after its item has
        // been blocked. A changed one must be an unblocked tool item, or the former id is put
        // back.
        if (!id.changed() || from(INI26).where(INI26.ItemID == MFTL1.ToolID() && isToolItem()).any())
            return ResultContinue;
        return id.restoreAndSelect();
    }

    /// The unit may have left its set since the list was filled.
    Result checkUnit()
    {
        // The test below relies on the refill leaving the field blank when the set no longer has
        // the unit.
        unit.RESETQUEUE();
        return unit.blank() ? unit.select() : ResultContinue;
    }

    std::string warehouseID;
    std::string locationID;

    LookupEntry id{"Tool ID:", MFTL1.ToolID, "@s30", INI26.ItemID, SelectItemTools, Required};
    Entry description{"Description:", MFTL1.Description, "@s40", Required};
    DropList lifeType{"Type:",
                      MFTL1.Type_,
                      {{"Not Applicable", ToolLifeType::NotApplicable},
                       {"Number of Hour Used", ToolLifeType::HoursUsed},
                       {"Number of Time Used", ToolLifeType::TimesUsed},
                       {"Qty Produce", ToolLifeType::QuantityProduced}}};
    DropList method{
        "Method:", MFTL1.Method, {{"Min First", ToolMethod::MinFirst}, {"Max First", ToolMethod::MaxFirst}}};
    CheckBox useWarehouse{"Use Warehouse", MFTL1.UseWH};
    Reference warehouse{"Warehouse ID:",   warehouseID,      INW.ID,  INW.Description,
                        SelectINWarehouse, ClearWhenUnknown, Required};
    Reference location{"Location ID:",    locationID,       INL.LocationID, INL.Description,
                       SelectMFLocation1, ClearWhenUnknown, Required};
    Reference unitSet{"Tool Life Unit Set:", MFTL1.UnitSetID,  INU2.UnitSetID, INU2.Description,
                      SelectINUnitSet,       ClearWhenUnknown, Required};
    FILEDROPCLASS unit{"Tool Life Unit:", MFTL1.LifeUnit, unitsOfSet, INU3.UnitID, INU3.UnitID, Required};
};

} // namespace

void FToolHdr()
{
    ToolForm().actsFor({{"TINWherehouseGroup"}}).RUN();
}

} // namespace korva
