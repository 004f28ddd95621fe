// The Wordsearch Maker's engine and sheets: a full make of 50 words in 20 x 20 with all directions
// and distracters (the window's whole make, fill included), the make with the removal of second
// readings at 15 x 15 and 20 x 20, and the drawing of an answer sheet.
#include "bench.h"

#include "print/recording_surface.h"
#include "wordsearch/generator.h"
#include "wordsearch/sheets.h"

#include <string>

int main() {
    using namespace lexorin;
    static const char* const words[] = {
        "ELEPHANT", "GIRAFFE", "TIGER",   "LION",     "ZEBRA",   "MONKEY",  "PANTHER",  "CAT",     "CATERPILLAR",
        "BEE",      "BEETLE",  "OWL",     "FOX",      "HORSE",   "DONKEY",  "RABBIT",   "MOUSE",   "SQUIRREL",
        "HEDGEHOG", "BADGER",  "OTTER",   "BEAVER",   "WALRUS",  "SEAL",    "WHALE",    "DOLPHIN", "SHARK",
        "SALMON",   "TROUT",   "EAGLE",   "FALCON",   "PARROT",  "PIGEON",  "SPARROW",  "ROBIN",   "SWAN",
        "GOOSE",    "DUCK",    "CHICKEN", "TURKEY",   "PENGUIN", "OSTRICH", "KANGAROO", "KOALA",   "LEMUR",
        "GORILLA",  "CAMEL",   "BUFFALO", "ANTELOPE", "CHEETAH"};
    // The peers' 50 animals: short words that cross and touch, so second readings are common.
    static const char* const animals[] = {
        "bear",    "wolf",    "fox",     "deer",    "horse",  "rabbit",   "tiger",  "zebra",    "monkey", "giraffe",
        "kangaroo", "dolphin", "whale",  "shark",   "turtle", "penguin",  "eagle",  "parrot",   "owl",    "snake",
        "lizard",  "frog",    "spider",  "beetle",  "ant",    "bee",      "camel",  "donkey",   "goat",   "sheep",
        "mouse",   "squirrel", "otter",  "beaver",  "badger", "hedgehog", "raccoon", "panda",   "koala",  "lion",
        "leopard", "cheetah", "gorilla", "hippo",   "rhino",  "moose",    "bison",  "falcon",   "salmon", "octopus"};
    // One set of shapes is shared by every make and by the drawing.
    ShapeFiles shapes;
    WordsearchDocument last;
    int shortfalls = 0;
    const double median =
        bench::MedianMilliseconds("wordsearch: make 50 words, 20x20, all directions, distracters", 201, [&](int run) {
            // A fresh document each run, with distracters on.
            WordsearchDocument doc;
            doc.WordsearchDistracters = true;
            for (int i = 0; i < 50; ++i)
                doc.EntryWords[static_cast<std::size_t>(i + 1)] = words[i];
            RandomSource random(static_cast<std::uint64_t>(run) + 1);
            // The steps run in this order: start, run to the end, finish the puzzle, fill, then
            // remove second readings.
            WordsearchGenerator generator(doc, random, shapes);
            generator.StartMaking();
            generator.RunToEnd();
            // Shortfall is added up over all 201 runs for the printed line.
            shortfalls += generator.Shortfall();
            generator.FinishPuzzle();
            generator.ApplyFill();
            generator.RemoveRepeats();
            // The last run's document is kept for the answer-sheet drawing below.
            last = doc;
        });
    std::printf("  %d of 201 makes fell short\n", shortfalls);

    // worst begins at the first median and takes the larger of each later median, so the exit
    // status follows the slowest of the three makes.
    double worst = median;
    for (int side : {15, 20}) {
        int repeated = 0;
        int cleaned = 0;
        int fellShort = 0;
        const std::string name = "wordsearch: 50 animals " + std::to_string(side) + "x" + std::to_string(side) +
                                 ", all directions, second readings removed";
        worst = std::max(worst, bench::MedianMilliseconds(name.c_str(), 201, [&](int run) {
            WordsearchDocument doc;
            doc.GridColumns = side;
            doc.GridRows = side;
            for (int i = 0; i < 50; ++i)
                doc.EntryWords[static_cast<std::size_t>(i + 1)] = animals[i];
            RandomSource random(static_cast<std::uint64_t>(run) + 1);
            WordsearchGenerator generator(doc, random, shapes);
            generator.StartMaking();
            generator.RunToEnd();
            generator.FinishPuzzle();
            generator.ApplyFill();
            // Second readings are looked for only after the fill; because of &&, RemoveRepeats is
            // called only when some were found, and cleaned counts the runs where it returned
            // true.
            const bool had = !generator.FindRepeats().empty();
            repeated += had;
            cleaned += had && generator.RemoveRepeats();
            fellShort += generator.Shortfall();
        }));
        std::printf("  %d of 201 held a second reading after the fill, %d of them removed; %d fell short\n",
                    repeated, cleaned, fellShort);
    }
    bench::MedianMilliseconds("wordsearch: draw the answer sheet (recording surface)", 201, [&](int) {
        RecordingSurface surface;
        DrawWordsearch(surface, last, WordsearchDrawing::AnswerSheet, shapes, CodePage::Western1252);
    });
    // Exit status 0 only if the slowest make's median is under 5 ms.
    return worst < 5 ? 0 : 1;
}
