/*
 * Turns one input into a pack of puzzles from one family of tools and draws them as one numbered
 * document. MakePackItem gives each tool the content as a sibling window would hand it over, runs
 * the tool's make from the request's seed and records what was not taken; MakePack does this for
 * every tool in turn. DrawPack lays out every worksheet and then every answer sheet, and
 * PackReport turns the shortfalls into one line per problem.
 */
#include "pack/pack.h"

#include "print/numbered_pages.h"
#include "shell/app_state.h"
#include "text/codepage.h"
#include "text/random_source.h"

#include <algorithm>

namespace lexorin {

namespace {

/// The sibling whose hand-over feeds a tool of the pack: the one that holds the whole list or text.
int SourceOf(int activeTool) {
    // Each tool is fed by another tool of its own family: the crossword and the wordsearch feed
    // each other, as do the maze and the code breaker. Any other number gives 0.
    switch (activeTool) {
    case ToolCrossword:
    case ToolWordScrambler:
        return ToolWordsearch;
    case ToolWordsearch:
        return ToolCrossword;
    case ToolMaze:
    case ToolTextScrambler:
        return ToolCode;
    case ToolCode:
        return ToolMaze;
    default:
        return 0;
    }
}

// Splits on LF and drops one trailing CR, so CR LF and bare LF both work. A final line end adds no
// empty line: "a\r\nb\r\n" gives {"a", "b"}, while "a\n\nb" keeps its empty middle line.
std::vector<std::string_view> Lines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const auto end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

bool Blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

PackFamily FamilyOfTool(int activeTool) {
    return activeTool >= ToolMaze ? PackFamily::Text : PackFamily::WordList;
}

std::vector<int> FamilyTools(PackFamily family) {
    if (family == PackFamily::WordList)
        return {ToolCrossword, ToolWordsearch, ToolWordScrambler};
    return {ToolMaze, ToolCode, ToolTextScrambler};
}

PackFamily GuessPackFamily(std::string_view input) {
    bool space = false;
    for (std::string_view line : Lines(input)) {
        if (line.find('\t') != std::string_view::npos)
            return PackFamily::WordList;
        // Spaces at the ends of a line are no sign of running text.
        const auto first = line.find_first_not_of(' ');
        const auto last = line.find_last_not_of(' ');
        // Spaces are trimmed from both ends first, so "  cat  " counts for nothing while "big cat"
        // marks a text. A line of only spaces has no first non-space and is skipped.
        if (first != std::string_view::npos && line.substr(first, last - first + 1).find(' ') != std::string_view::npos)
            space = true;
    }
    return space ? PackFamily::Text : PackFamily::WordList;
}

CarriedContent PackContent(std::string_view input, PackFamily family) {
    CarriedContent content;
    if (family == PackFamily::Text) {
        content.text = std::string(input);
        return content;
    }
    for (std::string_view line : Lines(input)) {
        if (Blank(line))
            continue;
        // Only the first tab splits: "cat<TAB>a pet<TAB>x" gives the clue "a pet<TAB>x". A line
        // without a tab gets an empty clue, so words and clues stay the same length.
        const auto tab = line.find('\t');
        content.words.emplace_back(line.substr(0, tab));
        content.clues.emplace_back(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
    }
    return content;
}

namespace {

/// The input of a tool's make from what was carried to it: "word<TAB>clue" lines, or the text.
std::string MakeInputOf(int activeTool, const CarriedContent& carried) {
    // An empty or missing clue writes the bare word; the size check covers a clue list shorter
    // than the word list.
    if (FamilyOfTool(activeTool) == PackFamily::Text)
        return carried.text;
    std::string input;
    for (std::size_t row = 0; row < carried.words.size(); ++row) {
        input += carried.words[row];
        if (row < carried.clues.size() && !carried.clues[row].empty())
            input += "\t" + carried.clues[row];
        input += "\r\n";
    }
    return input;
}

} // namespace

PackItem MakePackItem(const PackRequest& request, const ToolDescriptor& tool) {
    PackItem item;
    item.tool = &tool;
    const CarriedContent content = request.content ? *request.content : PackContent(request.input, request.family);
    const int from = request.sourceTool != 0 ? request.sourceTool : SourceOf(tool.activeTool);
    // The window's own tool takes the content as it stands; every other tool gets the hand-over a
    // tool switch would give.
    const CarriedContent carried = from == tool.activeTool
                                       ? content
                                       : TransferContent(from, tool.activeTool, content, request.keepAllCharacters);
    item.taken = request.family == PackFamily::Text ? carried.text.size() : carried.words.size();
    // Rows from the carried count onward are reported as not taken: 50 rows carried as 40 list
    // rows 40 to 49, with blank ones skipped.
    for (std::size_t row = carried.words.size(); row < content.words.size(); ++row)
        if (!Blank(content.words[row]))
            item.notTaken.push_back(ToUtf8(content.words[row], request.codePage));
    if (carried.text.size() < content.text.size())
        item.textCut = content.text.size() - carried.text.size();
    MakeRequest make;
    make.input = MakeInputOf(tool.activeTool, carried);
    make.codePage = request.codePage;
    // Every item builds its own source from the same seed, so a tool's puzzle does not depend on
    // the tools before it. `make` points at this source and at the ToolArgs, which live only
    // through the call below.
    RandomSource random(request.seed);
    make.random = &random;
    ToolArgs none({});
    ToolArgs thorough({"--search", "thorough"});
    const bool search = request.thoroughSearch && tool.activeTool == ToolCrossword;
    make.args = search ? &thorough : &none;
    make.searchMoves = search ? PackSearchMoves : 0;
    MakeOutcome outcome = tool.make(make);
    item.message = std::move(outcome.message);
    // The document is kept only when it holds a puzzle; a non-zero exit counts as falling short
    // even when there is a puzzle.
    item.fellShort = outcome.exitCode != 0 || !outcome.document || !outcome.document->HasPuzzle();
    if (outcome.document && outcome.document->HasPuzzle())
        item.document = std::move(outcome.document);
    return item;
}

std::vector<PackItem> MakePack(const PackRequest& request) {
    std::vector<PackItem> items;
    for (const ToolDescriptor* tool : request.tools)
        items.push_back(MakePackItem(request, *tool));
    return items;
}

std::string PackAnswersHeading(const Catalogue& catalogue, int activeTool) {
    // Tool 3 reads title entry 61. Each of the two texts falls back to English on its own when the
    // catalogue gives nothing.
    constexpr int SolutionEntry = 163;
    constexpr int FirstToolTitle = 59; // the tools' window titles, in ActiveTool order
    std::string solution = CatalogueText(catalogue, SolutionEntry);
    std::string title = CatalogueText(catalogue, FirstToolTitle + activeTool - 1);
    if (solution.empty())
        solution = EnglishText(SolutionEntry);
    if (title.empty())
        title = EnglishText(FirstToolTitle + activeTool - 1);
    return DefaultAnswersHeading(solution, title);
}

bool DrawPack(PageSurface& page, const std::vector<PackItem>& items, const PackLook& look, std::string& message,
              bool endDocument) {
    NumberedPages numbered(page);
    bool first = true;
    // All worksheets first, then all answer sheets, both in tool order. Items without a document
    // are skipped in both passes, and a new page comes before every sheet but the first, so the
    // document never opens with a blank page.
    for (const bool answers : {false, true}) {
        for (const PackItem& item : items) {
            if (!item.document)
                continue;
            if (!first)
                numbered.NewPage();
            first = false;
            SheetOptions options = look.options;
            options.answers = answers;
            options.instructionsHeading = look.heading;
            if (answers && look.answersHeading) {
                const std::string heading = look.answersHeading(item.tool->activeTool);
                if (!heading.empty())
                    options.answersHeading = heading;
            }
            numbered.SetPosition(0, 0);
            if (!item.document->DrawSheet(numbered, options, message)) {
                // One failed sheet cancels the whole document; DrawSheet has already written
                // `message`.
                numbered.KillDoc();
                return false;
            }
        }
    }
    if (!endDocument) {
        // The caller ends the document; the last page still gets its number.
        numbered.NumberLastPage();
        return true;
    }
    if (!numbered.EndDoc()) {
        message = "the pages could not be written";
        return false;
    }
    return true;
}

std::string PackReport(const std::vector<PackItem>& items) {
    std::string report;
    for (const PackItem& item : items) {
        const std::string name(item.tool->name);
        if (!item.notTaken.empty())
            report += name + ": takes the first " + std::to_string(item.taken) +
                      " words; " + WordListText("left out:", item.notTaken) + "\n";
        if (item.textCut > 0)
            report += name + ": takes the first " + std::to_string(item.taken) + " characters; " +
                      std::to_string(item.textCut) + " more are left out\n";
        // A tool that fell short without a message still gets a line. Newlines become spaces to
        // keep one line per problem, and the wording says whether the puzzle is still in the pack.
        if (item.fellShort || !item.message.empty()) {
            std::string message = item.message.empty() ? std::string("no puzzle was made") : item.message;
            std::replace(message.begin(), message.end(), '\n', ' ');
            report += name + (item.document ? ": " : ": left out of the pack: ") + message + "\n";
        }
    }
    return report;
}

} // namespace lexorin
