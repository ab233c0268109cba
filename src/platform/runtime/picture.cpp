/*
 * Turns values into the text that a picture such as "@n-8.2" lays down, and typed text back into
 * values. The constructor reads the picture once and throws on one it does not know; format() and
 * parse() then go by the kind, width and flags it left. No value from parse() means text that
 * cannot be read, while a blank entry gives the blank value of the kind.
 */
#include "platform/runtime/picture.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace korva {
namespace {

constexpr std::size_t MinutesWidth = 5;
constexpr std::size_t SecondsWidth = 8;
constexpr int DateWidth = 10;

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// One to `mostDigits` digits.
std::optional<int> smallNumber(std::string_view digits, std::size_t mostDigits)
{
    // The limit also keeps stoi from overflowing, and the digit test refuses signs and blanks,
    // which stoi would accept.
    if (!isDigits(digits) || digits.size() > mostDigits)
        return std::nullopt;
    return std::stoi(std::string(digits));
}

std::vector<std::string> piecesOf(std::string typed, std::string_view separators)
{
    std::ranges::replace_if(
        typed, [&](char character) { return separators.find(character) != separators.npos; }, ' ');
    return split(typed, ' ');
}

/// Two digits mean the nearest year that ends in them.
int fullYear(std::string_view digits)
{
    if (digits.size() > 2)
        return smallNumber(digits, 4).value_or(0);
    const auto ending = smallNumber(digits, 2);
    // The hundred years that end 50 ahead: with 2030 as the current year, "80" is 2080 and "81" is
    // 2080 - 99 = 1981.
    const int latest = today().year() + 50;
    return ending ? latest - (latest - *ending) % 100 : 0;
}

Date dateOf(std::string_view year, std::string_view month, std::string_view day)
{
    return {fullYear(year), smallNumber(month, 2).value_or(0), smallNumber(day, 2).value_or(0)};
}

/// Six or eight digits without separators.
Date compactDate(std::string_view digits, bool yearFirst)
{
    // "311230" is day, month, year; with the year first the same date is "301231". Fewer than four
    // digits would make the subtraction wrap, so the caller checks the length.
    const std::size_t yearDigits = digits.size() - 4;
    if (yearFirst)
        return dateOf(digits.substr(0, yearDigits), digits.substr(yearDigits, 2), digits.substr(yearDigits + 2));
    return dateOf(digits.substr(4), digits.substr(2, 2), digits.substr(0, 2));
}

/// A year of four digits is recognised at either end; otherwise the picture gives the order.
Date typedDate(const std::string& typed, bool yearFirst)
{
    std::vector<std::string> pieces = piecesOf(typed, "-/.");
    if (pieces.size() == 1 && (typed.size() == 6 || typed.size() == 8)) {
        const Date date = compactDate(typed, yearFirst);
        // Eight digits that make no date in the picture's order are tried in the other: "20301231"
        // read day first would have month 30.
        return date.empty() && typed.size() == 8 ? compactDate(typed, !yearFirst) : date;
    }
    if (pieces.size() == 2)
        pieces.insert(yearFirst ? pieces.begin() : pieces.end(), std::to_string(today().year()));
    if (pieces.size() != 3)
        return {};
    // "31/12/2030" is thus read day first even under a picture with the year first. The month is
    // in the middle either way.
    if (pieces[0].size() == 4 || (yearFirst && pieces[2].size() != 4))
        return dateOf(pieces[0], pieces[1], pieces[2]);
    return dateOf(pieces[2], pieces[1], pieces[0]);
}

Time typedTime(std::string typed, bool withSeconds)
{
    if (isDigits(typed) && typed.size() <= 6) {
        // From the right, so that an inserted colon does not shift the places still to come:
        // "123456" becomes "1234:56", then "12:34:56".
        for (auto position = std::ssize(typed) - 2; position > 0; position -= 2)
            typed.insert(position, 1, ':');
    }
    std::vector<std::string> pieces = piecesOf(typed, ":.");
    if (pieces.size() > 3)
        return {};
    pieces.resize(3, "0");
    // An unreadable piece becomes -1 and not 0, which would pass for midnight or a full hour.
    const auto piece = [&](int index) { return smallNumber(pieces[index], 2).value_or(-1); };
    const Time time(piece(0), piece(1), piece(2));
    return withSeconds || time.empty() ? time : Time(time.hour(), time.minute());
}

/// The whole digits without thousands separators, which stand only between groups of three: "1,234,567". Any other
/// comma is kept, so that the text is no number: "1,5" is more likely 1.5 than 15, and "1,0000" a slip.
std::string ungrouped(std::string whole)
{
    const std::size_t first = whole.find(',');
    if (first == whole.npos || first == 0 || first > 3)
        return whole;
    // In "1,0000" the next comma is due at index 5, where a digit stands.
    for (std::size_t comma = first; comma < whole.size(); comma += 4) {
        if (whole[comma] != ',' || whole.size() - comma < 4)
            return whole;
    }
    std::erase(whole, ',');
    return whole;
}

template <typename DateOrTime>
std::optional<Value> unlessEmpty(DateOrTime value)
{
    return value.empty() ? std::nullopt : std::optional<Value>(value);
}

} // namespace

