// Containers, whose nesting mirrors the screen:
//
//     layout(Tabs{Tab{"General", Form{date, type, Row{receipt, line}}}, Tab{"Remarks", remarks}}, Buttons{ok, cancel});
//
// A container refers to the named controls it is given and owns the temporaries. One that rules hide or disable
// is a member like any other control.
#pragma once

#include "platform/runtime/control.h"

namespace korva {

class Container : public Control {
public:
    template <typename... Children>
    void add(Children&&... children)
    {
        (addOne(std::forward<Children>(children)), ...);
    }

protected:
    explicit Container(ControlKind kind, std::string caption = {});
    Container(Container&&) noexcept;
    ~Container() override;

private:
    void addOne(Control& child) { addChild(child); }
    template <typename Temporary>
    requires(!std::is_reference_v<Temporary>) void addOne(Temporary&& child) { own(new Temporary(std::move(child))); }
    void own(Control* child);

    std::vector<std::unique_ptr<Control>> owned_;
};

template <ControlKind shape>
class Arrangement : public Container {
public:
    template <typename... Children>
    explicit Arrangement(Children&&... children) : Container(shape)
    {
        add(std::forward<Children>(children)...);
    }
};

template <ControlKind shape>
class Captioned : public Container {
public:
    template <typename... Children>
    explicit Captioned(std::string caption, Children&&... children) : Container(shape, std::move(caption))
    {
        add(std::forward<Children>(children)...);
    }
};

// ControlKind tells how each arranges its children.
using Stack = Arrangement<ControlKind::Stack>;
using Row = Arrangement<ControlKind::Row>;
using Form = Arrangement<ControlKind::Form>;
using Grid = Arrangement<ControlKind::Grid>;
using Buttons = Arrangement<ControlKind::Buttons>;
using Toolbar = Arrangement<ControlKind::Toolbar>;
using Spacer = Arrangement<ControlKind::Spacer>;
using Group = Captioned<ControlKind::Group>;
using Tab = Captioned<ControlKind::Tab>;

/// A sheet of Tabs. It gets NewSelectionEvent when the user turns to another.
class Tabs : public Container {
public:
    template <typename... Pages>
    explicit Tabs(Pages&&... pages) : Container(ControlKind::Tabs)
    {
        add(std::forward<Pages>(pages)...);
    }

    /// The index of the tab in front, counting hidden ones.
    [[nodiscard]] int front() const;
    /// To the next tab that can be used, after the last to the first.
    void turn();

private:
    void describe(ControlView& view) const override { view.selected = front(); }
    void take(const Input& input) override;
    void bringToFront(const Control& child) override;
    [[nodiscard]] bool showsChild(const Control& child) const override;

    int chosen_ = 0;
};

} // namespace korva
