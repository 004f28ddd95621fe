/*
 * Connects the Text Scrambler to the command-line tool. Make builds a document from option
 * arguments and input text and scrambles it, and Read parses a saved file. Both wrap their result
 * in a ScramblerToolDocument, which writes, draws, exports and describes the document. The style
 * and case name lists serve both as the accepted argument choices and as the words in the JSON
 * info. Their order must therefore match the stored numbers: styles 1 to 3 and cases 0 to 2.
 */
#include "textscrambler/tool_entry.h"

#include "text/catalogue.h"
#include "textscrambler/document.h"
#include "textscrambler/engine.h"
#include "textscrambler/sheets.h"

#include <array>

namespace lexorin {
namespace {

constexpr std::array<std::string_view, 3> kStyleNames{"letters", "words", "lines"}; // styles 1 to 3
constexpr std::array<std::string_view, 3> kCaseNames{"typed", "upper", "lower"};    // cases 0 to 2

std::string_view StyleName(int style) {
    // Out-of-range styles report as "words": style 0 or 4 gives "words", while style 1 gives
    // "letters".
    return style >= 1 && style <= 3 ? kStyleNames[static_cast<std::size_t>(style - 1)] : "words";
}

std::string_view CaseName(int letterCase) {
    // Out-of-range cases report as "typed": case 3 or -1 gives "typed", while case 1 gives
    // "upper".
    return letterCase >= 0 && letterCase <= 2 ? kCaseNames[static_cast<std::size_t>(letterCase)] : "typed";
}

// The document as the command-line tool and the registry see it.
class ScramblerToolDocument final : public ToolDocument {
public:
    ScramblerToolDocument(TextScramblerDocument doc, CodePage page) : doc_(std::move(doc)), page_(page) {}

    std::string Write() const override { return WriteScramblerFile(doc_); }
    bool HasPuzzle() const override { return doc_.PuzzleMade; }

    bool DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const override {
        // Works on a copy, so heading and layout overrides from the options last for this one
        // drawing only and never change the held document.
        TextScramblerDocument sheet = doc_;
        if (options.instructionsHeading) sheet.InstructionsHeading = *options.instructionsHeading;
        if (options.answersHeading) sheet.AnswersHeading = *options.answersHeading;
        // The print dialogs offer "Number lines" only for a scramble with line breaks.
        sheet.NumberLines = (sheet.NumberLines || options.numberLines) && sheet.TextHasLineBreaks;
        // Double spacing is on if either the document or the options ask for it, so the options
        // can turn it on but never off.
        sheet.DoubleLineSpacing = sheet.DoubleLineSpacing || options.doubleLineSpacing;
        const auto target = options.preview ? ScramblerSheetTarget::Preview : ScramblerSheetTarget::Printer;
        // The answer sheet is drawn even before a scramble exists, because it shows only the typed
        // text. The worksheet below needs PuzzleMade.
        if (options.answers) {
            // The answer-heading dialog offers "Solution" when the document has no heading of its own.
            if (sheet.AnswersHeading.empty())
                sheet.AnswersHeading = DefaultAnswersHeading(FromUtf8(EnglishText(163), page_), {});
            DrawScramblerAnswerSheet(page, sheet, page_, target);
            return true;
        }
        if (!sheet.PuzzleMade) {
            message = "The text has not been scrambled yet.";
            return false;
        }
        DrawScramblerWorksheet(page, sheet, page_, target);
        return true;
    }

    std::optional<ExportItem> Export(std::string_view what) const override {
        // Only the "text" export exists, and only after a scramble. Any other name, or an unmade
        // puzzle, gives no item.
        if (what != "text" || !doc_.PuzzleMade) return std::nullopt;
        ExportItem item;
        item.text = ScramblerExportText(doc_, FromUtf8(EnglishText(176), page_), page_);
        return item;
    }

    // Uses the code page passed in, not page_. For an unmade document with default options, the
    // result reads
    // {"tool":"textscrambler","made":false,"style":"words","case":"typed","text":"...","scrambled":null}.
    std::string InfoJson(CodePage page) const override {
        std::string json = "{\"tool\":\"textscrambler\"";
        json += ",\"made\":";
        json += doc_.PuzzleMade ? "true" : "false";
        json += ",\"style\":" + JsonString(StyleName(doc_.ScrambleStyle));
        json += ",\"case\":" + JsonString(CaseName(doc_.LetterCase));
        json += ",\"text\":" + JsonString(ToUtf8(doc_.ScramblerText, page));
        json += ",\"scrambled\":";
        json += doc_.PuzzleMade ? JsonString(ToUtf8(doc_.ScrambledText, page)) : "null";
        json += "}";
        return json;
    }

private:
    TextScramblerDocument doc_;
    CodePage page_;
};

MakeOutcome Make(MakeRequest& request) {
    TextScramblerDocument doc;
    if (request.args) {
        // TakeChoice yields an index into the name list. For example, "lines" at index 2 becomes
        // style 3, while case indexes are stored as they are.
        if (auto style = request.args->TakeChoice("style", {kStyleNames.begin(), kStyleNames.end()}))
            doc.ScrambleStyle = static_cast<std::int16_t>(*style + 1);
        if (auto letterCase = request.args->TakeChoice("case", {kCaseNames.begin(), kCaseNames.end()}))
            doc.LetterCase = static_cast<std::int16_t>(*letterCase);
        request.args->ExpectEmpty();
    }
    SetScramblerText(doc, request.input);
    // Make Puzzle is offered only for a text box that is not empty.
    if (doc.ScramblerText.empty()) {
        MakeOutcome nothing;
        nothing.exitCode = 1;
        nothing.message = std::string(EnglishText(196)); // "Enter the text you wish to scramble."
        return nothing;
    }

    // A clock-seeded source is built here but used only when the request brings none, so a caller
    // can supply its own source.
    RandomSource ownRandom(RandomSource::ClockSeed());
    RandomSource& random = request.random ? *request.random : ownRandom;
    SteadyClock clock;
    MakeOutcome outcome;
    // A non-zero result is a refusal. The exit code becomes 1 and its message is attached, yet the
    // document is still returned below.
    if (const int refusal = MakeScramble(doc, random, clock)) {
        outcome.exitCode = 1;
        outcome.message = ScrambleRefusalMessage(refusal);
    }
    outcome.document = std::make_unique<ScramblerToolDocument>(std::move(doc), request.codePage);
    return outcome;
}

ReadOutcome Read(std::string_view bytes, std::string_view fileExtension, CodePage page) {
    TextScramblerDocument doc;
    const FileError error = ReadScramblerDocument(bytes, fileExtension, doc);
    ReadOutcome outcome;
    // The document is wrapped even when reading fails, so the caller receives whatever was read,
    // together with ok set false and the message.
    outcome.document = std::make_unique<ScramblerToolDocument>(std::move(doc), page);
    if (error) {
        outcome.ok = false;
        outcome.message = std::string(EnglishText(ReadErrorMessageIndex(error)));
    }
    return outcome;
}

} // namespace

const ToolDescriptor& TextScramblerTool() {
    // Built once, on the first call. The entry names the tool and its extension, Make and Read,
    // the two options with their choices and defaults, and a note on the input.
    static const ToolDescriptor tool{
        "textscrambler", ".txs", 6, Make, Read,
        {{"style", "letters|words|lines", "words",
          "scramble the letters of each word, the words of each sentence, or the lines"},
         {"case", "typed|upper|lower", "typed", "letter case of the worksheet"}},
        "text: the whole file; a * ends a sentence early"};
    return tool;
}

} // namespace lexorin
