// An index for the order in which a long list opens. A plain Index does not serve, since a query sorts null as blank.
#pragma once

#include "platform/database/table.h"

namespace korva {

/// Declared in a table, like its keys: the rows that agree in `pinned`, by `sorted` and then by the primary key.
struct ListOrder {
    ListOrder(const Column& sorted, Columns pinned = {});
    ListOrder(const ListOrder&) = delete;

    const Column& sorted;
    Columns pinned;
};

[[nodiscard]] std::vector<const ListOrder*> listOrdersOf(const Table& table);

} // namespace korva
