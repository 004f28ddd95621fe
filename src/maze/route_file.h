#pragma once
// The prepared route files of the data folder's Routes folder: "<letter><bucket>.txt", a sequence of
// decimal integers separated by commas, blanks or line breaks: the grid's columns and rows, then the
// cells of the route in order. The program only reads them; tools/make_routes writes them with
// WriteRouteFile.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

struct RouteData {
    int columns = 0;
    int rows = 0;
    std::vector<int> cells; ///< 1-based cell numbers, in route order
    bool operator==(const RouteData&) const = default;
};

/// Reads the grid size and at most `maxCells` route entries (numbers beyond are not read, whatever
/// follows them). Nothing when the bytes before them are not such a sequence of numbers.
std::optional<RouteData> ParseRouteFile(std::string_view bytes, int maxCells);

/// The bytes of a route file: "columns,rows", then the cells twenty to a line, comma-separated,
/// every line ending in CR LF.
std::string WriteRouteFile(const RouteData& route);

/// The file name of a route: "A36.txt", "E212.txt".
std::string RouteFileName(char letter, int bucket);

/// Checks the first `length` entries against what the engine requires of a route: at least that many
/// entries, a grid of 2 to 20 cells across and down and at most 400 cells, cells inside it and all different, the first the
/// top-left cell, each a neighbour of the one before, and for a Spaced route no two cells touching
/// unless they follow each other. Returns what is wrong, or nothing.
std::optional<std::string> CheckRoute(const RouteData& route, int length, bool spaced);

} // namespace lexorin
