// A list box over a query: it pages, sorts, searches, follows a master list and calls its update form.
#pragma once

#include "platform/database/query.h"
#include "platform/harbu/list_column.h"
#include "platform/harbu/request.h"
#include "platform/runtime/controls.h"
#include "platform/runtime/layout.h"

namespace korva {

class RowPager;
class WINDOWMANAGER;

struct SortChoice {
    std::string caption;
    ColumnRef field;
};

enum class ButtonStyle {
    Words,  ///< "Insert", "Change", "Delete"
    Icons,  ///< no captions, only tips
    Detail, ///< "ADD", "Edit", "Delete"
};

/// The declaration of a list.
struct Browse {
    std::string title; ///< of the window, for the main list of a ListWindow
    Query from;
    Condition where;
    std::vector<ListColumn> columns;
    Columns carried;                 ///< fields of joined tables that rules or callers need and no column shows
    std::vector<SortChoice> sortBy;  ///< where the Sortable columns do not give the right captions or order
    const Column* orderBy = nullptr; ///< until the user sorts; else the primary key
    Procedure form;                  ///< serves insert, change and delete
    ButtonStyle buttons = ButtonStyle::Words;
    int frozen = 0; ///< so many columns at the left do not scroll sideways
    int lines = 0;  ///< the height wanted
    bool restoresFormat = false;
    std::string tip = "Browsing Records";
};

/// The current row of the list's own table is in that table's record buffer, which is blank when there is none.
/// The list gets NewSelectionEvent whenever it has loaded or its current row has changed.
class KWBSQL1 : public Control {
public:
    explicit KWBSQL1(Browse browse, States states = Normal);
    KWBSQL1(KWBSQL1&&) = delete;
    ~KWBSQL1() override;

    /// These answer the Insert and Delete keys, Enter, a double click and the toolbar even when the layout leaves them
    /// out. They are disabled without a form or a row to act on, and in a form that only shows its record.
    Button insertButton;
    Button changeButton;
    Button deleteButton;
    [[nodiscard]] Controls updateButtons() { return {insertButton, changeButton, deleteButton}; }
    /// The three buttons for a layout, at the left, followed by `others`.
    template <typename... Others>
    [[nodiscard]] Buttons buttons(Others&&... others)
    {
        return Buttons{insertButton, changeButton, deleteButton, std::forward<Others>(others)..., Spacer{}};
    }

    /// Shows the rows whose `own` fields equal the `masters` fields of the master's current row; none without one.
    void follow(KWBSQL1& master, Columns own, Columns masters);
    [[nodiscard]] bool hasMaster() const { return master_ != nullptr; }

    /// Beside the declared `where`, in place of the filter so far. Reloads an open list from the top.
    void setFilter(Condition filter);
    /// The same, but asked anew at every load, for values that change while the window is open.
    void filterBy(std::function<Condition()> filter) { filter_ = std::move(filter); }
    /// Keeps the rows whose sort column holds the text, or those from that number or date on. Blank keeps all.
    void search(const std::string& text);
    void sortBy(const Column& field, Direction direction = Direction::Ascending);
    /// Sorts by the field, in reverse when it was sorted by it.
    void FORCEHEADERCLICK(const Column& field);
    /// For a search line with a "Sort By:" list, which names the entry SortByChoice of these; none for a list without
    /// sortable columns. The list opens in the order of the entry named, a search looks in its column, and a sort by
    /// another of them names that one.
    const std::vector<SortChoice>& offerSortBy();
    int SortByChoice = 0;
    /// The column of the entry that the "Sort By:" list names; none without one.
    [[nodiscard]] const Column* chosenSortField() const;

    /// Reads the rows again, staying on the current one or, when that is gone, where it was.
    void RESET();
    /// Reads only the current row again.
    void REFRESHROWFROMTABLE();
    /// Reads the rows again and goes to the first that satisfies the condition; without one, as RESET.
    void goTo(const Condition& row);
    /// Up, Down, Home, End or a page key, which moves by `page` rows.
    bool navigate(int key, int page = 0);

    [[nodiscard]] const Table& table() const { return browse_.from.table(); }
    [[nodiscard]] bool empty() const { return !current(); }
    /// All fields of the list's table and the shown and carried ones of joined tables, as last read.
    [[nodiscard]] const std::optional<Record>& current() const;
    /// Reads the current row, and those of the masters, afresh into their record buffers, for a window about to be
    /// called. False when there is none or it has vanished.
    [[nodiscard]] bool fetchCurrent();

    /// To change header or width while the window is open.
    [[nodiscard]] ColumnView& column(const Column& field);
    [[nodiscard]] ColumnView& column(int index) { return browse_.columns.at(index).view; }
    /// Hides the field's column, or brings it back.
    void showColumn(const Column& field, bool shown);

    [[nodiscard]] bool hasForm() const { return static_cast<bool>(browse_.form); }

    /// Makes the list a lookup's: the button and a double click hand over the current row, and it opens on the row
    /// whose key the caller left in the buffer.
    void INITSELECT(Button& button);
    /// Puts the current row, with what it holds of joined tables, into the record buffers.
    [[nodiscard]] bool handOver();

private:
    friend class WINDOWMANAGER;

    void join(WINDOWMANAGER& manager, std::string formatSection);
    void UPDATEFORMAT() const;
    void restoreFormat();

    void open() override;
    void describe(ControlView& view) const override;
    void take(const Input& input) override;
    bool takeKey(const Input& input) override;
    void sortByNeighbour(int step);

    void CALLUPDATE(Request request);
    void activate(bool byDoubleClick);
    void followMaster();
    void load(const std::function<void(RowPager&)>& position);
    void stay(RowPager& pager) const;
    void currentChanged();
    void formatRows();
    [[nodiscard]] Condition conditions() const;
    [[nodiscard]] Condition searchCondition() const;
    [[nodiscard]] const Column* searchField() const;
    /// The entry of the "Sort By:" list for that column; -1 for none.
    [[nodiscard]] int sortByChoiceOf(const Column* field) const;
    void agreeWithSortBy();
    [[nodiscard]] int indexOf(const Column* field) const;

    Browse browse_;
    std::vector<SortChoice> sortByChoices_; ///< of the "Sort By:" list; none without one
    WINDOWMANAGER* manager_ = nullptr;
    std::string formatSection_;
    std::vector<int> order_;
    std::vector<int> declaredWidths_;

    std::function<Condition()> filter_;
    std::string searched_;
    const Column* sort_;
    Direction direction_ = Direction::Ascending;

    KWBSQL1* master_ = nullptr;
    Columns ownLink_;
    Columns masterLink_;
    std::vector<Value> masterKey_;
    std::vector<KWBSQL1*> details_;

    Button* selectButton_ = nullptr;
    Condition start_;

    std::unique_ptr<RowPager> pager_; ///< null until the list is open
    std::shared_ptr<const RowsView> cells_ = std::make_shared<RowsView>();
    int formattedRevision_ = -1;
    int reveal_ = 0;
};

} // namespace korva
