// An A4 page of 2,000 characters of flowed text, to PDF (in memory) and to a 150 dpi PNG.

#include "bench.h"

#include "print/flow_text.h"
#include "print/qt/painter_surfaces.h"

#include <QGuiApplication>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

using namespace lexorin;

namespace {

// Adds words until the text holds at least 2,000 UTF-8 characters: bytes whose top two bits are 10
// are continuation bytes and are not counted, so "ü" (two bytes) counts once.
std::string SampleText() {
    const std::string words[] = {"Der",     "kleine",     "Fuchs",  "läuft",   "schnell",  "über", "die",
                                 "Wiese,",  "während",    "die",    "Sonne",   "hinter",   "den",  "Bergen",
                                 "langsam", "untergeht.", "Kinder", "spielen", "fröhlich", "am",   "Ufer."};
    std::string text;
    std::size_t i = 0, characters = 0;
    while (characters < 2000) {
        const std::string& w = words[i++ % std::size(words)];
        text += w;
        // i was already advanced, so the CRLF follows words 17, 34, 51 and so on; the CRLF counts
        // as two characters.
        text += (i % 17 == 0) ? "\r\n" : " ";
        // The whole text is recounted after each word rather than kept as a running total.
        characters = 0;
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return text;
}

// The machine may be shared: the processor time of one run, beside the wall time of bench.h.
template <typename Body> void MedianCpu(const char* name, int runs, Body&& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        body(i);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        // The same conversion as in bench_crossword: a negative nanosecond difference balances the
        // carried second.
        times.push_back((b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-60s median %9.3f ms of processor time\n", name, times[times.size() / 2]);
}

// Draws a heading, then the text in a second font below it, both through FlowText with their own
// flow settings.
void DrawPage(PageSurface& page, const std::string& text) {
    page.SetFont({"Arial", 16, true, false});
    page.SetPosition(800, 900);
    FlowText(page, "Lies den Text und finde die versteckten Wörter.", HeadingFlow());
    page.SetFont({"Times New Roman", 12, false, false});
    page.SetPosition(800, 2000);
    FlowText(page, text, CodeBreakerFlow(SheetKind::Worksheet, true, false, false));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string text = SampleText();

    std::size_t pdfSize = 0, pngSize = 0;
    // The sizes are kept so that the exit status can check that both outputs are non-empty.
    bench::MedianMilliseconds("A4 page, 2000 characters of flowed text, to PDF", 30, [&](int) {
        PdfSurface pdf;
        DrawPage(pdf, text);
        pdf.EndDoc();
        pdfSize = std::size_t(pdf.Bytes().size());
    });
    bench::MedianMilliseconds("A4 page, 2000 characters of flowed text, to a 150 dpi PNG", 30, [&](int) {
        // The image surface takes the A4 size in twips and the PNG resolution.
        ImageSurface png(A4WidthTwips, A4HeightTwips, PngPageDpi);
        DrawPage(png, text);
        png.EndDoc();
        pngSize = std::size_t(png.PngBytes().size());
    });
    // The same work as the wall-time PDF run, timed in processor time.
    MedianCpu("  the same, PDF", 30, [&](int) {
        PdfSurface pdf;
        DrawPage(pdf, text);
        pdf.EndDoc();
    });
    MedianCpu("  the same, PNG", 30, [&](int) {
        ImageSurface png(A4WidthTwips, A4HeightTwips, PngPageDpi);
        DrawPage(png, text);
        png.EndDoc();
        pngSize = std::size_t(png.PngBytes().size());
    });
    // The PNG run again without calling PngBytes, so comparing the two lines shows what PngBytes
    // adds.
    MedianCpu("  of which drawing the 150 dpi page", 30, [&](int) {
        ImageSurface png(A4WidthTwips, A4HeightTwips, PngPageDpi);
        DrawPage(png, text);
        png.EndDoc();
    });
    std::printf("PDF %zu bytes, PNG %zu bytes\n", pdfSize, pngSize);
    // Exit status 1 if either the PDF or the PNG came out empty.
    return pdfSize > 0 && pngSize > 0 ? 0 : 1;
}
