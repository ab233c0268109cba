// What the benchmarks share: databases that are filled once, windows driven without a screen, and the table of
// ratios that closes a run. The engine is chosen as for the tests, by KORVA_TEST_ENGINE.
#pragma once

#include "platform/harbu/request.h"
#include "platform/runtime/view.h"

#include <benchmark/benchmark.h>

namespace korva::bench {

/// Makes the database of that name the process's, with a top-level user signed in. The first time, it is created
/// and `fill` puts its rows in.
void useFilledDatabase(const std::string& name, const std::function<void()>& fill);

/// SQL for a table `numbers` whose column `n` counts from 1, to put before a SELECT.
[[nodiscard]] std::string withNumbers(std::int64_t count);

/// A window on a thread of its own. Every call returns when the thread waits for input again, and throws when a
/// message box has come up.
class OpenWindow {
public:
    explicit OpenWindow(const Procedure& procedure, Request request = RequestNone);
    OpenWindow(const OpenWindow&) = delete;
    ~OpenWindow();

    /// To the thread's frontmost window.
    void send(const std::vector<Input>& inputs) const;
    void key(int code) const { send({{.action = Input::Key, .number = code}}); }
    void press(const std::string& caption) const;
    /// Edits the entry and leaves it.
    void type(const std::string& prompt, const std::string& text) const;
    void choose(const std::string& prompt, int item) const;
    /// The frontmost window's first visible control of that caption (with or without its "&") or else tip, or kind.
    [[nodiscard]] ControlView control(const std::string& caption) const;
    [[nodiscard]] ControlView control(ControlKind kind) const;
};

/// Declared as a constant: the run ends by telling how many times as long `measured` took as `baseline`, and fails
/// when that is above the limit. With a counter, it compares the largest value of that counter instead, and with a
/// counter of the baseline, the measured one's counter against that other counter of the baseline.
struct Ratio {
    Ratio(std::string measured, std::string baseline, double limit, std::string counter = "",
          std::string baselineCounter = "");
};

/// Of this process.
[[nodiscard]] double residentMegabytes();

/// The engine's own INSERT ... SELECT that copies the result rows of pre-calculation `from` of site S1 into the same
/// table under `to`, as the bench's base for writing such rows.
[[nodiscard]] std::string resultRowsCopied(int from, int to);

} // namespace korva::bench
