/*
 * Plugs the wordsearch into the program's generic tool interface: a ToolDescriptor names the
 * command options and the Make and Read entry points. Make turns options into a
 * WordsearchDocument, fits and checks grid and shape, reads the word list, runs the generator
 * through its making, finishing and fill steps and wraps the result. Read loads a saved file into
 * the same wrapper. WordsearchToolDocument serves saving, sheet drawing, clue and picture exports
 * and a JSON summary, each on a copy of its document. Shape files come from one ShapeFiles built
 * on first use.
 */
#include "wordsearch/tool_entry.h"

#include "text/catalogue.h"
#include "text/charset.h"
#include "wordsearch/document.h"
#include "wordsearch/generator.h"
#include "wordsearch/shapes.h"
#include "wordsearch/sheets.h"

#include <algorithm>
#include <filesystem>

namespace lexorin {

namespace {

// Built on first call and shared by Make, sheet drawing and exports, so every step reads shapes
// from the same folder.
const ShapeFiles& Shapes() {
    static const ShapeFiles files = DefaultShapeFiles();
    return files;
}

std::string English(int index) {
    return std::string(EnglishText(index));
}

// Keeps the document with the code page its texts are in; outputs work on copies, so the stored
// document is never masked or overridden.
class WordsearchToolDocument final : public ToolDocument {
public:
    WordsearchToolDocument(WordsearchDocument doc, CodePage page) : doc_(std::move(doc)), page_(page) {}

    std::string Write() const override { return WriteWordsearchDocument(doc_); }
    bool HasPuzzle() const override { return doc_.HasPuzzle(); }

    bool DrawSheet(PageSurface& surface, const SheetOptions& options, std::string& message) const override {
        if (!doc_.HasPuzzle()) {
            message = "The document holds no puzzle: make one first.";
            return false;
        }
        WordsearchDocument doc = doc_;
        if (options.instructionsHeading)
            doc.InstructionsHeading = *options.instructionsHeading;
        if (options.answersHeading)
            doc.AnswersHeading = *options.answersHeading;
        if (options.clueMode)
            doc.ClueMode = std::clamp(*options.clueMode, 0, 2);
        // "Print own clues" is offered only when some word has a clue.
        if (doc.ClueMode == 2 && std::all_of(doc.EntryClues.begin(), doc.EntryClues.end(),
                                             [](const std::string& clue) { return clue.empty(); }))
            doc.ClueMode = 1;
        // The answer-sheet dialog offers "Solution" when the document has no answers heading.
        if (options.answers && doc.AnswersHeading.empty())
            doc.AnswersHeading = FromUtf8(EnglishText(163), page_);
        const WordsearchDrawing drawing =
            options.answers ? (options.preview ? WordsearchDrawing::AnswerPreview : WordsearchDrawing::AnswerSheet)
                            : (options.preview ? WordsearchDrawing::WorksheetPreview : WordsearchDrawing::Worksheet);
        if (!DrawWordsearch(surface, doc, drawing, Shapes(), page_)) {
            // DrawWordsearch returns false only when the shape cannot be applied; text 251 is also
            // the message Make gives for that case.
            message = English(251);
            return false;
        }
        return true;
    }

    std::optional<ExportItem> Export(std::string_view what) const override {
        if (!doc_.HasPuzzle())
            return std::nullopt;
        if (what == "clues") {
            // The clues text stays in code-page bytes, so the title is converted into that page.
            std::string text = WordsearchCluesText(doc_, FromUtf8(EnglishText(143), page_));
            if (text.empty())
                return std::nullopt;
            ExportItem item;
            item.text = std::move(text);
            return item;
        }
        if (what != "puzzle" && what != "solution")
            return std::nullopt;
        // Applied to a probe to size the picture, since an own shape turns the grid 20 x 20, and
        // to refuse an unreadable shape before a picture is offered.
        WordsearchDocument probe = doc_;
        if (!ApplyShapeMask(probe, Shapes()))
            return std::nullopt;
        ExportItem item;
        item.isPicture = true;
        item.widthTwips = WordsearchPictureWidth(probe);
        item.heightTwips = WordsearchPictureHeight(probe);
        const WordsearchDrawing drawing =
            what == "puzzle" ? WordsearchDrawing::PuzzlePicture : WordsearchDrawing::SolutionPicture;
        // The lambda holds its own copy of the unmasked document; DrawWordsearch applies the mask
        // again when the picture is drawn.
        item.draw = [doc = doc_, drawing, page = page_](PageSurface& surface) {
            DrawWordsearch(surface, doc, drawing, Shapes(), page);
        };
        return item;
    }

