/*
 * Shows the costs of a pre-calculation and turns them into net amounts, a cost per unit and a
 * sales price. The figures live in the INPC record buffer, which the controls and the handlers
 * share. Accepting a discount percent or amount rewrites that line's percent, amount and net
 * together, then the totals, and finally the price at the current margin. Margin and price work as
 * a pair below that: entering one derives the other from the net cost per unit.
 */
#include "precalc/cost_grid.h"

namespace korva {

namespace {

constexpr const char* Amount = "@n-25.4";
constexpr const char* Percent = "@n-8.2";

Decimal inChosenSet(const Field<Decimal>& atListPrices, const Field<Decimal>& atItemCosts)
{
    // Only 1 picks the costs at list prices; 0 or another value picks those at item costs.
    return INPC.UsePriceListView() == 1 ? atListPrices() : atItemCosts();
}

Decimal totalCost()
{
    return inChosenSet(INPC.TotalCost, INPC.TotalCost2);
}

void addUpNetAmounts()
{
    // Each sum feeds the next, so the order matters. Overhead nets of 10, 20 and 5 give 35; with
    // labor 40 and material 125 the net total is 200. The price is derived last from the stored
    // margin, so a changed discount moves the price and leaves the margin alone.
    INPC.OHNetAmt = INPC.OHMNetAmt() + INPC.OHWNetAmt() + INPC.OHSNetAmt();
    INPC.NetTotalCost = INPC.LabNetAmt() + INPC.MatNetAmt() + INPC.OHNetAmt();
    INPC.NetCostPerUnit = perUnit(INPC.NetTotalCost(), INPC.Qty());
    INPC.EstSPricePerUnit = priceAtMargin(INPC.NetCostPerUnit(), INPC.EstPctMargin());
}

/// Ends where the figures below it do.
class ColumnHeading : public Caption {
public:
    using Caption::Caption;

private:
    void describe(ControlView& view) const override { view.alignment = Alignment::Right; }
};

/// "USD / KG"
Text unitLabel(std::string name, const CostUnits& units, const std::string& unit)
{
    // The label reads the units each time it is evaluated and holds them by reference, so the
    // CostUnits must outlive the grid.
    Text label(
        std::move(name), [&] { return unit.empty() ? units.currency : units.currency + " / " + unit; }, "@s16");
    label.setWidth(10);
    return label;
}

Row sumLine(std::string caption, const std::string& name, Binding cost, Binding net)
{
    return Row{Caption{std::move(caption)}, Text{name + " Cost", std::move(cost), Amount}, Spacer{}, Spacer{},
               Text{name + " Net Amount", std::move(net), Amount}};
}

Row secondUnitLine(const CostUnits& units)
{
    Row line{Spacer{},
             Text{"Cost per Second Unit", [] { return perUnit(totalCost(), INPC.Qty2()); }, Amount},
             Spacer{},
             Spacer{},
             Text{"Net Cost per Second Unit", [] { return perUnit(INPC.NetTotalCost(), INPC.Qty2()); }, Amount},
             unitLabel("Second Cost Unit", units, units.secondUnit)};
    line.hideWhen([&units] { return !units.hasSecondUnit; });
    return line;
}

} // namespace

DiscountLine::DiscountLine(std::string caption, const std::string& name, const CostFields& fields)
    : percent(name + " Discount (%)", fields.percent, Percent),
      amount(name + " Discount Amt.", fields.amount, Amount),
      fields_(fields)
{
    add(Label{std::move(caption)}, Text{name + " Cost", [this] { return cost(); }, Amount}, percent, amount,
        Text{name + " Net Amount", fields.net, Amount});
    // Both handlers hold this line's address, so it must not move once it is built.
    percent.onAccepted([this] { return takePercent(); });
    amount.onAccepted([this] { return takeAmount(); });
}

Decimal DiscountLine::cost() const
{
    return inChosenSet(fields_.atListPrices, fields_.atItemCosts);
}

void DiscountLine::keepPercent() const
{
    // Takes the percent as fixed and derives amount and net from the current cost, which is why it
    // also serves when costs change.
    store(discountByPercent(cost(), fields_.percent()));
}

void DiscountLine::store(const Discount& discount) const
{
    fields_.percent = discount.percent;
    fields_.amount = discount.amount;
    fields_.net = discount.net;
    addUpNetAmounts();
}

Result DiscountLine::takePercent()
{
    // Both ends are allowed: 0 and 100 pass, 100.01 is cleared and asked for again.
    if (fields_.percent() < 0 || fields_.percent() > 100)
        return percent.clearAndSelect();
    keepPercent();
    return ResultContinue;
}

Result DiscountLine::takeAmount()
{
    if (fields_.amount() < 0)
        return amount.clearAndSelect();
    if (cost() == 0)
        return ResultContinue;
    // No result means the amount cannot stand as a discount on this cost; the earlier entry comes
    // back and nothing is stored.
    const std::optional<Discount> discount = discountByAmount(cost(), fields_.amount());
    if (!discount)
        return amount.restoreAndSelect();
    store(*discount);
    return ResultContinue;
}

// Machine, work center and subcontract pass one cost field for both price sets, so switching the
// set leaves their cost unchanged.
CostGrid::CostGrid(const CostUnits& units)
    : material("Material Cost :", "Material",
               {INPC.MatCost, INPC.MatCost2, INPC.MatDiscPct, INPC.MatDiscAmt, INPC.MatNetAmt}),
      labor("Labor Cost :", "Labor", {INPC.LabCost, INPC.LabCost2, INPC.LabDiscPct, INPC.LabDiscAmt, INPC.LabNetAmt}),
      machine("    Machine", "Machine", {INPC.OHMCost, INPC.OHMCost, INPC.OHMDiscPct, INPC.OHMDiscAmt, INPC.OHMNetAmt}),
      workCenter("    Work Center", "Work Center",
                 {INPC.OHWCost, INPC.OHWCost, INPC.OHWDiscPct, INPC.OHWDiscAmt, INPC.OHWNetAmt}),
      subcontract("    Sub Con", "Sub Con",
                  {INPC.OHSCost, INPC.OHSCost, INPC.OHSDiscPct, INPC.OHSDiscAmt, INPC.OHSNetAmt}),
      margin("Estimated Margin (%)", INPC.EstPctMargin, Percent),
      price("Estimated Sales Price per Unit", INPC.EstSPricePerUnit, Amount)
{
    const auto overhead = [] { return inChosenSet(INPC.OHCost, INPC.OHCost2); };
    const auto unitCost = [] { return perUnit(totalCost(), INPC.Qty()); };
    add(Row{Spacer{}, ColumnHeading{"Estimated Cost"}, ColumnHeading{"Discount (%)"}, ColumnHeading{"Discount Amt."},
            ColumnHeading{"Net Amount"}},
        material, labor, sumLine("Over Head :", "Over Head", overhead, INPC.OHNetAmt), machine, workCenter, subcontract,
        sumLine(
            "Total Cost:", "Total", [] { return totalCost(); }, INPC.NetTotalCost),
        Row{Label{"Cost per Unit:"}, Text{"Cost per Unit", unitCost, Amount}, Spacer{}, Spacer{},
            Text{"Net Cost per Unit", INPC.NetCostPerUnit, Amount}, unitLabel("Cost Unit", units, units.unit)},
        secondUnitLine(units), Row{Label{margin.caption()}, Spacer{}, Spacer{}, Spacer{}, margin},
        Row{Label{price.caption()}, Spacer{}, Spacer{}, Spacer{}, price, unitLabel("Price Unit", units, units.unit)});
    margin.onAccepted([this] { return takeMargin(); });
    price.onAccepted([this] { return takePrice(); });
}

void CostGrid::recompute() const
{
    // Every line adds up the totals again, so they mix new and old nets until the last line is
    // done. Call this after costs, quantity or the chosen price set change; typed percentages are
    // kept, discount amounts are recalculated.
    for (const DiscountLine* line : {&labor, &material, &machine, &workCenter, &subcontract})
        line->keepPercent();
}

Result CostGrid::takeMargin()
{
    if (INPC.EstPctMargin() < 0)
        return margin.clearAndSelect();
    INPC.EstSPricePerUnit = priceAtMargin(INPC.NetCostPerUnit(), INPC.EstPctMargin());
    return ResultContinue;
}

Result CostGrid::takePrice()
{
    if (INPC.EstSPricePerUnit() < 0)
        return price.clearAndSelect();
    const std::optional<Decimal> percent = marginAtPrice(INPC.NetCostPerUnit(), INPC.EstSPricePerUnit());
    if (!percent)
        return price.restoreAndSelect();
    // Storing the margin makes the typed price last: the next adding up derives the price from
    // this margin.
    INPC.EstPctMargin = *percent;
    return ResultContinue;
}

} // namespace korva
