/*
 * Exposes the Text Maze as a command-line tool. MazeTool describes the options, Make builds a maze
 * from the input text and Read loads a file. Both wrap the result in MazeToolDocument, which holds
 * the document and its code page and calls the maze_document and maze_sheets functions. Those
 * calls cover saving, sheet drawing, picture and text export, and a JSON summary. The routes
 * folder comes from a mutex-guarded override, else from LEXORIN_DATA_DIR, else from the program's
 * data folder.
 */
#include "maze/tool_entry.h"

#include "text/data_folder.h"

#include "maze/maze_builder.h"
#include "maze/maze_document.h"
#include "maze/maze_sheets.h"
#include "text/catalogue.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace lexorin {

namespace {

// The lock and the override are function-local statics, created on first use. Every read and write
// of the override takes this mutex.
std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}
std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::string WithSeparator(std::string folder) {
    // Adds a trailing slash so file names can be appended. An empty folder stays empty, which
    // MazeRoutesFolder treats as having no override.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The data folder of the running program.
std::string DataFolderBesideProgram() { return ProgramDataFolder(); }

std::string English(int index) { return std::string(EnglishText(index)); }

std::string StartRefusal(MazeStart start) {
    // Not enough space joins two catalogue entries with a space; every other refusal maps through
    // MazeStartMessage.
    if (start == MazeStart::NotEnoughSpace) return English(186) + " " + English(187);
    return English(MazeStartMessage(start));
}

class MazeToolDocument final : public ToolDocument {
public:
    MazeToolDocument(MazeDocument doc, CodePage page) : doc_(std::move(doc)), page_(page) {}

    std::string Write() const override { return WriteMazeDocument(doc_); }
    bool HasPuzzle() const override { return doc_.PuzzleMade; }

    // Refuses with a message when no maze is made. Headings come from the options first, then the
    // document, then the English defaults.
    bool DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const override {
        if (!doc_.PuzzleMade) {
            message = "The document holds no maze: make the puzzle first.";
            return false;
        }
        Catalogue english;
        LoadCatalogue(LanguageEnglish, english);
        const MazeSheetContext context = Context(options.preview);
        if (options.answers) {
            // A heading in the options wins even when empty, and an empty result then falls back
            // to the default.
            std::string heading = options.answersHeading.value_or(doc_.AnswersHeading);
            if (heading.empty()) heading = DefaultMazeAnswersHeading(english, {}, page_);
            // Double spacing is on when either the options or the document ask for it.
            DrawMazeAnswers(page, doc_, heading, context, options.doubleLineSpacing || doc_.DoubleLineSpacing);
        } else {
            std::string heading = options.instructionsHeading.value_or(doc_.InstructionsHeading);
            if (heading.empty()) heading = DefaultMazeInstructions(english, {}, doc_.MazeSpaced, page_);
            DrawMazeWorksheet(page, doc_, heading, context);
        }
        return true;
    }

    std::optional<ExportItem> Export(std::string_view what) const override {
        ExportItem item;
        if (what == "text") {
            if (doc_.MazeText.empty()) return std::nullopt;
            item.text = doc_.MazeText;
            return item;
        }
        // Pictures exist only for "puzzle" and "solution", and only once a maze is made; any other
        // name gives nothing.
        if ((what != "puzzle" && what != "solution") || !doc_.PuzzleMade) return std::nullopt;
        const bool solution = what == "solution";
        item.isPicture = true;
        item.widthTwips = MazePictureWidth(doc_);
        item.heightTwips = MazePictureHeight(doc_);
        // The drawing lambda captures copies of the document and context rather than this object.
        const MazeDocument doc = doc_;
        const MazeSheetContext context = Context(false);
        item.draw = [doc, context, solution](PageSurface& page) { DrawMazePicture(page, doc, solution, context); };
        return item;
    }

    std::string InfoJson(CodePage page) const override {
        const std::string letters = ExtractMazeLetters(doc_.MazeText, false, page);
        std::string json = "{\"tool\": \"maze\"";
        json += ", \"made\": " + std::string(doc_.PuzzleMade ? "true" : "false");
        json += ", \"columns\": " + std::to_string(doc_.GridColumns);
        json += ", \"rows\": " + std::to_string(doc_.GridRows);
        json += ", \"spaced\": " + std::string(doc_.MazeSpaced ? "true" : "false");
        json += ", \"smallest\": " + std::string(doc_.SmallestPossible ? "true" : "false");
        json += ", \"letters\": " + JsonString(ToUtf8(letters, page));
        json += ", \"route\": [";
        if (doc_.PuzzleMade) {
            // Lists the route up to the letter count, capped at 400, and stops at the first 0
            // entry.
            const int n = std::min<int>(static_cast<int>(letters.size()), MazeMaxCells);
            for (int i = 1; i <= n && doc_.MazeRoute[static_cast<std::size_t>(i)] != 0; ++i)
                json += (i > 1 ? ", " : "") + std::to_string(doc_.MazeRoute[static_cast<std::size_t>(i)]);
        }
        json += "], \"grid\": [";
        if (doc_.PuzzleMade) {
            for (int r = 0; r < doc_.GridRows; ++r) {
                std::string row;
                for (int c = 1; c <= doc_.GridColumns; ++c) {
                    // Row r, column c is cell r x GridColumns + c, so row 1, column 3 of a 12-wide
                    // grid is cell 15. Codes of 0 or below become a space.
                    const int value = doc_.MazeGrid[static_cast<std::size_t>(r * doc_.GridColumns + c)];
                    row += value > 0 ? static_cast<char>(value) : ' ';
                }
                json += (r > 0 ? ", " : "") + JsonString(ToUtf8(row, page));
            }
        }
        json += "]}";
        return json;
    }

private:
    MazeSheetContext Context(bool preview) const {
        MazeSheetContext context;
        context.codePage = page_;
        // The letter count is taken from the current text on every call, so the solution line
        // follows the text as it now reads.
        context.letterCount = static_cast<int>(ExtractMazeLetters(doc_.MazeText, false, page_).size());
        context.preview = preview;
        return context;
    }

    MazeDocument doc_;
    CodePage page_;
};

MakeOutcome Make(MakeRequest& request) {
    MazeDocument doc;
    ToolArgs noArgs({});
    // With no arguments given, an empty ToolArgs is used, so each Take finds nothing and the
    // defaults apply.
    ToolArgs& args = request.args ? *request.args : noArgs;
    const auto columns = args.TakeInt("columns", 2, MazeMaxSide);
    const auto rows = args.TakeInt("rows", 2, MazeMaxSide);
    const bool smallest = args.TakeFlag("smallest");
    doc.MazeSpaced = args.TakeFlag("spaced");
    doc.BoxedLetters = args.TakeFlag("boxed");
    const auto fill = args.Take("fill");
    const auto letterCase = args.TakeChoice("case", {"typed", "upper", "lower"});
    // Every option is taken before this call, so any unknown option is caught here.
    args.ExpectEmpty();

    // Columns and rows must come together, and a fixed size excludes --smallest. CheckMazeBoxSize
    // then applies the limits, so 3 x 3 = 9 is refused as too small.
    if (columns.has_value() != rows.has_value()) throw UsageError("--columns and --rows go together");
    if (columns && smallest) throw UsageError("--smallest chooses the size itself: leave out --columns and --rows");
    if (columns) {
        if (const int refusal = CheckMazeBoxSize(static_cast<int>(*columns), static_cast<int>(*rows)))
            throw UsageError("--columns " + std::to_string(*columns) + " --rows " + std::to_string(*rows) + ": " +
                             English(refusal));
        // A given size turns Smallest possible off; without one, the document's default stays.
        doc.SmallestPossible = false;
        doc.GridColumns = static_cast<int>(*columns);
        doc.GridRows = static_cast<int>(*rows);
    }
    if (doc.BoxedLetters && !doc.MazeSpaced) throw UsageError("--boxed goes with --spaced: Compact letters are never boxed");
    if (fill) {
        const std::string code = FromUtf8(*fill, request.codePage);
        // The fill must convert to exactly one code-page byte. An empty --fill becomes 32, a
        // space, which means no fill.
        if (code.size() > 1 || (code.empty() && !fill->empty()))
            throw UsageError("--fill takes one character of " + std::string(CodePageName(request.codePage)));
        doc.FillCharacter = code.empty() ? 32 : static_cast<unsigned char>(code[0]);
    }
    if (letterCase) doc.LetterCase = *letterCase;
    doc.MazeText = request.input;

    MakeOutcome outcome;
    // Without a supplied random source, a fixed seed of 1 is used, so such runs repeat.
    RandomSource fallback(1);
    RandomSource& random = request.random ? *request.random : fallback;
    MazeBuilder builder(MazeRoutesFolder());
    const std::string letters = ExtractMazeLetters(doc.MazeText, false, request.codePage);
    const MazeStart start = builder.StartMazeBuild(doc, letters, random);
    if (start != MazeStart::Started) {
        outcome.exitCode = 1;
        outcome.message = StartRefusal(start);
    } else {
        MazeStep step = MazeStep::Retry;
        while (step == MazeStep::Retry || step == MazeStep::KeepCounting) step = builder.Step(random);
        if (step == MazeStep::Finished) {
            builder.CommitTo(doc);
        } else {
            outcome.exitCode = 1;
            outcome.message = English(192);
        }
    }
    // A document is returned even on failure, holding the text and options but no maze.
    outcome.document = std::make_unique<MazeToolDocument>(std::move(doc), request.codePage);
    return outcome;
}

ReadOutcome Read(std::string_view bytes, std::string_view fileExtension, CodePage page) {
    MazeDocument doc;
    const FileError error = ReadMazeDocument(bytes, fileExtension, doc);
    ReadOutcome outcome;
    // A failed read still returns the partly read document, together with the English message for
    // the error.
    outcome.ok = !error;
    if (error) outcome.message = English(ReadErrorMessageIndex(error));
    outcome.document = std::make_unique<MazeToolDocument>(std::move(doc), page);
    return outcome;
}

} // namespace

