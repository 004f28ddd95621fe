#pragma once
// The program's windows meet here: the shared AppState, the platform, the window in use, the way
// back to the main menu and to the language selector, and the tool windows that exist.

#include "frame/platform.h"
#include "shell/transfer.h"
#include "shell/app_state.h"

#include <QPointer>

#include <functional>

namespace lexorin {

class ToolWindow;
class ProgramHub;

/// Makes the window of one tool; each tool window registers one with RegisterToolWindow.
using ToolWindowFactory = std::function<ToolWindow*(ProgramHub& hub)>;
/// Registers the window of tool `activeTool` (1 to 6). Returns true so it can initialise a static.
bool RegisterToolWindow(int activeTool, ToolWindowFactory factory);
bool HasToolWindow(int activeTool);
void UnregisterToolWindow(int activeTool);

class ProgramHub {
public:
    ProgramHub(AppState& state, Platform& platform) : state(state), platform(platform) {}
    /// Unloads the tool window still open.
    ~ProgramHub();

    AppState& state;
    Platform& platform;

    /// Shows the main menu again (set by the main menu), with the window state to take.
    std::function<void(Qt::WindowStates)> showMainMenu;
    /// Opens the language selector modally (set by the shell).
    std::function<void()> selectLanguage;
    /// Opens an instruction window (set once help exists): 0 general, 1-6 the tools, 7 printing, 8 about.
    std::function<void(int)> openHelp;
    /// Opens the crossword (1) or wordsearch (2) instruction window at its page 3 (set once help exists).
    std::function<void(int)> openHelpAt;
    /// Ends the program (the application's quit, replaced in tests).
    std::function<void()> quit;
    /// The teacher has been told once this run that a letter needs the other character set.
    bool missingLetterTold = false;

    /// Opens the window of tool `activeTool` in `windowState` and hands it `carried`; does nothing
    /// visible when that tool has no window yet. Returns the window.
    ToolWindow* OpenTool(int activeTool, Qt::WindowStates windowState, const CarriedContent& carried = {});
    /// The tool window in use, if any.
    ToolWindow* ActiveWindow() const;
    /// The language changed: the window in use rebuilds its captions.
    void LanguageChanged();
    /// Forgets the window in use (it is being unloaded).
    void WindowClosed(ToolWindow* window);

private:
    QPointer<ToolWindow> active_;
};

} // namespace lexorin
