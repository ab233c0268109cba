/*
 * Checks the evaluation of expressions given as text, with names looked up through a callback.
 * boundValue supplies four names and returns an empty optional for others, which the evaluator has
 * to turn into an error. One test compares results as text; the other expects an ExpressionError
 * for text that is malformed, too large or too deeply nested.
 */
#include "platform/runtime/expression.h"

#include <gtest/gtest.h>

#include <map>

namespace korva {
namespace {

std::optional<Value> boundValue(std::string_view name)
{
    // Notes and Order begin like the operators NOT and OR, so a name has to be read whole before
    // it is compared with a keyword.
    const std::map<std::string_view, Value> values{
        {"INIIS:LaNo", "LA-7"}, {"INIIS:Date_", Date(2024, 3, 15)}, {"Notes", 0.1}, {"Order", 0}};
    return values.contains(name) ? std::optional(values.at(name)) : std::nullopt;
}

TEST(Expression, Evaluates)
{
    // Several cases fix the precedence. The sum is formed before & joins it, giving LA-7/2. AND
    // binds tighter than OR: read from left to right, 1 OR 1 AND 0 would be 0. NOT covers the
    // comparison only; over the whole of its line it would give 1. Trailing spaces do not count in
    // a comparison, and a text can be compared with a date.
    const std::pair<const char*, const char*> cases[] = {
        {" 2 + 3 * 4 ", "14"},
        {"10 - 2 - 3", "5"},
        {"-(1 + 2) / 4 / 3", "-0.25"},
        {"Notes + .2 = 0.3", "1"},
        {"INIIS:LaNo & '/' & 1 + 1", "LA-7/2"},
        {"'it''s' & ''", "it's"},
        {"INIIS:LaNo<>''", "1"},
        {"INIIS:LaNo = 'LA-7  '", "1"},
        {"INIIS:Date_ >= '2024-03-15' and INIIS:Date_ < INIIS:Date_ + 1", "1"},
        {"1 OR 1 AND 0", "1"},
        {"NOT 1 > 2 AND 2 <= 1", "0"},
        {"Order OR NOT Notes", "0"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(EVALUATE(expression, boundValue).text(), expected) << expression;
}

TEST(Expression, RefusesWhatItCannotEvaluate)
{
    // 30 digits exceed the range of a number. The last two cases nest 100,000 levels deep and must
    // end in an error before recursion uses up the stack.
    const std::string cases[] = {"",
                                 "1 +",
                                 "(1",
                                 "1 2",
                                 "1.2.3",
                                 "'open",
                                 "Unknown",
                                 "1 / 0",
                                 "1; DROP TABLE VQUser",
                                 std::string(30, '9'),
                                 std::string(100'000, '('),
                                 std::string(100'000, '-') + '1'};
    // The message shows just the first 30 characters, as some cases are very long.
    for (const std::string& expression : cases)
        EXPECT_THROW((void)EVALUATE(expression, boundValue), ExpressionError) << expression.substr(0, 30);
}

} // namespace
} // namespace korva
