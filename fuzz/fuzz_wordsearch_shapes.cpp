// Feeds any bytes to the two shape-file readers: what they accept is written back to bytes that read as
// the same shape, and applying it to a grid stays inside the grid.
#include "wordsearch/shapes.h"

#include "round_trip.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    if (size == 0)
        return 0;
    // The first byte picks both: shape 1 to 4 and width 10 to 20; byte 255 gives shape 1 + 3 = 4
    // and width 10 + 63 % 11 = 18.
    const int shape = 1 + data[0] % 4;
    const int width = 10 + data[0] / 4 % 11;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (auto cells = ReadOwnShape(bytes)) {
        // Each cell must fall inside a grid of at most 20 by 20, from 0 to 399.
        for (int cell : *cells)
            if (cell < 0 || cell >= 400)
                std::abort();
        // The editor saves the cells once each, in rising order.
        std::sort(cells->begin(), cells->end());
        cells->erase(std::unique(cells->begin(), cells->end()), cells->end());
        fuzz::CheckRoundTrip(
            *cells,
            [](const std::string& b, std::vector<int>& back) {
                const auto again = ReadOwnShape(b);
                if (again) back = *again;
                return again.has_value();
            },
            WriteOwnShape);
        // Besides the generic round trip, the written cells must read back equal to the sorted
        // list without repeats.
        if (ReadOwnShape(WriteOwnShape(*cells)) != cells)
            std::abort();
    }
    // The built-in reader gets the chosen width squared as its cell count, 324 for width 18.
    if (const auto mask = ReadBuiltInShape(bytes, shape, width * width)) {
        if (ReadBuiltInShape(WriteBuiltInShape(*mask), shape, width * width) != mask)
            std::abort();
        fuzz::CheckRoundTrip(
            *mask,
            [shape, width](const std::string& b, ShapeMask& back) {
                const auto again = ReadBuiltInShape(b, shape, width * width);
                if (again) back = *again;
                return again.has_value();
            },
            WriteBuiltInShape);
    }
    ShapeFiles files;
    // Every path read through these files gets the fuzz bytes, so the own shape at own.shp is this
    // very input.
    files.read = [&bytes](const std::string&, std::string& out) {
        out = bytes;
        return FileError{};
    };
    // Both the chosen built-in shape and ShapeOwn are applied to a fresh grid of the chosen width.
    for (int s : {shape, static_cast<int>(ShapeOwn)}) {
        WordsearchDocument doc;
        doc.GridColumns = doc.GridRows = width;
        doc.WordsearchShape = s;
        doc.OwnShapePath = "own.shp";
        // Only when the mask is applied must WordFirstCell entries 51 to 58 name cells inside the
        // grid.
        if (ApplyShapeMask(doc, files)) {
            for (int i = 51; i <= 58; ++i)
                if (doc.WordFirstCell[static_cast<std::size_t>(i)] >= doc.CellCount())
                    std::abort();
        }
    }
    return 0;
}
