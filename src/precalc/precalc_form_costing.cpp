/*
 * Turns a batch into costs in two steps. Apply stores the document, checks routings and bills of
 * material and has a database procedure fill the lines; Simulate Cost then has another procedure
 * calculate the costs, from which the grid derives discounts and price. The flag applied links the
 * steps: it is set when Apply yields lines and enables the second button. Checks that need scratch
 * tables run under a session number of their own, and database errors end in a message instead of
 * leaving the handlers.
 */
#include "platform/routines/precalculation.h"
#include "platform/routines/product_structure.h"
#include "platform/routines/structure_checks.h"
#include "precalc/precalc_form.h"

#include <algorithm>

namespace korva {

namespace {

using costing::StandardBill;
using costing::StandardRouting;

constexpr const char* MustHaveRouting = " must have routing with ID = 1 and Up to Qty >= Qty to Precalc";

// Returns ResultEventDone so that a caller can show the text and end its event in one statement.
Result refuse(const std::string& text)
{
    message(text, "Warning", Icon::Warning);
    return ResultEventDone;
}

Result reportFailure(const std::string& prefix, const DatabaseError& failure)
{
    message(prefix + failure.what(), "", Icon::Stop);
    return ResultEventDone;
}

/// Runs a check under a number of its own in its scratch table, where nothing stays.
template <typename Check>
auto inScratchSession(const Field<int>& sessions, Check check)
{
    // Number, check and deletion form one transaction. The answer is taken before the rows go, so
    // a check must read all it needs from the scratch table itself, as routingComplaint does for
    // the item's name.
    return atomically([&] {
        const int session = nextNumber(sessions);
        const auto answer = check(session);
        deleteFrom(sessions.table(), sessions == session);
        return answer;
    });
}

/// Blank when all routings can be used.
std::string routingComplaint(int session)
{
    const RoutingFault fault =
        DBA::MF_CheckRoutingExpired(session, INPC.ItemID(), StandardRouting, INPC.Qty(), INPC.TrDate());
    if (fault == RoutingFault::None)
        return "";
    if (fault == RoutingFault::SomeOperationsExpired)
        return "One or more operations are not effective.";
    // Several items can have the same fault; the message names the first by level and sequence
    // number.
    const std::string item = from(MFTRE)
                                 .where(MFTRE.SessionID == session && MFTRE.Status_ == fault)
                                 .orderBy(MFTRE.Level_)
                                 .orderBy(MFTRE.SeqNo)
                                 .value(MFTRE.ItemBOM);
    return "Item ID = " + item
           + (fault == RoutingFault::NoRouting ? MustHaveRouting : " with routing ID = 1 has no effective operation");
}

bool billsHaveGaps(int session)
{
    return DBA::MF_CheckBOMExpired(session, INPC.ItemID(), StandardBill, INPC.TrDate());
}

// Returns ResultContinue only when Apply may go on. Unusable routings and bills across sites
// refuse outright, while gaps in the bills only raise a question, with No as the default answer.
Result checkStructure()
{
    if (const std::string complaint = inScratchSession(MFTRE.SessionID, routingComplaint); !complaint.empty())
        return refuse(complaint);
    if (inScratchSession(MFTBE.SessionID, billsHaveGaps)
        && ask("One or more BOM are not effective.|Do you want to continue?", "Question", Icon::Question,
               {Answer::Yes, Answer::No}, Answer::No)
               == Answer::No)
        return ResultEventDone;
    if (DBA::MF_CheckBOMCrossSite("", INPC.ItemID(), StandardBill))
        return refuse("There are one or more Build Of Material that have different site location with another");
    return ResultContinue;
}

/// On any routing of a line's item, not only on the line's own.
bool hasBlockedMachine(const Document& document)
{
    // If a line uses routing 1 and the same item also has a routing 2 with a blocked machine, the
    // simulation is still refused.
    return from(INPCD)
        .joinMany(MFR1, MFR1.ItemID == INPCD.ItemID)
        .joinMany(MFR2, MFR2.Sys == MFR1.sys)
        .joinMany(MFR3, MFR3.Sys2 == MFR2.Sys2)
        .join(MFM, MFM.McID == MFR3.McID)
        .where(document.rowsIn(INPCD) && MFM.Blocked_ == 1)
        .any();
}

void clearCosts()
{
    // Clears the fields of the record in memory only; the caller has to store the document
    // afterwards.
    for (const ColumnRef cost : preCalculationCosts())
        cost->clear();
}

} // namespace

void PreCalcForm::addCostingRules()
{
    applyButton.onAccepted([this] { return apply(); });
    simulateButton.onAccepted([this] { return simulate(); });
    // The window works on stored rows, so it opens only if keepForCancel() returns true.
    detailButton.onAccepted([this] {
        // Its result rows can be changed and deleted there.
        if (keepForCancel())
            call([] { TINCostPreCalcResult(INPC.SiteID(), INPC.Sys()); });
    });
}

Result PreCalcForm::apply()
{
    if (lacksSalesOrder()) {
        refuse("Sales Order No must be entry");
        return salesOrder.select();
    }
    if (!customer.blank() && INPC.TOPID.isBlank()) {
        refuse("TOP ID must be entry");
        return terms.select();
    }
    // The edits are stored before the structure is checked, so they remain after a refusal. The
    // flag applied is not touched then: after a changed item, quantity or date it is still false,
    // and Simulate Cost stays disabled.
    editDocument([this] { storeBatch(); });
    if (const Result checked = checkStructure(); checked != ResultContinue)
        return checked;
    try {
        editDocument([] {
            DBA::IN_InsCostPreCalcDtl(INPC.SiteID(), INPC.Sys(), INPC.ItemID(), INPC.Qty(), StandardBill,
                                      StandardRouting);
        });
    } catch (const DatabaseError& failure) {
        return reportFailure("Error on FCostPreCalc - ", failure);
    }
    // The list must be read again before it is asked whether it is empty; otherwise the answer
    // would be about the lines from before the procedure ran.
    lines.RESET();
    applied = !lines.empty();
    return applied ? ResultContinue : refuse(std::string("Item ID") + MustHaveRouting);
}

/// The results of another item, quantity or day go in the transaction that stores the new ones.
void PreCalcForm::storeBatch()
{
    const auto edited = [this](ColumnRef field) { return field->value() != stored()->value(*field); };
    // Has to be worked out before storeDocument, while the stored row still differs. With 100
    // stored and 120 entered this is true; after storing, both would be 120.
    const bool anotherBatch = std::ranges::any_of(Columns{INPC.ItemID, INPC.Qty, INPC.TrDate}, edited);
    storeDocument();
    if (!anotherBatch || !RereadRow(INPC))
        return;
    deleteFrom(INPCR, document().rowsIn(INPCR));
    clearCosts();
    // Percentages and margin stay, so amounts and price must be brought in line with the cleared
    // costs: 10 percent of a cost of 0 leaves an amount of 0.
    costs.recompute();
    storeDocument();
}

Result PreCalcForm::simulate()
{
    if (hasBlockedMachine(document()))
        return refuse("Cannot simulate order because one or more routing has blocked Machine ID");
    // The procedure works in the database from the document's key, so edits still in memory must
    // be stored first.
    storeDocument();
    std::string unpriced;
    try {
        unpriced = calculate();
    } catch (const DatabaseError& failure) {
        return reportFailure("Error on FcostPreCalc - ", failure);
    }
    // Rows in vINCNPP bring up the alert window even when the calculation reported no item without
    // a price list.
    if (from(vINCNPP).where(document().rowsIn(vINCNPP)).any())
        call([] { TINCostPreCalcAlert(INPC.SiteID(), INPC.Sys()); });
    if (!unpriced.empty())
        message("Simulate Cost failed. |Item ID \"" + unpriced + "\" has no Price List", "Process", Icon::Warning);
    lines.RESET();
    return ResultContinue;
}

/// The net amounts and the price are stored with the costs, so that a later Cancel leaves them agreeing.
std::string PreCalcForm::calculate()
{
    const Progress progress(*this, "Please wait, cost pre-calculation is running ...");
    std::string unpriced;
    editDocument([&] {
        unpriced =
            DBA::IN_CostPreCalc(INPC.SiteID(), INPC.Sys(), INPC.ItemID(), StandardBill, StandardRouting, session);
        // The procedure writes its costs to the database, so the record is reread before the grid
        // recomputes. With a new cost of 200 and a discount of 10 percent, the amount becomes 20
        // and the net 180; without the reread the old cost would be used.
        if (RereadRow(INPC))
            costs.recompute();
        storeDocument();
    });
    return unpriced;
}

} // namespace korva
