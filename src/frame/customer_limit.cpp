/*
 * Builds a correlated condition that keeps an ARC7 row when ARGD ties its GL_GroupID to an entity
 * listed for the current login in VQLE.
 */
#include "frame/customer_limit.h"

#include "platform/runtime/globals.h"
#include "platform/schema/partners.h"
#include "platform/schema/system.h"

namespace korva {

Condition customerOfUsersEntities()
{
    return exists(from(ARGD)
                      .innerJoin(VQLE, VQLE.EntityID == ARGD.EntityID && VQLE.LoginID == GLO.CURRENTLOGIN)
                      .where(ARGD.ID == ARC7.GL_GroupID));
}

} // namespace korva
