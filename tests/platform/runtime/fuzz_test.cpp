// Feeds the parsers seeded nonsense. KORVA_LONG_RUN=1 makes a longer run, best under the sanitizers.
#include "platform/runtime/expression.h"
#include "platform/runtime/ini.h"
#include "platform/runtime/picture.h"
#include "support/long_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace korva {
namespace {

class Fuzz : public testing::Test {
protected:
    // Asked anew in each loop, so the same tests serve for the short and the long run.
    static int rounds() { return isLongRun() ? 500'000 : 5000; }

    std::string oneOf(const std::vector<std::string>& pieces) { return pieces[random_() % pieces.size()]; }

    /// Up to `most` pieces, now and then an arbitrary byte in the place of one.
    std::string mixOf(const std::vector<std::string>& pieces, unsigned most)
    {
        // The count runs from 0 to most, so an empty text occurs too. About one piece in 25 is a
        // random byte, which may break a UTF-8 sequence or be a zero.
        std::string text;
        for (auto count = random_() % (most + 1); count > 0; --count)
            text += random_() % 25 == 0 ? std::string(1, static_cast<char>(random_())) : oneOf(pieces);
        return text;
    }

private:
    // GoogleTest makes a new fixture for each test, so each starts from this same seed and a
    // failure can be repeated, whichever tests run.
    std::mt19937 random_{20240315};
};

TEST_F(Fuzz, APictureReadsBackWhatItShows)
{
    for (int round = 0; round < rounds(); ++round) {
        const std::string text = oneOf({"@n", "@n-", "@s", "@d6", "@d10", "@t"})
                                 + mixOf({"1", "7", "25", "99", "0", "_", "-", ".4", ".12", "b"}, 3);
        const std::string typed =
            mixOf({"1", "03", "12", "2024", "999999999999", "-", "/", ".", ",", ":", " ", "ä"}, 6);
        // Kept outside the try block because the picture is used after it. A picture text that is
        // refused ends the round, as there is nothing to read back.
        std::optional<Picture> picture;
        try {
            picture.emplace(text);
        } catch (const std::invalid_argument&) {
            continue;
        }
        // Typed text that does not fit the picture is passed over. What was accepted must have the
        // same value after being shown and read again, even if the text itself changes.
        if (const auto value = picture->parse(typed)) {
            ASSERT_TRUE(picture->parse(picture->format(*value)) == value) << text << " \"" << typed << '"';
        }
    }
}

TEST_F(Fuzz, AnExpressionHasAValueOrAnExpressionError)
{
    // One-letter names give 1e300, far beyond the range of a decimal, and longer ones a date, so
    // operators also meet values that they cannot combine.
    const Names names = [](std::string_view name) {
        return name.size() == 1 ? Value(1e300) : Value(Date(2024, 3, 15));
    };
    for (int round = 0; round < rounds(); ++round) {
        const std::string expression =
            mixOf({"1", "0", ".5", "999999999999999", "'1e40'", "'",   "A", "B:c", "(", ")", "+", "-", "*", "/", "&",
                   "=", "<", ">",  " AND ",           " OR ",   "NOT "},
                  9);
        // The result does not matter. Any other exception leaves the test body and fails the test.
        try {
            (void)EVALUATE(expression, names);
        } catch (const ExpressionError&) {
            continue;
        }
    }
}

TEST_F(Fuzz, AnyIniFileTakesAKeyWithoutLosingAnother)
{
    const ScratchFolder folder;
    for (int round = 0; round < rounds() / 50; ++round) { // each round waits for the disk
        const std::string text =
            mixOf({"\n[S]\n", "\n[T]", "\nK=1", "\nL=2", "[", "]", "=", ";", " ", "\r", "\n", "K"}, 12);
        // Reads the neighbours of the key about to be written: another key of its section, and the
        // same key in another section. The default "-" tells a missing key from an empty one.
        const auto others = [] { return GETINI("S", "L", "-", "f.ini") + '|' + GETINI("T", "K", "-", "f.ini"); };
        folder.write("f.ini", text);
        // Taken before the write, since the random text decides whether these keys exist at all.
        // It may also lack section S, which PUTINI then has to add.
        const std::string before = others();
        PUTINI("S", "K", "new", "f.ini");
        ASSERT_EQ(GETINI("S", "K", "", "f.ini"), "new") << text;
        ASSERT_EQ(others(), before) << text;
    }
}

} // namespace
} // namespace korva
