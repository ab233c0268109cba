/*
 * Checks the values beneath fields and pictures: UTF-8 text, dates and times with their day and
 * hundredth numbers, and `Value`, which converts between kinds and compares across them. Storing a
 * value converts and rounds it first and then applies the limits of the field, which is why
 * unreadable text becomes zero or empty while a number out of range throws.
 */
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(Text, CountsAndMapsCharactersNotBytes)
{
    // Eight characters in fifteen bytes: the euro sign alone takes three and the clef four.
    EXPECT_EQ(lengthOf("Größe €𝄞"), 8);
    EXPECT_EQ(leftOf("Größe", 3), "Grö");
    EXPECT_EQ(upperCase("écran ж€𝄞"), "ÉCRAN Ж€𝄞");
    EXPECT_TRUE(equalIgnoringCase("ÄRGER", "ärger"));
    // A NUL, an overlong form, a surrogate and a character that is cut short.
    EXPECT_EQ(validUtf8(std::string(1, '\0') + "a\xC0\xAF \xED\xA0\x80 \xE2\x82"), "�a�� ��� ��");
}

TEST(Date, CountsDaysAndHundredthsFromTheirOrigins)
{
    // Day 4 is the first valid date, so 3 lies just below the range.
    EXPECT_EQ(Date(1801, 1, 1).number(), 4);
    EXPECT_EQ(Date(2024, 3, 15).weekday(), 5);
    EXPECT_EQ((Date(2024, 2, 28) + 2).text(), "2024-03-01");
    EXPECT_EQ(Time(0, 0).number(), 1);
    // Hundredths count from 1 at midnight, so a day ends at 24 * 60 * 60 * 100 = 8,640,000. The
    // .999 is cut to .99; rounding it up would pass the end of the day.
    EXPECT_EQ(Time::parse("23:59:59.999").value().number(), 8'640'000);
    EXPECT_EQ(Timestamp::parse("2024-03-15T22:00:05.5").value().text(), "2024-03-15 22:00:05.50");
    for (const char* text : {"1900-02-29", "1800-12-31", "2024-3-15", "2024-03-15 24:00", "2024-03-15 10:00:00.", ""})
        EXPECT_FALSE(Timestamp::parse(text)) << text;
}

TEST(Value, IsStoredAsItsFieldHoldsIt)
{
    const Timestamp moment{Date(2024, 3, 15), Time(8, 30)};
    // The numbers after a kind are its length or digits, then its decimals. Four characters of
    // "Grö ße" are "Grö " and the trailing blank goes. Halves round away from zero: -1.23455
    // becomes -1.2346.
    const std::tuple<Value, ValueType, const char*> cases[] = {
        {"Grö ße", {Kind::Text, 4}, "Grö"},
        {100000.0, {Kind::Text}, "100000"},
        {" 254.5 ", {Kind::Byte}, "255"},
        {"many", {Kind::Long}, "0"},
        {Value(), {Kind::Real}, "0"},
        {-1.23455, {Kind::Decimal, 9, 4}, "-1.2346"},
        {1.23455_d, {Kind::Decimal}, "1.23455"},
        {Date(1801, 1, 2), {Kind::Long}, "5"},
        {5, {Kind::Date}, "1801-01-02"},
        {"2024-02-30", {Kind::Date}, ""},
        {moment, {Kind::Date}, "2024-03-15"},
        {moment, {Kind::Time}, "08:30:00"},
        {moment.text(), {Kind::Time}, "08:30:00"},
        {moment.date, {Kind::Timestamp}, "2024-03-15 00:00:00"},
    };
    for (const auto& [value, type, expected] : cases)
        EXPECT_EQ(value.storedAs(type).text(), expected) << value.text();
}

TEST(Value, RefusesANumberThatItsFieldCannotHold)
{
    // Rounding comes before the limit: 32767.5 becomes 32768, one above a Short, and 99.995
    // becomes 100.00, five digits where four fit.
    const std::pair<Value, ValueType> cases[] = {
        {-1, {Kind::Byte}},     {32767.5, {Kind::Short}},          {2'147'483'648, {Kind::Long}},
        {"1e30", {Kind::Long}}, {99.995_d, {Kind::Decimal, 4, 2}}, {Date(9999, 12, 31) + 1, {Kind::Date}},
        {3, {Kind::Date}},      {8'640'001, {Kind::Time}},
    };
    for (const auto& [value, type] : cases)
        EXPECT_THROW((void)value.storedAs(type), OverflowError) << value.text();
}

TEST(Value, ComparesAcrossForms)
{
    const Date day(2024, 3, 15);
    // An empty value equals zero, empty text and an empty date alike.
    const std::pair<Value, Value> equal[] = {
        {2, 2.0_d},    {0.1, 0.1_d},      {"12.50", 12.5_d},   {Value(), 0},
        {Value(), ""}, {Value(), Date()}, {"2024-03-15", day}, {day, Timestamp{day, Time(0, 0)}},
    };
    for (const auto& [left, right] : equal)
        EXPECT_TRUE(left == right && right == left) << left.text() << " = " << right.text();

    // Text beside a number compares as a number, so "9" is below 10, but two texts compare by
    // character, so "10" is below "9". A date counts as its midnight.
    const std::pair<Value, Value> ascending[] = {
        {"9", 10}, {"10", "9"}, {"Z", "a"}, {"z", "ä"}, {-1, Value()}, {day, Timestamp{day, Time(0, 1)}},
    };
    for (const auto& [left, right] : ascending)
        EXPECT_TRUE(left < right && right > left) << left.text() << " < " << right.text();
}

} // namespace
} // namespace korva
