// What the random user types: mostly something that an entry might take, and otherwise the worst.
#pragma once

#include "driver/script.h"
#include "endurance/random_user/dice.h"
#include "platform/runtime/view.h"

namespace korva::script {

class Texts {
public:
    explicit Texts(Dice& dice) : dice_(dice) {}

    /// Keeps some of what the window shows, to type it elsewhere.
    void read(const WindowView& window);
    [[nodiscard]] std::string textFor(const ControlView& entry);

private:
    [[nodiscard]] std::string plausibleFor(const ControlView& entry);
    [[nodiscard]] std::string nasty();

    Dice& dice_;
    Words seen_ = Words(30);
};

} // namespace korva::script