Picture::Picture(std::string_view picture)
{
    const std::string lowered = lowerCase(picture);
    std::string_view rest = lowered;
    bool valid = false;
    if (takePrefix(rest, "@s")) {
        width_ = smallNumber(rest, 5).value_or(0);
        valid = width_ > 0;
    } else if (takePrefix(rest, "@n")) {
        kind_ = Kind::Decimal;
        valid = readNumberPicture(rest);
    } else if (takePrefix(rest, "@d")) {
        kind_ = Kind::Date;
        width_ = DateWidth;
        dateSeparator_ = rest.ends_with('-') ? '-' : '/';
        yearFirst_ = takePrefix(rest, "10");
        valid = (yearFirst_ || takePrefix(rest, "6")) && (rest.empty() || rest == "-");
    } else if (takePrefix(rest, "@t")) {
        kind_ = Kind::Time;
        width_ = rest == "1" ? MinutesWidth : SecondsWidth;
        valid = rest == "1" || rest == "7";
    }
    if (!valid)
        throw std::invalid_argument("\"" + std::string(picture) + "\" is not a picture.");
}

bool Picture::readNumberPicture(std::string_view picture)
{
    // "-_8.2b" is signed, filled with blanks, 8 wide with 2 places, and blank when zero. Without a
    // filler the number gets thousands separators.
    signed_ = takePrefix(picture, "-");
    filler_ = takePrefix(picture, "0") ? '0' : takePrefix(picture, "_") ? ' ' : 0;
    blankWhenZero_ = picture.ends_with('b');
    if (blankWhenZero_)
        picture.remove_suffix(1);
    const std::size_t point = picture.find('.');
    width_ = smallNumber(picture.substr(0, point), 2).value_or(0);
    places_ = point == picture.npos ? 0 : smallNumber(picture.substr(point + 1), 2).value_or(-1);
    // A width that cannot be read is 0 and fails here too, since no valid number of places is
    // below it.
    return places_ >= 0 && places_ <= Decimal::Places && places_ < width_;
}

std::string Picture::format(const Value& value) const
{
    switch (kind_) {
    case Kind::Decimal:
        return formatNumber(value.decimal());
    case Kind::Date:
        return formatDate(value.date());
    case Kind::Time:
        return value.time().text().substr(0, width_);
    default:
        return clipped(leftOf(value.text(), width_));
    }
}

std::string Picture::formatNumber(Decimal number) const
{
    std::string shown = number.text(places_);
    // Judged by the rounded text: 0.004 with two places is "0.00" and so shows blank too.
    if (blankWhenZero_ && shown.find_first_not_of("0.") == shown.npos)
        return "";
    const int signWidth = shown.starts_with('-') ? 1 : 0;
    if (filler_ == ' ')
        return paddedLeft(shown, width_, filler_);
    // The sign stays in front of the zeros: -5 at width 4 is "-005".
    if (filler_ == '0')
        return shown.substr(0, signWidth) + paddedLeft(shown.substr(signWidth), width_ - signWidth, filler_);

    const auto point = static_cast<int>(std::min(shown.find('.'), shown.size()));
    // Stops short of the sign, so that -123456 becomes "-123,456" and not "-,123,456".
    for (int position = point - 3; position > signWidth; position -= 3)
        shown.insert(position, 1, ',');
    return shown;
}

std::string Picture::formatDate(Date date) const
{
    std::vector<std::string> pieces = split(date.text(), '-');
    if (!yearFirst_)
        std::ranges::reverse(pieces);
    return joined(pieces, {&dateSeparator_, 1});
}

std::optional<Value> Picture::parse(std::string_view typed, int keptPlaces) const
{
    const std::string entry = trimmed(typed);
    if (entry.empty())
        return Value::blank(kind_);
    switch (kind_) {
    case Kind::Decimal:
        return parseNumber(entry, keptPlaces);
    case Kind::Date:
        return unlessEmpty(typedDate(entry, yearFirst_));
    case Kind::Time:
        return unlessEmpty(typedTime(entry, width_ == SecondsWidth));
    default:
        return Value(typed).storedAs({Kind::Text, width_});
    }
}

std::optional<Value> Picture::parseNumber(std::string_view typed, int keptPlaces) const
{
    // After a "+" no "-" is taken off, so "+-5" fails the digit test below.
    const bool negative = !takePrefix(typed, "+") && takePrefix(typed, "-");
    const std::size_t point = typed.find('.');
    const std::string whole = ungrouped(std::string(typed.substr(0, point)));
    const std::string fraction(point == typed.npos ? "" : typed.substr(point + 1));
    if ((negative && !signed_) || !isDigits(whole + fraction))
        return std::nullopt;

    // One digit decides the rounding; more of them could round twice.
    const int places = std::max(places_, keptPlaces);
    const auto number = Decimal::parse("0" + whole + '.' + fraction.substr(0, places + 1));
    // The point takes one of the picture's characters, the sign and the separators none: "8.2"
    // leaves 7 digits.
    const int digits = places_ > 0 ? width_ - 1 : width_;
    // Tested as rounded to the shown places, since 99999.996 with two of them becomes 100000.00,
    // one digit longer.
    if (!number || !number->rounded(places_).fits(digits, places_))
        return std::nullopt;
    // With two places shown and four kept, "1.23456" becomes 1.2346.
    return (negative ? -*number : *number).rounded(places);
}

} // namespace korva
