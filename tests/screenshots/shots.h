#pragma once
// The screenshots program draws the program's windows to PNG files. Each tool adds its own file
// shots_<tool>.cpp that registers one function opening its window on the scripted platform and
// saving pictures of its views and dialogs:
//     const bool registered = lexorin::shots::Register("crossword", [](lexorin::shots::Shots& s) { ... });

#include "frame/program_hub.h"
#include "frame/testing/scripted_platform.h"
#include "shell/app_state.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace lexorin {
class ToolWindow;
}

namespace lexorin::shots {

/// What a registered function works with: a fresh English AppState, the scripted platform, a hub
/// for tool windows and the folder the pictures go to.
class Shots {
public:
    Shots(AppState& state, test::ScriptedPlatform& platform, ProgramHub& hub, QString folder)
        : state(state), platform(platform), hub(hub), folder_(std::move(folder)) {}

    AppState& state;
    test::ScriptedPlatform& platform;
    ProgramHub& hub;

    /// Waits until `widget` is on screen and painted, then saves it as <folder>/<name>.png.
    void Save(QWidget* widget, const QString& name);
    /// Queues an answer for the next modal dialog: it is shown, saved as `name`, then `close` runs on
    /// it (with none it is closed unanswered).
    void SaveModal(const QString& name, std::function<void(QDialog&)> close = {});
    /// Opens tool `tool`'s window and waits for its set-up and captions.
    ToolWindow* OpenTool(int tool);
    /// Waits for `condition` while the event loop runs; false (and a failure) after `ms`.
    bool WaitFor(const std::function<bool()>& condition, const char* what, int ms = 10000);

    int Saved() const { return saved_; }
    int Failures() const { return failures_; }
    void Fail(const QString& what);

private:
    QString folder_;
    int saved_ = 0;
    int failures_ = 0;
};

using ShotsFunction = std::function<void(Shots&)>;

/// Registers the pictures of one part of the program under `name` (run in name order).
bool Register(const char* name, ShotsFunction function);

} // namespace lexorin::shots
