/*
 * Reads and changes single entries of settings files, parsing the whole text anew at each call. A
 * read answers the fallback when the file cannot be read or lacks the entry. A write locks the
 * folder, reads the file again, changes one line, checks that the new text gives the value back,
 * and renames a finished copy over the old file. The only state shared between calls is the set of
 * files already warned about.
 */
#include "platform/runtime/ini.h"

#include "platform/runtime/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view stripped(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// The text of a file, line by line, so that a change leaves every other line as it was.
class IniText {
public:
    explicit IniText(std::string_view text)
        : mark_(text.starts_with(ByteOrderMark) ? ByteOrderMark : ""),
          carriageReturn_(text.find("\r\n") == text.npos ? "" : "\r"),
          lines_(split(text.substr(mark_.size()), '\n'))
    {
        // A final newline leaves an empty last piece. text() puts that newline back, so keeping
        // the piece would add a blank line with every write.
        if (lines_.back().empty())
            lines_.pop_back();
    }

    [[nodiscard]] std::optional<std::string> get(std::string_view section, std::string_view key) const
    {
        const auto line = locate(section, key).key;
        if (!line)
            return std::nullopt;
        const std::string_view entry = lines_[*line];
        // Only the first "=" divides, so "a=b=c" has the value "b=c". An entry with nothing after
        // it gives an empty string, not the fallback.
        return std::string(stripped(entry.substr(entry.find('=') + 1)));
    }

    void put(std::string_view section, std::string_view key, std::string_view value)
    {
        const Place place = locate(section, key);
        const std::string entry = std::string(key) + '=' + std::string(value) + carriageReturn_;
        // A found line is built anew, with the caller's spelling of the key. A new entry goes
        // below the section's last one, ahead of blank lines or remarks that follow it.
        if (place.key)
            lines_[*place.key] = entry;
        else if (place.sectionEnd)
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*place.sectionEnd), entry);
        else
            lines_.insert(lines_.end(), {'[' + std::string(section) + ']' + carriageReturn_, entry});
    }

    [[nodiscard]] std::string text() const { return mark_ + joined(lines_, "\n") + '\n'; }

private:
    struct Place {
        std::optional<std::size_t> key;
        std::optional<std::size_t> sectionEnd; ///< after the section's last entry
    };

    [[nodiscard]] Place locate(std::string_view section, std::string_view key) const
    {
        Place place;
        bool inSection = false;
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            const std::string_view line = stripped(lines_[index]);
            if (line.starts_with('['))
                inSection = equalIgnoringCase(stripped(line.substr(1, line.find(']') - 1)), stripped(section));
            else if (line.starts_with(';') || line.find('=') == line.npos)
                continue;
            else if (inSection && equalIgnoringCase(stripped(line.substr(0, line.find('='))), stripped(key)))
                return {.key = index};
            // The header counts too, so an empty section takes its first entry right below it. In
            // "[a]", "x=1", "", "[b]" the end of a is 2, before the blank line.
            if (inSection)
                place.sectionEnd = index + 1;
        }
        return place;
    }

    // Declared first because the constructor measures it to cut the text for lines_.
    std::string mark_;
    std::string carriageReturn_;
    std::vector<std::string> lines_;
};

