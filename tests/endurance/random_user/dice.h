// Chance that the same seed repeats with any standard library.
#pragma once

#include <random>
#include <vector>

namespace korva::script {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    [[nodiscard]] int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    [[nodiscard]] bool oneIn(std::size_t count) { return below(count) == 0; }

    template <typename T>
    [[nodiscard]] T oneOf(const std::vector<T>& choices)
    {
        return choices[below(choices.size())];
    }

private:
    std::mt19937 engine_;
};

} // namespace korva::script
