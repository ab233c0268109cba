// Labels with a little more to them than QLabel has.
#pragma once

#include <QLabel>

namespace korva::desktop {

/// The caption in front of a value. It always keeps room for the mark of a required one, so nothing shifts.
class Prompt : public QLabel {
public:
    explicit Prompt(QWidget* buddy);
    void setRequired(bool required);

private:
    void paintEvent(QPaintEvent* event) override;

    bool required_ = false;
};

/// Plain text that gives way: what does not fit ends in an ellipsis, and shows in full as a tool tip.
class ElidedLabel : public QLabel {
public:
    ElidedLabel();
    /// In pixels; 0 is the width of the text.
    void setWantedWidth(int width);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    int wantedWidth_ = 0;
};

void setTextColour(QWidget& widget, const QColor& colour);

/// A thin horizontal line.
[[nodiscard]] QWidget* makeRule();

} // namespace korva::desktop
