#include "platform/runtime/alt_keys.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace korva {

namespace {

bool isKeyLetter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')
           || (character >= '0' && character <= '9');
}

char capital(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

/// Where the "&" of the mark stands; npos when there is none.
std::size_t markIn(std::string_view caption)
{
    for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&')
            continue;
        if (caption[at + 1] != '&')
            return at;
        ++at;
    }
    return std::string_view::npos;
}

class Letters {
public:
    [[nodiscard]] bool taken(char letter) const { return taken_[static_cast<unsigned char>(capital(letter))]; }
    void take(char letter) { taken_[static_cast<unsigned char>(capital(letter))] = true; }

private:
    std::array<bool, 256> taken_{};
};

/// Keeps the caption's own mark if its letter is free; else the caption loses it.
void keepOwnMark(std::string& caption, Letters& letters)
{
    const std::size_t mark = markIn(caption);
    if (mark == std::string::npos)
        return;
    if (const char letter = caption[mark + 1]; isKeyLetter(letter) && !letters.taken(letter))
        return letters.take(letter);
    caption.erase(mark, 1);
}

/// Marks the first free letter of an unmarked caption that begins a word, else any free letter; without one, the
/// caption stays unmarked.
void markFreeLetter(std::string& caption, Letters& letters)
{
    for (const bool wordStartsOnly : {true, false}) {
        for (std::size_t at = 0; at < caption.size(); ++at) {
            const bool startsWord = at == 0 || !isKeyLetter(caption[at - 1]);
            if (isKeyLetter(caption[at]) && (startsWord || !wordStartsOnly) && !letters.taken(caption[at])) {
                letters.take(caption[at]);
                caption.insert(at, 1, '&');
                return;
            }
        }
    }
}

/// Marks the letter, at the start of a word if it stands at one; the caption has no mark yet.
void markLetter(std::string& caption, char letter)
{
    for (const bool wordStartsOnly : {true, false})
        for (std::size_t at = 0; at < caption.size(); ++at) {
            const bool startsWord = at == 0 || !isKeyLetter(caption[at - 1]);
            if (capital(caption[at]) == letter && (startsWord || !wordStartsOnly)) {
                caption.insert(at, 1, '&');
                return;
            }
        }
}

bool takesAltKey(const ControlView& view)
{
    return view.kind == ControlKind::Button || view.kind == ControlKind::CheckBox || view.kind == ControlKind::Tab;
}

} // namespace

char altKeyOf(std::string_view caption)
{
    const std::size_t mark = markIn(caption);
    return mark == std::string_view::npos ? 0 : capital(caption[mark + 1]);
}

void giveAltKeys(ControlView& root)
{
    Letters letters;
    const auto everyControl = [](ControlView& from, const std::function<void(ControlView&)>& visit) {
        const std::function<void(ControlView&)> walk = [&](ControlView& view) {
            // Toolbar buttons answer keys of their own.
            if (view.kind == ControlKind::Toolbar)
                return;
            visit(view);
            for (ControlView& child : view.children)
                walk(child);
        };
        walk(from);
    };
    // The marks of prompts and options stand, such as the "&Search" that every list has.
    everyControl(root, [&](ControlView& view) {
        if (!takesAltKey(view) && altKeyOf(view.caption))
            letters.take(altKeyOf(view.caption));
        for (const std::string& item : view.items)
            if (view.kind == ControlKind::Option && altKeyOf(item))
                letters.take(altKeyOf(item));
    });
    std::vector<std::string*> unmarked;
    std::vector<ControlView*> takingTurns;
    std::map<int, const ControlView*> byId;
    everyControl(root, [&](ControlView& view) {
        byId[view.id] = &view;
        if (!takesAltKey(view))
            return;
        if (view.takesTurnsWith != 0)
            return takingTurns.push_back(&view);
        keepOwnMark(view.caption, letters);
        if (markIn(view.caption) == std::string::npos)
            unmarked.push_back(&view.caption);
    });
    // Those with the fewest free letters choose first, so that "Add" still finds one beside "Delete" and "Apply".
    while (!unmarked.empty()) {
        const auto freeLetters = [&](const std::string* caption) {
            Letters seen;
            int count = 0;
            for (const char character : *caption) {
                if (isKeyLetter(character) && !letters.taken(character) && !seen.taken(character)) {
                    seen.take(character);
                    ++count;
                }
            }
            return count;
        };
        const auto next = std::ranges::min_element(unmarked, {}, freeLetters);
        markFreeLetter(**next, letters);
        unmarked.erase(next);
    }
    // Only one of them shows at a time, so the key need not tell them apart, and stays the same as they take turns.
    for (ControlView* view : takingTurns) {
        if (const std::size_t mark = markIn(view->caption); mark != std::string::npos)
            view->caption.erase(mark, 1);
        if (const auto other = byId.find(view->takesTurnsWith); other != byId.end())
            markLetter(view->caption, altKeyOf(other->second->caption));
    }
}

} // namespace korva
