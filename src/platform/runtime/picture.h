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
    [[nodiscard]] std::optional<Value> parse(std::string_view typed) const;

    /// Text, Decimal (any number), Date or Time.
    [[nodiscard]] Kind kind() const { return kind_; }
    /// In characters.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int places() const { return places_; }

private:
    Kind kind_ = Kind::Text;
    int width_ = 0;
    int places_ = 0;
};

/// The value as the picture shows it.
[[nodiscard]] inline std::string format(const Value& value, const Picture& picture)
{
    return picture.format(value);
}

} // namespace korva
