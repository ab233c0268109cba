/*
 * Stores dates as a count of days and times as a count of hundredths of a second, and converts
 * both from and to ISO text. Constructors leave the object empty when a part is out of range, and
 * the parse functions turn that into nullopt, so the range checks stand in one place. Timestamp
 * joins the two, and now() fills one from the system clock, with the day replaced by the one from
 * setToday if there is one.
 */
#include "platform/runtime/date.h"

#include "platform/runtime/text.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace korva {
namespace {

namespace chrono = std::chrono;

constexpr int FirstYear = 1801;
constexpr int LastYear = 9999;
// Day number 0 is 28 December 1800, which makes 1 January 1801, the earliest date the constructor
// takes, number 4.
constexpr chrono::sys_days DayZero = chrono::year(1800) / 12 / 28;

constexpr int PerSecond = 100;
constexpr int PerMinute = 60 * PerSecond;
constexpr int PerHour = 60 * PerMinute;
constexpr int PerDay = 24 * PerHour;

// Empty while the system clock decides the day. Atomic, so that threads may call now() while
// another calls setToday.
std::atomic<Date> fixedDay;

bool within(int number, int least, int most)
{
    return number >= least && number <= most;
}

chrono::year_month_day calendarDay(int dayNumber)
{
    return DayZero + chrono::days(dayNumber);
}

/// Whether the text is the pattern with a digit for each "9".
bool hasShape(std::string_view text, std::string_view pattern)
{
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(),
                      [](char seen, char wanted) { return wanted == '9' ? within(seen, '0', '9') : seen == wanted; });
}

int numberAt(std::string_view text, std::size_t position, std::size_t digits)
{
    // std::stoi throws on text without digits, so callers check the shape first.
    return std::stoi(std::string(text.substr(position, digits)));
}

std::string twoDigits(int number)
{
    return paddedLeft(std::to_string(number), 2, '0');
}

} // namespace

Date::Date(int year, int month, int day)
{
    if (!within(year, FirstYear, LastYear) || !within(month, 1, 12) || !within(day, 1, 31))
        return;
    // The first test lets 30 February through; ok() knows the length of each month and refuses it.
    if (const auto date = chrono::year(year) / month / day; date.ok())
        number_ = static_cast<int>((chrono::sys_days(date) - DayZero).count());
}

std::optional<Date> Date::parse(std::string_view iso)
{
    if (!hasShape(iso, "9999-99-99"))
        return std::nullopt;
    const Date date(numberAt(iso, 0, 4), numberAt(iso, 5, 2), numberAt(iso, 8, 2));
    return date.empty() ? std::nullopt : std::optional(date);
}

bool Date::inRange() const
{
    return empty() || (*this >= Date(FirstYear, 1, 1) && *this <= Date(LastYear, 12, 31));
}

int Date::year() const
{
    return empty() ? 0 : static_cast<int>(calendarDay(number_).year());
}

int Date::month() const
{
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(number_).month()));
}

int Date::day() const
{
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(number_).day()));
}

std::string Date::text() const
{
    return empty() ? "" : std::to_string(year()) + '-' + twoDigits(month()) + '-' + twoDigits(day());
}

Time::Time(int hour, int minute, int second, int hundredths)
{
    // The 1 added keeps 0 free for the empty time: midnight is 1 and 23:59:59.99 is 8,640,000,
    // which equals PerDay. The getters take it off again before they divide.
    if (within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) && within(hundredths, 0, 99))
        number_ = hour * PerHour + minute * PerMinute + second * PerSecond + hundredths + 1;
}

std::optional<Time> Time::parse(std::string_view iso)
{
    // Shorter forms are filled up step by step: "12:30" becomes "12:30:00", then "12:30:00.0", so
    // one check serves all three.
    std::string full(iso);
    if (hasShape(full, "99:99"))
        full += ":00";
    if (hasShape(full, "99:99:99"))
        full += ".0";
    // The shape has to be tested first: it proves that there are nine characters, without which
    // substr(9) could throw.
    if (!hasShape(full.substr(0, 9), "99:99:99.") || !isDigits(full.substr(9)))
        return std::nullopt;
    // The added zero makes ".5" read as 50 hundredths. Further digits are cut off, not rounded:
    // ".129" gives 12.
    const Time time(numberAt(full, 0, 2), numberAt(full, 3, 2), numberAt(full, 6, 2), numberAt(full + '0', 9, 2));
    return time.empty() ? std::nullopt : std::optional(time);
}

bool Time::inRange() const
{
    return within(number_, 0, PerDay);
}

int Time::hour() const
{
    return empty() ? 0 : (number_ - 1) / PerHour;
}

int Time::minute() const
{
    return empty() ? 0 : (number_ - 1) % PerHour / PerMinute;
}

int Time::second() const
{
    return empty() ? 0 : (number_ - 1) % PerMinute / PerSecond;
}

std::string Time::text() const
{
    if (empty())
        return "";
    const int hundredths = (number_ - 1) % PerSecond;
    return twoDigits(hour()) + ':' + twoDigits(minute()) + ':' + twoDigits(second())
           + (hundredths == 0 ? "" : '.' + twoDigits(hundredths));
}

std::optional<Timestamp> Timestamp::parse(std::string_view iso)
{
    const std::size_t gap = iso.find_first_of(" T");
    const auto day = Date::parse(iso.substr(0, gap));
    // A date alone means midnight. A gap with nothing readable after it fails.
    const auto timeOfDay = gap == iso.npos ? Time(0, 0) : Time::parse(iso.substr(gap + 1));
    if (!day || !timeOfDay)
        return std::nullopt;
    return Timestamp{*day, *timeOfDay};
}

std::string Timestamp::text() const
{
    return empty() ? "" : date.text() + ' ' + (time.empty() ? Time(0, 0) : time).text();
}

Timestamp now()
{
    std::timespec moment{};
    std::timespec_get(&moment, TIME_UTC);
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);

    // Read once, so that the test and the use below see the same day even if setToday runs in
    // between.
    const Date fixed = fixedDay;
    return {fixed.empty() ? Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) : fixed,
            Time(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(moment.tv_nsec / 10'000'000))};
}

Date today()
{
    return now().date;
}

// An empty date hands the day back to the system clock. The time of day comes from the clock in
// either case.
void setToday(Date day)
{
    fixedDay = day;
}

bool isClockSet()
{
    return !fixedDay.load().empty();
}

} // namespace korva
