// The list of the current period's cost pre-calculations.
#include "frame/document_list.h"
#include "frame/list_rights.h"
#include "platform/schema/precalc.h"
#include "precalc/windows.h"

namespace korva {

namespace {

const Security& Rights = PreCalculationListRights;

// Rows are limited to the sites from GLO.SITEID1 to GLO.SITEID2 and to GLO.CURRENTPERIOD, so a
// document of another period does not appear even when its site is in range. INI26 is joined for
// the item's description alone.
Browse preCalculations()
{
    // The frozen count goes by the order of the columns: its four are the two icon columns, Entity
    // and Period. A column put in front of these changes which ones it covers.
    return {
        .title = "Cost Precalculation",
        .from = from(INPC).join(INI26, INI26.ItemID == INPC.ItemID),
        .where = between(INPC.SiteID, GLO.SITEID1, GLO.SITEID2) && INPC.PeriodID == GLO.CURRENTPERIOD,
        .columns = {{"P", INPC.Printed, Icon::Printed},
                    {"A", INPC.Approved, Icon::Yes},
                    ListColumn("Entity", INPC.EntityID, "@s10").width(7),
                    ListColumn("Period", INPC.PeriodID, "@n-14").width(6),
                    {"Date", INPC.TrDate, "@d6-"},
                    ListColumn("No", INPC.TrNo, "@s15").width(13),
                    ListColumn("Item ID", INPC.ItemID, "@s30").width(12),
                    ListColumn("Description", INI26.Description, "@s50").width(26),
                    ListColumn("Quantity", INPC.Qty, "@n-25.4").width(13),
                    ListColumn("Manual Ref.", INPC.ManualRef, "@s50").width(16),
                    ListColumn("LabCost", INPC.LabCost, "@n-25.4").width(12),
                    ListColumn("MatCost", INPC.MatCost, "@n-25.4").width(12),
                    ListColumn("OHCost", INPC.OHCost, "@n-25.4").width(12)},
        .sortBy = {{"Date", INPC.TrDate}, {"No", INPC.TrNo}, {"ItemID", INPC.ItemID}, {"Manual Ref.", INPC.ManualRef}},
        .orderBy = &INPC.TrDate,
        .form = FCostPreCalc,
        .frozen = 4};
}

class PreCalcList : public DocumentList {
public:
    PreCalcList() : DocumentList(DocumentKind::PreCalculation, Rights, preCalculations(), Denial::Disable)
    {
        // The controls named here belong to the base class, which is why it gets the browse before
        // this body runs.
        layout(locator, list, Buttons{printButton, reprintButton, approveButton, Spacer{}, selectButton, exitButton});
        // The ampersand marks the shortcut letter, so the two captions need different ones.
        printButton.setCaption("&Print");
        reprintButton.setCaption("&Reprint");
    }
};

} // namespace

void TCostPreCalc()
{
    PreCalcList().RUN();
}

} // namespace korva
