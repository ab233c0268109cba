/*
 * Checks reading and writing single keys of INI files: what a write leaves untouched, what is
 * reported when it fails, and whether concurrent writers lose anything. The tests name files
 * relative to the current directory, which a ScratchFolder provides, so it has to exist before the
 * first call. File, section and key names are matched without regard to case, and a backslash
 * works as a separator.
 */
#include "platform/runtime/ini.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <thread>

namespace korva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Ini, ChangesOneKeyAndKeepsTheRest)
{
    const ScratchFolder folder;
    // Includes what a rewrite could easily damage: a byte order mark, CRLF line ends, a commented
    // key and a value that contains an equals sign.
    folder.write("mf.ini", "\xEF\xBB\xBF[Preserved]\r\n; a=0\r\nA = 1\r\nOdd=x=y\r\n\r\n[Other]\r\nB=2\r\n");
    EXPECT_EQ(GETINI("preserved", "odd", "-", ".\\MF.INI"), "x=y");
    EXPECT_EQ(GETINI("Preserved", "B", "-", "mf.ini"), "-");
    EXPECT_EQ(GETINI("Preserved", "A", "-", "missing.ini"), "-");

    // An empty value is stored and later read as empty, not replaced by the default. The new key B
    // goes after the last key of its section, before the blank line, and an unknown section is
    // added at the end.
    PUTINI("PRESERVED", "A", "", ".\\MF.INI");
    PUTINI("Preserved", "B", "3", ".\\mf.ini");
    PUTINI("New", "C", "4", "Mf.ini");
    EXPECT_EQ(GETINI("Preserved", "A", "-", "mf.ini"), "");
    EXPECT_EQ(folder.read("mf.ini"),
              "\xEF\xBB\xBF[Preserved]\r\n; a=0\r\nA=\r\nOdd=x=y\r\nB=3\r\n\r\n[Other]\r\nB=2\r\n[New]\r\nC=4\r\n");
}

TEST(Ini, ReportsWhatItCannotWrite)
{
    const ScratchFolder folder;
    // Named as the workstation has it, not in the callers' spelling.
    const std::string path = (std::filesystem::current_path() / "gone/mf.ini").string();
    testing::internal::CaptureStderr();
    // Both attempts must throw, but the text captured from stderr may hold the warning once only.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([] { PUTINI("S", "K", "1", "gone\\mf.ini"); },
                    ThrowsMessage<std::system_error>(HasSubstr(path + ": No such file")));
    }
    // A line break in the value would turn into a second key, so it is refused and nothing is
    // written.
    EXPECT_THROW(PUTINI("S", "K", "1\nOther=2", "mf.ini"), std::system_error);
    // A workstation started in a folder that it cannot write is told once, and not for a text that is refused.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot write " + path
                  + " (No such file or directory): what is kept there is lost when the program ends. Start it in a "
                    "folder that you can write.\n");
    // Neither failure may leave a file behind, nor may the missing folder be created.
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST(Ini, LosesNoKeyOfConcurrentWriters)
{
    constexpr int Writers = 4;
    constexpr int Keys = 40;
    const ScratchFolder folder;
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < Writers; ++writer) {
        writers.emplace_back([writer] {
            // Two spellings of one file: writers have to exclude each other by the file meant, not
            // by the name given.
            const char* spelling = writer % 2 == 0 ? "mf.ini" : ".\\MF.INI";
            // Each writer has ten keys of its own, for instance 1, 5, 9 up to 37, so a missing key
            // means that another writer overwrote the file with an older state.
            for (int key = writer; key < Keys; key += Writers) {
                PUTINI("S", std::to_string(key), "set", spelling);
                EXPECT_EQ(GETINI("S", std::to_string(key), "", spelling), "set");
            }
        });
    }
    // Destroying a jthread joins it, so the writers have finished before the keys are counted.
    writers.clear();

    for (int key = 0; key < Keys; ++key)
        EXPECT_EQ(GETINI("S", std::to_string(key), "", "mf.ini"), "set") << key;
    // Only mf.ini remains, with no second spelling and no temporary or lock file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

} // namespace
} // namespace korva
