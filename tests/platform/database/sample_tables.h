// Small tables that show every feature of the catalogue, and what the tests of the database layer share.
#pragma once

#include "support/database_test.h"

#include <gmock/gmock.h>

namespace korva::sample {

struct SampleShelf : Table {
    FIELD(ID, Text, 10);
    FIELD(Name, Text, 20);
    PrimaryKey primary{{ID}};
    UniqueKey named{{Name}, "Name <> ''"};
};
extern const SampleShelf SHELF;

struct SamplePart : Table {
    FIELD(ID, Text, 30);
    FIELD(Name, Text, 30);
    FIELD(Order, Long);
    FIELD(Flag, Byte);
    FIELD(Price, Decimal, 25, 4);
    FIELD(Weight, Real);
    FIELD(Made, Date);
    FIELD(Starts, Time);
    FIELD(Seen, Timestamp);
    FIELD(ShelfID, Text, 10);
    PrimaryKey primary{{ID}};
    Index byPrice{{Price}};
    Relation shelf{{ShelfID}, SHELF, OnDelete::Refuse};
};
extern const SamplePart PART;
/// A second record over the same table.
extern const SamplePart OtherPart;

struct SampleLine : Table {
    FIELD(PartID, Text, 30);
    FIELD(No, Long);
    FIELD(Qty, Decimal, 19, 4);
    PrimaryKey primary{{PartID, No}, AutoNumbered};
    Relation part{{PartID}, PART, OnDelete::Cascade};
};
extern const SampleLine LINE;

/// Its trigger adds the quantity to the line, and refuses a line below zero.
struct SampleMove : Table {
    FIELD(Day, Date);
    FIELD(Qty, Decimal, 19, 4);
    FIELD(PartID, Text, 30);
    FIELD(LineNo, Long);
    PrimaryKey primary{{Day, Qty}};
    Relation line{{PartID, LineNo}, LINE, OnDelete::Refuse};
};
extern const SampleMove MOVE;
extern const SampleMove OtherMove;

struct SampleTotal : Table {
    FIELD(PartID, Text, 30);
    FIELD(Total, Decimal, 19, 4);
    FIELD(Third, Decimal, 19, 4);
    PrimaryKey primary{{PartID}};
    ViewOf view{this, "SELECT PartID, sum(Qty), sum(Qty) / 3.0 FROM SampleLine GROUP BY PartID"};
};
extern const SampleTotal TOTAL;

/// A line with a figure computed from it, by the line's own key.
struct SampleLineValue : Table {
    FIELD(PartID, Text, 30);
    FIELD(No, Long);
    FIELD(Value, Decimal, 19, 4);
    PrimaryKey primary{{PartID, No}};
    ViewOf view{this, "SELECT PartID, No, Qty * 2 FROM SampleLine"};
};
extern const SampleLineValue VALUE;

using Texts = std::vector<std::string>;

/// One column of all rows.
[[nodiscard]] Texts textsOf(const Query& query, const Column& column);
/// The trigger of MOVE, once, before the first test.
void addSampleTriggers();
void addPart(const std::string& id, Assignments values = {});
/// What `action` throws; the test fails if it throws nothing.
DatabaseError errorOf(const std::function<void()>& action);
/// Runs `action` on another connection, and waits for it.
void asAnotherUser(const std::function<void()>& action);

} // namespace korva::sample
