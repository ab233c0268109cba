// Windows that end with OK or Cancel: utility dialogs, and the forms that insert, change, delete or view one row.
#pragma once

#include "platform/harbu/library_objects.h"
#include "platform/harbu/window_manager.h"

#include <stdexcept>

namespace korva {

class TOOLBARCLASS;

/// Thrown while OK saves, when the form finds that it may write nothing and has nothing of its own to write: it then
/// closes as Cancel would, without a word.
struct NothingToSave : std::runtime_error {
    NothingToSave() : std::runtime_error("There is nothing to save.") {}
};

/// OK runs the accept-all pass and then TAKECOMPLETED. Cancel, Esc and the close button answer cancelled.
class Dialog : public WINDOWMANAGER {
protected:
    explicit Dialog(std::string title);

    /// An override makes its checks, answering ResultEventDone to stay open, does its work and then calls this one.
    virtual Result TAKECOMPLETED();

    Button ok{"OK", Icon::Ok};
    Button cancel{"Cancel", Icon::Cancel};

private:
    virtual Result complete();
};

/// Works on its table's record buffer, where the caller has left the row. For a view or delete request every input is
/// read-only, and neither the accept-all pass nor TAKECOMPLETED runs.
class UpdateForm : public Dialog {
public:
    ~UpdateForm() override;

    /// Both put the form's own record back afterwards, should the other window use the same table.
    bool call(const Procedure& procedure, Request request = RequestNone) override;
    [[nodiscard]] std::optional<Value> lookUp(const Procedure& lookup, const Column& key, const Value& start) override;

protected:
    /// The title shows for a delete request; the others have their usual captions until INIT sets another.
    UpdateForm(const Table& table, std::string title);

    [[nodiscard]] bool inserting() const { return request() == RequestInsert; }
    [[nodiscard]] bool changing() const { return request() == RequestChange; }
    [[nodiscard]] bool deleting() const { return request() == RequestDelete; }
    [[nodiscard]] bool editing() const { return inserting() || changing(); }
    /// Whether the form opened for insert, even if its request has since become change.
    [[nodiscard]] bool isNew() const { return openedToInsert_; }
    /// The row as the database had it when last read or written; nothing before a new one is stored.
    [[nodiscard]] const std::optional<Record>& stored() const { return table_.buffer().stored; }

    /// From INIT, for a row that can no longer be changed: the form shows it as a view does, and OK saves nothing.
    void openForViewOnly();
    /// Has the error handler turn that request away.
    void refuseRequest(Request request) { refused_.push_back(request); }
    /// The history key restores any control bound to the form's record, except those left out here.
    void setHistoryKey(KeyCode key) { historyKey_ = key; }
    void withoutHistory(const Controls& controls);

    /// Inserts or updates the row at once. A row inserted this way is deleted again unless the form completes.
    void storeRecord();
    /// Runs `work` in one transaction. When it fails, the form's record is as before.
    void inTransaction(const std::function<void()>& work);

    /// The defaults of a new row, whose buffer starts blank.
    virtual void PRIMEFIELDS() {}
    /// Before INIT, for every request but view. An override may refuse the request, or store a new row after calling
    /// this.
    virtual Result PRIMEUPDATE();
    /// Saves the row and closes. An override makes its checks first, and what follows a successful save afterwards:
    /// a failure throws past it.
    Result TAKECOMPLETED() override;
    /// What OK writes, in one transaction with whatever an override adds. No message can be shown from here.
    virtual void saveRecord() { storeRecord(); }
    /// What OK writes last in that transaction, once saveRecord is done: the log line that records the save.
    virtual void recordSaving() {}
    /// OK for a delete request. An override makes its checks first.
    virtual Result confirmDelete();
    /// Deletes the new row that storeRecord inserted, when the form has closed without completing.
    virtual void discardRecord();

    /// The form opens on its first editable entry, whatever its opening rules selected.
    Result takeEvent(const Event& event) override;

private:
    Result prepareRecord() final;
    void releaseRecord() final;
    Result complete() final;
    bool takeKey(int key) final;
    [[nodiscard]] bool bypassesEdit(const Control& button) const final;
    [[nodiscard]] const Column* historyField() const;
    void restoreFromHistory();

    const Table& table_;
    bool openedToInsert_;
    bool provisional_ = false;
    std::vector<Request> refused_;
    KeyCode historyKey_ = CtrlQuote;
    Controls withoutHistory_;
    std::unique_ptr<TOOLBARCLASS> FormToolbar;
    const Button* historyButton_;
};

} // namespace korva
