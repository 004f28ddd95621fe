// Generates the prepared maze routes of the data folder (data/Routes): for every Compact bucket the
// files A, B and (up to bucket 182) C, whose routes fill a grid of exactly the bucket's size, and for
// every Spaced bucket the files D and E, whose routes never touch themselves.
//
// A route starts in the top-left cell and steps to a horizontal or vertical neighbour each time. To
// make a good puzzle it must wander: many turns, no long straight runs, and the files of one bucket
// must be really different routes. The output is deterministic for a given seed.
//
// usage: make_routes OUTPUT_FOLDER [--seed N] [--only NAME]   (NAME like A36 or E212)

#include "maze/route_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::array<int, 35> CompactBuckets = {36,  42,  49,  56,  64,  72,  81,  90,  100, 110, 121, 132,
                                                140, 144, 156, 165, 169, 182, 196, 200, 210, 225, 240, 256,
                                                266, 272, 280, 289, 300, 306, 324, 342, 361, 380, 400};
constexpr std::array<int, 22> SpacedBuckets = {23, 27, 31, 35, 44, 49, 54, 65, 71, 77, 90,
                                               97, 104, 119, 127, 135, 152, 161, 170, 189, 199, 212};

using Rng = std::mt19937_64;

struct Grid {
    int w = 0;
    int h = 0;
    int Cells() const { return w * h; }
    // Neighbours of a 0-based cell, in the grid.
    int Neighbours(int c, std::array<int, 4>& out) const {
        int n = 0;
        const int x = c % w;
        const int y = c / w;
        if (x + 1 < w) out[n++] = c + 1;
        if (x > 0) out[n++] = c - 1;
        if (y + 1 < h) out[n++] = c + w;
        if (y > 0) out[n++] = c - w;
        return n;
    }
};

// ---- shape measures ----

struct Shape {
    double turnShare = 0; // turns per step
    int longestRun = 0;   // most cells in one straight line
    int zigzags = 0;      // three turns in a row alternating left/right on a run of one: staircase steps
};

int Direction(const Grid& g, int a, int b) {
    if (b == a + 1) return 0;
    if (b == a - 1) return 1;
    if (b == a + g.w) return 2;
    return 3;
}

Shape Measure(const Grid& g, const std::vector<int>& path) {
    Shape s;
    int turns = 0;
    int run = 2;
    s.longestRun = path.size() > 1 ? 2 : 1;
    for (std::size_t i = 2; i < path.size(); ++i) {
        const int d1 = Direction(g, path[i - 2], path[i - 1]);
        const int d2 = Direction(g, path[i - 1], path[i]);
        if (d1 == d2) {
            ++run;
        } else {
            ++turns;
            run = 2;
        }
        s.longestRun = std::max(s.longestRun, run);
    }
    s.turnShare = path.size() > 2 ? double(turns) / double(path.size() - 2) : 0;
    return s;
}

// How alike two routes are: the share of the shorter route's steps that the other also takes.
double SharedSteps(const std::vector<int>& a, const std::vector<int>& b) {
    std::set<std::pair<int, int>> steps;
    for (std::size_t i = 1; i < a.size(); ++i) steps.insert(std::minmax(a[i - 1], a[i]));
    std::size_t shared = 0;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 1; i < n; ++i) shared += steps.count(std::minmax(b[i - 1], b[i]));
    return n > 1 ? double(shared) / double(n - 1) : 1.0;
}

// Also alike when the first cells (where short texts lie) follow the same way.
int CommonStart(const std::vector<int>& a, const std::vector<int>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return int(i);
}

double Score(const Shape& s, int runLimit) {
    return s.turnShare - (s.longestRun > runLimit ? 0.05 * (s.longestRun - runLimit) : 0.0);
}

// ---- Compact: Hamiltonian paths by backbite moves at the free end ----

std::vector<int> Serpentine(const Grid& g) {
    std::vector<int> path;
    for (int y = 0; y < g.h; ++y)
        for (int i = 0; i < g.w; ++i) path.push_back(y * g.w + (y % 2 == 0 ? i : g.w - 1 - i));
    return path;
}

void Backbite(const Grid& g, std::vector<int>& path, std::vector<int>& where, Rng& rng, long moves) {
    const int n = int(path.size());
    std::array<int, 4> nb{};
    for (long m = 0; m < moves; ++m) {
        const int end = path[n - 1];
        const int count = g.Neighbours(end, nb);
        const int x = nb[std::uniform_int_distribution<int>(0, count - 1)(rng)];
        const int i = where[x];
        if (i == n - 2) continue;
        std::reverse(path.begin() + i + 1, path.end());
        for (int k = i + 1; k < n; ++k) where[path[k]] = k;
    }
}

