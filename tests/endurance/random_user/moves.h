// What the random user does next in a window. Anything may happen, but most often what gets a form saved.
#pragma once

#include "endurance/random_user/texts.h"

namespace korva::script {

[[nodiscard]] Input nextMove(const WindowView& window, Dice& dice, Texts& texts);

/// For the report of a failure.
[[nodiscard]] std::string inWords(const Input& input, const WindowView& window);

} // namespace korva::script
