// Choosing the routing by which a pre-calculation costs its item.
#include "frame/document_approval.h"
#include "frame/list_rights.h"
#include "platform/harbu.h"
#include "platform/routines/precalculation.h"
#include "platform/schema/precalc.h"
#include "platform/schema/routing.h"
#include "precalc/windows.h"

namespace korva {

namespace {

// Found through the line in INPCD's buffer, so that line must be current.
Document documentOfLine()
{
    return Document::of(DocumentKind::PreCalculation, INPCD.buffer().current);
}

// The routing is the one thing to choose here; followRouting() fills in the name, description and
// lot size from it. The quantity comes from INPC, so the line's document must be current as well.
class RoutingLineForm : public UpdateForm {
public:
    explicit RoutingLineForm(std::string routedItem)
        : UpdateForm(INPCD, "Update the INCostPreCalcDtl File"), item(std::move(routedItem))
    {
        layout(Tabs{Tab{"General", Form{line, Row{routing, routingName}, description, lotSize}}}, Buttons{ok, cancel});
        routingName.setTip("Routing ID Description");
        routingName.setWidth(36);
        refuseRequest(RequestInsert);
        routing.within([this] { return MFR1.ItemID == item; });
        routing.onAccepted([this] { return followRouting(); });
    }

private:
    Result PRIMEUPDATE() override
    {
        // Stamped before the branch, because the refused deletion stores the stamp too.
        INPCD.Changed_by = GLO.CURRENTLOGIN;
        if (!deleting())
            return UpdateForm::PRIMEUPDATE();
        // Lines are never deleted, but the attempt leaves its stamp.
        UpdateRow(INPCD);
        LibraryErrors().THROW(ErrorId::DeleteNotAllowed);
        return ResultEventDone;
    }

    void OPEN() override
    {
        RoutingLookupItemID = item;
        if (changing()) {
            // With a locked document the line can still be looked at, but not accepted.
            ok.disable(stateOf(documentOfLine()).locked());
            followRouting();
        }
    }

    /// Of the routings that share the id, the line shows the one for the document's quantity.
    Result followRouting()
    {
        std::optional<Record> found = findRoutingFor(item, INPCD.RouID(), INPC.Qty());
        // When no routing suits the quantity, the first one with this item and id is shown
        // instead, so a known id is not refused because of its lot size.
        if (!found)
            found = from(MFR1).where(MFR1.ItemID == item && MFR1.RouID == INPCD.RouID()).first();
        // With no routing at all, the empty record wipes the description and lot size of the
        // previous choice before the entry is cleared.
        const Record shown = found.value_or(Record(MFR1));
        INPCD.Desc_ = shown[MFR1.Description];
        INPCD.QtyRou = shown[MFR1.QtyRou];
        return found ? ResultContinue : routing.clearAndSelect();
    }

    // Checks the routing once more on OK, so that the stored description and lot size belong to
    // the id being saved. If the id has no routing for this item, the base class does not get to
    // save.
    Result TAKECOMPLETED() override
    {
        return followRouting() == ResultContinue ? UpdateForm::TAKECOMPLETED() : ResultEventDone;
    }

    void saveRecord() override
    {
        // The document is held first, so that the line is not written while someone else has the
        // document.
        holdForEditing(documentOfLine());
        storeRecord();
    }

    std::string item;

    Entry line{"LineNo:", INPCD.LineNo, "@n-14", ReadOnly | Skip};
    Reference routing{"Routing ID:", INPCD.RouID, MFR1.RouID, SelectMFRouting, LookUpWhenUnknown};
    // Shows the same column as the description entry, so both change when followRouting() writes
    // it.
    Text routingName{INPCD.Desc_, "@s50"};
    Entry description{"Description:", INPCD.Desc_, "@s100", ReadOnly | Skip};
    Entry lotSize{"Qty Routing:", INPCD.QtyRou, "@n-25.4", ReadOnly | Skip};
};

} // namespace

void FCostPreCalcDtl(const std::string& item)
{
    RoutingLineForm(item).actsFor(asChangeOf(PreCalculationListRights)).RUN();
}

} // namespace korva