void Reverse(std::vector<int>& path, std::vector<int>& where) {
    std::reverse(path.begin(), path.end());
    for (int k = 0; k < int(path.size()); ++k) where[path[k]] = k;
}

// Mixes with moves at both ends (so the start of the route changes too), then goes on until an end
// reaches the top-left cell, and turns the route to start there.
void MixBothEnds(const Grid& g, std::vector<int>& path, std::vector<int>& where, Rng& rng, long moves) {
    for (long m = 0; m < moves || (path.front() != 0 && path.back() != 0); ++m) {
        if (rng() & 1) Reverse(path, where);
        Backbite(g, path, where, rng, 1);
    }
    if (path.front() != 0) Reverse(path, where);
}

std::vector<int> MakeCompact(const Grid& g, Rng& rng, const std::vector<std::vector<int>>& others) {
    std::vector<int> best;
    double bestScore = -1e9;
    const int runLimit = 4;
    for (int candidate = 0; candidate < 16; ++candidate) {
        std::vector<int> path = Serpentine(g);
        std::vector<int> where(std::size_t(g.Cells()));
        for (int i = 0; i < g.Cells(); ++i) where[path[i]] = i;
        MixBothEnds(g, path, where, rng, 40L * g.Cells() + 4000);
        // Refine: short bursts of moves at the free end, keeping the better shape.
        double score = Score(Measure(g, path), runLimit);
        for (int round = 0; round < 400; ++round) {
            std::vector<int> trial = path;
            std::vector<int> trialWhere = where;
            Backbite(g, trial, trialWhere, rng, 1 + long(rng() % 40));
            const double trialScore = Score(Measure(g, trial), runLimit);
            if (trialScore >= score) {
                path.swap(trial);
                where.swap(trialWhere);
                score = trialScore;
            }
        }
        if (Measure(g, path).longestRun > (g.Cells() <= 100 ? 5 : 6)) continue;
        bool distinct = true;
        for (const auto& other : others)
            distinct = distinct && SharedSteps(path, other) < 0.7 && CommonStart(path, other) < 6;
        if (!distinct) continue;
        if (score > bestScore) {
            bestScore = score;
            best = path;
        }
    }
    return best;
}

// ---- Spaced: self-avoiding paths that never touch themselves, grown and rerouted ----

class SpacedSearch {
public:
    SpacedSearch(Grid g, Rng& rng) : g_(g), rng_(rng), onPath_(std::size_t(g.Cells()), 0) {}

    // Grows a route of `length` cells from the top-left cell; false when the step budget runs out.
    bool Grow(int length, long budget, std::vector<int>& out) {
        path_.assign(1, 0);
        std::fill(onPath_.begin(), onPath_.end(), 0);
        onPath_[0] = 1;
        long stuck = 0;
        std::array<int, 4> nb{};
        std::vector<std::pair<int, double>> choices;
        for (long step = 0; step < budget && int(path_.size()) < length; ++step) {
            const int end = path_.back();
            const int count = g_.Neighbours(end, nb);
            choices.clear();
            double total = 0;
            for (int k = 0; k < count; ++k) {
                const int x = nb[k];
                if (!Free(x, end)) continue;
                double weight = 1.0 + 1.5 * Contacts(x, end);
                if (path_.size() >= 2 && Direction(g_, path_[path_.size() - 2], end) != Direction(g_, end, x))
                    weight *= 2.5;
                else if (StraightRun() >= 3)
                    weight *= 0.1;
                choices.emplace_back(x, weight);
                total += weight;
            }
            if (!choices.empty()) {
                double r = std::uniform_real_distribution<double>(0, total)(rng_);
                int pick = choices.back().first;
                for (const auto& [x, weight] : choices) {
                    if (r < weight) {
                        pick = x;
                        break;
                    }
                    r -= weight;
                }
                path_.push_back(pick);
                onPath_[pick] = 1;
                continue;
            }
            // Dead end: lengthen the route inside by rerouting a short stretch through unused space, and
            // now and then take back the end, further the longer we have been stuck.
            ++stuck;
            if (path_.size() > 4 && stuck % 8 != 0) {
                Reroute();
                continue;
            }
            const int maxBack = std::min<int>(int(path_.size()) - 1, 2 + int(stuck / 64) % 12);
            const int back = std::uniform_int_distribution<int>(1, std::max(1, maxBack))(rng_);
            for (int k = 0; k < back && path_.size() > 1; ++k) {
                onPath_[path_.back()] = 0;
                path_.pop_back();
            }
        }
        if (int(path_.size()) < length) return false;
        out = path_;
        return true;
    }

