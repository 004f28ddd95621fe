#pragma once
// Helpers of the window tests: the bed every test starts from, answers for the scripted platform's
// printer and modal dialogs, and typing through a window's own key handling.

#include "frame/program_hub.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "shell/app_state.h"
#include "test_support.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPrinter>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace lexorin::test {

/// What a window test starts from: `state` in English with the Western code page, Arial fonts, the
/// data folder's buttons and a folder of its own for documents; the scripted platform; a hub whose
/// main menu and quit do nothing; an empty clipboard. Its end closes the tool windows and forgets
/// every registered window.
class WindowTestBed {
public:
    explicit WindowTestBed(AppState& s) : state(s) {
        state = AppState();
        state.LanguageIndex = LanguageEnglish;
        LoadCatalogue(LanguageEnglish, state.Catalogue);
        SetActiveCodePage(CodePage::Western1252);
        state.ButtonsFolder = DataFolder() + "Buttons/";
        state.PuzzleFont = {"Arial", 12, false, false, 0};
        state.HeadingFont = {"Arial", 14, true, false, 0};
        state.CurrentFolder = dir.path().toStdString() + "/";
        hub.showMainMenu = [](Qt::WindowStates) {};
        hub.quit = [] {};
        QGuiApplication::clipboard()->clear();
    }
    ~WindowTestBed() {
        CloseAllToolWindows(state);
        for (int t = 1; t <= 6; ++t)
            UnregisterToolWindow(t);
        SetActiveCodePage(CodePage::Western1252);
    }
    /// Opens tool `tool`'s window with `carried` and waits until it is set up, captioned and active.
    template <typename Window> Window* Open(int tool, const CarriedContent& carried = {}) {
        auto* window = static_cast<Window*>(hub.OpenTool(tool, Qt::WindowNoState, carried));
        if (!window)
            return nullptr;
        QSignalSpy setUp(window, &ToolWindow::SetUpDone);
        (void)QTest::qWaitFor([&] { return !setUp.isEmpty(); }, 2000);
        // The captions follow the set-up from the language timer.
        (void)QTest::qWaitFor([window] { return !window->ActionFor(Command::Exit)->text().isEmpty(); }, 2000);
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
        return window;
    }

    WindowTestBed(const WindowTestBed&) = delete;
    WindowTestBed& operator=(const WindowTestBed&) = delete;

    AppState& state;
    QTemporaryDir dir;
    ScriptedPlatform platform;
    ProgramHub hub{state, platform};
};

/// A printer dialog answer that prints to the PDF file `path`.
inline std::function<bool(QPrinter&)> PrintToPdf(const QString& path) {
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

/// A modal action for a dialog with a set-up timer: shows it, waits until it is set up, then runs `then`.
template <typename Dialog> std::function<void(QDialog&)> WhenReady(std::function<void(Dialog&)> then) {
    return [then](QDialog& d) {
        auto& dialog = dynamic_cast<Dialog&>(d);
        dialog.show();
        QTRY_VERIFY(dialog.Ready());
        then(dialog);
    };
}

/// Types `text` into `box` one key at a time (QTest refuses text outside Latin-1); a line feed is Enter.
inline void TypeKeys(QWidget* box, const QString& text) {
    box->setFocus();
    for (QChar c : text) {
        if (c == '\n')
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Return, QString("\r"), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// A tool window that records what it was handed, standing in for another tool.
class RecordingWindow : public ToolWindow {
public:
    RecordingWindow(ProgramHub& hub, int tool, std::string extension, bool wordList)
        : ToolWindow(hub, Traits(tool, std::move(extension), wordList)) {}
    static inline CarriedContent received;

protected:
    static ToolTraits Traits(int tool, std::string extension, bool wordList) {
        ToolTraits t;
        t.tool = tool;
        t.extension = std::move(extension);
        t.wordList = wordList;
        return t;
    }
    void SetUpTool() override {}
    void ReceiveContent(const CarriedContent& carried) override { received = carried; }
    void ClearDocument() override {}
    std::string WriteDocumentBytes() const override { return {}; }
    ToolReadResult ReadDocumentBytes(std::string_view, std::string_view) override { return {}; }
    bool EntryAreaEmpty() const override { return true; }
    std::any CaptureUndo() const override { return 0; }
    void RestoreUndo(const std::any&) override {}
};

} // namespace lexorin::test
