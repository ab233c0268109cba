// Message boxes. Each blocks its thread until it is answered; "|" in a text breaks the line.
#pragma once

#include "platform/runtime/view.h"

#include <optional>

namespace korva {

enum class Answer { Ok, Yes, No, Cancel };

void message(const std::string& text, const std::string& caption, Icon icon);

/// The default button is `preferred`, or else the first of `answers`; closing the box gives the last.
[[nodiscard]] Answer ask(const std::string& text, const std::string& caption, Icon icon,
                         const std::vector<Answer>& answers, std::optional<Answer> preferred = {});

/// Asks Yes or No.
[[nodiscard]] bool confirm(const std::string& text, const std::string& caption, Icon icon = Icon::Question);

} // namespace korva
