#pragma once
// What the Wordsearch Maker puts on paper and on the clipboard: the worksheet (heading, grid,
// border, list of the hidden words or of the own clues), the answer sheet (heading, grid and a line
// through every placed word), their previews, the Copy Puzzle and Copy Solution pictures and the
// Copy Clues text. Every drawing is a function of the document on a PageSurface, in twips.

#include "print/page_surface.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "wordsearch/document.h"
#include "wordsearch/shapes.h"

#include <string>

namespace lexorin {

enum class WordsearchDrawing {
    Worksheet,
    AnswerSheet,
    WorksheetPreview,
    AnswerPreview,
    PuzzlePicture,
    SolutionPicture,
};

/// The window's own font, in which a letter is measured to centre it in its cell.
SurfaceFont WordsearchWindowFont();

/// Draws one of the drawings of `doc` (no EndDoc). Every drawing applies the shape again, to find
/// the cut-away cells and the outline corners; false, with nothing drawn, when the shape's file
/// cannot be read. Texts are converted from `page` to UTF-8 as they are printed; the list's title
/// comes from `catalogue` (English without one).
bool DrawWordsearch(PageSurface& surface, const WordsearchDocument& doc, WordsearchDrawing drawing,
                    const ShapeFiles& shapes, CodePage page, const Catalogue* catalogue = nullptr);

/// Size in twips of the Copy Puzzle and Copy Solution pictures.
double WordsearchPictureWidth(const WordsearchDocument& doc);
double WordsearchPictureHeight(const WordsearchDocument& doc);

/// The Copy Clues text (code-page bytes, lines broken by single line feeds): `wordsTitle` (the
/// catalogue's "Words"), ":", then the placed words (ClueMode 1) or their clues (ClueMode 2) in
/// sorted order, six spaces after each, a blank line whenever a line passes 80 characters. Empty
/// when ClueMode is 0.
std::string WordsearchCluesText(const WordsearchDocument& doc, std::string_view wordsTitle);

} // namespace lexorin
