/*
 * Makes up the text for an entry: two times in three something plausible, otherwise a string that
 * strains quoting, encodings, number ranges or the calendar. What read picks from the lists on the
 * screen goes into a small pool, from which plausibleFor draws, so that a key seen in one window
 * is typed in another.
 */
#include "endurance/random_user/texts.h"

#include "driver/controls.h"
#include "platform/runtime/picture.h"

#include <algorithm>

namespace korva::script {
namespace {

// The last one is built with its length, as a plain literal would end at the zero byte.
const Words Punctuation{
    "",  " ", "'",    "''", "\"",  "O'Brien",  "\\",    "%",   "_",     "?",    "$1",
    "|", "&", "a\nb", "\t", " x ", "<b>&amp;", "{{x}}", "[S]", "a=b;c", "%s%n", std::string("a\0b", 3)};
const Words SqlFragments{"' OR '1'='1",
                         "'; DROP TABLE INItem; --",
                         "\"; DELETE FROM VQUser; --",
                         "1 OR 1=1",
                         "') UNION SELECT 1 --",
                         "/*",
                         "NULL",
                         "\\'"};
const Words NonAscii{"ä",          "Größe",    "İıß",  "日本語",       "😀",  "e\u0301", "\u05E9\u05DC",
                     "\U0010FFFF", "\xFF\xFE", "\xC3", "\xED\xA0\x80", "١٢٣"};
// Several stand on either side of a limit: 32767 still fits a signed 16-bit integer and 32768 does
// not, and likewise 2147483647 and 2147483648 for 32 bits.
const Words Numbers{"0",
                    "-0",
                    "-1",
                    "255",
                    "256",
                    "32767",
                    "32768",
                    "65536",
                    "2147483647",
                    "2147483648",
                    "-2147483648",
                    "9223372036854775807",
                    "999999999999999",
                    "-999999999999999",
                    "99999999999.9999",
                    "0.0001",
                    "0.00000000001",
                    "1e308",
                    "NaN",
                    "inf",
                    "1,2,3",
                    "1.2.3",
                    "-",
                    "."};
// Real days stand beside impossible ones: 29/02/2024 exists, 29/02/2023 does not.
const Words DatesAndTimes{"31/02/2024", "29/02/2023", "00/00/0000", "13/13/2024", "31/12/9999", "01/01/0001",
                          "01/01/1801", "28/12/1800", "31/12/2099", "29/02/2024", "2024-02-30", "1/1/99999",
                          "24:00",      "23:59",      "00:00",      "99:99"};

bool mentions(const ControlView& entry, std::string_view word)
{
    return entry.caption.find(word) != std::string::npos;
}

} // namespace

void Texts::read(const WindowView& window)
{
    for (const Placed& list : listsInSight(window)) {
        // An empty list has no row to draw.
        if (list->list.rows->empty())
            continue;
        // One cell of a random row replaces a random place in the pool, which therefore keeps its
        // size and gradually loses its older texts.
        const Words cells = cellsOf(list->list, dice_.below(list->list.rows->size()));
        // Keys stand at the left.
        if (const std::size_t keys = std::min<std::size_t>(cells.size(), 3); keys > 0)
            seen_[dice_.below(seen_.size())] = cells[dice_.below(keys)];
    }
}

std::string Texts::textFor(const ControlView& entry)
{
    return dice_.oneIn(3) ? nasty() : plausibleFor(entry);
}

std::string Texts::plausibleFor(const ControlView& entry)
{
    // Two slashes in the present text mark a date even without a caption. The draw of 0 to 39 less
    // 15 gives a day from 15 before today to 24 after.
    if (std::ranges::count(entry.text, '/') == 2 || mentions(entry, "Date"))
        return Picture("@d6").format(today() + dice_.below(40) - 15);
    if (entry.text.find(':') != std::string::npos)
        return std::to_string(dice_.below(24)) + ":30";
    // Mostly 1 to 9, and one time in three 1 to 500.
    if (entry.alignment == Alignment::Right || dice_.oneIn(4))
        return std::to_string(1 + dice_.below(dice_.oneIn(3) ? 500 : 9));
    return dice_.oneIn(3) ? dice_.oneOf(seen_) : "R" + std::to_string(dice_.below(300));
}

std::string Texts::nasty()
{
    if (dice_.oneIn(8))
        return std::string(1 + dice_.below(25), '9');
    // The list is drawn first and then the piece, so pieces of a short list come up more often:
    // one of the 8 SQL fragments has a chance of 1 in 40, one of the 16 dates and times 1 in 80.
    const std::string piece =
        dice_.oneOf(*dice_.oneOf<const Words*>({&Punctuation, &SqlFragments, &NonAscii, &Numbers, &DatesAndTimes}));
    std::string text = piece;
    // Counts the extra copies, so 10 makes eleven in all. An empty piece stays empty.
    for (int more = dice_.oneIn(6) ? dice_.oneOf<int>({10, 60, 3000}) : 0; more > 0; --more)
        text += piece;
    return text;
}

} // namespace korva::script
