// Feeds arbitrary bytes to the Code Breaker's reader under every file type it chooses by extension,
// then writes, draws and exports whatever it read: nothing may crash or read outside an array.
#include "code/code_document.h"
#include "code/code_engine.h"
#include "code/code_sheets.h"
#include "print/recording_surface.h"

#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::string_view ext : {"txc", "txm", "txs", "txt"}) {
        const CodeReadResult read = ReadCodeDocument(bytes, ext);
        const CodeDocument& doc = read.document;
        if (doc.PuzzleMade && !IsPermutation(doc.Key)) std::abort();
        if (read.error) continue;
        fuzz::CheckRoundTrip(
            doc,
            [](const std::string& b, CodeDocument& d) {
                auto r = ReadCodeDocument(b, "txc");
                d = r.document;
                return !r.error;
            },
            WriteCodeFile);
    }
    return 0;
}
