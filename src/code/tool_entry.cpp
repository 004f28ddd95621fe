/*
 * Connects the Code Breaker to the program's tool framework. MakeCodeDocument turns command-line
 * options and input text into a coded CodeDocument, and ReadCodeFile loads one from a file; both
 * wrap the result in CodeToolDocument. That wrapper writes the file, draws the worksheet or answer
 * sheet, produces the text and picture exports, and reports the document as JSON, all refusing or
 * returning nothing while no puzzle is made. CodeTool registers both entry points together with
 * the extension and option help.
 */
#include "code/tool_entry.h"

#include "code/code_document.h"
#include "code/code_engine.h"
#include "code/code_sheets.h"
#include "text/catalogue.h"

#include <algorithm>

namespace lexorin {
namespace {

// Indices into the English text catalogue read through EnglishText.
constexpr int EnterTextMessage = 178; // "Enter the text to be coded"
constexpr int SolutionHeadingText = 163;
constexpr int SolutionLabelText = 176;

// Holds the document together with the code page its bytes are in, which every drawing and export
// call needs to convert text to UTF-8.
class CodeToolDocument final : public ToolDocument {
public:
    CodeToolDocument(CodeDocument document, CodePage page) : doc_(std::move(document)), page_(page) {}

    std::string Write() const override { return WriteCodeFile(doc_); }
    bool HasPuzzle() const override { return doc_.PuzzleMade; }

    bool DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const override {
        if (!doc_.PuzzleMade) {
            message = std::string(EnglishText(EnterTextMessage));
            return false;
        }
        CodeSheetSettings settings;
        // The sheet options and the document's own settings are combined with OR, so either can
        // switch numbering or double spacing on, but neither can switch the other's setting off.
        settings.numberLines = options.numberLines || doc_.NumberLines;
        settings.doubleLineSpacing = options.doubleLineSpacing || doc_.DoubleLineSpacing;
        settings.preview = options.preview;
        if (options.answers) {
            // A heading given in the options replaces the document's; an empty instructions
            // heading is drawn empty, only the answers heading gets a default.
            settings.heading = options.answersHeading.value_or(doc_.AnswersHeading);
            // As the print dialog does, an empty answers heading is filled in.
            if (settings.heading.empty())
                settings.heading = DefaultAnswersHeading(FromUtf8(EnglishText(SolutionHeadingText), page_), {});
            DrawCodeAnswers(page, doc_, page_, settings);
        } else {
            settings.heading = options.instructionsHeading.value_or(doc_.InstructionsHeading);
            DrawCodeWorksheet(page, doc_, page_, settings);
        }
        return true;
    }

    // Returns nothing when no puzzle is made or `what` is not "text", "cluebox" or "solution".
    std::optional<ExportItem> Export(std::string_view what) const override {
        if (!doc_.PuzzleMade) return std::nullopt;
        ExportItem item;
        if (what == "text") {
            item.text = CodeExportText(doc_, FromUtf8(ColonLabel(EnglishText(SolutionLabelText)), page_));
            return item;
        }
        // The document and page are captured by value, so the draw callbacks keep working after
        // this object is gone.
        const CodeDocument doc = doc_;
        const CodePage page = page_;
        item.isPicture = true;
        if (what == "cluebox") {
            item.widthTwips = ClueBoxWidth;
            item.heightTwips = ClueBoxHeight;
            item.draw = [doc](PageSurface& surface) { DrawClueBox(surface, doc); };
            return item;
        }
        if (what == "solution") {
            item.widthTwips = SolutionWidth;
            item.heightTwips = SolutionHeight;
            item.draw = [doc, page](PageSurface& surface) { DrawSolutionBox(surface, doc, page); };
            return item;
        }
        return std::nullopt;
    }

