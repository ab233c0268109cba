// Setting up a new plant in an empty database. All throw DatabaseError and then leave the database as it was.
#pragma once

#include <functional>
#include <string>

namespace korva {

/// What the letterhead of a new plant shows, and the currency that it counts in.
struct PlantNames {
    std::string company = "Main company"; ///< of the entity MAIN
    std::string site = "Main site";       ///< of the site MAIN
    std::string currency = "USD";
};

/// Creates the tables and the rows that every plant needs: a first site and entity, the set-up rows with the home
/// currency, the years around this one, this year's periods and the standard rows. It adds no user,
/// but `andAlso` may: that runs in the same transaction.
void initializePlant(const std::function<void()>& andAlso = {}, const PlantNames& names = {});

/// Runs the SQL files of share/korva/init in name order: what the program itself brings, such as its reports.
void registerStandardRows();

} // namespace korva
