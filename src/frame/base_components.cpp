/*
 * Adds the four base components to a list as joined columns and later shows only those that the
 * configuration has switched on. Both steps go through the same array, so the number in the
 * heading and in the setting's name is its index plus 1.
 */
#include "frame/base_components.h"

#include "platform/harbu/configuration.h"
#include "platform/schema/items.h"

#include <array>

namespace korva {

namespace {

constexpr std::array ComponentItems{&INBaseComp1, &INBaseComp2, &INBaseComp3, &INBaseComp4};

} // namespace

Browse withBaseComponents(Browse browse, const Columns& components)
{
    for (std::size_t index = 0; index < ComponentItems.size(); ++index) {
        const INItem& item = *ComponentItems[index];
        // `components` must hold a column for each of the four items, in the same order, as at()
        // throws if one is lacking.
        browse.from = browse.from.join(item, *components.at(index) == item.ItemID);
        browse.columns.push_back(
            ListColumn{"Base Component " + std::to_string(index + 1), item.Description, "@s50"}.width(20));
        browse.carried.push_back(item.ItemID);
    }
    return browse;
}

void showUsedBaseComponents(KWBSQL1& list)
{
    for (std::size_t index = 0; index < ComponentItems.size(); ++index) {
        // A missing setting reads as "0", which hides the column.
        const std::string setting = GETCONFIG("MF_UseBaseComp" + std::to_string(index + 1), "G", "G", "0");
        list.showColumn(ComponentItems[index]->Description, setting != "0");
    }
}

} // namespace korva
