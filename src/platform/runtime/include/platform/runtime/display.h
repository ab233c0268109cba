// The seam between window threads and whatever shows their windows: the desktop, or a script.
#pragma once

#include "platform/runtime/view.h"

#include <functional>

namespace korva {

/// What a report puts out, as the printing window names it: an inspection sheet ("MFS") by its number, say.
struct PrintedDocument {
    std::string type;
    std::string number;
    int key = 0;
};

/// A finished report, in the HTML subset of Qt's rich text. The display adds the page numbers.
struct PrintJob {
    int parent = 0;     ///< the window that waits for it
    std::string report; ///< the registered report it was made from, if any
    std::string title;
    std::string html;
    /// What the document is, such as "VOID" or "PREVIEW": shown at the foot of every page, beside its number.
    std::vector<std::string> stamps;
    bool landscape = false;
    bool previewFirst = false;
    PrintedDocument document; ///< marked as printed once the job has gone to a printer or into a file
};

/// Called on window threads, several at once.
class Display {
public:
    virtual ~Display() = default;

    /// Opens the window or brings it up to date, without blocking. Unless `view.busy`, the window has dealt with
    /// all input sent so far and now waits for more.
    virtual void show(WindowView view) = 0;
    /// Does not block. The window's parent, if any, shows itself again when it is ready for input.
    virtual void close(int window) = 0;
    /// Blocks until the person is done with the report. True when it went to a printer or into a file.
    [[nodiscard]] virtual bool print(const PrintJob& job) = 0;
};

/// Set before the first window opens; it must outlive every window thread.
void setDisplay(Display& display);
[[nodiscard]] Display& display();

/// Hands input to a window, from any thread and without blocking. The inputs of one call are handled in order, and
/// the window shows itself once after them; should one of them open another window, the rest are dropped.
/// False, with nothing done, unless the window is the frontmost of its thread.
bool sendInput(int window, std::vector<Input> inputs);

/// Runs a window procedure on a new thread. An exception that escapes it is shown in a message box.
void startWindowThread(std::function<void()> procedure);

/// How many window threads have not ended.
[[nodiscard]] int windowThreadCount();

/// Whether every window thread has ended or waits for input with none pending, waiting up to `milliseconds` for that.
[[nodiscard]] bool waitUntilIdle(int milliseconds);

/// Cancels every open window and every one that still tries to open. Does not block.
void cancelAllWindows();

/// Waits for every window thread to end; after that, windows can open again.
void joinWindowThreads();

} // namespace korva
