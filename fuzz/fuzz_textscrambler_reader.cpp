// Any bytes through the Text Scrambler's reader (own format and imports); what reads cleanly must write
// back to a file that reads the same, and the text it holds must scramble without a fault in every style.

#include "textscrambler/document.h"
#include "textscrambler/engine.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A clock that moves a little on every read, so a retry bound is reached quickly.
class TickingClock final : public lexorin::Clock {
public:
    double Seconds() override { return now_ += 0.01; }

private:
    double now_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::string_view extension : {"txs", "txm", "txc", "txt"}) {
        TextScramblerDocument doc;
        if (ReadScramblerDocument(bytes, extension, doc)) continue;
        const std::string written = WriteScramblerFile(doc);
        TextScramblerDocument back;
        if (ReadScramblerDocument(written, "txs", back) || !(back == doc)) std::abort();
        if (extension != "txs" || doc.ScramblerText.size() > 2000) continue;
        for (int style : {ScrambleLetters, ScrambleWords, ScrambleLines}) {
            RandomSource random(size);
            TickingClock clock;
            const auto outcome = MakeScramble(doc.ScramblerText, style, random, clock);
            if (outcome.scrambledText.find_first_of("*#") != std::string::npos) std::abort();
        }
    }
    return 0;
}
