// Message boxes. Each blocks its thread until it is answered; "|" in a text breaks the line.
#pragma once

#include "platform/runtime/view.h"

namespace korva {

enum class Answer { Ok, Yes, No, Cancel };

void message(const std::string& text, const std::string& caption, Icon icon);

/// The first of `answers` is the default button; closing the box gives the last.
[[nodiscard]] Answer ask(const std::string& text, const std::string& caption, Icon icon,
                         const std::vector<Answer>& answers);

/// Asks Yes or No.
[[nodiscard]] bool confirm(const std::string& text, const std::string& caption, Icon icon = Icon::Question);

} // namespace korva
