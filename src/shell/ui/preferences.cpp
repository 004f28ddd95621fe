#include "shell/ui/preferences.h"

#include "shell/settings.h"
#include "text/codepage.h"

#include <QSettings>

namespace lexorin {

namespace {

QSettings Preferences() {
    return QSettings(QString::fromStdString(SettingsFolder()) + "lexorin.ini", QSettings::IniFormat);
}

} // namespace

QString CodePagePreference() {
    const QString value = Preferences().value("documents/codePage", "auto").toString();
    return value == "cp1252" || value == "cp1250" ? value : QString("auto");
}

void SetCodePagePreference(const QString& choice) {
    QSettings settings = Preferences();
    settings.setValue("documents/codePage", choice);
    settings.sync();
}

void ApplyCodePagePreference(const AppState& state) {
    // The code page never changes under an open document: its letters are kept in the page they
    // were typed in until the tool window is left (the main menu applies the choice then).
    if (state.ActiveTool != ToolMainMenu)
        return;
    const QString choice = CodePagePreference();
    if (choice == "cp1250")
        SetActiveCodePage(CodePage::Central1250);
    else if (choice == "cp1252")
        SetActiveCodePage(CodePage::Western1252);
    else
        SetActiveCodePage(DefaultCodePageForLanguage(state.LanguageIndex));
}

} // namespace lexorin
