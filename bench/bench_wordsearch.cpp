// The Wordsearch Maker's engine and sheets: a full make of 50 words in 20 x 20 with all directions
// and distracters (the window's whole make, fill included), and the drawing of an answer sheet.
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
    ShapeFiles shapes;
    WordsearchDocument last;
    int shortfalls = 0;
    const double median =
        bench::MedianMilliseconds("wordsearch: make 50 words, 20x20, all directions, distracters", 201, [&](int run) {
            WordsearchDocument doc;
            doc.WordsearchDistracters = true;
            for (int i = 0; i < 50; ++i)
                doc.EntryWords[static_cast<std::size_t>(i + 1)] = words[i];
            RandomSource random(static_cast<std::uint64_t>(run) + 1);
            WordsearchGenerator generator(doc, random, shapes);
            generator.StartMaking();
            generator.RunToEnd();
            shortfalls += generator.Shortfall();
            generator.FinishPuzzle();
            generator.ApplyFill();
            last = doc;
        });
    std::printf("  %d of 201 makes fell short\n", shortfalls);
    bench::MedianMilliseconds("wordsearch: draw the answer sheet (recording surface)", 201, [&](int) {
        RecordingSurface surface;
        DrawWordsearch(surface, last, WordsearchDrawing::AnswerSheet, shapes, CodePage::Western1252);
    });
    return median < 5 ? 0 : 1;
}
