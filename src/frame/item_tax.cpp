// The taxes of each item, in the order in which they apply.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/schema/finance.h"
#include "platform/schema/items.h"
#include "platform/siblings.h"

namespace korva {

namespace {

class ItemList : public ListWindow {
public:
    ItemList()
        : ListWindow({.title = "Item Tax",
                      .from = from(INI26),
                      .columns = {{"Item ID", INI26.ItemID, "@s30"},
                                  {"Description", INI26.Description, "@s50"},
                                  {"Inventory Unit", INI26.Inventory_Unit, "@s10"}},
                      .form = FVQItemTax})
    {
        layout(locator, list, buttonBar());
        list.changeButton.setCaption("Item &Tax");
        list.insertButton.set(Hidden | Disabled);
        list.deleteButton.set(Hidden | Disabled);
    }
};

class ItemTaxesForm : public UpdateForm {
public:
    ItemTaxesForm() : UpdateForm(INI26, "Item Tax")
    {
        guard({"FVQItemTax"});
        layout(Tabs{Tab{"General", Form{item, description, unit}, taxes, taxes.buttons()}}, Buttons{ok, cancel});
        refuseRequest(RequestInsert);
        refuseRequest(RequestDelete);
        govern("Insert", {taxes.insertButton});
        govern("Change", {taxes.changeButton});
        govern("Delete", {taxes.deleteButton});
    }

private:
    /// The item is only shown, and each tax was stored by its own form.
    void saveRecord() override {}

    Entry item{"Item ID:", INI26.ItemID, "@s30", ReadOnly | Skip};
    Entry description{"Description:", INI26.Description, "@s50", ReadOnly | Skip};
    Entry unit{"Inventory Unit:", INI26.Inventory_Unit, "@s10", ReadOnly | Skip};
    KWBSQL1 taxes{{.from = from(VQIT).join(VQT2, VQIT.TypeID == VQT2.TypeID),
                   .where = VQIT.ItemID == INI26.ItemID(),
                   .columns = {ListColumn{"No", VQIT.SeqNo, "@n-14"}.width(4),
                               {"Tax Type", VQIT.TypeID, "@s10"},
                               {"Description", VQT2.Description, "@s25"},
                               {"Default Rate(%)", VQT2.DefaultRate, "@n10.2"},
                               {"Calculate From", VQIT.CalculateFrom, "@n-7"}},
                   .form = [] { FVQItemTaxDtl(INI26.ItemID()); },
                   .buttons = ButtonStyle::Detail,
                   .lines = 6,
                   .tip = "KWB SQL Browse in action..."}};
};

class TaxForm : public UpdateForm {
public:
    explicit TaxForm(std::string item) : UpdateForm(VQIT, "Update the VQItemTax File"), itemID(std::move(item))
    {
        layout(Tabs{Tab{"General", Form{type, description, Row{rate, Label{"%"}}, base}}}, Buttons{ok, cancel});
        afterEveryEvent([this] { taxType = type.row().value_or(Record(VQT2)); });
    }

private:
    void PRIMEFIELDS() override
    {
        VQIT.ItemID = itemID;
        VQIT.CalculateFrom = TaxBase::UnitPrice;
    }

    std::string itemID;
    Record taxType{VQT2};
    Reference type{"Type ID:", VQIT.TypeID, VQT2.TypeID, TVQTAXTYPE, LookUpWhenUnknown, Required};
    Entry description{"Description:", [this] { return taxType[VQT2.Description]; }, "@s30", ReadOnly | Skip};
    Entry rate{"Default Rate:", [this] { return taxType[VQT2.DefaultRate]; }, "@n-9.2", ReadOnly | Skip};
    DropList base{
        "Calculate From:",
        VQIT.CalculateFrom,
        {{"Unit Price", TaxBase::UnitPrice}, {"Unit Price + Previous Tax", TaxBase::UnitPriceAndPreviousTax}}};
};

} // namespace

void TVQItemTax()
{
    ItemList().RUN();
}

void FVQItemTax()
{
    ItemTaxesForm().RUN();
}

void FVQItemTaxDtl(const std::string& itemID)
{
    TaxForm(itemID).actsFor(asChangeOf({"FVQItemTax"})).RUN();
}

} // namespace korva
