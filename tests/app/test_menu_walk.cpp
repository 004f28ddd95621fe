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
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace lexorin;
using lexorin::test::ScriptedPlatform;

class TestMenuWalk : public QObject {
    Q_OBJECT

private slots:
    void walksEveryToolAndBack() {
        QTemporaryDir config;
        qputenv("LEXORIN_CONFIG_DIR", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
        // English, the tip box dismissed.
        QVERIFY(!WriteFileAtomic(SettingsFolder() + "winlxx.dat",
                                 " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n"));
        std::vector<int> tools;
        for (int t = ToolCrossword; t <= ToolTextScrambler; ++t)
            if (HasToolWindow(t))
                tools.push_back(t);
        QVERIFY(HasToolWindow(ToolTextScrambler));
        qInfo("%d of 6 tools have their window", int(tools.size()));

        ScriptedPlatform platform;
        AppState state;
        ProgramShell shell(state, platform, QCoreApplication::applicationDirPath().toStdString(), 10);
        shell.Hub().quit = [] {};
        shell.Start();
        QTRY_VERIFY(shell.MainMenu() && shell.MainMenu()->isVisible());
        FrontPage* menu = shell.MainMenu();
        const auto caption = [&](int tool) {
            return QString::fromStdString(WindowCaption(state.Catalogue, tool, ""));
        };
        // Waits for the window of `tool` to be the one in use, set up and alone.
        const auto inUse = [&](int tool) -> ToolWindow* {
            ToolWindow* w = shell.Hub().ActiveWindow();
            if (!w || state.ActiveTool != tool || w->windowTitle() != caption(tool) || menu->isVisible())
                return nullptr;
            return w;
        };

        // From the main menu to each tool and back.
        for (int tool : tools) {
            menu->findChild<QPushButton*>(QString("ComOption(%1)").arg(tool - 1))->click();
            QTRY_VERIFY2(inUse(tool), qPrintable(caption(tool)));
            QPointer<ToolWindow> w = inUse(tool);
            QVERIFY(!w->findChild<QAction*>(QString("mnuTool%1").arg(tool))->isEnabled());
            w->ActionFor(Command::MainMenu)->trigger();
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(state.ActiveTool, ToolMainMenu);
            QTRY_VERIFY(w.isNull());
        }

        // From one tool to the next through the Tools menu, then home.
        menu->findChild<QPushButton*>(QString("ComOption(%1)").arg(tools.front() - 1))->click();
        QTRY_VERIFY(inUse(tools.front()));
        for (std::size_t i = 1; i < tools.size(); ++i) {
            QPointer<ToolWindow> from = inUse(tools[i - 1]);
            from->findChild<QAction*>(QString("mnuTool%1").arg(tools[i]))->trigger();
            QTRY_VERIFY2(inUse(tools[i]), qPrintable(caption(tools[i])));
            QTRY_VERIFY(from.isNull());
        }
        shell.Hub().ActiveWindow()->ActionFor(Command::MainMenu)->trigger();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(state.ActiveTool, ToolMainMenu);
        QVERIFY(platform.messages.isEmpty());
        QVERIFY(platform.modalDialogs.isEmpty());
    }
};

QTEST_MAIN(TestMenuWalk)
#include "test_menu_walk.moc"
