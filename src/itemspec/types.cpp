// The types of specification, which tell finished goods from materials.
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/itemspec.h"

namespace korva {

namespace {

class TypeForm : public UpdateForm {
public:
    TypeForm() : UpdateForm(MFINST, "Form MF_ItemSpecType")
    {
        layout(Tabs{Tab{"General", Form{id, description, group}}}, Buttons{ok, cancel});
        guard({"form inspectype", "Access"});
        setHistoryKey(CtrlH);
        // Decided once, while the form is being built, unlike a condition given to setWhen: the
        // group is open only if editing() holds at that moment.
        group.disable(!editing());
        ok.setCaption("&OK");
        ok.setTip("Accept data and close the window");
        cancel.setCaption("&Cancel");
        cancel.setTip("Cancel operation");
    }

private:
    // A new type starts as finished goods. Where the group is disabled, the user cannot choose
    // Material instead, so this value stands.
    void PRIMEFIELDS() override { MFINST.Group_ = SpecTypeGroup::FinishedGoods; }

    Entry id{"Type ID:", MFINST.TypeID, "@n-7.0"};
    Entry description{"Description:", MFINST.Description, "@s35"};
    DropList group{"Group:",
                   MFINST.Group_,
                   {{"Finished Goods", SpecTypeGroup::FinishedGoods}, {"Material", SpecTypeGroup::Material}}};
};

} // namespace

void TINItemSpecType()
{
    runList({"Item Spec Type Security"}, {.title = "Item Specification Type",
                                          .from = from(MFINST),
                                          .columns = {{"Type ID", MFINST.TypeID, "@n-14", Sortable},
                                                      {"Description", MFINST.Description, "@s35", Sortable},
                                                      {"Group", MFINST.Group_, "@n-7", Sortable}},
                                          .form = fINItemSpecType});
}

void fINItemSpecType()
{
    // The form acts under the same security name as its list, so the two have to be renamed
    // together. The guard in the constructor asks for Access to "form inspectype" besides.
    TypeForm().actsFor({{"Item Spec Type Security"}}).RUN();
}

} // namespace korva
