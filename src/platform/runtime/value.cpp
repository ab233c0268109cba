/*
 * Holds one value of varying type and converts it on request. The readers, such as real, decimal
 * and timestamp, leave the value as it is and build on each other; text they cannot interpret
 * reads as 0 or as empty. storedAs is the strict way: it fits a value to a column type and throws
 * OverflowError for a number out of range. Comparison first picks a type that suits both sides and
 * then uses the same readers.
 */
#include "platform/runtime/value.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace korva {
namespace {

// Joins the lambdas into one overload set. A case that names the type exactly wins over a generic
// one, so "const auto&" catches just what the others leave.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// All cases must return the same type, as std::visit demands.
template <typename... Cases>
auto match(const Value::Content& content, Cases... cases)
{
    return std::visit(Overloaded<Cases...>{cases...}, content);
}

template <typename T>
bool holds(const Value& value)
{
    return std::holds_alternative<T>(value.content());
}

// Reads the whole text or nothing: "12 km" is 0, not 12, and so are "inf" and "nan", which
// from_chars would accept. It does not accept a leading plus, hence the removal.
double realOf(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    return read.ptr == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

/// The shortest text that reads back as the number, with an exponent only at the extremes.
std::string textOf(double number)
{
    // Also catches negative zero, which would otherwise be written with its sign.
    if (number == 0)
        return "0";
    // Within these bounds fixed notation fits the 64 characters; 1e300 written out would need 301
    // digits.
    const bool ordinary = std::abs(number) >= 1e-12 && std::abs(number) < 1e25;
    std::array<char, 64> digits{};
    const auto notation = ordinary ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, notation).ptr};
}

/// The date or time that a number counts; nothing when it is out of range.
template <typename DateOrTime>
std::optional<DateOrTime> counted(double number)
{
    // Written as a negation so that NaN is refused too. The bound also keeps the rounded number
    // within an int before the cast.
    if (!(std::abs(number) < 1e9))
        return std::nullopt;
    const DateOrTime result(static_cast<int>(std::lround(number)));
    return result.inRange() ? std::optional(result) : std::nullopt;
}

Value checked(Value value, bool fits)
{
    if (!fits)
        throw OverflowError("The number " + value.text() + " is out of range.");
    return value;
}

// Whole sets only the bounds; the result still holds a 64-bit number. As std::uint8_t, 255 passes
// and 300 throws.
template <typename Whole>
Value storedWhole(const Value& value)
{
    const std::int64_t number = value.integer();
    return checked(number, std::in_range<Whole>(number));
}

// Called for its exception alone. The readers turn a number out of range into an empty date or
// time, which would then be stored without a word.
template <typename DateOrTime>
void requireCountable(const Value& value)
{
    checked(value.real(), counted<DateOrTime>(value.real()).has_value());
}

/// ASCII without a zero is valid as it stands, and a character a byte.
bool isPlainAscii(const std::string& text)
{
    return std::ranges::all_of(text, [](char byte) { return byte > 0; });
}

Value storedText(const std::string& text, int size)
{
    // Text that storing would not change skips the decoding. Size 0 means no limit.
    if ((text.empty() || text.back() != ' ') && (size == 0 || text.size() <= static_cast<std::size_t>(size))
        && isPlainAscii(text))
        return text;
    // The order matters: cleaning settles what counts as a character, and cutting can lay bare a
    // blank that clipping then removes. "ab cd" at size 3 becomes "ab " and then "ab".
    const std::string valid = validUtf8(text);
    return clipped(size == 0 ? valid : leftOf(valid, size));
}

Value storedDecimal(Decimal number, const ValueType& type)
{
    // Size 0 leaves the number unrounded and unchecked.
    return type.size == 0 ? number : checked(number.rounded(type.places), number.fits(type.size, type.places));
}

/// A date without a time is its midnight, and a time without a date is nothing.
Timestamp comparable(Timestamp moment)
{
    return moment.empty() ? Timestamp{} : Timestamp{moment.date, std::max(moment.time, Time(0, 0))};
}

template <typename T>
bool bothReadAs(const Value& left, const Value& right)
{
    const auto readsAs = [](const Value& value) {
        return holds<T>(value) || holds<std::string>(value) || value.isNull();
    };
    return readsAs(left) && readsAs(right);
}

} // namespace

Value::Value() = default;
Value::Value(Integer whole) : content_(whole.number) {}
Value::Value(double number) : content_(number) {}
Value::Value(Decimal number) : content_(number) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(std::string_view text) : content_(std::string(text)) {}
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(Date date) : content_(date) {}
Value::Value(Time time) : content_(time) {}
Value::Value(Timestamp moment) : content_(moment) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::blank(Kind kind)
{
    // Found once: many a column of a list reads as its blank.
    static const auto blanks = [] {
        // The size rests on Timestamp being the last Kind; at() throws for a kind beyond it.
        std::array<Value, static_cast<std::size_t>(Kind::Timestamp) + 1> all;
        // Each blank is a null put through storedAs, so it has the same content type as a stored
        // value of that kind.
        for (std::size_t each = 0; each < all.size(); ++each)
            all[each] = Value().storedAs({static_cast<Kind>(each)});
        return all;
    }();
    return blanks.at(static_cast<std::size_t>(kind));
}

// A null, a zero and a text of spaces are all blank.
bool Value::isBlank() const
{
    return match(
        content_, [](const std::string& words) { return words.find_first_not_of(' ') == words.npos; },
        [](Timestamp moment) { return moment.empty(); }, []<typename T>(const T& other) { return other == T{}; });
}

