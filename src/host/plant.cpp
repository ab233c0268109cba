/*
 * Creates a plant's tables and first rows inside the single callback given to createTables, so
 * that a failure in any step undoes them all. The rows written here come first, then the calendar
 * from seed.h, then the SQL files of the init folder, which can therefore refer to both.
 */
#include "host/plant.h"

#include "host/seed.h"
#include "platform/database/ddl.h"
#include "platform/database/write.h"
#include "platform/schema/finance.h"
#include "platform/schema/production.h"
#include "platform/schema/system.h"

namespace korva {

void initializePlant(const std::function<void()>& andAlso, const PlantNames& names)
{
    createTables([&] {
        insertInto(VQS1, {{VQS1.SiteID, "MAIN"}, {VQS1.Description, names.site}});
        insertInto(VQE, {{VQE.EntityID, "MAIN"}, {VQE.Description, names.company}});
        // Only USD gets a written-out description; for "EUR" the description is "EUR" too.
        insertInto(VQC, {{VQC.CurrencyID, names.currency},
                         {VQC.Description, names.currency == "USD" ? "US dollar" : names.currency}});
        insertInto(VQS, {{VQS.SetupNo, 1}, {VQS.Currency1, names.currency}, {VQS.Currency2, names.currency}});
        insertInto(VQSMF, {{VQSMF.SetupNo, 1},
                           {VQSMF.DetailMFCaption1, "Extra Field 1"},
                           {VQSMF.DetailMFCaption2, "Extra Field 2"},
                           {VQSMF.DetailMFCaption3, "Extra Field 3"},
                           {VQSMF.DetailMFCaption4, "Extra Field 4"}});
        addPeriodsAndYears(today().year(), today().year());
        registerStandardRows();
        // Calling an empty std::function would throw. Running last, the caller's step finds the
        // plant complete.
        if (andAlso)
            andAlso();
    });
}

void registerStandardRows()
{
    atomically([] { runSharedScripts("init"); });
}

} // namespace korva
