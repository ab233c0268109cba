/*
 * Checks that logged events are copied for a viewer under a session number of its own, chosen by a
 * range of days. The test fixes today's date, logs two events, asks for three copies and then
 * reads them by their numbers.
 */
#include "platform/routines/exception_log.h"

#include "platform/schema/exception_log.h"
#include "support/database_test.h"

namespace korva {
namespace {

using ExceptionLogDb = DatabaseTest;

TEST_F(ExceptionLogDb, EachViewerGetsItsOwnCopyOfWhatWasLogged)
{
    const Date day(2024, 3, 15);
    setToday(day);
    DBA::VQInsert_VQExceptionLog(0, "first", "MF", "Transaction", "Inspection Sheet");
    DBA::VQInsert_VQExceptionLog(0, std::string(300, 'x'), "MF", "Master", "Work Center & Machine");

    // The range ends before it begins, so nothing matches, yet the viewer must still get a usable
    // number other than 0.
    const int withoutLines = DBA::VQ_InsertTempExceptionLog(day + 1, day, "QC1", "MF");
    const int ofTheDay = DBA::VQ_InsertTempExceptionLog(day, day, "QC1", "MF");
    // Empty dates set no limit. This copy is made for the same user before the previous one is
    // read, so it must not clear that one.
    const int ofAllDays = DBA::VQ_InsertTempExceptionLog({}, {}, "QC1", "MF");

    const auto linesOf = [](int viewer) { return from(VQE2).where(VQE2.SessionID == viewer).rows(); };
    EXPECT_NE(withoutLines, 0);
    EXPECT_TRUE(linesOf(withoutLines).empty());
    EXPECT_EQ(linesOf(ofAllDays).size(), 2);
    const std::vector<Record> lines = linesOf(ofTheDay);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0][VQE2.EventStr], "first");
    EXPECT_EQ(lines[0][VQE2.EventDate_DATE], day);
    EXPECT_EQ(lines[1][VQE2.Menu], "Master");
    EXPECT_EQ(lines[1][VQE2.Submenu], "Work Center & Machine");
}

} // namespace
} // namespace korva
