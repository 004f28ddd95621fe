#pragma once
// The settings file winlxx.dat: eight lines (language, user folder, the default font's name, size,
// bold, italic and colour, and the tip-box choice), CR LF line ends, numbers in the document form.

#include "shell/app_state.h"
#include "text/data_folder.h"
#include "text/fields.h"

#include <string>

namespace lexorin {

/// Reads the settings file into `state`. Fails when the file is missing or a line cannot be read;
/// the values read before the failure stay. A second line of two characters or fewer marks the file
/// incomplete: LanguageIndex becomes -1 and nothing more is read.
FileError ReadSettings(AppState& state);
/// Writes the eight lines from `state`, replacing the file. A failure is not reported.
void WriteSettings(const AppState& state);

/// The eight lines as bytes, and their reading from bytes (the file operations above use these).
std::string SettingsBytes(const AppState& state);
FileError ParseSettings(std::string_view bytes, AppState& state);

/// The folder of the settings file: $LEXORIN_CONFIG_DIR, else $XDG_CONFIG_HOME/lexorin, else
/// ~/.config/lexorin; with a separator at its end.
std::string SettingsFolder();

/// Where start-up leaves the program before any window.
struct StartupResult {
    bool showLanguageSelector = false; ///< LanguageIndex is still -2
    bool settingsRead = false;
};

/// The steps of start-up that need no window: folders, the default font, the settings file (read,
/// or written on the first run or after a failed or incomplete read). Call ShowLanguageSelector
/// when asked, then FinishStartup.
StartupResult StartProgram(AppState& state, const std::string& programFolder, const std::string& dataFolder);
/// Start-up after the language is known: the catalogue and the run-wide fields.
void FinishStartup(AppState& state);


} // namespace lexorin
