// The real outputs: a sample page to PDF, PNG and SVG checked for what they contain, and the
// guarantees the printing frame relies on (exact twips, a cancelled document leaves no file).

#include "print/flow_text.h"
#include "print/qt/painter_surfaces.h"
#include "test_support.h"

#include <QFile>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

using namespace lexorin;

namespace {

// A worksheet-like page: a flowed heading, a thick line across and a circle below it.
constexpr double LineY = 4320;                  // 3 inches down
constexpr double LineX1 = 1440, LineX2 = 10080; // 1 to 7 inches
constexpr double CircleX = 5760, CircleY = 8640, CircleR = 1440;

void DrawSample(PageSurface& page) {
    page.SetFont({"Arial", 14, true, false});
    page.SetPosition(800, 900);
    FlowText(page, "Find the hidden words. Trouvez les mots cachés.", HeadingFlow());
    page.SetDrawWidth(6);
    page.Line(LineX1, LineY, LineX2, LineY);
    page.Circle(CircleX, CircleY, CircleR);
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ink across a horizontal line, in twips: the darkness of each pixel of a column summed up and
// counted in the picture's twips a pixel, averaged over the picture's columns. Antialiased edges
// count for the part of the pixel they cover.
double InkTwips(const QImage& picture, double twipsPerPixel) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double total = 0;
    for (int x = 0; x < grey.width(); ++x)
        for (int y = 0; y < grey.height(); ++y)
            total += (255 - qGray(grey.pixel(x, y))) / 255.0;
    return grey.width() > 0 ? total / grey.width() * twipsPerPixel : 0;
}

// A piece of a PDF page around (x, y) twips, `w` x `h` twips, rendered at 720 dpi (2 twips a pixel).
QImage PdfPiece(const QString& pdf, double x, double y, double w, double h) {
    const QString prefix = pdf + "-piece";
    QProcess p;
    p.start("pdftoppm", {"-r", "720", "-x", QString::number(int(x / 2)), "-y", QString::number(int(y / 2)), "-W",
                         QString::number(int(w / 2)), "-H", QString::number(int(h / 2)), "-png", "-singlefile", pdf,
                         prefix});
    if (!p.waitForFinished(20000))
        return {};
    return QImage(prefix + ".png");
}

bool Dark(const QImage& image, double xTwips, double yTwips, double dpi) {
    const QColor c = image.pixelColor(int(xTwips * dpi / 1440), int(yTwips * dpi / 1440));
    return c.lightness() < 128;
}

} // namespace

class TestPrintQt : public QObject {
    Q_OBJECT
private slots:
    void fontsResolveToInstalledFaces_data();
    void fontsResolveToInstalledFaces();
    void layoutIsTheSameInEveryOutput();
    void pdfCarriesTheText();
    void pngHasTheDrawingWhereItBelongs();
    void svgParses();
    void pageFileFollowsTheExtension_data();
    void pageFileFollowsTheExtension();
    void cancelledDocumentLeavesNoFile();
    void unwritableOutputFails();
    void printerToPdf();
    void lineWidthIsTheSameOnEverySurface_data();
    void lineWidthIsTheSameOnEverySurface();
    void longSheetGivesSeveralPages();

private:
    QTemporaryDir dir_;
};

void TestPrintQt::fontsResolveToInstalledFaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("Verdana") << "Verdana"
                             << "DejaVu Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "DejaVu Sans";
}

void TestPrintQt::fontsResolveToInstalledFaces() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    const QFont font = ResolveFont({name.toStdString(), 12, false, false}, 20);
    QCOMPARE(QFontInfo(font).family(), family);

    // Metrics are in twips: a 12-point line is a little more than 240 twips high, and widths add up.
    ImageSurface page(11906, 16838, 96);
    page.SetFont({name.toStdString(), 12, false, false});
    QVERIFY2(page.TextHeight() > 240 && page.TextHeight() < 340, qPrintable(QString::number(page.TextHeight())));
    QCOMPARE(page.TextWidth("MMMM"), 4 * page.TextWidth("M"));
    QVERIFY(page.TextWidth("M") > page.TextWidth("i"));
}

