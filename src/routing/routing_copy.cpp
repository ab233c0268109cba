// Copying a routing to another id, item or quantity.
#include "platform/harbu.h"
#include "platform/routines/routings.h"
#include "platform/schema/routing.h"
#include "routing/revision_dialogs.h"
#include "routing/routing_rights.h"
#include "routing/windows.h"

namespace korva {

namespace {

/// The entries that name a routing.
class RoutingName : public Group {
public:
    explicit RoutingName(std::string caption) : Group(std::move(caption))
    {
        add(Form{idEntry, itemEntry, upToEntry});
        // The quantity is rounded to two places here and in name, so that the search, the question
        // and the copy all use the same figure: 10.126 becomes 10.13.
        upToEntry.onAccepted([this] { upTo = upTo.rounded(2); });
    }

    void name(int routingId, const Record& routing)
    {
        id = routingId;
        item = routing[MFR1.ItemID];
        upTo = routing.value(MFR1.UptoQty).decimal().rounded(2);
    }

    [[nodiscard]] bool exists() const
    {
        // Id, item and quantity name a routing only together; the same id may occur again with
        // another item or limit.
        return from(MFR1).where(MFR1.RouID == id && MFR1.ItemID == item && MFR1.UptoQty == upTo).any();
    }

    [[nodiscard]] std::string text() const
    {
        return "Routing ID \"" + std::to_string(id) + "\", Item ID '" + item + "' and Up to Qty '" + upTo.text() + "'";
    }

    int id = 0;
    std::string item;
    Decimal upTo;

private:
    // The entries write straight into the public fields above, which the dialog then reads without
    // a further step.
    Entry idEntry{"Routing ID:", id, "@n-14"};
    Entry itemEntry{"Item ID:", item, "@s30"};
    Entry upToEntry{"Up to Qty:", upTo, "@n-20.4"};
};

class RoutingCopy : public Dialog {
public:
    RoutingCopy() : Dialog("Copy Routing") { layout(source, target, Buttons{ok, cancel}); }

private:
    Result INIT() override
    {
        source.name(MFR1.RouID(), MFR1.buffer().current);
        // Needs the source to be named first, because the next id is sought among the routings of
        // the source's item. Item and quantity are proposed unchanged, so at first only the id
        // differs.
        target.name(nextNumber(MFR1.RouID, MFR1.ItemID == source.item), MFR1.buffer().current);
        return ResultContinue;
    }

    Result TAKECOMPLETED() override
    {
        // No stands both for a target that does not exist and for a user who declines to
        // overwrite. In both cases the copy is still attempted, with overwriting off.
        const Answer overwrite = target.exists() ? askToOverwrite(target.text()) : Answer::No;
        // Cancel skips the copy through the short circuit. The dialog closes in every case, as
        // completed only if the routine succeeded.
        finish(overwrite != Answer::Cancel && copy(overwrite == Answer::Yes) ? ResponseCompleted : ResponseCancelled);
        return ResultContinue;
    }

    [[nodiscard]] bool copy(bool overwrite) const
    {
        const auto routine = [&] {
            // The source routing is given by its key in the MFR1 buffer as well as by the three
            // values that name it.
            DBA::MF_CopyRouting(MFR1.sys(), source.id, source.item, source.upTo, target.id, target.item, target.upTo,
                                overwrite);
        };
        return RunPassThroughSql(routine).succeeded;
    }

    RoutingName source{"Source"};
    RoutingName target{"Target"};
};

} // namespace

void preCopyMFRouting()
{
    RoutingCopy().actsFor({RoutingRights, "CopyRouting", "CopyRouting", "CopyRouting"}).RUN();
}

} // namespace korva
