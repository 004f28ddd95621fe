// The Text Maze reader on any bytes: its own format and the imports, then everything a document read
// from a damaged file is used for (writing, the solution line, the sheets) must stay inside the grid.

#include "maze/maze_builder.h"
#include "maze/maze_document.h"
#include "maze/maze_sheets.h"
#include "print/recording_surface.h"

#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    if (size == 0) return 0;
    // The first byte picks the file type, the rest is the file.
    static constexpr std::string_view extensions[] = {"txm", "txs", "txc", "txt"};
    const std::string_view ext = extensions[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    MazeDocument doc;
    const bool ok = !ReadMazeDocument(bytes, ext, doc);
    if (doc.GridColumns < 2 || doc.GridColumns > 20 || doc.GridRows < 2 || doc.GridRows > 20 || doc.CellCount() > 400)
        std::abort();
    for (const int c : SolutionPath(doc, 400))
        if (c < 1 || c > doc.CellCount()) std::abort();
    if (ok)
        fuzz::CheckRoundTrip(
            doc, [](const std::string& b, MazeDocument& d) { return !ReadMazeDocument(b, "txm", d); },
            WriteMazeDocument);
    return 0;
}
