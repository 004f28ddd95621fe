/*
 * Reads and writes the two kinds of shape file, chooses the grid sizes a shape allows and stamps a
 * shape onto a document. Files are lists of numbers read through FieldReader with range bounds: a
 * built-in file holds a count, the cut-away cells and a shape-dependent number of corners, an own
 * file only the count and cells. ApplyShapeMask picks the file, reads it through a ShapeFiles
 * reader, then writes the cells into LetterGrid and the corners into WordFirstCell from 51.
 */
#include "wordsearch/shapes.h"

#include "text/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace lexorin {

// Only shapes 1, 2 and 4 have corners; the circle, rectangle, own shape and any other number fall
// to 0, so no corner numbers are read for them.
int ShapeCornerCount(int shape) {
    switch (shape) {
    case ShapeOctagon:
        return 8;
    case ShapeHexagon:
        return 6;
    case ShapeDiamond:
        return 4;
    default:
        return 0;
    }
}

// Shape and width are joined without a separator: shape 4 at width 11 gives "Shape411.txt".
std::string BuiltInShapeFileName(int shape, int width) {
    return "Shape" + std::to_string(shape) + std::to_string(width) + ".txt";
}

std::optional<ShapeMask> ReadBuiltInShape(std::string_view bytes, int shape, int cells) {
    FieldReader reader(bytes);
    ShapeMask mask;
    // The count may equal cells, every cell cut away; Ok is checked before the count sizes the
    // reserve and the loop.
    const int count = reader.ReadNumber(0, cells);
    if (!reader.Ok())
        return std::nullopt;
    mask.cutAway.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        mask.cutAway.push_back(reader.ReadNumber(0, cells - 1));
    for (int i = 0; i < ShapeCornerCount(shape); ++i)
        mask.corners.push_back(reader.ReadNumber(0, cells - 1));
    if (!reader.Ok())
        return std::nullopt;
    return mask;
}

// The corner count is not written, so the bytes read back equal only when corners holds
// ShapeCornerCount entries for the shape.
std::string WriteBuiltInShape(const ShapeMask& mask) {
    FieldWriter writer;
    writer.Number(static_cast<std::int64_t>(mask.cutAway.size()));
    for (int cell : mask.cutAway)
        writer.Number(cell);
    for (int cell : mask.corners)
        writer.Number(cell);
    return writer.Take();
}

std::optional<std::vector<int>> ReadOwnShape(std::string_view bytes) {
    FieldReader reader(bytes);
    const int count = reader.ReadNumber(1, WordsearchCells);
    if (!reader.Ok())
        return std::nullopt;
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        cells.push_back(reader.ReadNumber(0, WordsearchCells - 1));
    if (!reader.Ok())
        return std::nullopt;
    return cells;
}

// Taken by value to be sorted: {7, 3, 7} writes the count 2, then 3 and 7.
std::string WriteOwnShape(std::vector<int> cutAway) {
    std::sort(cutAway.begin(), cutAway.end());
    cutAway.erase(std::unique(cutAway.begin(), cutAway.end()), cutAway.end());
    FieldWriter writer;
    writer.Number(static_cast<std::int64_t>(cutAway.size()));
    for (int cell : cutAway)
        writer.Number(cell);
    return writer.Take();
}

FileError ReadShapeFileBytes(const std::string& path, std::string& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        return FileError{FileError::FileNotFound};
    // file_size runs only for a regular file, and its own error also counts as a bad mode.
    if (!fs::is_regular_file(status) || fs::file_size(path, ec) > 64 * 1024 || ec)
        return FileError{FileError::BadFileMode};
    return ReadFileBytes(path, bytes);
}

void FitGridToShape(int shape, int& columns, int& rows) {
    if (shape == ShapeOwn) {
        columns = rows = WordsearchMaxSide;
        return;
    }
    if (shape < ShapeOctagon || shape > ShapeDiamond)
        return;
    columns = std::max({columns, rows, 10});
    // The diamond needs an odd width; 10 goes up to 11 to stay at least 10, other even widths go
    // down: 12 becomes 11, 13 stays.
    if (shape == ShapeDiamond)
        columns = columns == 10 ? 11 : columns - (columns % 2 == 0 ? 1 : 0);
    rows = columns;
}

namespace {

std::string FindShapesFolder() { return ProgramDataFolder() + "Shapes/"; }

} // namespace

ShapeFiles DefaultShapeFiles() {
    ShapeFiles files;
    files.shapesFolder = FindShapesFolder();
    return files;
}

bool ApplyShapeMask(WordsearchDocument& doc, const ShapeFiles& files) {
    const int shape = doc.WordsearchShape;
    if (shape == ShapeOwn) {
        // Set before the file is read, so the grid stays 20 x 20 even when reading fails.
        doc.GridColumns = WordsearchMaxSide;
        doc.GridRows = WordsearchMaxSide;
        std::string bytes;
        if (doc.OwnShapePath.empty() || files.read(doc.OwnShapePath, bytes))
            return false;
        const auto cells = ReadOwnShape(bytes);
        if (!cells)
            return false;
        for (int cell : *cells)
            doc.LetterGrid[static_cast<std::size_t>(cell)] = -1;
        return true;
    }
    if (shape < ShapeOctagon || shape > ShapeDiamond)
        return true;
    std::string bytes;
    if (files.read(files.shapesFolder + BuiltInShapeFileName(shape, doc.GridColumns), bytes))
        return false;
    // Clamping each side bounds the area, so no cell number accepted from the file lies past it.
    const int cells =
        std::clamp(doc.GridColumns, 0, WordsearchMaxSide) * std::clamp(doc.GridRows, 0, WordsearchMaxSide);
    const auto mask = ReadBuiltInShape(bytes, shape, cells);
    if (!mask)
        return false;
    for (int cell : mask->cutAway)
        doc.LetterGrid[static_cast<std::size_t>(cell)] = -1;
    for (std::size_t i = 0; i < mask->corners.size(); ++i)
        doc.WordFirstCell[51 + i] = mask->corners[i];
    return true;
}

} // namespace lexorin
