/*
 * Builds the widgets of a window from its tree of views once, and afterwards updates them from
 * newer views by id. Builder walks the tree: addLine() sets views into a two-column grid of
 * prompts and values, while build() makes a widget for those that need one of their own. Each
 * control is registered through adopt() before its prompt is requested. Updates run over the same
 * tree from the leaves up and pass over views that have no control.
 */
#include "desktop/control_tree.h"

#include "desktop/appearance.h"
#include "desktop/containers.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>
#include <span>

namespace korva::desktop {
namespace {

using enum ControlKind;

// These kinds have their prompt placed beside the value. A List gets one too, but above it,
// through addBelowPrompt().
bool hasPrompt(const ControlView& view)
{
    return view.kind == Text || view.kind == Entry || view.kind == TextBox || view.kind == Option
           || view.kind == DropList;
}

/// A container of lines that shows nothing of itself.
bool isBare(const ControlView& view)
{
    return view.kind == Stack || view.kind == Form || (view.kind == Group && view.caption.empty());
}

// Follows the last child down through bare containers: for a Stack that ends in a Form that ends
// in Buttons, it returns the Buttons. The result refers into the given tree, since addLine()
// recognises the line by its address.
const ControlView& lastLineOf(const ControlView& view)
{
    return isBare(view) && !view.children.empty() ? lastLineOf(view.children.back()) : view;
}

/// Whether it is as low as one line of a form.
bool isOneLine(const ControlView& view)
{
    if (view.kind == Row)
        return std::ranges::all_of(view.children, isOneLine);
    return !isContainer(view) && view.kind != List && view.kind != TextBox;
}

/// How many lists stand one above the other.
int stackedLists(const ControlView& view)
{
    // Members of a Row stand side by side and pages of Tabs replace one another, so the tallest
    // counts; elsewhere the counts add up. A List above a Row of two Lists gives 1 + 1 = 2.
    int count = view.kind == List ? 1 : 0;
    for (const auto& child : view.children)
        count =
            view.kind == Row || view.kind == Tabs ? std::max(count, stackedLists(child)) : count + stackedLists(child);
    return count;
}

bool stretches(const QWidget& widget)
{
    return widget.sizePolicy().expandingDirections() & Qt::Horizontal;
}

QGridLayout* makeGrid(QWidget& parent, int margin)
{
    auto* grid = new QGridLayout(&parent);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(Gap);
    grid->setVerticalSpacing(LineGap);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft); // compact, unless something inside wants the spare height
    return grid;
}

QHBoxLayout* makeBox(QWidget& parent)
{
    auto* box = new QHBoxLayout(&parent);
    box->setContentsMargins({});
    box->setSpacing(LineGap);
    return box;
}

} // namespace

// Exists only while the ControlTree constructor runs. It holds references to the tree and the sink
// and a pointer into the views, so all of these must outlive the building.
class ControlTree::Builder {
public:
    Builder(ControlTree& tree, InputSink& sink) : tree_(tree), sink_(sink) {}

    void fillWindow(const ControlView& root)
    {
        constexpr int LinesForLists = 15;
        // Shares 15 lines among lists that stand one above the other: one list gets 15, two get 7
        // each. All three fields have to be set before addLine(), since the building below reads
        // them.
        usualListLines_ = LinesForLists / std::max(1, stackedLists(root));
        besideList_ = holds(root, List);
        lastLine_ = &lastLineOf(root);
        addLine(makeLines(*tree_.body_, Margin), root, Stack);
    }

private:
    // Registers the control under its view's id, which is how promptOf() and ControlTree::find()
    // reach it. Ids have to be unique in a window, because a later control replaces an earlier one
    // in the map.
    Control& adopt(const ControlView& view, Control* control) { return *(tree_.controls_[view.id] = control); }

    QWidget& addPanel(const ControlView& view) { return *adopt(view, new Panel(view, sink_)).widget(); }

    // The control must have been built already, as at() throws for an unknown id.
    QWidget* promptOf(const ControlView& view) { return tree_.controls_.at(view.id)->makePrompt(); }

    // Toolbars do not come through here: addLine() and addToRow() pass them to buildToolbar()
    // first. The default branch takes titled groups, bare containers that need their own widget,
    // and leaves.
    QWidget* build(const ControlView& view)
    {
        switch (view.kind) {
        case Row:
            return buildRow(view, false);
        case Grid:
            return buildGrid(view);
        case Buttons:
            return buildButtons(view);
        case Tabs:
            return buildTabs(view);
        case List:
            return adopt(view, makeList(view, sink_, usualListLines_)).widget();
        case Spacer:
            return new QWidget;
        default:
            return isContainer(view) ? buildLines(view) : buildLeaf(view);
        }
    }

    QWidget* buildLeaf(const ControlView& view)
    {
        QWidget* widget = adopt(view, makeLeaf(view, sink_)).widget();
        if (view.kind == TextBox)
            widget->setSizePolicy(QSizePolicy::Expanding, spareHeightPolicy());
        return widget;
    }

