/*
 * Reads and writes the settings file and runs the start-up steps that need no window. FieldWriter
 * writes the lines in the same order that ParseSettings reads them through FieldReader. Each field
 * is stored as soon as it is read, and the read stops at the first bad line. StartProgram sets
 * every folder and the default font, then reads the file. It rewrites the file after a failed
 * read, an incomplete file or an unknown language. FinishStartup follows once a language is known.
 */
#include "shell/settings.h"

#include "text/codepage.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace lexorin {
namespace {

// Appends '/' only when it is missing: "a" becomes "a/", "a/" stays as it is, and an empty string
// becomes "/".
std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// A number line: spaces around the value are ignored; text where a number belongs fails the read.
std::int32_t ReadNumberLine(FieldReader& reader, std::int32_t min, std::int32_t max) {
    // The whole line is read first and parsed by a second reader, so trailing text after the
    // number is caught by AtEnd. Every failure is copied into the outer reader, which callers
    // check, and 0 is returned. Example: with the range -32768 to 32767, "40000" fails with
    // Overflow.
    std::string line = reader.ReadLine();
    if (!reader.Ok()) return 0;
    FieldReader number(line);
    const auto value = number.ReadNumber();
    if (!number.Ok()) {
        reader.Fail(number.Error().code);
        return 0;
    }
    if (!number.AtEnd()) {
        reader.Fail(FileError::TypeMismatch);
        return 0;
    }
    if (value < min || value > max) {
        reader.Fail(FileError::Overflow);
        return 0;
    }
    return value;
}

} // namespace

FileError ParseSettings(std::string_view bytes, AppState& state) {
    FieldReader reader(bytes);
    const auto language = ReadNumberLine(reader, -32768, 32767);
    if (!reader.Ok()) return reader.Error();
    state.LanguageIndex = static_cast<std::int16_t>(language);
    std::string userFolder = reader.ReadLine();
    if (!reader.Ok()) return reader.Error();
    state.UserFolder = userFolder;
    // Example: a second line "C:" stops here; the font lines are not read and DefaultFont keeps
    // what StartProgram set.
    if (userFolder.size() <= 2) {
        // Incomplete file: the language is asked again and nothing more is read.
        state.LanguageIndex = LanguageIncompleteFile;
        return {};
    }
    std::string fontName = reader.ReadLine();
    if (!reader.Ok()) return reader.Error();
    // The default font becomes every new document's font: a name a document cannot hold is made safe.
    state.DefaultFont.name = SafeFontName(fontName);
    const auto size = ReadNumberLine(reader, -32768, 32767);
    if (!reader.Ok()) return reader.Error();
    state.DefaultFont.size = static_cast<std::int16_t>(size);
    const auto bold = ReadNumberLine(reader, -32768, 32767);
    if (!reader.Ok()) return reader.Error();
    // Any non-zero number counts as true, so a written -1 and a hand-edited 1 both read as bold.
    state.DefaultFont.bold = bold != 0;
    const auto italic = ReadNumberLine(reader, -32768, 32767);
    if (!reader.Ok()) return reader.Error();
    state.DefaultFont.italic = italic != 0;
    // The colour alone takes the full int32 range; the other numbers must fit in int16.
    const auto colour = ReadNumberLine(reader, INT32_MIN, INT32_MAX);
    if (!reader.Ok()) return reader.Error();
    state.DefaultFont.colour = colour;
    const auto tip = ReadNumberLine(reader, -32768, 32767);
    if (!reader.Ok()) return reader.Error();
    // Only -1 dismisses the tip box; unlike bold and italic, 1 does not.
    state.TipBoxDismissed = tip == -1;
    return {};
}

