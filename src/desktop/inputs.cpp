// The controls that have no children, apart from lists.
#include "desktop/appearance.h"
#include "desktop/control.h"
#include "desktop/keys.h"
#include "desktop/labels.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace korva::desktop {
namespace {

/// A widget that asks for the size it is told, and can do with less.
template <typename W>
class Sized : public W {
public:
    // Does nothing when the size is as before, so that controls can call it on each draw without
    // setting off a new layout.
    void setWantedSize(QSize size)
    {
        if (std::exchange(wanted_, size) != size)
            this->updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override { return wanted_; }
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        // Takes the smaller of each dimension. An entry one line high keeps its full height, since
        // that is below two lines, while a tall text box may shrink to two.
        return wanted_.boundedTo({pixelsFor(12), 2 * lineHeight()});
    }

private:
    QSize wanted_;
};

QSizePolicy linePolicy(bool stretches)
{
    // Maximum lets a field shrink below its hint but not grow past it; Expanding also takes spare
    // room.
    return {stretches ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed};
}

void tintReadOnly(QWidget& widget, bool readOnly)
{
    // A fresh palette overrides nothing, so setting it also takes the tint off again once the
    // control can be edited.
    QPalette palette;
    if (readOnly) {
        palette.setColor(QPalette::Base, colour::ReadOnly);
        palette.setColor(QPalette::Button, colour::ReadOnly);
    }
    widget.setPalette(palette);
}

/// -1 for the arrows that go back, 1 for those that go on, else 0.
int arrowStep(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Left || event.key() == Qt::Key_Up)
        return -1;
    return event.key() == Qt::Key_Right || event.key() == Qt::Key_Down ? 1 : 0;
}