    std::string InfoJson(CodePage page) const override {
        // CodeWhat is clamped to 0-2 before indexing this table, so an out-of-range value reads as
        // "all" or "consonants" instead of leaving the array.
        static constexpr std::string_view CodeWhatNames[] = {"all", "vowels", "consonants"};
        std::string key;
        std::string given;
        if (doc_.PuzzleMade) {
            for (int i = 0; i < 26; ++i) {
                // Each key entry, 1 to 26, becomes a letter A to Z, giving a 26-character key
                // string; given code letters are listed in alphabet order.
                key += static_cast<char>('A' + doc_.Key[static_cast<std::size_t>(i)] - 1);
                if (doc_.Given[static_cast<std::size_t>(i)]) given += static_cast<char>('A' + i);
            }
        }
        const int codeWhat = std::clamp(doc_.CodeWhat, 0, 2);
        std::string out = "{\"tool\":\"code\"";
        out += ",\"made\":" + std::string(doc_.PuzzleMade ? "true" : "false");
        out += ",\"code_what\":" + JsonString(CodeWhatNames[codeWhat]);
        out += ",\"shift\":" + std::to_string(doc_.ShiftPlaces);
        out += ",\"y_vowel\":" + std::string(doc_.YIsVowel ? "true" : "false");
        // The `page` argument, not the stored page, converts the texts here.
        out += ",\"text\":" + JsonString(ToUtf8(doc_.CodeText, page));
        out += ",\"coded\":" + JsonString(ToUtf8(doc_.CodedText, page));
        out += ",\"key\":" + JsonString(key);
        out += ",\"given\":" + JsonString(given);
        out += "}";
        return out;
    }

private:
    CodeDocument doc_;
    CodePage page_;
};

// The tool's options: --shift N or random (0, the Random Mix), --code all|vowels|consonants, --y-vowel or
// --no-y-vowel, --case typed|upper|lower, --give LETTERS (code letters whose plain letter is given).
MakeOutcome MakeCodeDocument(MakeRequest& request) {
    CodeDocument doc;
    std::string give;
    if (request.args) {
        ToolArgs& args = *request.args;
        // "random" names the Random Mix, which the number 0 stands for.
        const auto shiftText = args.Take("shift");
        std::optional<long> shift;
        if (shiftText == "random") {
            shift = 0;
        } else if (shiftText) {
            // The value is re-wrapped as a one-option argument list so TakeInt applies its 0-25
            // range check.
            ToolArgs number({"--shift", *shiftText});
            shift = number.TakeInt("shift", 0, 25);
        }
        const auto codeWhat = args.TakeChoice("code", {"all", "vowels", "consonants"});
        const bool yVowel = args.TakeFlag("y-vowel");
        const bool noYVowel = args.TakeFlag("no-y-vowel");
        const auto letterCase = args.TakeChoice("case", {"typed", "upper", "lower"});
        give = args.Take("give").value_or(std::string());
        args.ExpectEmpty();
        if (yVowel && noYVowel) throw UsageError("options --y-vowel and --no-y-vowel exclude each other");
        doc.ShiftPlaces = static_cast<int>(shift.value_or(0));
        doc.CodeWhat = codeWhat.value_or(CodeAllLetters);
        // A shift codes all letters, so --shift 3 with --code vowels is refused; --shift random or
        // no --shift gives 0 and allows any class.
        if (doc.ShiftPlaces != 0 && doc.CodeWhat != CodeAllLetters)
            throw UsageError("option --shift codes all letters; --code " +
                             std::string(doc.CodeWhat == CodeVowelsOnly ? "vowels" : "consonants") +
                             " goes only with --shift random");
        // Y counts as a vowel unless --no-y-vowel is given.
        doc.YIsVowel = !noYVowel;
        doc.LetterCase = letterCase.value_or(0);
        // Given letters are upper-cased in place; each must then be A-Z, duplicates are accepted
        // and simply set the same flag twice.
        for (char& c : give) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (c < 'A' || c > 'Z') throw UsageError("option --give takes code letters A to Z, not \"" + give + "\"");
        }
    }

    MakeOutcome outcome;
    // The quoted fields of the file cannot hold a double quote: it is kept as an apostrophe.
    doc.CodeText = request.input;
    std::replace(doc.CodeText.begin(), doc.CodeText.end(), '"', '\'');
    // With no text nothing is coded, but a document is still returned along with exit code 1 and
    // the message.
    if (doc.CodeText.empty()) {
        outcome.exitCode = 1;
        outcome.message = std::string(EnglishText(EnterTextMessage));
    } else {
        // A clock-seeded source stands in when the request brings none, so only a supplied source
        // repeats a key.
        RandomSource fallback(RandomSource::ClockSeed());
        MakeCode(doc, request.codePage, request.random ? *request.random : fallback);
        // Coding clears the given letters, so they are picked afterwards, as in the window.
        for (char c : give) doc.Given[static_cast<std::size_t>(c - 'A')] = true;
    }
    outcome.document = std::make_unique<CodeToolDocument>(std::move(doc), request.codePage);
    return outcome;
}

// Even on a read error a document is wrapped and returned, with ok false and the catalogue's
// message for the error.
ReadOutcome ReadCodeFile(std::string_view bytes, std::string_view fileExtension, CodePage page) {
    CodeReadResult read = ReadCodeDocument(bytes, fileExtension);
    ReadOutcome outcome;
    outcome.ok = !read.error;
    if (read.error) outcome.message = std::string(EnglishText(ReadErrorMessageIndex(read.error)));
    outcome.document = std::make_unique<CodeToolDocument>(std::move(read.document), page);
    return outcome;
}

} // namespace

const ToolDescriptor& CodeTool() {
    // Built once on first call and kept for the program's life; each option row gives the option's
    // name, its values, the default shown and its help text.
    static const ToolDescriptor tool{
        "code", ".txc", 5, MakeCodeDocument, ReadCodeFile,
        {{"shift", "random|N (1-25)", "random",
          "shift every letter N places along the alphabet, or a random mix (0) in which no letter stays itself"},
         {"code", "all|vowels|consonants", "all", "which letters are coded (vowels or consonants: random mix only)"},
         {"y-vowel", "", "on", "Y counts as a vowel"},
         {"no-y-vowel", "", "", "Y counts as a consonant"},
         {"case", "typed|upper|lower", "typed", "letter case of the coded text"},
         {"give", "LETTERS", "", "code letters whose plain letter the worksheet gives away, e.g. QXB"}},
        "text: the whole file"};
    return tool;
}

} // namespace lexorin
