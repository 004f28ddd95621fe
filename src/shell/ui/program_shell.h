#pragma once
// Start-up and the windows of the shell: reads the settings, asks for the language on the first
// run, loads the catalogue, shows the splash for two seconds and then the main menu; and opens the
// language selector, the defaults dialog and the tip box when asked.

#include "frame/program_hub.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace lexorin {

class FrontPage;
class LanguageSelect;
class SetDefaults;
class Start;
class TipBox;

class ProgramShell {
public:
    /// `programFolder` holds the executable; `splashMilliseconds` is the splash's time on screen.
    ProgramShell(AppState& state, Platform& platform, std::string programFolder, int splashMilliseconds = 2000);
    ~ProgramShell();

    /// Runs start-up up to the splash window on screen; the main menu follows when the splash ends.
    void Start();
    /// Documents named on the command line (or by the file manager): when the splash ends, the first
    /// opens in its tool's window as Open would open it, instead of the main menu.
    void SetStartDocuments(std::vector<std::string> paths) { startDocuments_ = std::move(paths); }

    void SelectLanguage();
    void EditDefaults();
    void ShowTipBox();

    ProgramHub& Hub() { return hub_; }
    FrontPage* MainMenu() const { return frontPage_.get(); }
    LanguageSelect* LanguageSelector() const { return languageSelect_.get(); }
    SetDefaults* DefaultsDialog() const { return setDefaults_.get(); }
    lexorin::Start* Splash() const;

private:
    FrontPage& EnsureFrontPage();
    LanguageSelect& EnsureLanguageSelect();
    void SplashFinished();
    /// Opens the start documents; false when none could be given to a tool window.
    bool OpenStartDocuments();

    AppState& state_;
    Platform& platform_;
    std::string programFolder_;
    int splashMilliseconds_;
    ProgramHub hub_;
    std::unique_ptr<FrontPage> frontPage_;
    std::unique_ptr<LanguageSelect> languageSelect_;
    std::unique_ptr<SetDefaults> setDefaults_;
    QPointer<lexorin::Start> splash_;
    std::vector<std::string> startDocuments_;
};

} // namespace lexorin
