/*
 * Draws the two printed sheets of a scramble onto any page surface. Each sheet first sets the
 * heading font and colour and places the heading at the left margin, then switches to the puzzle
 * font and flows its body with page breaks. The worksheet flows its heading and leaves three blank
 * lines before the case-converted scramble. The answer sheet prints its heading as one line and
 * starts the plain text at a fixed top in black.
 */
#include "textscrambler/sheets.h"

#include "print/flow_text.h"
#include "print/page_surface.h"

#include <algorithm>

namespace lexorin {
namespace {

constexpr double kLeftMargin = 675;
constexpr double kHeadingTop = 900;
constexpr double kPreviewHeadingTop = 800;
constexpr double kAnswerTextTop = 2000;

// A font of the document on the page; a size a damaged file made unusable is kept within reason.
void UseFont(PageSurface& page, const FontRecord& font, CodePage codePage, int extraPoints = 0) {
    SurfaceFont f;
    f.name = ToUtf8(font.name, codePage);
    // The sum is clamped into 1 to 1638. A stored size of 0 with the preview's extra point draws
    // at 1, and a size of 2000 draws at 1638.
    f.size = std::clamp(static_cast<int>(font.size) + extraPoints, 1, 1638);
    f.bold = font.bold;
    f.italic = font.italic;
    page.SetFont(f);
}

// Only the low 24 bits of the stored colour are kept, so any higher bits are dropped before the
// colour reaches the page.
Rgb ColourOf(const FontRecord& font) { return static_cast<Rgb>(font.colour) & 0xFFFFFF; }

} // namespace

void DrawScramblerWorksheet(PageSurface& page, const TextScramblerDocument& doc, CodePage codePage,
                            ScramblerSheetTarget target) {
    const bool preview = target == ScramblerSheetTarget::Preview;
    UseFont(page, doc.HeadingFont, codePage, preview ? 1 : 0);
    page.SetForeColor(ColourOf(doc.HeadingFont));
    page.SetPosition(kLeftMargin, preview ? kPreviewHeadingTop : kHeadingTop);
    FlowText(page, ToUtf8(doc.InstructionsHeading, codePage), TextScramblerHeadingFlow());
    for (int i = 0; i < 3; ++i) page.NewLine();

    UseFont(page, doc.PuzzleFont, codePage);
    page.SetForeColor(ColourOf(doc.PuzzleFont));
    page.SetCurrentX(kLeftMargin);
    // Case is applied to the stored bytes in their own code page, before the conversion to UTF-8
    // for flowing.
    const std::string body = ApplyLetterCase(doc.ScrambledText, doc.LetterCase, codePage);
    FlowText(page, ToUtf8(body, codePage),
             WithPageBreaks(TextScramblerFlow(SheetKind::Worksheet, doc.NumberLines, doc.DoubleLineSpacing)));
}

void DrawScramblerAnswerSheet(PageSurface& page, const TextScramblerDocument& doc, CodePage codePage,
                              ScramblerSheetTarget target) {
    const bool preview = target == ScramblerSheetTarget::Preview;
    UseFont(page, doc.HeadingFont, codePage, preview ? 1 : 0);
    page.SetForeColor(ColourOf(doc.HeadingFont));
    page.SetPosition(kLeftMargin, preview ? kPreviewHeadingTop : kHeadingTop);
    page.Print(ToUtf8(doc.AnswersHeading, codePage));

    // The answer text starts at this fixed top, whatever height the one-line heading took.
    page.SetPosition(kLeftMargin, kAnswerTextTop);
    UseFont(page, doc.PuzzleFont, codePage);
    page.SetForeColor(RgbBlack);
    FlowText(page, ToUtf8(doc.ScramblerText, codePage),
             WithPageBreaks(TextScramblerFlow(SheetKind::Answers, doc.NumberLines, doc.DoubleLineSpacing)));
}

} // namespace lexorin
