/*
 * Wraps another PageSurface and adds a centred page number under each page's content. The
 * constructor reserves a bottom margin for the number. Drawing goes through to the inner surface.
 * StartPage numbers the page it is leaving before moving on. Finish numbers the last page once and
 * ends the inner document.
 */
#include "print/numbered_pages.h"

#include <string>

namespace lexorin {

namespace {
/// Room kept clear between the content of a page and its number.
constexpr double FooterGap = 120;
} // namespace

NumberedPages::NumberedPages(PageSurface& inner, int firstNumber) : inner_(inner), firstNumber_(firstNumber) {
    const SurfaceFont font = Font();
    inner_.SetFont(FooterFont());
    // The number's top is one footer-font line above the page bottom; the font is put back
    // afterwards.
    footerTop_ = inner_.PageBottom() - inner_.TextHeight();
    inner_.SetFont(font);
    // Content stops FooterGap twips above the number.
    SetBottomMargin(Height() - footerTop_ + FooterGap);
}

void NumberedPages::PrepareLines() {
    // The inner surface counts line widths in its own pixels, as this one does.
    inner_.SetDrawWidth(DrawWidth());
}

void NumberedPages::DrawText(double x, double y, std::string_view utf8) {
    inner_.SetForeColor(ForeColor());
    inner_.SetPosition(x, y);
    inner_.Print(utf8, false);
}

void NumberedPages::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double) {
    // The width argument is ignored; the inner surface takes this one's draw width instead.
    PrepareLines();
    inner_.Line(x1, y1, x2, y2, colour);
}

void NumberedPages::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double, bool filled) {
    PrepareLines();
    if (filled)
        inner_.FilledBox(x1, y1, x2, y2, colour);
    else
        inner_.Box(x1, y1, x2, y2, colour);
}

void NumberedPages::DrawCircle(double cx, double cy, double radius, Rgb colour, double) {
    PrepareLines();
    inner_.Circle(cx, cy, radius, colour);
}

void NumberedPages::DrawNumber() {
    const SurfaceFont font = Font();
    inner_.SetFont(FooterFont());
    inner_.SetForeColor(RgbBlack);
    // Example: firstNumber 5 on the first page, index 0, gives "- 5 -".
    const std::string number = "- " + std::to_string(firstNumber_ + PageIndex()) + " -";
    inner_.SetPosition((Width() - inner_.TextWidth(number)) / 2, footerTop_);
    inner_.Print(number, false);
    inner_.SetFont(font);
}

void NumberedPages::StartPage() {
    DrawNumber();
    inner_.NewPage();
}

void NumberedPages::NumberLastPage() {
    // The flag stops a second call from printing the number again.
    if (!lastNumbered_)
        DrawNumber();
    lastNumbered_ = true;
}

bool NumberedPages::Finish() {
    NumberLastPage();
    return inner_.EndDoc();
}

} // namespace lexorin
