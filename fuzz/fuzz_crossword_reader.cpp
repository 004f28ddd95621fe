// Any bytes, read as a crossword document and as each import, then written, numbered and drawn:
// nothing may crash, hang or read outside an array.

#include "crossword/file_format.h"
#include "crossword/sheets.h"
#include "crossword/tool_entry.h"
#include "print/recording_surface.h"

#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::string_view extension : {"lxx", "lxs", "lxw", "txt"}) {
        const auto read = ReadCrossword(bytes, extension);
        if (!read.Ok) continue;
        fuzz::CheckRoundTrip(
            read.Document,
            [](const std::string& b, CrosswordDocument& d) {
                auto r = ReadCrossword(b, "lxx");
                d = r.Document;
                return r.Ok;
            },
            WriteCrossword);
    }
    return 0;
}
