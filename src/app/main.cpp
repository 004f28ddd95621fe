// The lexorin program: start-up, then the main menu and the tool windows on the event loop.

#include "frame/platform.h"
#include "help/instruction_screens.h"
#include "shell/app_state.h"
#include "shell/ui/program_shell.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // Asked before any window: no display is needed.
    if (argc == 2 && (qstrcmp(argv[1], "--version") == 0 || qstrcmp(argv[1], "--help") == 0)) {
        std::printf(qstrcmp(argv[1], "--version") == 0 ? "lexorin %s\n" : "usage: lexorin [DOCUMENT]\n"
                    "Starts Lexorin %s; a document (.lxx .lxw .lxs .txm .txc .txs) opens in its tool.\n",
                    LEXORIN_VERSION);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lexorin");
    QApplication::setApplicationVersion("3.2");
    QApplication::setDesktopFileName("lexorin");
    QApplication::setWindowIcon(lexorin::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false); // hidden windows stay loaded; Exit ends the program

    lexorin::AppState state;
    lexorin::QtPlatform platform;
    lexorin::ProgramShell shell(state, platform, QCoreApplication::applicationDirPath().toStdString());
    lexorin::HelpScreens help(state, platform);
    lexorin::InstallHelp(shell.Hub(), help);
    // "lexorin FILE...": the documents the file manager or the user names open in their tool.
    std::vector<std::string> documents;
    // QApplication has taken its own options (-platform, ...) out of argv by now.
    for (int i = 1; i < argc; ++i) {
        QString path = QString::fromLocal8Bit(argv[i]);
        if (path.startsWith("file://"))
            path = QUrl(path).toLocalFile();
        if (!path.isEmpty())
            documents.push_back(QFileInfo(path).absoluteFilePath().toStdString());
    }
    shell.SetStartDocuments(std::move(documents));
    shell.Start();
    return app.exec();
}
