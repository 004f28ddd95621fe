/*
 * Drives start-up and the shell's dialogs. Start reads settings, asks for the language if none is
 * set, applies the code page, shows the splash and builds the hidden FrontPage on the next
 * event-loop turn. When the splash ends, SplashFinished either gives the first usable start
 * document to its tool window or shows the main menu and starts its timers. FrontPage,
 * LanguageSelect and SetDefaults are made on first use and kept; the tip box is built anew each
 * time. The hub's callbacks are wired here so tool windows can return to the main menu, ask for
 * the language or quit.
 */
#include "shell/ui/program_shell.h"

#include "frame/tool_window.h"
#include "shell/settings.h"
#include "shell/ui/front_page.h"
#include "shell/ui/preferences.h"
#include "shell/ui/shell_dialogs.h"
#include "text/catalogue.h"
#include "tools.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <array>

namespace lexorin {

namespace {

/// What the command line can go wrong with, in the interface's language (English, French, German,
/// Spanish, Italian, -, Polish, Portuguese by language number). %1 is a file name, %2 the extensions.
enum class StartMessage { NotADocument, OneAtATime };

// The table is chosen by message kind and the row by language number; a number outside the table
// or a null row falls back to row 0, so language 5 gets the English text.
QString StartMessageText(StartMessage message, int language) {
    static const std::array<const char*, 8> notADocument = {
        "\"%1\" is not a Lexorin document, so it was not opened.\nLexorin opens files ending in %2.",
        "« %1 » n'est pas un document Lexorin : il n'a pas été ouvert.\nLexorin ouvre les fichiers %2.",
        "„%1“ ist kein Lexorin-Dokument und wurde nicht geöffnet.\nLexorin öffnet Dateien mit der Endung %2.",
        "«%1» no es un documento de Lexorin y no se ha abierto.\nLexorin abre archivos con la extensión %2.",
        "«%1» non è un documento di Lexorin e non è stato aperto.\nLexorin apre i file con estensione %2.",
        nullptr,
        "„%1” nie jest dokumentem programu Lexorin i nie został otwarty.\nLexorin otwiera pliki z rozszerzeniem %2.",
        "\"%1\" não é um documento do Lexorin e não foi aberto.\nO Lexorin abre arquivos com a extensão %2.",
    };
    static const std::array<const char*, 8> oneAtATime = {
        "Lexorin opens one document at a time: only \"%1\" was opened.",
        "Lexorin ouvre un seul document à la fois : seul « %1 » a été ouvert.",
        "Lexorin öffnet immer nur ein Dokument: Nur „%1“ wurde geöffnet.",
        "Lexorin abre un solo documento a la vez: solo se ha abierto «%1».",
        "Lexorin apre un solo documento alla volta: è stato aperto solo «%1».",
        nullptr,
        "Lexorin otwiera jednocześnie tylko jeden dokument: otwarto tylko „%1”.",
        "O Lexorin abre um documento de cada vez: só \"%1\" foi aberto.",
    };
    const auto& table = message == StartMessage::NotADocument ? notADocument : oneAtATime;
    const auto index = static_cast<std::size_t>(language);
    const char* text = index < table.size() && table[index] ? table[index] : table[0];
    return QString::fromUtf8(text);
}

// Each tool's extension, space-separated, in the order AllTools returns them.
QString ExtensionList() {
    QStringList list;
    for (const ToolDescriptor* tool : AllTools())
        list << QString::fromUtf8(tool->extension.data(), static_cast<qsizetype>(tool->extension.size()));
    return list.join(' ');
}

} // namespace

ProgramShell::ProgramShell(AppState& state, Platform& platform, std::string programFolder, int splashMilliseconds)
    : state_(state), platform_(platform), programFolder_(std::move(programFolder)),
      splashMilliseconds_(splashMilliseconds), hub_(state, platform) {
    hub_.selectLanguage = [this] { SelectLanguage(); };
    // A maximised tool window maximises the page; a minimised one leaves the page's state as it
    // was; anything else restores the normal state.
    hub_.showMainMenu = [this](Qt::WindowStates windowState) {
        FrontPage& page = EnsureFrontPage();
        if (windowState & Qt::WindowMaximized)
            page.setWindowState(Qt::WindowMaximized);
        else if (!(windowState & Qt::WindowMinimized))
            page.setWindowState(Qt::WindowNoState);
        // Captions are refreshed because the language may have changed while the tool window was
        // open.
        page.StartLanguageTimer();
        state_.ActiveTool = ToolMainMenu;
        ApplyCodePagePreference(state_); // a language chosen in a tool window may change the page now
        page.show();
    };
    hub_.quit = [] { QApplication::quit(); };
}

// QPointer is null once the splash has deleted itself, so only a splash still alive is deleted
// here.
ProgramShell::~ProgramShell() {
    if (splash_)
        delete splash_.data();
}

lexorin::Start* ProgramShell::Splash() const {
    return splash_.data();
}

// Built once; the callbacks are set only on creation.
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
    // On a first run the language selector runs modally before the splash, so the catalogue is
    // loaded before any caption is needed.
    if (state_.LanguageIndex == LanguageNotChosen)
        SelectLanguage();
    FinishStartup(state_);
    ApplyCodePagePreference(state_);
    // The splash's finished callback leads to SplashFinished.
    splash_ = new lexorin::Start([this] { SplashFinished(); }, splashMilliseconds_);
    splash_->show();
    // The main menu is built, hidden, while the splash is on screen, so it appears the moment the
    // splash ends.
    QTimer::singleShot(0, splash_, [this] { EnsureFrontPage(); });
}