    /// Spare height goes to lists where there are any.
    QSizePolicy::Policy spareHeightPolicy() const
    {
        // Maximum holds a widget to its size hint, which leaves the extra height to the list;
        // Expanding lets it grow when there is no list to do so.
        return besideList_ ? QSizePolicy::Maximum : QSizePolicy::Expanding;
    }

    /// Two columns: prompts, and what they stand for.
    static QGridLayout& makeLines(QWidget& parent, int margin)
    {
        QGridLayout* lines = makeGrid(parent, margin);
        // Spare width goes to the values, and the prompt column stays as narrow as its contents
        // allow.
        lines->setColumnStretch(1, 1);
        return *lines;
    }

    // Starts a new grid with its own prompt column, for a titled group or for a bare container
    // that stands in a row or a cell and so cannot share the lines around it.
    QWidget* buildLines(const ControlView& view)
    {
        QWidget& widget = isBare(view) ? addPanel(view) : *adopt(view, new GroupControl(view, sink_)).widget();
        addLines(makeLines(widget, isBare(view) ? 0 : Gap), view, Stack);
        return &widget;
    }

    void addLines(QGridLayout& lines, const ControlView& container, ControlKind around)
    {
        // A Form makes its lines form lines, and other containers hand on what they were given. A
        // Stack inside a Form is therefore still laid out as a Form.
        for (const auto& child : container.children)
            addLine(lines, child, container.kind == Form ? Form : around);
    }

