// The main menu with its small windows (language, defaults, tips) and the help: an instruction window
// and About.

#include "shots.h"

#include "help/instruction_screens.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/program_shell.h"

#include <QCoreApplication>

namespace lexorin::shots {
namespace {

const bool registered = Register("frame", [](Shots& s) {
    // A program that has been started before: English, Verdana, no tips at start.
    WriteFileAtomic(SettingsFolder() + "winlxx.dat", " 0 \r\n/home/x/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n");
    AppState state;
    ProgramShell shell(state, s.platform, QCoreApplication::applicationDirPath().toStdString(), 10);
    shell.Hub().quit = [] {};
    shell.Start();
    if (!s.WaitFor([&] { return shell.MainMenu() && shell.MainMenu()->isVisible(); }, "the main menu"))
        return;
    s.Save(shell.MainMenu(), "main_menu");
    s.SaveModal("language");
    shell.SelectLanguage();
    s.SaveModal("defaults");
    shell.EditDefaults();
    s.SaveModal("tip_box");
    shell.ShowTipBox();

    HelpScreens help(state, s.platform);
    s.SaveModal("help_general");
    help.ShowInstructions(0);
    s.SaveModal("about");
    help.ShowInstructions(8);
    shell.MainMenu()->hide();
});

} // namespace
} // namespace lexorin::shots
