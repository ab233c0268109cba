// The conditions of query.h.
#include "platform/database/column_sql.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>

namespace korva {

namespace {

/// An operator of SQL, and how it judges the order of its operands.
struct Comparison {
    const char* symbol;
    bool whenLess;
    bool whenEqual;
    bool whenGreater;

    // Judges in the program what the operator would say in SQL: for AtMost, 0 against 5 is less,
    // so whenLess makes it true.
    [[nodiscard]] bool holds(std::weak_ordering order) const
    {
        return order < 0 ? whenLess : order > 0 ? whenGreater : whenEqual;
    }
};

// Unequal is recognised by its address, so pass these constants themselves; a copy would be
// treated as another operator.
constexpr Comparison Equal{" = ", false, true, false};
constexpr Comparison Unequal{" <> ", true, false, true};
constexpr Comparison Less{" < ", true, false, false};
constexpr Comparison AtMost{" <= ", true, true, false};
constexpr Comparison Greater{" > ", false, false, true};
constexpr Comparison AtLeast{" >= ", false, true, true};

Condition isNull(const Column& column)
{
    return Condition(Sql{qualifiedName(column) + " IS NULL"});
}

// An empty date is null in the database, so comparing with one becomes a test for null: =, <= and
// >= find the rows without a date, <> those with one, and < and > none.
Condition compareWithEmptyDate(const Column& column, const Comparison& comparison)
{
    if (&comparison == &Unequal)
        return Condition(Sql{qualifiedName(column) + " IS NOT NULL"});
    return comparison.whenEqual ? isNull(column) : Condition::never();
}

Condition compare(const Column& column, const Comparison& comparison, const Value& given)
{
    const Value value = comparableWith(column, given);
    if (isTemporal(column) && value.isBlank())
        return compareWithEmptyDate(column, comparison);
    // A null counts as the blank of its type, though SQL alone would drop the row. For a number, <
    // 5 also takes nulls, because 0 is less, and > 5 does not. For dates and times, null passes
    // only <>.
    const bool holdsForNull =
        isTemporal(column) ? &comparison == &Unequal : comparison.holds(Value::blank(column.type().kind) <=> value);
    return Condition(Sql{qualifiedName(column) + comparison.symbol + '?' + (holdsForNull ? orIsNull(column) : ""),
                         {parameterFor(column, value)}});
}

// Makes no allowance for null: if either column is null, SQL answers null and the row does not
// match, even with <>.
Condition compare(const Column& left, const Comparison& comparison, const Column& right)
{
    return Condition(Sql{qualifiedName(left) + comparison.symbol + qualifiedName(right)});
}

// The byte is taken unsigned, because a signed char above 0x7F is negative and would pass for
// ASCII.
bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

// Escapes the wildcards of LIKE with the backslash that contains() declares: 5%_a becomes
// %5\%\_a%.
std::string likePattern(std::string_view part)
{
    std::string pattern = "%";
    for (const char byte : part) {
        if (byte == '%' || byte == '_' || byte == '\\')
            pattern += '\\';
        pattern += byte;
    }
    return pattern + '%';
}

std::string jsonArray(const std::vector<std::string>& texts)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string json = "[";
    for (const std::string& text : texts) {
        json += json.size() > 1 ? ",\"" : "\"";
        for (const unsigned char byte : text) {
            if (byte < ' ' || byte == '"' || byte == '\\')
                json += {'\\', 'u', '0', '0', Hex[byte / 16], Hex[byte % 16]};
            else
                json += static_cast<char>(byte);
        }
        json += '"';
    }
    return json + ']';
}

/// "[äÄ]" for a letter. Any other character stands for itself, in a GLOB pattern or in a regular expression.
std::string patternOfCharacter(const std::string& character)
{
    std::string otherCases;
    // A counterpart of several characters is left out, since brackets would match any one of them
    // alone.
    for (const std::string& other : {lowerCase(character), upperCase(character)})
        if (other != character && lengthOf(other) == 1)
            otherCases += other;
    if (!otherCases.empty())
        return '[' + character + otherCases + ']';
    if (engine() == Engine::SQLite)
        return character == "*" || character == "?" || character == "[" ? '[' + character + ']' : character;
    // Letters and digits are not escaped, for a backslash before them can have a meaning of its
    // own in PostgreSQL.
    return isAscii(character) && std::ispunct(character.front()) ? '\\' + character : character;
}

} // namespace

// Without SQL a condition restricts nothing, and the operators treat it so. The one that no row
// meets is never().
Condition::Condition() = default;
Condition::Condition(Sql sql) : sql_(std::move(sql)) {}
Condition::Condition(const Condition&) = default;
Condition::Condition(Condition&&) noexcept = default;
Condition& Condition::operator=(const Condition&) = default;
Condition& Condition::operator=(Condition&&) noexcept = default;
Condition::~Condition() = default;

Condition Condition::never()
{
    return Condition(Sql{"1 = 0"});
}

// Pins come from == with a value and survive &&, but || and ! drop them, since there the column
// may hold something else. So false means only that the value is not known to be fixed.
bool Condition::pins(const Column& column, const Value& value) const
{
    return std::ranges::any_of(
        pinned_, [&](const auto& pin) { return pin.first.is(column) && pin.second == comparableWith(column, value); });
}

