// Defines the record of every table and view. Each header includes what its views read, which therefore comes first.
#define KORVA_DEFINE_RECORDS

#include "platform/schema/approval.h"
#include "platform/schema/calendar.h"
#include "platform/schema/certificate.h"
#include "platform/schema/claims.h"
#include "platform/schema/costcode.h"
#include "platform/schema/exception_log.h"
#include "platform/schema/finance.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"
#include "platform/schema/items.h"
#include "platform/schema/itemspec.h"
#include "platform/schema/orders.h"
#include "platform/schema/partners.h"
#include "platform/schema/precalc.h"
#include "platform/schema/production.h"
#include "platform/schema/reports.h"
#include "platform/schema/routing.h"
#include "platform/schema/system.h"
#include "platform/schema/workcenter.h"

const korva::Table& korva::workCenterTable()
{
    return MFW;
}

// Finds the record by the name of the table it copies, not by address: for INICAD the first three
// candidates fail and MFCK4, declared with INICAD, is returned.
const korva::MF_ClaimKept& korva::keptRowsOf(const Table& table)
{
    // This list is separate from the KEPT declarations in claims.h: a record added there must be
    // added here too, or the lookup ends in the throw below although the record exists.
    for (const MF_ClaimKept* kept : {&MFCK1, &MFCK2, &MFCK3, &MFCK4, &MFCK5, &MFCK6, &MFCK7})
        if (kept->rows.base.name() == table.name())
            return *kept;
    throw std::logic_error("No claim keeps the rows of " + std::string(table.name()));
}
