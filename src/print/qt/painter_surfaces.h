#pragma once
// Page surfaces that really draw: through a QPainter on a printer, a PDF, a white picture or an SVG.
// The page is measured in twips; each surface maps twips onto its device through the device's own
// resolution, so a sheet lands at the same place on paper, in a PDF and in a picture.
//
// Fonts are looked up by the names the documents store ("Arial", "Times New Roman", "Verdana"); the
// system's font configuration supplies the metric-compatible faces installed with the program.
// Text widths and line heights come from the real font, unhinted, so that a line breaks at the same
// character in every output.

#include "print/page_surface.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPaintDevice;
class QPdfWriter;
class QPrinter;
class QSvgGenerator;
class QBuffer;

namespace lexorin {

struct FileError;
/// A file error in a few words ("file not found", "permission denied"), for one-line messages.
std::string FileErrorText(FileError error);

/// The Qt font for a surface font at a size given in device units (twips on every surface here).
QFont ResolveFont(const SurfaceFont& font, double unitsPerPoint);

/// A4 in twips (210 x 297 mm).
inline constexpr double A4WidthTwips = A4Paper.width;
inline constexpr double A4HeightTwips = A4Paper.height;
/// Twips per device pixel of the line widths on paper: 600 pixels to the inch, as a laser printer
/// counts them, on every paper surface whatever its own resolution.
inline constexpr double PaperPixelTwips = 2.4;

/// What the painter-based surfaces share: twips to device mapping, fonts, metrics and drawing.
class PainterSurface : public PageSurface {
public:
    ~PainterSurface() override;
    double Width() const override { return widthTwips_; }
    double Height() const override { return heightTwips_; }
    double PixelTwips() const override { return pixelTwips_; }
    /// False when the device could not be opened for painting (nothing will be drawn).
    bool IsOpen() const { return painter_.isActive(); }
    /// True once the document was cancelled (KillDoc): nothing of it is kept.
    bool Cancelled() const { return cancelled_; }

protected:
    PainterSurface() = default;
    /// Starts painting on `device` whose resolution is `dpi`; the page is `width` x `height` twips.
    bool BeginPainting(QPaintDevice* device, double dpi, double widthTwips, double heightTwips, double pixelTwips);
    /// Ends painting; true when the device finished without error.
    bool EndPainting();

    void DrawText(double x, double y, std::string_view utf8) override;
    double MeasureText(std::string_view utf8) const override;
    double LineHeight() const override;
    double AverageCharacterWidth() const override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips) override;
    void DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips, bool filled) override;
    void DrawCircle(double cx, double cy, double radius, Rgb colour, double widthTwips) override;
    void FontChanged() override;

    bool cancelled_ = false;

private:
    void SetPen(Rgb colour, double widthTwips);

    QPainter painter_;
    QFont qfont_;
    std::unique_ptr<QFontMetricsF> metrics_;
    bool fontApplied_ = false;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    double pixelTwips_ = 2.4;
};

/// A white picture at a chosen resolution: previews, clipboard pictures, PNG pages.
class ImageSurface final : public PainterSurface {
public:
    /// A page of `widthTwips` x `heightTwips` drawn at `dpi` pixels to the inch (96: the screen's
    /// 15 twips a pixel). Line widths count `pixelTwips` twips a pixel (0: one pixel of the picture);
    /// a page of paper gives PaperPixelTwips, so that its lines are as thick as on the printer.
    ImageSurface(double widthTwips, double heightTwips, double dpi = 96, double pixelTwips = 0);
    ~ImageSurface() override;
    /// The picture (the first page); complete once EndDoc has been called.
    const QImage& Image() const { return pages_.empty() ? image_ : pages_.front(); }
    /// Every page drawn, in order; complete once EndDoc has been called.
    std::vector<QImage> Pages() const;
    /// A page (the first by default) as PNG bytes.
    QByteArray PngBytes(int page = 0) const;

protected:
    bool Finish() override;
    void Abort() override;
    void StartPage() override;

private:
    QImage image_;
    std::vector<QImage> pages_; // the pages before the one being drawn
    double dpi_ = 96;
    double pixelTwips_ = 15;
};

