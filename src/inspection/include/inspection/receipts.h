// Which received goods wait for inspection, and what a sheet takes over from them.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// Of a line of INT2 beside its header in INT4: it lies in a QA location, and no sheet that is not void names it.
[[nodiscard]] Condition lineWaitsForInspection();

/// Of a row of INT4: it is an approved goods receipt with such a line.
[[nodiscard]] Condition receiptWaitsForInspection();

/// Its row of INT4.
[[nodiscard]] std::optional<Record> findReceipt(const std::string& number);

/// The lines of the receipt of that number, joined to its header.
[[nodiscard]] Query linesOfReceipt(const std::string& number);

/// A line of a goods receipt, with the units that its quantity can be inspected in.
struct ReceivedGoods {
    std::string item;
    Decimal quantity;
    std::string unit;
    // Of the item; blank when that is unknown.
    std::string unitSet;
    std::string inventoryUnit;
};

/// Nothing when there is no such line, or it does not satisfy the condition, which may name INT2, INT4 and INI26.
[[nodiscard]] std::optional<ReceivedGoods> findReceivedGoods(const std::string& receipt, int line,
                                                             const Condition& condition = {});

/// By the first sampling band that holds the quantity; 0 without one.
[[nodiscard]] Decimal sampleSizeFor(Decimal quantity);

} // namespace korva
