/*
 * Builds the launcher from the subjects it is given: makeLauncher deals a card per subject over a
 * fixed number of columns, makeCard stacks the subject's caption and its buttons, and makeEntry
 * ties a button to its window. The style sheet is set once, on the outermost widget, and reaches
 * the cards by Qt's cascade. Qt's parent and layout ownership holds it all together, so the caller
 * only has to place the returned widget.
 */
#include "host/launcher.h"

#include "desktop/appearance.h"
#include "desktop/keys.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace korva {
namespace {

using namespace desktop;

constexpr int Columns = 4;

QString cardStyle()
{
    return QString(
               "#card { background: white; border: 1px solid %1; border-radius: 6px; }"
               "QLabel { color: %2; font-size: 11pt; font-weight: bold; padding: 4px 4px 6px; }"
               "QPushButton { border: none; border-radius: 4px; outline: none; padding: 5px 8px; text-align: left; }"
               "QPushButton:hover, QPushButton:focus { background: %3; }")
        .arg(colour::Rule.name(), colour::Accent.name(), colour::PaleAccent.name());
}

QWidget* makeEntry(const MenuEntry& entry)
{
    // Without its Alt key, which belongs to the menu.
    auto* button = new QPushButton(withoutMnemonic(entry.caption).replace("&", "&&"));
    // Focus arrives by Tab alone. A mouse click leaves it where it was, so a clicked button does
    // not keep the highlight that the style sheet gives to focus.
    button->setAutoDefault(true); // answers Enter
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    // The entry is captured by value, because the button outlives the list of subjects that it was
    // made from.
    QObject::connect(button, &QPushButton::clicked, [entry] { entry.open(); });
    return button;
}

QWidget* makeCard(const Subject& subject)
{
    auto* card = new QFrame;
    // The style sheet selects "#card" by this name; without it the frame would have neither
    // background nor border.
    card->setObjectName("card");
    card->setMinimumWidth(pixelsFor(30));
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(Gap, Gap, Gap, Gap);
    lines->setSpacing(0);
    lines->addWidget(new QLabel(withoutMnemonic(subject.caption)));
    for (const MenuEntry& entry : subject.entries)
        lines->addWidget(makeEntry(entry));
    return card;
}

} // namespace

QWidget* makeLauncher(const std::vector<Subject>& subjects)
{
    struct Column {
        QVBoxLayout* cards = new QVBoxLayout;
        std::size_t lines = 0;
    };

    auto* launcher = new QWidget;
    launcher->setStyleSheet(cardStyle());
    auto* board = new QHBoxLayout(launcher);
    board->setContentsMargins(2 * Margin, 2 * Margin, 2 * Margin, 2 * Margin);
    board->setSpacing(2 * Gap);
    std::array<Column, Columns> columns;
    for (const Column& column : columns)
        board->addLayout(column.cards, 1);
    for (const Subject& subject : subjects) {
        // Of equally short columns the first is taken, so the first four subjects fill the top row
        // from left to right.
        Column& shortest = *std::ranges::min_element(columns, {}, &Column::lines);
        shortest.cards->addWidget(makeCard(subject));
        // The caption and the gap count as two lines. Subjects of 5, 3, 8 and 2 entries make
        // columns of 7, 5, 10 and 4 lines, so a fifth subject goes into the fourth column.
        shortest.lines += 2 + subject.entries.size();
    }
    // Added after the last card, so that the spare height gathers beneath the cards instead of
    // spreading them apart.
    for (const Column& column : columns)
        column.cards->addStretch();
    return launcher;
}

} // namespace korva
