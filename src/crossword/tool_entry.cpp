/*
 * Runs the crossword as a command-line tool. Make turns a "word<TAB>clue" list into a document and
 * lays it out, either with the generator's attempts or with the thorough search after them. Read
 * loads a crossword file. Both hand back a CrosswordToolDocument, which holds the document and the
 * code page its bytes are in. That document then writes the file, draws the worksheet or answer
 * sheet, builds the puzzle, solution and clue exports, and reports the layout as JSON. Every text
 * the tool shows comes from the English catalogue, whatever language the document was made in.
 */
#include "crossword/tool_entry.h"

#include "crossword/file_format.h"
#include "crossword/generator.h"
#include "crossword/layout_search.h"
#include "crossword/sheets.h"
#include "text/charset.h"

#include <algorithm>

namespace lexorin {
namespace {

// Loaded once, on first use. Later calls return the same catalogue, so sheets and messages never
// reload it.
const Catalogue& English() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        LoadCatalogue(LanguageEnglish, c);
        return c;
    }();
    return catalogue;
}

// The word list of the command line: one "word<TAB>clue" a line (CR LF), through the filters of the
// word and clue boxes, so a word keeps its letters (and symbols with --keep-all) up to 20 of them.
CrosswordDocument ParseWordList(std::string_view input, bool keepAll) {
    CrosswordDocument d;
    // Counts only the lines that were kept. Blank lines in the input therefore do not use up
    // entries.
    int row = 0;
    while (!input.empty()) {
        auto end = input.find('\n');
        std::string_view line = input.substr(0, end);
        // Drops the line and its LF. The last line may have no LF, so the whole rest of the input
        // goes instead. Any CR in front of the LF is still part of the line here.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        const auto tab = line.find('\t');
        std::string word = FilterPasteLine(PasteColumn::CrosswordWords, line.substr(0, tab), keepAll);
        // A line with no tab is all word, with an empty clue.
        std::string clue = tab == std::string_view::npos
                               ? std::string()
                               : FilterPasteLine(PasteColumn::CrosswordClues, line.substr(tab + 1), keepAll);
        // Trailing spaces and tabs are cut from the clue, so "sun<TAB>star  " keeps the clue
        // "star".
        while (!clue.empty() && (clue.back() == ' ' || clue.back() == '\t'))
            clue.pop_back();
        // A line that filters down to nothing in both columns is skipped and takes no row.
        if (word.empty() && clue.empty())
            continue;
        // The check runs only when another non-empty line arrives. Exactly CrosswordEntries kept
        // lines are accepted; one more fails the whole command.
        if (row == CrosswordEntries)
            throw UsageError("a crossword takes at most " + std::to_string(CrosswordEntries) + " words");
        d.EntryWords[static_cast<std::size_t>(row)] = std::move(word);
        d.EntryClues[static_cast<std::size_t>(row)] = std::move(clue);
        ++row;
    }
    // The clue mode follows the clues read: the document prints own clues only when some line had
    // one.
    d.ClueMode = d.ClueModeFromClues();
    return d;
}

MakeOutcome Make(MakeRequest& request) {
    // These defaults stand when the request has no arguments at all: attempts only, with the
    // default search time.
    int attempts = CrosswordGenerator::DefaultAttempts;
    bool keepAll = false;
    bool thorough = false;
    double searchMilliseconds = CrosswordSearch::DefaultMilliseconds;
    if (request.args) {
        attempts = static_cast<int>(request.args->TakeInt("attempts", 1, 1000000).value_or(attempts));
        keepAll = request.args->TakeFlag("keep-all");
        // TakeChoice gives the index into the list, so 1 means "thorough". An absent option counts
        // as "attempts".
        thorough = request.args->TakeChoice("search", {"attempts", "thorough"}).value_or(0) == 1;
        // --search is taken first, so that --search-ms can check it. ExpectEmpty comes last and
        // rejects any option not taken above.
        if (const auto ms = request.args->TakeInt("search-ms", 1, 1000)) {
            if (!thorough)
                throw UsageError("option --search-ms goes with --search thorough");
            searchMilliseconds = static_cast<double>(*ms);
        } else {
            // The whole command, its start included, stays under a second.
            constexpr double WholeCommand = 900;
            // The time left in the second goes to the search. After 300 ms of running, 600 is
            // left; that is cut down to DefaultMilliseconds when the default is smaller, and never
            // goes below 50.
            searchMilliseconds = std::clamp(WholeCommand - request.runningMilliseconds, 50.0, searchMilliseconds);
        }
        request.args->ExpectEmpty();
    }
    CrosswordDocument document = ParseWordList(request.input, keepAll);
    if (document.WordCount() == 0) {
        // Nothing to make: the window would not offer Make Puzzle; the message asks for the words.
        MakeOutcome nothing;
        nothing.exitCode = 1;
        nothing.message = std::string(EnglishText(154));
        return nothing;
    }

    RandomSource clockSeeded(RandomSource::ClockSeed());
    // A random source in the request gives repeatable layouts. Otherwise the clock-seeded local
    // one is used, and it lives until Make returns.
    RandomSource& random = request.random ? *request.random : clockSeeded;
    document.SetLayout(thorough ? MakeCrosswordThorough(document, random, attempts, searchMilliseconds,
                                                        request.searchMoves)
                                : MakeCrossword(document, random, attempts));

    MakeOutcome outcome;
    const int fitted = document.Layout.FittedCount;
    // A layout that leaves words out still yields a document, with exit code 1. The message gives
    // the sorry text and the left-out words, converted from the document's code page to UTF-8.
    if (fitted < document.WordCount()) {
        outcome.exitCode = 1;
        std::vector<std::string> left = LeftOutWords(document.EntryWords, document.Layout);
        for (std::string& word : left)
            word = ToUtf8(word, request.codePage);
        outcome.message = CrosswordGenerator::SorryText(English(), fitted) + "\n" +
                          WordListText(CatalogueText(English(), LeftOutWordsLabel), left);
    }
    outcome.document = std::make_unique<CrosswordToolDocument>(std::move(document), request.codePage);
    return outcome;
}