void ProgramShell::SplashFinished() {
    FrontPage& page = EnsureFrontPage();
    // ActiveTool is set before documents are opened, which the hub may change again when a tool
    // window opens.
    state_.ActiveTool = ToolMainMenu;
    // A document asked for opens at once: the main menu stays hidden and greets with no tip box.
    if (OpenStartDocuments()) {
        // Captions are still refreshed for when the page is shown later, but timerStart_ is not
        // started, so no tip box appears.
        page.StartLanguageTimer();
        return;
    }
    page.StartTimers();
    page.show();
}

bool ProgramShell::OpenStartDocuments() {
    if (startDocuments_.empty())
        return false;
    // The list is taken and cleared, so a second call finds nothing.
    const std::vector<std::string> paths = std::move(startDocuments_);
    startDocuments_.clear();
    const int language = state_.LanguageIndex;
    // The first file whose extension names a tool opens; every other one is said.
    QStringList refused;
    const ToolDescriptor* tool = nullptr;
    std::string opened;
    for (const std::string& path : paths) {
        const QString name = QFileInfo(QString::fromStdString(path)).fileName();
        const ToolDescriptor* found = FindToolByExtension(QFileInfo(name).suffix().toStdString());
        // Only the first path whose suffix names a tool with a window is kept; every other path,
        // including later valid ones, is refused. Of three paths with only the second valid, that
        // one opens and the other two are refused.
        if (tool || !found || !HasToolWindow(found->activeTool)) {
            refused << name;
            continue;
        }
        tool = found;
        opened = path;
    }
    QWidget* parent = nullptr;
    ToolWindow* window = tool ? hub_.OpenTool(tool->activeTool, Qt::WindowNoState) : nullptr;
    // The file is read only after the window signals SetUpDone, and that connection fires once.
    if (window) {
        parent = window;
        // The window sets itself up first (its one-shot set-up step), then reads the file as Open does.
        QObject::connect(window, &ToolWindow::SetUpDone, window,
                         [window, opened] { window->OpenDocumentFile(opened); }, Qt::SingleShotConnection);
    }
    // With a window open the message names the one file opened; with none it lists the refused
    // names and the accepted extensions.
    if (!refused.isEmpty()) {
        const QString text =
            window && refused.size() < static_cast<qsizetype>(paths.size())
                ? StartMessageText(StartMessage::OneAtATime, language)
                      .arg(QFileInfo(QString::fromStdString(opened)).fileName())
                : StartMessageText(StartMessage::NotADocument, language).arg(refused.join(", "), ExtensionList());
        // Shown once the window in front is on screen.
        QTimer::singleShot(0, parent ? static_cast<QObject*>(parent) : frontPage_.get(),
                           [this, parent, text] { platform_.ShowMessage(parent ? parent : frontPage_.get(), text); });
    }
    // False also when a tool was found but the hub gave no window, so SplashFinished then shows
    // the main menu.
    return window != nullptr;
}

void ProgramShell::SelectLanguage() {
    LanguageSelect& selector = EnsureLanguageSelect();
    // Prepare refreshes the selector from the current state before every modal run.
    selector.Prepare();
    platform_.RunModal(selector);
}

void ProgramShell::EditDefaults() {
    // Made once with the page as parent and prepared again before each showing.
    if (!setDefaults_)
        setDefaults_ = std::make_unique<SetDefaults>(state_, platform_, frontPage_.get());
    setDefaults_->Prepare();
    platform_.RunModal(*setDefaults_);
}

// Built on the stack, so the box is destroyed when RunModal returns.
void ProgramShell::ShowTipBox() {
    // The tip box is unloaded when closed: a fresh one each time.
    TipBox box(state_, platform_, frontPage_.get());
    box.showInstructions = [this] {
        if (hub_.openHelp)
            hub_.openHelp(0);
    };
    box.Prepare();
    platform_.RunModal(box);
}

} // namespace lexorin