void SetMazeRoutesFolder(std::string folder) {
    std::lock_guard lock(FolderMutex());
    FolderOverride() = WithSeparator(std::move(folder));
}

std::string MazeRoutesFolder() {
    {
        std::lock_guard lock(FolderMutex());
        // The lock is released before the environment and folder lookups.
        if (!FolderOverride().empty()) return FolderOverride();
    }
    // A set, non-empty LEXORIN_DATA_DIR takes precedence over the program folder, and "Routes/" is
    // appended to whichever is used.
    if (const char* dir = std::getenv("LEXORIN_DATA_DIR"); dir && *dir) return WithSeparator(dir) + "Routes/";
    // Never the current folder: with no data folder to be found the prepared routes are simply missing.
    const std::string data = DataFolderBesideProgram();
    return data.empty() ? std::string() : data + "Routes/";
}

const ToolDescriptor& MazeTool() {
    static const ToolDescriptor tool{
        "maze", ".txm", 4, Make, Read,
        {{"columns", "N", "", "boxes across (with --rows); without them the size suits the text"},
         {"rows", "N", "", "boxes down (with --columns)"},
         {"smallest", "", "on without --columns", "the smallest maze the text fits in"},
         {"spaced", "", "off", "Spaced maze: letters in boxes with room between them (default Compact)"},
         {"boxed", "", "off", "draw a box round each letter (with --spaced)"},
         {"fill", "CHAR", "space", "the character of the cells outside the route"},
         {"case", "typed|upper|lower", "typed", "letter case of the maze"}},
        "text: the whole file, at least 10 letters; the first 400 characters are used"};
    return tool;
}

} // namespace lexorin
