// Someone who works through every window of the demo plant at random, under one login after another.
#pragma once

#include "driver/exported_windows.h"
#include "driver/screen.h"
#include "endurance/random_user/texts.h"
#include "endurance/random_user/watchdog.h"

#include <deque>
#include <set>

namespace korva::script {

class RandomUser {
public:
    /// Starts the library on the current database. With `tracing`, every step is printed before it is taken.
    RandomUser(unsigned seed, bool tracing);
    ~RandomUser();

    /// Throws Failure at a hang, a programming error or a broken invariant; windows may then still be open.
    void work(int steps);

    [[nodiscard]] int steps() const { return steps_; }
    [[nodiscard]] const std::deque<std::string>& lastSteps() const { return lastSteps_; }
    /// How often a document was created, approved, voided and the like, going by the log.
    [[nodiscard]] int documentActions() const { return documentActions_; }
    /// Of the exported ones.
    [[nodiscard]] std::size_t windowsReached() const { return reached_.size(); }

private:
    void visit(int lastStep);
    void signInAnyone();
    void open(const std::string& name);
    void switchThread();
    void step();
    void look();
    void leave();
    void note(const std::string& step);
    void keepTypeSettings();

    Dice dice_;
    bool tracing_;
    Texts texts_{dice_};
    Screen screen_;
    Watchdog watchdog_;
    ExportedWindows exported_;
    const Words names_ = ExportedWindows::names();
    std::vector<WindowView> windows_;
    Words toVisit_;
    std::map<std::string, Record> types_;
    std::set<std::string> reached_;
    std::deque<std::string> lastSteps_;
    int steps_ = 0;
    int documentActions_ = 0;
};

} // namespace korva::script
