// The plain controls: labels, buttons, and those that show or edit one value.
#pragma once

#include "platform/runtime/binding.h"
#include "platform/runtime/control.h"
#include "platform/runtime/picture.h"

namespace korva {

class Label : public Control {
public:
    explicit Label(std::string text, States states = Normal) : Control(ControlKind::Label, std::move(text), states) {}
};

/// A Label that heads something.
class Caption : public Control {
public:
    explicit Caption(std::string text, States states = Normal) : Control(ControlKind::Caption, std::move(text), states)
    {
    }
};

class Button : public Control {
public:
    /// One without a caption needs a tip.
    explicit Button(std::string caption, Icon icon = Icon::None, States states = Normal, std::string tip = {});

    /// Presses it for a key or the toolbar, which a hidden button answers too, but not a disabled one.
    void press();

private:
    void take(const Input& input) override;
};

/// A control bound to a value.
class ValueControl : public Control {
public:
    [[nodiscard]] Value value() const { return binding_.get(); }
    [[nodiscard]] const Binding& binding() const { return binding_; }

    /// Sets the value as the user would, so that the accepted event which follows knows the previous one.
    void enter(const Value& value);
    /// Takes back what was entered and has not been accepted.
    void revert();
    /// For accepted rules: the value before this edit, and whether it differs.
    [[nodiscard]] Value previous() const { return previous_.value_or(value()); }
    [[nodiscard]] bool changed() const { return previous() != value(); }
    /// For accepted rules: puts the previous or the blank value back and selects the control.
    Result restoreAndSelect();
    Result clearAndSelect();

    /// Whether a Required control would keep its form from completing.
    [[nodiscard]] virtual bool blank() const { return value().isBlank(); }

protected:
    ValueControl(ControlKind kind, std::string caption, Binding binding, States states);
    Result takeEvent(EventKind event) override;
    /// Enters the value and has it accepted at once.
    void choose(const Value& value);

private:
    Binding binding_;
    std::optional<Value> previous_;
};

/// A value for reading only.
class Text : public ValueControl {
public:
    Text(std::string prompt, Binding binding, Picture picture, States states = Normal);
    Text(Binding binding, Picture picture, States states = Normal);

private:
    void describe(ControlView& view) const override;

    Picture picture_;
};

/// Typed text reaches the value, and the entry is accepted, when the user leaves it or presses a button.
class Entry : public ValueControl {
public:
    Entry(std::string prompt, Binding binding, Picture picture, States states = Normal);

    /// False, with nothing changed, for text that the picture or the bound field cannot take.
    [[nodiscard]] bool enterTyped(const std::string& typed);
    /// Shows "*" for each character.
    void concealInput() { concealed_ = true; }

protected:
    Entry(ControlKind kind, std::string prompt, Binding binding, Picture picture, States states);
    void describe(ControlView& view) const override;

private:
    Picture picture_;
    bool concealed_ = false;
};

/// Several lines of text, as long as the bound field allows.
class TextBox : public Entry {
public:
    TextBox(std::string prompt, const Binding& binding, States states = Normal, int lines = 3);

private:
    void describe(ControlView& view) const override;

    int lines_;
};

class CheckBox : public ValueControl {
public:
    CheckBox(std::string caption, Binding binding, States states = Normal, Value ticked = 1, Value unticked = 0);

    [[nodiscard]] bool ticked() const { return value() == ticked_; }

private:
    void describe(ControlView& view) const override { view.selected = ticked() ? 1 : 0; }
    void take(const Input& input) override;

    Value ticked_;
    Value unticked_;
};

struct Item {
    std::string text;
    Value value;
};

/// One of several items: shows the one that has the bound value, and nothing when none has.
class Choice : public ValueControl {
public:
    void setItems(std::vector<Item> items) { items_ = std::move(items); }
    /// -1 when it shows nothing.
    [[nodiscard]] int index() const;
    [[nodiscard]] bool blank() const override { return index() < 0; }

protected:
    Choice(ControlKind kind, std::string prompt, Binding binding, std::vector<Item> items, States states);

private:
    void describe(ControlView& view) const override;
    void take(const Input& input) override;

    std::vector<Item> items_;
};

class DropList : public Choice {
public:
    DropList(std::string prompt, Binding binding, std::vector<Item> items = {}, States states = Normal);
};

/// A group of radio buttons.
class Option : public Choice {
public:
    Option(std::string prompt, Binding binding, std::vector<Item> items, States states = Normal);
};

} // namespace korva
