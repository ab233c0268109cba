// One row of a pre-calculation's result, for the suite's other programs to keep by hand.
#include "frame/list_rights.h"
#include "platform/harbu.h"
#include "platform/routines/currency.h"
#include "platform/routines/documents.h"
#include "platform/schema/precalc.h"
#include "precalc/windows.h"

namespace korva {

namespace {

// A child without a row in the item master counts as not manufactured.
bool childIsManufactured()
{
    return from(INI26).where(INI26.ItemID == INPCR.Child() && INI26.ItemType == ItemType::Manufactured).any();
}

Result refuse(const std::string& text)
{
    message(text, "Warning", Icon::Warning);
    return ResultEventDone;
}

// Edits a result row of the document that is current in INPC: a new row takes its keys from there,
// and the approval check reads it too.
class ResultForm : public UpdateForm {
public:
    ResultForm() : UpdateForm(INPCR, "Update the INCostPreCalcResult File")
    {
        layout(Tabs{Tab{"General", Form{level, Row{parent, parentDescription}, child, Row{requirement, childUnit},
                                        Row{cost, Text{currency, "@s3"}}}}},
               Buttons{ok, cancel});
        parentDescription.setTip("Item Parent ID Description");
        parentDescription.setWidth(36);
        childUnit.setTip("Unit ID");
        // The unit is looked up again after each event so that it follows the child. A child
        // without a row falls back to an empty record.
        afterEveryEvent([this] { unit = child.row().value_or(Record(INI26))[INI26.Inventory_Unit]; });
    }

private:
    Result PRIMEUPDATE() override
    {
        // A change of a manufactured child ends here without a message, whereas a deletion is
        // refused with its reason.
        if (changing() && childIsManufactured())
            return ResultEventDone;
        if (deleting() && childIsManufactured())
            return refuse("Item manufacture child cannot be deleted.");
        // Approval is tested for deletion only, and after the child, so a row with both obstacles
        // reports the manufactured child.
        if (deleting() && INPC.Approved() == 1)
            return refuse("Cannot deleted result of approved transaction");
        return UpdateForm::PRIMEUPDATE();
    }

    void PRIMEFIELDS() override
    {
        INPCR.SiteID = INPC.SiteID;
        INPCR.Sys = INPC.Sys;
        // Level 1 places the row directly below the document's item, which also makes the result
        // list count its labor and overhead in the totals.
        INPCR.Level_ = 1;
        // Read from the table by the key in the buffer, so an unsaved change of the document's
        // item does not reach the row.
        INPCR.Parent = from(INPC).where(hasKeyOf(INPC, INPC.buffer().current)).value(INPC.ItemID);
    }

    // The parent is read-only in this form, so one reading of its description is enough.
    Result INIT() override
    {
        currency = homeCurrency();
        parentName = from(INI26).where(INI26.ItemID == INPCR.Parent()).value(INI26.Description);
        return ResultContinue;
    }

    /// Another form may be changing the pre-calculation.
    static void holdDocument()
    {
        static_cast<void>(Document::of(DocumentKind::PreCalculation, INPCR.buffer().current).holdHeader());
    }

    void saveRecord() override
    {
        // The header is held before the row is written; the other order would change the row while
        // another form may still be at work on the document.
        holdDocument();
        storeRecord();
    }

    // Asks nothing itself: the row is deleted and the form finishes as completed.
    Result confirmDelete() override
    {
        // Hold and deletion share one transaction, so the header is held for the removal itself.
        inTransaction([] {
            holdDocument();
            DeleteRow(INPCR);
        });
        finish(ResponseCompleted);
        return ResultContinue;
    }

    // These strings stand before the controls bound to them, because members are initialised in
    // the order of their declaration.
    std::string parentName;
    std::string unit;
    std::string currency;

    Entry level{"Level:", INPCR.Level_, "@n-14", ReadOnly | Skip};
    Entry parent{"Item Parent ID:", INPCR.Parent, "@s30", ReadOnly | Skip};
    Text parentDescription{parentName, "@s100"};
    Reference child{"Item Child ID:",  INPCR.Child,          INI26.ItemID,
                    INI26.Description, SelectINItemMaterial, LookUpWhenUnknown};
    Text childUnit{unit, "@s5"};
    Entry requirement{"Qty Requirement:", INPCR.QtyReq, "@n-25.4"};
    Entry cost{"Child Cost:", INPCR.ChildCost, "@n-25.4"};
};

} // namespace

void FINCostPreCalcResult()
{
    ResultForm().actsFor(asChangeOf(PreCalculationListRights)).RUN();
}

} // namespace korva
