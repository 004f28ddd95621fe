#pragma once
// The program's printer: a page measured in twips (1440 to the inch) that every worksheet, answer
// sheet, preview and clipboard picture draws on. A sheet never knows whether it draws on paper, a
// PDF, a PNG, an SVG or a test recorder.
//
// Text handed to a surface is UTF-8: a sheet converts a document's code-page bytes with
// text/codepage.h at the moment it prints them.
//
// Printing follows the classic printer object: `Print` writes at the current position and then
// either moves to the start of the next line (x = 0, y + line height) or stays just behind the text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexorin {

/// The papers a sheet is laid out for (portrait), in twips.
enum class Paper { A4, Letter };
struct PaperSize {
    double width = 0;
    double height = 0;
};
inline constexpr PaperSize A4Paper{11906, 16838};     ///< 210 x 297 mm
inline constexpr PaperSize LetterPaper{12240, 15840}; ///< 8.5 x 11 inches
constexpr PaperSize PaperSizeOf(Paper paper) { return paper == Paper::Letter ? LetterPaper : A4Paper; }
/// "a4" or "letter" (any case); nothing for another name.
std::optional<Paper> PaperFromName(std::string_view name);
/// The strip along the edges of a sheet of paper that a printer cannot reach (a quarter inch):
/// a surface that stands for the whole sheet keeps its content above the bottom strip.
inline constexpr double PaperEdgeTwips = 360;
/// No printed line is thinner than this (about 0.2 mm): a photocopier loses thinner lines.
inline constexpr double MinLineTwips = 12;

/// A colour as the documents store it: red + 256 x green + 65536 x blue.
using Rgb = std::uint32_t;
inline constexpr Rgb RgbBlack = 0;
inline constexpr Rgb RgbWhite = 0xFFFFFF;
constexpr Rgb MakeRgb(int r, int g, int b) { return Rgb(r) | (Rgb(g) << 8) | (Rgb(b) << 16); }

struct SurfaceFont {
    std::string name = "Arial"; ///< UTF-8 family name ("Verdana", "Times New Roman", ...)
    double size = 12;           ///< points
    bool bold = false;
    bool italic = false;
    bool operator==(const SurfaceFont&) const = default;
};

class PageSurface {
public:
    virtual ~PageSurface() = default;

    /// The drawable page in twips (the printable area of a printer, the whole picture of an image).
    virtual double Width() const = 0;
    virtual double Height() const = 0;

    // ---- state ----
    void SetFont(const SurfaceFont& font);
    const SurfaceFont& Font() const { return font_; }
    void SetFontName(std::string_view name);
    void SetFontSize(double points);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetForeColor(Rgb colour) { foreColor_ = colour; }
    Rgb ForeColor() const { return foreColor_; }
    /// Line width in device pixels of the surface (see PixelTwips); a line is never drawn thinner
    /// than MinLineTwips.
    void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const { return drawWidth_; }

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }
    void SetPosition(double x, double y) {
        x_ = x;
        y_ = y;
    }

    // ---- text ----
    /// Prints `utf8` at the current position in the current font and colour; then moves to the start
    /// of the next line when `newLine`, otherwise stays behind the text.
    void Print(std::string_view utf8, bool newLine = true);
    /// Moves to the start of the next line (an empty line).
    void NewLine();
    /// Moves to text column `column` (1-based, counted in average character widths of the current
    /// font); when the position is already past it, to that column of the next line.
    void TabTo(int column);
    /// Width of `utf8` in the current font, in twips.
    double TextWidth(std::string_view utf8) const { return MeasureText(utf8); }
    /// Line height of the current font, in twips.
    double TextHeight() const { return LineHeight(); }
    /// Average character width of the current font, in twips.
    double AverageCharWidth() const { return AverageCharacterWidth(); }

    // ---- drawing (coordinates in twips; colour defaults to the fore colour) ----
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }
    void Line(double x1, double y1, double x2, double y2, Rgb colour);
    /// Outline of the rectangle between two corners.
    void Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, foreColor_); }
    void Box(double x1, double y1, double x2, double y2, Rgb colour);
    /// Rectangle between two corners filled (and outlined) in `colour`.
    void FilledBox(double x1, double y1, double x2, double y2, Rgb colour);
    void Circle(double cx, double cy, double radius) { Circle(cx, cy, radius, foreColor_); }
    void Circle(double cx, double cy, double radius, Rgb colour);

    // ---- pages ----
    /// Where the content of a page that continues a sheet starts (twips from the top).
    static constexpr double ContinuedTop = 800;
    /// Ends the current page and starts a new one with the position at (0, 0); the font, colour and
    /// line width stay.
    void NewPage();
    /// The page being drawn, counted from 0, and the number of pages so far.
    int PageIndex() const { return page_; }
    int PageCount() const { return page_ + 1; }
    /// The lowest y that content may reach on a page.
    double PageBottom() const { return Height() - bottomMargin_; }
    void SetBottomMargin(double twips) { bottomMargin_ = twips < 0 ? 0 : twips; }
    /// True when `height` twips fit between the current y and the bottom of the page.
    bool Fits(double height) const { return CurrentY() + height <= PageBottom() + 0.5; }
    /// Makes room for `height` twips below the current y: when they do not fit and the page already
    /// holds something below ContinuedTop, a new page starts and y moves to ContinuedTop (x stays).
    /// Something taller than a whole page is drawn where it is. True when a page was started.
    bool EnsureRoom(double height);

    // ---- document ----
    /// Ends the document: a printer job goes to the printer, a file is completed. False on failure.
    bool EndDoc();
    /// Cancels the document: nothing of it is printed or kept.
    void KillDoc();
    bool Ended() const { return ended_; }

    /// Twips per device pixel, for line widths (printers and PDF count 600 pixels to the inch).
    virtual double PixelTwips() const { return 2.4; }

protected:
    PageSurface() = default;
    // What a concrete surface provides. Text positions are the top-left of the text's line cell.
    virtual void DrawText(double x, double y, std::string_view utf8) = 0;
    virtual double MeasureText(std::string_view utf8) const = 0;
    virtual double LineHeight() const = 0;
    virtual double AverageCharacterWidth() const = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips) = 0;
    virtual void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips, bool filled) = 0;
    virtual void DrawCircle(double cx, double cy, double radius, Rgb colour, double widthTwips) = 0;
    virtual void FontChanged() {}
    /// Starts the device's next page (the base position and page count are kept by NewPage).
    virtual void StartPage() {}
    virtual bool Finish() { return true; }
    virtual void Abort() {}

private:
    SurfaceFont font_;
    Rgb foreColor_ = RgbBlack;
    int drawWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
    bool ended_ = false;
    int page_ = 0;
    double bottomMargin_ = 0;
};

} // namespace lexorin
