// The lookups of templates, items and customers.
#include "frame/customer_limit.h"
#include "itemspec/windows.h"
#include "platform/harbu.h"
#include "platform/schema/items.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/partners.h"

namespace korva {

namespace {

// Turns the setting into a condition on customers. 0 sets no limit, 1 admits those that
// customerOfUsersEntities lets through, and any other value, such as 2, admits none. A mistaken
// setting therefore hides customers instead of showing too many.
Condition withinUserLimit()
{
    const auto limit = configured("QRT_Customer_UserLimited").integer();
    return limit == 0 ? Condition() : limit == 1 ? customerOfUsersEntities() : Condition::never();
}

} // namespace

void SelectINItemSpecTpl()
{
    runLookup({.title = "Select Template Item Specification ",
               .from = from(INIST),
               .columns = {{"Template ID", INIST.TplID, "@n-14"}, {"Description", INIST.Desc_, "@s50"}}});
}

// Offers only items that are not blocked. The item field of the specification form sets the same
// condition, so the two should change together.
void SelectINVItem()
{
    runLookup({.title = "Select Item",
               .from = from(INI26),
               .where = isClear(INI26.Blocked),
               .columns = {{"Item ID", INI26.ItemID, "@s30", Sortable},
                           {"Description", INI26.Description, "@s50", Sortable},
                           {"Unit ID", INI26.Inventory_Unit, "@s10", Sortable}}});
}

void SelectCustomers()
{
    // As plain SQL, so that a customer of whom it is not known whether he is blocked stays out too.
    const Condition notBlocked(Sql{"ARC7.BlockAR_ <> 1"});
    // A customer must meet both conditions. The limit is worked out anew each time the lookup
    // opens, so a changed setting takes effect without a change here.
    runLookup({.title = "Select Customer",
               .from = from(ARC7),
               .where = notBlocked && withinUserLimit(),
               .columns = {{"ID", ARC7.CustID, "@s10", Sortable},
                           {"Name", ARC7.CustName, "@s50", Sortable},
                           {"Address", ARC7.Address, "@s200", Sortable},
                           {"City", ARC7.City, "@s25", Sortable},
                           {"Post Code", ARC7.PostCode, "@s10", Sortable},
                           {"Phones", ARC7.Phones, "@s25", Sortable},
                           {"Telex", ARC7.Telex, "@s25", Sortable},
                           {"Fax", ARC7.Fax, "@s25", Sortable},
                           {"Email", ARC7.email, "@s40", Sortable}}});
}

} // namespace korva
