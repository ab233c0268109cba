/*
 * Keeps a list of database rows in step with its order, filter, search text and master list, and
 * opens the form that edits them. Nearly every change ends in load, which builds a new RowPager
 * from the current conditions, places it, and passes to currentChanged. That formats the rows,
 * copies the current one into the table's shared buffer and makes the detail lists follow, which
 * do the same for theirs. Before open there is no pager: setters then just store their values for
 * the first load, while key and mouse input need the list to be open. describe hands the resulting
 * state to the view.
 */
#include "platform/harbu/browse_list.h"

#include "platform/harbu/file_manager.h"
#include "platform/harbu/library_objects.h"
#include "platform/harbu/row_pager.h"
#include "platform/harbu/window_manager.h"
#include "platform/runtime/ini.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <numeric>
#include <system_error>

namespace korva {

namespace {

Button updateButton(ButtonStyle style, const char* word, const char* detailWord, Icon icon, const char* tip)
{
    return Button(style == ButtonStyle::Words    ? word
                  : style == ButtonStyle::Detail ? detailWord
                                                 : "",
                  icon, Normal, tip);
}

Picture searchPicture(const ValueType& type)
{
    // Whatever is neither number nor time is read as a date, so text has to be dealt with before,
    // as searchCondition does.
    return type.isNumber() ? "@n-30.8" : type.kind == Kind::Time ? "@t1" : "@d10-";
}

} // namespace

// order_ and sort_ read browse_, not the parameter that has been moved from, so browse_ must be
// declared ahead of them in the class.
KWBSQL1::KWBSQL1(Browse browse, States states)
    : Control(ControlKind::List, {}, states),
      insertButton(updateButton(browse.buttons, "&Insert", "ADD", Icon::Insert, "Insert new record.")),
      changeButton(updateButton(browse.buttons, "&Change", "Edit", Icon::Change, "Change current record.")),
      deleteButton(updateButton(browse.buttons, "&Delete", "Delete", Icon::Delete, "Delete current record.")),
      browse_(std::move(browse)),
      order_(browse_.columns.size()),
      sort_(browse_.orderBy)
{
    setTip(browse_.tip);
    // order_ holds indexes into browse_.columns from left to right on the screen, and starts as 0,
    // 1, 2 and so on. The columns themselves never move.
    std::iota(order_.begin(), order_.end(), 0);
    for (const ListColumn& each : browse_.columns) {
        // Kept apart because hiding a column sets its width to 0, and showColumn needs a width to
        // return to.
        declaredWidths_.push_back(each.view.width);
        if (each.field)
            browse_.carried.push_back(*each.field);
    }

    // These callbacks hold `this`, so the control must stay at its address.
    insertButton.onAccepted([this] { CALLUPDATE(RequestInsert); });
    changeButton.onAccepted([this] { CALLUPDATE(RequestChange); });
    deleteButton.onAccepted([this] { CALLUPDATE(RequestDelete); });
    korva::setWhen(updateButtons(), Hidden | Disabled, [this] { return !hasForm() || !visible(); });
    korva::setWhen(updateButtons(), Disabled,
                   [this] { return is(Disabled | ReadOnly) || (master_ && master_->empty()); });
    korva::setWhen({changeButton, deleteButton}, Disabled, [this] { return empty(); });
}

KWBSQL1::~KWBSQL1() = default;

// Must come before open, which reads the saved layout from this section, and before CALLUPDATE,
// which goes through manager_.
void KWBSQL1::join(WINDOWMANAGER& manager, std::string formatSection)
{
    manager_ = &manager;
    formatSection_ = std::move(formatSection);
}

void KWBSQL1::INITSELECT(Button& button)
{
    selectButton_ = &button;
    const Column* key = takeLookupKey();
    // A key of another table says nothing about these rows, so the last column of the own key is
    // used instead.
    if (!key || &key->table() != &table())
        key = &*table().primaryKey().columns.back();
    // The comparison builds a Condition for the row with the key's present value; it is not
    // evaluated here. open uses it to place the list, so this must run first.
    if (!key->isBlank())
        start_ = *key == key->value();
}

// The columns of `own` and `masters` pair up by position. Both lists keep plain pointers to each
// other, so neither may be used once the other is gone.
void KWBSQL1::follow(KWBSQL1& master, Columns own, Columns masters)
{
    master_ = &master;
    ownLink_ = std::move(own);
    masterLink_ = std::move(masters);
    master.details_.push_back(this);
}

// The order has to be settled before load, which passes sort_ to the pager. A starting row that
// the conditions leave out falls back to the first row.
void KWBSQL1::open()
{
    if (browse_.restoresFormat)
        restoreFormat();
    if (!sortByChoices_.empty())
        agreeWithSortBy();
    load([this](RowPager& pager) {
        if (start_.sql().text.empty() || !pager.goTo(start_))
            pager.goToFirst();
    });
}

Condition KWBSQL1::conditions() const
{
    Condition all = browse_.where && searchCondition();
    if (filter_)
        all = all && filter_();
    if (!master_)
        return all;
    // Without a current master row the detail shows nothing; leaving the link out would show the
    // rows of every master.
    return master_->empty() ? Condition::never() : all && matches(ownLink_, master_->current()->valuesOf(masterLink_));
}

const Column* KWBSQL1::chosenSortField() const
{
    // SortByChoice can be -1, when no entry names the order, so it is checked before it is used as
    // an index.
    const bool named = SortByChoice >= 0 && SortByChoice < std::ssize(sortByChoices_);
    return named ? &*sortByChoices_[SortByChoice].field : nullptr;
}

int KWBSQL1::sortByChoiceOf(const Column* field) const
{
    const auto found = std::ranges::find_if(sortByChoices_,
                                            [&](const SortChoice& choice) { return field && choice.field.is(*field); });
    return found == sortByChoices_.end() ? -1 : static_cast<int>(found - sortByChoices_.begin());
}

/// The "Sort By:" list names the column of the order that was declared or kept for the list; else the list opens in
/// the order of the list's first entry.
void KWBSQL1::agreeWithSortBy()
{
    SortByChoice = sortByChoiceOf(sort_);
    if (SortByChoice >= 0)
        return;
    // Set directly and not through sortBy, since open loads the rows right afterwards.
    SortByChoice = 0;
    sort_ = &*sortByChoices_.front().field;
    direction_ = Direction::Ascending;
}

/// The column that the "Sort By:" list names, else the sort column. In key order that is the first of the key that
/// can be seen, or else any text.
const Column* KWBSQL1::searchField() const
{
    if (const Column* chosen = chosenSortField())
        return chosen;
    if (sort_)
        return sort_;
    const auto shown = [this](const Column& field) {
        const int index = indexOf(&field);
        return index >= 0 && browse_.columns[index].view.width > 0;
    };
    const Columns& key = table().primaryKey().columns;
    // A linked column has the same value in all rows shown, so searching by it would not narrow
    // the list. With a key of order and line, linked by order, the line is searched.
    const auto linked = [this](const Column& field) {
        return std::ranges::any_of(ownLink_, [&](const ColumnRef& link) { return link.is(field); });
    };
    for (const ColumnRef& field : key) {
        if (shown(*field) && !linked(*field))
            return &*field;
    }
    for (const ListColumn& each : browse_.columns) {
        if (each.field && each.field->type().kind == Kind::Text && each.view.width > 0)
            return each.field;
    }
    return &*key.back();
}

Condition KWBSQL1::searchCondition() const
{
    if (searched_.empty())
        return {};
    const Column& field = *searchField();
    if (field.type().kind == Kind::Text)
        return contains(field, searched_);
    std::optional<Value> start = searchPicture(field.type()).parse(searched_);
    // Relies on the order of Kind: for Date and the kinds after it, a second way of writing the
    // value is tried.
    if (!start && field.type().kind >= Kind::Date)
        start = Picture("@d6-").parse(searched_);
    // Text that cannot be read as a value finds nothing, rather than leaving the list unfiltered.
    if (!start)
        return Condition::never();
    // Numbers and dates are searched from a value onwards: 100 shows 100 and above in ascending
    // order, 100 and below in descending order. If the list is sorted by that column, the nearest
    // match comes first.
    return direction_ == Direction::Ascending ? field >= *start : field <= *start;
}

/// Leaves the list as it was when the database fails.
void KWBSQL1::load(const std::function<void(RowPager&)>& position)
{
    // The new pager is placed before it replaces pager_, so an exception leaves the old one in
    // use. It also means that current() still answers the old row during `position`, which stay
    // depends on.
    auto pager = std::make_unique<RowPager>(browse_.from.where(conditions()), browse_.carried, sort_, direction_);
    position(*pager);
    pager_ = std::move(pager);
    // A new pager may have the same revision number as the old one, and formatRows would then keep
    // the old cells.
    formattedRevision_ = -1;
    // Remembered so that followMaster can tell a reread master row from a different one.
    masterKey_ = master_ && !master_->empty() ? master_->current()->valuesOf(masterLink_) : std::vector<Value>{};
    currentChanged();
}

// Looks for the old current row in the new pager, and settles near its former place if it was
// deleted or no longer meets the conditions.
void KWBSQL1::stay(RowPager& pager) const
{
    if (empty())
        pager.goToFirst();
    else if (!pager.goTo(pager.isRow(*current())))
        pager.goNear(*current());
}

void KWBSQL1::currentChanged()
{
    formatRows();
    ++reveal_;
    // Cleared first, so that an empty list leaves no values of an earlier row in the buffer.
    table().clear();
    if (current()) {
        RecordBuffer& buffer = table().buffer();
        for (const ColumnRef& field : table().columns())
            buffer.current.set(*field, current()->value(*field));
        // Both copies start out equal, so the buffer does not look edited.
        buffer.stored = buffer.current;
    }
    post(NewSelectionEvent);
    // Each detail that is open loads and comes through here itself, so a change travels down a
    // chain of lists.
    for (KWBSQL1* detail : details_)
        detail->followMaster();
}

void KWBSQL1::formatRows()
{
    if (formattedRevision_ == pager_->revision())
        return;
    // A new object is filled instead of the old one, because describe hands cells_ out and a view
    // may still be holding it.
    auto cells = std::make_shared<RowsView>();
    for (const Record& row : pager_->rows()) {
        auto& line = cells->emplace_back();
        for (const ListColumn& each : browse_.columns)
            line.push_back(each.cell(row));
    }
    cells_ = std::move(cells);
    formattedRevision_ = pager_->revision();
}

void KWBSQL1::followMaster()
{
    if (!pager_)
        return;
    // With the same link values the detail keeps its place; for another master row it starts at
    // the top.
    if (!master_->empty() && master_->current()->valuesOf(masterLink_) == masterKey_)
        RESET();
    else
        load(&RowPager::goToFirst);
}

void KWBSQL1::RESET()
{
    if (pager_)
        load([this](RowPager& pager) { stay(pager); });
}

// Before open the row is only remembered as the starting place. Afterwards, a row that the
// conditions leave out keeps the list where it was.
void KWBSQL1::goTo(const Condition& row)
{
    start_ = row;
    if (pager_) {
        load([&](RowPager& pager) {
            if (!pager.goTo(row))
                stay(pager);
        });
    }
}

void KWBSQL1::REFRESHROWFROMTABLE()
{
    // If the pager can reread the row on its own, the list is not loaded again; otherwise RESET
    // loads it and finds a row nearby.
    if (pager_ && pager_->rereadCurrent())
        currentChanged();
    else
        RESET();
}

void KWBSQL1::setFilter(Condition filter)
{
    filter_ = [filter = std::move(filter)] { return filter; };
    if (pager_)
        load(&RowPager::goToFirst);
}

void KWBSQL1::search(const std::string& text)
{
    searched_ = trimmed(text);
    // Clearing the search keeps the current row within the longer list, while a new text starts at
    // its first match.
    if (searched_.empty())
        RESET();
    else if (pager_)
        load(&RowPager::goToFirst);
}

void KWBSQL1::sortBy(const Column& field, Direction direction)
{
    // The address is kept and later compared, so `field` must be the column object itself and
    // outlive the list.
    sort_ = &field;
    direction_ = direction;
    // Keeps the "Sort By:" list in step, since searchField prefers its entry to sort_. A column
    // without an entry leaves the choice as it was.
    if (const int named = sortByChoiceOf(&field); named >= 0)
        SortByChoice = named;
    if (pager_)
        load(&RowPager::goToFirst);
}

void KWBSQL1::FORCEHEADERCLICK(const Column& field)
{
    // The first click on a header sorts ascending, the second descending, and a click on another
    // header starts again with ascending.
    sortBy(field, sort_ == &field && direction_ == Direction::Ascending ? Direction::Descending : Direction::Ascending);
}

// Call before open, which brings the choice and the sort column into agreement. A Sortable column
// must have a field, as it is dereferenced here.
const std::vector<SortChoice>& KWBSQL1::offerSortBy()
{
    sortByChoices_ = browse_.sortBy;
    for (const ListColumn& each : browse_.columns) {
        if (each.trait == Sortable)
            sortByChoices_.push_back({each.view.header, *each.field});
    }
    return sortByChoices_;
}

const std::optional<Record>& KWBSQL1::current() const
{
    // The function returns a reference, so an object that outlives the call is needed while there
    // is no pager.
    static const std::optional<Record> none;
    return pager_ ? pager_->current() : none;
}

bool KWBSQL1::fetchCurrent()
{
    // The master is read first, so that its buffer too holds the row this one belongs to.
    if (empty() || (master_ && !master_->fetchCurrent()))
        return false;
    // The list may be older than the database. If the row has gone, the list is loaded again and
    // the caller gets false.
    if (LookupByKey(table(), hasKeyOf(table(), *current())))
        return true;
    RESET();
    window().setStatus("The record no longer exists.");
    return false;
}

bool KWBSQL1::handOver()
{
    if (!fetchCurrent())
        return false;
    // fetchCurrent has filled the list's own table from the database; columns of other tables get
    // the values the list row carries.
    for (const ColumnRef& field : current()->columns()) {
        if (&field->table() != &table())
            field->set(current()->value(*field));
    }
    return true;
}

void KWBSQL1::CALLUPDATE(Request request)
{
    // An insert needs only a master row that still exists, since this list may be empty. The other
    // requests need the current row.
    if (request == RequestInsert ? master_ && !master_->fetchCurrent() : !fetchCurrent())
        return;
    const bool completed = manager_->callForm(*this, browse_.form, request);
    const std::optional<Record> saved = table().buffer().stored;
    // A saved row is found by the key it was stored with, which the form may have given or
    // changed. A change that was not completed rereads that row alone; a deletion or an abandoned
    // insert loads the list around the old place.
    if (completed && request != RequestDelete && saved)
        goTo(hasKeyOf(table(), *saved));
    else if (request == RequestChange)
        REFRESHROWFROMTABLE();
    else
        RESET();
    select();
}

void KWBSQL1::activate(bool byDoubleClick)
{
    // In a lookup a double click selects, which leaves Enter to change the row where the user may.
    const bool selects = selectButton_ && (byDoubleClick || !changeButton.enabled());
    (selects ? *selectButton_ : changeButton).press();
}

bool KWBSQL1::navigate(int key, int page)
{
    constexpr int UsualPage = 15;
    // An arrow moves one row. Paging moves by the number of rows the view reports, or by 15 when
    // it reports none.
    const int rows = key == UpKey || key == DownKey ? 1 : page > 0 ? page : UsualPage;
    if (key == HomeKey)
        pager_->goToFirst();
    else if (key == EndKey)
        pager_->goToLast();
    else if (key == UpKey || key == PageUpKey)
        pager_->move(-rows);
    else if (key == DownKey || key == PageDownKey)
        pager_->move(rows);
    else
        return false;
    currentChanged();
    return true;
}

/// Ctrl+Right and Ctrl+Left sort by the next or the previous column, as they stand; none sorts from the first.
void KWBSQL1::sortByNeighbour(int step)
{
    std::vector<const Column*> sortable;
    // Goes through order_, so neighbours are those on the screen after columns were moved; hidden
    // columns are skipped.
    for (const int index : order_) {
        if (browse_.columns[index].field && browse_.columns[index].view.width > 0)
            sortable.push_back(browse_.columns[index].field);
    }
    if (sortable.empty())
        return;
    const auto at = std::ranges::find(sortable, sort_);
    const int count = static_cast<int>(sortable.size());
    // Adding `count` keeps the remainder from going negative. With 4 columns, a step of 1 from the
    // last gives (3 + 1 + 4) % 4 = 0, and a step of -1 from the first gives (0 - 1 + 4) % 4 = 3.
    const int next = at == sortable.end() ? (step > 0 ? 0 : count - 1)
                                          : (static_cast<int>(at - sortable.begin()) + step + count) % count;
    sortBy(*sortable[next], Direction::Ascending);
}

bool KWBSQL1::takeKey(const Input& input)
{
    if (input.number == CtrlModifier + LeftKey || input.number == CtrlModifier + RightKey)
        sortByNeighbour(input.number == CtrlModifier + RightKey ? 1 : -1);
    else if ((input.number == CtrlModifier + UpKey || input.number == CtrlModifier + DownKey) && sort_)
        sortBy(*sort_, input.number == CtrlModifier + UpKey ? Direction::Ascending : Direction::Descending);
    else if (input.number == InsertKey)
        insertButton.press();
    else if (input.number == DeleteKey)
        deleteButton.press();
    else if (input.number == MouseLeft2 || (input.number == EnterKey && (hasForm() || selectButton_)))
        activate(input.number == MouseLeft2);
    else
        return navigate(input.number, input.extent);
    return true;
}

void KWBSQL1::take(const Input& input)
{
    // For header input the number is the index of the declared column, not its place on the
    // screen.
    const bool isColumn = input.number >= 0 && input.number < std::ssize(order_);
    switch (input.action) {
    case Input::SelectRow:
    case Input::DoubleClick:
        pager_->pick(input.number);
        currentChanged();
        if (input.action == Input::DoubleClick)
            activate(true);
        break;
    case Input::Scroll:
        // Scrolling leaves the current row alone, so only the cells are brought up to date;
        // currentChanged would disturb the table's buffer and the details.
        pager_->extend(input.number < 0 ? -1 : 1);
        formatRows();
        break;
    case Input::ClickHeader:
        if (isColumn && browse_.columns[input.number].field)
            FORCEHEADERCLICK(*browse_.columns[input.number].field);
        break;
    case Input::ResizeColumn:
        if (isColumn)
            column(input.number).width = std::max(input.extent, 1);
        break;
    case Input::MoveColumn:
        if (isColumn) {
            std::erase(order_, input.number);
            // The target place counts without the moved column: moving 0 to place 2 in 0, 1, 2, 3
            // leaves 1, 2, 3 and then gives 1, 2, 0, 3. The limit is taken after the removal, so
            // the last place is the end.
            order_.insert(order_.begin() + std::clamp(input.extent, 0, static_cast<int>(order_.size())), input.number);
        }
        break;
    default:
        break;
    }
}

int KWBSQL1::indexOf(const Column* field) const
{
    const auto found = std::ranges::find(browse_.columns, field, &ListColumn::field);
    // A null field has to be ruled out separately, since the search would match a column that has
    // no field.
    return !field || found == browse_.columns.end() ? -1 : static_cast<int>(found - browse_.columns.begin());
}

ColumnView& KWBSQL1::column(const Column& field)
{
    // The field must belong to one of the list's columns, as indexOf answers -1 for others.
    return column(indexOf(&field));
}

void KWBSQL1::showColumn(const Column& field, bool shown)
{
    // Brings back the declared width, not one that was dragged or restored since.
    column(field).width = shown ? declaredWidths_[indexOf(&field)] : 0;
}

void KWBSQL1::describe(ControlView& view) const
{
    view.lines = browse_.lines;
    ListView& list = view.list;
    for (const ListColumn& each : browse_.columns)
        list.columns.push_back(each.view);
    list.order = order_;
    list.frozen = browse_.frozen;
    list.sortColumn = indexOf(sort_);
    list.descending = direction_ == Direction::Descending;
    list.rows = cells_;
    list.reveal = reveal_;
    if (pager_) {
        list.firstRow = pager_->shift();
        list.moreAbove = pager_->moreAbove();
        list.moreBelow = pager_->moreBelow();
        list.current = pager_->currentIndex();
    }
}

/// As "index:width" of each column from left to right.
void KWBSQL1::UPDATEFORMAT() const
{
    // Two columns that changed places, 40 and 80 wide, are saved as "1:80,0:40".
    std::vector<std::string> columns;
    for (const int index : order_)
        columns.push_back(std::to_string(index) + ':' + std::to_string(browse_.columns[index].view.width));
    const std::string format = joined(columns, ",");
    const std::string& file = LibrarySettings().fileName();
    try {
        // Writes only when the layout differs from the saved one, so an unchanged list leaves the
        // file untouched.
        if (GETINI(formatSection_, "Format", "", file) != format)
            PUTINI(formatSection_, "Format", format, file);
    } catch (const std::system_error&) {
        // Column widths are not worth a message to someone who works from a read-only folder.
    }
}

void KWBSQL1::restoreFormat()
{
    std::vector<int> order;
    std::vector<int> widths;
    for (const std::string& saved : split(GETINI(formatSection_, "Format", "", LibrarySettings().fileName()), ',')) {
        const std::vector<std::string> parts = split(saved, ':');
        // Nothing is applied until the whole text has been read, so a malformed entry leaves the
        // declared layout intact.
        if (parts.size() != 2)
            return;
        order.push_back(Value(parts[0]).as<int>());
        widths.push_back(Value(parts[1]).as<int>());
    }
    // The saved indexes must be exactly those of the present columns: a layout of 3 columns is
    // dropped when the list now has 4. This also keeps the indexes used below within range.
    if (!std::ranges::is_permutation(order, order_))
        return;
    order_ = order;
    // Which columns are hidden stays the window's decision.
    for (std::size_t place = 0; place < order.size(); ++place) {
        // Widths are changed only where both the present and the saved one are above 0, so a
        // hidden column stays hidden and a visible one is not hidden by an old layout.
        if (int& width = column(order[place]).width; width > 0 && widths[place] > 0)
            width = widths[place];
    }
}

} // namespace korva