void TestPrintQt::layoutIsTheSameInEveryOutput() {
    // A line must break at the same character on paper, in a PDF and in the preview picture.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Lorem ipsum dolor sit amet, consectetur adipiscing. ";
    auto endOf = [&](PageSurface& page) {
        page.SetFont({"Times New Roman", 11, false, true});
        page.SetPosition(800, 900);
        FlowText(page, text, HeadingFlow());
        return std::pair(page.CurrentX(), page.CurrentY());
    };
    PdfSurface pdf;
    ImageSurface png(A4WidthTwips, A4HeightTwips, 150);
    ImageSurface screen(A4WidthTwips, A4HeightTwips, 96);
    SvgSurface svg({});
    const auto expected = endOf(pdf);
    QVERIFY(expected.second > 900 + 10 * pdf.TextHeight());
    QCOMPARE(endOf(png), expected);
    QCOMPARE(endOf(screen), expected);
    QCOMPARE(endOf(svg), expected);
    pdf.KillDoc();
    svg.KillDoc();
}

void TestPrintQt::pdfCarriesTheText() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    const QString path = dir_.filePath("sample.pdf");
    QCOMPARE(QString::fromStdString(WritePageFile(path.toStdString(), DrawSample)), QString());

    QProcess p;
    p.start(pdftotext, {path, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains("Find the hidden words. Trouvez les mots cachés."), qPrintable(text));

    // Letters that a font may join into one ligature glyph are read back as the letters themselves
    // (a pupil's "fig" found by a search, a teacher's "office" copied out of the page).
    const QString joined = dir_.filePath("ligatures.pdf");
    QCOMPARE(QString::fromStdString(WritePageFile(joined.toStdString(),
                                                  [](PageSurface& page) {
                                                      for (const char* font : {"Arial", "Verdana"}) {
                                                          page.SetFont({font, 12, false, false});
                                                          page.Print("fig office affluent żółw");
                                                      }
                                                  })),
             QString());
    p.start(pdftotext, {joined, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString joinedText = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    QCOMPARE(joinedText, QString("fig office affluent żółw fig office affluent żółw"));

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (!pdfinfo.isEmpty()) {
        p.start(pdfinfo, {path});
        QVERIFY(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(info.contains("(A4)"), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\b")));
    }
}

void TestPrintQt::pngHasTheDrawingWhereItBelongs() {
    const QString path = dir_.filePath("sample.png");
    QCOMPARE(QString::fromStdString(WritePageFile(path.toStdString(), DrawSample)), QString());
    QImage image;
    QVERIFY(image.load(path, "PNG"));
    const double dpi = PngPageDpi;
    QCOMPARE(image.width(), int(std::ceil(A4WidthTwips * dpi / 1440)));
    QCOMPARE(image.height(), int(std::ceil(A4HeightTwips * dpi / 1440)));

    QVERIFY(Dark(image, (LineX1 + LineX2) / 2, LineY, dpi));
    QVERIFY(Dark(image, LineX1 + 100, LineY, dpi));
    QVERIFY(!Dark(image, (LineX1 + LineX2) / 2, LineY + 200, dpi));
    QVERIFY(!Dark(image, LineX2 + 200, LineY, dpi));
    // The circle's rim is dark on all four sides; its centre stays white.
    QVERIFY(Dark(image, CircleX + CircleR, CircleY, dpi));
    QVERIFY(Dark(image, CircleX - CircleR, CircleY, dpi));
    QVERIFY(Dark(image, CircleX, CircleY + CircleR, dpi));
    QVERIFY(Dark(image, CircleX, CircleY - CircleR, dpi));
    QVERIFY(!Dark(image, CircleX, CircleY, dpi));
    // Some of the heading is ink, and nothing is drawn above it.
    int ink = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = int(900 * dpi / 1440); y < int(1300 * dpi / 1440); ++y)
            ink += image.pixelColor(x, y).lightness() < 128;
    QVERIFY(ink > 200);
    for (int x = 0; x < image.width(); x += 3)
        QVERIFY(image.pixelColor(x, 10).lightness() > 250);
}

void TestPrintQt::svgParses() {
    const QString path = dir_.filePath("sample.svg");
    QCOMPARE(QString::fromStdString(WritePageFile(path.toStdString(), DrawSample)), QString());
    QXmlStreamReader xml(ReadAll(path));
    QString root, allText;
    int shapes = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (root.isEmpty())
                root = xml.name().toString();
            if (xml.name() == QLatin1String("text"))
                allText += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline") ||
                xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle"))
                ++shapes;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(root, QString("svg"));
    QVERIFY2(allText.contains("hidden"), qPrintable(allText));
    QVERIFY(shapes >= 2);

    // Control characters a text file may carry have no place in XML: they must not break the file.
    const QString controls = dir_.filePath("controls.svg");
    QCOMPARE(QString::fromStdString(WritePageFile(controls.toStdString(),
                                                  [](PageSurface& page) { page.Print("bell\x07 form\x0C feed\x1B"); })),
             QString());
    QXmlStreamReader again(ReadAll(controls));
    QString text;
    while (!again.atEnd())
        if (again.readNext() == QXmlStreamReader::StartElement && again.name() == QLatin1String("text"))
            text += again.readElementText(QXmlStreamReader::IncludeChildElements);
    QVERIFY2(!again.hasError(), qPrintable(again.errorString()));
    QCOMPARE(text, QString("bell form feed"));
}

void TestPrintQt::pageFileFollowsTheExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("pdf") << "page.pdf" << QByteArray("%PDF-");
    QTest::newRow("png, upper case") << "page.PNG" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "page.svg" << QByteArray("<?xml");
    QTest::newRow("unknown") << "page.txt" << QByteArray();
}

void TestPrintQt::pageFileFollowsTheExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    const QString path = dir_.filePath(name);
    const std::string error = WritePageFile(path.toStdString(), DrawSample);
    if (magic.isEmpty()) {
        QVERIFY(error.find(".pdf, .png or .svg") != std::string::npos);
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(QString::fromStdString(error), QString());
        QVERIFY(ReadAll(path).startsWith(magic));
    }
}

void TestPrintQt::cancelledDocumentLeavesNoFile() {
    const QString fresh = dir_.filePath("cancelled.pdf");
    {
        PdfSurface pdf(fresh.toStdString());
        DrawSample(pdf);
        pdf.KillDoc();
        QVERIFY(pdf.Cancelled());
        QVERIFY(pdf.EndDoc()); // already ended: nothing more happens
    }
    QVERIFY(!QFile::exists(fresh));

    // A cancelled print over an earlier file keeps that file as it was.
    const QString earlier = dir_.filePath("earlier.pdf");
    QVERIFY(WritePageFile(earlier.toStdString(), DrawSample).empty());
    const QByteArray before = ReadAll(earlier);
    const std::string error = WritePageFile(earlier.toStdString(), [](PageSurface& page) {
        page.Print("half a page");
        page.KillDoc();
    });
    QVERIFY(!error.empty());
    QCOMPARE(ReadAll(earlier), before);
}

void TestPrintQt::unwritableOutputFails() {
    const std::string path = dir_.filePath("no-such-folder/page.pdf").toStdString();
    PdfSurface pdf(path);
    DrawSample(pdf);
    QVERIFY(!pdf.EndDoc());
    QVERIFY2(pdf.Error().find(path) != std::string::npos, pdf.Error().c_str());
    QCOMPARE(QString::fromStdString(WritePageFile(dir_.filePath("none/x.png").toStdString(), DrawSample))
                 .contains("does not exist"),
             true);
}

void TestPrintQt::printerToPdf() {
    // The printer of the print dialog, sending its job to a PDF file: the page is its printable area.
    const QString path = dir_.filePath("printer.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    {
        PrinterSurface page(printer);
        QVERIFY(page.IsOpen());
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point); // 20 twips a point
        QVERIFY(std::abs(page.Width() - area.width() * 20) < 2);
        QVERIFY(std::abs(page.Height() - area.height() * 20) < 2);
        QCOMPARE(page.PixelTwips(), 2.4); // lines as thick as in the PDF export, whatever the resolution
        // A sheet stops a quarter inch above the paper's bottom edge, however far the printer reaches.
        const double paperHeight = printer.pageLayout().fullRectPoints().height() * 20;
        QVERIFY(area.top() * 20 + page.PageBottom() <= paperHeight - PaperEdgeTwips + 1);
        DrawSample(page);
        QVERIFY(page.EndDoc());
    }
    QVERIFY(ReadAll(path).startsWith("%PDF-"));

    const QString cancelled = dir_.filePath("printer-cancelled.pdf");
    printer.setOutputFileName(cancelled);
    {
        PrinterSurface page(printer);
        DrawSample(page);
        page.KillDoc();
    }
    QVERIFY(!QFile::exists(cancelled));
}


