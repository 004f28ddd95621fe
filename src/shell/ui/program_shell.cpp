#include "shell/ui/program_shell.h"

#include "frame/tool_window.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/preferences.h"
#include "shell/ui/shell_dialogs.h"

#include <QApplication>
#include <QTimer>

namespace lexorin {

ProgramShell::ProgramShell(AppState& state, Platform& platform, std::string programFolder, int splashMilliseconds)
    : state_(state), platform_(platform), programFolder_(std::move(programFolder)),
      splashMilliseconds_(splashMilliseconds), hub_(state, platform) {
    hub_.selectLanguage = [this] { SelectLanguage(); };
    hub_.showMainMenu = [this](Qt::WindowStates windowState) {
        FrontPage& page = EnsureFrontPage();
        if (windowState & Qt::WindowMaximized)
            page.setWindowState(Qt::WindowMaximized);
        else if (!(windowState & Qt::WindowMinimized))
            page.setWindowState(Qt::WindowNoState);
        page.StartLanguageTimer();
        state_.ActiveTool = ToolMainMenu;
        ApplyCodePagePreference(state_); // a language chosen in a tool window may change the page now
        page.show();
    };
    hub_.quit = [] { QApplication::quit(); };
}

ProgramShell::~ProgramShell() {
    if (splash_)
        delete splash_.data();
}

lexorin::Start* ProgramShell::Splash() const {
    return splash_.data();
}

FrontPage& ProgramShell::EnsureFrontPage() {
    if (!frontPage_) {
        frontPage_ = std::make_unique<FrontPage>(hub_);
        frontPage_->selectLanguage = [this] { SelectLanguage(); };
        frontPage_->editDefaults = [this] { EditDefaults(); };
        frontPage_->showTipBox = [this] { ShowTipBox(); };
    }
    return *frontPage_;
}

LanguageSelect& ProgramShell::EnsureLanguageSelect() {
    if (!languageSelect_) {
        languageSelect_ = std::make_unique<LanguageSelect>(state_);
        languageSelect_->languageChanged = [this] {
            // The window in use takes the new language.
            if (state_.ActiveTool == ToolMainMenu) {
                if (frontPage_)
                    frontPage_->StartLanguageTimer();
            } else {
                hub_.LanguageChanged();
            }
        };
    }
    return *languageSelect_;
}

void ProgramShell::Start() {
    const StartupResult result = StartProgram(state_, programFolder_, FindDataFolder(programFolder_));
    (void)result;
    if (state_.LanguageIndex == LanguageNotChosen)
        SelectLanguage();
    FinishStartup(state_);
    ApplyCodePagePreference(state_);
    splash_ = new lexorin::Start([this] { SplashFinished(); }, splashMilliseconds_);
    splash_->show();
    // The main menu is built, hidden, while the splash is on screen, so it appears the moment the
    // splash ends.
    QTimer::singleShot(0, splash_, [this] { EnsureFrontPage(); });
}

void ProgramShell::SplashFinished() {
    FrontPage& page = EnsureFrontPage();
    page.StartTimers();
    state_.ActiveTool = ToolMainMenu;
    page.show();
}

void ProgramShell::SelectLanguage() {
    LanguageSelect& selector = EnsureLanguageSelect();
    selector.Prepare();
    platform_.RunModal(selector);
}

void ProgramShell::EditDefaults() {
    if (!setDefaults_)
        setDefaults_ = std::make_unique<SetDefaults>(state_, platform_, frontPage_.get());
    setDefaults_->Prepare();
    platform_.RunModal(*setDefaults_);
}

void ProgramShell::ShowTipBox() {
    // The tip box is unloaded when closed: a fresh one each time.
    TipBox box(state_, platform_, frontPage_.get());
    box.Prepare();
    platform_.RunModal(box);
}

} // namespace lexorin
