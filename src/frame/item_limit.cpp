#include "frame/item_limit.h"

#include "platform/harbu/configuration.h"
#include "platform/runtime/globals.h"
#include "platform/schema/items.h"
#include "platform/schema/system.h"

namespace korva {

Condition itemOfUsersGroups()
{
    // As plain SQL, so that a null group does not count as group 0.
    return Condition(Sql{"INI26.ItemGroupID BETWEEN ? AND ?", {GLO.RANGE1, GLO.RANGE2}});
}

Condition itemOfUsersEntities()
{
    const Decimal limited = configured("QRT_Item_UserLimited").decimal();
    if (limited != 1)
        return limited == 0 ? Condition() : Condition::never();
    return exists(from(INGD)
                      .innerJoin(VQLE, VQLE.EntityID == INGD.EntityID && VQLE.LoginID == GLO.CURRENTLOGIN)
                      .where(INGD.ID == INI26.GL_GroupID));
}

} // namespace korva