// Whatever is not a whole number goes through decimal(), so rounding and overflow are decided by
// Decimal::toInteger.
std::int64_t Value::integer() const
{
    return match(
        content_, [](std::int64_t number) { return number; }, [this](const auto&) { return decimal().toInteger(); });
}

double Value::real() const
{
    return match(
        content_, [](double number) { return number; }, [](Decimal number) { return number.toDouble(); },
        [](const std::string& words) { return realOf(trimmed(words)); },
        [this](const auto&) { return static_cast<double>(integer()); });
}

// A timestamp counts as its day number alone, without the time of day. Text that Decimal::parse
// refuses goes on to real(), which reads text by itself and so does not come back here.
Decimal Value::decimal() const
{
    return match(
        content_, [](std::monostate) { return Decimal(); }, [](std::int64_t number) { return Decimal(number); },
        [](double number) { return Decimal::fromDouble(number); }, [](Decimal number) { return number; },
        [this](const std::string& words) {
            // A number that is merely too large must overflow, not read as 0.
            const auto number = Decimal::parse(trimmed(words));
            return number ? *number : Decimal::fromDouble(real());
        },
        [](Date day) { return Decimal(day.number()); }, [](Time clock) { return Decimal(clock.number()); },
        [](Timestamp moment) { return Decimal(moment.date.number()); });
}

std::string Value::text() const
{
    return match(
        content_, [](std::monostate) { return std::string(); },
        [](std::int64_t number) { return std::to_string(number); }, [](double number) { return textOf(number); },
        [](const std::string& words) { return words; }, [](const auto& other) { return other.text(); });
}

Date Value::date() const
{
    return holds<Date>(*this) ? std::get<Date>(content_) : timestamp().date;
}

Time Value::time() const
{
    if (holds<Time>(*this) || holds<Timestamp>(*this) || holds<Date>(*this))
        return timestamp().time;
    // Tries a clock time, then a full timestamp, and only then a number that counts the time.
    if (holds<std::string>(*this)) {
        const std::string iso = trimmed(text());
        if (const auto clock = Time::parse(iso))
            return *clock;
        if (const auto moment = Timestamp::parse(iso))
            return moment->time;
    }
    return counted<Time>(real()).value_or(Time());
}

Timestamp Value::timestamp() const
{
    // A day number becomes midnight of that day; one out of range gives an empty timestamp.
    const auto ofDayNumber = [this] { return comparable({counted<Date>(real()).value_or(Date()), {}}); };
    return match(
        content_, [](Timestamp moment) { return moment; },
        [](Date day) {
            return comparable({day, {}});
        },
        [](Time clock) { return Timestamp{.time = clock}; },
        [&](const std::string& words) {
            const auto moment = Timestamp::parse(trimmed(words));
            return moment ? *moment : ofDayNumber();
        },
        [&](const auto&) { return ofDayNumber(); });
}

Value Value::storedAs(const ValueType& type) const
{
    switch (type.kind) {
    case Kind::Text:
        // Passes the held text by reference, sparing the copy that text() makes.
        if (const auto* words = std::get_if<std::string>(&content_))
            return storedText(*words, type.size);
        return storedText(text(), type.size);
    case Kind::Byte:
        return storedWhole<std::uint8_t>(*this);
    case Kind::Short:
        return storedWhole<std::int16_t>(*this);
    case Kind::Long:
        return storedWhole<std::int32_t>(*this);
    case Kind::Real: {
        const double number = real();
        return checked(number, std::isfinite(number));
    }
    case Kind::Decimal:
        return storedDecimal(decimal(), type);
    case Kind::Date:
        // Must come before the conversion, since date() itself does not report a number out of
        // range.
        requireCountable<Date>(*this);
        return date();
    case Kind::Time:
        requireCountable<Time>(*this);
        return time();
    case Kind::Timestamp:
        break;
    }
    const Timestamp moment = timestamp();
    requireCountable<Time>(moment.time);
    // The number of a time counts clock time, not days, so it must not be checked as a date.
    if (!holds<Time>(*this))
        requireCountable<Date>(*this);
    return moment;
}

std::weak_ordering operator<=>(const Value& left, const Value& right)
{
    // The order of these tests decides the meaning. Two texts compare as text, so "10" comes
    // before "9", but "10" against the whole number 9 reaches the decimal comparison and is
    // greater. As text and null pairs end here, at least one side is a real date or time when the
    // next two tests succeed.
    if (bothReadAs<std::string>(left, right))
        return left.text() <=> right.text();
    if (bothReadAs<Date>(left, right))
        return left.date() <=> right.date();
    if (bothReadAs<Time>(left, right))
        return left.time() <=> right.time();
    if (holds<Timestamp>(left) || holds<Timestamp>(right))
        return comparable(left.timestamp()) <=> comparable(right.timestamp());
    // One double makes both sides doubles. weak_order also gives NaN a place, which the plain
    // operator would leave unordered.
    if (holds<double>(left) || holds<double>(right))
        return std::weak_order(left.real(), right.real());
    return left.decimal() <=> right.decimal();
}

bool operator==(const Value& left, const Value& right)
{
    // Equality follows the conversions above: the text "5" equals the number 5, and a null equals
    // both "" and 0.
    return std::is_eq(left <=> right);
}

} // namespace korva
