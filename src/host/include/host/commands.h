// What `korva` does without a window. Each throws an exception whose text is meant for the person.
#pragma once

#include "host/plant.h"
#include "platform/rights/users.h"

#include <filesystem>

namespace korva {

/// The plant that the command line names.
struct Plant {
    std::string database; ///< empty for the usual file in dataFolder()
    bool demo = false;
};

/// Of the person who runs the program.
[[nodiscard]] std::filesystem::path dataFolder();

/// The text with the plant's file name taken out wherever it could hold a password, as a URL without its "//" would.
[[nodiscard]] std::string withoutDatabaseName(const Plant& plant, std::string text);

/// Makes it the database of the process, having checked that it can be used.
void openPlant(const Plant& plant);

void createPlant(const Plant& plant, const User& administrator, const PlantNames& names = {});
void addSignIn(const Plant& plant, const User& user);
void changePassword(const Plant& plant, const std::string& login);

/// Prints the claims on documents being changed, each with its number.
void listDocumentClaims(const Plant& plant);
/// Puts back the document of that claim, and logs who ended it.
void endDocumentClaim(const Plant& plant, int claim);

/// On PostgreSQL, as grantWorkstationRole.
void grantWorkstation(const Plant& plant, const std::string& role);

} // namespace korva
