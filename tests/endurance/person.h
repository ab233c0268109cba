// Someone at a workstation, who works the real windows by the steps of docs/scripts.md and reads what they answer.
#pragma once

#include "driver/stage.h"

namespace korva::endurance {

/// Signed in to the demo plant for as long as it lives. A process has one at a time.
class Person {
public:
    explicit Person(const std::string& login);
    ~Person();

    /// Plays the steps in order. Throws Failure, which tells the step and the front window.
    void does(const std::vector<script::Words>& steps);
    /// False, with nothing done, when the button is disabled.
    [[nodiscard]] bool pressesIfEnabled(const std::string& button);

    [[nodiscard]] bool sees(const std::string& button) const;
    /// The text of the message box in front, if there is one.
    [[nodiscard]] std::optional<std::string> message() const;
    [[nodiscard]] std::string field(const std::string& prompt) const;
    /// A cell of the list's current row.
    [[nodiscard]] std::string current(const std::string& header) const;
    [[nodiscard]] std::size_t openWindows() const { return screen_.windows().size(); }
    [[nodiscard]] std::string title() const { return stage_.window().title; }

private:
    script::Screen screen_;
    script::Stage stage_{screen_};
};

} // namespace korva::endurance
