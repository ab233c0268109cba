// The list of inspection sheets, and giving one another number.
#include "frame/document_list.h"
#include "frame/list_rights.h"
#include "frame/renumbering.h"
#include "inspection/sheet_approval.h"
#include "inspection/windows.h"
#include "platform/schema/inspection.h"
#include "platform/schema/items.h"
#include "platform/schema/system.h"

namespace korva {

namespace {

constexpr const char* Title = "Inspection Sheet";

const Security& Rights = SheetListRights;

Browse sheets()
{
    // The join supplies the item's description, both as a column and as a sort order.
    return {.title = Title,
            .from = from(INIIS).join(INI26, INI26.ItemID == INIIS.ItemID),
            .columns = {{"V", INIIS.Void_, Icon::Void},
                        {"Pr", INIIS.Printed, Icon::Printed},
                        {"A", INIIS.Approved, Icon::Yes},
                        ListColumn("Period", INIIS.PeriodID, "@n-14").width(6),
                        {"Date", INIIS.Date_, "@d6-"},
                        ListColumn("No", INIIS.LaNo, "@s50").width(12),
                        ListColumn("Receiving No", INIIS.OrderNo, "@s15").width(12),
                        ListColumn("ItemID", INIIS.ItemID, "@s30").width(12),
                        ListColumn("Description", INI26.Description, "@s50").width(30),
                        {"Inspection Date", INIIS.InspectionDate, "@d6-"},
                        ListColumn("Quantity", INIIS.Qty, "@n-25.4").width(14),
                        ListColumn("Size", INIIS.Size_, "@s50").width(16),
                        ListColumn("V", INIIS.Remark1, "@s100").width(22)},
            .sortBy = {{"ItemID", INIIS.ItemID},
                       {"Description", INI26.Description},
                       {"Receiving No", INIIS.OrderNo},
                       {"No", INIIS.LaNo},
                       {"Inspection Date", INIIS.InspectionDate}},
            .form = FINItemInspect};
}

// Either of the two closed states counts. Without a row in VQP for the current period the answer
// is false, so the period is then taken as open.
bool currentPeriodIsClosed()
{
    return from(VQP)
        .where(VQP.PeriodID == GLO.CURRENTPERIOD
               && isAnyOf(VQP.ClosingStatus2, {PeriodStatus::Closed, PeriodStatus::PermanentlyClosed}))
        .any();
}

// Adds one rule to the general document list: while the current period is closed, sheets can be
// neither inserted nor approved here. The answer of the query is kept in periodClosed, which the
// condition on the buttons reads, so that testing the condition costs no query of its own.
class SheetList : public VoidableDocumentList {
public:
    SheetList()
        : VoidableDocumentList(DocumentKind::InspectionSheet, Rights, sheets(), ChangeLANo, sheetApprovalChecks())
    {
        // Read again after every event, because the period can be closed, or another one become
        // current, while the list stays open.
        afterEveryEvent([this] { periodClosed = currentPeriodIsClosed(); });
        setWhen({list.insertButton, approveButton}, Disabled, [this] { return periodClosed; });
    }

private:
    // Starting with true keeps both buttons disabled at first. With false, a sheet could be
    // inserted into a closed period before the first reading.
    bool periodClosed = true; ///< until it has been read
};

} // namespace

void TINItemInspect()
{
    SheetList().RUN();
}

// SheetList hands this function to its base class as the way to renumber. Only the kind of
// document and the texts are set here; runRenumbering does the work.
void ChangeLANo()
{
    runRenumbering({.kind = DocumentKind::InspectionSheet,
                    .title = "Change with TRNo",
                    .oldPrompt = "TRNo",
                    .newPrompt = "Change with LANo",
                    .whenTaken = "Transaction No have been exists",
                    .icon = Icon::Stop});
}

} // namespace korva