bool isPress(const QEvent& event)
{
    // Qt sends the second press of a double click as MouseButtonDblClick, so a test for presses
    // alone would miss it.
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

class LabelControl : public ControlOf<QLabel> {
public:
    LabelControl(const ControlView& view, InputSink& sink) : ControlOf(view, sink)
    {
        // Otherwise QLabel guesses the format, and a caption that looks like markup would be shown
        // as rich text.
        self().setTextFormat(Qt::PlainText);
        if (view.kind == ControlKind::Caption) {
            self().setFont(boldFont());
            setTextColour(self(), colour::Accent);
        }
    }

private:
    void draw(const ControlView& view) override
    {
        self().setText(withoutMnemonic(view.caption));
        self().setAlignment(alignmentOf(view.alignment));
        // Either answer may be 0, for no icon or for text that fits on one line; a label with
        // neither gets the plain line height below.
        const int height = std::max(drawIcon(view.icon), wrapLongText());
        self().setMinimumHeight(std::max(height, lineHeight() - LineGap));
        self().setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    /// Answers the height it needs.
    int drawIcon(Icon icon)
    {
        constexpr int Size = 40;
        if (icon == Icon::None)
            return 0;
        // Made with the first icon and kept for later draws. The margin moves the text clear of
        // the picture, which lies on top of the label and in no layout.
        if (!picture_) {
            picture_ = new QLabel(&self());
            self().setContentsMargins(Size + Margin, 0, 0, 0);
        }
        picture_->setPixmap(iconOf(icon).pixmap(64).scaled(Size, Size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // A child added to a widget that is already visible stays hidden until it is shown.
        picture_->show();
        return Size;
    }

    /// Answers the height it needs.
    int wrapLongText()
    {
        const int limit = pixelsFor(85);
        // Undoes what a longer text may have left. With wrapping still on, sizeHint() would not
        // tell how wide the text is on a single line, and the old minimum would keep the label
        // wide.
        self().setWordWrap(false);
        self().setMinimumSize(0, 0);
        if (self().sizeHint().width() <= limit)
            return 0;
        self().setWordWrap(true);
        self().setMinimumWidth(limit);
        return self().heightForWidth(limit);
    }

    QLabel* picture_ = nullptr;
};

class TextControl : public ControlOf<ElidedLabel> {
public:
    TextControl(const ControlView& view, InputSink& sink) : ControlOf(view, sink)
    {
        constexpr int EntryInset = 6; // so that it lines up with the text of entries above and below
        self().setContentsMargins(EntryInset, 0, EntryInset, 0);
        self().setMinimumHeight(lineHeight());
        self().setSizePolicy(linePolicy(isWide(view)));
    }

private:
    void draw(const ControlView& view) override
    {
        // A description beside its code is seldom as long as it may be, and takes spare room anyway.
        self().setWantedWidth(isWide(view) ? pixelsFor(30) : view.width > 0 ? fieldWidth(view) : 0);
        self().setAlignment(alignmentOf(view.alignment));
        self().setText(toQt(view.text));
    }
};

/// Text stays with the widget while it is typed, and goes to the model with the person's next action.
template <typename W>
class Editor : public ControlOf<Sized<W>> {
public:
    // Clears the mark as it hands over the text, so an edit is reported once and the next draw may
    // replace the text again.
    std::optional<std::string> takeEdit() override
    {
        return std::exchange(edited_, false) ? std::optional(text().toStdString()) : std::nullopt;
    }

protected:
    Editor(const ControlView& view, InputSink& sink) : ControlOf<Sized<W>>(view, sink)
    {
        this->self().setAcceptDrops(false); // a drop would edit a control that has no focus
    }

    [[nodiscard]] virtual QString text() const = 0;

    // Only reports the press. Answering false lets the widget have it too, to place its cursor or
    // start a selection.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isPress(*event))
            this->askForFocus();
        return false;
    }

    void drawReadOnly(bool readOnly)
    {
        // A new widget is editable and has no tint, so leaving early is right on the first draw as
        // well.
        if (this->self().isReadOnly() == readOnly)
            return;
        this->self().setReadOnly(readOnly);
        tintReadOnly(this->self(), readOnly);
    }

    // Set by the widget's signals and cleared by takeEdit(). While it is set the model does not
    // know the text yet, and draw() must leave it alone.
    bool edited_ = false;
};

class EntryControl : public Editor<QLineEdit> {
public:
    EntryControl(const ControlView& view, InputSink& sink) : Editor(view, sink)
    {
        self().setTextMargins(2, 0, 2, 0);
        self().setSizePolicy(linePolicy(isWide(view)));
        self().installEventFilter(this);
        // textEdited comes from the person's edits but not from setText(), so drawText() can fill
        // the entry without marking it as edited.
        connect(&self(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
    }

    // Enter is declined without asking the widget, which leaves it to the window.
    bool takeKey(QKeyEvent& event) override { return keyCodeOf(event) != EnterKey && passToWidget(event); }
    void selectAll() override { self().selectAll(); }

private:
    QString text() const override { return self().text(); }

    void draw(const ControlView& view) override
    {
        self().setWantedSize({fieldWidth(view), lineHeight()});
        self().setAlignment(alignmentOf(view.alignment));
        self().setEchoMode(view.password ? QLineEdit::Password : QLineEdit::Normal);
        drawReadOnly(view.readOnly);
        // A view may arrive while the person types; drawing its older text would lose what they
        // typed.
        if (!edited_)
            drawText(toQt(view.text), view);
    }

    void drawText(const QString& wanted, const ControlView& view)
    {
        // The limit is on typing: a formatted value may be longer, and must not be cut.
        constexpr int NoLimit = 32767;
        // With a maxLength of 5 and a formatted value of 8 characters the limit becomes 8; with a
        // maxLength of 0 there is none. It has to be set before setText(), which would cut the
        // value to the old limit.
        const int limit = view.maxLength > 0 ? std::max<int>(view.maxLength, wanted.size()) : NoLimit;
        // A password is compared by length alone: six typed characters stay as they are when the
        // view holds any six.
        const bool same = view.password ? wanted.size() == text().size() : wanted == text();
        if (limit != self().maxLength())
            self().setMaxLength(limit);
        // Setting equal text again would still move the cursor and drop the selection.
        if (same)
            return;
        self().setText(wanted);
        // Asks the window rather than hasFocus(), which is false while another window is active.
        // In the entry with the focus the cursor stays at the end, where setText() puts it.
        if (self().window()->focusWidget() != &self())
            self().setCursorPosition(0); // shows the start of a long text
    }
};

class TextBoxControl : public Editor<QPlainTextEdit> {
public:
    TextBoxControl(const ControlView& view, InputSink& sink) : Editor(view, sink)
    {
        // The mouse events of a text edit go to its viewport, not to the widget itself.
        self().viewport()->installEventFilter(this);
        // Unlike textEdited, textChanged also follows changes made by the program, so draw() and
        // dropExcess() block it around their own.
        connect(&self(), &QPlainTextEdit::textChanged, this, [this] {
            edited_ = true;
            dropExcess();
        });
    }

    // Enter is not held back here as it is in an entry: in the box it begins a new line.
    bool takeKey(QKeyEvent& event) override { return passToWidget(event); }

private:
    QString text() const override { return self().toPlainText(); }

    void draw(const ControlView& view) override
    {
        constexpr int UsualLines = 4;
        const int lines = view.lines > 0 ? view.lines : UsualLines;
        self().setWantedSize({pixelsFor(45), lines * self().fontMetrics().lineSpacing() + 12});
        drawReadOnly(view.readOnly);
        maxLength_ = view.maxLength;
        // toPlainText() ends lines with a bare newline. A text that kept its carriage returns
        // would never equal it, and each draw would set it anew and move the cursor.
        const QString wanted = toQt(view.text).remove('\r');
        if (edited_ || wanted == text())
            return;
        // Without this the model's own text would count as an edit, and dropExcess() would cut a
        // value longer than the limit.
        const QSignalBlocker notAnEdit(self());
        self().setPlainText(wanted);
    }

    /// Takes back what was just typed or pasted beyond the limit.
    void dropExcess()
    {
        // The cut ends at the cursor, so what stands behind it survives. With a limit of 10,
        // pasting 4 characters at the end of 8 gives 12; the excess is 2, and positions 10 to 12
        // go. A limit of 0 means none.
        const int excess = static_cast<int>(text().size()) - maxLength_;
        if (maxLength_ == 0 || excess <= 0)
            return;
        // The removal changes the text too, and would call this function again from within itself.
        const QSignalBlocker once(self());
        QTextCursor cursor = self().textCursor();
        cursor.setPosition(std::max(0, cursor.position() - excess), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }

    int maxLength_ = 0;
};

class DropListControl : public ControlOf<Sized<QComboBox>> {
public:
    DropListControl(const ControlView& view, InputSink& sink) : ControlOf(view, sink)
    {
        self().setSizePolicy(linePolicy(false));
        QPalette palette = self().palette();
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, colour::Muted); // as readable as an entry's value
        self().setPalette(palette);
        self().installEventFilter(this);
        // activated is sent when the person picks an item, even the current one, but not for
        // setCurrentIndex(), so drawing does not report a choice.
        connect(&self(), &QComboBox::activated, this, [this](int item) { send(Input::Choose, item); });
    }

    bool takeKey(QKeyEvent& event) override
    {
        const int code = keyCodeOf(event);
        // A false answer leaves the key to the window. That goes for every key while the list is
        // read-only.
        return !readOnly_ && code != EnterKey && code != InsertKey && code != DeleteKey && passToWidget(event);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isPress(*event))
            askForFocus();
        // True keeps the event from the box: the wheel would change the value in passing, and a
        // press would open a read-only list. The focus has been asked for by then, so a read-only
        // list can still get it.
        return event->type() == QEvent::Wheel || (readOnly_ && isPress(*event));
    }

    void draw(const ControlView& view) override
    {
        if (view.items != items_) {
            items_ = view.items;
            self().clear();
            for (const auto& item : items_)
                self().addItem(toQt(item));
        }
        // Has to follow the filling, because the first item added to an empty box becomes the
        // current one. An index of -1 shows none.
        self().setCurrentIndex(view.selected);
        self().setWantedSize({widthFor(view), lineHeight()});
        if (std::exchange(readOnly_, view.readOnly) != view.readOnly)
            tintReadOnly(self(), readOnly_);
    }

    int widthFor(const ControlView& view) const
    {
        constexpr int ArrowRoom = 36;
        int widest = 0;
        for (const auto& item : items_)
            widest = std::max(widest, self().fontMetrics().horizontalAdvance(toQt(item)));
        // The longest item can widen the box but not narrow it. If it needs 30 characters with the
        // arrow, a view width of 20 gives 30; if it needs 8 and the view names no width, the box
        // gets 12.
        return fieldWidth({.width = std::max(view.width > 0 ? view.width : 12, charactersIn(widest + ArrowRoom))});
    }

    std::vector<std::string> items_;
    bool readOnly_ = false;
};

class OptionControl : public ControlOf<QWidget> {
public:
    OptionControl(const ControlView& view, InputSink& sink) : ControlOf(view, sink)
    {
        layout_->setContentsMargins({});
        self().setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(buttons_, &QButtonGroup::idClicked, this, [this](int item) { send(Input::Choose, item); });
    }

    bool takeKey(QKeyEvent& event) override
    {
        const int count = static_cast<int>(items_.size());
        const int step = arrowStep(event);
        // Without items there is nothing to choose, and the remainder below would divide by zero.
        if (count == 0 || (step == 0 && event.key() != Qt::Key_Space))
            return false;
        const int chosen = buttons_->checkedId();
        // Wraps around at both ends. Of three items, going back from 0 gives (0 - 1 + 3) % 3 = 2,
        // and going on from 2 gives 0. Space has a step of 0 and sends the chosen item again, or
        // the first if none is chosen. The buttons change only when a view with the new choice is
        // drawn.
        send(Input::Choose, chosen < 0 ? 0 : (chosen + step + count) % count);
        return true;
    }

    void takeFocus() override
    {
        // checkedId() is -1 when nothing is chosen, and the first button then takes the focus.
        // Without items there is no button, and nothing happens.
        if (auto* button = buttons_->button(std::max(0, buttons_->checkedId())))
            button->setFocus();
    }

private:
    void draw(const ControlView& view) override
    {
        if (view.items != items_)
            makeButtons(view.items);
        buttons_->setExclusive(false); // or the last one could not be cleared
        // A selected value that matches no id, such as -1, clears them all.
        for (auto* button : buttons_->buttons())
            button->setChecked(buttons_->id(button) == view.selected);
        buttons_->setExclusive(true);
    }

    void makeButtons(const std::vector<std::string>& items)
    {
        items_ = items;
        // Deleted buttons leave the layout and the group by themselves. This has to come first, so
        // that layout_->count() starts from 0 and each new button's id is the index of its item.
        qDeleteAll(buttons_->buttons());
        int width = 0;
        for (const auto& item : items) {
            auto* button = new QRadioButton(toQt(item));
            // Keeps clicks and Qt's own Tab order from moving the focus; setFocus() in takeFocus()
            // works all the same.
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumHeight(lineHeight());
            buttons_->addButton(button, layout_->count());
            layout_->addWidget(button);
            button->show();
            width += button->sizeHint().width();
        }
        // Adds up the buttons without the gaps between them. A set that is too wide for a line is
        // stacked instead.
        const bool fitsALine = width <= pixelsFor(70);
        layout_->setDirection(fitsALine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        layout_->setSpacing(fitsALine ? Margin : 0);
    }

    // Kept as a QBoxLayout because makeButtons() turns its direction. It needs the widget, which
    // the base class has received by the time members are initialised.
    QBoxLayout* layout_ = new QHBoxLayout(&self());
    QButtonGroup* buttons_ = new QButtonGroup(this);
    std::vector<std::string> items_;
};

template <typename W>
class Pressable : public ControlOf<W> {
public:
    // Left and Right are sent as Shift+Tab and Tab, since a button has no use of its own for them.
    // Up, Down and Enter are declined.
    bool takeKey(QKeyEvent& event) override
    {
        if (event.key() == Qt::Key_Space)
            this->send(Input::Press);
        else if (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right)
            this->send(Input::Key, arrowStep(event) < 0 ? ShiftTab : TabKey);
        else
            return false;
        return true;
    }

protected:
    Pressable(const ControlView& view, InputSink& sink) : ControlOf<W>(view, sink)
    {
        this->self().setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QObject::connect(&this->self(), &W::clicked, this, [this] { this->send(Input::Press); });
    }
};

class CheckBoxControl : public Pressable<QCheckBox> {
public:
    CheckBoxControl(const ControlView& view, InputSink& sink) : Pressable(view, sink)
    {
        self().setMinimumHeight(lineHeight());
    }

private:
    void draw(const ControlView& view) override
    {
        self().setText(toQt(view.caption));
        // A click has already flipped the box on the screen; this sets it to what the model holds.
        // It sends no clicked signal, so no new Press follows.
        self().setChecked(view.selected == 1);
        tintReadOnly(self(), view.readOnly);
    }
};

class ButtonControl : public Pressable<QPushButton> {
public:
    ButtonControl(const ControlView& view, InputSink& sink) : Pressable(view, sink) { self().installEventFilter(this); }

private:
    /// The style outlines the focused and the default button alike, but Enter presses the focused one.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        QPalette palette;
        // Losing the focus sets the empty palette, which takes the darker shade away again.
        if (event->type() == QEvent::FocusIn)
            palette.setColor(QPalette::Button, colour::PaleAccent.darker(112));
        self().setPalette(palette);
        return false;
    }

    void draw(const ControlView& view) override
    {
        self().setText(toQt(view.caption));
        self().setIcon(iconOf(view.icon));
        self().setDefault(view.isDefault);
        // Comes last because the size hint depends on the text and the icon. A short caption gets
        // the common least width, a long one its own width and a margin.
        self().setMinimumSize(std::max(pixelsFor(9), self().sizeHint().width() + Margin), lineHeight() + 3);
    }
};

/// A button that is known by its icon: in a toolbar, or beside an entry.
class IconButtonControl : public Pressable<QToolButton> {
public:
    IconButtonControl(const ControlView& view, InputSink& sink, bool inToolbar) : Pressable(view, sink)
    {
        self().setAutoRaise(inToolbar);
        self().setIconSize(inToolbar ? QSize(22, 22) : QSize(16, 16));
        // Beside an entry the button is as high as the entry's line; in a toolbar it keeps its
        // natural size.
        if (!inToolbar)
            self().setFixedSize(lineHeight() + 2, lineHeight());
    }

private:
    void draw(const ControlView& view) override
    {
        self().setText(view.caption.empty() ? "..." : toQt(view.caption)); // shows when there is no icon
        self().setIcon(iconOf(view.icon));
        if (view.tip.empty() && view.caption != "...")
            self().setToolTip(withoutMnemonic(view.caption));
    }
};

Control* makeButton(const ControlView& view, InputSink& sink)
{
    // An icon alone does not make an icon button: with a caption as well it stays an ordinary one,
    // unless it looks something up for another control. So does a button with neither caption nor
    // icon.
    if (view.lookupFor != 0 || view.caption == "..." || (view.caption.empty() && view.icon != Icon::None))
        return new IconButtonControl(view, sink, false);
    return new ButtonControl(view, sink);
}

} // namespace

Control* makeLeaf(const ControlView& view, InputSink& sink)
{
    switch (view.kind) {
    case ControlKind::Text:
        return new TextControl(view, sink);
    case ControlKind::Entry:
        return new EntryControl(view, sink);
    case ControlKind::TextBox:
        return new TextBoxControl(view, sink);
    case ControlKind::CheckBox:
        return new CheckBoxControl(view, sink);
    case ControlKind::Option:
        return new OptionControl(view, sink);
    case ControlKind::DropList:
        return new DropListControl(view, sink);
    case ControlKind::Button:
        return makeButton(view, sink);
    // Captions end up here too, and LabelControl tells them apart by their kind. A container or a
    // list would also become a label, so callers must sort those out beforehand.
    default:
        return new LabelControl(view, sink);
    }
}

Control* makeToolButton(const ControlView& view, InputSink& sink)
{
    return new IconButtonControl(view, sink, true);
}

} // namespace korva::desktop
