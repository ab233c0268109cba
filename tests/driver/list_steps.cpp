// Steps on the front window's focused list, else its first.
#include "driver/controls.h"
#include "driver/failure.h"
#include "driver/stage.h"

#include <algorithm>

namespace korva::script {
namespace {

// The values go to the screen as the number of a Scroll input.
enum Toward { Top = -1, Bottom = 1 };

/// The current list, which holds only a stretch of its rows and is scrolled to see the others.
class ScrolledList {
public:
    // Copies the control, so view() shows the list as it was then; scroll alone renews the copy.
    explicit ScrolledList(Stage& stage) : stage_(stage), control_(*currentList(stage.window()).control) {}

    [[nodiscard]] const ListView& view() const { return control_.list; }

    void perform(Input::Action action, int number)
    {
        // Looks the control up again by its id, as the window may have changed since the copy was
        // taken.
        requireReachable(controlWithId(stage_.window(), control_.id));
        stage_.screen.perform({action, control_.id, number});
    }

    /// False at the end of the list.
    bool scroll(Toward toward)
    {
        if (!(toward == Top ? view().moreAbove : view().moreBelow))
            return false;
        const auto before = stretch();
        stage_.screen.perform({Input::Scroll, control_.id, toward});
        control_ = *controlWithId(stage_.window(), control_.id).control;
        // The view promised more rows, so an unchanged stretch is a failure; without it the loops
        // that scroll to an end would never finish.
        if (stretch() == before)
            throw Failure("scrolling brings more rows", "the same rows");
        return true;
    }

    /// The index of the first row with such a cell, once it is among the rows held.
    [[nodiscard]] int seek(const std::string& cell)
    {
        // Searches the rows held, then upwards to the top, then down again to the bottom, so that
        // the search works from any position. The index counts from the first row held, not from
        // the start of the list, and so is good only until the next scroll.
        for (const Toward toward : {Top, Bottom}) {
            do {
                for (int row = 0; row < std::ssize(*view().rows); ++row)
                    if (std::ranges::count(cellsOf(view(), row), cell) > 0)
                        return row;
            } while (scroll(toward));
        }
        throw Failure("a row with the cell " + inQuotes(cell), "none");
    }

    // Counts within the rows held, as seek does; a negative index means that there is no current
    // row.
    [[nodiscard]] int current() const
    {
        if (view().current < 0)
            throw Failure("a current row", "none");
        return view().current;
    }

    // Leaves the list scrolled to its bottom, so an index taken before no longer fits.
    [[nodiscard]] RowsView allRows()
    {
        while (scroll(Top)) {
        }
        const std::int64_t top = view().firstRow;
        RowsView rows;
        do {
            // Stretches may overlap, so the rows that the new one repeats are cut off first. If
            // the top is row 0 and 50 rows are gathered, a stretch that starts at row 30 cuts them
            // to 30 and then adds its own.
            rows.resize(static_cast<std::size_t>(view().firstRow - top));
            rows.insert(rows.end(), view().rows->begin(), view().rows->end());
        } while (scroll(Bottom));
        return rows;
    }

private:
    [[nodiscard]] std::tuple<std::int64_t, std::size_t, bool, bool> stretch() const
    {
        return {view().firstRow, view().rows->size(), view().moreAbove, view().moreBelow};
    }

    Stage& stage_;
    ControlView control_;
};

// Lists count from 1 among those in sight, so with two of them 0 and 3 both fail.
void focusList(Stage& stage, const Words& arguments)
{
    const WindowView window = stage.window();
    const std::vector<Placed> lists = listsInSight(window);
    const std::int64_t number = numberOf(arguments[0]);
    if (number < 1 || number > std::ssize(lists))
        throw Failure("a list " + arguments[0], std::to_string(lists.size()) + " in sight");
    requireReachable(lists[number - 1]);
    stage.focus(window, *lists[number - 1].control);
}

void selectRow(Stage& stage, const Words& arguments)
{
    ScrolledList list(stage);
    list.perform(Input::SelectRow, list.seek(arguments[0]));
}

void doubleClick(Stage& stage, const Words& arguments)
{
    ScrolledList list(stage);
    // Without a cell the current row is meant, and then nothing is scrolled.
    list.perform(Input::DoubleClick, arguments.empty() ? list.current() : list.seek(arguments[0]));
}

void sort(Stage& stage, const Words& arguments)
{
    ScrolledList list(stage);
    list.perform(Input::ClickHeader, findHeader(list.view(), arguments[0]));
}

// The cells must agree in number and order over the whole list, not just the rows held; a header
// without cells therefore expects an empty list.
void expectColumn(Stage& stage, const Words& arguments)
{
    ScrolledList list(stage);
    const int column = findHeader(list.view(), arguments[0]);
    Words cells;
    for (const std::vector<CellView>& row : list.allRows())
        cells.push_back(textOf(row.at(column)));
    requireEqual(wordsFrom(arguments, 1), cells);
}

void expectColumns(Stage& stage, const Words& arguments)
{
    // Number and order of the headers count too; only the names are compared by sameName.
    if (const Words headers = headersOf(ScrolledList(stage).view()); !std::ranges::equal(arguments, headers, sameName))
        throw Failure(inQuotes(arguments), inQuotes(headers));
}

void expectRows(Stage& stage, const Words& arguments)
{
    // Compared as text, so 03 does not match three rows.
    requireEqual(arguments[0], std::to_string(ScrolledList(stage).allRows().size()));
}

void expectCurrent(Stage& stage, const Words& arguments)
{
    const ScrolledList list(stage);
    const int column = findHeader(list.view(), arguments[0]);
    // The at calls throw when the current index lies outside the rows held, which fails the step.
    requireEqual(arguments[1], textOf(list.view().rows->at(list.current()).at(column)));
}

} // namespace

StepKinds listSteps()
{
    return {
        {"list", "N", focusList},
        {"row", "CELL", selectRow},
        {"doubleclick", "[CELL]", doubleClick},
        {"sort", "HEADER", sort},
        {"expect column", "HEADER [CELL...]", expectColumn},
        {"expect columns", "HEADER...", expectColumns},
        {"expect rows", "N", expectRows},
        {"expect current", "HEADER CELL", expectCurrent},
    };
}

} // namespace korva::script
