// The main menu walked through every tool whose window is built into the program, and back: each
// tool opens from its main-menu button, returns to the main menu, and hands over to the next tool
// from its Tools menu. The tool windows come with the program's libraries, as in the program itself.

#include "frame/program_hub.h"
#include "frame/testing/scripted_platform.h"
#include "frame/tool_window.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/program_shell.h"
#include "text/catalogue.h"
#include "text/fields.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

class TestMenuWalk : public QObject {
    Q_OBJECT

    QTemporaryDir* config = nullptr;
    ScriptedPlatform* platform = nullptr;
    AppState* state = nullptr;
    ProgramShell* shell = nullptr;

    QString Caption(int tool) const { return QString::fromStdString(WindowCaption(state->Catalogue, tool, "")); }

    // The window of `tool` once it is the one in use, set up, with the main menu hidden.
    ToolWindow* InUse(int tool) const {
        ToolWindow* w = shell->Hub().ActiveWindow();
        if (!w || state->ActiveTool != tool || w->windowTitle() != Caption(tool) || shell->MainMenu()->isVisible())
            return nullptr;
        return w;
    }

    void OpenFromMainMenu(int tool) {
        shell->MainMenu()->findChild<QPushButton*>(QString("ComOption(%1)").arg(tool - 1))->click();
    }

private slots:
    void init() {
        config = new QTemporaryDir;
        qputenv("LEXORIN_CONFIG_DIR", config->path().toUtf8());
        qputenv("HOME", config->path().toUtf8());
        // English, the tip box dismissed.
        QVERIFY(!WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                                 " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n"));
        platform = new ScriptedPlatform;
        state = new AppState;
        shell = new ProgramShell(*state, *platform, QCoreApplication::applicationDirPath().toStdString(), 10);
        shell->Hub().quit = [] {};
        shell->Start();
        QTRY_VERIFY(shell->MainMenu() && shell->MainMenu()->isVisible());
    }
    void cleanup() {
        lexorin::test::CloseAllToolWindows(*state);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete shell;
        delete state;
        delete platform;
        delete config;
    }

    void walksEveryToolAndBack() {
        // Every tool of the main menu has its window.
        std::vector<int> tools;
        for (int t = ToolCrossword; t <= ToolTextScrambler; ++t) {
            QVERIFY2(HasToolWindow(t), qPrintable(Caption(t)));
            tools.push_back(t);
        }
        FrontPage* menu = shell->MainMenu();

        // From the main menu to each tool and back.
        for (int tool : tools) {
            OpenFromMainMenu(tool);
            QTRY_VERIFY2(InUse(tool), qPrintable(Caption(tool)));
            QPointer<ToolWindow> w = InUse(tool);
            QVERIFY(!w->findChild<QAction*>(QString("mnuTool%1").arg(tool))->isEnabled());
            w->ActionFor(Command::MainMenu)->trigger();
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(state->ActiveTool, ToolMainMenu);
            QTRY_VERIFY(w.isNull());
        }

        // From one tool to the next through the Tools menu, then home.
        OpenFromMainMenu(tools.front());
        QTRY_VERIFY(InUse(tools.front()));
        for (std::size_t i = 1; i < tools.size(); ++i) {
            QPointer<ToolWindow> from = InUse(tools[i - 1]);
            from->findChild<QAction*>(QString("mnuTool%1").arg(tools[i]))->trigger();
            QTRY_VERIFY2(InUse(tools[i]), qPrintable(Caption(tools[i])));
            QTRY_VERIFY(from.isNull());
        }
        shell->Hub().ActiveWindow()->ActionFor(Command::MainMenu)->trigger();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(state->ActiveTool, ToolMainMenu);
        QVERIFY(platform->messages.isEmpty());
        QVERIFY(platform->modalDialogs.isEmpty());
    }

    // The Text Scrambler's text reaches the other text tools' windows without its asterisks: the
    // Text Maze takes at most 400 characters, the Code Breaker all of it.
    void textScramblerHandsItsTextOn_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("arrives");
        QTest::newRow("text maze") << int(ToolMaze) << 400;
        QTest::newRow("code breaker") << int(ToolCode) << 450;
    }
    void textScramblerHandsItsTextOn() {
        QFETCH(int, target);
        QFETCH(int, arrives);
        QString text;
        while (text.size() < 500)
            text += "abcdefgh* "; // 450 characters besides the 50 asterisks
        OpenFromMainMenu(ToolTextScrambler);
        QTRY_VERIFY(InUse(ToolTextScrambler));
        QPointer<ToolWindow> source = InUse(ToolTextScrambler);
        source->findChild<QPlainTextEdit*>("Text1")->setPlainText(text);
        platform->modalActions.push_back([](QDialog& d) { d.findChild<QPushButton*>("ComNo")->click(); });
        source->findChild<QAction*>(QString("mnuTool%1").arg(target))->trigger();
        QTRY_VERIFY(InUse(target));
        QTRY_VERIFY(source.isNull());
        QString expected = QString(text).remove('*').left(arrives);
        QTRY_COMPARE(InUse(target)->findChild<QPlainTextEdit*>("Text1")->toPlainText(), expected);
    }
};

QTEST_MAIN(TestMenuWalk)
#include "test_menu_walk.moc"
