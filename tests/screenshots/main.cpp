// The screenshots program: `lexorin_screenshots OUTDIR [name...]` runs every registered part (or the
// named ones) on the scripted platform and saves their pictures as PNG files in OUTDIR. Under a real
// X server (scripts/screenshots) the pictures show the program with real fonts; QT_SCALE_FACTOR
// gives them at another scale.

#include "shots.h"

#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "shell/settings.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <map>
#include <string>

namespace lexorin::shots {

namespace {

// The map is a function-local static because Register runs from namespace-scope initialisers in
// other files, and this builds the map on first use whatever order those run in. std::map keeps
// the names sorted, so parts run and are listed in name order.
std::map<std::string, ShotsFunction>& Registry() {
    static std::map<std::string, ShotsFunction> registry;
    return registry;
}

} // namespace

// Returns true so a call can initialise a namespace-scope const bool, which makes registration
// happen at static initialisation. A second registration under the same name replaces the first.
bool Register(const char* name, ShotsFunction function) {
    Registry()[name] = std::move(function);
    return true;
}

// A failure only counts and reports. The part goes on, and main adds the count into the exit code.
void Shots::Fail(const QString& what) {
    ++failures_;
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
}

// QTest::qWaitFor keeps the event loop running until `condition` holds or `ms` pass.
bool Shots::WaitFor(const std::function<bool()>& condition, const char* what, int ms) {
    if (QTest::qWaitFor(condition, ms))
        return true;
    Fail(QString("gave up waiting for %1").arg(what));
    return false;
}

void Shots::Save(QWidget* widget, const QString& name) {
    // A null widget counts as a failure instead of being dereferenced.
    if (!widget) {
        Fail(name + ": no window to draw");
        return;
    }
    // The exposure wait's result is ignored, so a window that never appears is still grabbed.
    // processEvents then lets pending layout and paint events run first.
    if (!widget->isVisible())
        widget->show();
    (void)QTest::qWaitForWindowExposed(widget->window());
    QCoreApplication::processEvents();
    // For example, folder "out" and name "main_menu" give "out/main_menu.png", and each saved path
    // is printed on stdout.
    const QString path = QDir(folder_).filePath(name + ".png");
    if (widget->grab().save(path)) {
        ++saved_;
        std::printf("%s\n", qPrintable(path));
    } else {
        Fail(path + ": could not be written");
    }
}

void Shots::SaveModal(const QString& name, std::function<void(QDialog&)> close) {
    // The action runs later, when the platform opens a dialog, so name and close are captured by
    // value and this Shots must still exist then.
    platform.modalActions.push_back([this, name, close](QDialog& dialog) {
        Save(&dialog, name);
        if (close)
            close(dialog);
    });
}

ToolWindow* Shots::OpenTool(int tool) {
    ToolWindow* window = hub.OpenTool(tool, Qt::WindowNoState);
    if (!window) {
        Fail(QString("tool %1 has no window").arg(tool));
        return nullptr;
    }
    // The spy connects only after hub.OpenTool returns, so it sees only SetUpDone signals sent
    // afterwards from the event loop.
    QSignalSpy setUp(window, &ToolWindow::SetUpDone);
    WaitFor([&] { return !setUp.isEmpty(); }, "the set-up step");
    window->activateWindow();
    (void)QTest::qWaitForWindowExposed(window);
    // The captions come from the language step after the set-up: the menu titles show they are in.
    WaitFor(
        [&] {
            // An empty menu bar, or a first menu with no title yet, keeps the wait going.
            const auto menus = window->menuBar()->actions();
            return !menus.isEmpty() && !menus.first()->text().isEmpty();
        },
        "the window's captions");
    // The window is returned even when a wait gave up; that wait has already counted a failure.
    return window;
}

} // namespace lexorin::shots

using namespace lexorin;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // With no arguments, or an option-like first one, it prints the usage and the registered names
    // and exits with 2.
    if (args.isEmpty() || args[0].startsWith('-')) {
        std::fprintf(stderr, "usage: lexorin_screenshots OUTDIR [part...]\nparts:");
        for (const auto& [name, function] : shots::Registry())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const QString folder = args[0];
    // mkpath also makes missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }
    const QStringList only = args.mid(1);
    for (const QString& name : only)
        if (!shots::Registry().count(name.toStdString())) {
            std::fprintf(stderr, "screenshots: no part named %s\n", qPrintable(name));
            return 2;
        }

    // Settings and documents go to a folder of their own, never the user's.
    QTemporaryDir home;
    // Both variables are set before any part builds its state; the temporary folder is removed
    // when `home` goes out of scope at the end of main.
    qputenv("LEXORIN_CONFIG_DIR", home.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());

    int saved = 0, failures = 0;
    for (const auto& [name, function] : shots::Registry()) {
        if (!only.isEmpty() && !only.contains(QString::fromStdString(name)))
            continue;
        // Each part gets a new AppState, platform and hub, so settings or queued dialog actions
        // from one part do not reach the next.
        AppState state;
        state.LanguageIndex = LanguageEnglish;
        LoadCatalogue(LanguageEnglish, state.Catalogue);
        SetActiveCodePage(CodePage::Western1252);
        state.ButtonsFolder = test::DataFolder() + "Buttons/";
        state.PuzzleFont = {"Arial", 12, false, false, 0};
        state.HeadingFont = {"Arial", 14, true, false, 0};
        state.CurrentFolder = home.path().toStdString() + "/";
        test::ScriptedPlatform platform;
        ProgramHub hub(state, platform);
        // No-ops, so closing a tool's window neither brings up a main menu nor quits the
        // application between parts.
        hub.showMainMenu = [](Qt::WindowStates) {};
        hub.quit = [] {};
        shots::Shots shots(state, platform, hub, folder);
        function(shots);
        test::CloseAllToolWindows(state);
        // Flushes widgets scheduled with deleteLater while the state, platform and hub they may
        // use still exist; those are destroyed at the end of this iteration.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        saved += shots.Saved();
        failures += shots.Failures();
    }
    std::printf("%d pictures in %s\n", saved, qPrintable(folder));
    // Exit 0 needs no failures and at least one picture. For example, 12 saved with 1 failure
    // gives 1, and 0 saved with 0 failures also gives 1.
    return failures == 0 && saved > 0 ? 0 : 1;
}