// A document is built even when reading fails. The caller gets ok, the message and the detail
// alongside it.
ReadOutcome Read(std::string_view bytes, std::string_view extension, CodePage page) {
    auto result = ReadCrossword(bytes, extension);
    ReadOutcome outcome;
    outcome.ok = result.Ok;
    if (!result.Ok)
        outcome.message = std::string(EnglishText(162));
    outcome.detail = result.Detail;
    outcome.document = std::make_unique<CrosswordToolDocument>(std::move(result.Document), page);
    return outcome;
}

} // namespace

// Built once; the registry keeps a reference to this static.
const ToolDescriptor& CrosswordTool() {
    static const ToolDescriptor tool{
        "crossword", ".lxx", 1, Make, Read,
        {{"attempts", "N (1-1000000)", "100", "layouts tried; the one with the most words is kept"},
         {"keep-all", "", "off", "keep digits and symbols in words and clues (as Ctrl+D does in the window)"},
         {"search", "attempts|thorough", "attempts",
          "thorough: after the attempts, keep improving the layout to fit the words left out (under a second)"},
         {"search-ms", "N (1-1000)", "the rest of a second", "how long the thorough search runs"}},
        "word list: one \"word<TAB>clue\" a line, at most 40 words of up to 20 letters"};
    return tool;
}

std::string CrosswordToolDocument::Write() const {
    return WriteCrossword(document_);
}

bool CrosswordToolDocument::DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const {
    if (!document_.HasLayout()) {
        message = "the document holds no crossword; make one first";
        return false;
    }
    // The sheet options change a copy, so the document held for Write and Export keeps its own
    // headings and clue mode.
    CrosswordDocument d = document_;
    if (options.instructionsHeading)
        d.InstructionsHeading = *options.instructionsHeading;
    if (options.answersHeading)
        d.AnswersHeading = *options.answersHeading;
    if (options.clueMode)
        d.ClueMode = std::clamp(*options.clueMode, 0, 2);
    // As in the print dialog, own clues are offered only when there are some: without any the sheet
    // falls back to no clue list rather than printing bare numbers.
    const bool hasOwnClues =
        std::any_of(d.EntryClues.begin(), d.EntryClues.end(), [](const std::string& c) { return !c.empty(); });
    if (d.ClueMode == ClueModeOwnClues && !hasOwnClues)
        d.ClueMode = ClueModeNone;
    // As the answer-sheet dialog does, an empty answers heading is filled in.
    if (options.answers && d.AnswersHeading.empty())
        d.AnswersHeading = FromUtf8(DefaultAnswersHeading(English(), {}), codePage_);
    // The heading texts stay in the document's code page. The context carries that page and the
    // preview flag to the drawing.
    const CrosswordSheetContext context{&English(), codePage_, options.preview};
    if (options.answers) {
        DrawCrosswordAnswerSheet(page, d, context);
        return true;
    }
    if (DrawCrosswordWorksheet(page, d, context))
        return true;
    message = ClueListFailureText(English());
    return false;
}

