/*
 * Implements the base page surface's position, font and page bookkeeping. Each public call updates
 * the shared position, font or page count and hands the actual drawing, in twips, to the protected
 * virtual hooks of the concrete surface. Line widths are converted from device pixels and never
 * fall below MinLineTwips. Once EndDoc or KillDoc has run, both become no-ops and NewPage starts
 * no further pages.
 */
#include "print/page_surface.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace lexorin {

std::optional<Paper> PaperFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "a4")
        return Paper::A4;
    if (lower == "letter")
        return Paper::Letter;
    return std::nullopt;
}

namespace {
// With the default 2.4 twips per pixel, a width of 1 gives 2.4 and is raised to 12, while a width
// of 10 gives 24.
double LineTwips(int drawWidth, double pixelTwips) {
    return std::max(drawWidth * pixelTwips, MinLineTwips);
}
} // namespace

void PageSurface::NewPage() {
    // An ended document gets no further pages.
    if (ended_)
        return;
    StartPage();
    ++page_;
    x_ = 0;
    y_ = 0;
}

bool PageSurface::EnsureRoom(double height) {
    // Nothing moves when the height fits, or when y is still at ContinuedTop or above it, where a
    // fresh page would not give more room. Either way, the item is drawn where it is.
    if (Fits(height) || y_ <= ContinuedTop + 0.5)
        return false;
    const double x = x_;
    NewPage();
    x_ = x;
    y_ = ContinuedTop;
    return true;
}

void PageSurface::SetFont(const SurfaceFont& font) {
    font_ = font;
    FontChanged();
}

void PageSurface::SetFontName(std::string_view name) {
    font_.name = std::string(name);
    FontChanged();
}

void PageSurface::SetFontSize(double points) {
    font_.size = points;
    FontChanged();
}

void PageSurface::SetBold(bool bold) {
    font_.bold = bold;
    FontChanged();
}

void PageSurface::SetItalic(bool italic) {
    font_.italic = italic;
    FontChanged();
}

void PageSurface::Print(std::string_view utf8, bool newLine) {
    if (!utf8.empty()) {
        DrawText(x_, y_, utf8);
        x_ += MeasureText(utf8);
    }
    if (newLine) NewLine();
}

void PageSurface::NewLine() {
    x_ = 0;
    y_ += LineHeight();
}

void PageSurface::TabTo(int column) {
    // A column of 1 or less means x = 0. Column 5 with an average width of 100 twips is x = 400.
    // The half-twip tolerance keeps a position already at the target on its own line.
    const double target = std::max(0, column - 1) * AverageCharacterWidth();
    if (x_ > target + 0.5) NewLine();
    x_ = target;
}

void PageSurface::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    DrawLine(x1, y1, x2, y2, colour, LineTwips(drawWidth_, PixelTwips()));
    x_ = x2;
    y_ = y2;
}

void PageSurface::Box(double x1, double y1, double x2, double y2, Rgb colour) {
    DrawRect(x1, y1, x2, y2, colour, LineTwips(drawWidth_, PixelTwips()), false);
    x_ = x2;
    y_ = y2;
}

void PageSurface::FilledBox(double x1, double y1, double x2, double y2, Rgb colour) {
    DrawRect(x1, y1, x2, y2, colour, LineTwips(drawWidth_, PixelTwips()), true);
    x_ = x2;
    y_ = y2;
}

void PageSurface::Circle(double cx, double cy, double radius, Rgb colour) {
    DrawCircle(cx, cy, radius, colour, LineTwips(drawWidth_, PixelTwips()));
    x_ = cx;
    y_ = cy;
}

bool PageSurface::EndDoc() {
    if (ended_) return true;
    ended_ = true;
    return Finish();
}

void PageSurface::KillDoc() {
    if (ended_) return;
    ended_ = true;
    Abort();
}

} // namespace lexorin