// The booleans go out as -1 or 0, which ParseSettings reads back as the same values.
std::string SettingsBytes(const AppState& state) {
    FieldWriter w;
    w.Number(state.LanguageIndex)
        .Plain(state.UserFolder)
        .Plain(state.DefaultFont.name)
        .Number(state.DefaultFont.size)
        .Number(state.DefaultFont.bold ? -1 : 0)
        .Number(state.DefaultFont.italic ? -1 : 0)
        .Number(state.DefaultFont.colour)
        .Number(state.TipBoxDismissed ? -1 : 0);
    return w.Take();
}

FileError ReadSettings(AppState& state) {
    std::string bytes;
    // A read error returns before parsing, so the state is left as it was.
    if (auto error = ReadFileBytes(state.SettingsFile, bytes)) return error;
    return ParseSettings(bytes, state);
}

void WriteSettings(const AppState& state) {
    std::error_code ec;
    // An error creating the folder is ignored, as is the write's result, so callers cannot tell
    // whether the file was saved.
    std::filesystem::create_directories(std::filesystem::path(state.SettingsFile).parent_path(), ec);
    (void)WriteFileAtomic(state.SettingsFile, SettingsBytes(state));
}

std::string SettingsFolder() {
    if (const char* dir = std::getenv("LEXORIN_CONFIG_DIR"); dir && *dir) return WithSeparator(dir);
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return WithSeparator(xdg) + "lexorin/";
    if (const char* home = std::getenv("HOME"); home && *home) return WithSeparator(home) + ".config/lexorin/";
    // A variable set to an empty string counts as unset; with none of the three set, the working
    // directory is used.
    return "./";
}

// The fields are filled before the file is read because parsing overwrites only the fields it
// reaches, so a failed or short read leaves these values in place.
StartupResult StartProgram(AppState& state, const std::string& programFolder, const std::string& dataFolder) {
    StartupResult result;
    state.AppFolder = WithSeparator(programFolder);
    // On a desktop system the program's folder is no place for documents: the user's home folder
    // is the start value of the documents folders.
    const char* home = std::getenv("HOME");
    const std::string documents = home && *home ? WithSeparator(home) : state.AppFolder;
    state.CurrentFolder = documents;
    state.DataFolder = WithSeparator(dataFolder);
    state.ButtonsFolder = state.DataFolder + "Buttons/";
    state.WindowsFolder = SettingsFolder();
    // Route files are found in the data folder, wherever the program was started from.
    state.RoutesFolder = state.DataFolder + "Routes/";
    state.PolishFolder = state.DataFolder + "Polish/";
    state.ShapesFolder = state.DataFolder + "Shapes/";
    state.UserFolder = documents;
    state.DefaultFont = FontRecord{};
    state.LanguageIndex = LanguageNotChosen;
    state.SettingsFile = state.WindowsFolder + "winlxx.dat";

    // FileError tests true on an error, so this branch is a successful read; the open and save
    // dialogs then start in the stored user folder.
    if (!ReadSettings(state)) {
        result.settingsRead = true;
        state.CurrentFolder = state.UserFolder;
        // Example: a file whose second line is empty yields -1 here; it becomes -2, the file is
        // rewritten, and the language selector is shown.
        if (state.LanguageIndex == LanguageIncompleteFile) {
            state.LanguageIndex = LanguageNotChosen;
            WriteSettings(state);
        } else if (state.LanguageIndex != LanguageNotChosen && !IsLanguageIndex(state.LanguageIndex)) {
            // A language the program does not have would leave every caption empty: ask again.
            state.LanguageIndex = LanguageNotChosen;
            WriteSettings(state);
        }
    } else {
        // A missing or unreadable file is replaced by the values set above.
        WriteSettings(state);
    }
    result.showLanguageSelector = state.LanguageIndex == LanguageNotChosen;
    return result;
}

// The order matters: the catalogue and code page follow LanguageIndex, and ResetRunState copies
// the default font into the puzzle and heading fonts.
void FinishStartup(AppState& state) {
    LoadCatalogue(state.LanguageIndex, state.Catalogue);
    SetActiveCodePage(DefaultCodePageForLanguage(state.LanguageIndex));
    state.ResetRunState();
}

} // namespace lexorin
