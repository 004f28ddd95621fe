// Writes the built-in wordsearch shape files: an octagon, a hexagon with flat top and bottom, a
// circle and a diamond inscribed in the square grid, for every grid size the options allow (10 to
// 20; the diamond at the odd sizes 11 to 19).
//
//   make_shapes OUTPUT_FOLDER [--show]
//
// A polygon's corners are cells on the grid's outer cells, so the border joining them runs through
// cut-away cells around the letters; a cell stays in the shape when its centre lies at least half a
// cell inside every side. The circle is cut by the circle the printed worksheet draws (centred on
// the grid, its radius 200 twips for each column) so that no letter touches it.
//
// The files are committed under data/Shapes; run this again only when a shape is to change.

#include "text/fields.h"
#include "wordsearch/shapes.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using lexorin::ShapeMask;

struct Corner {
    int row;
    int column;
};

ShapeMask PolygonMask(int n, const std::vector<Corner>& corners) {
    double cx = 0, cy = 0;
    for (const Corner& c : corners) {
        cx += c.column;
        cy += c.row;
    }
    cx /= static_cast<double>(corners.size());
    cy /= static_cast<double>(corners.size());
    ShapeMask mask;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            bool inside = true;
            for (std::size_t i = 0; i < corners.size() && inside; ++i) {
                const Corner& a = corners[i];
                const Corner& b = corners[(i + 1) % corners.size()];
                const double ex = b.column - a.column, ey = b.row - a.row;
                const double length = std::hypot(ex, ey);
                const auto side = [&](double x, double y) { return (ex * (y - a.row) - ey * (x - a.column)) / length; };
                const double towardsCentre = side(cx, cy) > 0 ? 1 : -1;
                inside = side(c, r) * towardsCentre >= 0.5;
            }
            if (!inside)
                mask.cutAway.push_back(r * n + c);
        }
    }
    for (const Corner& c : corners)
        mask.corners.push_back(c.row * n + c.column);
    return mask;
}

ShapeMask Octagon(int n) {
    const int a = static_cast<int>(std::lround((n - 1) / (2 + std::sqrt(2.0))));
    const int e = n - 1;
    return PolygonMask(n, {{0, a}, {0, e - a}, {a, e}, {e - a, e}, {e, e - a}, {e, a}, {e - a, 0}, {a, 0}});
}

ShapeMask Hexagon(int n) {
    const int a = static_cast<int>(std::lround((n - 1) / 4.0));
    const int e = n - 1;
    const int m = e / 2;
    // Corners in drawing order: top left, top right, right point, bottom right, bottom left, left point.
    return PolygonMask(n, {{0, a}, {0, e - a}, {m, e}, {e, e - a}, {e, a}, {m, 0}});
}

ShapeMask Diamond(int n) {
    const int e = n - 1;
    const int m = e / 2;
    return PolygonMask(n, {{0, m}, {m, e}, {e, m}, {m, 0}});
}

ShapeMask Circle(int n) {
    // In twips of the printed worksheet: a letter's centre lies about 80 right of its cell's left
    // edge and 130 below its top, and the border circle has the radius 200n. The cut is centred on
    // the middle letter so that the shape is symmetric; the border circle lies within 150 twips of it, and no
    // letter comes nearer to it than 240 twips.
    const double cx = 440.0 * (n - 1) / 2 + 80, cy = 400.0 * (n - 1) / 2 + 130, radius = 200.0 * n;
    ShapeMask mask;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const double d = std::hypot(440.0 * c + 80 - cx, 400.0 * r + 130 - cy);
            if (d >= radius - 240)
                mask.cutAway.push_back(r * n + c);
        }
    }
    return mask;
}

void Show(const ShapeMask& mask, int n) {
    std::vector<char> cells(static_cast<std::size_t>(n * n), 'o');
    for (int cell : mask.cutAway)
        cells[static_cast<std::size_t>(cell)] = '.';
    for (std::size_t i = 0; i < mask.corners.size(); ++i)
        cells[static_cast<std::size_t>(mask.corners[i])] = static_cast<char>('1' + i);
    for (int r = 0; r < n; ++r)
        std::printf("%.*s\n", n, &cells[static_cast<std::size_t>(r * n)]);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_shapes OUTPUT_FOLDER [--show]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/')
        folder += '/';
    const bool show = argc > 2 && std::string(argv[2]) == "--show";
    int failures = 0;
    for (int shape = lexorin::ShapeOctagon; shape <= lexorin::ShapeDiamond; ++shape) {
        for (int n = 10; n <= 20; ++n) {
            if (shape == lexorin::ShapeDiamond && n % 2 == 0)
                continue;
            const ShapeMask mask = shape == lexorin::ShapeOctagon   ? Octagon(n)
                                   : shape == lexorin::ShapeHexagon ? Hexagon(n)
                                   : shape == lexorin::ShapeCircle  ? Circle(n)
                                                                    : Diamond(n);
            const std::string name = lexorin::BuiltInShapeFileName(shape, n);
            if (show) {
                std::printf("%s\n", name.c_str());
                Show(mask, n);
            }
            if (lexorin::WriteFileAtomic(folder + name, lexorin::WriteBuiltInShape(mask))) {
                std::fprintf(stderr, "make_shapes: cannot write %s%s\n", folder.c_str(), name.c_str());
                ++failures;
            }
        }
    }
    return failures ? 1 : 0;
}
