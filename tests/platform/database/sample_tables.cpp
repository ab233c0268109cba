#include "platform/database/sample_tables.h"

#include <future>

namespace korva::sample {

namespace {

void bookMove(const Record* before, const Record* after)
{
    const Record& move = after ? *after : *before;
    const Condition line = LINE.PartID == move[MOVE.PartID] && LINE.No == move[MOVE.LineNo];
    const Decimal change = (after ? (*after)[MOVE.Qty] : 0) - (before ? (*before)[MOVE.Qty] : 0);
    const Decimal left = from(LINE).where(line).value(LINE.Qty) + change;
    update(LINE, {{LINE.Qty, left}}, line);
    if (left < 0)
        throw DatabaseError("Not enough stock");
}

} // namespace

void addSampleTriggers()
{
    addTrigger(MOVE, bookMove);
}

// Children stand before their parents, as they may in the schema.
const SampleMove MOVE{{"SampleMove", "MOVE"}};
const SampleMove OtherMove{{"SampleMove", "OtherMove"}};
const SampleLine LINE{{"SampleLine", "LINE"}};
const SamplePart PART{{"SamplePart", "PART"}};
const SamplePart OtherPart{{"SamplePart", "OtherPart"}};
const SampleShelf SHELF{{"SampleShelf", "SHELF"}};
const SampleTotal TOTAL{{"SampleTotal", "TOTAL"}};
const SampleLineValue VALUE{{"SampleLineValue", "VALUE"}};

Texts textsOf(const Query& query, const Column& column)
{
    Texts texts;
    for (const Record& row : query.select({column}).rows())
        texts.push_back(row.value(column).text());
    return texts;
}

void addPart(const std::string& id, Assignments values)
{
    values.push_back({PART.ID, id});
    insertInto(PART, values);
}

DatabaseError errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DatabaseError& error) {
        return error;
    }
    ADD_FAILURE() << "No DatabaseError was thrown";
    return DatabaseError("");
}

void asAnotherUser(const std::function<void()>& action)
{
    std::async(std::launch::async, action).get();
}

} // namespace korva::sample
