// Text Maze benchmarks: random-walk attempts (the engine's inner loop), laying a prepared route, the
// .txm reader and writer, and drawing the answer sheet.

#include "bench.h"

#include "maze/maze_builder.h"
#include "maze/maze_document.h"
#include "maze/maze_sheets.h"
#include "print/recording_surface.h"
#include "text/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace lexorin;

int main() {
    const std::string routes = ProgramDataFolder() + "Routes/";

    // 1000 attempts of a 30-letter text: in a 6 x 5 grid most attempts end in a dead end, so each run
    // makes (nearly) the full thousand.
    const std::string text30 = "Thequickbrownfoxjumpsoverthela";
    MazeDocument walk;
    walk.SmallestPossible = false;
    walk.GridColumns = 6;
    walk.GridRows = 5;
    int attempts = 0;
    bench::MedianMilliseconds("random walk: 1000 attempts, 30 letters in 6 x 5", 51, [&](int run) {
        RandomSource random(static_cast<std::uint64_t>(run + 1));
        for (int k = 0; k < 1000;) {
            MazeBuilder builder(routes);
            builder.StartMazeBuild(walk, text30, random);
            MazeStep step = MazeStep::Retry;
            while (k < 1000 && (step = builder.RandomWalkStep(random)) == MazeStep::Retry) ++k;
            if (step == MazeStep::Finished) ++k;
            attempts = k;
        }
    });
    std::printf("  (%d attempts a run)\n", attempts);

    MazeDocument made;
    made.SmallestPossible = true;
    std::string text400;
    for (int i = 0; i < 400; ++i) text400 += static_cast<char>('a' + i % 26);
    made.MazeText = text400;
    bench::MedianMilliseconds("prepared route: lay 400 letters (read and check B400)", 51, [&](int run) {
        RandomSource random(static_cast<std::uint64_t>(run + 1));
        MazeBuilder builder(routes);
        builder.StartMazeBuild(made, text400, random);
        builder.SetRouteVariant(0); // next is A400
        if (!builder.LayPreparedRoute()) std::printf("route file missing in %s\n", routes.c_str());
        builder.CommitTo(made);
    });

    const std::string bytes = WriteMazeDocument(made);
    bench::MedianMilliseconds(".txm write and read, 20 x 20 maze", 101, [&](int) {
        MazeDocument doc;
        ReadMazeDocument(WriteMazeDocument(made), "txm", doc);
    });

    bench::MedianMilliseconds("answer sheet on a recording surface, 20 x 20", 51, [&](int) {
        RecordingSurface page;
        MazeSheetContext context;
        context.letterCount = 400;
        DrawMazeAnswers(page, made, "Solution", context, false);
    });
    return 0;
}
