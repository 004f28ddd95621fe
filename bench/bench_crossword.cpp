// The Crossword Maker: a full 100-attempt making of a 40-word list that cannot all fit (target under
// 5 ms on one core), reading and writing a document, the worksheet to PDF in memory, and the
// command-line tool's make plus render to PDF, process start included (target under 150 ms).
//
// Usage: bench_crossword [path of lexorin-cli]   (default: ../src/cli/lexorin-cli beside this program)

#include "bench.h"

#include "crossword/document.h"
#include "crossword/file_format.h"
#include "crossword/generator.h"
#include "crossword/sheets.h"
#include "print/qt/painter_surfaces.h"
#include "text/codepage.h"

#include <QGuiApplication>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// posix_spawn takes the environment explicitly; passing environ lets the tool inherit this
// process's environment.
extern char** environ;

using namespace lexorin;

namespace {

// Exactly 40 words: FortyWords reads Words[i] for each i below CrosswordEntries, so that constant
// must not exceed this count.
const char* const Words[] = {"elephant", "giraffe",  "hippopotamus", "crocodile", "kangaroo", "penguin", "dolphin",
                             "octopus",  "squirrel", "hedgehog",     "tortoise",  "flamingo", "leopard", "cheetah",
                             "buffalo",  "gorilla",  "panther",      "raccoon",   "ostrich",  "pelican", "lobster",
                             "jaguar",   "walrus",   "badger",       "beaver",    "ferret",   "gazelle", "hamster",
                             "iguana",   "jackal",   "koala",        "lemur",     "meerkat",  "narwhal", "ocelot",
                             "parrot",   "quokka",   "rabbit",       "salmon",    "toucan"};

CrosswordDocument FortyWords() {
    CrosswordDocument d;
    for (std::size_t i = 0; i < CrosswordEntries; ++i) {
        d.EntryWords[i] = Words[i];
        // The clues are longer than the words, so the worksheet's clue list carries real text.
        d.EntryClues[i] = std::string("The clue of ") + Words[i] + ", a little longer than the word itself";
    }
    d.ClueMode = ClueModeOwnClues;
    return d;
}

// Measures the thread's processor time, so time spent waiting on a busy machine is left out; the
// median is the sorted time at index size / 2, e.g. the 101st of 200 runs.
template <typename Body> double MedianCpu(const char* name, int runs, Body&& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        body(i);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        // The nanosecond difference may be negative when the seconds carry, and the sum is still
        // right: 1 s 900,000,000 ns to 2 s 100,000,000 ns gives 1000 - 800 = 200 ms.
        times.push_back(double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-60s median %9.3f ms of processor time\n", name, times[times.size() / 2]);
    return times[times.size() / 2];
}

// Starts args[0] as a path (posix_spawn does not search PATH) with standard error sent to
// /dev/null, and waits; returns the exit status, or -1 if the start failed or the child did not
// exit normally, e.g. on a signal.
int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The strings in args outlive the spawn and the wait, so their buffers stay valid as argv.
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn needs a null-terminated argument list.
    argv.push_back(nullptr);
    // The tool's messages ("Sorry! ...") are not the benchmark's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int main(int argc, char** argv) {
    // Chooses the offscreen Qt platform only when the caller has not set one, so the benchmark
    // runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const CrosswordDocument list = FortyWords();

    int attempts = 0, fitted = 0;
    // Run i is seeded with i + 1, so the 200 runs are 200 different but repeatable makes; attempts
    // continue until RunAttempt returns anything other than Continue.
    bench::MedianMilliseconds("make: 40 words that cannot all fit, 100 attempts", 200, [&](int i) {
        RandomSource random(static_cast<std::uint64_t>(i) + 1);
        CrosswordGenerator generator;
        generator.StartMaking(list, random);
        while (generator.RunAttempt() == AttemptResult::Continue) {
        }
        // Only the last run's counts survive for the printed line.
        attempts = generator.AttemptCount();
        fitted = generator.Result().FittedCount;
    });
    std::printf("  (last run: %d attempts, %d of 40 words fitted)\n", attempts, fitted);
    // The same seeds as the wall-time runs, through MakeCrossword in one call.
    MedianCpu("  the same", 200, [&](int i) {
        RandomSource random(static_cast<std::uint64_t>(i) + 1);
        MakeCrossword(list, random);
    });

    CrosswordDocument made = list;
    RandomSource random(7);
    // Seed 7 gives the document a fixed layout, so the round trip covers writing and reading a
    // layout.
    made.SetLayout(MakeCrossword(made, random));
    made.InstructionsHeading = "Fill in the crossword: every answer is an animal.";
    const std::string bytes = WriteCrossword(made);
    bench::MedianMilliseconds("write and read a .lxx with a layout", 500, [&](int) {
        const auto read = ReadCrossword(WriteCrossword(made), "lxx");
        // A document that cannot be read back stops the benchmark instead of timing a failed read.
        if (!read.Ok)
            std::abort();
    });

    QGuiApplication app(argc, argv);
    // The catalogue is loaded once into a const by a lambda called on the spot.
    const Catalogue english = [] {
        Catalogue c;
        LoadCatalogue(LanguageEnglish, c);
        return c;
    }();
    const CrosswordSheetContext context{&english, CodePage::Western1252, false};
    bench::MedianMilliseconds("worksheet with 40 clues to PDF in memory", 30, [&](int) {
        PdfSurface pdf;
        DrawCrosswordWorksheet(pdf, made, context);
        pdf.EndDoc();
    });

    // The command-line tool, from a word list to a PDF worksheet.
    namespace fs = std::filesystem;
    // Without an argument, the tool is looked for relative to this program's own folder.
    std::string cli = argc > 1 ? argv[1] : (fs::path(argv[0]).parent_path() / "../src/cli/lexorin-cli").string();
    if (!fs::exists(cli)) {
        std::printf("lexorin-cli not found at %s: skipping the command-line run\n", cli.c_str());
        return 0;
    }
    // The process id in the folder name keeps two runs at once from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("bench_crossword_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // One line per word: the word, a tab, then its clue.
        std::ofstream in(dir / "words.txt", std::ios::binary);
        for (const char* w : Words)
            in << w << "\tThe clue of " << w << "\n";
    }
    const std::string words = (dir / "words.txt").string(), doc = (dir / "zoo.lxx").string(),
                      pdf = (dir / "zoo.pdf").string();
    bench::MedianMilliseconds("lexorin-cli make + render to PDF, 40 words (wall)", 20, [&](int i) {
        // Run i makes with seed i + 1; the make's exit status is not checked, only a failed render
        // is reported; the wall time includes both process starts.
        RunProgram({cli, "make", "crossword", "--in", words, "-o", doc, "--seed", std::to_string(i + 1)});
        if (RunProgram({cli, "render", doc, "-o", pdf}) != 0)
            std::printf("render failed\n");
    });
    // Removes the folder with the word list, the document and the PDF.
    fs::remove_all(dir);
    return 0;
}
