/*
 * Runs pictures such as "@n-25.4" in both directions: `format` turns a value into the text shown,
 * and `parse` turns typed text into a value or refuses it. The cases are tables whose results are
 * compared as text, and a failure prints its picture. Reading dates depends on the current day, so
 * that test sets one and takes it back at its end.
 */
#include "platform/runtime/picture.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(Picture, ShowsValues)
{
    // Rounding can lengthen a number: 999.995 under "@n10.2" becomes "1,000.00". An empty date or
    // time shows nothing, whereas midnight is a time and shows "00:00". The width of "@s3" counts
    // characters, so "Größe" is cut to "Grö".
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"@s3", "Größe", "Grö"},
        {"@n-25.4", -1234567.5_d, "-1,234,567.5000"},
        {"@n-14", -123, "-123"},
        {"@n10.2", 999.995_d, "1,000.00"},
        {"@n3", 12345, "12,345"},
        {"@n04", 37, "0037"},
        {"@n-04", -37, "-037"},
        {"@n_4", 24, "  24"},
        {"@n_4", 2024, "2024"},
        {"@N9.2B", 0, ""},
        {"@d6", Date(2024, 3, 5), "05/03/2024"},
        {"@d6-", Date(2024, 3, 5), "05-03-2024"},
        {"@D10-", Date(2024, 3, 5), "2024-03-05"},
        {"@d6-", Date(), ""},
        {"@t1", Time(0, 0), "00:00"},
        {"@t7", Time(8, 5, 9, 50), "08:05:09"},
        {"@t7", Time(), ""},
    };
    for (const auto& [picture, value, expected] : cases)
        EXPECT_EQ(format(value, picture), expected) << picture;

    // A malformed picture is refused when it is constructed, before there is a value to show.
    for (const char* picture : {"", "s5", "@s", "@n-", "@n3.3", "@n5.x", "@d7", "@t2"})
        EXPECT_THROW(Picture{picture}, std::invalid_argument) << picture;
}

TEST(Picture, ReadsWhatPeopleType)
{
    // Takes the place of a missing result through `value_or`, so that refusals and values share
    // one column of expected texts.
    constexpr const char* Refused = "refused";
    // Commas are accepted only where they group thousands: "1,234,567" is read, "12,34,567" is
    // not. The limit applies after rounding, so "99.995" under "@n5.2" would be 100.00 and is
    // refused.
    const std::array<const char*, 3> cases[] = {
        {"@s5", " Größer", " Größ"},
        {"@n-25.4", " -1,234.56785 ", "-1234.5679"},
        {"@n25.4", ".00004999999999999", "0"},
        {"@n25.4", "", "0"},
        {"@n25.4", "-1", Refused},
        {"@n25.4", "1,5", Refused},
        {"@n25.4", "1,234,567", "1234567"},
        {"@n25.4", "1,0000", Refused},
        {"@n25.4", "12,34,567", Refused},
        {"@n25.4", "1234,567", Refused},
        {"@n25.4", ",123", Refused},
        {"@n25.4", "1,234,", Refused},
        {"@n25.4", "1e3", Refused},
        {"@n25.4", ".", Refused},
        {"@n06", "999999", "999999"},
        {"@n06", "1000000", Refused},
        {"@n5.2", "99.995", Refused},
        {"@d6-", "15-3-24", "2024-03-15"},
        {"@d6-", "15/03/2024", "2024-03-15"},
        {"@d6-", "15032024", "2024-03-15"},
        {"@d6-", "20240315", "2024-03-15"},
        {"@d6-", "150399", "1999-03-15"},
        {"@d6-", "2024-03-15", "2024-03-15"},
        {"@d6-", "1.4", "2024-04-01"},
        {"@d10-", "24-3-15", "2024-03-15"},
        {"@d10-", "15/03/2024", "2024-03-15"},
        {"@d6-", " ", ""},
        {"@d6-", "29-2-23", Refused},
        {"@d6-", "15-3-", Refused},
        {"@d6-", "15-3-202", Refused},
        {"@t1", "8", "08:00:00"},
        {"@t1", "830", "08:30:00"},
        {"@t1", "0:00:30", "00:00:00"},
        {"@t7", "220005", "22:00:05"},
        {"@t1", "24:00", Refused},
    };
    // "1.4" has no year and takes 2024 from this day.
    setToday(Date(2024, 3, 15));
    for (const auto& [picture, typed, expected] : cases)
        EXPECT_EQ(Picture(picture).parse(typed).value_or(Refused).text(), expected) << picture << ' ' << typed;
    // The day set above would otherwise outlast this test and reach the next one.
    setToday({});
}

TEST(Picture, KeepsTheDecimalsOfTheFieldBeyondThoseShown)
{
    const Picture shown("@n6.2");
    // The second argument replaces the picture's two decimals with four when rounding: 12.34565
    // becomes 12.3457, but without the argument 12.3456 becomes 12.35.
    EXPECT_EQ(shown.parse("12.3456", 4).value().text(), "12.3456");
    EXPECT_EQ(shown.parse("12.34565", 4).value().text(), "12.3457");
    EXPECT_EQ(shown.parse("100.0001", 4).value().text(), "100.0001");
    EXPECT_EQ(shown.parse("12.3456").value().text(), "12.35");
    EXPECT_EQ(shown.parse("12.3", 4).value().text(), "12.3");
    // The whole digits are those that the entry can show.
    EXPECT_FALSE(shown.parse("999.9951", 4));
    EXPECT_EQ(format(Decimal::parse("12.3456").value(), shown), "12.35");
}

} // namespace
} // namespace korva
