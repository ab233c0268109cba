#include "platform/database/sample_tables.h"

#include <sqlite3.h>

namespace korva::sample {
namespace {

using DdlDb = DatabaseTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string refusalOf(const std::string& location)
{
    return errorOf([&] {
               useDatabase(location);
               requireUsableDatabase();
           })
        .what();
}

TEST_F(DdlDb, ADatabaseOfAnotherCatalogueIsRefused)
{
    EXPECT_NO_THROW(requireUsableDatabase());
    EXPECT_THAT(errorOf([] { createTables(); }).what(), HasSubstr("already has tables"));

    execute({"UPDATE korva_catalogue SET fingerprint = 'older'"});
    EXPECT_EQ(catalogueState(), CatalogueState::Different);
    EXPECT_THAT(refusalOf(database.location()), AllOf(HasSubstr(database.location()), HasSubstr("other tables")));

    const FreshDatabase empty(testDatabaseUrl());
    EXPECT_THAT(refusalOf(empty.location()), HasSubstr("no tables"));
}

TEST_F(DdlDb, AReadOnlyDatabaseIsRefused)
{
    std::string location = database.location();
    if (engine() == Engine::PostgreSQL) {
        location += "%20-cdefault_transaction_read_only%3Don";
    } else {
        // File modes do not stop root, but an unknown write version in the file's header does.
        disconnect();
        std::fstream(location, std::ios::in | std::ios::out).seekp(18).put(3);
    }
    EXPECT_THAT(refusalOf(location), AllOf(HasSubstr("cannot be written"), testing::ContainsRegex("read-?only")));
}

TEST(BadDatabase, TheMessageNamesTheCauseAndNothingIsTouched)
{
    const ScratchFolder folder;
    EXPECT_THAT(refusalOf("missing.db"), AllOf(HasSubstr("missing.db"), HasSubstr("does not exist")));
    EXPECT_FALSE(std::filesystem::exists("missing.db"));

    folder.write("letter.txt", std::string(2000, 'x'));
    EXPECT_THAT(refusalOf("letter.txt"), AllOf(HasSubstr("letter.txt"), HasSubstr("not a database")));

    useDatabase("foreign.db", true);
    executeScript("CREATE TABLE recipes (name TEXT)");
    const std::string before = folder.read("foreign.db");
    EXPECT_THAT(refusalOf("foreign.db"), HasSubstr("another program"));
    errorOf([] { createTables(); });
    EXPECT_EQ(folder.read("foreign.db"), before);

    for (const char* scheme : {"postgresql", "POSTGRESQL", "Postgres"})
        EXPECT_THAT(refusalOf(std::string(scheme) + ":///plant?host=" + folder.path().string()),
                    AllOf(HasSubstr("plant"), HasSubstr("connection to server")));
}

TEST(BadDatabase, APasswordIsRefusedAndNeverShown)
{
    for (const char* url : {"postgresql://ann:s3cret@host/plant", "postgres://ann:s3cret/x@host/plant",
                            "postgresql://ann:s3cret=/x@host/plant", "postgresql://host/plant?pass%77ord=s3cret",
                            "POSTGRESQL://ann:s3cret@host/plant", "PostGres://host/plant?password=s3cret"}) {
        EXPECT_THAT(refusalOf(url), AllOf(HasSubstr(".pgpass"), Not(HasSubstr("s3cret")))) << url;
        EXPECT_THAT(databaseName(), Not(HasSubstr("s3cret")));
    }
    EXPECT_THAT(refusalOf("postgresql://[host/plant?password=s3cret"), Not(HasSubstr("s3cret")));
    EXPECT_NO_THROW(useDatabase("postgresql://host:5432/plant?user=ann@works"));
}

TEST(PlainClient, ReadsAndWritesAnSQLiteFileWithoutOurCollation)
{
    const FreshDatabase database("");
    createTables();
    sqlite3* client = nullptr;
    sqlite3_open(database.location().c_str(), &client);
    const char* statements = "PRAGMA foreign_keys = ON;"
                             "INSERT INTO SamplePart (ID, Price) VALUES ('P', 12.5);"
                             "INSERT INTO SampleMove (Day, Qty) VALUES ('2024-03-15', 2);"
                             "UPDATE SamplePart SET Price = 100 WHERE ID = 'P';"
                             "SELECT * FROM SamplePart; SELECT * FROM SampleMove";
    EXPECT_EQ(sqlite3_exec(client, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(client);
    sqlite3_close(client);

    EXPECT_EQ(from(PART).where(PART.Price > 20).count(), 1);
    EXPECT_TRUE(findRow(MOVE, {"2024-03-15", 2}));
}

} // namespace
} // namespace korva::sample
