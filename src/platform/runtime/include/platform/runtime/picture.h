// Pictures: how a value is shown and how typed text is read.
//
//   @s30        text of 30 characters
//   @n-25.4     number of 25 positions with thousands separators; "-" allows a sign, ".4" gives four decimals;
//               "@n04" pads with zeros and "@n_4" with blanks (neither has separators); a final "b" shows 0 as blank
//   @d6  @d6-   dd/mm/yyyy, dd-mm-yyyy
//   @d10-       yyyy-mm-dd
//   @t1  @t7    hh:mm, hh:mm:ss
#pragma once

#include "platform/runtime/value.h"

namespace korva {

class Picture {
public:
    /// Throws std::invalid_argument for a text that is no picture. Case does not matter.
    Picture(std::string_view picture);
    Picture(const char* picture) : Picture(std::string_view(picture)) {}

    /// Empty dates and times show as "". A number too wide for the picture is shown whole all the same.
    [[nodiscard]] std::string format(const Value& value) const;
    /// Blank input is the blank value. Nothing for input that is no value of this picture: an impossible date,
    /// letters in a number, a minus without a sign, more digits than positions. Text is cut to the width.
    /// Dates may be typed as 15-3-24, 15/03/2024, 15032024, 15.3 (this year) or 2024-03-15, times as 8, 8:30 or
    /// 0830. Numbers may have a comma between groups of three whole digits. Decimals are rounded to those shown, or to
    /// `keptPlaces` where that is more: a field may keep more decimals than its entry shows.
    [[nodiscard]] std::optional<Value> parse(std::string_view typed, int keptPlaces = 0) const;

    /// Text, Decimal (any number), Date or Time.
    [[nodiscard]] Kind kind() const { return kind_; }
    /// In characters.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int places() const { return places_; }

private:
    [[nodiscard]] bool readNumberPicture(std::string_view picture);
    [[nodiscard]] std::string formatNumber(Decimal number) const;
    [[nodiscard]] std::string formatDate(Date date) const;
    [[nodiscard]] std::optional<Value> parseNumber(std::string_view typed, int keptPlaces) const;

    Kind kind_ = Kind::Text;
    int width_ = 0;
    int places_ = 0;
    char filler_ = 0; ///< of a number; with none, it gets thousands separators
    bool signed_ = false;
    bool blankWhenZero_ = false;
    char dateSeparator_ = '/';
    bool yearFirst_ = false;
};

/// The value as the picture shows it.
[[nodiscard]] inline std::string format(const Value& value, const Picture& picture)
{
    return picture.format(value);
}

} // namespace korva
