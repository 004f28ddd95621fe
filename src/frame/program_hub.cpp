/*
 * Keeps a registry of tool-window factories keyed by tool number, and lets the hub open, track and
 * unload the one tool window in use. OpenTool finds the factory, builds the window, hands it the
 * carried content, sets its window state, records the tool in AppState and shows it. The hub holds
 * the window through a QPointer, which WindowClosed or the window's deletion clears.
 */
#include "frame/program_hub.h"

#include "frame/tool_window.h"

#include <map>

namespace lexorin {

namespace {

std::map<int, ToolWindowFactory>& Factories() {
    // A function-local static, so registrations made from other files' static initialisers find
    // the map built whatever their order.
    static std::map<int, ToolWindowFactory> factories;
    return factories;
}

} // namespace

bool RegisterToolWindow(int activeTool, ToolWindowFactory factory) {
    // A second registration for the same tool replaces the first.
    Factories()[activeTool] = std::move(factory);
    return true;
}

bool HasToolWindow(int activeTool) {
    return Factories().count(activeTool) != 0;
}

void UnregisterToolWindow(int activeTool) {
    Factories().erase(activeTool);
}

ToolWindow* ProgramHub::OpenTool(int activeTool, Qt::WindowStates windowState, const CarriedContent& carried) {
    const auto it = Factories().find(activeTool);
    if (it == Factories().end())
        return nullptr;
    ToolWindow* window = it->second(*this);
    if (!window)
        return nullptr;
    window->SetCarried(carried);
    // A maximised window opens the tool maximised, a normal one normal; a minimised one leaves it alone.
    if (windowState & Qt::WindowMaximized)
        window->setWindowState(Qt::WindowMaximized);
    else if (!(windowState & Qt::WindowMinimized))
        window->setWindowState(Qt::WindowNoState);
    // ActiveTool changes only once a window exists, so a missing factory or a null window leaves
    // it as it was.
    state.ActiveTool = static_cast<std::int16_t>(activeTool);
    active_ = window;
    window->show();
    return window;
}

ProgramHub::~ProgramHub() {
    if (active_) {
        // active_ is cleared before detaching and deleting, so a WindowClosed call made meanwhile
        // has nothing to match.
        ToolWindow* window = active_.data();
        active_ = nullptr;
        window->DetachFromHub();
        delete window;
    }
}

ToolWindow* ProgramHub::ActiveWindow() const {
    return active_.data();
}

void ProgramHub::LanguageChanged() {
    if (state.ActiveTool != ToolMainMenu && active_)
        active_->StartLanguageTimer();
}

void ProgramHub::WindowClosed(ToolWindow* window) {
    if (active_ == window)
        active_ = nullptr;
}

} // namespace lexorin
