// A worksheet pack of 40 words with clues: the crossword, the wordsearch and the word scrambler made
// and drawn as one PDF (in memory), and the same to a file as lexorin-cli pack writes it.
// Target: under one second for the whole pack, also with the crossword's thorough search (bounded by
// moves); the runs where the crossword fell short are counted for both searches.

#include "bench.h"

#include "pack/pack.h"
#include "print/qt/painter_surfaces.h"
#include "text/codepage.h"
#include "tools.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using namespace lexorin;

namespace {

// The 40 French words with accents, each on its own line followed by a tab and the same clue.
std::string FortyWords() {
    const char* const words[] = {
        "château",  "élève",   "café",    "garçon",   "fenêtre", "hôpital", "forêt",   "crème",
        "pâtisserie", "naïve", "bibliothèque", "école", "étoile", "fraise", "soleil", "lune",
        "pomme",    "chien",   "chat",    "maison",   "voiture", "arbre",   "fleur",   "jardin",
        "cheval",   "oiseau",  "poisson", "montagne", "rivière", "plage",   "citron",  "orange",
        "tomate",   "olive",   "poire",   "raisin",   "figue",   "prune",   "ananas",  "banane"};
    std::string list;
    for (const char* word : words)
        list += std::string(word) + "\tthe French word for something you know well\n";
    // Line breaks are normalized, then FromUtf8 turns the accented letters into Western 1252
    // bytes.
    return FromUtf8(NormalizeLineBreaks(list), CodePage::Western1252);
}

} // namespace

int main(int argc, char** argv) {
    // Set unconditionally, unlike the other benchmarks, so the platform is offscreen even when the
    // caller chose another.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PackRequest request;
    request.input = FortyWords();
    request.family = PackFamily::WordList;
    // One tool for each index the word-list family lists.
    for (int tool : FamilyTools(PackFamily::WordList))
        request.tools.push_back(FindToolByIndex(tool));
    PackLook look;
    look.heading = "Vocabulary";
    // QTemporaryDir removes its folder and the PDF in it when it goes out of scope.
    QTemporaryDir dir;
    const std::string path = dir.filePath("pack.pdf").toStdString();

    // Run r makes with seed r + 1; with 9 runs the reported median is the fifth sorted time.
    bench::MedianMilliseconds("make the three puzzles of 40 words", 9, [&](int run) {
        request.seed = static_cast<std::uint64_t>(run + 1);
        MakePack(request);
    });
    // Made once with the seed left in the request (9 after the loop), so the drawing runs all draw
    // one fixed pack.
    const std::vector<PackItem> items = MakePack(request);
    bench::MedianMilliseconds("draw the pack as PDF in memory", 9, [&](int) {
        PdfSurface pdf;
        std::string message;
        DrawPack(pdf, items, look, message);
    });
    const double whole = bench::MedianMilliseconds("make and write the pack of 40 words to a PDF file", 9, [&](int run) {
        request.seed = static_cast<std::uint64_t>(run + 1);
        const std::vector<PackItem> made = MakePack(request);
        std::string message;
        // WritePageFile calls the lambda with the page to draw on; message collects DrawPack's
        // message and is discarded.
        WritePageFile(path, [&](PageSurface& page) { DrawPack(page, made, look, message, false); });
    });
    // Seeds 1 to 9 match the timed runs; only the first tool's item is made, and its fellShort is
    // the count the summary reports for the crossword.
    int shortWithAttempts = 0;
    for (int run = 0; run < 9; ++run) {
        request.seed = static_cast<std::uint64_t>(run + 1);
        shortWithAttempts += MakePackItem(request, *request.tools.front()).fellShort ? 1 : 0;
    }
    // Switched on only after the counts above, so those used the attempts alone; shortThorough is
    // counted inside the timed runs themselves.
    request.thoroughSearch = true;
    int shortThorough = 0;
    const double thorough = bench::MedianMilliseconds(
        "make and write the pack of 40 words to a PDF file, thorough search", 9, [&](int run) {
            request.seed = static_cast<std::uint64_t>(run + 1);
            const std::vector<PackItem> made = MakePack(request);
            shortThorough += made.front().fellShort ? 1 : 0;
            std::string message;
            WritePageFile(path, [&](PageSurface& page) { DrawPack(page, made, look, message, false); });
        });
    std::printf("the crossword fell short in %d of 9 packs with its attempts, %d with the thorough search\n",
                shortWithAttempts, shortThorough);
    // Exit status 1 when either median reaches 1000 ms, so a script can check the target.
    const bool met = whole < 1000 && thorough < 1000;
    std::printf("target: under 1000 ms for the whole pack: %s\n", met ? "met" : "NOT MET");
    std::fflush(stdout);
    return met ? 0 : 1;
}
