#pragma once
// What the Word Scrambler puts on paper and on the clipboard: the worksheet (a plain list of the
// scrambled words, or with a hidden phrase a row of letter boxes after each word and the phrase row
// under them), the answer sheet, their previews and the two exports.

#include "print/page_surface.h"
#include "text/codepage.h"
#include "wordscrambler/scrambler_document.h"

#include <string>

namespace lexorin {

/// Where a sheet is drawn: on the printer page, into the preview picture, or into the clipboard picture.
enum class ScramblerLayout { Printed, Preview, Picture };

/// The page pictures of the previews and of Copy Puzzle with a phrase (twips).
inline constexpr double ScramblerPreviewWidth = 10300;
inline constexpr double ScramblerPreviewHeight = 12900;
inline constexpr double ScramblerPictureWidth = 9000;
inline constexpr double ScramblerPictureHeight = 12900;

/// The width of the letter boxes of the phrase layout, given the width W (twips) and length A of the
/// widest shown form: the boxes of that word fill the room up to the right edge, and are never wider
/// than 450 twips.
int PhraseBoxWidth(double widestWidth, int widestLength, bool numbered);

/// Draws the worksheet (heading, scrambled words; with a phrase the letter boxes with their slot
/// numbers and the phrase row). Texts are converted from `page` code-page bytes. No EndDoc.
void DrawScramblerWorksheet(PageSurface& surface, const ScramblerDocument& document, CodePage page,
                            ScramblerLayout layout = ScramblerLayout::Printed);

/// Draws the answer sheet: each shown scrambled form beside its word, then the phrase. No EndDoc.
void DrawScramblerAnswers(PageSurface& surface, const ScramblerDocument& document, CodePage page);

/// Copy Puzzle without a phrase: the heading and the numbered list with a dotted answer line, as text
/// (code-page bytes, line feeds).
std::string ScramblerPuzzleText(const ScramblerDocument& document);
/// Copy Solution: the answers heading, each shown form beside its word, then the phrase.
std::string ScramblerSolutionText(const ScramblerDocument& document);

} // namespace lexorin
