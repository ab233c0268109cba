// The lower part of a pre-calculation's form: the costs of the document in INPC, their discounts, margin and price.
#pragma once

#include "platform/runtime.h"
#include "platform/schema/precalc.h"
#include "precalc/pricing.h"

namespace korva {

/// What the figures per unit are given in.
struct CostUnits {
    std::string currency;
    std::string unit;
    std::string secondUnit;
    bool hasSecondUnit = false;
};

/// Where the document keeps one of the five costs that can be discounted.
struct CostFields {
    const Field<Decimal>& atListPrices;
    const Field<Decimal>& atItemCosts;
    const Field<Decimal>& percent;
    const Field<Decimal>& amount;
    const Field<Decimal>& net;
};

/// Such a cost's line of the grid. Its percentage and its amount follow each other.
class DiscountLine : public Row {
public:
    DiscountLine(std::string caption, const std::string& name, const CostFields& fields);
    DiscountLine(DiscountLine&&) = delete;

    /// Has amount and net amount follow the cost, by the percentage as it stands.
    void keepPercent() const;

    Entry percent;
    Entry amount;

private:
    [[nodiscard]] Decimal cost() const;
    void store(const Discount& discount) const;
    Result takePercent();
    Result takeAmount();

    CostFields fields_;
};

/// The grid draws no prompts; they name its cells in messages and scripts.
class CostGrid : public Grid {
public:
    explicit CostGrid(const CostUnits& units);
    CostGrid(CostGrid&&) = delete;

    /// After the costs have changed: all amounts and the price follow, while percentages and margin stay.
    void recompute() const;

    DiscountLine material;
    DiscountLine labor;
    DiscountLine machine;
    DiscountLine workCenter;
    DiscountLine subcontract;
    Entry margin;
    Entry price;

private:
    Result takeMargin();
    Result takePrice();
};

} // namespace korva
