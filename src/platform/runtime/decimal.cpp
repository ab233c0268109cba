/*
 * Does exact decimal arithmetic on 128-bit integers that count units of the smallest decimal
 * place, One of them to a whole. Results pass through ofUnits, which throws OverflowError at
 * Limit, so a Decimal stays below it in magnitude. Multiplication and division use 256 bits where
 * 128 might not do, and narrowed brings the result back. Rounding is half away from zero
 * throughout, through roundedQuotient for numbers and leadingDigits for text.
 */
#include "platform/runtime/decimal.h"

#include "platform/runtime/text.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace korva {
namespace {

using Narrow = __int128;
using Wide = boost::multiprecision::int256_t;

constexpr int WholeDigits = 25;
constexpr int AllDigits = WholeDigits + Decimal::Places;

// Entry n is 10 to the power n. The last one serves as Limit, the first magnitude that is refused.
constexpr auto PowersOfTen = [] {
    std::array<Narrow, AllDigits + 1> powers{1};
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = powers[exponent - 1] * 10;
    return powers;
}();
constexpr Narrow Limit = PowersOfTen.back();

[[noreturn]] void overflow()
{
    throw OverflowError("The number is too large.");
}

template <typename Integer>
Integer magnitude(Integer number)
{
    return number < 0 ? -number : number;
}

/// Half away from zero.
template <typename Integer>
Integer roundedQuotient(Integer dividend, Integer divisor)
{
    // Adding half the divisor before the division cuts off does the rounding: 7 / 2 is (7 + 1) / 2
    // = 4. It works on magnitudes and puts the sign back after, so -7 / 2 is -4.
    const Integer quotient = (magnitude(dividend) + magnitude(divisor) / 2) / magnitude(divisor);
    return (dividend < 0) == (divisor < 0) ? quotient : -quotient;
}

Narrow roundedUnits(Narrow units, int places)
{
    // Negative places round before the point: -2 gives a step of a hundred wholes. With Places or
    // more the step is 1 and nothing changes; the clamp keeps the index inside the table.
    const Narrow step = PowersOfTen[std::clamp(Decimal::Places - places, 0, AllDigits)];
    return roundedQuotient(units, step) * step;
}

Narrow narrowed(const Wide& units)
{
    // Must come before the cast, which would drop the upper bits without notice.
    if (magnitude(units) >= Limit)
        overflow();
    return static_cast<Narrow>(units);
}

/// Takes a leading sign off the text; true for a minus.
bool takeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

std::optional<int> parseExponent(std::string_view text)
{
    const bool negative = takeSign(text);
    // Six digits at most, so std::stoi cannot overflow.
    if (!isDigits(text) || text.size() > 6)
        return std::nullopt;
    const int exponent = std::stoi(std::string(text));
    return negative ? -exponent : exponent;
}

/// The first `count` digits as a whole number, filled up with zeros and rounded by the digit that follows.
std::optional<Narrow> leadingDigits(std::string_view digits, std::ptrdiff_t count)
{
    const auto digitAt = [&](std::ptrdiff_t index) {
        return index >= 0 && index < std::ssize(digits) ? digits[index] - '0' : 0;
    };
    Narrow number = 0;
    // Stopping at Limit keeps a long text or a large exponent from overflowing the number; the
    // return below then answers nullopt.
    for (std::ptrdiff_t index = 0; index < count && number < Limit; ++index)
        number = number * 10 + digitAt(index);
    if (digitAt(count) >= 5)
        ++number;
    return number < Limit ? std::optional(number) : std::nullopt;
}

} // namespace

Decimal Decimal::ofUnits(Units units)
{
    if (magnitude(units) >= Limit)
        overflow();
    Decimal number;
    number.units_ = units;
    return number;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const bool negative = takeSign(text);
    const std::size_t mark = text.find_first_of("eE");
    const std::optional<int> exponent = mark == text.npos ? 0 : parseExponent(text.substr(mark + 1));

    std::string digits(text.substr(0, mark));
    // Without a point it counts as standing after the last digit, and the erase removes nothing. A
    // second point stays in and fails isDigits.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    if (!exponent || !isDigits(digits))
        return std::nullopt;

    // The exponent just moves the point: "1.25e1" has the digits 125 and the point after 1 + 1 = 2
    // of them, so it is 12.5. The sign is applied last, so negative numbers round away from zero
    // too.
    const auto units = leadingDigits(digits, static_cast<std::ptrdiff_t>(point) + *exponent + Places);
    if (!units)
        return std::nullopt;
    return ofUnits(negative ? -*units : *units);
}

Decimal Decimal::fromDouble(double number)
{
    // The shortest digits that give the same double back, so 0.1 becomes exactly 0.1 and not its
    // long binary expansion. Infinity and NaN are written as letters, fail to parse and end in
    // OverflowError.
    std::array<char, 32> shortest{};
    const auto written = std::to_chars(shortest.begin(), shortest.end(), number);
    const auto decimal = parse({shortest.begin(), written.ptr});
    if (!decimal)
        overflow();
    return *decimal;
}

Decimal Decimal::rounded(int places) const
{
    return ofUnits(roundedUnits(units_, places));
}

