// The lexorin program: start-up, then the main menu and the tool windows on the event loop.

#include "frame/platform.h"
#include "help/instruction_screens.h"
#include "shell/app_state.h"
#include "shell/ui/program_shell.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lexorin");
    QApplication::setApplicationVersion("3.2");
    QApplication::setWindowIcon(lexorin::ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false); // hidden windows stay loaded; Exit ends the program

    lexorin::AppState state;
    lexorin::QtPlatform platform;
    lexorin::ProgramShell shell(state, platform, QCoreApplication::applicationDirPath().toStdString());
    lexorin::HelpScreens help(state, platform);
    lexorin::InstallHelp(shell.Hub(), help);
    shell.Start();
    return app.exec();
}
