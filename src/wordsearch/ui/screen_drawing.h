#pragma once
// The puzzle as the Wordsearch window shows it, always solved: the letters of the listed words in the
// puzzle colour with a black line through each word, every other letter (fill, distracters, hidden
// text) in dark cyan, and the shape's border.

#include "print/page_surface.h"
#include "text/codepage.h"
#include "wordsearch/document.h"

namespace lexorin {

/// The picture's size in twips: 340 a column and 300 a row, with a margin.
double WordsearchScreenWidth(const WordsearchDocument& doc);
double WordsearchScreenHeight(const WordsearchDocument& doc);

/// Draws `doc`, whose shape mask has been applied (cut-away cells -1, outline corners noted), on
/// `surface` (no EndDoc).
void DrawWordsearchScreen(PageSurface& surface, const WordsearchDocument& doc, CodePage page);

} // namespace lexorin
