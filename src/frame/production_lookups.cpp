#include "frame/production_lookups.h"

#include "frame/base_components.h"
#include "platform/harbu.h"
#include "platform/schema/items.h"
#include "platform/schema/orders.h"

namespace korva {

namespace {

class ProductionLookup : public ListWindow {
public:
    ProductionLookup(Browse browse, const Columns& components)
        : ListWindow(withBaseComponents(std::move(browse), components))
    {
        layout(locator, list, buttonBar());
    }

private:
    Result INIT() override
    {
        showUsedBaseComponents(list);
        return ResultContinue;
    }
};

Condition isOpenOrder()
{
    return isAnyOf(MFTT.Transcode, {Transcode::ProductionOrder, Transcode::ServiceOrder}) && MFOH2.Approved == 1
           && isClear(MFOH2.Void_) && between(MFOH2.Status, OrderStatus::Released, OrderStatus::Started);
}

Condition isInUsersRanges()
{
    return between(MFOH2.SiteID, GLO.SITEID1, GLO.SITEID2) && MFOH2.EntityID == GLO.CURRENTENTITYID
           && between(MFOH2.PeriodID, GLO.PERIOD1, GLO.PERIOD2);
}

Condition passes(OrderFilter filter, const std::string& workCenter, const Condition& withoutFilter)
{
    const Condition inWorkCenter =
        exists(from(MFOD).where(MFOD.SiteID == MFOH2.SiteID && MFOD.Sys == MFOH2.Sys && MFOD.WCID == workCenter));
    switch (filter) {
    case OrderFilter::WorkCenter:
        return inWorkCenter;
    case OrderFilter::WorkCenterAndOwnTypes:
        return inWorkCenter
               && exists(from(MFTU).where(MFTU.TrType == MFOH2.TrType && MFTU.LoginID == GLO.CURRENTLOGIN));
    }
    return withoutFilter;
}

} // namespace

void runProductionOrderLookup(OrderFilter filter, const std::string& workCenter, const Condition& withoutFilter,
                              Caller procedure)
{
    Browse orders{
        .title = "Select Production Order",
        .from = from(MFOH2).join(INI26, MFOH2.ItemID == INI26.ItemID).join(MFTT, MFOH2.TrType == MFTT.TrType),
        .where = isOpenOrder() && isInUsersRanges() && passes(filter, workCenter, withoutFilter),
        .columns = {{"No", MFOH2.TrNo, "@s15"},
                    {"Date", MFOH2.TrDate, "@d6-"},
                    {"ItemID", MFOH2.ItemID, "@s30"},
                    {"Description", INI26.Description, "@s50"},
                    {"Manual Ref.", MFOH2.TrManualRef, "@s25"},
                    {"Other Ref.", MFOH2.TrManualRef2, "@s25"},
                    {"Qty Order", MFOH2.Qty_ordered, "@n-19.4"},
                    {"UnitID", MFOH2.UnitID, "@s10"}},
        .carried = {INI26.ItemID, MFTT.TrType, MFTT.Transcode},
    };
    ProductionLookup(std::move(orders), {MFOH2.BaseComp1, MFOH2.BaseComp2, MFOH2.BaseComp3, MFOH2.BaseComp4})
        .RUN(procedure);
}

void runProductionRequestLookup(const Condition& also, Caller procedure)
{
    const Query orders = from(MFOH2).where(MFOH2.TrManualRef2 == vMFPR.TrNoSeq && MFOH2.Status != OrderStatus::Closed);
    Browse requests{
        .title = "Select Production Request",
        .from = from(vMFPR)
                    .join(PRH, vMFPR.SiteID == PRH.SiteID && vMFPR.Sys == PRH.Sys)
                    .join(INI26, vMFPR.ItemID == INI26.ItemID),
        .where = vMFPR.Approved == 1 && isSet(vMFPR.PeriodID) && exists(orders) && also,
        .columns = {{"Request No", vMFPR.TrNoSeq, "@s26"},
                    {"Date", vMFPR.TrDate, "@d6-"},
                    {"Item ID", vMFPR.ItemID, "@s30"},
                    {"Description", INI26.Description, "@s50"},
                    {"Manual Ref.", vMFPR.TrManualRef, "@s25"},
                    {"Other Ref.", vMFPR.TrManualRef2, "@s25"},
                    {"Qty Order", PRH.QT, "@n-25.4"},
                    {"Unit ID", PRH.UnitID, "@s5"}},
        .carried = {INI26.ItemID, PRH.SiteID, PRH.Sys},
    };
    ProductionLookup(std::move(requests), {PRH.BaseComp1, PRH.BaseComp2, PRH.BaseComp3, PRH.BaseComp4}).RUN(procedure);
}

} // namespace korva