    // Reshapes a finished route by rerouting stretches, keeping each change that does not make the
    // shape worse: more turns, shorter straight runs.
    void Polish(std::vector<int>& route, int rounds, int runLimit) {
        const int length = int(route.size());
        path_ = route;
        std::fill(onPath_.begin(), onPath_.end(), 0);
        for (const int c : path_) onPath_[c] = 1;
        double score = Score(Measure(g_, path_), runLimit);
        for (int round = 0; round < rounds; ++round) {
            const std::vector<int> before = path_;
            Reroute(true);
            while (int(path_.size()) > length) {
                onPath_[path_.back()] = 0;
                path_.pop_back();
            }
            const double trial = Score(Measure(g_, path_), runLimit);
            if (trial >= score) {
                score = trial;
                continue;
            }
            for (const int c : path_) onPath_[c] = 0;
            path_ = before;
            for (const int c : path_) onPath_[c] = 1;
        }
        route = path_;
    }

private:
    // Replaces the stretch between path_[i] and path_[j] by another that touches nothing else, keeping
    // the longest found (and one of the same length now and then, to reshape the route).
    void Reroute(bool takeEqual = false) {
        const int n = int(path_.size());
        const int span = std::uniform_int_distribution<int>(2, std::min(8, n - 2))(rng_);
        const int i = std::uniform_int_distribution<int>(0, n - 1 - span)(rng_);
        const int j = i + span;
        for (int k = i + 1; k < j; ++k) onPath_[path_[k]] = 0;
        from_ = path_[i];
        to_ = path_[j];
        best_.clear();
        trial_.clear();
        nodes_ = 0;
        maxInner_ = span - 1 + 8;
        Detour(from_);
        const int oldInner = span - 1;
        const bool take = int(best_.size()) > oldInner ||
                          (int(best_.size()) == oldInner && !best_.empty() && (takeEqual || rng_() % 4 == 0));
        if (take) {
            std::vector<int> rebuilt(path_.begin(), path_.begin() + i + 1);
            rebuilt.insert(rebuilt.end(), best_.begin(), best_.end());
            rebuilt.insert(rebuilt.end(), path_.begin() + j, path_.end());
            path_.swap(rebuilt);
        }
        for (int k = 0; k < int(path_.size()); ++k) onPath_[path_[k]] = 1;
    }

    void Detour(int c) {
        if (++nodes_ > 400) return;
        std::array<int, 4> nb{};
        int count = g_.Neighbours(c, nb);
        if (c != from_ && std::find(nb.begin(), nb.begin() + count, to_) != nb.begin() + count) {
            // A cell beside path_[j] must be the stretch's last: it steps straight onto path_[j].
            if (trial_.size() > best_.size()) best_ = trial_;
            return;
        }
        std::shuffle(nb.begin(), nb.begin() + count, rng_);
        for (int k = 0; k < count; ++k) {
            const int x = nb[k];
            if (x == to_) continue;
            if (onPath_[x] || int(trial_.size()) >= maxInner_) continue;
            std::array<int, 4> around{};
            const int aroundCount = g_.Neighbours(x, around);
            bool ok = true;
            for (int a = 0; a < aroundCount && ok; ++a)
                ok = !onPath_[around[a]] || around[a] == c || around[a] == to_;
            if (!ok) continue;
            onPath_[x] = 1;
            trial_.push_back(x);
            Detour(x);
            trial_.pop_back();
            onPath_[x] = 0;
        }
    }

    // A cell the route may step into from `from`: empty, and touching no route cell but `from`.
    bool Free(int x, int from) const {
        if (onPath_[x]) return false;
        std::array<int, 4> nb{};
        const int count = g_.Neighbours(x, nb);
        for (int k = 0; k < count; ++k)
            if (nb[k] != from && onPath_[nb[k]]) return false;
        return true;
    }
    // Sides and corners of x that are outside the grid or next to the route: a route that hugs what
    // is already there packs tighter.
    int Contacts(int x, int from) const {
        int contacts = 0;
        const int cx = x % g_.w;
        const int cy = x / g_.w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int nx = cx + dx;
                const int ny = cy + dy;
                if (nx < 0 || ny < 0 || nx >= g_.w || ny >= g_.h) {
                    ++contacts;
                    continue;
                }
                const int c = ny * g_.w + nx;
                if (c != from && onPath_[c]) ++contacts;
            }
        return contacts;
    }
    int StraightRun() const {
        int run = 1;
        const std::size_t n = path_.size();
        if (n < 2) return run;
        const int d = Direction(g_, path_[n - 2], path_[n - 1]);
        run = 2;
        for (std::size_t i = n - 2; i >= 1 && Direction(g_, path_[i - 1], path_[i]) == d; --i) ++run;
        return run;
    }

    Grid g_;
    Rng& rng_;
    std::vector<char> onPath_;
    std::vector<int> path_;
    std::vector<int> best_;
    std::vector<int> trial_;
    int from_ = 0;
    int to_ = 0;
    int nodes_ = 0;
    int maxInner_ = 0;
};

