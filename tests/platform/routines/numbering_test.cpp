/*
 * Checks how document numbers are built from a type, a period and a counter, and that a number is
 * never given twice. The fixture adds two periods; a test adds the types it needs, each with a
 * numbering scheme and a counter length, and draws with GetNewMFNo. Counters are kept in MFN,
 * which some tests fill or read directly to see what a draw, or a refusal, has left behind.
 */
#include "platform/routines/numbering.h"

#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"
#include "platform/schema/system.h"
#include "support/database_test.h"
#include "support/processes.h"

namespace korva {
namespace {

class NumberingDb : public DatabaseTest {
protected:
    NumberingDb()
    {
        addPeriod(March, 2024, 3);
        addPeriod(April, 2024, 4);
    }

    static void addPeriod(int id, int year, int month)
    {
        insertInto(VQP, {{VQP.PeriodID, id}, {VQP.YearID, year}, {VQP.MonthCode, month}});
    }

    static void addType(const char* code, Numbering numbering, int counterLength)
    {
        insertInto(MFTT, {{MFTT.TrType, code}, {MFTT.Numbering, numbering}, {MFTT.CL, counterLength}});
    }

    // The ids do not resemble their months, so a number that shows 2403 must have got it from the
    // period's row.
    static constexpr int March = 37;
    static constexpr int April = 38;
};

TEST_F(NumberingDb, CountsWithinEachSequenceSet)
{
    addPeriod(200501, 2005, 1);
    addType("QC", Numbering::YYMM, 4);
    addType("RUN", Numbering::Continuous, 6);
    addType("PER", Numbering::Periodic, 2);
    addType("YEAR5", Numbering::YYYY, 6);
    // The draws build on each other, so their order matters. Trailing spaces in a type do not
    // start another sequence. QC counts anew each month, while YEAR5 goes on from March to April.
    // RUN ignores the period and so accepts 0, which does not exist. PER shows the last four
    // digits of the period id, 0037 for 37 and 0501 for 200501.
    const std::vector<std::tuple<const char*, int, const char*>> draws{
        {"QC", March, "QC24030001"},         {"QC   ", March, "QC24030002"}, {"QC", April, "QC24040001"},
        {"QC", 200501, "QC05010001"},        {"RUN", March, "RUN000001"},    {"RUN", 0, "RUN000002"},
        {"PER", March, "PER003701"},         {"PER", 200501, "PER050101"},   {"YEAR5", March, "YEAR52024000001"},
        {"YEAR5", April, "YEAR52024000002"},
    };
    for (const auto& [type, period, number] : draws)
        EXPECT_EQ(DBA::GetNewMFNo(type, period), number);
}

TEST_F(NumberingDb, SkipsNumbersThatDocumentsHave)
{
    addType("D", Numbering::Continuous, 1);
    // The three taken numbers lie in three different tables, so each of them has to be searched.
    // The counter then moves past the number drawn, to 5, and not just by one.
    insertInto(INIIS, {{INIIS.LaNo, "D1"}});
    insertInto(INICAH, {{INICAH.TrNo, "D2"}});
    insertInto(INPC, {{INPC.SiteID, "S1"}, {INPC.TrNo, "D3"}});
    EXPECT_EQ(DBA::GetNewMFNo("D", March), "D4");
    EXPECT_EQ(from(MFN).value(MFN.NextNo), 5);
}

TEST_F(NumberingDb, RefusesWhatItCannotNumberAndCountsNothing)
{
    addType("HAND", Numbering::Manual, 0);
    addType("QC", Numbering::YYMM, 4);
    addType("PER", Numbering::Periodic, 4);
    addType("LONG5", Numbering::YYMM, 7);
    addType("FULL", Numbering::Continuous, 2);
    // The last number of two digits can still be drawn. It leaves the counter at 100, which no
    // longer fits, so the next draw is refused.
    insertInto(MFN, {{MFN.TrType, "FULL"}, {MFN.NextNo, 99}});
    EXPECT_EQ(DBA::GetNewMFNo("FULL", March), "FULL99");

    // Period 99 does not exist, and PER needs it just as QC does, though it prints no year or
    // month. LONG5 would take 5 + 4 + 7 = 16 characters, one more than YEAR5 uses with 15.
    const std::vector<std::pair<const char*, int>> refused{{"NONE", March}, {"HAND", March},  {"QC", 99},
                                                           {"PER", 99},     {"LONG5", March}, {"FULL", March}};
    for (const auto& [type, period] : refused)
        EXPECT_THROW(static_cast<void>(DBA::GetNewMFNo(type, period)), DatabaseError) << type;
    // The 100 is the counter of FULL alone: a refused draw must neither move it nor leave a
    // counter for another type.
    EXPECT_EQ(from(MFN).sum(MFN.NextNo), 100);
}

TEST_F(NumberingDb, EightProcessesDrawDifferentNumbersWithoutAGap)
{
    addType("QC", Numbering::YYMM, 4);
    // The numbers are noted where the routine does not look, under a key that refuses a repeated one.
    ASSERT_TRUE(inProcesses(8, [](int) {
        for (int drawn = 0; drawn < 200; ++drawn)
            insertInto(VQDMF, {{VQDMF.ID, DBA::GetNewMFNo("QC", March)}});
    }));
    // The 1600 numbers differ, as the key proves. Since they also run from 0001 to 1600, none was
    // left out.
    EXPECT_EQ(from(VQDMF).count(), 1600);
    EXPECT_EQ(from(VQDMF).min(VQDMF.ID), "QC24030001");
    EXPECT_EQ(from(VQDMF).max(VQDMF.ID), "QC24031600");
}

} // namespace
} // namespace korva
