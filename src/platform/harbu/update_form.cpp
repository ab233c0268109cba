/*
 * Runs the dialogs that end in OK or Cancel, and on top of them the forms that insert, change,
 * delete or show one row of a table. The constructor settles the request, prepareRecord readies
 * the row, and OK leads through complete to the saving or the deletion. The row is worked on in
 * the table's shared buffer, which is why calls to other windows and transactions are wrapped in
 * KeepRecord. A row inserted before OK is marked provisional, and releaseRecord takes it out again
 * unless the form completes.
 */
#include "platform/harbu/update_form.h"

#include "platform/harbu/file_manager.h"
#include "platform/harbu/toolbar.h"

#include <algorithm>
#include <map>

namespace korva {

namespace {

/// The row that each form last saved on this thread, by procedure name.
thread_local std::map<std::string, Record> FormHistoryRecord;

} // namespace

Dialog::Dialog(std::string title) : WINDOWMANAGER(std::move(title))
{
    ok.onAccepted([this] { return complete(); });
    cancel.onAccepted([this] { finish(ResponseCancelled); });
    setDefaultButton(ok);
    setEscapeButton(cancel);
}

Result Dialog::complete()
{
    // The right to write is checked before the fields are accepted; if either fails, the event is
    // done and the dialog stays open.
    return mayWrite() && acceptAll() ? TAKECOMPLETED() : ResultEventDone;
}

Result Dialog::TAKECOMPLETED()
{
    finish(ResponseCompleted);
    return ResultContinue;
}

UpdateForm::UpdateForm(const Table& table, std::string title)
    : Dialog(std::move(title)),
      table_(table),
      openedToInsert_(inserting()),
      FormToolbar(std::make_unique<TOOLBARCLASS>(*this))
{
    // A request that neither edits nor deletes becomes a view. openedToInsert_ has been taken by
    // then, from the request as it came.
    if (!editing() && !deleting())
        setRequest(RequestView);
    body().set(ReadOnly, !editing());

    // The toolbar serves a list whose own buttons are not to be seen.
    FormToolbar->addUpdates(toolbar(), [this]() -> KWBSQL1* {
        // Picks the first list that has a form but does not show its own Change button, either
        // because it is not in the layout or because it is hidden.
        const auto found = std::ranges::find_if(lists(), [](const KWBSQL1* list) {
            return list->hasForm() && !(list->changeButton.inLayout() && list->changeButton.visible());
        });
        return found == lists().end() ? nullptr : *found;
    });
    Button& history = FormToolbar->add(toolbar(), Icon::History, "History", [this] { restoreFromHistory(); });
    history.disableWhen([this] { return !historyField(); });
    historyButton_ = &history;
}

UpdateForm::~UpdateForm() = default;

Result UpdateForm::prepareRecord()
{
    if (std::ranges::count(refused_, request()) > 0) {
        LibraryErrors().THROW(inserting() ? ErrorId::InsertNotAllowed : ErrorId::DeleteNotAllowed);
        return ResultEventDone;
    }
    if (deleting())
        setStatus("OK deletes this record.");
    else
        setTitle(inserting() ? "Record Will Be Added" : changing() ? "Record Will Be Changed" : "View Record");
    // A view leaves the row as it is. The other requests pass through PRIMEUPDATE, which for an
    // insert clears the buffer first, so that PRIMEFIELDS sets its values on an empty row.
    return request() == RequestView ? ResultContinue : PRIMEUPDATE();
}

Result UpdateForm::PRIMEUPDATE()
{
    if (inserting()) {
        table_.clear();
        PRIMEFIELDS();
    }
    return ResultContinue;
}

void UpdateForm::releaseRecord()
{
    // Undoes the early insert of storeRecord when the form ends in any way but completed. Without
    // a stored row there is no key to delete by.
    if (provisional_ && response() != ResponseCompleted && stored())
        discardRecord();
}

void UpdateForm::openForViewOnly()
{
    setRequest(RequestView);
    body().set(ReadOnly, true);
    setTitle("View Record");
}

void UpdateForm::discardRecord()
{
    deleteFrom(table_, hasKeyOf(table_, *stored()));
}

void UpdateForm::storeRecord()
{
    if (!editing())
        return;
    // A new row that an earlier call has already stored is updated, so storing twice does not
    // insert twice.
    if (!isNew() || stored()) {
        UpdateRow(table_);
    } else {
        InsertRow(table_);
        provisional_ = true;
    }
}

void UpdateForm::inTransaction(const std::function<void()>& work)
{
    KeepRecord before(table_);
    atomically(work);
    // Reached only when the work has returned; if it throws, the guard is still armed as the scope
    // ends.
    before.dismiss();
}

Result UpdateForm::complete()
{
    if ((editing() || deleting()) && !mayWrite())
        return ResultEventDone;
    if (deleting())
        return confirmDelete();
    if (editing() && !acceptAll())
        return ResultEventDone;
    if (editing()) {
        // With nothing to save, the form closes as cancelled, just as a view does on OK, so the
        // caller does not take it for a saved change.
        try {
            return TAKECOMPLETED();
        } catch (const NothingToSave&) {
        }
    }
    finish(ResponseCancelled);
    return ResultContinue;
}

Result UpdateForm::takeEvent(const Event& event)
{
    // The base goes first, since its handling of the opening runs the OPEN hook, and the focus is
    // to be set after that.
    const Result result = Dialog::takeEvent(event);
    if (event.kind == OpenWindowEvent)
        focusFirst();
    return result;
}

Result UpdateForm::TAKECOMPLETED()
{
    inTransaction([this] {
        saveRecord();
        recordSaving();
    });
    // Stands after the transaction, as a save that throws must not become the history of the next
    // form.
    FormHistoryRecord.insert_or_assign(procedureName(), table_.buffer().current);
    return Dialog::TAKECOMPLETED();
}

Result UpdateForm::confirmDelete()
{
    DeleteRow(table_);
    finish(ResponseCompleted);
    return ResultContinue;
}

bool UpdateForm::call(const Procedure& procedure, Request request)
{
    // Lives until the called window has returned, because that window may use the same table's
    // buffer.
    const KeepRecord own(table_);
    return Dialog::call(procedure, request);
}

std::optional<Value> UpdateForm::lookUp(const Procedure& lookup, const Column& key, const Value& start)
{
    const KeepRecord own(table_);
    return Dialog::lookUp(lookup, key, start);
}

void UpdateForm::withoutHistory(const Controls& controls)
{
    withoutHistory_.insert(withoutHistory_.end(), controls.begin(), controls.end());
}

/// The field that the history key would restore now; null when it would do nothing.
const Column* UpdateForm::historyField() const
{
    const auto* control = dynamic_cast<const ValueControl*>(focus());
    // Controls are compared by address, so the exclusion holds for that very control and not for
    // others bound to the same column.
    const auto isFocus = [control](const Control& other) { return &other == control; };
    if (!control || control->is(ReadOnly | Disabled) || std::ranges::any_of(withoutHistory_, isFocus))
        return nullptr;
    for (const ColumnRef& field : table_.columns()) {
        if (control->binding().isBoundTo(&*field))
            return &*field;
    }
    return nullptr;
}

void UpdateForm::restoreFromHistory()
{
    // Before the first save on this thread there is no entry; try_emplace then puts in a record
    // made from the table and the value comes from that.
    if (const Column* field = historyField())
        enterIntoFocus(FormHistoryRecord.try_emplace(procedureName(), table_).first->second.value(*field));
}

bool UpdateForm::takeKey(int key)
{
    if (key != historyKey_)
        return Dialog::takeKey(key);
    // The key counts as taken even when there is nothing to restore.
    restoreFromHistory();
    return true;
}

bool UpdateForm::bypassesEdit(const Control& button) const
{
    return &button == historyButton_ || Dialog::bypassesEdit(button);
}

} // namespace korva
