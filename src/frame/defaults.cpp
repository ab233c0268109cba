// The module defaults. The first two edit the globals themselves, so they hold at once; only OK stores them.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/harbu/settings.h"
#include "platform/schema/calendar.h"
#include "platform/schema/certificate.h"

namespace korva {

namespace {

class DefaultsDialog : public Dialog {
public:
    DefaultsDialog() : Dialog("Setup Default")
    {
        guard({"SetDefault", "Access"});
        layout(Tabs{Tab{"&General", Form{immediateApprove, certificateSource, calendar}}}, Buttons{ok, cancel});
        // Accepting a blank calendar puts the user back on the field, while a filled one lets the
        // dialog go on.
        calendar.onAccepted([this] { return calendar.blank() ? calendar.select() : ResultContinue; });
    }

private:
    Result INIT() override
    {
        // The check box and the drop list are bound to globals and the calendar to calendarID, so
        // both sources are filled here, before the user sees them.
        loadModuleDefaults();
        calendarID = loadCompanyCalendar();
        return ResultContinue;
    }

    Result TAKECOMPLETED() override
    {
        // Stored before the base class completes the dialog, so if storing throws, the completion
        // is not reached.
        storeModuleDefaults(calendarID);
        return Dialog::TAKECOMPLETED();
    }

    // Declared before the controls, as members are initialised in this order and calendar is
    // handed this string.
    std::string calendarID;
    CheckBox immediateApprove{" Immediate Approve", GLO.IMMEDIATEAPPROVE};
    DropList certificateSource{"Default For Transaction in Certificate of Analysis :",
                               ForTrans,
                               {{"Use Production Request", CertificateSource::ProductionRequest},
                                {"Use Production Order", CertificateSource::ProductionOrder},
                                {"Use Item Conversion", CertificateSource::ItemConversion},
                                {"Use Receipt FG", CertificateSource::FinishedGoodsReceipt}}};
    Reference calendar{"Company Calender :", calendarID,        MFC1.CalID,
                       MFC1.Description,     Select_CalendarID, ClearWhenUnknown};
};

} // namespace

void MFSetDefault()
{
    DefaultsDialog().RUN();
}

} // namespace korva
