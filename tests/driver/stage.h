// What the steps of one script work on, and the table that names them.
#pragma once

#include "driver/error_output.h"
#include "driver/exported_windows.h"
#include "driver/held_rows.h"
#include "driver/injected_failures.h"
#include "driver/screen.h"
#include "driver/script.h"
#include "support/temporary_folder.h"

#include <optional>

namespace korva::script {

void requireNoMessage(const WindowView& window);

struct Stage {
    Screen& screen;
    std::filesystem::path shots; ///< where pictures go; empty when none are wanted
    ExportedWindows exported{};
    InjectedFailures failures;
    HeldRows held;
    std::size_t reportsChecked = 0;
    ErrorOutput errors;
    std::optional<TemporaryFolder> plantReports; ///< searched before the shipped reports, once a step writes one

    /// The front window. Fails when it is a message box, which only the `message` step may deal with.
    [[nodiscard]] WindowView window() const;
    void requireWindow() const { static_cast<void>(window()); }
    /// Clicks into a control of the front window. Fails unless that gives it the focus.
    void focus(const WindowView& window, const ControlView& control);
};

struct StepKind {
    std::string name;      ///< one word or several: "expect field"
    std::string arguments; ///< "PROMPT TEXT [BUTTON] [CELL...]"; also tells how many words the step takes
    void (*play)(Stage& stage, const Words& arguments);
};

using StepKinds = std::vector<StepKind>;

[[nodiscard]] StepKinds windowSteps();
[[nodiscard]] StepKinds controlSteps();
[[nodiscard]] StepKinds listSteps();
[[nodiscard]] StepKinds dataSteps();
[[nodiscard]] StepKinds reportSteps();

/// Throws Failure, or whatever the platform throws.
void playStep(Stage& stage, const Step& step);

/// The words from that index on.
[[nodiscard]] Words wordsFrom(const Words& words, std::size_t first);

} // namespace korva::script
