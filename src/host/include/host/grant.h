// What a workstation's role may do in a PostgreSQL plant, granted by the owner of its tables.
#pragma once

#include <string>

namespace korva {

/// The role under which every workstation's reports read.
inline constexpr const char* ReportRole = "korva_report";

/// Of the plant's tables and the connection to them.
struct Roles {
    std::string current;
    std::string owner;
    std::string schema;
    std::string database;
};

/// Of the open PostgreSQL plant.
[[nodiscard]] Roles rolesOfPlant();

/// Run by the owner of the open PostgreSQL plant's tables: lets `role` do what a workstation does and no more. It
/// reads every table; writes all but VQUser, which it only reads, and the exception log, which it only adds to; and
/// makes no table, trigger or function. It may take the role korva_report, made here if need be, under which its
/// reports read. Each table is granted anew, so that it can be run again after an upgrade.
void grantWorkstationRole(const std::string& role);

} // namespace korva
