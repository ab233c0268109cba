// Every script relies on the driver failing when it should.
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>

namespace korva {
namespace {

// Runs the real program once for each pair of a script and a piece of its complaint. Only a part
// of the output is compared, so a case can pin the line, the expected half or the seen half alone.
TEST(ScriptDriver, FailsAndSaysWhereAndWhy)
{
    const std::string twoReasons = "sql insert into VQReason (ReasonID, Trans) values (1, 0), (2, 0)\n";
    // Key 1 exists already, so OK brings up a message box. The cases leave it open at the end,
    // press a key in spite of it, or expect another text in it.
    const std::string duplicate = twoReasons + "open FVQReason insert 0\ntype 'Reason ID' 1\npress OK\n";
    const std::pair<std::string, std::string> cases[] = {
        {"open TVQReason\n\nexpect title Wrong", "story.ks:3: expect title Wrong\n  expected: \"Wrong\"\n"
                                                 "      seen: \"Reason Of Reject\""},
        {twoReasons + "open TVQReason\nexpect column 'Reason ID' 1", R"(seen: "1" "2")"},
        {"open TVQReason\npress Change", "seen: it is disabled"},
        {"open FVQReason insert 0\ntype 'Reason Code' A", "seen: it is hidden"},
        {duplicate, "at the end\n  expected: no message"},
        {duplicate + "key Enter", "key Enter\n  expected: no message"},
        {duplicate + "message 'Saved ...'", "expected: \"Saved ...\""},
        {"open TVQReason\nmessage ...", "expected: a message box"},
        {"fail 'delete from'\nopen TVQReason", "seen: no such statement"},
        {"expect sql \"select '007'\" 7", "seen: \"007\""},
        {"expect sql \"select ''\" NULL", "seen: \"\""},
        {"type Description two words", "expected: type PROMPT TEXT"},
        {"cases title\ncase 'Reason Of Reject'\ncase Wrong\nopen TVQReason\nexpect title \"$title\"",
         "expected: \"Wrong\"\n      seen: \"Reason Of Reject\""},
        {"cases title\ncase 'Reason Of Reject'\ncase Wrong\nopen TVQReason\nexpect title \"$title\"",
         "story.ks: the case title=\"Wrong\" failed"},
        {"cases a\ncase 1\nonly 2\nexpect windows 1\nonly\nexpect windows 2", "story.ks:6: expect windows 2\n"},
        {"cases a\ncase 1\nexpect title $b", "story.ks:3: the cases name no $b"},
    };
    // The driver is looked for beside the test's own binary, whatever the working directory is.
    const std::filesystem::path driver = std::filesystem::canonical("/proc/self/exe").replace_filename("korva-script");
    const ScratchFolder folder;
    for (const auto& [script, complaint] : cases) {
        folder.write("story.ks", script);
        // Both file names are relative, so the scratch folder has to be the working directory.
        const int status = std::system(("'" + driver.string() + "' story.ks 2>errors").c_str());
        // A driver killed by a signal does not give 1 either, so a crash fails the case.
        EXPECT_EQ(WEXITSTATUS(status), 1) << script;
        EXPECT_THAT(folder.read("errors"), testing::HasSubstr(complaint)) << script;
    }
}

} // namespace
} // namespace korva
