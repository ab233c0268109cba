// The viewer of the exception log: it asks for the days, and shows a copy of their lines that it deletes afterwards.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/routines/exception_log.h"
#include "platform/schema/exception_log.h"

namespace korva {

namespace {

class DateRangeDialog : public Dialog {
public:
    DateRangeDialog() : Dialog("Exception Log") { layout(Form{first, last}, Buttons{ok, cancel}); }

private:
    Result TAKECOMPLETED() override
    {
        const auto copy = RunPassThroughSql(
            [this] { return DBA::VQ_InsertTempExceptionLog(firstDay, lastDay, GLO.CURRENTLOGIN(), "MF"); });
        call([&] { BrowseExceptionLog(copy.value); });
        RunPassThroughSql([&] { deleteFrom(VQES, VQES.SessionID == copy.value); });
        return Dialog::TAKECOMPLETED();
    }

    Date firstDay = today();
    Date lastDay = today();
    Entry first{"From Date:", firstDay, "@d6-"};
    Entry last{"To Date:", lastDay, "@d6-"};
};

} // namespace

void ExceptionLog()
{
    DateRangeDialog().RUN();
}

void BrowseExceptionLog(int sessionID)
{
    runList({
        .title = "Exception Log",
        .from = from(VQE2),
        .where = VQE2.SessionID == sessionID,
        .columns = {{"Date", VQE2.EventDate_DATE, "@d6-", Sortable},
                    {"Time", VQE2.EventDate_TIME, "@t7", Sortable},
                    ListColumn{"Menu", VQE2.Menu, "@s25", Sortable}.width(12),
                    {"Submenu", VQE2.Submenu, "@s25", Sortable},
                    {"Status", VQE2.EventStatus, "@n-7", Sortable},
                    ListColumn{"Event", VQE2.EventStr, "@s255", Sortable}.width(64)},
    });
}

} // namespace korva
