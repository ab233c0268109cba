// The demo plant: a small factory dated around today, made from the SQL files of share/korva/demo.
//
// The files run in name order, after these tokens are replaced (today being 2024-03-15):
//   {today} {today-3} {today+30}   2024-03-15, 2024-03-12, 2024-04-14; the file gives the quotes
//   {recent-20}                    like {today-20}, but not before the first of this month: 2024-03-01
//   {monday} {monday+8}            days counted from the Monday of this week: 2024-03-11, 2024-03-19
//   {week} {week+8}                the numbers of the weeks that those days lie in: 11, 12
//   {period} {period-3}            the period of this or another month: 291, 288
//   {year} {year+1}  {yymm}        2024, 2025; 2403
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korva {

/// Makes an empty database the demo plant, entirely or not at all. Throws DatabaseError.
void createDemoPlant();

/// Whether the database was made as a demo and nobody in it has a password; only then may a user be picked without one.
[[nodiscard]] bool isDemoPlant();

/// Makes that SQLite file the database. It is created when missing, and made anew when it is the demo of another
/// catalogue. Any other file than a demo is refused with a DatabaseError and left alone.
/// No other thread may be connected.
void openDemoPlant(const std::filesystem::path& file);

/// The text with its tokens replaced. Braces around anything else stay.
[[nodiscard]] std::string withDemoDates(std::string_view text);

} // namespace korva
