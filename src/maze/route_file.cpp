/*
 * Parses, writes, names and checks prepared route files. ParseRouteFile scans decimal numbers
 * separated by commas and whitespace, stopping after the grid size plus maxCells entries.
 * WriteRouteFile emits the same layout, twenty cells to a line. CheckRoute tests a route against
 * the grid limits and MazeNeighbours, recording each cell's place in the route so the Spaced check
 * can find cells that touch.
 */
#include "maze/route_file.h"

#include "maze/maze_builder.h"

#include <vector>

namespace lexorin {

std::optional<RouteData> ParseRouteFile(std::string_view bytes, int maxCells) {
    RouteData route;
    // Two numbers for the grid plus the route; a negative maxCells reads the grid size only. With
    // maxCells 36, parsing stops after 38 numbers, so whatever follows is never examined.
    const std::size_t wanted = 2 + static_cast<std::size_t>(maxCells < 0 ? 0 : maxCells);
    std::vector<int> numbers;
    std::size_t i = 0;
    while (numbers.size() < wanted) {
        while (i < bytes.size() && (bytes[i] == ',' || bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' ||
                                    bytes[i] == '\n'))
            ++i;
        if (i >= bytes.size()) break;
        if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
        long value = 0;
        while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
            value = value * 10 + (bytes[i] - '0');
            // The cap keeps the running value from overflowing on a long run of digits.
            if (value > 100000) return std::nullopt; // far past any cell number
            ++i;
        }
        // A number ends at a separator (or the end); "12x" is not a number.
        if (i < bytes.size() && bytes[i] != ',' && bytes[i] != ' ' && bytes[i] != '\t' && bytes[i] != '\r' &&
            bytes[i] != '\n')
            return std::nullopt;
        numbers.push_back(static_cast<int>(value));
    }
    // Fewer than two numbers means there is no grid size. A route shorter than maxCells is
    // accepted here and measured later by CheckRoute.
    if (numbers.size() < 2) return std::nullopt;
    route.columns = numbers[0];
    route.rows = numbers[1];
    route.cells.assign(numbers.begin() + 2, numbers.end());
    return route;
}

std::string WriteRouteFile(const RouteData& route) {
    std::string text = std::to_string(route.columns) + "," + std::to_string(route.rows) + "\r\n";
    for (std::size_t i = 0; i < route.cells.size(); ++i) {
        text += std::to_string(route.cells[i]);
        // A line break follows every twentieth cell and the last one, so 45 cells give lines of
        // 20, 20 and 5.
        text += (i + 1 == route.cells.size() || i % 20 == 19) ? "\r\n" : ",";
    }
    return text;
}

std::string RouteFileName(char letter, int bucket) { return std::string(1, letter) + std::to_string(bucket) + ".txt"; }

std::optional<std::string> CheckRoute(const RouteData& route, int length, bool spaced) {
    const int w = route.columns;
    const int h = route.rows;
    // Each side at least 2, as a saved maze must have to be read back.
    if (w < 2 || h < 2 || w > MazeMaxSide || h > MazeMaxSide || w * h > MazeMaxCells)
        return "the grid " + std::to_string(w) + " x " + std::to_string(h) + " is not within 2 x 2 to 20 x 20";
    // Only the first length entries are checked, and extra entries are allowed.
    if (length < 0 || static_cast<int>(route.cells.size()) < length)
        return "the route holds " + std::to_string(route.cells.size()) + " cells, not " + std::to_string(length);
    if (length == 0) return std::nullopt;
    if (route.cells[0] != 1) return std::string("the route does not start in the top-left cell");
    std::vector<int> position(static_cast<std::size_t>(w * h + 1), 0); // 1-based place in the route, 0 unused
    for (int i = 0; i < length; ++i) {
        const int c = route.cells[static_cast<std::size_t>(i)];
        const std::string where = "entry " + std::to_string(i + 1) + " (cell " + std::to_string(c) + ")";
        if (c < 1 || c > w * h) return where + " lies outside the grid";
        // A nonzero position means this cell already appeared earlier in the route.
        if (position[static_cast<std::size_t>(c)]) return where + " repeats a cell";
        if (i > 0 && !MazeNeighbours(route.cells[static_cast<std::size_t>(i - 1)], c, w))
            return where + " is not a neighbour of the cell before";
        position[static_cast<std::size_t>(c)] = i + 1;
    }
    if (spaced) {
        for (int i = 0; i < length; ++i) {
            const int c = route.cells[static_cast<std::size_t>(i)];
            for (const int other : {c + 1, c - 1, c + w, c - w}) {
                // The range test drops numbers off the grid, and MazeNeighbours decides whether c
                // ± 1 and c ± w are adjacent to c.
                if (other < 1 || other > w * h || !MazeNeighbours(c, other, w)) continue;
                const int at = position[static_cast<std::size_t>(other)];
                // position is 1-based while i is 0-based, so at == i is the entry before and at ==
                // i + 2 the entry after. For entry 5 (i = 4), neighbours at positions 4 and 6 may
                // touch; any other occupied neighbour fails.
                if (at && at != i && at != i + 2)
                    return "entries " + std::to_string(i + 1) + " and " + std::to_string(at) + " touch";
            }
        }
    }
    return std::nullopt;
}

} // namespace lexorin