    std::string InfoJson(CodePage page) const override {
        const WordsearchDocument& d = doc_;
        std::string json = "{\"tool\":\"wordsearch\"";
        // Built by hand; document text is converted to UTF-8 with the given page and quoted by
        // JsonString.
        json += ",\"made\":" + std::string(d.HasPuzzle() ? "true" : "false");
        json += ",\"columns\":" + std::to_string(d.GridColumns);
        json += ",\"rows\":" + std::to_string(d.GridRows);
        json += ",\"directions\":" + std::to_string(d.DirectionCode);
        json += ",\"shape\":" + std::to_string(d.WordsearchShape);
        json += ",\"fill\":" + JsonString(d.FillMode == 0 ? "hidden" : "random");
        json += ",\"free_cells\":" + std::to_string(d.FreeCellCount);
        json += ",\"clue_mode\":" + std::to_string(d.ClueMode);
        json += ",\"grid\":[";
        // Rows are listed only for a made puzzle, one string each, with cut-away and empty cells
        // as spaces: a 3 x 2 grid gives two strings of three characters.
        if (d.HasPuzzle()) {
            for (int r = 0; r < d.GridRows; ++r) {
                std::string row;
                for (int c = 0; c < d.GridColumns; ++c) {
                    const int code = d.LetterGrid[static_cast<std::size_t>(r * d.GridColumns + c)];
                    row += code > 0 ? static_cast<char>(code) : ' ';
                }
                json += (r ? "," : "") + JsonString(ToUtf8(row, page));
            }
        }
        json += "],\"words\":[";
        bool first = true;
        for (int k = 1; k <= std::min(d.WordCount, WordsearchSlots); ++k) {
            // Slots with an empty sorted word are skipped; placed and unplaced words both appear,
            // with their raw first and last cells.
            if (d.SortedWords[static_cast<std::size_t>(k)].empty())
                continue;
            json += first ? "{" : ",{";
            first = false;
            json += "\"sorted\":" + std::to_string(k);
            json += ",\"word\":" + JsonString(ToUtf8(d.SortedWords[static_cast<std::size_t>(k)], page));
            json += ",\"clue\":" + JsonString(ToUtf8(d.SortedClues[static_cast<std::size_t>(k)], page));
            json += ",\"placed\":" + std::string(d.WordPlaced[static_cast<std::size_t>(k)] ? "true" : "false");
            json += ",\"first\":" + std::to_string(d.WordFirstCell[static_cast<std::size_t>(k)]);
            json += ",\"last\":" + std::to_string(d.WordLastCell[static_cast<std::size_t>(k)]);
            json += "}";
        }
        json += "]}";
        return json;
    }

