// The search line above a list: the locator entry, and the "Sort By:" list where there is one.
#pragma once

#include "platform/harbu/browse_list.h"

namespace korva {

class KWBLOCMANAGER : public Row {
public:
    /// Searches and sorts `list`.
    explicit KWBLOCMANAGER(KWBSQL1& list);
    KWBLOCMANAGER(KWBLOCMANAGER&&) = delete;

    /// From now on it searches whichever of the lists last had the focus.
    void share(KWBSQL1& list);

    std::string LocatorText;
    Entry entry{"&Search:", LocatorText, "@s200"};
    Button clearButton{"", Icon::Clear, Skip, "Clear Locator"};

private:
    void search();

    KWBSQL1& sorted_;
    KWBSQL1* target_;
    KWBSQL1* searched_;
    DropList sortList_{"Sort By:", sorted_.SortByChoice};
    Button sortButton_{"", Icon::Sort, Normal, "Click again for reverse sorting,\nwithout changing the sort by."};
};

} // namespace korva
