// A private, empty database for one test, script or benchmark.
#pragma once

#include "support/temporary_folder.h"

#include <optional>
#include <string>

namespace korva {

/// Becomes the process's database, without any tables, and is removed at the end.
class FreshDatabase {
public:
    /// With an empty `url`, an SQLite file in a temporary folder; else a new schema on that PostgreSQL server.
    explicit FreshDatabase(const std::string& url);
    FreshDatabase(const FreshDatabase&) = delete;
    ~FreshDatabase();

    /// What `useDatabase` takes.
    [[nodiscard]] const std::string& location() const { return location_; }

private:
    std::optional<TemporaryFolder> folder_;
    std::string schema_;
    std::string location_;
};

/// The URL for a FreshDatabase on the engine that KORVA_TEST_ENGINE names: for "postgresql" the one in
/// KORVA_TEST_POSTGRESQL, without which it throws; else empty.
[[nodiscard]] std::string testDatabaseUrl();

} // namespace korva
