// The form of a routing's header.
#include "frame/form_title.h"
#include "frame/item_limit.h"
#include "platform/harbu.h"
#include "platform/schema/inventory.h"
#include "platform/schema/items.h"
#include "platform/schema/routing.h"
#include "routing/routing_rights.h"
#include "routing/windows.h"
#include "workcenter/windows.h"

namespace korva {

namespace {

// The starting upper limit of a new routing, large enough to cover ordinary quantities until the
// user enters a lower one.
constexpr double AnyQuantity = 9'999'999'999;

class RoutingForm : public UpdateForm {
public:
    RoutingForm() : UpdateForm(MFR1, "Update the MF_Routing File")
    {
        layout(Tabs{Tab{"General", Form{id, item, description, upTo, lotSize, location}}}, Buttons{ok, cancel});
        // Admits only manufactured items that are not blocked and belong to the user's groups. The
        // lookup opened from this entry has its own conditions in SelectMFINItem, so a change to
        // one does not reach the other.
        item.where(
            [] { return INI26.ItemType == ItemType::Manufactured && isClear(INI26.Blocked) && itemOfUsersGroups(); });
    }

private:
    void PRIMEFIELDS() override
    {
        MFR1.RouID = 1;
        MFR1.UptoQty = AnyQuantity;
    }

    Result INIT() override
    {
        // The title takes the description from the buffer as it stands when the form opens.
        nameRecordInTitle(*this, MFR1.Description());
        return ResultContinue;
    }

    Entry id{"Routing ID:", MFR1.RouID, "@n-14"};
    Reference item{
        "Item ID:",      MFR1.ItemID, INI26.ItemID, INI26.Description, [] { SelectMFINItem(ManufacturedItems); },
        ClearWhenUnknown};
    Entry description{"Description:", MFR1.Description, "@s50"};
    Entry upTo{"Up to Qty:", MFR1.UptoQty, "@n-20.4"};
    Entry lotSize{"Qty Routing:", MFR1.QtyRou, "@n-20.4"};
    Reference location{"Manufacture Location ID:", MFR1.MfLocationID, INL.LocationID, INL.Description,
                       SelectMFLocation,           ClearWhenUnknown};
};

} // namespace

void FMFRoutingHdr()
{
    // Names no particular rights, unlike the forms of operations and machines, which list theirs
    // for each action.
    RoutingForm().actsFor({RoutingRights}).RUN();
}

} // namespace korva
