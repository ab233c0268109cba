/*
 * Joins a search entry, and a sort choice where the list offers one, to one or more lists.
 * Selecting a shared list makes it the target of the next search, while sorting stays with the
 * list given to the constructor.
 */
#include "platform/harbu/locator.h"

namespace korva {

KWBLOCMANAGER::KWBLOCMANAGER(KWBSQL1& list) : sorted_(list), target_(&list), searched_(&list)
{
    share(list);
    entry.setTip("Enter search data and press tab...");
    entry.setWidth(25);
    entry.onAccepted([this] { search(); });
    clearButton.onAccepted([this] {
        LocatorText.clear();
        search();
    });
    add(entry, clearButton, Spacer{});
    const std::vector<SortChoice>& choices = sorted_.offerSortBy();
    if (choices.empty())
        return;

    std::vector<Item> SortByQueue;
    // Each item carries its index, counted from 0 in the order of the choices.
    for (const SortChoice& choice : choices)
        SortByQueue.push_back({choice.caption, SortByQueue.size()});
    sortList_.setItems(std::move(SortByQueue));
    sortButton_.onAccepted([this] {
        if (const Column* field = sorted_.chosenSortField())
            sorted_.FORCEHEADERCLICK(*field);
    });
    add(sortList_, sortButton_);
}

void KWBLOCMANAGER::share(KWBSQL1& list)
{
    list.onSelected([this, &list] { target_ = &list; });
}

void KWBLOCMANAGER::search()
{
    // No list stays narrowed by a text that is no longer shown.
    if (searched_ != target_)
        searched_->search({});
    // Remembered so that a later search in another list can first lift this one's narrowing.
    searched_ = target_;
    target_->search(LocatorText);
}

} // namespace korva
