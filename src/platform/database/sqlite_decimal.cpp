/*
 * Lets SQLite compare and add decimals without binary rounding, through a collation for texts and
 * a sum of its own. In a group or window, addTerm creates the Sum at the first term that is not
 * null, answerSum reads it and finishSum frees it. The two exact conversions at the end decide
 * whether a total leaves as a number or as text.
 */
#include "platform/database/sqlite_decimal.h"

#include <sqlite3.h>

#include <limits>
#include <memory>

namespace korva {

namespace {

/// Text that is no number counts as 0, as it does when it is read.
Decimal numberIn(const void* text, int bytes)
{
    return Decimal::parse({static_cast<const char*>(text), static_cast<std::size_t>(bytes)}).value_or(0);
}

// Orders by value, not by character: "9" comes before "10", and a text that is no number equals
// "0".
int compareDecimals(void*, int leftBytes, const void* left, int rightBytes, const void* right)
{
    const auto order = numberIn(left, leftBytes) <=> numberIn(right, rightBytes);
    return order < 0 ? -1 : order > 0;
}

struct Sum {
    Decimal total;
    // Tells a window that has lost its last term, whose sum is null, from one whose terms add up
    // to 0.
    std::int64_t terms = 0;
    bool onlyIntegers = true;
};

/// SQLite's memory is not aligned for a Decimal, so it holds only a pointer, which `finishSum` deletes.
Sum** slotOf(sqlite3_context* context)
{
    // SQLite zeroes this memory when it first hands it out, so the pointer is null until a term
    // arrives.
    return static_cast<Sum**>(sqlite3_aggregate_context(context, sizeof(Sum*)));
}

Decimal termOf(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_INTEGER)
        return sqlite3_value_int64(value);
    // The text of a REAL has 15 digits, which drops the noise of binary arithmetic.
    const unsigned char* text = sqlite3_value_text(value);
    // The length is asked for after the text, as fetching the text may convert the value and
    // change its length.
    return numberIn(text, sqlite3_value_bytes(value));
}

// With -1 it takes back a term that leaves a moving window.
template <int sign>
void addTerm(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const int type = sqlite3_value_type(arguments[0]);
    if (type == SQLITE_NULL)
        return;
    Sum** slot = slotOf(context);
    if (!slot)
        return sqlite3_result_error_nomem(context);
    // No exception may pass through SQLite, which is C code.
    try {
        Sum& sum = *(*slot ? * slot : * slot = new Sum);
        const Decimal term = termOf(arguments[0]);
        sum.total += sign > 0 ? term : -term;
        sum.terms += sign;
        sum.onlyIntegers = sum.onlyIntegers && type == SQLITE_INTEGER;
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

// Leaves the sum as it is, since a window asks for its value again and again.
void answerSum(sqlite3_context* context)
{
    Sum** slot = slotOf(context);
    if (!slot || !*slot || (*slot)->terms == 0)
        return sqlite3_result_null(context);
    const Sum& sum = **slot;
    // 1.5 + 2.5 gives the real 4.0, not the integer 4, because not all terms were integers.
    if (const auto whole = exactInteger(sum.total); whole && sum.onlyIntegers)
        sqlite3_result_int64(context, *whole);
    else if (const auto real = exactReal(sum.total))
        sqlite3_result_double(context, *real);
    else
        sqlite3_result_text(context, sum.total.text().c_str(), -1, SQLITE_TRANSIENT);
}

void finishSum(sqlite3_context* context)
{
    answerSum(context);
    if (Sum** slot = slotOf(context))
        delete *slot;
}

} // namespace

int installDecimals(sqlite3* database)
{
    const int result = sqlite3_create_collation(database, "decimal", SQLITE_UTF8, nullptr, compareDecimals);
    if (result != SQLITE_OK)
        return result;
    // Replaces the built-in sum on this connection only, so each connection has to be set up.
    return sqlite3_create_window_function(database, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                          nullptr, addTerm<+1>, finishSum, answerSum, addTerm<-1>, nullptr);
}

std::optional<double> exactReal(Decimal number)
{
    // Counts significant digits without sign, point or leading zeros: 0.00125 leaves "125", and
    // zero leaves nothing. A double keeps any 15 digits.
    std::string digits = number.abs().text();
    std::erase(digits, '.');
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > std::numeric_limits<double>::digits10)
        return std::nullopt;
    return number.toDouble();
}

std::optional<std::int64_t> exactInteger(Decimal number)
{
    // The range is tested by magnitude, so the lowest 64-bit integer is turned down too. 2.5 fails
    // because rounding changes it.
    if (number.abs() > Decimal(std::numeric_limits<std::int64_t>::max()) || number != number.rounded(0))
        return std::nullopt;
    return number.toInteger();
}

} // namespace korva
