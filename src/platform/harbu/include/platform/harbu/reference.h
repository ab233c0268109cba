// Controls whose value names a row of another table.
#pragma once

#include "platform/database/query.h"
#include "platform/harbu/request.h"
#include "platform/runtime/controls.h"

namespace korva {

/// An entry with a "..." button that runs a lookup. Whatever the lookup answers, the entry is then accepted.
class LookupEntry : public Entry {
public:
    /// `key` is the field of the chosen row that the entry takes.
    LookupEntry(std::string prompt, Binding binding, Picture picture, const Column& key, Procedure lookup,
                States states = Normal);
    LookupEntry(LookupEntry&&) = delete;

    /// Hidden and disabled with the entry, and disabled while that is read-only.
    Button button{"...", Icon::None, Skip, "Look up (F4)"};

    /// Whether the accepted event being handled brings a row that the user chose in the lookup.
    [[nodiscard]] bool chosenInLookup() const { return chosen_; }

protected:
    /// Enters the key of the row chosen; false when there is none.
    bool runLookup();
    Result takeEvent(EventKind event) override;

    const Column& key_;

private:
    Procedure lookup_;
    bool chosen_ = false;
};

/// What becomes of a value that names no acceptable row. Except when it is kept, the entry is selected again.
enum WhenUnknown {
    ClearWhenUnknown,
    RestoreWhenUnknown, ///< the previous value comes back, also for a blank one
    LookUpWhenUnknown,  ///< the lookup opens; cancelling it brings the previous value back
    KeepWhenUnknown,    ///< it is accepted all the same, without a description
};

/// A LookupEntry that checks its value and shows the description of the row it names. Its accepted rules run only for
/// a value that has passed, which a blank one does without a row.
class Reference : public LookupEntry {
public:
    /// The picture follows from the type of what is bound.
    Reference(std::string prompt, const Binding& binding, const Column& key, const Column& description,
              Procedure lookup, WhenUnknown whenUnknown, States states = Normal);
    /// Without a description.
    Reference(std::string prompt, const Binding& binding, const Column& key, Procedure lookup, WhenUnknown whenUnknown,
              States states = Normal);

    /// Shown after the button; its tip, by which scripts name it, is the prompt followed by " Description".
    Text description;

    /// Only rows that satisfy the condition are acceptable. A stored value is described whether it does or not.
    void where(std::function<Condition()> condition) { acceptable_ = std::move(condition); }
    /// For a table whose key has more to it: among which rows the value is looked for at all.
    void within(std::function<Condition()> condition) { scope_ = std::move(condition); }
    /// Runs for an unknown value while that is still in place, to show a message or clear what depends on it.
    void onUnknown(std::function<void()> rule) { onUnknown_ = std::move(rule); }

    /// The whole row that the value names, also after a rule has set the value. No record buffer is touched.
    [[nodiscard]] const std::optional<Record>& row();

private:
    Result check();
    [[nodiscard]] bool find(const Condition& condition);
    void refresh() override;

    WhenUnknown whenUnknown_;
    std::function<Condition()> acceptable_;
    std::function<Condition()> scope_;
    std::function<void()> onUnknown_;
    std::optional<Value> readFor_;
    std::optional<Record> row_;
};

/// A drop-down list over a query. It shows the row whose `carried` field has the bound value, and nothing without one.
class FILEDROPCLASS : public DropList {
public:
    /// `rows` is asked when the window opens, after INIT, and at every RESETQUEUE.
    FILEDROPCLASS(std::string prompt, Binding binding, std::function<Query()> rows, const Column& shown,
                  const Column& carried, States states = Normal);

    void RESETQUEUE();

private:
    void open() override { RESETQUEUE(); }

    std::function<Query()> rows_;
    const Column& shown_;
    const Column& carried_;
};

} // namespace korva
