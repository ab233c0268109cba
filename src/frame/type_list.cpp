// The list of production transaction types, which also leads to their counters and copies their users.
#include "frame/windows.h"
#include "platform/harbu.h"
#include "platform/schema/production.h"

namespace korva {

namespace {

// Both buttons work on the row under the cursor: callForType fetches it into MFTT, and the window
// called then finds its type there.
class TypeList : public ListWindow {
public:
    TypeList()
        : ListWindow({"TMFTRType"}, {.title = "Production Type",
                                     .from = from(MFTT),
                                     .columns = {{"Type", MFTT.TrType, "@s5", Sortable},
                                                 {"Description", MFTT.TrName, "@s50", Sortable},
                                                 {"Transcode", MFTT.Transcode, "@n3", Sortable},
                                                 {"Approval Set", MFTT.ApprovalSet, "@s10", Sortable},
                                                 {"Numbering", MFTT.Numbering, "@n3", Sortable},
                                                 {"Counter Length", MFTT.CL, "@n3", Sortable}},
                                     .form = FTMFTRType})
    {
        layout(locator, list, buttonBar(numbering, copyUsers));
        setWhen({numbering, copyUsers}, Disabled, [this] { return list.empty(); });
        // Registering users is a change of the type they are copied to.
        govern("Change", {copyUsers});
        // Asked of the row that MFTT holds, so the button follows the type chosen and is off for
        // one numbered by hand.
        numbering.disableWhen([] { return MFTT.Numbering.as<Numbering>() == Numbering::Manual; });
        numbering.onAccepted([this] { callForType(TMFNumbering); });
        // The inner lambda reads MFTT.TrType only when call runs it, after fetchCurrent has filled
        // the buffer.
        copyUsers.onAccepted([this] { callForType([] { CopyUserMF(MFTT.TrType()); }); });
    }

private:
    void callForType(const Procedure& window)
    {
        // Without a row to fetch, no window is called and the list is not reset.
        if (!list.fetchCurrent())
            return;
        call(window);
        // The window called may have changed what the list shows, so this comes after it has
        // returned.
        RESET();
    }

    Button numbering{"Numbering"};
    Button copyUsers{"Copy Users", Icon::Copy};
};

} // namespace

void TMFTrType()
{
    TypeList().RUN();
}

} // namespace korva
