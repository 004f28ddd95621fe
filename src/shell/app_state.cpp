/*
 * Puts the run-wide AppState fields back to their start values; the puzzle and heading fonts are
 * copied from DefaultFont, so it should be set before this runs.
 */
#include "shell/app_state.h"

namespace lexorin {

void AppState::ResetRunState() {
    DocumentChanged = false;
    KeepAllCharacters = false;
    WordsearchDistracters = false;
    WordsearchBorder = true;
    WordsearchShape = 0;
    OwnShapePath.clear();
    CrosswordBackgroundFill = false;
    CrosswordBackgroundColour = 0;
    SelectedBoxCount = 0;
    NumberSelectedBoxes = true;
    ScramblerExtraWord = false;
    SmallestPossible = true;
    LetterCase = 0;
    PuzzleFont = DefaultFont;
    HeadingFont = DefaultFont;
    ToolbarShown = true;
    PreviewActive = false;
    PreviewOnWorksheet = false;
    ActiveTool = ToolMainMenu;
}

} // namespace lexorin
