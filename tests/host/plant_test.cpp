/*
 * Creates plants in empty databases and checks what they hold, when they count as the demo and
 * what a failed creation leaves behind. The fixture fixes today's date, because periods and demo
 * rows are derived from it. The last two tests do without the fixture: one expands date
 * placeholders as plain text, the other opens demo files in a scratch folder and tells by a user
 * added in between whether the file was kept or made anew.
 */
#include "host/demo.h"
#include "host/plant.h"
#include "platform/database/write.h"
#include "platform/rights/users.h"
#include "platform/schema/finance.h"
#include "platform/schema/inventory.h"
#include "platform/schema/system.h"
#include "support/database_test.h"

namespace korva {
namespace {

/// A database without tables.
class NewPlantDb : public testing::Test {
protected:
    NewPlantDb() { setToday(Date(2024, 2, 10)); }
    ~NewPlantDb() override
    {
        // The observer and the date outlive the fixture, so both are reset here for the tests that
        // follow. The body runs before the database member is destroyed, so its removal is no
        // longer observed.
        observeStatements(nullptr);
        setToday({});
    }

    FreshDatabase database{testDatabaseUrl()};
};

TEST_F(NewPlantDb, StartsWithThisYearsPeriodsAndNoUser)
{
    initializePlant();
    EXPECT_EQ(from(VQP).count(), 12);
    // Periods count months from January 2000 as 1, so February 2024 is 24 * 12 + 2 = 290, and it
    // ends on the 29th in a leap year.
    EXPECT_EQ(findRow(VQP, {290}).value()[VQP.EndDate], Date(2024, 2, 29));
    EXPECT_TRUE(ds_UsersEx().empty());
    EXPECT_FALSE(isDemoPlant());
    EXPECT_THROW(createDemoPlant(), DatabaseError);
}

TEST_F(NewPlantDb, TheDemoHangsTogether)
{
    createDemoPlant();
    EXPECT_TRUE(isDemoPlant());
    EXPECT_EQ(from(VQP).count(), 36);
    EXPECT_EQ(from(VQX3).where(VQX3.Date1 <= today() && VQX3.Date2 >= today()).count(), from(VQXT).count());
    for (const ColumnRef& unit : Columns{INI26.Inventory_Unit, INI26.Purchase_Unit}) {
        // The condition refers to the item row of the query around it, so the negated exists finds
        // items whose unit is not in their own unit set.
        const Query inItsSet = from(INU3).where(INU3.UnitSetID == INI26.UnitSetID && INU3.UnitID == *unit);
        EXPECT_FALSE(from(INI26).where(!exists(inItsSet)).any()) << unit->name();
    }
    EXPECT_EQ(storedRights("QC2", "TVQReason"), 15);
    EXPECT_EQ(storedRights("CLERK", "TVQReason"), 1);
}

// Only a plant where nobody has a password lets a user be chosen without one, whatever its rows say.
TEST_F(NewPlantDb, IsTheDemoOnlyWithoutPasswords)
{
    const struct {
        const char* plant;
        std::function<void()> make;
        bool demo;
    } cases[] = {
        {"the demo", [] { createDemoPlant(); }, true},
        {"the demo, once a user has a password", [] { createDemoPlant(), setPassword("CLERK", "long secret"); }, false},
        {"a plant of init with the demo's mark",
         [] {
             // The user and the password are made by the callback handed to initializePlant. The
             // mark inserted afterwards is not enough to make this a demo, because ADMIN has a
             // password.
             initializePlant([] {
                 addUser({.login = "ADMIN", .level = TopAccessLevel});
                 setPassword("ADMIN", "long secret");
             });
             insertInto(VQC1, {{VQC1.Name, "KORVA_DemoPlant"}, {VQC1.Kind, "G"}, {VQC1.Scope, "G"}, {VQC1.Value, "1"}});
         },
         false},
    };
    for (const auto& each : cases) {
        // Each case needs an empty database of its own, since createDemoPlant throws where a plant
        // exists.
        const FreshDatabase plant{testDatabaseUrl()};
        each.make();
        EXPECT_EQ(isDemoPlant(), each.demo) << each.plant;
    }
}

TEST_F(NewPlantDb, AFailureLeavesNoHalfMadeDemo)
{
    // Throwing from the observer breaks the creation off midway. The catalogue must count as empty
    // afterwards, so whatever was done before that statement has to be taken back.
    observeStatements([](const std::string& statement) {
        if (statement.find("INSERT INTO VQSite") != statement.npos)
            throw DatabaseError("disk full");
    });
    EXPECT_THROW(createDemoPlant(), DatabaseError);
    EXPECT_EQ(catalogueState(), CatalogueState::Empty);
}

TEST(DemoPlant, IsDatedAroundToday)
{
    setToday(Date(2024, 1, 3));
    // Nine days before 3 January would be 2023-12-25, but recent is held at 1 January, while
    // today-3 does pass into the old year.
    EXPECT_EQ(withDemoDates("'{today}' {today-3} {today+30} {recent-1} {recent-9}"),
              "'2024-01-03' 2023-12-31 2024-02-02 2024-01-02 2024-01-01");
    EXPECT_EQ(withDemoDates("{period} {period-1} {period+12} GR{yymm}01 {year}"), "289 288 301 GR240101 2024");
    // The offset counts days, also for the week: three days back lies in week 52, whereas three
    // weeks back would be week 50.
    EXPECT_EQ(withDemoDates("{monday} {week} {monday-3} {week-3}"), "2024-01-01 1 2023-12-29 52");
    // Whatever is not a complete, known placeholder stays as it is: doubled braces, an offset that
    // is no number, a brace left open.
    EXPECT_EQ(withDemoDates("{{title}} {today-x} {"), "{{title}} {today-x} {");
    setToday({});
}

TEST(DemoPlant, OnlyAnOutdatedDemoIsMadeAnew)
{
    const ScratchFolder folder;
    const auto outdate = [] { executeScript("UPDATE korva_catalogue SET fingerprint = 'older'"); };

    openDemoPlant("data/demo.db");
    // Write-ahead logging lets readers of the SQLite file go on while another connection writes.
    EXPECT_EQ(execute({"PRAGMA journal_mode"}).first().text(), "wal");
    addUser({"VISITOR"});
    openDemoPlant("data/demo.db");
    EXPECT_TRUE(findUser("VISITOR"));
    outdate();
    openDemoPlant("data/demo.db");
    EXPECT_FALSE(findUser("VISITOR"));

    useDatabase("real.db", true);
    initializePlant();
    addUser({"OWNER"});
    // A plant that is not the demo is refused with a current fingerprint and with an outdated one,
    // and OWNER shows that it was not replaced.
    EXPECT_THROW(openDemoPlant("real.db"), DatabaseError);
    outdate();
    EXPECT_THROW(openDemoPlant("real.db"), DatabaseError);
    EXPECT_TRUE(findUser("OWNER"));
    disconnect();
}

} // namespace
} // namespace korva