// Grids for a Spaced bucket, smallest first: at least 1.65 times the bucket, a little wider than tall.
std::vector<Grid> SpacedGrids(int bucket) {
    std::vector<std::pair<int, Grid>> grids;
    for (int w = 2; w <= 20; ++w)
        for (int h = 2; h <= w; ++h) {
            const int cells = w * h;
            if (cells < bucket * 165 / 100 || w - h > 2) continue;
            grids.push_back({cells, Grid{w, h}});
        }
    std::sort(grids.begin(), grids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Grid> out;
    for (const auto& [cells, grid] : grids) out.push_back(grid);
    return out;
}

std::vector<int> MakeSpaced(const Grid& g, int bucket, Rng& rng, const std::vector<std::vector<int>>& others,
                            int tries) {
    std::vector<int> best;
    double bestScore = -1e9;
    SpacedSearch search(g, rng);
    const int runLimit = 5;
    for (int t = 0; t < tries; ++t) {
        std::vector<int> path;
        if (!search.Grow(bucket, 4000L * bucket, path)) continue;
        search.Polish(path, 3000, runLimit);
        if (Measure(g, path).longestRun > runLimit + 1) continue;
        bool distinct = true;
        for (const auto& other : others)
            distinct = distinct && SharedSteps(path, other) < 0.5 && CommonStart(path, other) < 6;
        if (!distinct) continue;
        const double score = Score(Measure(g, path), runLimit);
        if (score > bestScore) {
            bestScore = score;
            best = path;
        }
    }
    return best;
}

// ---- output ----

bool WriteRoute(const std::filesystem::path& file, const Grid& g, const std::vector<int>& path) {
    lexorin::RouteData route{g.w, g.h, {}};
    for (const int cell : path) route.cells.push_back(cell + 1);
    std::ofstream out(file, std::ios::binary);
    out << lexorin::WriteRouteFile(route);
    return bool(out);
}

Grid CompactGrid(int bucket) {
    for (int w = 1; w <= 20; ++w) {
        // The most nearly square factorisation with the grid at least as wide as tall.
        const int h = bucket / w;
        if (w * h == bucket && h <= w && h <= 20) return Grid{w, h};
    }
    return Grid{};
}

std::uint64_t FileSeed(std::uint64_t seed, char letter, int bucket) {
    return seed * 1000003ULL + std::uint64_t(letter) * 10007ULL + std::uint64_t(bucket);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_routes OUTPUT_FOLDER [--seed N] [--only NAME]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::uint64_t seed = 20260101;
    std::string only;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--only") only = argv[i + 1];
    }
    std::filesystem::create_directories(folder);
    int failures = 0;

    for (const int bucket : CompactBuckets) {
        const Grid g = CompactGrid(bucket);
        const std::string letters = bucket <= 182 ? "ABC" : "AB";
        std::vector<std::vector<int>> made;
        for (const char letter : letters) {
            const std::string name = letter + std::to_string(bucket);
            Rng rng(FileSeed(seed, letter, bucket));
            auto path = MakeCompact(g, rng, made);
            if (!only.empty() && only != name) {
                made.push_back(path);
                continue;
            }
            if (path.empty() || !WriteRoute(folder / (name + ".txt"), g, path)) {
                std::fprintf(stderr, "%s: no route\n", name.c_str());
                ++failures;
                continue;
            }
            const Shape s = Measure(g, path);
            std::printf("%-5s %2dx%-2d turns %.2f longest run %d\n", name.c_str(), g.w, g.h, s.turnShare,
                        s.longestRun);
            std::fflush(stdout);
            made.push_back(path);
        }
    }

    for (const int bucket : SpacedBuckets) {
        bool done = false;
        for (const Grid& g : SpacedGrids(bucket)) {
            std::vector<std::vector<int>> made;
            for (const char letter : {'D', 'E'}) {
                Rng rng(FileSeed(seed, letter, bucket) + std::uint64_t(g.w * 100 + g.h));
                auto path = MakeSpaced(g, bucket, rng, made, 6);
                if (path.empty()) break;
                made.push_back(path);
            }
            if (made.size() < 2) continue;
            for (int k = 0; k < 2; ++k) {
                const std::string name = char('D' + k) + std::to_string(bucket);
                if (!only.empty() && only != name) continue;
                const Shape s = Measure(g, made[std::size_t(k)]);
                if (!WriteRoute(folder / (name + ".txt"), g, made[std::size_t(k)])) ++failures;
                std::printf("%-5s %2dx%-2d turns %.2f longest run %d\n", name.c_str(), g.w, g.h, s.turnShare,
                            s.longestRun);
                std::fflush(stdout);
            }
            done = true;
            break;
        }
        if (!done) {
            std::fprintf(stderr, "spaced %d: no route\n", bucket);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