template <typename Result>
Result succeeded(Result result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(succeeded(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    /// Against other threads and other processes, until the file is closed.
    void lock() const
    {
        // The lock belongs to this opening of the folder, not to the process, which is why two
        // threads exclude each other.
        while (flock(descriptor_, LOCK_EX) < 0) {
            if (errno != EINTR)
                throw std::system_error(errno, std::generic_category());
        }
    }

    [[nodiscard]] std::string readAll() const
    {
        std::string text;
        std::array<char, 4096> block{};
        while (const ssize_t count = succeeded(read(descriptor_, block.data(), block.size())))
            text.append(block.data(), count);
        return text;
    }

    void writeDurably(std::string_view text) const
    {
        while (!text.empty())
            text.remove_prefix(succeeded(write(descriptor_, text.data(), text.size())));
        succeeded(fsync(descriptor_));
    }

private:
    int descriptor_;
};

/// The entry of that name in whatever case it exists; else as it is spelt.
fs::path entryOf(const fs::path& folder, const fs::path& name)
{
    std::error_code unreadable;
    if (!fs::exists(folder / name, unreadable)) {
        for (const fs::path& entry : fs::directory_iterator(folder, unreadable)) {
            if (equalIgnoringCase(entry.filename().native(), name.native()))
                return entry;
        }
    }
    return folder / name;
}

fs::path resolved(std::string_view file)
{
    // Starting from "." gives even a bare "mf.ini" a parent folder, which PUTINI has to open. Each
    // name is looked up in the folder found for those before it.
    fs::path path = ".";
    for (const fs::path& name : fs::path(joined(split(file, '\\'), "/")))
        path = entryOf(path, name);
    return path;
}

void replaceFile(const fs::path& path, const std::string& text)
{
    const fs::path draft = path.native() + ".new";
    try {
        // A draft left by an interrupted run would make O_EXCL refuse.
        fs::remove(draft);
        // The temporary closes the draft at the end of this statement. Its contents are on the
        // disk before the rename, so that the name leads to the old text or the whole new one.
        OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL).writeDurably(text);
        if (fs::exists(path))
            fs::permissions(draft, fs::status(path).permissions());
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

/// As the workstation has it, "/home/ann/plant/mf.ini", and not as callers name it, ".\\mf.ini".
std::string shownPath(std::string_view file)
{
    std::error_code unknown;
    const fs::path path = fs::absolute(resolved(file), unknown).lexically_normal();
    return unknown ? std::string(file) : path.string();
}

/// Once for each file: its settings are lost without a window to show it, and every later write fails alike.
void warnOnce(std::string_view file, const std::error_code& cause)
{
    static std::mutex warning;
    static std::set<std::string, std::less<>> warned;
    const std::scoped_lock lock(warning);
    if (!warned.insert(std::string(file)).second)
        return;
    std::cerr << "Cannot write " << shownPath(file) << " (" << cause.message()
              << "): what is kept there is lost when the program ends. Start it in a folder that you can write.\n"
              << std::flush;
}

} // namespace

std::string GETINI(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file)
{
    try {
        // Needs no lock: the rename swaps the file whole, so a reader has either the old text or
        // the new.
        return IniText(OpenFile(resolved(file), O_RDONLY).readAll()).get(section, key).value_or(std::string(fallback));
    } catch (const std::system_error&) {
        return std::string(fallback);
    }
}

void PUTINI(std::string_view section, std::string_view key, std::string_view value, std::string_view file)
{
    try {
        // The folder is what is locked: the file is about to be replaced, and may not exist yet.
        const OpenFile folder(resolved(file).parent_path(), O_RDONLY | O_DIRECTORY);
        // Held until the rename is done, or two writers could start from the same old text and one
        // change would be lost.
        folder.lock();

        // Opened for writing, so that a read-only file is respected although its folder would let it be replaced.
        const fs::path path = fs::weakly_canonical(resolved(file));
        // The canonical path makes the rename replace the file that a symbolic link leads to, not
        // the link.
        IniText ini(fs::exists(path) ? OpenFile(path, O_RDWR).readAll() : "");
        ini.put(section, key, value);

        const std::string text = ini.text();
        // A line break in the value or an "=" in the key would read back differently; it is
        // refused before the file is touched.
        if (IniText(text).get(section, key) != stripped(value))
            throw std::system_error(std::make_error_code(std::errc::invalid_argument));
        replaceFile(path, text);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::invalid_argument)
            warnOnce(file, error.code());
        throw std::system_error(error.code(), "Cannot write " + shownPath(file));
    }
}

} // namespace korva