    const WordsearchDocument& Document() const { return doc_; }

private:
    WordsearchDocument doc_;
    CodePage page_;
};

// The eight directions by name, in the order of their digits (right-most digit first).
constexpr std::array<std::string_view, 8> kDirectionNames{"right", "left",     "down",    "up",
                                                          "down-right", "down-left", "up-right", "up-left"};

// "--directions 10100101": one digit a direction, 1 allowed and 0 not, right-most digit first; or the
// directions by name, "right,down,down-right", or "all".
std::int32_t DirectionsOption(const std::string& text) {
    std::int32_t code = 0;
    // Up to eight 0/1 characters read as a decimal number: "101" is right and down, and leading
    // zeros drop out.
    if (!text.empty() && text.size() <= 8 && text.find_first_not_of("01") == std::string::npos) {
        code = std::stoi(text);
    } else if (text == "all") {
        code = 11111111;
    } else {
        std::size_t from = 0;
        // Each comma-separated name is looked up; a trailing or doubled comma, or empty text,
        // gives an empty name that fails the lookup with a usage error.
        while (from <= text.size()) {
            const std::size_t comma = std::min(text.find(',', from), text.size());
            const std::string_view name = std::string_view(text).substr(from, comma - from);
            const auto it = std::find(kDirectionNames.begin(), kDirectionNames.end(), name);
            if (it == kDirectionNames.end())
                throw UsageError("option --directions takes up to eight digits 0 or 1, \"all\" or names from "
                                 "right,left,down,up,down-right,down-left,up-right,up-left, not \"" + text + "\"");
            std::int32_t digit = 1;
            // A name at position i of kDirectionNames is the digit worth 10 to the power i:
            // "down", third, is 100.
            for (auto k = it - kDirectionNames.begin(); k > 0; --k)
                digit *= 10;
            // A name given twice counts once: "right,right" gives 1, not 2;
            // "right,down,down-right" gives 10101.
            if ((code / digit) % 10 == 0)
                code += digit;
            from = comma + 1;
        }
    }
    // Only the digit branch can reach here with 0, as from "0000"; a name list either throws or
    // adds a digit.
    if (code == 0)
        throw UsageError(English(208));
    return code;
}

// A number, or its name where the number says nothing by itself ("--shape octagon").
std::optional<int> TakeNamedNumber(ToolArgs& args, std::string_view option,
                                   const std::vector<std::pair<std::string_view, int>>& names) {
    const auto value = args.Take(option);
    if (!value)
        return std::nullopt;
    std::string list;
    for (const auto& [name, number] : names) {
        // The value matches a name or its number as decimal text, so "octagon" and "1" both give
        // 1.
        if (*value == name || *value == std::to_string(number))
            return number;
        list += (list.empty() ? "" : "|") + std::string(name);
    }
    throw UsageError("option --" + std::string(option) + " takes " + list + " (or its number), not \"" + *value +
                     "\"");
}

// The word list of the input: one "word<TAB>clue" a line, filtered as the word and clue boxes
// filter what is typed; empty lines are skipped and at most 50 words are taken.
void TakeWordList(std::string_view input, WordsearchDocument& doc) {
    int slot = 0;
    std::size_t pos = 0;
    // Slots fill from 1; reading stops once WordsearchSlots words are taken, leaving the rest of
    // the input unread.
    while (pos < input.size() && slot < WordsearchSlots) {
        std::size_t end = input.find('\n', pos);
        if (end == std::string_view::npos)
            end = input.size();
        std::string_view line = input.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        std::string word = FilterLetters(line.substr(0, tab), false);
        // A line whose filtered word is empty takes no slot, so blank lines leave no gaps.
        if (word.empty())
            continue;
        std::string clue;
        // The clue is everything after the first tab with each double quote removed; no tab gives
        // an empty clue.
        if (tab != std::string_view::npos) {
            for (char ch : line.substr(tab + 1))
                if (ch != '"')
                    clue += ch;
        }
        ++slot;
        doc.EntryWords[static_cast<std::size_t>(slot)] = std::move(word);
        doc.EntryClues[static_cast<std::size_t>(slot)] = std::move(clue);
    }
}

MakeOutcome Make(MakeRequest& request) {
    WordsearchDocument doc;
    ToolArgs& args = *request.args;
    const auto columns = args.TakeInt("columns", WordsearchMinSide, WordsearchMaxSide);
    const auto rows = args.TakeInt("rows", WordsearchMinSide, WordsearchMaxSide);
    if (columns)
        doc.GridColumns = static_cast<int>(*columns);
    if (rows)
        doc.GridRows = static_cast<int>(*rows);
    if (auto directions = args.Take("directions"))
        doc.DirectionCode = DirectionsOption(*directions);
    if (auto letterCase = args.TakeChoice("case", {"upper", "lower"}))
        doc.LetterCase = *letterCase == 0 ? 2 : 1;
    const auto shape = TakeNamedNumber(
        args, "shape",
        {{"rectangle", 0}, {"octagon", 1}, {"hexagon", 2}, {"circle", 3}, {"diamond", 4}, {"own", ShapeOwn}});
    if (shape)
        doc.WordsearchShape = *shape;
    if (auto shapeFile = args.Take("shape-file")) {
        // A shape file with any shape but own is refused; without --shape, the file alone selects
        // own.
        if (shape && *shape != ShapeOwn)
            throw UsageError("option --shape-file goes with --shape own");
        std::string bytes;
        // The file is read and parsed now, so a missing or damaged shape fails before any making.
        if (ReadShapeFileBytes(*shapeFile, bytes) || !ReadOwnShape(bytes))
            throw UsageError("cannot read the shape file \"" + *shapeFile + "\"");
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(*shapeFile, ec);
        doc.OwnShapePath = ec ? *shapeFile : absolute.string();
        doc.WordsearchShape = ShapeOwn;
    } else if (doc.WordsearchShape == ShapeOwn) {
        throw UsageError("option --shape own needs --shape-file F.shp");
    }
    if (args.TakeFlag("no-border"))
        doc.WordsearchBorder = false;
    // Taken after --no-border, so given both the border stays on.
    if (args.TakeFlag("border"))
        doc.WordsearchBorder = true;
    if (auto fill = args.TakeChoice("fill", {"random", "hidden"}))
        doc.FillMode = *fill == 0 ? -1 : 0;
    if (auto alphabet = TakeNamedNumber(args, "alphabet",
                                        {{"standard", 0}, {"french", 1}, {"german", 2}, {"spanish", 3}, {"italian", 4},
                                         {"portuguese", 5}, {"polish", 6}, {"gaelic", 7}, {"welsh", 8}}))
        doc.Alphabet = *alphabet;
    doc.WordsearchDistracters = args.TakeFlag("distracters");
    const auto hiddenText = args.Take("hidden-text");
    args.ExpectEmpty();
    if (hiddenText && doc.FillMode != 0)
        throw UsageError("option --hidden-text goes with --fill hidden");
    if (doc.FillMode == 0 && doc.WordsearchDistracters)
        throw UsageError("option --distracters goes with the random fill");

    // Given one side only, a square shape takes it for both.
    if (columns && !rows)
        doc.GridRows = doc.GridColumns;
    if (rows && !columns)
        doc.GridColumns = doc.GridRows;
    // A rectangle overrides the square rule: each side is its given value or 20, so --columns 8
    // alone gives 8 x 20.
    if (doc.WordsearchShape == ShapeRectangle) {
        doc.GridColumns = static_cast<int>(columns.value_or(20));
        doc.GridRows = static_cast<int>(rows.value_or(20));
    }
    // Built-in shapes then square the grid and an own shape sets 20 x 20: --shape diamond
    // --columns 12 gives 11 x 11.
    FitGridToShape(doc.WordsearchShape, doc.GridColumns, doc.GridRows);
    if (doc.GridColumns * doc.GridRows < 36)
        throw UsageError(English(194));

    if (doc.WordsearchShape != ShapeRectangle) {
        // The window falls back to a rectangle without a word; asked for a shape by name, the
        // command says that its file is missing instead.
        WordsearchDocument probe = doc;
        if (!ApplyShapeMask(probe, Shapes())) {
            const std::string file =
                doc.WordsearchShape == ShapeOwn
                    ? doc.OwnShapePath
                    : Shapes().shapesFolder + BuiltInShapeFileName(doc.WordsearchShape, doc.GridColumns);
            // Names the file that failed: the own shape's path, or the built-in file for this
            // width.
            throw UsageError(English(251) + " (" + file + ")");
        }
    }
    TakeWordList(request.input, doc);
    // A puzzle without words would be saved as a bare word list: there is nothing to make.
    if (doc.EntryWords[1].empty()) {
        MakeOutcome nothing;
        nothing.exitCode = 1;
        nothing.message = std::string(EnglishText(154)); // "Enter the words you wish to appear in the puzzle."
        return nothing;
    }
    // Any non-empty clue sets ClueMode 2; with none the document's default stays.
    for (int s = 1; s <= WordsearchSlots; ++s) {
        if (!doc.EntryClues[static_cast<std::size_t>(s)].empty())
            doc.ClueMode = 2;
    }

    RandomSource fallback;
    // The request's random source when given, else a local default one.
    RandomSource& random = request.random ? *request.random : fallback;
    WordsearchGenerator generator(doc, random, Shapes());
    generator.StartMaking();
    generator.RunToEnd();
    MakeOutcome outcome;
    // A shortfall still yields a document, with exit code 1 and a message built from the fitted
    // count and grid size.
    if (generator.Shortfall()) {
        outcome.exitCode = 1;
        outcome.message = ShortfallMessage(generator.FittedCount(), doc.GridColumns, doc.GridRows, English);
    }
    generator.FinishPuzzle();
    // The hidden text is prepared between FinishPuzzle and ApplyFill from the free cell count; an
    // empty result falls back to FillMode -1, the random fill.
    if (doc.FillMode == 0) {
        doc.HiddenText = PrepareHiddenText(hiddenText ? FromUtf8(*hiddenText, request.codePage) : std::string(),
                                           doc.FreeCellCount, doc.LetterCase);
        if (doc.HiddenText.empty())
            doc.FillMode = -1;
    }
    generator.ApplyFill();
    outcome.document = std::make_unique<WordsearchToolDocument>(std::move(doc), request.codePage);
    return outcome;
}

ReadOutcome Read(std::string_view bytes, std::string_view extension, CodePage page) {
    WordsearchDocument doc;
    // Cleared for opening before reading; a failed read still returns the document, with ok false
    // and the English text for the reader's message index.
    ClearForOpen(doc);
    const WordsearchReadResult result = ReadWordsearchDocument(bytes, extension, doc);
    ReadOutcome outcome;
    outcome.ok = result.ok;
    if (!result.ok)
        outcome.message = English(result.messageIndex);
    outcome.document = std::make_unique<WordsearchToolDocument>(std::move(doc), page);
    return outcome;
}

} // namespace

const ToolDescriptor& WordsearchTool() {
    // Built once on first call and returned by reference to every later caller.
    static const ToolDescriptor tool{
        "wordsearch", ".lxw", 2, Make, Read,
        {{"columns", "N (6-20)", "20", "spaces across (one side given: the grid is square)"},
         {"rows", "N (6-20)", "20", "spaces down"},
         {"directions", "all|NAMES|DIGITS", "all",
          "allowed directions: names from right,left,down,up,down-right,down-left,up-right,up-left, or eight "
          "digits 0/1 with the right-most for \"right\""},
         {"case", "upper|lower", "upper", "letter case of the grid"},
         {"shape", "rectangle|octagon|hexagon|circle|diamond|own", "rectangle",
          "the grid's shape (or its number 0-4, 6); a shape makes the grid square, at least 10 wide"},
         {"shape-file", "FILE.shp", "", "the own shape drawn in the shape editor (with --shape own)"},
         {"border", "", "on", "draw the border around a shape"},
         {"no-border", "", "", "no border around a shape"},
         {"fill", "random|hidden", "random", "fill the free cells with random letters or a hidden text"},
         {"alphabet", "standard|french|german|spanish|italian|portuguese|polish|gaelic|welsh", "standard",
          "the letters of the random fill (or their number 0-8)"},
         {"distracters", "", "off", "scatter beginnings of the listed words (random fill only)"},
         {"hidden-text", "TEXT", "", "the text written into the free cells (with --fill hidden)"}},
        "word list: one \"word<TAB>clue\" a line, at most 50 words of up to 20 letters"};
    return tool;
}

const WordsearchDocument* AsWordsearchDocument(const ToolDocument& document) {
    // Null for a document made by any other tool.
    const auto* own = dynamic_cast<const WordsearchToolDocument*>(&document);
    return own ? &own->Document() : nullptr;
}

} // namespace lexorin
