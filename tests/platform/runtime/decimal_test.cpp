/*
 * Checks the decimal number type: reading and writing text, rounding, the limits of its range, and
 * conversion from and to double. A value has up to 25 digits before the point and 12 after it.
 * Digits beyond the twelfth are rounded half away from zero, while a result too large for the
 * range is reported with OverflowError, or by parse with an empty result.
 */
#include "platform/runtime/decimal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korva {
namespace {

constexpr const char* Largest = "9999999999999999999999999.999999999999";

TEST(Decimal, ReadsAndWritesExactly)
{
    // Text comes back in its shortest form: no plus sign, no trailing zeros and no negative zero.
    // Half a unit of the twelfth place rounds away from zero, and 1e-400 becomes 0 without an
    // error.
    const std::pair<const char*, const char*> cases[] = {
        {"-12.50", "-12.5"},
        {"100", "100"},
        {"+.5", "0.5"},
        {"7.", "7"},
        {"-0.0", "0"},
        {"1.5e+3", "1500"},
        {"25E-3", "0.025"},
        {"1e-400", "0"},
        {"10000000.000000000001", "10000000.000000000001"},
        {"-0.0000000000005", "-0.000000000001"},
        {Largest, Largest},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Decimal::parse(text).value().text(), expected) << text;

    // The last text has a thirteenth decimal, and rounding it carries into a 26th digit before the
    // point. 1e25 is too large by the same digit.
    for (const char* text : {"", "-", ".", "1.2.3", "1,5", " 1", "--1", "1e", "e1", "1e25", "1e99999999999", "nan",
                             "9999999999999999999999999.9999999999995"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(Decimal, RoundsHalfAwayFromZero)
{
    EXPECT_EQ((2.345_d).text(2), "2.35");
    EXPECT_EQ((-2.345_d).rounded(2), -2.35_d);
    // What rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_d).text(2), "0.00");
    EXPECT_EQ((-1234567890123.45675_d).text(4), "-1234567890123.4568");
    EXPECT_EQ((0.5_d).text(14), "0.50000000000000");
    EXPECT_EQ((7.5_d).text(0), "8");
    EXPECT_EQ((-2.5_d).toInteger(), -3);
    EXPECT_EQ(Decimal(-2) / 3, -0.666666666667_d);
    EXPECT_EQ(0.000001_d * -0.0000005_d, -0.000000000001_d);
    // The ceiling goes towards the larger number, so -1.9 becomes -1 and not -2.
    EXPECT_EQ((1.001_d).ceiling(), 2);
    EXPECT_EQ((-1.9_d).ceiling(), -1);
}

TEST(Decimal, KeepsEveryDigitOrReportsOverflow)
{
    // 21 digits before the point and 4 after use up the 25 allowed by fits(25, 4). Adding 0.00005
    // rounds up to a 22nd digit before the point.
    const Decimal widest = 999999999999999999999.9999_d;
    EXPECT_EQ(widest * 1000 / 1000, widest);
    EXPECT_TRUE(widest.fits(25, 4));
    EXPECT_FALSE((widest + 0.00005_d).fits(25, 4));

    const Decimal largest = Decimal::parse(Largest).value();
    EXPECT_FALSE(largest.fits(25, 0));
    EXPECT_THROW(largest + largest, OverflowError);
    EXPECT_THROW(largest * -largest, OverflowError);
    EXPECT_THROW(largest / 0.5_d, OverflowError);
    EXPECT_THROW(Decimal(1) / 0, OverflowError);
    EXPECT_THROW((void)widest.toInteger(), OverflowError);
}

TEST(Decimal, TakesARealAsItWasMeant)
{
    EXPECT_EQ(Decimal::fromDouble(0.1), 0.1_d);
    // The double nearest to 1.005 lies just below it and would round to 1.00 if taken by its
    // binary value.
    EXPECT_EQ(Decimal::fromDouble(1.005).rounded(2), 1.01_d);
    EXPECT_EQ((1234567.891_d).toDouble(), 1234567.891);
    EXPECT_THROW((void)Decimal::fromDouble(NAN), OverflowError);
}

} // namespace
} // namespace korva
