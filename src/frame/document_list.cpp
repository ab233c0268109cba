/*
 * Keeps a document list's buttons in step with the current row and runs their actions on it.
 * Selecting a row reads the document's state and whether the user's approval is pending, and the
 * buttons' conditions read those stored answers. A press first fetches the row into the record
 * buffer, from which approving, printing and previewing then take the document, so these must run
 * through actOnCurrent.
 */
#include "frame/document_list.h"

#include "frame/printing.h"
#include "platform/database/paged_range.h"
#include "platform/runtime/text.h"
#include "platform/siblings.h"

namespace korva {

namespace {

Browse ofUsersTypes(DocumentKind kind, Browse browse)
{
    const Column& type = tablesOf(kind).type;
    // The brackets matter: && binds tighter than ||, so without them a document of the user's type
    // would pass even where the caller's own condition excludes it.
    browse.where = browse.where && (isClear(type) || isUsersType(type));
    return browse;
}

/// The whole number by which the print names the document in the record buffer; 0 where it has none.
int printedKey(const PrintedMark& mark)
{
    return mark.key ? mark.key->value().as<int>() : 0;
}

} // namespace

DocumentList::DocumentList(DocumentKind kind, const Security& security, Browse browse, Denial denial,
                           ApprovalChecks checks)
    : ListWindow(security, ofUsersTypes(kind, std::move(browse))), kind_(kind), checks_(std::move(checks))
{
    notifySuite(Notice::CountAndAccess);
    govern("Approve", {approveButton}, denial);
    govern("Print", {printButton}, denial);
    govern("Reprint", {reprintButton}, denial);

    list.onNewSelection([this] { followRow(); });
    list.onSelected([this] { followRow(); });
    approveButton.disableWhen([this] { return !awaitsUser_ || state_.voided; });
    printButton.disableWhen([this] { return !state_.exists || state_.voided || state_.printed; });
    // Needs no test of exists: with no current document the state is all false, and printed being
    // false already disables the button.
    reprintButton.disableWhen([this] { return state_.voided || !state_.printed; });

    actOnCurrent(approveButton, [this] { approval().approve(ApprovalOrigin::List); });
    actOnCurrent(printButton, [this] { print(); });
    actOnCurrent(reprintButton, [this] { print(); });
}

void DocumentList::followRow()
{
    // Should the reading fail, the previous row's buttons must not stay.
    state_ = {};
    awaitsUser_ = false;
    if (list.empty())
        return;
    // The key comes from the list's row, not from the record buffer that approval() and print()
    // use.
    const Document document(kind_, list.current()->valuesOf(list.table().primaryKey().columns));
    state_ = stateOf(document);
    awaitsUser_ = ownPendingRow(document).has_value();
}

void DocumentList::actOnCurrent(Button& button, std::function<void()> action)
{
    button.onAccepted([this, action = std::move(action)] {
        // When the row cannot be fetched the action must not run, since the buffer would not hold
        // the document that the user pressed the button for.
        if (!list.fetchCurrent())
            return;
        action();
        // By the key it has now, which renumbering changes.
        list.goTo(hasKeyOf(list.table(), list.table().buffer().current));
    });
}

/// The report of its kind, for the document in the record buffer.
void DocumentList::print()
{
    const DocumentReport& report = handlingOf(kind_).report;
    const PrintedMark& mark = descriptionOf(kind_).printMark;
    PrintWithReportParameters({.reportId = report.reportId,
                               .mode = PrintMode::Print,
                               .title = report.title,
                               .documentType = mark.documentType,
                               .documentNumber = mark.number.value().text(),
                               .documentKey = printedKey(mark),
                               .asksPermission = report.asksPermission});
}

DocumentApproval DocumentList::approval() const
{
    return DocumentApproval(Document::of(kind_, list.table().buffer().current), checks_);
}

VoidableDocumentList::VoidableDocumentList(DocumentKind kind, const Security& security, Browse browse,
                                           Procedure renumber, ApprovalChecks checks)
    : DocumentList(kind, security, std::move(browse), Denial::Hide, std::move(checks))
{
    layout(locator, list,
           Buttons{previewButton_, approveButton, printButton, reprintButton, voidButton_, renumberButton_, Spacer{},
                   exitButton});
    // The two periods are read once, when the window is constructed, and the filter keeps those
    // values for as long as the window lives.
    list.filterBy(
        [kind, first = GLO.PERIOD1(), last = GLO.PERIOD2()] { return pagedRange(tablesOf(kind).period, first, last); });
    rereadRightsOnEveryEvent();
    govern("Preview", {previewButton_}, Denial::Hide);
    govern("Void", {voidButton_}, Denial::Hide);
    renumberButton_.setWhen(Hidden | Disabled, [this] { return !mayRenumber(); });

    approveButton.disableWhen([this] { return state().approved; });
    // Opposite tests of one flag, so Print and Reprint never show together.
    printButton.hideWhen([this] { return state().printed; });
    reprintButton.hideWhen([this] { return !state().printed; });
    reprintButton.takeTurnsWith(printButton);
    previewButton_.disableWhen([this] { return !state().exists || state().voided; });
    // One approval is enough to disable both: with one of three approvers done, approved is still
    // false but hasApprovals is true, and so locked() is true.
    setWhen({voidButton_, renumberButton_}, Disabled, [this] { return !state().exists || state().locked(); });

    actOnCurrent(previewButton_, [this] { preview(); });
    actOnCurrent(voidButton_, [this] { approval().makeVoid(); });
    actOnCurrent(renumberButton_, [this, renumber = std::move(renumber)] { call(renumber); });
}

void VoidableDocumentList::preview()
{
    const DocumentReport& report = handlingOf(kind()).report;
    MFPREVIEWBUTTON(report.reportId, report.previewTitle,
                    report.previewNumber ? report.previewNumber->value().text() : "",
                    printedKey(descriptionOf(kind()).printMark));
}

bool VoidableDocumentList::mayRenumber() const
{
    // Below the top level, holding "Restrict ChangeNo" takes renumbering away. A user in group
    // "ChangeNo" without that right may renumber, as the group is compared in upper case; the same
    // user with the right may not.
    return atTopLevel() || (!granted("Restrict ChangeNo") && upperCase(GLO.CURRENTUSERGROUP()) == "CHANGENO");
}

} // namespace korva
