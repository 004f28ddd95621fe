// Feeds any bytes to the two shape-file readers and applies what they accept to a grid.
#include "wordsearch/shapes.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    if (size == 0)
        return 0;
    const int shape = 1 + data[0] % 4;
    const int width = 10 + data[0] / 4 % 11;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (const auto cells = ReadOwnShape(bytes)) {
        for (int cell : *cells)
            if (cell < 0 || cell >= 400)
                std::abort();
    }
    ShapeFiles files;
    files.read = [&bytes](const std::string&, std::string& out) {
        out = bytes;
        return FileError{};
    };
    for (int s : {shape, static_cast<int>(ShapeOwn)}) {
        WordsearchDocument doc;
        doc.GridColumns = doc.GridRows = width;
        doc.WordsearchShape = s;
        doc.OwnShapePath = "own.shp";
        if (ApplyShapeMask(doc, files)) {
            for (int i = 51; i <= 58; ++i)
                if (doc.WordFirstCell[static_cast<std::size_t>(i)] >= doc.CellCount())
                    std::abort();
        }
    }
    return 0;
}
