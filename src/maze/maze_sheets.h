#pragma once
// What the Text Maze draws: the maze of the puzzle view, the worksheet and the answer sheet (printed
// and previewed) and the two clipboard pictures. Each is a function of the document drawing on a
// PageSurface in twips; none starts or ends the document.

#include "maze/maze_document.h"
#include "print/page_surface.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <string>
#include <string_view>

namespace lexorin {

/// How a sheet is drawn. `letterCount` is the number of letters of the text as the engine takes
/// them now (ExtractMazeLetters): the solution line follows that many route entries at most.
struct MazeSheetContext {
    CodePage codePage = CodePage::Western1252;
    int letterCount = 0;
    bool preview = false; ///< the preview picture's layout instead of the printed one
};

/// The size of the puzzle view's picture: W x 340 + 135 by H x 300 + 85 twips.
double MazeScreenWidth(const MazeDocument& doc);
double MazeScreenHeight(const MazeDocument& doc);
/// The maze on the puzzle view's picture, with the solution line in Compact style.
void DrawMaze(PageSurface& page, const MazeDocument& doc, const MazeSheetContext& context);

/// The worksheet: `heading` (code-page bytes) set with the heading flow, then the maze.
void DrawMazeWorksheet(PageSurface& page, const MazeDocument& doc, std::string_view heading,
                       const MazeSheetContext& context);
/// The answer sheet: `heading` as one line, then the maze with its frame and solution line (or its
/// boxes); the preview also sets the text below the maze, double spaced with `doubleLineSpacing`.
void DrawMazeAnswers(PageSurface& page, const MazeDocument& doc, std::string_view heading,
                     const MazeSheetContext& context, bool doubleLineSpacing);

/// The clipboard pictures: W x 450 + 90 by H x 390 + 120 twips.
double MazePictureWidth(const MazeDocument& doc);
double MazePictureHeight(const MazeDocument& doc);
/// Copy Puzzle (`solution` false) or Copy Solution: the maze, and the solution line when not boxed.
void DrawMazePicture(PageSurface& page, const MazeDocument& doc, bool solution, const MazeSheetContext& context);

/// The heading the print dialog offers when the instructions heading is empty: the document name
/// and a line break when there is one, then entries 190, a line break and 191 (Compact) or entry
/// 189 (Spaced). Code-page bytes.
std::string DefaultMazeInstructions(const Catalogue& catalogue, std::string_view documentName, bool spaced,
                                    CodePage page);
/// The answers heading offered when it is empty: entry 163, then " - " and the document name.
std::string DefaultMazeAnswersHeading(const Catalogue& catalogue, std::string_view documentName, CodePage page);

} // namespace lexorin
