// Feeds any bytes to the Wordsearch reader (own format and the three imports) and checks that what
// it read stays inside the grid and can be written and drawn.
#include "print/recording_surface.h"
#include "wordsearch/document.h"
#include "wordsearch/sheets.h"

#include "round_trip.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    if (size == 0)
        return 0;
    // The first byte chooses the reader, as the file name's extension does.
    static constexpr std::string_view kinds[] = {"lxw", "lxx", "lxs", "txt"};
    const std::string_view kind = kinds[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    WordsearchDocument doc;
    ClearForOpen(doc);
    const bool ok = ReadWordsearchDocument(bytes, kind, doc).ok;
    if (doc.GridColumns < 1 || doc.GridColumns > 20 || doc.GridRows < 1 || doc.GridRows > 20)
        std::abort();
    for (int cell = 0; cell < doc.CellCount(); ++cell) {
        const int code = doc.LetterGrid[static_cast<std::size_t>(cell)];
        if (code < -1 || code > 255)
            std::abort();
    }
    if (!ok)
        return 0;
    fuzz::CheckRoundTrip(
        doc,
        [](const std::string& b, WordsearchDocument& d) {
            ClearForOpen(d);
            return ReadWordsearchDocument(b, "lxw", d).ok;
        },
        WriteWordsearchDocument);
    return 0;
}
