// Copying a revision of an operation to another operation number or revision of its routing.
#include "platform/harbu.h"
#include "platform/routines/routings.h"
#include "platform/schema/routing.h"
#include "routing/revision_dialogs.h"
#include "routing/routing_rights.h"
#include "routing/windows.h"

#include <algorithm>

namespace korva {

namespace {

using Mode = DBA::OperationCopy;

// Accepting the dialog first looks for the target revision. A number not yet there goes to
// addIfItFits, an existing one through the question in overwrite to overwriteIfItFits. Both run
// inside attempt, which does the locking and reports a conflict.
class OperationCopy : public Dialog {
public:
    OperationCopy() : Dialog("Copy Routing Detail")
    {
        layout(Form{Group{"Source", Form{Entry{"From Operation No:", sourceOperation, "@n-14"},
                                         Entry{"From Rev No:", sourceRevision, "@n-14"}}},
                    Group{"Target", Form{Entry{"To Operation No:", targetOperation, "@n-14"}, revision, effective}}},
               Buttons{ok, cancel});
    }

private:
    Result INIT() override
    {
        sourceOperation = MFR2.OperNo();
        sourceRevision = MFR2.Rev();
        // Proposes the next free operation number within the same routing; the user may type
        // another, including the source's own.
        targetOperation = nextNumber(MFR2.OperNo, MFR2.Sys == MFR2.Sys());
        return ResultContinue;
    }

    Result TAKECOMPLETED() override
    {
        // This reading is made without the lock and only settles which way to go. The check that
        // counts reads the revisions again in attempt.
        const Revisions revisions = revisionsOf(MFR2.Sys(), targetOperation);
        const auto same = std::ranges::find(revisions, target.number, &Revision::number);
        // The revisions are sorted by number, so the first position means the lowest one. If the
        // target has revisions 1 and 2, then 3 is added, 1 can be overwritten after a question,
        // and 2 is refused even after a Yes.
        return same == revisions.end() ? attempt(&OperationCopy::addIfItFits) : overwrite(same == revisions.begin());
    }

    /// Checks and copies under the routing's lock, with the target operation's revisions as they are by then.
    Result attempt(std::optional<RevisionConflict> (OperationCopy::*copyIfItFits)(const Revisions&) const)
    {
        const auto outcome = RunPassThroughSql([&] {
            return atomically([&] {
                // The lock must come before the revisions are read, and both belong to the same
                // transaction as the copy; otherwise another user could add a revision between
                // check and copy.
                DBA::lockRouting(MFR2.Sys());
                return (this->*copyIfItFits)(revisionsOf(MFR2.Sys(), targetOperation));
            });
        });
        // A conflict leaves the choice to the user, with the cursor going to the entry at fault.
        // Without one, the dialog closes as completed only if the database work succeeded.
        if (const auto& conflict = outcome.value)
            return refuseRevision(*this, conflict->text,
                                  conflict->culprit == RevisionConflict::Number ? revision : effective);
        return closeAs(outcome.succeeded);
    }

    [[nodiscard]] std::optional<RevisionConflict> addIfItFits(const Revisions& others) const
    {
        std::optional<RevisionConflict> conflict = conflictOfCopy(target, others);
        // The conflict check has passed, so the copy starts after the latest revision's claimed
        // days. If that revision has no last day, the mode is Supersede; if it has one, or there
        // is no revision at all, it is Add.
        if (!conflict)
            copy(!others.empty() && others.back().days.openEnded() ? Mode::Supersede : Mode::Add);
        return conflict;
    }

    [[nodiscard]] std::optional<RevisionConflict> overwriteIfItFits(const Revisions& revisions) const
    {
        std::optional<RevisionConflict> conflict = conflictOfOverwrite(target, revisions);
        if (!conflict)
            copy(Mode::Overwrite);
        return conflict;
    }

    Result overwrite(bool isFirstRevision)
    {
        const Answer answer =
            askToOverwrite("Detail Routing Sys " + std::to_string(MFR2.Sys()) + "  with Operation No "
                           + std::to_string(targetOperation) + " and Rev No " + std::to_string(target.number));
        // No keeps the dialog open for another number, while Cancel gives up the whole copy.
        if (answer == Answer::No)
            return ResultEventDone;
        if (answer == Answer::Cancel)
            return closeAs(false);
        if (!isFirstRevision) {
            message("Cannot Overwrite This Operation", "Admin", Icon::Question);
            return closeAs(false);
        }
        return attempt(&OperationCopy::overwriteIfItFits);
    }

    void copy(Mode mode) const
    {
        // The source is named by the MFR2 buffer, which must still hold the row the dialog was
        // opened on. Of the target's days only the first is passed on.
        DBA::MF_CopyRoutingDtl(MFR2.Sys2(), MFR2.Sys(), sourceOperation, targetOperation, sourceRevision, target.number,
                               target.days.first, mode);
    }

    Result closeAs(bool copied)
    {
        finish(copied ? ResponseCompleted : ResponseCancelled);
        return ResultContinue;
    }

    int sourceOperation = 0;
    int sourceRevision = 0;
    int targetOperation = 0;
    Revision target;
    // The entries below are bound to fields of target, so target has to be declared before them.
    Entry revision{"To Rev No:", target.number, "@n-14"};
    Entry effective{"Date Effective:", target.days.first, "@d6-"};
};

} // namespace

void preCopyMFRoutingDtl()
{
    OperationCopy().actsFor({RoutingRights, "CopyRoutingDtl", "CopyRoutingDtl", "CopyRoutingDtl"}).RUN();
}

} // namespace korva
