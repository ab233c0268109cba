/*
 * Connects buttons, entries, check boxes and lists to the values they are bound to. User input
 * comes in through take or enterTyped, is checked, and is written through the binding; press and
 * choose then post an AcceptedEvent rather than run its rules at once. From an edit until that
 * event has been handled, previous_ keeps the value from before, so that a rule can put it back.
 * In the other direction, describe reads the bound value afresh and fills the view from it.
 */
#include "platform/runtime/controls.h"

#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

#include <algorithm>
#include <utility>

namespace korva {

namespace {

// The cap only ever narrows: a decimal picture with places and a width of 25 is shown 17 wide, one
// with a width of 8 stays at 8. Text keeps the full width of its picture.
void describeValue(ControlView& view, const Picture& picture, const Value& value)
{
    view.text = picture.format(value);
    view.width = picture.width();
    if (picture.kind() == Kind::Decimal) {
        view.alignment = Alignment::Right;
        // Number pictures allow for far more digits than a plant's figures have.
        view.width = std::min(view.width, picture.places() > 0 ? 17 : 10);
    }
}

// A field of size 30 gives "@s30"; a size of 0 means no limit of its own and gives "@s1000".
Picture textPictureFor(const Binding& binding)
{
    constexpr int Unlimited = 1000;
    return std::string_view("@s" + std::to_string(binding.type().size > 0 ? binding.type().size : Unlimited));
}

} // namespace

Button::Button(std::string caption, Icon icon, States states, std::string tip)
    : Control(ControlKind::Button, std::move(caption), states)
{
    setIcon(icon);
    setTip(std::move(tip));
}

void Button::press()
{
    if (enabled())
        window().post({AcceptedEvent, this});
}

void Button::take(const Input& input)
{
    if (input.action == Input::Press)
        press();
}

ValueControl::ValueControl(ControlKind kind, std::string caption, Binding binding, States states)
    : Control(kind, std::move(caption), states), binding_(std::move(binding))
{
}

void ValueControl::enter(const Value& value)
{
    // Read before the binding changes, but stored only after set has succeeded: if set throws
    // OverflowError, previous_ stays as it was.
    Value before = previous();
    binding_.set(value);
    previous_ = std::move(before);
}

void ValueControl::choose(const Value& value)
{
    if (is(ReadOnly))
        return;
    enter(value);
    window().post({AcceptedEvent, this});
}

Result ValueControl::restoreAndSelect()
{
    // previous_ is kept, so a rule may refuse several times in a row. The result of select() ends
    // the event when the rule returns it.
    binding_.set(previous());
    return select();
}

Result ValueControl::clearAndSelect()
{
    binding_.set({});
    return select();
}

void ValueControl::revert()
{
    // The exchange empties previous_, so a second call changes nothing.
    if (previous_)
        binding_.set(*std::exchange(previous_, std::nullopt));
}

Result ValueControl::takeEvent(EventKind event)
{
    // The rules run first, as they may still ask for the previous value; only then does the
    // accepted value become the one that later edits start from.
    const Result result = Control::takeEvent(event);
    if (event == AcceptedEvent)
        previous_.reset();
    return result;
}

Text::Text(std::string prompt, Binding binding, Picture picture, States states)
    : ValueControl(ControlKind::Text, std::move(prompt), std::move(binding), states), picture_(picture)
{
}

Text::Text(Binding binding, Picture picture, States states) : Text({}, std::move(binding), picture, states) {}

void Text::describe(ControlView& view) const
{
    describeValue(view, picture_, value());
}

Entry::Entry(std::string prompt, Binding binding, Picture picture, States states)
    : Entry(ControlKind::Entry, std::move(prompt), std::move(binding), picture, states)
{
}

Entry::Entry(ControlKind kind, std::string prompt, Binding binding, Picture picture, States states)
    : ValueControl(kind, std::move(prompt), std::move(binding), states), picture_(picture)
{
}

// False means that the text could not be read or the number does not fit the field; the bound
// value is then unchanged.
bool Entry::enterTyped(const std::string& typed)
{
    // What the field keeps of a typed number, rather than what the entry shows of it.
    const ValueType& field = binding().type();
    const bool keepsMore = field.kind == Kind::Decimal && field.size > 0;
    const std::optional<Value> parsed = picture_.parse(typed, keepsMore ? field.places : 0);
    if (!parsed)
        return false;
    try {
        enter(*parsed);
        return true;
    } catch (const OverflowError&) {
        return false;
    }
}

void Entry::describe(ControlView& view) const
{
    describeValue(view, picture_, value());
    if (picture_.kind() == Kind::Text)
        view.maxLength = picture_.width();
    view.password = concealed_;
    // One asterisk for each character, not each byte, so the length shown matches what was typed.
    if (concealed_)
        view.text.assign(lengthOf(view.text), '*');
}

// The binding comes by reference and is copied, because the picture is made from it in the same
// call; moving it could leave textPictureFor an emptied one.
TextBox::TextBox(std::string prompt, const Binding& binding, States states, int lines)
    : Entry(ControlKind::TextBox, std::move(prompt), binding, textPictureFor(binding), states), lines_(lines)
{
}

void TextBox::describe(ControlView& view) const
{
    Entry::describe(view);
    view.lines = lines_;
}

CheckBox::CheckBox(std::string caption, Binding binding, States states, Value ticked, Value unticked)
    : ValueControl(ControlKind::CheckBox, std::move(caption), std::move(binding), states),
      ticked_(std::move(ticked)),
      unticked_(std::move(unticked))
{
}

void CheckBox::take(const Input& input)
{
    if (input.action == Input::Press)
        choose(ticked() ? unticked_ : ticked_);
}

Choice::Choice(ControlKind kind, std::string prompt, Binding binding, std::vector<Item> items, States states)
    : ValueControl(kind, std::move(prompt), std::move(binding), states), items_(std::move(items))
{
}

int Choice::index() const
{
    // With equal values in the list the first item counts; -1 tells the view that the bound value
    // matches none.
    const auto item = std::ranges::find(items_, value(), &Item::value);
    return item == items_.end() ? -1 : static_cast<int>(item - items_.begin());
}

void Choice::describe(ControlView& view) const
{
    for (const Item& item : items_) {
        view.items.push_back(item.text);
        view.width = std::max(view.width, static_cast<int>(lengthOf(item.text)));
    }
    view.selected = index();
}

void Choice::take(const Input& input)
{
    // A number outside the list is ignored, which also covers an empty list.
    if (input.action == Input::Choose && input.number >= 0 && input.number < std::ssize(items_))
        choose(items_[input.number].value);
}

DropList::DropList(std::string prompt, Binding binding, std::vector<Item> items, States states)
    : Choice(ControlKind::DropList, std::move(prompt), std::move(binding), std::move(items), states)
{
}

Option::Option(std::string prompt, Binding binding, std::vector<Item> items, States states)
    : Choice(ControlKind::Option, std::move(prompt), std::move(binding), std::move(items), states)
{
}

} // namespace korva
