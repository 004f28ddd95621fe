#pragma once
// Shapes of the wordsearch grid. A shape is a mask: the cells cut away (they never receive letters)
// and, for the octagon, the hexagon and the diamond, the corner cells of the outline in drawing order,
// which the sheets join to draw the border.
//
// Built-in shapes live in files "Shape<number><width>.txt" in the shapes folder; an own shape is a
// ".shp" file for a 20 x 20 grid drawn in the shape editor. Both hold decimal numbers one to a line.

#include "wordsearch/document.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

inline constexpr int ShapeRectangle = 0;
inline constexpr int ShapeOctagon = 1;
inline constexpr int ShapeHexagon = 2;
inline constexpr int ShapeCircle = 3;
inline constexpr int ShapeDiamond = 4;
inline constexpr int ShapeOwn = 6;

struct ShapeMask {
    std::vector<int> cutAway; ///< cell numbers, row x width + column
    std::vector<int> corners; ///< outline corner cells in drawing order (8, 6 or 4; none for others)
    bool operator==(const ShapeMask&) const = default;
};

/// Outline corners a built-in shape carries: 8, 6, 0 and 4 for shapes 1 to 4; 0 for any other.
int ShapeCornerCount(int shape);
/// "Shape112.txt" for the octagon in a 12 x 12 grid.
std::string BuiltInShapeFileName(int shape, int width);

/// Reads a built-in shape file for a grid of `cells` cells: N, N cells, then the shape's corners.
/// Nothing when the file is damaged (a count or cell outside the grid, a missing number).
std::optional<ShapeMask> ReadBuiltInShape(std::string_view bytes, int shape, int cells);
std::string WriteBuiltInShape(const ShapeMask& mask);

/// Reads an own shape file (20 x 20): N (at least 1), then N cells 0 to 399. Nothing when damaged.
std::optional<std::vector<int>> ReadOwnShape(std::string_view bytes);
/// The bytes of an own shape file: the count, then the cells in rising order (duplicates once).
std::string WriteOwnShape(std::vector<int> cutAway);

/// The grid sizes a shape allows, as the options dialog sets them: a built-in shape makes the grid
/// square (the larger side, at least 10 cells), the diamond odd (10 becomes 11, an even width one
/// less); an own shape makes it 20 x 20. The rectangle keeps any size.
void FitGridToShape(int shape, int& columns, int& rows);

/// Reads a shape file. A document names its own shape's path, so only a regular file of a shape
/// file's size (at most 64 KB) is read: a path to a device or a pipe cannot hang or exhaust the program.
FileError ReadShapeFileBytes(const std::string& path, std::string& bytes);

/// Where shape files come from: the shapes folder of built-in files, and how a file is read
/// (the file system, or a table in a test).
struct ShapeFiles {
    std::string shapesFolder; ///< ends with a separator
    std::function<FileError(const std::string& path, std::string& bytes)> read = ReadShapeFileBytes;
};

/// The shapes folder of the program's data folder: $LEXORIN_DATA_DIR/Shapes/, else "data/Shapes"
/// beside the executable or one or two folders up, else the installed share folder.
ShapeFiles DefaultShapeFiles();

/// Applies the document's shape to its grid: an own shape first makes the grid 20 x 20; every
/// cut-away cell becomes -1 in LetterGrid, and the outline corners go into WordFirstCell 51 onward.
/// False when the shape's file cannot be read or does not fit the grid (nothing is then changed
/// beyond the own shape's size). Shape 0 and unknown numbers apply nothing and succeed.
bool ApplyShapeMask(WordsearchDocument& doc, const ShapeFiles& files);

} // namespace lexorin