Decimal Decimal::ceiling() const
{
    // The remainder has the sign of the number: 2.3 loses 0.3 and gains 1, giving 3, while -2.3
    // loses -0.3 and is -2 already.
    const Units fraction = units_ % One;
    return ofUnits(units_ - fraction + (fraction > 0 ? One : 0));
}

// `digits` counts those before and after the point together. Rounding comes first: with 3 digits
// and 0 places 999.4 fits, but 999.5 becomes 1000 and does not.
bool Decimal::fits(int digits, int places) const
{
    return magnitude(roundedUnits(units_, places)) < PowersOfTen[std::clamp(digits - places + Places, 0, AllDigits)];
}

std::string Decimal::text() const
{
    std::string result = text(Places);
    // Cannot eat into the whole part, since text(Places) has a point that stops it: 100 ends as
    // "100." and then loses the point.
    result.erase(result.find_last_not_of('0') + 1);
    if (result.ends_with('.'))
        result.pop_back();
    return result;
}

std::string Decimal::text(int places) const
{
    // The digits of the units, the last first, and at least one before the point. Written straight into place, as
    // many numbers are written for each row that is stored.
    constexpr int LowDigits = 19; // as many as fit into 64 bits
    const Narrow units = roundedUnits(units_, places);
    std::array<char, AllDigits + 1> digits{};
    int count = 0;
    // `atLeast` is measured against the digits written so far by both calls, not by one call.
    const auto append = [&](std::uint64_t number, int atLeast) {
        for (; number > 0 || count < atLeast; number /= 10)
            digits[count++] = static_cast<char>('0' + number % 10);
    };
    const Narrow whole = magnitude(units);
    // Too long for one 64-bit number, so it is split. The low part is filled up to 19 digits, or
    // its leading zeros would be lost and the high part would land in the wrong places.
    if (whole >= PowersOfTen[LowDigits]) {
        append(static_cast<std::uint64_t>(whole % PowersOfTen[LowDigits]), LowDigits);
        append(static_cast<std::uint64_t>(whole / PowersOfTen[LowDigits]), 0);
    } else {
        append(static_cast<std::uint64_t>(whole), Places + 1);
    }
    std::string result;
    result.reserve(count + std::max(places, 0) + 2);
    // Asks the rounded units, so -0.4 without places is "0" and not "-0".
    if (units < 0)
        result += '-';
    for (int place = count; place > Places; --place)
        result += digits[place - 1];
    if (places > 0) {
        result += '.';
        for (int place = 0; place < places; ++place)
            result += place < Places ? digits[Places - 1 - place] : '0';
    }
    return result;
}

double Decimal::toDouble() const
{
    // Up to here the units are exact as a double, so the division is the only step that rounds.
    if (magnitude(units_) < Narrow{1} << std::numeric_limits<double>::digits)
        return static_cast<double>(static_cast<std::int64_t>(units_)) / static_cast<double>(One);
    // By way of text, which rounds once; dividing units that a double cannot hold would round twice.
    const std::string digits = text();
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::int64_t Decimal::toInteger() const
{
    const Units whole = roundedQuotient(units_, One);
    if (whole < std::numeric_limits<std::int64_t>::min() || whole > std::numeric_limits<std::int64_t>::max())
        overflow();
    return static_cast<std::int64_t>(whole);
}

Decimal Decimal::operator-() const
{
    return ofUnits(-units_);
}

Decimal operator+(Decimal left, Decimal right)
{
    return Decimal::ofUnits(left.units_ + right.units_);
}

Decimal operator-(Decimal left, Decimal right)
{
    return Decimal::ofUnits(left.units_ - right.units_);
}

// Both factors carry the scale One, so the product carries it twice and one division by One takes
// it off.
Decimal operator*(Decimal left, Decimal right)
{
    // Most products fit into 128 bits, with room for rounding, and are found much faster there.
    if (magnitude(left.units_) < Narrow{1} << 62 && magnitude(right.units_) < Narrow{1} << 62)
        return Decimal::ofUnits(roundedQuotient(left.units_ * right.units_, Decimal::One));
    return Decimal::ofUnits(narrowed(roundedQuotient<Wide>(Wide(left.units_) * right.units_, Decimal::One)));
}

Decimal operator/(Decimal left, Decimal right)
{
    // Scaling the dividend by One before dividing is what keeps the places after the point. The
    // bound of 2^84 leaves room for that in 128 bits.
    if (right.units_ == 0)
        throw OverflowError("Division by zero.");
    if (magnitude(left.units_) < Narrow{1} << 84)
        return Decimal::ofUnits(roundedQuotient(left.units_ * Decimal::One, right.units_));
    return Decimal::ofUnits(narrowed(roundedQuotient<Wide>(Wide(left.units_) * Decimal::One, right.units_)));
}

Decimal operator""_d(const char* digits)
{
    std::string plain = digits;
    std::erase(plain, '\'');
    // A literal that is no decimal number, such as one in hexadecimal, makes value() throw
    // std::bad_optional_access.
    return Decimal::parse(plain).value();
}

} // namespace korva
