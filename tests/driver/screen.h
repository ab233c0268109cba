// The display that a script plays on. By itself it is the headless one; the desktop back end overrides how a
// person's input reaches a window and how a window is read.
#pragma once

#include "platform/runtime/display.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace korva::script {

/// How long any one wait may take.
constexpr std::chrono::milliseconds Patience = std::chrono::seconds(60);

struct Report {
    PrintJob job;
    bool finished = false;
};

class Screen : public Display {
public:
    void show(WindowView view) override;
    void close(int window) override;
    bool print(const PrintJob& job) override;

    /// From back to front, as the window threads last described them.
    [[nodiscard]] std::vector<WindowView> windows() const;
    /// As a person sees it. Fails when no window is open.
    [[nodiscard]] WindowView front() const;
    /// Puts a window, and those that wait for it, before all others.
    void bringToFront(int window);

    /// Does it to the front window and waits for what follows from it.
    void perform(const Input& input);
    /// Waits until every window thread has ended or wants input; false when that takes too long.
    [[nodiscard]] virtual bool becomesIdle();
    /// The same, but fails.
    void settle();

    /// What the person does with the reports to come.
    void finishReports(bool finish);
    /// In the order they were made.
    [[nodiscard]] std::vector<Report> reports() const;

    /// Only the desktop makes pictures.
    virtual void saveShot(const std::filesystem::path&) {}
    virtual void savePdf(const PrintJob&, const std::filesystem::path&) {}
    /// Only the desktop puts reports on pages.
    [[nodiscard]] virtual std::optional<int> pagesOf(const PrintJob&) const { return std::nullopt; }
    /// The text of each page, as read from the report's PDF.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> pageTexts(const PrintJob&) const
    {
        return std::nullopt;
    }

protected:
    virtual void deliver(const WindowView& window, const Input& input);
    [[nodiscard]] virtual WindowView asSeen(WindowView window) const { return window; }

private:
    [[nodiscard]] WindowView frontAsDescribed() const;

    mutable std::mutex mutex_;
    std::vector<WindowView> windows_;
    std::vector<Report> reports_;
    bool finishReports_ = true;
};

/// Shows the windows in the desktop's real widgets, works them with synthesised keys and clicks, and reads them back.
[[nodiscard]] std::unique_ptr<Screen> makeDesktopScreen();

} // namespace korva::script
