// Days, times of day and moments as records hold them. Each has an empty value, which is its default.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

/// A day number: 1 January 1801 is day 4, and 0 is no date. The last day is 31 December 9999.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(int dayNumber) : number_(dayNumber) {}
    /// Empty when there is no such day.
    Date(int year, int month, int day);
    /// Reads "2024-03-15".
    [[nodiscard]] static std::optional<Date> parse(std::string_view iso);

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] bool empty() const { return number_ == 0; }
    /// Empty, or a day from the first to the last.
    [[nodiscard]] bool inRange() const;
    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;
    [[nodiscard]] int day() const;
    /// 0 is Sunday.
    [[nodiscard]] int weekday() const { return number_ % 7; }
    /// "2024-03-15", or "" when empty.
    [[nodiscard]] std::string text() const;

    friend Date operator+(Date date, int days) { return Date(date.number_ + days); }
    friend Date operator-(Date date, int days) { return Date(date.number_ - days); }
    friend int operator-(Date later, Date earlier) { return later.number_ - earlier.number_; }
    friend auto operator<=>(const Date&, const Date&) = default;

private:
    int number_ = 0;
};

/// Hundredths of a second after midnight plus one; 0 is no time.
class Time {
public:
    constexpr Time() = default;
    constexpr explicit Time(int timeNumber) : number_(timeNumber) {}
    /// Empty when there is no such time.
    Time(int hour, int minute, int second = 0, int hundredths = 0);
    /// Reads "22:00", "22:00:05" or "22:00:05.25"; further decimals are dropped.
    [[nodiscard]] static std::optional<Time> parse(std::string_view iso);

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] bool empty() const { return number_ == 0; }
    /// Empty, or a time within the day.
    [[nodiscard]] bool inRange() const;
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    [[nodiscard]] int second() const;
    /// "22:00:05", with ".25" only when there are hundredths; "" when empty.
    [[nodiscard]] std::string text() const;

    friend auto operator<=>(const Time&, const Time&) = default;

private:
    int number_ = 0;
};

/// One database column seen as a date and a time.
struct Timestamp {
    Date date;
    Time time;

    /// Reads "2024-03-15 22:00:05" (or with a "T"), or a date alone as its midnight.
    [[nodiscard]] static std::optional<Timestamp> parse(std::string_view iso);
    [[nodiscard]] bool empty() const { return date.empty(); }
    [[nodiscard]] std::string text() const;

    friend auto operator<=>(const Timestamp&, const Timestamp&) = default;
};

/// Local time, from a clock that tests can set.
[[nodiscard]] Timestamp now();
[[nodiscard]] Date today();
/// Makes `day` today for the whole process, while the time of day runs on; an empty date returns to the real day.
void setToday(Date day);
/// Whether setToday() has replaced the real day.
[[nodiscard]] bool isClockSet();

} // namespace korva
