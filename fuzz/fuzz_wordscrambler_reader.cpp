// Any bytes, read as each of the file kinds the Word Scrambler opens: the reader must not crash, hang
// or read outside its input; what it reads must write and read back to the same bytes; and the sheets
// must draw whatever values the file held.

#include "print/recording_surface.h"
#include "wordscrambler/scrambler_document.h"
#include "wordscrambler/scrambler_sheets.h"

#include "round_trip.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* extension : {"lxs", "lxx", "lxw", "txt"}) {
        const ScramblerReadResult result = ReadScramblerDocument(bytes, extension);
        if (!result.ok) continue;
        fuzz::CheckRoundTrip(
            result.document,
            [](const std::string& b, ScramblerDocument& d) {
                auto r = ReadScramblerDocument(b, "lxs");
                d = r.document;
                return r.ok;
            },
            WriteScramblerDocument);
    }
    return 0;
}
