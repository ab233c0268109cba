// One line of a specification. Its template says what is tested; how, and against what, is the item's own.
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/items.h"
#include "platform/schema/itemspec.h"

namespace korva {

namespace {

// Edits one existing line: its unit, method, tool and standard, and the two marks for where it is
// used. The item and both testing labels are shown but cannot be changed.
class SpecificationLineForm : public UpdateForm {
public:
    SpecificationLineForm() : UpdateForm(INISPD, "Update the INItemSpecDtl File")
    {
        layout(Tabs{Tab{"General", Form{Row{item, itemDescription}, label1, label2, unit, method, tool, standard,
                                        onCertificate, onSheet}}},
               Buttons{ok, cancel});
        itemDescription.setTip("Item ID Description");
        itemDescription.setWidth(36);
        // Lines are made by the database when a template is applied to the specification, so none
        // is added by hand here.
        refuseRequest(RequestInsert);
    }

private:
    Result INIT() override
    {
        // The item is a plain Entry in this form, with no lookup to bring its description, so the
        // text beside it is read separately.
        itemName = from(INI26).where(INI26.ItemID == INISPD.ItemID()).value(INI26.Description);
        return ResultContinue;
    }

    // Declared before itemDescription, which is constructed from it and shows what INIT reads.
    std::string itemName;
    Entry item{"Item ID:", INISPD.ItemID, "@s30", ReadOnly | Skip};
    Text itemDescription{itemName, "@s250"};
    Entry label1{"Testing Item:", INISPD.Label1, "@s100", ReadOnly | Skip};
    Entry label2{"Testing Item 2 :", INISPD.Label2, "@s100", ReadOnly | Skip};
    Entry unit{"Unit:", INISPD.Unit, "@s30"};
    Entry method{"Inspection Method:", INISPD.InspectionMtd, "@s100"};
    Entry tool{"Inspection Tool:", INISPD.InspectionTool, "@s100"};
    Entry standard{"Inspection Standard:", INISPD.InspectionStd, "@s100"};
    CheckBox onCertificate{"Use for certificate of analysis", INISPD.UseAnalyzed};
    CheckBox onSheet{"Use for inspection sheet", INISPD.UseIS};
};

} // namespace

void FINItemSpecDtl(int /*kind*/)
{
    SpecificationLineForm().actsFor(asChangeOf({"TINItemSpec"})).RUN();
}

} // namespace korva
