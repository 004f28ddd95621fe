// Text Scrambler: scrambling a long text in each style, the .txs round trip and the worksheet layout.

#include "bench.h"
#include "print/recording_surface.h"
#include "textscrambler/document.h"
#include "textscrambler/engine.h"
#include "textscrambler/sheets.h"

#include <string>

using namespace lexorin;

namespace {

// 400 lines of text: phrases of up to 50 words, commas and full stops, hyphenated words.
std::string LongText() {
    // 400 lines of 50 words, "well-known" at w = 3, 10, 17, ... and "strawberry" otherwise; odd
    // lines end with ". " and even lines with ",", giving 400 x 50 = 20,000 words.
    std::string text;
    for (int line = 0; line < 400; ++line) {
        for (int w = 0; w < 50; ++w) text += (w ? " " : "") + std::string(w % 7 == 3 ? "well-known" : "strawberry");
        text += line % 2 ? ". " : ",";
        text += "\r\n";
    }
    return text;
}

// 50 lines, the most style 3 takes.
std::string FiftyLines() {
    std::string text;
    // Lines numbered 0 to 49, each ending in CRLF.
    for (int line = 0; line < 50; ++line) text += "This is line number " + std::to_string(line) + " of the text.\r\n";
    return text;
}

} // namespace

int main() {
    const std::string text = LongText();
    // One clock is shared by every scramble in the benchmark.
    SteadyClock clock;
    for (int style : {ScrambleLetters, ScrambleWords}) {
        const std::string name = std::string("MakeScramble ") + (style == ScrambleLetters ? "letters" : "words") +
                                 ", 20000 words in phrases of 50";
        bench::MedianMilliseconds(name.c_str(), 21, [&](int i) {
            RandomSource random(static_cast<std::uint64_t>(i) + 1);
            MakeScramble(text, style, random, clock);
        });
    }
    bench::MedianMilliseconds("MakeScramble lines, 50 lines", 201, [&](int i) {
        RandomSource random(static_cast<std::uint64_t>(i) + 1);
        // FiftyLines is built inside the timed body, so making the text is timed too.
        MakeScramble(FiftyLines(), ScrambleLines, random, clock);
    });

    // Scrambled once with seed 1 before the file and worksheet benchmarks, so both handle a made
    // scramble.
    TextScramblerDocument doc;
    SetScramblerText(doc, text);
    RandomSource random(1);
    MakeScramble(doc, random, clock);
    const std::string bytes = WriteScramblerFile(doc);
    bench::MedianMilliseconds("write and read a .txs of 20000 words", 51, [&](int) {
        TextScramblerDocument back;
        ReadScramblerDocument(WriteScramblerFile(doc), "txs", back);
    });
    bench::MedianMilliseconds("worksheet of 20000 words on a recording surface", 11, [&](int) {
        RecordingSurface page;
        DrawScramblerWorksheet(page, doc, CodePage::Western1252);
    });
    return 0;
}
