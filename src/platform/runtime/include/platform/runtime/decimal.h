// Exact decimal numbers for quantities and money.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korva {

/// A number does not fit where it was to be put.
struct OverflowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// 25 digits before the point and 12 after it. Products and quotients round half away from zero at the
/// twelfth place; a result that does not fit, and a division by zero, throw OverflowError.
class Decimal {
public:
    static constexpr int Places = 12;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(static_cast<Units>(whole) * One)
    {
    }

    /// Reads "-12.5" or "1.5e+3"; nothing for any other text or a number that does not fit.
    [[nodiscard]] static std::optional<Decimal> parse(std::string_view text);
    /// The shortest decimal that reads back as `number`, so 0.1 gives exactly 0.1.
    [[nodiscard]] static Decimal fromDouble(double number);

    /// Half away from zero.
    [[nodiscard]] Decimal rounded(int places) const;
    [[nodiscard]] Decimal ceiling() const;
    [[nodiscard]] Decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// Whether a DECIMAL(digits, places) can hold it after rounding.
    [[nodiscard]] bool fits(int digits, int places) const;

    /// Without trailing zeros: "12.5", "100".
    [[nodiscard]] std::string text() const;
    /// Rounded to exactly that many places: "12.5000".
    [[nodiscard]] std::string text(int places) const;
    [[nodiscard]] double toDouble() const;
    /// Rounded to a whole number.
    [[nodiscard]] std::int64_t toInteger() const;

    Decimal operator-() const;
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    friend Decimal operator/(Decimal left, Decimal right);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    using Units = __int128;
    static constexpr Units One = 1'000'000'000'000;

    /// Throws OverflowError beyond 25 digits before the point.
    [[nodiscard]] static Decimal ofUnits(Units units);

    Units units_ = 0;
};

/// 12.5_d
Decimal operator""_d(const char* digits);

} // namespace korva
