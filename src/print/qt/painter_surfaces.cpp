/*
 * Draws the page surfaces with Qt painters. PainterSurface scales a QPainter so that its units are
 * twips, and turns each surface call into a painter call with a resolved font. ImageSurface, the
 * buffer-backed PDF and SVG surfaces, and PrinterSurface each supply the paint device and decide
 * what a new page, finishing and cancelling mean for it. Derived surfaces call BeginPainting in
 * their constructor and EndPainting when a page or the document ends. WritePageFile,
 * WritePictureFile and PrintOnPrinter pick a surface, let the caller draw, check for cancellation
 * before ending the document, and report any failure as text, which is empty on success.
 */
#include "print/qt/painter_surfaces.h"

#include "text/fields.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace lexorin {

namespace {

// A point is 20 twips, so with the painter working in twips, a 12-point font gets a pixel size of
// 240.
constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
// QImage cannot be larger than this in either direction.
constexpr double MaxImagePixels = 32767;

// Rgb keeps red in the low byte: MakeRgb(255, 128, 0) is 0x0080FF and comes out as red 255, green
// 128, blue 0.
QColor ToQColor(Rgb colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Orders the corners so either diagonal works: (100, 50) and (20, 10) give the rectangle from (20,
// 10) to (100, 50).
QRectF Corners(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

// Families the documents name that are not installed under that name, and the metric-compatible
// (or closest) face installed in their place. The system's font configuration knows most of these
// too; naming them here keeps the layout the same where it does not.
const char* InstalledStandIn(const QString& family) {
    static const std::pair<const char*, const char*> standIns[] = {
        {"Arial", "Liberation Sans"},     {"Helvetica", "Liberation Sans"},   {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},    {"Courier New", "Liberation Mono"}, {"Verdana", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"}, {"Tahoma", "DejaVu Sans"},
    };
    for (const auto& [name, standIn] : standIns)
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return standIn;
    return nullptr;
}

QString FamilyFor(const std::string& name) {
    const QString family = QString::fromUtf8(name).trimmed();
    if (family.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (QFontDatabase::hasFamily(family))
        return family;
    if (const char* standIn = InstalledStandIn(family); standIn && QFontDatabase::hasFamily(QLatin1String(standIn)))
        return QLatin1String(standIn);
    return family; // the font configuration picks the closest installed face
}

std::string WriteError(const std::string& path, FileError error) {
    return "cannot write " + path + ": " + FileErrorText(error);
}

} // namespace

std::string FileErrorText(FileError error) {
    // Maps each listed error code to a short phrase for messages such as WriteError's. Any code
    // not listed reads as a general input/output error.
    switch (error.code) {
    case 0:
        return "no error";
    case FileError::FileNotFound:
        return "file not found";
    case FileError::PathNotFound:
        return "the folder does not exist";
    case FileError::PathFileAccess:
        return "permission denied";
    case FileError::DiskFull:
        return "the disk is full";
    case FileError::BadFileName:
    case FileError::BadFileNameOrNumber:
        return "bad file name";
    case FileError::TooManyFiles:
        return "too many open files";
    default:
        return "input/output error";
    }
}

QFont ResolveFont(const SurfaceFont& font, double unitsPerPoint) {
    QFont f(FamilyFor(font.name));
    // Sizes come from documents: anything unusable becomes the smallest or largest size there is.
    const double units = font.size * unitsPerPoint;
    // With 20 units to the point, as FontChanged passes, 12 points become 240. Anything below one
    // unit, including a size that is not a number, becomes 1, and anything above 1000 points is
    // held at 20000.
    f.setPixelSize(units >= 1 ? int(std::lround(std::min(units, 1000.0 * unitsPerPoint))) : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // Characters are placed one by one by their own advance: kerning would make a run of them
    // narrower than its measured width, and hinting would make the outputs break lines differently.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Nor may letters be joined into ligature glyphs: a PDF would hand "fi" back as one foreign
    // character to text extraction, search and copying.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return f;
}

// ---------------------------------------------------------------------------------------------
// PainterSurface

PainterSurface::~PainterSurface() {
    // Ends a painter that a derived surface left active, so the painter is not destroyed while it
    // is still painting.
    if (painter_.isActive())
        painter_.end();
}

bool PainterSurface::BeginPainting(QPaintDevice* device, double dpi, double widthTwips, double heightTwips,
                                   double pixelTwips) {
    // The sizes are stored and the font resolved before the device is opened, so text can still be
    // measured when there is no device or it cannot be painted on.
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    pixelTwips_ = pixelTwips;
    FontChanged();
    if (!device || !painter_.begin(device))
        return false;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // From here on the painter's units are twips.
    const double scale = dpi / TwipsPerInch;
    painter_.scale(scale, scale);
    return true;
}

bool PainterSurface::EndPainting() {
    // Returns false when painting never began or has already ended, which lets Finish report a
    // surface that could not open its device.
    if (!painter_.isActive())
        return false;
    return painter_.end();
}

void PainterSurface::FontChanged() {
    qfont_ = ResolveFont(Font(), TwipsPerPoint);
    metrics_ = std::make_unique<QFontMetricsF>(qfont_);
    // The painter's font is set lazily at the next DrawText, so a run of font changes costs only
    // one setFont.
    fontApplied_ = false;
}

void PainterSurface::DrawText(double x, double y, std::string_view utf8) {
    if (!painter_.isActive())
        return;
    if (!fontApplied_) {
        painter_.setFont(qfont_);
        fontApplied_ = true;
    }
    // Text takes the fore colour, while lines and shapes get their colour through SetPen.
    painter_.setPen(ToQColor(ForeColor()));
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // A control character (from a text file) prints as nothing, and must not reach an SVG file,
    // whose XML does not allow it.
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    // The surface places text by the top of its line cell, but QPainter places it by the baseline,
    // so the font's ascent is added to y.
    painter_.drawText(QPointF(x, y + metrics_->ascent()), text);
}

double PainterSurface::MeasureText(std::string_view utf8) const {
    // Works without an active painter, using the metrics made in FontChanged.
    return metrics_->horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

double PainterSurface::LineHeight() const {
    return metrics_->height();
}

double PainterSurface::AverageCharacterWidth() const {
    return metrics_->averageCharWidth();
}

void PainterSurface::SetPen(Rgb colour, double widthTwips) {
    // With no brush, drawRect and drawEllipse draw outlines only. A filled box gets its fill
    // separately from fillRect.
    QPen pen(ToQColor(colour));
    pen.setWidthF(widthTwips);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips) {
    if (!painter_.isActive())
        return;
    SetPen(colour, widthTwips);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips, bool filled) {
    if (!painter_.isActive())
        return;
    const QRectF rect = Corners(x1, y1, x2, y2);
    // The fill is painted first, so the outline, in the same colour and line width, covers its
    // edges.
    if (filled)
        painter_.fillRect(rect, ToQColor(colour));
    SetPen(colour, widthTwips);
    painter_.drawRect(rect);
}

void PainterSurface::DrawCircle(double cx, double cy, double radius, Rgb colour, double widthTwips) {
    if (!painter_.isActive())
        return;
    SetPen(colour, widthTwips);
    painter_.drawEllipse(QPointF(cx, cy), radius, radius);
}

// ---------------------------------------------------------------------------------------------
// ImageSurface

namespace {

bool IsGreyOnly(const QImage& image) {
    // Only 32-bit RGB images are checked; any other format counts as coloured. A page is grey when
    // every pixel has equal red, green and blue, and the scan stops at the first pixel that does
    // not.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    }
    return true;
}

} // namespace

ImageSurface::ImageSurface(double widthTwips, double heightTwips, double dpi, double pixelTwips)
    : dpi_(dpi), pixelTwips_(pixelTwips > 0 ? pixelTwips : (dpi > 0 ? TwipsPerInch / dpi : 15)) {
    // The page becomes a whole number of pixels, at least one. A4's 11906 twips at 96 dpi are
    // 793.7 pixels and round up to 794. The tiny subtraction keeps an exact size such as 1440
    // twips at 96 dpi at 96 pixels.
    const double w = std::ceil(std::max(1.0, widthTwips * dpi / TwipsPerInch) - 1e-9);
    const double h = std::ceil(std::max(1.0, heightTwips * dpi / TwipsPerInch) - 1e-9);
    // With no usable dpi, or a size beyond the QImage limit, the image stays null. Painting then
    // begins on no device, so every drawing call does nothing.
    if (dpi > 0 && w <= MaxImagePixels && h <= MaxImagePixels) {
        image_ = QImage(int(w), int(h), QImage::Format_RGB32);
        image_.fill(Qt::white);
        // The resolution is stored in the image as dots per metre, so 96 dpi becomes 3780.
        const int dotsPerMeter = int(std::lround(dpi / 0.0254));
        image_.setDotsPerMeterX(dotsPerMeter);
        image_.setDotsPerMeterY(dotsPerMeter);
    }
    BeginPainting(image_.isNull() ? nullptr : &image_, dpi, widthTwips, heightTwips, pixelTwips_);
}

ImageSurface::~ImageSurface() {
    EndPainting();
}

void ImageSurface::StartPage() {
    if (image_.isNull())
        return;
    // Painting ends before the finished page is stored. The next page is a blank white image of
    // the same size, format and resolution, and painting begins again on it.
    EndPainting();
    pages_.push_back(image_);
    QImage next(image_.size(), image_.format());
    next.fill(Qt::white);
    next.setDotsPerMeterX(image_.dotsPerMeterX());
    next.setDotsPerMeterY(image_.dotsPerMeterY());
    image_ = next;
    BeginPainting(&image_, dpi_, Width(), Height(), pixelTwips_);
}

std::vector<QImage> ImageSurface::Pages() const {
    // Returns the kept pages followed by the page being drawn, when there is one.
    std::vector<QImage> pages = pages_;
    if (!image_.isNull())
        pages.push_back(image_);
    return pages;
}

bool ImageSurface::Finish() {
    return EndPainting();
}

void ImageSurface::Abort() {
    cancelled_ = true;
    EndPainting();
    image_ = QImage();
    pages_.clear();
}

QByteArray ImageSurface::PngBytes(int page) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A negative page reads as the first. The index equal to the number of kept pages is the page
    // being drawn, and any higher index gives empty bytes.
    const std::size_t index = page < 0 ? 0 : std::size_t(page);
    if (index > pages_.size())
        return bytes;
    const QImage& image = index < pages_.size() ? pages_[index] : image_;
    if (image.isNull())
        return bytes;
    // Most pages are black on white: stored as grey levels they take a third of the data to
    // compress. A fast compression level costs a few per cent of size and saves half the time.
    constexpr int FastCompression = 80;
    if (IsGreyOnly(image))
        image.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "PNG", FastCompression);
    else
        image.save(&buffer, "PNG", FastCompression);
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// BufferedFileSurface

BufferedFileSurface::BufferedFileSurface(std::string path, std::string kind)
    : path_(std::move(path)), kind_(std::move(kind)), buffer_(std::make_unique<QBuffer>()) {
    // The buffer is open for writing before any derived surface hands it to its PDF or SVG device.
    buffer_->open(QIODevice::WriteOnly);
}

const QByteArray& BufferedFileSurface::Bytes() const {
    // The first kept page is returned when there is one; otherwise the current buffer is the whole
    // output.
    return pages_.empty() ? buffer_->data() : pages_.front();
}

std::vector<QByteArray> BufferedFileSurface::PageBytes() const {
    std::vector<QByteArray> pages = pages_;
    pages.push_back(buffer_->data());
    return pages;
}

// Ending painting first lets the device finish writing the page into the buffer. The bytes are
// then kept, and the buffer is emptied and reopened for the next page.
void BufferedFileSurface::KeepPage() {
    EndPainting();
    pages_.push_back(buffer_->data());
    buffer_->close();
    buffer_->setData(QByteArray());
    buffer_->open(QIODevice::WriteOnly);
}

// With no path, the bytes stay in memory for Bytes and PageBytes. A single page is written to the
// path itself; several go to PageFilePath(path, 1), (path, 2) and so on. The first write that
// fails stops the rest and sets the error.
bool BufferedFileSurface::Finish() {
    if (!EndPainting()) {
        error_ = "cannot make the " + kind_;
        return false;
    }
    if (path_.empty())
        return true;
    const std::vector<QByteArray> pages = PageBytes();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string path = pages.size() == 1 ? path_ : PageFilePath(path_, int(i) + 1);
        const QByteArray& bytes = pages[i];
        if (FileError e = WriteFileAtomic(path, std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
            error_ = WriteError(path, e);
            return false;
        }
    }
    return true;
}

void BufferedFileSurface::Abort() {
    cancelled_ = true;
    EndPainting();
    // Cancelling drops the bytes of the current page and of every kept page.
    buffer_->buffer().clear();
    pages_.clear();
}

// ---------------------------------------------------------------------------------------------
// PdfSurface

PdfSurface::PdfSurface(std::string path, std::string title, Paper paper)
    : BufferedFileSurface(std::move(path), "PDF") {
    // The writer draws into the shared buffer with no margins at 1440 dots per inch, so its device
    // units are twips and the scale in BeginPainting is 1.
    writer_ = std::make_unique<QPdfWriter>(Buffer());
    writer_->setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setResolution(int(TwipsPerInch));
    writer_->setTitle(QString::fromStdString(title));
    writer_->setCreator(QStringLiteral("Lexorin"));
    const PaperSize size = PaperSizeOf(paper);
    BeginPainting(writer_.get(), TwipsPerInch, size.width, size.height, PaperPixelTwips);
    // Content stops a quarter inch above the bottom edge, because the PDF page covers the whole
    // sheet.
    SetBottomMargin(PaperEdgeTwips);
}

PdfSurface::~PdfSurface() {
    EndPainting();
}

void PdfSurface::StartPage() {
    // All pages stay in one PDF, so a new page continues the same writer instead of keeping the
    // buffer.
    writer_->newPage();
}

// ---------------------------------------------------------------------------------------------
// SvgSurface

SvgSurface::SvgSurface(std::string path, double widthTwips, double heightTwips)
    : BufferedFileSurface(std::move(path), "SVG"), widthTwips_(widthTwips), heightTwips_(heightTwips) {
    OpenGenerator();
    SetBottomMargin(PaperEdgeTwips);
}

void SvgSurface::OpenGenerator() {
    generator_ = std::make_unique<QSvgGenerator>();
    generator_->setOutputDevice(Buffer());
    // The size and view box are the page in whole twips, so one SVG user unit is one twip.
    const QSize size(int(std::lround(widthTwips_)), int(std::lround(heightTwips_)));
    generator_->setSize(size);
    generator_->setViewBox(QRect(QPoint(0, 0), size));
    generator_->setResolution(int(TwipsPerInch));
    generator_->setTitle(QStringLiteral("Lexorin"));
    BeginPainting(generator_.get(), TwipsPerInch, widthTwips_, heightTwips_, PaperPixelTwips);
}

SvgSurface::~SvgSurface() {
    EndPainting();
}

void SvgSurface::StartPage() {
    // Each page is a separate SVG document: the finished page's bytes are kept and a fresh
    // generator starts on the emptied buffer.
    KeepPage();
    OpenGenerator();
}

// ---------------------------------------------------------------------------------------------
// PrinterSurface

PaperSize PrinterSurface::PrintableArea(const QPrinter& printer) {
    const int dpi = std::max(1, printer.resolution());
    // A resolution below 1 counts as 1. The printable rectangle in device pixels becomes twips:
    // 4800 pixels at 600 dpi are 11520 twips.
    const QRect area = printer.pageLayout().paintRectPixels(dpi);
    return {area.width() * TwipsPerInch / dpi, area.height() * TwipsPerInch / dpi};
}

double PrinterSurface::BottomMargin(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const double paperBottom = layout.fullRectPoints().height() * TwipsPerPoint;
    const double printableBottom = layout.paintRect(QPageLayout::Point).bottom() * TwipsPerPoint;
    // Only the part of the quarter-inch strip that the printer can still reach is reserved. With
    // 240 twips unprintable at the bottom the margin is 120; with 360 or more it is 0.
    return std::max(0.0, PaperEdgeTwips - (paperBottom - printableBottom));
}

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
    const int dpi = std::max(1, printer.resolution());
    const PaperSize area = PrintableArea(printer);
    // Line widths count 600 pixels to the inch whatever the printer's resolution, so a sheet's lines
    // are as thick on every printer as in the PDF export.
    BeginPainting(&printer, dpi, area.width, area.height, PaperPixelTwips);
    SetBottomMargin(BottomMargin(printer));
}

void PrinterSurface::StartPage() {
    printer_.newPage();
}

PrinterSurface::~PrinterSurface() {
    EndPainting();
}

bool PrinterSurface::Finish() {
    // Success needs both the painter to end and the printer not to be in its error state.
    return EndPainting() && printer_.printerState() != QPrinter::Error;
}

void PrinterSurface::Abort() {
    cancelled_ = true;
    printer_.abort();
    EndPainting();
    // A print to a PDF file that was cancelled leaves no half-written file.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

// ---------------------------------------------------------------------------------------------
// Files

std::optional<PageFormat> PageFormatFromPath(const std::string& path) {
    // The extension is compared in lower case, so "Sheet.PDF" is a PDF. A path without one of the
    // three extensions gives nothing.
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".pdf")
        return PageFormat::Pdf;
    if (ext == ".png")
        return PageFormat::Png;
    if (ext == ".svg")
        return PageFormat::Svg;
    return std::nullopt;
}

namespace {

// Writes the picture's pages: one page to `path`, several to PageFilePath(path, 1), (path, 2), ...
std::string WriteImage(const std::string& path, ImageSurface& surface) {
    // A cancelled picture is reported before anything is ended or written.
    if (surface.Cancelled())
        return "the picture was cancelled";
    // A surface that is neither open nor ended has nothing to write.
    if (!surface.IsOpen() && !surface.Ended())
        return "cannot make the picture";
    if (!surface.EndDoc())
        return "cannot make the picture";
    // Each page, including the one still being drawn, becomes one PNG. An empty encoding stops the
    // writing.
    const int count = int(surface.Pages().size());
    for (int i = 0; i < count; ++i) {
        const QByteArray png = surface.PngBytes(i);
        if (png.isEmpty())
            return "cannot make the picture";
        const std::string pagePath = count == 1 ? path : PageFilePath(path, i + 1);
        if (FileError e = WriteFileAtomic(pagePath, std::string_view(png.constData(), std::size_t(png.size()))))
            return WriteError(pagePath, e);
    }
    return count > 0 ? std::string() : "cannot make the picture";
}

} // namespace

std::string PageFilePath(const std::string& path, int page) {
    // Inserts the page number before the extension: "out/sheet.png" with page 2 becomes
    // "out/sheet-2.png".
    const std::filesystem::path p(path);
    std::filesystem::path name = p.stem();
    name += "-" + std::to_string(page);
    name += p.extension();
    return (p.parent_path() / name).string();
}

std::string WritePageFile(const std::string& path, const std::function<void(PageSurface&)>& draw, Paper paper) {
    const PaperSize size = PaperSizeOf(paper);
    const auto format = PageFormatFromPath(path);
    if (!format)
        return "unknown page format of " + path + " (use .pdf, .png or .svg)";
    switch (*format) {
    case PageFormat::Pdf: {
        PdfSurface surface(path, "Lexorin", paper);
        draw(surface);
        // Cancellation is checked before EndDoc because, after KillDoc, EndDoc returns true, which
        // would otherwise read as success.
        if (surface.Cancelled())
            return "the page was cancelled";
        return surface.EndDoc() ? std::string() : surface.Error();
    }
    case PageFormat::Svg: {
        SvgSurface surface(path, size.width, size.height);
        draw(surface);
        if (surface.Cancelled())
            return "the page was cancelled";
        return surface.EndDoc() ? std::string() : surface.Error();
    }
    case PageFormat::Png: {
        // The PNG page uses the full paper size and the same quarter-inch bottom margin as the PDF
        // and SVG pages.
        ImageSurface surface(size.width, size.height, PngPageDpi, PaperPixelTwips);
        surface.SetBottomMargin(PaperEdgeTwips);
        draw(surface);
        return WriteImage(path, surface);
    }
    }
    return "unknown page format";
}

std::string WritePictureFile(const std::string& path, double widthTwips, double heightTwips,
                             const std::function<void(PageSurface&)>& draw) {
    // A picture is drawn at 96 dpi with no bottom margin set.
    ImageSurface surface(widthTwips, heightTwips, 96);
    draw(surface);
    return WriteImage(path, surface);
}

std::string PrintOnPrinter(const std::string& printerName, int copies, Paper paper, const std::string& title,
                           const std::function<void(PageSurface&)>& draw) {
    // An empty name means the system's default printer. A name that matches no printer is reported
    // by that name.
    const QPrinterInfo info = printerName.empty() ? QPrinterInfo::defaultPrinter()
                                                  : QPrinterInfo::printerInfo(QString::fromStdString(printerName));
    if (info.isNull())
        return printerName.empty() ? std::string("there is no default printer (name one with --printer)")
                                   : "there is no printer called \"" + printerName + "\"";
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Any count below 1 prints one copy.
    printer.setCopyCount(std::max(1, copies));
    printer.setDocName(QString::fromStdString(title));
    PrinterSurface surface(printer);
    draw(surface);
    if (surface.Cancelled())
        return "the printing was cancelled";
    return surface.EndDoc() ? std::string() : "the printer \"" + info.printerName().toStdString() + "\" failed";
}

} // namespace lexorin
