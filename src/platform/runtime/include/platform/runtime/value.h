// A value of any field type, and the types themselves.
#pragma once

#include "platform/runtime/date.h"
#include "platform/runtime/decimal.h"

#include <type_traits>
#include <variant>

namespace korva {

enum class Kind { Text, Byte, Short, Long, Real, Decimal, Date, Time, Timestamp };

/// What a field or variable can hold.
struct ValueType {
    Kind kind = Kind::Text;
    int size = 0;   ///< characters of a text, digits of a decimal; 0 is no limit
    int places = 0; ///< digits of a decimal after the point

    [[nodiscard]] bool isNumber() const { return kind >= Kind::Byte && kind <= Kind::Decimal; }
    friend bool operator==(const ValueType&, const ValueType&) = default;
};

/// Null, or a whole number, real, decimal, text, date, time or timestamp. It reads as any of them: null, and
/// text that is no such value, read as 0 or empty; dates and times read as their numbers and the other way
/// round; a timestamp reads as its date and as its time; fractions round half away from zero.
class Value {
public:
    using Content = std::variant<std::monostate, std::int64_t, double, Decimal, std::string, Date, Time, Timestamp>;

    Value();
    template <typename Whole>
    requires(std::is_integral_v<Whole> || std::is_enum_v<Whole>) Value(Whole whole)
        : Value(Integer{static_cast<std::int64_t>(whole)})
    {
    }
    Value(double number);
    Value(Decimal number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Date date);
    Value(Time time);
    Value(Timestamp moment);
    // Out of line: inlined into every window, the variant's members would dominate the build time.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// 0, "" or the empty date or time.
    [[nodiscard]] static Value blank(Kind kind);

    [[nodiscard]] const Content& content() const { return content_; }
    [[nodiscard]] bool isNull() const { return content_.index() == 0; }
    /// Null, 0, a text of nothing but blanks, or an empty date or time.
    [[nodiscard]] bool isBlank() const;

    [[nodiscard]] std::int64_t integer() const;
    [[nodiscard]] double real() const;
    [[nodiscard]] Decimal decimal() const;
    /// Numbers without trailing zeros, dates and times in ISO form.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] Date date() const;
    [[nodiscard]] Time time() const;
    [[nodiscard]] Timestamp timestamp() const;

    template <typename T>
    [[nodiscard]] T as() const
    {
        if constexpr (std::is_same_v<T, std::string>)
            return text();
        else if constexpr (std::is_same_v<T, Decimal>)
            return decimal();
        else if constexpr (std::is_same_v<T, double>)
            return real();
        else if constexpr (std::is_same_v<T, Date>)
            return date();
        else if constexpr (std::is_same_v<T, Time>)
            return time();
        else if constexpr (std::is_same_v<T, Timestamp>)
            return timestamp();
        else
            return static_cast<T>(integer());
    }

    /// As a field of that type holds it, never null: text is cut between characters and loses trailing blanks,
    /// decimals are rounded. A number (also a day or time number) outside the type's range throws OverflowError.
    [[nodiscard]] Value storedAs(const ValueType& type) const;

    /// Numbers compare as numbers whatever their form, texts by code point, and null as the other side's blank.
    friend std::weak_ordering operator<=>(const Value& left, const Value& right);
    friend bool operator==(const Value& left, const Value& right);

private:
    struct Integer {
        std::int64_t number;
    };
    explicit Value(Integer whole);

    Content content_;
};

/// The kind that a C++ variable of type T has; enums and whole numbers are Long.
template <typename T>
constexpr Kind kindOf = std::is_same_v<T, std::string> ? Kind::Text
                        : std::is_same_v<T, Decimal>   ? Kind::Decimal
                        : std::is_same_v<T, double>    ? Kind::Real
                        : std::is_same_v<T, Date>      ? Kind::Date
                        : std::is_same_v<T, Time>      ? Kind::Time
                        : std::is_same_v<T, Timestamp> ? Kind::Timestamp
                                                       : Kind::Long;

} // namespace korva
