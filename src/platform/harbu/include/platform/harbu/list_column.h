// One column of a list: its header, and what it shows of each row.
#pragma once

#include "platform/database/table.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/view.h"

#include <functional>

namespace korva {

enum ColumnTrait {
    Plain,
    Sortable, ///< offered in the window's "Sort By:" list; a click on the header sorts by any column with a field
};

class ListColumn {
public:
    /// Sees all fields of the list's own table, and those of joined tables that the list shows or carries.
    using Compute = std::function<Value(const Record&)>;

    ListColumn(std::string header, const Column& field, Picture picture, ColumnTrait trait = Plain);
    /// Shows the icon when the field is set.
    ListColumn(std::string header, const Column& field, Icon icon);
    /// Shows what `compute` answers; with a field, it sorts by that.
    ListColumn(std::string header, const Column& field, Compute compute, Picture picture, ColumnTrait trait = Plain);
    ListColumn(std::string header, Compute compute, Picture picture);
    ListColumn(const ListColumn&);
    ~ListColumn();

    /// Under a header shared with its neighbours.
    [[nodiscard]] ListColumn under(std::string group) const;
    /// In characters, where the picture's width does not suit; 0 hides the column.
    [[nodiscard]] ListColumn width(int characters) const;
    [[nodiscard]] ListColumn aligned(Alignment alignment) const;

    [[nodiscard]] CellView cell(const Record& row) const;

    ColumnView view;
    const Column* field = nullptr;
    ColumnTrait trait = Plain;

private:
    Compute compute_;
    Picture picture_;
    Icon icon_ = Icon::None;
};

} // namespace korva
