// The demo plant, made so that every exported window finds a row to open on, and the administrator signed in to it.
#pragma once

#include "host/demo.h"
#include "host/sign_in.h"
#include "platform/database/write.h"
#include "platform/schema/precalc.h"
#include "platform/schema/system.h"

namespace korva::script {

/// In a fresh database.
inline void prepareForEveryWindow()
{
    setToday(Date(2024, 3, 15));
    createDemoPlant();
    // FINCostPreCalcResult declines to change a manufactured child, so the first row of a result must not be one.
    deleteFrom(INPCR,
               exists(from(INI26).where(INI26.ItemID == INPCR.Child && INI26.ItemType == ItemType::Manufactured)));
    signIn("ADMIN", from(VQS1).value(VQS1.SiteID), entitiesOf("ADMIN").at(0));
}

} // namespace korva::script
