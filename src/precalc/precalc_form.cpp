/*
 * Builds the pre-calculation form, sets who may use which control and when, and handles its
 * opening, completion and closing. The constructor lays out the tabs and then attaches rights,
 * states and the rules of the header, purchasing and costing parts. Most states are conditions
 * over INPC and the flags applied and mayApply, so handlers change the data or a flag and the
 * controls follow. INIT opens a session row that the cost calculation needs, and KILL removes it.
 */
#include "precalc/precalc_form.h"
#include "frame/list_rights.h"

#include "platform/routines/currency.h"

namespace korva {

namespace {

constexpr DocumentKind PreCalculation = DocumentKind::PreCalculation;

// The names must agree with those that addRights passes to govern and granted, including the ones
// it puts together from a prefix and a suffix.
constexpr Security Rights{"FCostPreCalc",
                          "Access|TrDate||Change||ImmApp|Apply|SimulateCost|Detail|Labor Disc Pct|Labor Disc Amt|"
                          "Material Disc Pct|Material Disc Amt|Machine Disc Pct|Machine Disc Amt|WC Disc Pct|"
                          "WC Disc Amt|Est Margin Pct|Est Sales Price|TrTime|RestrictUsePriceList"};

} // namespace

PreCalcForm::PreCalcForm()
    : DocumentForm(PreCalculation, "Update the INCostPreCalc File", {.storedAtOnce = true, .dropsTypedNumber = true})
{
    // Returns a function rather than a value, so the texts show whatever shownRatePeriod holds
    // when they are drawn. The field is captured by reference and must therefore outlive the form,
    // as the columns of VQX3 do; a temporary would dangle.
    const auto ofRatePeriod = [this](const Column& field) {
        return [this, &field] { return shownRatePeriod.value(field); };
    };
    layout(Tabs{Tab{"General", Row{Form{Row{date, time}, type, number, item, Row{quantity, Text{units.unit, "@s10"}},
                                        secondQuantityLine},
                                   Form{customer, address, terms, Row{salesOrder, salesOrderButton}, manualReference,
                                        applyButton}}},
                Tab{"Exchange Rate",
                    Form{ratePeriod,
                         Row{Text{"Date/Type:", ofRatePeriod(VQX3.Date1), "@d6-"},
                             Text{"to", ofRatePeriod(VQX3.Date2), "@d6-"}, Text{ofRatePeriod(VQX3.XRType), "@s5"}},
                         Text{"Standard Exchange Rate:", standardRate, "@n19.4"},
                         Text{"Currency Rate:", [] { return 1; }, "@n19.4"}}},
                Tab{"Price List", Form{Row{priceList, priceListDescription}, priceTerms}}, Tab{"&Approval", approvals}},
           Row{Stack{lines, usePriceList, immediateApproval, Buttons{simulateButton, detailButton, Spacer{}}}, costs},
           Buttons{ok, cancel});
    ok.setCaption("&OK");
    cancel.setCaption("&Cancel");
    time.setTip("Time");
    address.setTip("Customer Address");
    priceListDescription.setTip("Purchase Price List ID Description");
    address.setWidth(40);
    manualReference.setWidth(40);
    item.setWidth(20);
    withoutHistory({type});
    lines.filterBy([this] { return document().rowsIn(INPCD); });
    // Runs ahead of the approval, and a result other than ResultContinue keeps it from going on.
    approvals.button.beforeAccepted([this] { return requireApplied(); });

    addRights();
    addStates();
    addHeaderRules();
    addPurchasingRules();
    addCostingRules();
}

// The edit form of a line receives the document's item, read from INPC when the form is called and
// not when the list is built.
Browse PreCalcForm::routingLines()
{
    return {.from = from(INPCD),
            .columns = {ListColumn("Line No", INPCD.LineNo, "@n-14").width(6),
                        ListColumn("Routing ID", INPCD.RouID, "@n-14").width(8),
                        ListColumn("Description", INPCD.Desc_, "@s100").width(22),
                        ListColumn("Qty Routing", INPCD.QtyRou, "@n-25.4").width(12)},
            .form = [] { FCostPreCalcDtl(INPC.ItemID()); },
            .lines = 3};
}

void PreCalcForm::addRights()
{
    guard(Rights);
    govern("TrDate", {date});
    govern("TrTime", {time}, Denial::MakeReadOnly);
    govern("Change", {lines.changeButton});
    govern("ImmApp", {immediateApproval}, Denial::Hide);
    govern("Apply", {applyButton}, Denial::Hide);
    govern("SimulateCost", {simulateButton}, Denial::Hide);
    govern("Detail", {detailButton}, Denial::Hide);
    // Each name is completed to two rights, so "Labor" gives "Labor Disc Pct" and "Labor Disc
    // Amt". Subcontract is left out because Rights has no names for it.
    for (const auto& [name, line] : {std::pair<std::string, DiscountLine*>{"Labor", &costs.labor},
                                     {"Material", &costs.material},
                                     {"Machine", &costs.machine},
                                     {"WC", &costs.workCenter}}) {
        govern(name + " Disc Pct", {line->percent}, Denial::MakeReadOnly);
        govern(name + " Disc Amt", {line->amount}, Denial::MakeReadOnly);
    }
    govern("Est Margin Pct", {costs.margin}, Denial::MakeReadOnly);
    govern("Est Sales Price", {costs.price}, Denial::MakeReadOnly);
    // This right works the other way round from the others: having it takes the check box away,
    // unless atTopLevel() holds.
    usePriceList.disableWhen([this] { return granted("RestrictUsePriceList") && !atTopLevel(); });
}

void PreCalcForm::addStates()
{
    // Decided once, when the form is built, whereas the disableWhen conditions below are functions
    // that can be evaluated again.
    disable({number, immediateApproval}, !isNew());
    lines.insertButton.set(Hidden | Disabled);
    lines.deleteButton.set(Hidden | Disabled);
    secondQuantityLine.hideWhen([this] { return !units.hasSecondUnit; });
    terms.disableWhen([this] { return customer.blank(); });
    salesOrder.disableWhen([this] { return !needsSalesOrder; });
    salesOrderButton.disableWhen([this] { return customer.blank() || !editing(); });
    ratePeriod.disableWhen([this] { return INPC.TrType.isBlank() || date.blank(); });
    // Either total other than 0 disables the box, so the source of prices is chosen before costs
    // exist.
    usePriceList.disableWhen([] { return INPC.TotalCost() != 0 || INPC.TotalCost2() != 0; });

    applyButton.disableWhen([this] { return !mayApply; });
    simulateButton.disableWhen([this] { return !applied; });
    // After a change of quantity from 100 to 120, applied is false and OK stays disabled until
    // Apply succeeds. A locked document is exempt, since Apply is disabled there and could not
    // lift the block.
    ok.disableWhen([this] { return editing() && !applied && !locked(); });

    disableWhileLocked({date, time, item, quantity, secondQuantity, customer, terms, salesOrder, salesOrderButton,
                        manualReference, applyButton, ratePeriod, priceList, priceTerms, simulateButton, usePriceList,
                        costs.margin, costs.price});
    for (DiscountLine* line : {&costs.labor, &costs.material, &costs.machine, &costs.workCenter, &costs.subcontract})
        disableWhileLocked({line->percent, line->amount});
}

void PreCalcForm::PRIMEFIELDS()
{
    // Date and time come from one reading of the server's clock; two readings around midnight
    // could give a day and a time that do not belong together. Seconds are dropped, so 14:35:48 is
    // stored as 14:35.
    const Timestamp moment = serverTime();
    INPC.TrDate = moment.date;
    INPC.TrTime = Time(moment.time.hour(), moment.time.minute());
    INPC.SiteID = GLO.CURRENTSITEID;
    INPC.EntityID = GLO.CURRENTENTITYID;
    INPC.PeriodID = GLO.CURRENTPERIOD;
    INPC.UsePriceListView = 1;
    INPC.PriceID = configured("MF_PriceID");
    INPC.TOPID2 = configured("MF_TOPID");
}

Result PreCalcForm::INIT()
{
    // The ID is taken from the inserted record, so the row must exist before any calculation runs
    // under it.
    session = RunPassThroughSql([] { return insertInto(INTS, Record(INTS))[INTS.SessionID]; }).value;
    // An existing document counts as applied until its item, quantity or date is changed; a new
    // one has to go through Apply first.
    applied = changing();
    approvesAtOnce = isNew() && GLO.IMMEDIATEAPPROVE() == 1;
    units.currency = homeCurrency();
    // No type has been accepted at this point, so the flag for the sales order must be read
    // explicitly.
    readType();
    const Result opened = DocumentForm::INIT();
    openPurchasing();
    return opened;
}

/// Ahead of the approval's own checks, because that stores the edits first. It is left to tell of missing lines.
Result PreCalcForm::requireApplied()
{
    // An approval already given passes as well, so the message concerns only one that is still to
    // be given.
    if (applied || locked() || lines.empty() || approvals.selected().value().approved)
        return ResultContinue;
    show(accessDenied("Transaction must be applied and simulate first.", Icon::Stop));
    return ResultEventDone;
}

Result PreCalcForm::TAKECOMPLETED()
{
    const Result completed = DocumentForm::TAKECOMPLETED();
    // Approval comes after the base class has completed the document. Visibility is tested because
    // INIT may set approvesAtOnce from the global setting even for a user without the ImmApp
    // right, for whom the box is hidden.
    if (approvesAtOnce && immediateApproval.visible())
        RunPassThroughSql([this] { DocumentApproval(document()).approve(ApprovalOrigin::Immediate); });
    return completed;
}

void PreCalcForm::KILL()
{
    deleteFrom(INTS, INTS.SessionID == session);
    DocumentForm::KILL();
}

void FCostPreCalc()
{
    PreCalcForm().actsFor({PreCalculationListRights}).RUN();
}

} // namespace korva
