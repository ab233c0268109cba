/*
 * Checks that a broken SQLite file, or one that is no database, is reported by name and stays byte
 * for byte as it was. The first test fills a database, closes it, overwrites some pages and opens
 * it again; once a query has met the damage, writes are refused on this thread and on another.
 * Both tests disconnect before they compare the file, so that whatever closing might write is
 * compared too.
 */
#include "platform/database/connection.h"
#include "platform/runtime/paths.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korva {
namespace {

using testing::HasSubstr;

// Returns "no error" when the work succeeds, so that the comparison fails with readable words.
// Exceptions of other kinds pass through and fail the test.
std::string errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DatabaseError& error) {
        return error.what();
    }
    return "no error";
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

TEST(DamagedFile, IsNamedAndWrittenNoMore)
{
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "plant.db";
    useDatabase(file.string(), true);
    executeScript("PRAGMA page_size = 1024; CREATE TABLE kept (x); CREATE TABLE large (x)");
    executeScript("INSERT INTO kept VALUES (1)");
    for (int row = 0; row < 40; ++row)
        execute({"INSERT INTO large VALUES (?)", {std::string(500, 'a' + row % 26)}});
    // Closed before the damage is done, so that the next connection reads the pages from the file
    // and not from a cache.
    disconnect();

    // The pages of the large table, past the schema and the small one.
    {
        // Opened for reading as well, because opening for output alone would empty the file.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        // Skips pages 1 to 4 and overwrites 5 to 12. The 40 rows of 500 characters fill more than
        // 19 pages, so the noise falls among them.
        damage.seekp(4 * 1024);
        const std::string noise(8 * 1024, '\xff');
        damage.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    const std::string before = contentsOf(file);

    useDatabase(file.string());
    EXPECT_EQ(execute({"SELECT count(*) FROM kept"}).first(), 1);
    // The damage is found only when a query reaches it; the refusals below depend on this one
    // having run.
    const std::string found = errorOf([] { execute({"SELECT count(*), max(x) FROM large"}); });
    EXPECT_THAT(found, HasSubstr("The database file " + file.string() + " is damaged"));
    // The document that it names is installed with the program.
    const std::filesystem::path told = documentFolder() / "docs" / "plant.md";
    EXPECT_THAT(found, HasSubstr("as \"Backing up\" in " + told.string() + " tells"));
    EXPECT_TRUE(std::filesystem::is_regular_file(told)) << told;

    // Another thread and its own connection may read what is whole, but write nothing.
    std::thread([] {
        EXPECT_EQ(execute({"SELECT count(*) FROM kept"}).first(), 1);
        // The page of this table is whole, so the refusal comes from what the first thread found.
        EXPECT_THAT(errorOf([] { execute({"INSERT INTO kept VALUES (2)"}); }), HasSubstr("is damaged"));
        EXPECT_THAT(errorOf([] {
                        const Transaction transaction;
                        execute({"UPDATE kept SET x = 3"});
                    }),
                    HasSubstr("is damaged"));
    }).join();
    EXPECT_THAT(errorOf([] { execute({"DELETE FROM kept"}); }), HasSubstr("is damaged"));
    disconnect();
    EXPECT_EQ(contentsOf(file), before);
}

TEST(DamagedFile, AFileOfSomethingElseIsNotCalledDamaged)
{
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "notes.txt";
    const std::string notes = "Not a database, though long enough to be taken for one.\n";
    folder.write("notes.txt", notes);
    useDatabase(file.string());
    // Choosing the file raises nothing; the first statement does. The whole message is compared.
    EXPECT_EQ(errorOf([] { execute({"SELECT 1"}); }),
              "The database " + file.string()
                  + " cannot be opened: it is not a KORVA plant, and not a database at all. It has not been changed.");
    disconnect();
    EXPECT_EQ(contentsOf(file), notes);
}

} // namespace
} // namespace korva