void TestPrintQt::lineWidthIsTheSameOnEverySurface_data() {
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<double>("twips");
    // 2.4 twips a unit, as a 600-dpi printer counts them; never thinner than 12 twips (0.2 mm).
    QTest::newRow("hairline") << 1 << 12.0;
    QTest::newRow("width 4") << 4 << 12.0;
    QTest::newRow("width 10") << 10 << 24.0;
    QTest::newRow("width 25") << 25 << 60.0;
}

// A line of one width measures the same in twips on paper, in the PDF, in a PNG page and in an SVG.
void TestPrintQt::lineWidthIsTheSameOnEverySurface() {
    QFETCH(int, drawWidth);
    QFETCH(double, twips);
    constexpr double Y = 2880, X1 = 1440, X2 = 10080;
    auto draw = [&](PageSurface& page) {
        page.SetDrawWidth(drawWidth);
        page.Line(X1, Y, X2, Y);
    };
    // The piece measured: 200 twips of the line's length, 1200 twips around it.
    constexpr double PieceX = 5000, PieceY = Y - 600, PieceW = 200, PieceH = 1200;
    std::map<QString, double> measured;

    const QString pdf = dir_.filePath("width.pdf");
    QCOMPARE(QString::fromStdString(WritePageFile(pdf.toStdString(), draw)), QString());
    measured["PDF"] = InkTwips(PdfPiece(pdf, PieceX, PieceY, PieceW, PieceH), 2);

    const QString png = dir_.filePath("width.png");
    QCOMPARE(QString::fromStdString(WritePageFile(png.toStdString(), draw)), QString());
    const double pngTwips = 1440 / PngPageDpi;
    const QImage page(png);
    measured["PNG"] = InkTwips(page.copy(int(PieceX / pngTwips), int(PieceY / pngTwips), int(PieceW / pngTwips),
                                         int(PieceH / pngTwips)),
                               pngTwips);

    const QString svg = dir_.filePath("width.svg");
    QCOMPARE(QString::fromStdString(WritePageFile(svg.toStdString(), draw)), QString());
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    renderer.setViewBox(QRectF(PieceX, PieceY, PieceW, PieceH));
    QImage svgPiece(int(PieceW / 2), int(PieceH / 2), QImage::Format_RGB32);
    svgPiece.fill(Qt::white);
    {
        QPainter painter(&svgPiece);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    measured["SVG"] = InkTwips(svgPiece, 2);

    // The printer's page is its printable area: the line lies lower on the paper by the margin, which
    // the taller piece takes in.
    const QString printed = dir_.filePath("printer-width.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::A4));
    {
        PrinterSurface surface(printer);
        draw(surface);
        QVERIFY(surface.EndDoc());
    }
    measured["printer"] = InkTwips(PdfPiece(printed, PieceX, PieceY, PieceW, PieceH + 1600), 2);

    for (const auto& [surface, width] : measured) {
        // Within a fifth of a PNG pixel, where the edges are antialiased.
        QVERIFY2(std::abs(width - twips) <= 2.5,
                 qPrintable(QString("%1: %2 twips, not %3").arg(surface).arg(width).arg(twips)));
    }
}

// A sheet that goes on past the bottom of the page: the PDF holds every page, the PNG and SVG exports
// give a file a page, on A4 and on US Letter paper.
void TestPrintQt::longSheetGivesSeveralPages() {
    auto draw = [](PageSurface& page) {
        page.SetPosition(800, 900);
        for (int line = 1; line <= 120; ++line) {
            page.EnsureRoom(page.TextHeight());
            page.SetCurrentX(800);
            page.Print("Line " + std::to_string(line));
        }
    };
    for (const auto& [name, paper] : {std::pair{"a4", Paper::A4}, std::pair{"letter", Paper::Letter}}) {
        const std::string base = dir_.filePath(QString("long-%1").arg(name)).toStdString();
        QCOMPARE(QString::fromStdString(WritePageFile(base + ".pdf", draw, paper)), QString());
        const QString text = lexorin::test::PdfText(QString::fromStdString(base + ".pdf"));
        QVERIFY(text.count('\f') >= 3);
        for (int line = 1; line <= 120; ++line)
            QCOMPARE(text.count(QRegularExpression(QString("Line %1\\b").arg(line))), 1);

        QCOMPARE(QString::fromStdString(WritePageFile(base + ".png", draw, paper)), QString());
        QVERIFY(!QFile::exists(QString::fromStdString(base + ".png")));
        const QImage first(QString::fromStdString(PageFilePath(base + ".png", 1)));
        const PaperSize size = PaperSizeOf(paper);
        QCOMPARE(first.size(), QSize(int(std::ceil(size.width * PngPageDpi / 1440 - 1e-9)),
                                     int(std::ceil(size.height * PngPageDpi / 1440 - 1e-9))));
        QVERIFY(QFile::exists(QString::fromStdString(PageFilePath(base + ".png", 3))));

        QCOMPARE(QString::fromStdString(WritePageFile(base + ".svg", draw, paper)), QString());
        for (int page = 1; page <= 3; ++page)
            QVERIFY(QSvgRenderer(QString::fromStdString(PageFilePath(base + ".svg", page))).isValid());
    }
}

QTEST_MAIN(TestPrintQt)
#include "test_print_qt.moc"
