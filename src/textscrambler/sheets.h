#pragma once
// The Text Scrambler's printed sheets and previews: the worksheet (the scramble under the teacher's
// heading) and the answer sheet (the text as typed, without its asterisks). They draw on any page.

#include "text/codepage.h"
#include "textscrambler/document.h"

namespace lexorin {

class PageSurface;

/// Where the sheet goes: the printed page, or the window's preview picture (headings one point larger,
/// heading top at 800 twips).
enum class ScramblerSheetTarget { Printer, Preview };

/// The worksheet: `InstructionsHeading` in the heading font, three lines down, then `ScrambledText`
/// with the case option in the puzzle font, numbered with `NumberLines`.
void DrawScramblerWorksheet(PageSurface& page, const TextScramblerDocument& doc, CodePage codePage,
                            ScramblerSheetTarget target = ScramblerSheetTarget::Printer);

/// The answer sheet: `AnswersHeading` as one line, then from (675, 2000) `ScramblerText` without its
/// asterisks and without the case option, in the puzzle font in black.
void DrawScramblerAnswerSheet(PageSurface& page, const TextScramblerDocument& doc, CodePage codePage,
                              ScramblerSheetTarget target = ScramblerSheetTarget::Printer);

} // namespace lexorin
