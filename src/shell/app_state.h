#pragma once
// AppState: the one application-wide record. It lives for the whole run, is never copied, and is the
// only place where one window leaves values for another.
//
// Text kinds: folders and paths are native (UTF-8) path strings; headings and the fonts' names that
// documents store are code-page bytes (see text/codepage.h); the catalogue is UTF-8.

#include "text/catalogue.h"
#include "text/font_record.h"

#include <array>
#include <cstdint>
#include <string>

namespace lexorin {

/// ActiveTool values.
enum ToolIndex : std::int16_t {
    ToolMainMenu = 0,
    ToolCrossword = 1,
    ToolWordsearch = 2,
    ToolWordScrambler = 3,
    ToolMaze = 4,
    ToolCode = 5,
    ToolTextScrambler = 6,
};

/// LanguageIndex while none has been chosen; -1 marks an incomplete settings file while reading.
inline constexpr std::int16_t LanguageNotChosen = -2;
inline constexpr std::int16_t LanguageIncompleteFile = -1;

struct AppState {
    // 1. Language and windows
    std::int16_t LanguageIndex = LanguageNotChosen;
    std::int16_t ActiveTool = ToolMainMenu;
    std::array<std::string, CatalogueSize> Catalogue{}; // interface texts of the current language

    // 2. Folders and files (each folder ends in a separator)
    std::string AppFolder;     ///< the folder of the program; start value of the folders below
    std::string CurrentFolder; ///< initial folder of the open and save dialogs
    std::string UserFolder;    ///< the user's documents folder (settings file)
    std::string WindowsFolder; ///< the folder of the settings file
    std::string SettingsFile;
    std::string DataFolder; ///< the program's data folder (Buttons, Shapes, Routes)
    std::string ButtonsFolder;
    std::string PolishFolder;
    std::string ShapesFolder;
    std::string RoutesFolder;

    // 3. Fonts
    FontRecord DefaultFont;
    FontRecord PuzzleFont;
    FontRecord HeadingFont;

    // 4. Document state shared by the tool windows
    std::string DocumentPath;
    std::string DocumentName; ///< file name without folder, cut at its first dot; empty for "Untitled"
    std::string InstructionsHeading; ///< code-page bytes
    std::string AnswersHeading;      ///< code-page bytes
    bool DocumentChanged = false;
    bool ChangedBeforePrompt = false;
    std::string SaveBoxText;
    std::int16_t SaveBoxAnswer = 0; ///< 1 Yes, 2 No, 0 Cancel
    bool SaveCancelled = false;
    bool SwitchingTools = false;
    std::int16_t ScratchFlag = 0;

    // 5. Window and input state
    bool ToolbarShown = true;
    bool CharsBoxShown = false;
    bool KeepAllCharacters = false;
    bool WindowReady = false;
    bool LoadingText = false;
    bool TipBoxDismissed = false;

    // 6. Preview state
    bool PreviewActive = false;
    bool PreviewOnWorksheet = false;

    // 7. Tool settings kept from one document to the next within a run
    bool WordsearchDistracters = false;
    bool WordsearchBorder = true;
    std::int16_t WordsearchShape = 0;
    std::string OwnShapePath;
    bool CrosswordBackgroundFill = false;
    std::int32_t CrosswordBackgroundColour = 0;
    std::int16_t SelectedBoxCount = 0;
    bool NumberSelectedBoxes = true;
    bool ScramblerExtraWord = false;
    bool SmallestPossible = true;
    std::int16_t LetterCase = 0;

    // Members shared by several tools and dialogs
    std::int16_t GridColumns = 0;
    std::int16_t GridRows = 0;
    std::int16_t WordCount = 0;
    std::int16_t ClueMode = 0;
    bool NumberLines = false;
    bool DoubleLineSpacing = false;
    bool TextHasLineBreaks = false;
    bool LayoutOptionsChanged = false;
    bool DisplayOptionsChanged = false;

    // Text entry dialog: the wordsearch's hidden text or the Word Scrambler's extra word or phrase
    std::int16_t EntryMode = 0;     ///< 1 hidden text, 2 extra word or phrase
    std::string HiddenText;         ///< code-page bytes
    std::int16_t FreeCellCount = 0; ///< the number of characters a hidden text must have
    std::int16_t FillMode = 0;      ///< -1 random letters (an empty hidden text was confirmed)

    /// The string the two case-mapping operations change in place.
    std::string CaseWork;

    /// Puts back the run-wide fields of start-up step 13: document changed, Ctrl+D, the tool settings
    /// of table 7, the puzzle and heading fonts from the default font, the toolbar, the preview flags
    /// and the active tool.
    void ResetRunState();
};

} // namespace lexorin
