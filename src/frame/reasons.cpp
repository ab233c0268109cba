// The reasons that transactions can give, kept on a tab for each kind of transaction.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/schema/system.h"

#include <array>

namespace korva {

namespace {

constexpr std::array KindOfTab{ReasonKind::Production, ReasonKind::SalesReturn, ReasonKind::PurchaseReturn,
                               ReasonKind::Orvandel, ReasonKind::NoSalesCall};

class ReasonList : public ListWindow {
public:
    ReasonList()
        : ListWindow({"TVQReason"}, {.title = "Reason Of Reject",
                                     .from = from(VQRS),
                                     .columns = {{"Reason ID", VQRS.ReasonID, "@n-14", Sortable},
                                                 {"Reason Code", VQRS.ReasonCode, "@s5"},
                                                 {"Description", VQRS.Description, "@s100", Sortable},
                                                 {"Reason Type", VQRS.ReasonType, "@n-7"}},
                                     .form = [this] { FVQReason(static_cast<int>(kind())); }})
    {
        layout(locator, kinds, list, buttonBar());
        noSalesCall.hide();
        kinds.onNewSelection([this] { showKind(); });
    }

private:
    Result INIT() override
    {
        orvandel.show(configured("IN_UseCallSalesRoute").integer() != 0);
        showKind();
        return ResultContinue;
    }

    [[nodiscard]] ReasonKind kind() const { return KindOfTab[kinds.front()]; }

    void showKind()
    {
        list.showColumn(VQRS.ReasonCode, kind() == ReasonKind::Orvandel);
        list.showColumn(VQRS.ReasonType, kind() == ReasonKind::Orvandel);
        list.setFilter(VQRS.Trans == kind());
    }

    Tab orvandel{"Orvandel"};
    Tab noSalesCall{"No Sales Call"};
    Tabs kinds{Tab{"&Production"}, Tab{"Sales Return"}, Tab{"Purchase Return"}, orvandel, noSalesCall};
};

class ReasonForm : public UpdateForm {
public:
    explicit ReasonForm(ReasonKind reasonKind) : UpdateForm(VQRS, "Update the VQReason File"), kind(reasonKind)
    {
        layout(Tabs{Tab{"General", Form{id, code, description, type}}}, Buttons{ok, cancel});
        code.show(kind == ReasonKind::Orvandel);
        type.show(kind == ReasonKind::Orvandel);
    }

private:
    void PRIMEFIELDS() override { VQRS.Trans = kind; }

    ReasonKind kind;
    Entry id{"Reason ID:", VQRS.ReasonID, "@n-14"};
    Entry code{"Reason Code:", VQRS.ReasonCode, "@s5"};
    TextBox description{"Description :", VQRS.Description};
    DropList type{"Reason Type:",
                  VQRS.ReasonType,
                  {{"Invalid Barcode", 1},
                   {"Unvisited Customer", 2},
                   {"Visit No Sequence", 3},
                   {"Visit No Order", 4},
                   {"Off Site Route", 5}}};
};

} // namespace

void TVQReason()
{
    ReasonList().RUN();
}

void FVQReason(int kind)
{
    ReasonForm(static_cast<ReasonKind>(kind)).actsFor({{"TVQReason"}}).RUN();
}

} // namespace korva
