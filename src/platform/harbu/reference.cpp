/*
 * Entries that hold the key of a row in another table. LookupEntry adds a button that runs a
 * lookup window and takes over the key chosen there; Reference also reads the row, shows its
 * description and decides what becomes of an unknown key; FILEDROPCLASS offers the rows in a drop
 * list instead. Reference caches its row with the value it was read for, so that it queries again
 * only when the value has changed.
 */
#include "platform/harbu/reference.h"

#include "platform/harbu/window_manager.h"

#include <algorithm>

namespace korva {

namespace {

// A text binding without a size of its own takes the size of the key: size 0 with a key of 20
// gives "@s20".
Picture pictureFor(const ValueType& type, const ValueType& fallback)
{
    if (type.isNumber())
        return "@n-_14";
    return std::string_view("@s" + std::to_string(type.size > 0 ? type.size : fallback.size));
}

} // namespace

LookupEntry::LookupEntry(std::string prompt, Binding binding, Picture picture, const Column& key, Procedure lookup,
                         States states)
    : Entry(std::move(prompt), std::move(binding), picture, states), key_(key), lookup_(std::move(lookup))
{
    addChild(button);
    button.disableWhen([this] { return is(ReadOnly); });
    button.onAccepted([this] {
        select();
        chosen_ = runLookup();
        post();
    });
}

bool LookupEntry::runLookup()
{
    const std::optional<Value> key = dynamic_cast<WINDOWMANAGER&>(window()).lookUp(lookup_, key_, value());
    if (key)
        enter(*key);
    return key.has_value();
}

Result LookupEntry::takeEvent(EventKind event)
{
    if (event != AcceptedEvent)
        return Entry::takeEvent(event);
    // Clears chosen_ when the accepted event is over, even if a handler throws, so that a later
    // typed value does not pass for one picked in the lookup.
    struct Forget {
        bool& chosen;
        ~Forget() { chosen = false; }
    } forget{chosen_};
    return Entry::takeEvent(event);
}

Reference::Reference(std::string prompt, const Binding& binding, const Column& key, const Column& describing,
                     Procedure lookup, WhenUnknown whenUnknown, States states)
    : LookupEntry(std::move(prompt), binding, pictureFor(binding.type(), key.type()), key, std::move(lookup), states),
      description([this, &describing] { return row_ ? row_->value(describing) : Value(); }, "@s255"),
      whenUnknown_(whenUnknown)
{
    // The constructor without a describing column passes the key twice, which leaves the
    // description out.
    if (&describing != &key) {
        description.setTip(plainCaption() + " Description");
        description.setWidth(std::min(describing.type().size, 36));
        addChild(description);
    }
    onAccepted([this] { return check(); });
}

Reference::Reference(std::string prompt, const Binding& binding, const Column& key, Procedure lookup,
                     WhenUnknown whenUnknown, States states)
    : Reference(std::move(prompt), binding, key, key, std::move(lookup), whenUnknown, states)
{
}

bool Reference::find(const Condition& condition)
{
    row_.reset();
    readFor_ = value(); // first, so that a failing query is not repeated after every event
    // The scope applies to every read, the extra condition to this one alone. A blank value is
    // never queried and leaves no row.
    if (!blank())
        row_ = from(key_.table()).where(key_ == value() && condition && (scope_ ? scope_() : Condition())).first();
    return row_.has_value();
}

const std::optional<Record>& Reference::row()
{
    refresh();
    return row_;
}

void Reference::refresh()
{
    // Nothing has been read at first, so the first call does query. The acceptance condition is
    // left out here: a row that check would refuse is still found for display.
    if (readFor_ != value())
        static_cast<void>(find({}));
}

Result Reference::check()
{
    // A blank entry passes unless the entry is to be restored when unknown.
    const auto passes = [this] {
        return find(acceptable_ ? acceptable_() : Condition()) || (blank() && whenUnknown_ != RestoreWhenUnknown);
    };
    // A key from the lookup is tested again, since the lookup may offer rows outside the scope or
    // the acceptance condition.
    if (passes() || (whenUnknown_ == LookUpWhenUnknown && runLookup() && passes()))
        return ResultContinue;
    if (onUnknown_)
        onUnknown_();
    if (whenUnknown_ == KeepWhenUnknown)
        return ResultContinue;
    // Forces a new read. If 5 was just refused and restoring brings back 5, the cached value would
    // match and the row would stay empty.
    readFor_.reset();
    return whenUnknown_ == ClearWhenUnknown ? clearAndSelect() : restoreAndSelect();
}

FILEDROPCLASS::FILEDROPCLASS(std::string prompt, Binding binding, std::function<Query()> rows, const Column& shown,
                             const Column& carried, States states)
    : DropList(std::move(prompt), std::move(binding), {}, states),
      rows_(std::move(rows)),
      shown_(shown),
      carried_(carried)
{
    setWidth(std::min(shown.type().size, 30));
}

void FILEDROPCLASS::RESETQUEUE()
{
    std::vector<Item> items;
    for (const Record& row : rows_().select({shown_, carried_}).rows())
        items.push_back({row.value(shown_).text(), row.value(carried_)});
    // The constructor leaves the list empty; it has items only once this has run, and shows newer
    // rows only when it runs again.
    setItems(std::move(items));
}

} // namespace korva