std::optional<ExportItem> CrosswordToolDocument::Export(std::string_view what) const {
    if (!document_.HasLayout())
        return std::nullopt;
    ExportItem item;
    // Any name other than "puzzle", "solution" or "clues" yields nothing, and so does a document
    // with no layout.
    if (what == "puzzle" || what == "solution") {
        const bool solution = what == "solution";
        const auto size = CrosswordPictureSizeOf(document_, solution);
        item.isPicture = true;
        item.widthTwips = size.width;
        item.heightTwips = size.height;
        // The lambda keeps its own copy of the document and the code page. The picture can
        // therefore be drawn later, without this object.
        item.draw = [document = document_, page = codePage_, solution](PageSurface& surface) {
            const CrosswordSheetContext context{&English(), page, false};
            if (solution)
                DrawCrosswordSolutionPicture(surface, document, context);
            else
                DrawCrosswordPuzzlePicture(surface, document, context);
        };
        return item;
    }
    if (what == "clues") {
        // CrosswordCluesText gives nothing when the clue mode has no list. The export is then
        // absent rather than empty.
        auto text = CrosswordCluesText(document_, English(), codePage_);
        if (!text)
            return std::nullopt;
        item.text = std::move(*text);
        return item;
    }
    return std::nullopt;
}

std::string CrosswordToolDocument::InfoJson(CodePage page) const {
    const auto& d = document_;
    const auto& layout = d.Layout;
    const bool made = d.HasLayout();
    // Before a crossword is made, rows and columns are 0, so "grid" is an empty array. Afterwards
    // both are held to 1..CrosswordSide.
    const int columns = made ? std::clamp(layout.GridColumns, 1, CrosswordSide) : 0;
    const int rows = made ? std::clamp(layout.GridRows, 1, CrosswordSide) : 0;
    // Indexed by an entry's position in the layout's sorted order, not by its entry number.
    const auto numbers = NumberClues(layout);

    std::string json = "{\"tool\":\"crossword\",\"made\":" + std::string(made ? "true" : "false");
    json += ",\"fitted\":" + std::to_string(layout.FittedCount);
    json += ",\"word_count\":" + std::to_string(d.WordCount());
    json += ",\"columns\":" + std::to_string(columns) + ",\"rows\":" + std::to_string(rows);
    json += ",\"clue_mode\":" + std::to_string(d.ClueMode) + ",\"grid\":[";
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < columns; ++c) {
            const auto code = layout.LetterGrid[static_cast<std::size_t>(r * CrosswordSide + c)];
            // Each cell becomes the low byte of its letter code; a code of 0 or less becomes a
            // space. The row string is then converted to UTF-8 with the given page.
            line += code > 0 ? static_cast<char>(code & 0xFF) : ' ';
        }
        json += (r ? "," : "") + JsonString(ToUtf8(line, page));
    }
    json += "],\"entries\":[";
    bool first = true;
    for (int e = 0; e < CrosswordEntries; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (d.EntryWords[i].empty())
            continue;
        // WordStart, WordDirection and the clue numbers are indexed by sorted position. Entries
        // that EntryWasSorted rejects get -1; they are then not placed, and their direction reads
        // "across".
        const int sorted = d.EntryWasSorted(e) ? layout.EntryToSorted[i] : -1;
        const auto s = static_cast<std::size_t>(sorted < 0 ? 0 : sorted);
        // s is forced to 0 for unsorted entries so the indexing stays in range, but placed is then
        // false. So start, row and column print -1 and the number prints 0. A layout start of -1
        // also counts as not placed.
        const bool placed = made && layout.EntryPlaced[i] && sorted >= 0 && layout.WordStart[s] >= 0;
        json += first ? "{" : ",{";
        first = false;
        json += "\"entry\":" + std::to_string(e);
        json += ",\"word\":" + JsonString(ToUtf8(d.EntryWords[i], page));
        json += ",\"clue\":" + JsonString(ToUtf8(d.EntryClues[i], page));
        json += ",\"placed\":" + std::string(placed ? "true" : "false");
        json += ",\"start\":" + std::to_string(placed ? layout.WordStart[s] : -1);
        // "start" is the cell index row * 20 + column; row and column count in the printed grid.
        const int start = placed ? layout.WordStart[s] : -1;
        // For example, with the 20-wide index a start of 47 gives row 2 and column 7.
        json += ",\"row\":" + std::to_string(placed ? start / CrosswordSide : -1);
        json += ",\"column\":" + std::to_string(placed ? start % CrosswordSide : -1);
        json +=
            ",\"direction\":\"" + std::string(sorted >= 0 && layout.WordDirection[s] == 1 ? "down" : "across") + "\"";
        json += ",\"number\":" + std::to_string(placed ? numbers[s] : 0) + "}";
    }
    json += "]}";
    return json;
}

} // namespace lexorin
