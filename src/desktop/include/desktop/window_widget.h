// One window on the screen: its toolbar, controls and status line, and what its keys mean.
#pragma once

#include "desktop/control_tree.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace korva::desktop {

class ElidedLabel;
class WindowStack;

class WindowWidget : public QWidget, public InputSink {
public:
    /// It stays above `caller`, if there is one.
    WindowWidget(const WindowView& view, std::shared_ptr<WindowStack> stack, WindowWidget* caller);

    [[nodiscard]] const WindowView& view() const { return view_; }
    [[nodiscard]] const std::shared_ptr<WindowStack>& stack() const { return stack_; }
    [[nodiscard]] QWidget* controlWidget(int id) const;

    /// Shows the view; the first time, the window opens.
    void draw(WindowView view);
    void takeKey(QKeyEvent& event);
    void showWaitCursor(bool waiting);

    void send(Input input) override;
    void whenReady(std::function<void()> action) override;
    void clickInto(int control) override;

private:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void layOut();
    void drawFocus(int formerFocus);
    void drawStatus();
    [[nodiscard]] QSize withFurniture(QSize body) const;
    void fitToContents();
    void place();
    void keepOnScreen(QRect area);
    bool takeMnemonic(const QKeyEvent& event);
    [[nodiscard]] int pageRows() const;

    WindowView view_;
    std::shared_ptr<WindowStack> stack_;
    ControlTree controls_;
    QWidget* toolbarRule_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    ElidedLabel* status_ = nullptr;
    QSize wanted_{0, 0};
    // About the input that the model has yet to answer.
    bool triedToLeave_ = false;
    int clickedInto_ = 0;
    std::vector<QPointer<QWidget>> withTextCursor_;
};

/// Raises a top-level widget and gives it the keyboard.
void bringToFront(QWidget& window);

} // namespace korva::desktop
