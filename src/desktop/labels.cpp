/*
 * Provides the labels of the desktop screens, a text colour setter and a thin line. Prompt can add
 * a star to its text, and ElidedLabel shortens lines that do not fit and shows the whole text as a
 * tooltip. Their setters ask for a repaint or a new layout only when the value changes.
 */
#include "desktop/labels.h"

#include "desktop/appearance.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace korva::desktop {

Prompt::Prompt(QWidget* buddy)
{
    setTextFormat(Qt::PlainText);
    setBuddy(buddy);
    // Room for the star is kept from the start, so setRequired needs a repaint but no new layout.
    setContentsMargins(0, 0, fontMetrics().horizontalAdvance(" *"), 0);
    setMinimumHeight(lineHeight());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Prompt::setRequired(bool required)
{
    if (std::exchange(required_, required) != required)
        update();
}

void Prompt::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!required_)
        return;
    QPainter painter(this);
    painter.setPen(colour::Required);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, "*");
}

ElidedLabel::ElidedLabel()
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setWantedWidth(int width)
{
    if (std::exchange(wantedWidth_, width) != width)
        updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QSize natural = QLabel::sizeHint();
    return {wantedWidth_ > 0 ? wantedWidth_ : natural.width(), natural.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return sizeHint().boundedTo({pixelsFor(12), QWIDGETSIZE_MAX});
}

bool ElidedLabel::event(QEvent* event)
{
    // Asks QLabel for the natural width, because the override may return wantedWidth_ instead.
    if (event->type() != QEvent::ToolTip || QLabel::sizeHint().width() <= width())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Qt::convertFromPlainText(text()), this);
    return true;
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    // Lines are shortened one by one, so a long line does not cost the others their text.
    QStringList lines = text().split('\n');
    for (QString& line : lines)
        line = fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
    QPainter(this).drawText(contentsRect(), static_cast<int>(alignment()), lines.join('\n'));
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    // The Disabled group is left out, so a disabled widget keeps its usual colour.
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget.setPalette(palette);
}

QWidget* makeRule()
{
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setBackgroundRole(QPalette::Mid);
    rule->setAutoFillBackground(true);
    return rule;
}

} // namespace korva::desktop
