/*
 * Reads the stored revisions of an operation into a list sorted by number, and puts the questions
 * that the operation dialogs ask when a revision clashes or already exists.
 */
#include "routing/revision_dialogs.h"

#include "platform/schema/routing.h"

namespace korva {

Revisions revisionsOf(int sys, int operation, int leftOut)
{
    Revisions revisions;
    const Query rows = from(MFR2).where(MFR2.Sys == sys && MFR2.OperNo == operation && MFR2.Sys2 != leftOut);
    // The rules in revisions.cpp take the last element as the latest and search by number, so this
    // order must stay.
    for (const Record& row : rows.orderBy(MFR2.Rev).rows())
        revisions.push_back({row[MFR2.Rev], {row[MFR2.Date_Effective], row[MFR2.Date_Expired]}});
    return revisions;
}

Result refuseRevision(WINDOWMANAGER& window, const std::string& text, Control& entry)
{
    // Ok goes back to the entry for a correction; any other answer closes the window as cancelled.
    if (ask(text, "Admin", Icon::Question, {Answer::Ok, Answer::Cancel}) == Answer::Ok)
        return entry.select();
    window.finish(ResponseCancelled);
    return ResultContinue;
}

Answer askToOverwrite(const std::string& target)
{
    return ask(target + " has already exists.|Do you want to overwrite it ?", "Admin", Icon::Question,
               {Answer::Yes, Answer::No, Answer::Cancel});
}

} // namespace korva