    /// `around` is Form or Stack. Bare containers get no widget: their lines share the prompt column of `lines`.
    void addLine(QGridLayout& lines, const ControlView& view, ControlKind around)
    {
        // The closing buttons stay at the bottom of a window that is made taller.
        if (&view == lastLine_ && view.kind == Buttons && !(lines.expandingDirections() & Qt::Vertical))
            lines.addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), lines.rowCount(), 0);
        // Read after the spacer above may have added a row. The order of the tests below matters:
        // a TextBox also has a prompt, so its Stack case must come before the general one, while
        // in a Form it goes on to addField().
        const int line = lines.rowCount();
        if (isBare(view))
            addLines(lines, view, around);
        else if (view.kind == Toolbar)
            buildToolbar(view);
        else if (view.kind == Spacer)
            lines.addItem(new QSpacerItem(0, Gap, QSizePolicy::Minimum, spareHeightPolicy()), line, 0);
        else if (view.kind == List || (view.kind == TextBox && around == Stack))
            addBelowPrompt(lines, view);
        else if (view.kind == Row && around == Form && isFormLine(view))
            addRowLine(lines, view);
        else if (hasPrompt(view) || (around == Form && (view.kind == CheckBox || view.kind == Button)))
            addField(lines, view);
        else
            lines.addWidget(build(view), line, 0, 1, 2);
    }

    // Tells whether the row's first member can start in the value column. The check for an empty
    // row protects the calls of front() here and in addRowLine().
    static bool isFormLine(const ControlView& row)
    {
        if (row.children.empty())
            return false;
        const ControlView& first = row.children.front();
        return hasPrompt(first) || first.kind == CheckBox || first.kind == Button;
    }

    void addBelowPrompt(QGridLayout& lines, const ControlView& view)
    {
        const int line = lines.rowCount();
        // Built before the prompt, which needs the registered control, though it is placed one row
        // below it. Both span the two columns.
        lines.addWidget(build(view), line + 1, 0, 1, 2);
        lines.addWidget(promptOf(view), line, 0, 1, 2);
    }

    void addField(QGridLayout& lines, const ControlView& view)
    {
        const int line = lines.rowCount();
        QWidget* field = build(view);
        // An empty alignment lets the widget fill the cell, and AlignLeft keeps it at its own
        // width. A CheckBox or Button leaves the prompt column empty and so lines up with the
        // values.
        lines.addWidget(field, line, 1, stretches(*field) ? Qt::Alignment() : Qt::AlignLeft);
        if (hasPrompt(view))
            lines.addWidget(promptOf(view), line, 0, Qt::AlignTop);
    }

    // Puts the first member's prompt into the shared prompt column and everything else into the
    // value column. For a Row of two Entry controls, the second prompt stays inside the row.
    void addRowLine(QGridLayout& lines, const ControlView& row)
    {
        const int line = lines.rowCount();
        lines.addWidget(buildRow(row, true), line, 1);
        if (hasPrompt(row.children.front()))
            lines.addWidget(promptOf(row.children.front()), line, 0, isOneLine(row) ? Qt::AlignVCenter : Qt::AlignTop);
    }

    QWidget* buildRow(const ControlView& row, bool firstPromptIsOutside)
    {
        QWidget& panel = addPanel(row);
        QHBoxLayout* box = makeBox(panel);
        // A row with a tall member, such as a list, gets gaps of 16 pixels instead of 5.
        if (!isOneLine(row))
            box->setSpacing(2 * Gap);
        for (const auto& child : row.children)
            addToRow(*box, child, firstPromptIsOutside && &child == &row.children.front(), isOneLine(row));
        if (isOneLine(row))
            box->addStretch(); // takes the spare width only when nothing else will
        return &panel;
    }

    // Adds up to two items, the prompt and then the widget. The widget is built first all the
    // same, because promptOf() looks its control up.
    void addToRow(QHBoxLayout& box, const ControlView& view, bool promptIsOutside, bool oneLine)
    {
        if (view.kind == Spacer)
            return box.addStretch(1);
        if (view.kind == Toolbar)
            return buildToolbar(view);
        QWidget* widget = build(view);
        if (hasPrompt(view) && !promptIsOutside) {
            QWidget* prompt = promptOf(view);
            // Sets the prompt off from the field before it, which the first item in the box does
            // not need.
            if (oneLine && box.count() > 0)
                prompt->setContentsMargins(prompt->contentsMargins() + QMargins(Margin, 0, 0, 0));
            box.addWidget(prompt, 0, oneLine ? Qt::Alignment() : Qt::AlignTop);
        }
        if (oneLine)
            box.addWidget(widget, stretches(*widget) ? 1 : 0);
        else
            box.addWidget(widget, 0, isOneLine(view) ? Qt::AlignTop : Qt::Alignment());
    }

    QWidget* buildGrid(const ControlView& view)
    {
        QWidget& panel = addPanel(view);
        QGridLayout* grid = makeGrid(panel, 0);
        for (int line = 0; const auto& row : view.children) {
            // A child that is not a Row counts as a line with one cell. The Row itself gets no
            // control, only its cells do.
            const auto cells = row.kind == Row ? std::span(row.children) : std::span(&row, 1);
            for (int column = 0; const auto& cell : cells) {
                if (cell.kind != Spacer)
                    addCell(*grid, cell, line, column);
                // Counted for a Spacer too, which leaves its cell empty: Entry, Spacer, Entry fill
                // columns 0 and 2.
                ++column;
            }
            ++line;
        }
        return &panel;
    }

    void addCell(QGridLayout& grid, const ControlView& cell, int line, int column)
    {
        QWidget* widget = build(cell);
        if (hasPrompt(cell) && !stretches(*widget)) // fills its column, so that figures end at one edge
            widget->setSizePolicy(QSizePolicy::Preferred, widget->sizePolicy().verticalPolicy());
        grid.addWidget(widget, line, column);
    }

    QWidget* buildButtons(const ControlView& view)
    {
        QWidget& panel = addPanel(view);
        QHBoxLayout* box = makeBox(panel);
        box->setContentsMargins(0, LineGap, 0, 0);
        // Pushes the buttons to the right, unless the view places its own Spacer and so decides
        // where the spare width goes.
        if (std::ranges::find(view.children, Spacer, &ControlView::kind) == view.children.end())
            box->addStretch(1);
        for (const auto& child : view.children)
            addToRow(*box, child, false, true);
        return &panel;
    }

    QWidget* buildTabs(const ControlView& view)
    {
        auto* tabs = new TabsControl(view, sink_);
        QWidget* widget = adopt(view, tabs).widget();
        widget->setSizePolicy(QSizePolicy::Expanding, holds(view, List) ? QSizePolicy::Expanding : spareHeightPolicy());
        // Each page decides by its own lists, so a TextBox on a page without one may grow even if
        // another page has a list. The old value is put back for the lines that follow the tabs.
        const bool besideList = besideList_;
        for (const auto& page : view.children) {
            besideList_ = holds(page, List);
            // The pages are not registered as controls; TabsControl::draw() sets their captions
            // and state from the parent view.
            addLines(makeLines(*tabs->addPage(), Margin - 2), page, Stack);
        }
        besideList_ = besideList;
        return widget;
    }

    void buildToolbar(const ControlView& view)
    {
        // The panel is only remembered in the tree and not added to the grid or row in which its
        // view stands.
        tree_.toolbar_ = &addPanel(view);
        QHBoxLayout* box = makeBox(*tree_.toolbar_);
        box->setContentsMargins(Gap, 3, Gap, 3);
        box->setSpacing(2);
        for (const auto& child : view.children) {
            if (child.kind == Spacer)
                box->addSpacing(Margin);
            else
                box->addWidget(child.kind == Button ? adopt(child, makeToolButton(child, sink_)).widget()
                                                    : build(child));
        }
        box->addStretch();
    }

    ControlTree& tree_;
    InputSink& sink_;
    // Compared by address, so it works only with the very tree that was given to fillWindow().
    const ControlView* lastLine_ = nullptr;
    int usualListLines_ = 0;
    bool besideList_ = false; ///< whether the window or tab page being built has a list
};

ControlTree::ControlTree(const ControlView& root, InputSink& sink) : body_(new QWidget)
{
    Builder(*this, sink).fillWindow(root);
}

Control* ControlTree::find(int id) const
{
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

// Expects a tree with the same ids as the one the widgets were built from. Views with new ids get
// no widgets.
void ControlTree::update(const ControlView& root)
{
    updateBranch(root);
    body_->layout()->activate();
}

void ControlTree::updateBranch(const ControlView& view)
{
    // Children go first, so that a container which activates its layout in draw() measures their
    // new contents.
    for (const auto& child : view.children)
        updateBranch(child);
    if (Control* control = find(view.id))
        control->update(view);
}

} // namespace korva::desktop
