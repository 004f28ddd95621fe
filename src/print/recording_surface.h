#pragma once
// A page surface for tests: it draws nothing and records every operation, with simple fixed metrics
// so that a test can say exactly where each character and line went. A character (code point) is
// size x 10 twips wide and a line is size x 20 twips high (a 12-point font: 120 by 240).

#include "print/page_surface.h"

#include <string>
#include <vector>

namespace lexorin {

class RecordingSurface final : public PageSurface {
public:
    enum class Kind { Text, Line, Box, FilledBox, Circle };
    struct Op {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; ///< text: position; circle: centre and (x2) radius
        std::string text;                      ///< UTF-8, for text
        SurfaceFont font;
        Rgb colour = RgbBlack;
        double widthTwips = 0;
        int page = 0; ///< the page it was drawn on, counted from 0
    };
    /// A line of printed text: the pieces printed at one y, joined in order of x.
    struct TextLine {
        double y = 0;
        double x = 0; ///< x of the first piece
        std::string text;
        int page = 0;
    };

    explicit RecordingSurface(double widthTwips = 11520, double heightTwips = 16500)
        : width_(widthTwips), height_(heightTwips) {}

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double PixelTwips() const override { return 15; }

    const std::vector<Op>& Ops() const { return ops_; }
    std::vector<Op> OpsOfKind(Kind kind) const;
    /// Text ops grouped into lines by their page and y (in order of first appearance), pieces joined by x.
    std::vector<TextLine> TextLines() const;
    /// All text in drawing order, joined with no separator.
    std::string AllText() const;
    bool Finished() const { return finished_; }
    bool Aborted() const { return aborted_; }
    /// Makes the next EndDoc report failure (a printer that fails at the end).
    void FailOnEnd() { failOnEnd_ = true; }

protected:
    void DrawText(double x, double y, std::string_view utf8) override;
    double MeasureText(std::string_view utf8) const override;
    double LineHeight() const override { return Font().size * 20; }
    double AverageCharacterWidth() const override { return Font().size * 10; }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips) override;
    void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips, bool filled) override;
    void DrawCircle(double cx, double cy, double radius, Rgb colour, double widthTwips) override;
    bool Finish() override;
    void Abort() override { aborted_ = true; }

private:
    double width_;
    double height_;
    std::vector<Op> ops_;
    bool finished_ = false;
    bool aborted_ = false;
    bool failOnEnd_ = false;
};

} // namespace lexorin
