/*
 * Decides whether an inspection sheet may be approved, and removes its location transfer when an
 * approval is taken back. Before an approval, the results, the quantities and the set-up for the
 * transfer are tested in that order, and the first failure is returned as the refusal. After an
 * unapproval, the transfer is deleted unless it is posted or its removal would make stock
 * negative. An empty optional means no objection throughout.
 */
#include "inspection/sheet_approval.h"

#include "platform/routines/sheet_transfer.h"
#include "platform/schema/finance.h"
#include "platform/schema/inspection.h"
#include "platform/schema/inventory.h"

#include <algorithm>

namespace korva {

namespace {

bool lacksResults(const Record& sheet)
{
    const Columns samples{INIISD.Sample1,  INIISD.Sample2,  INIISD.Sample3,  INIISD.Sample4,  INIISD.Sample5,
                          INIISD.Sample6,  INIISD.Sample7,  INIISD.Sample8,  INIISD.Sample9,  INIISD.Sample10,
                          INIISD.Sample11, INIISD.Sample12, INIISD.Sample13, INIISD.Sample14, INIISD.Sample15};
    // The join to the template leaves out result lines whose Seq it does not have, and the filter
    // leaves out headers that cannot be filled. A sheet with no line left passes the test.
    const Query fillable = from(INIISD)
                               .innerJoin(INISTD, INISTD.TplID == sheet[INIIS.TplID] && INISTD.Seq == INIISD.Seq)
                               .where(INIISD.LaNo == sheet[INIIS.LaNo] && INISTD.UseHD != LineKind::UnfillableHeader);
    // One wholly blank line is enough to refuse the sheet, while a single filled sample is enough
    // for a line.
    return std::ranges::any_of(fillable.select(samples).rows(), [&](const Record& line) {
        return std::ranges::all_of(line.valuesOf(samples), &Value::isBlank);
    });
}

bool hasRates(const std::string& rateType, Date day)
{
    // Wants at least one rate row in a period of this type that holds the day; the first and last
    // day of the period count as inside.
    return from(VQX4)
        .innerJoin(VQX3, VQX3.XRPeriod == VQX4.XRPeriod)
        .innerJoin(VQXT, VQXT.XRType == VQX3.XRType)
        .where(VQXT.XRType == rateType && VQX3.Date1 <= day && VQX3.Date2 >= day)
        .any();
}

std::optional<Refusal> checkTransferSetUp(const Record& sheet)
{
    const std::optional<Record> type = findRow(MFTT, {sheet[INIIS.TrType]});
    // A type that creates no transfer needs none of the set-up below.
    if (!type || (*type)[MFTT.CreateLocTrf_] != 1)
        return std::nullopt;

    const std::optional<Record> transferType =
        from(VQT)
            .where(VQT.TrType == (*type)[MFTT.RCP_Create] && VQT.TransCode == InventoryTranscode::LocationTransfer)
            .first();
    if (!transferType)
        return accessDenied("Location Transfer type in master transaction type has not been set.");
    // The goods have passed, so the target must exist and be neither a QA location nor blocked.
    if (!from(INL).where(INL.LocationID == (*type)[MFTT.ISS_Create] && isClear(INL.QA_) && isClear(INL.Blocked)).any())
        return accessDenied("QC passed Location ID in master transaction type has not been set.");
    const Date day = sheet[INIIS.Date_];
    if (!hasRates((*transferType)[VQT.XRType1], day) || !hasRates((*transferType)[VQT.XRType2], day))
        return accessDenied("Exchange Rate is not set.");
    return std::nullopt;
}

std::optional<Refusal> checkSheet(const Record& sheet)
{
    if (lacksResults(sheet))
        return Refusal{"Result for this inspection sheet is empty", Icon::Stop};
    // Tested on its own because zero would pass the next test, 0 + 0 being equal to 0. With a
    // quantity of 100, 90 accepted and 10 rejected pass there, while 90 and 5 are refused.
    if (sheet[INIIS.Qty] == 0)
        return accessDenied("Cannot approve inspection sheet that have no quantity.");
    if (sheet[INIIS.QtyAccepted] + sheet[INIIS.QtyRejected] != sheet[INIIS.Qty])
        return accessDenied(
            "Cannot approve inspection sheet whose total of quantity accepted and rejected is not equal with "
            "total quantity.");
    return checkTransferSetUp(sheet);
}

/// A sheet that still has enough approvals keeps its transfer.
std::optional<Refusal> takeTransferBack(const Record& sheet)
{
    const std::string number = sheet[INIIS.LaNo];
    // Runs after the unapproval, so a count other than 0 means that approvals remain.
    if (sheet[INIIS.Approved] != 0 || !DBA::MF_CheckUnapproveInspectionSheet(number))
        return std::nullopt;
    // Asked before the deletion, so that a posted transfer is left untouched.
    if (hasPostedTransfer(number))
        return accessDenied("Cannot unapprove Inspection Sheet whose posted Location Transfer.");
    // This call does the deletion; a result of 1 is reported as negative stock.
    if (DBA::MF_InspectionSheetDelLocTrans(number) == 1)
        return accessDenied("Cannot unapprove Inspection Sheet that causes negative stock.");
    return std::nullopt;
}

} // namespace

ApprovalChecks sheetApprovalChecks()
{
    return {.beforeApproval = checkSheet, .afterUnapproval = takeTransferBack};
}

} // namespace korva