Condition operator&&(const Condition& left, const Condition& right)
{
    if (left.sql_.text.empty())
        return right;
    if (right.sql_.text.empty())
        return left;
    // Chains stay flat, for SQLite parses only about a hundred nested parentheses.
    const auto operand = [](const Condition& side) {
        // A side that is already a conjunction goes in as it is: (a && b) && c gives (a) AND (b)
        // AND (c). Any other side needs its parentheses, because its text may have an OR at the
        // top, such as the one for null.
        return side.conjunction_ ? side.sql_ : Sql{'(' + side.sql_.text + ')', side.sql_.values};
    };
    Condition both(operand(left));
    both.sql_.text += " AND ";
    both.sql_ += operand(right);
    both.conjunction_ = true;
    both.pinned_ = left.pinned_;
    both.pinned_.insert(both.pinned_.end(), right.pinned_.begin(), right.pinned_.end());
    return both;
}

Condition operator||(const Condition& left, const Condition& right)
{
    if (left.sql().text.empty() || right.sql().text.empty())
        return {};
    Sql either = left.sql();
    either.text += " OR ";
    // No parentheses are needed yet: OR binds weakest, and a later && or ! puts them around the
    // whole.
    return Condition(either += right.sql());
}

Condition operator!(const Condition& condition)
{
    const Sql& sql = condition.sql();
    // IS NOT TRUE also keeps the rows for which the condition is null, which NOT would drop.
    return sql.text.empty() ? Condition::never() : Condition(Sql{'(' + sql.text + ") IS NOT TRUE", sql.values});
}

Condition operator==(const Column& column, const Value& value)
{
    Condition equal = compare(column, Equal, value);
    equal.pinned_.emplace_back(column, comparableWith(column, value));
    return equal;
}

Condition operator!=(const Column& column, const Value& value)
{
    return compare(column, Unequal, value);
}

Condition operator<(const Column& column, const Value& value)
{
    return compare(column, Less, value);
}

Condition operator<=(const Column& column, const Value& value)
{
    return compare(column, AtMost, value);
}

Condition operator>(const Column& column, const Value& value)
{
    return compare(column, Greater, value);
}

Condition operator>=(const Column& column, const Value& value)
{
    return compare(column, AtLeast, value);
}

Condition operator==(const Column& left, const Column& right)
{
    return compare(left, Equal, right);
}

Condition operator!=(const Column& left, const Column& right)
{
    return compare(left, Unequal, right);
}

Condition operator<(const Column& left, const Column& right)
{
    return compare(left, Less, right);
}

Condition operator<=(const Column& left, const Column& right)
{
    return compare(left, AtMost, right);
}

Condition operator>(const Column& left, const Column& right)
{
    return compare(left, Greater, right);
}

Condition operator>=(const Column& left, const Column& right)
{
    return compare(left, AtLeast, right);
}

// Null and the blank of the type both count as clear: a text when it is empty or null, a date when
// it is null.
Condition isClear(const Column& column)
{
    return column == Value();
}

Condition isSet(const Column& column)
{
    return column != Value();
}

// Both ends belong to the range. A blank low end does not leave a date open below: >= then turns
// into IS NULL, which no row with a date meets.
Condition between(const Column& column, const Value& low, const Value& high)
{
    return column >= low && column <= high;
}

Condition isAnyOf(const Column& column, const std::vector<Value>& values)
{
    std::vector<Value> parameters;
    bool holdsForNull = false;
    for (const Value& given : values) {
        const Value value = comparableWith(column, given);
        holdsForNull = holdsForNull || value.isBlank();
        parameters.push_back(parameterFor(column, value));
    }
    // An empty list matches nothing; IN () would be a syntax error in PostgreSQL.
    if (parameters.empty())
        return Condition::never();
    return Condition(Sql{qualifiedName(column) + " IN (" + placeholders(values.size()) + ')'
                             + (holdsForNull ? orIsNull(column) : ""),
                         std::move(parameters)});
}

// Sends the whole list as one parameter, so the SQL text stays the same for any number of texts.
// Unlike isAnyOf, it adds nothing for null: an empty text in the list does not find a null column.
Condition isAmong(const Column& column, const std::vector<std::string>& texts)
{
    const char* elements = engine() == Engine::SQLite ? "json_each(?)" : "json_array_elements_text(CAST(? AS json))";
    return Condition(Sql{qualifiedName(column) + " IN (SELECT value FROM " + elements + ')', {jsonArray(texts)}});
}

Condition contains(const Column& column, std::string_view part)
{
    if (part.empty())
        return {};
    const bool onSQLite = engine() == Engine::SQLite;
    const std::string name = qualifiedName(column);
    // LIKE is the faster way, but ignores the case of ASCII letters only.
    if (isAscii(part))
        return Condition(Sql{name + (onSQLite ? " LIKE" : " ILIKE") + " ? ESCAPE '\\'", {likePattern(part)}});
    std::string pattern;
    for (const std::string& character : charactersOf(validUtf8(part)))
        pattern += patternOfCharacter(character);
    // GLOB has to match the whole text, hence the asterisks, while ~ finds the pattern anywhere.
    // The part ä1 gives the pattern [äÄ]1.
    return Condition(onSQLite ? Sql{name + " GLOB ?", {'*' + pattern + '*'}} : Sql{name + " ~ ?", {pattern}});
}

// Each pair goes through ==, so the result pins all the columns. With no columns at all it
// restricts nothing and matches every row.
Condition matches(const Columns& columns, const std::vector<Value>& values)
{
    if (columns.size() != values.size())
        throw std::logic_error("There must be one value for each column to match");
    Condition all;
    for (std::size_t place = 0; place < columns.size(); ++place)
        all = all && *columns[place] == values[place];
    return all;
}

Condition hasKeyOf(const Table& table, const Record& row)
{
    const Columns& key = table.primaryKey().columns;
    return matches(key, row.valuesOf(key));
}

} // namespace korva
