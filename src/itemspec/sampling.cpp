// The bands of received quantities, each with the size of its sample. Bands may overlap and leave gaps.
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/itemspec.h"

namespace korva {

namespace {

// Edits one band. With 1 in From Qty, 100 in To Qty and 5 in Qty Sampling, a receipt of 50 falls
// into the band and has a sample of 5.
class BandForm : public UpdateForm {
public:
    BandForm() : UpdateForm(INISM, "Quantity Sampling")
    {
        layout(Tabs{Tab{"General", Form{id, lowest, highest, sample}}}, Buttons{ok, cancel});
    }

private:
    // Shown for reference only; the user cannot type a number here.
    Entry id{"Sampling ID:", INISM.SmplID, "@n-14", Disabled};
    Entry lowest{"From Qty:", INISM.Qty1, "@n-25.4"};
    Entry highest{"To Qty:", INISM.Qty2, "@n-25.4"};
    Entry sample{"Qty Sampling:", INISM.QT, "@n-25.4"};
};

} // namespace

void TINItemSmpl()
{
    runList({"TINItemSmpl"},
            {.title = "Quantity Sampling",
             .from = from(INISM),
             .columns = {{"ID", INISM.SmplID, "@n-14"},
                         {"From Qty", INISM.Qty1, "@n-25.4"},
                         {"To Qty", INISM.Qty2, "@n-25.4"},
                         {"Qty Sampling", INISM.QT, "@n-25.4"}},
             .form = FINItemSmpl},
            Notice::Count);
}

void FINItemSmpl()
{
    // The name must stay the one that the list in TINItemSmpl runs under, because list and form
    // act for the same window.
    BandForm().actsFor({{"TINItemSmpl"}}).RUN();
}

} // namespace korva
