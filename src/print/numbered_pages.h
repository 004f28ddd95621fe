#pragma once
// A page surface that draws through another and puts the page number at the foot of every page.
// The content of each page stops above the number; everything else passes through unchanged.

#include "print/page_surface.h"

namespace lexorin {

class NumberedPages final : public PageSurface {
public:
    /// Draws on `inner`, numbering its pages from `firstNumber`.
    explicit NumberedPages(PageSurface& inner, int firstNumber = 1);

    double Width() const override { return inner_.Width(); }
    double Height() const override { return inner_.Height(); }
    double PixelTwips() const override { return inner_.PixelTwips(); }
    /// The y at which the page number is printed (the top of its line).
    double FooterTop() const { return footerTop_; }
    /// Numbers the page being drawn now, for a caller that ends the inner document itself.
    void NumberLastPage();
    /// The font of the page numbers.
    static SurfaceFont FooterFont() { return {"Arial", 9, false, false}; }

protected:
    void DrawText(double x, double y, std::string_view utf8) override;
    double MeasureText(std::string_view utf8) const override { return inner_.TextWidth(utf8); }
    double LineHeight() const override { return inner_.TextHeight(); }
    double AverageCharacterWidth() const override { return inner_.AverageCharWidth(); }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips) override;
    void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips, bool filled) override;
    void DrawCircle(double cx, double cy, double radius, Rgb colour, double widthTwips) override;
    void FontChanged() override { inner_.SetFont(Font()); }
    void StartPage() override;
    bool Finish() override;
    void Abort() override { inner_.KillDoc(); }

private:
    void PrepareLines();
    void DrawNumber();

    PageSurface& inner_;
    int firstNumber_;
    double footerTop_ = 0;
    bool lastNumbered_ = false;
};

} // namespace lexorin
