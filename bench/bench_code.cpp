// The Code Breaker: coding a long text, reading and writing its document, drawing the worksheet.
#include "bench.h"

#include "code/code_document.h"
#include "code/code_engine.h"
#include "code/code_sheets.h"
#include "print/recording_surface.h"
#include "text/codepage.h"

#include <string>

using namespace lexorin;

// Each timed body works on the shared document and random source, so repeated runs of MakeCode
// code the same text with a new random mix each time.
int main() {
    // Repeats the sample line until the text holds at least 20,000 bytes; FromUtf8 turns the
    // accented letters and the multiplication sign into Western 1252 bytes, so the text carries
    // characters outside plain ASCII.
    std::string text;
    while (text.size() < 20000)
        text += FromUtf8("Voilà très naïf: the quick brown fox jumps over the lazy dog, 3×4 times.\r\n",
                         CodePage::Western1252);

    CodeDocument doc;
    doc.CodeText = text;
    RandomSource random(1);
    bench::MedianMilliseconds("MakeCode, 20 KB text, random mix", 50, [&](int) { MakeCode(doc, CodePage::Western1252, random); });
    bench::MedianMilliseconds("RandomMixKey, vowels only, x1000", 20, [&](int) {
        for (int i = 0; i < 1000; ++i) (void)RandomMixKey(CodeVowelsOnly, true, random);
    });
    // Written once before the timing, so the reader is timed on one fixed file.
    const std::string bytes = WriteCodeFile(doc);
    bench::MedianMilliseconds("WriteCodeFile, 20 KB text", 50, [&](int) { (void)WriteCodeFile(doc); });
    bench::MedianMilliseconds("ReadCodeDocument, 20 KB text", 50, [&](int) { (void)ReadCodeDocument(bytes, "txc"); });

    // A copy cut to 2,000 characters and coded once before the timing, so every drawing run draws
    // the same made code.
    CodeDocument page = doc;
    page.CodeText = text.substr(0, 2000);
    MakeCode(page, CodePage::Western1252, random);
    CodeSheetSettings settings;
    settings.heading = "Break the code";
    settings.numberLines = true;
    bench::MedianMilliseconds("DrawCodeWorksheet, 2 KB text, recording surface", 50, [&](int) {
        RecordingSurface surface;
        DrawCodeWorksheet(surface, page, CodePage::Western1252, settings);
    });
    return 0;
}
