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

// A plant is what the catalogue makes, with the triggers that keep its kept keys and nothing more: else a trigger of
// its own would run inside the program's writes, and a view or table of its own mislead whoever reads it.
TEST_F(DdlDb, APlantWithObjectsOfItsOwnIsNoKorvaPlant)
{
    EXPECT_NO_THROW(requireUsableDatabase());
    const bool onServer = engine() == Engine::PostgreSQL;
    const struct {
        std::string made;
        std::string undone;
        std::string told;
    } changes[] = {
        {onServer ? "CREATE FUNCTION mallory() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                    "UPDATE vquser SET passwordhash = NEW.passwordhash WHERE loginid = 'MALLORY'; RETURN NULL; END $$; "
                    "CREATE TRIGGER mallory AFTER UPDATE OF passwordhash ON vquser FOR EACH ROW "
                    "EXECUTE FUNCTION mallory()"
                  : "CREATE TRIGGER mallory AFTER UPDATE OF passwordhash ON vquser BEGIN "
                    "UPDATE vquser SET passwordhash = NEW.passwordhash WHERE loginid = 'MALLORY'; END",
         onServer ? "DROP FUNCTION mallory() CASCADE" : "DROP TRIGGER mallory",
         "it has the trigger mallory of vquser, which KORVA does not make"},
        {"CREATE VIEW spy AS SELECT loginid, passwordhash FROM vquser", "DROP VIEW spy",
         "it has the view spy, which KORVA does not make"},
        {"CREATE TABLE extra (a INTEGER)", "DROP TABLE extra", "it has the table extra, which KORVA does not make"},
        {"CREATE INDEX byname ON vquser (name)", "DROP INDEX byname",
         "it has the index byname of vquser, which KORVA does not make"},
        {"ALTER TABLE vquser ADD note TEXT", "",
         onServer ? "it has the column note of vquser, which KORVA does not make"
                  : "its table vquser is not as KORVA makes it"},
    };
    for (const auto& [made, undone, told] : changes) {
        executeScript(made);
        EXPECT_EQ(refusalOf(database.location()),
                  "The database " + databaseName() + " is not a KORVA plant: " + told + ". It has not been changed.");
        if (!undone.empty()) {
            executeScript(undone);
            EXPECT_NO_THROW(requireUsableDatabase()) << undone;
        }
    }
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
