/*
 * Builds a window from a text, an icon and a button for each answer, runs it until it closes, and
 * returns the answer given. A button's rule stores its answer before the box closes; without one
 * the last answer stands. The list of answers must not be empty, and a preferred answer must be
 * one of them.
 */
#include "platform/runtime/message.h"

#include "platform/runtime/window.h"

#include <array>
#include <deque>

namespace korva {

namespace {

std::string asCaption(const std::string& text)
{
    std::string caption;
    for (const char character : text) {
        // A single "&" would mark an Alt key, so it is doubled: "R&D|Go" becomes "R&&D" and "Go"
        // on two lines.
        caption += character == '|' ? '\n' : character;
        if (character == '&')
            caption += '&';
    }
    return caption;
}

class MessageBox : public Window {
public:
    MessageBox(const std::string& text, const std::string& caption, Icon icon, const std::vector<Answer>& answers,
               std::optional<Answer> preferred)
        : Window(caption), label(asCaption(text)), given(answers.back())
    {
        // In the order of Answer, whose values are the indexes.
        constexpr std::array Captions{"OK", "&Yes", "&No", "Cancel"};
        for (const Answer answer : answers) {
            Button& button = buttons.emplace_back(Captions[static_cast<int>(answer)]);
            button.onAccepted([this, answer] {
                given = answer;
                return ResultCloseWindow;
            });
            bar.add(button);
            if (answer == preferred.value_or(answers.front()))
                usual = &button;
        }
        label.setIcon(icon);
        layout(label, bar);
        setDefaultButton(*usual);
        setEscapeButton(buttons.back());
    }

    Answer answer()
    {
        run({}, true);
        return given;
    }

private:
    Result prepare() override
    {
        usual->select();
        return ResultContinue;
    }

    Label label;
    // A deque, because the bar and `usual` refer to buttons while more are added, and these must
    // not move.
    std::deque<Button> buttons;
    Button* usual = nullptr;
    Buttons bar;
    Answer given;
};

} // namespace

Answer ask(const std::string& text, const std::string& caption, Icon icon, const std::vector<Answer>& answers,
           std::optional<Answer> preferred)
{
    return MessageBox(text, caption, icon, answers, preferred).answer();
}

void message(const std::string& text, const std::string& caption, Icon icon)
{
    MessageBox(text, caption, icon, {Answer::Ok}, Answer::Ok).answer();
}

bool confirm(const std::string& text, const std::string& caption, Icon icon)
{
    // Closing the box counts as No, the last answer.
    return ask(text, caption, icon, {Answer::Yes, Answer::No}) == Answer::Yes;
}

} // namespace korva
