#pragma once
// What the crossword puts on paper and on the clipboard: the worksheet (empty numbered grid, the
// hidden-word row and the clue lists), the answer sheet (filled grid), their previews, the Copy Puzzle
// and Copy Solution pictures and the Copy Clues text. Every drawing is a function of a document on a
// PageSurface, in twips: cells are 450 wide and 390 high.

#include "crossword/document.h"
#include "print/page_surface.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <optional>
#include <string>

namespace lexorin {

struct CrosswordSheetContext {
    const Catalogue* catalogue = nullptr; ///< the interface language (clue-list heads, word-list head)
    CodePage codePage = CodePage::Western1252;
    /// The preview layout: headings in Arial (14 on the worksheet, 12 on the answer sheet), plain,
    /// and grid lines of width 3.
    bool preview = false;
};

/// The preview page picture, in twips.
inline constexpr double CrosswordPreviewWidth = 11540;
inline constexpr double CrosswordPreviewHeight = 17080;

/// The grid's left edge on paper for a layout `columns` cells wide: centred on a 11640-twip line.
int CrosswordGridLeft(int columns);

/// Draws the worksheet with the document's heading, clue mode, fonts and hidden word. False when the
/// clue lists do not fit on the page: the caller then cancels the job and shows ClueListFailureText.
/// Does not end the document.
bool DrawCrosswordWorksheet(PageSurface& page, const CrosswordDocument& document, const CrosswordSheetContext& context);
/// Draws the answer sheet (letters, every clue number, the hidden word's letters). Does not end the document.
void DrawCrosswordAnswerSheet(PageSurface& page, const CrosswordDocument& document,
                              const CrosswordSheetContext& context);
/// The answers heading the title dialog starts with when the document has none: "Solution", and
/// " - " and the document's name when it has one.
std::string DefaultAnswersHeading(const Catalogue& catalogue, std::string_view documentName);
/// "There is a problem printing the clues." LF "Try a smaller font."
std::string ClueListFailureText(const Catalogue& catalogue);

struct CrosswordPictureSize {
    double width = 0;
    double height = 0;
};
/// The size of the Copy Puzzle (or Copy Solution) picture: the grid with a 15-twip margin, and room for
/// the hidden-word row when there is one.
CrosswordPictureSize CrosswordPictureSizeOf(const CrosswordDocument& document, bool solution);
/// Copy Puzzle: the empty grid (clue numbers only with own clues), the hidden-word row and the circles.
void DrawCrosswordPuzzlePicture(PageSurface& picture, const CrosswordDocument& document,
                                const CrosswordSheetContext& context);
/// Copy Solution: the same with the letters.
void DrawCrosswordSolutionPicture(PageSurface& picture, const CrosswordDocument& document,
                                  const CrosswordSheetContext& context);

/// The crossword as the window shows it: cells 345 wide and 300 high from the surface's top-left corner,
/// Arial 14 letters in black (the puzzle font is not used on screen), the background fill in empty cells.
/// The picture is CrosswordScreenSizeOf big; the window centres it in its 11400 x 7500 area.
CrosswordPictureSize CrosswordScreenSizeOf(const CrosswordDocument& document);
void DrawCrosswordScreen(PageSurface& screen, const CrosswordDocument& document, CodePage codePage);

/// Copy Clues: code-page text with LF line ends; nothing with no clue list (clue mode 0).
std::optional<std::string> CrosswordCluesText(const CrosswordDocument& document, const Catalogue& catalogue,
                                              CodePage codePage);

} // namespace lexorin