/// A surface painted into memory and written (atomically) to its file by EndDoc; a cancelled
/// document leaves no file behind, and an earlier file of the same name stays as it was.
class BufferedFileSurface : public PainterSurface {
public:
    /// The bytes made so far (complete once EndDoc has been called); for a format of one page a file
    /// (SVG), those of the first page.
    const QByteArray& Bytes() const;
    /// SVG: the bytes of every page (one file each); PDF: the one document.
    std::vector<QByteArray> PageBytes() const;
    /// The error of the failed EndDoc (empty when none).
    const std::string& Error() const { return error_; }

protected:
    /// `path` empty: the output stays in memory (Bytes()). `kind` names it in errors ("PDF").
    BufferedFileSurface(std::string path, std::string kind);
    QBuffer* Buffer() const { return buffer_.get(); }
    bool Finish() override;
    void Abort() override;
    /// Keeps the bytes of the finished page and empties the buffer for the next (one file a page).
    void KeepPage();

private:
    std::string path_;
    std::string kind_;
    std::string error_;
    std::unique_ptr<QBuffer> buffer_;
    std::vector<QByteArray> pages_;
};

/// A PDF with vector text, on A4 or US Letter paper, with as many pages as the sheet takes.
class PdfSurface final : public BufferedFileSurface {
public:
    explicit PdfSurface(std::string path = {}, std::string title = "Lexorin", Paper paper = Paper::A4);
    ~PdfSurface() override;

protected:
    void StartPage() override;

private:
    std::unique_ptr<QPdfWriter> writer_;
};

/// An SVG picture in twips (the SVG's user units are twips). A sheet of several pages gives one
/// SVG file a page: "name-1.svg", "name-2.svg", ...
class SvgSurface final : public BufferedFileSurface {
public:
    SvgSurface(std::string path, double widthTwips = A4WidthTwips, double heightTwips = A4HeightTwips);
    ~SvgSurface() override;

protected:
    void StartPage() override;

private:
    void OpenGenerator();

    std::unique_ptr<QSvgGenerator> generator_;
    double widthTwips_;
    double heightTwips_;
};

/// A printer chosen in the printer dialog (a system printer, or its PDF output): the drawable page
/// is the printer's printable area. Cancelling aborts the job; a PDF output file is then removed.
class PrinterSurface final : public PainterSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    /// The printable area of `printer`'s page in twips: the page every sheet is laid out on.
    static PaperSize PrintableArea(const QPrinter& printer);
    /// How far above the bottom of the printable area a sheet stops: a printer that reaches closer
    /// to the paper's edge than PaperEdgeTwips still keeps that strip clear.
    static double BottomMargin(const QPrinter& printer);

protected:
    bool Finish() override;
    void Abort() override;
    void StartPage() override;

private:
    QPrinter& printer_;
};

// ---- pages and pictures to files ----

enum class PageFormat { Pdf, Png, Svg };
/// The format named by a path's extension (.pdf, .png, .svg; any case), or nothing.
std::optional<PageFormat> PageFormatFromPath(const std::string& path);

/// The resolution of PNG pages.
inline constexpr double PngPageDpi = 150;

/// The file of page `page` (from 1) of a PNG or SVG export of several pages: "name-2.png" for "name.png".
std::string PageFilePath(const std::string& path, int page);

/// Draws a sheet with `draw` on `paper` and writes it to `path` as PDF, PNG (150 dpi) or SVG by the
/// extension. A sheet of one page goes to `path`; the pages of a longer PNG or SVG sheet go to
/// PageFilePath(path, 1), PageFilePath(path, 2), ... (a PDF holds them all). Returns an empty
/// string on success, otherwise a one-line reason.
std::string WritePageFile(const std::string& path, const std::function<void(PageSurface&)>& draw,
                          Paper paper = Paper::A4);

/// Prints the pages `draw` makes on the system printer `printerName` (empty: the default printer),
/// `copies` times on `paper`, as a job called `title`. Empty on success, else what went wrong.
std::string PrintOnPrinter(const std::string& printerName, int copies, Paper paper, const std::string& title,
                           const std::function<void(PageSurface&)>& draw);
/// Draws a picture of `widthTwips` x `heightTwips` at 15 twips a pixel and writes it as PNG.
std::string WritePictureFile(const std::string& path, double widthTwips, double heightTwips,
                             const std::function<void(PageSurface&)>& draw);

} // namespace lexorin
