/*
 * Connects the Word Scrambler to the program's common tool interface. MakeScrambler builds a
 * document from a CR LF word list and the "case" and "phrase" options, scrambles it and may hide a
 * phrase; ReadScrambler turns file bytes into a document. Both wrap the result in
 * ScramblerToolDocument, which saves the `.lxs` bytes, draws sheets, gives the clipboard exports
 * and reports a JSON summary. WordScramblerTool describes the tool to the program, and
 * ScramblerDocumentOf hands the inner document back to callers holding only a ToolDocument.
 */
#include "wordscrambler/tool_entry.h"

#include "text/catalogue.h"
#include "text/charset.h"
#include "wordscrambler/scrambler.h"
#include "wordscrambler/scrambler_sheets.h"

namespace lexorin {
namespace {

constexpr int EnterWordsMessage = 201; // "Enter the words you wish to be scrambled."
constexpr int MoreThan50Message = 198; // "(More than 50 words)"
constexpr int SolutionHeading = 163;   // "Solution"

// Any value other than 1 or 2 is reported as "typed", so an out-of-range LetterCase still yields
// one of the three option names.
std::string CaseName(int letterCase) {
    switch (letterCase) {
    case CaseLower:
        return "lower";
    case CaseUpper:
        return "upper";
    default:
        return "typed";
    }
}

class ScramblerToolDocument final : public ToolDocument {
public:
    ScramblerToolDocument(ScramblerDocument document, CodePage page) : document_(std::move(document)), page_(page) {}

    std::string Write() const override { return WriteScramblerDocument(document_); }
    bool HasPuzzle() const override { return document_.IsMade(); }

    // Draws from a copy, so the dialog's headings and switches never change the stored document.
    // Returns false with message 201 while the document is not made.
    bool DrawSheet(PageSurface& surface, const SheetOptions& options, std::string& message) const override {
        if (!document_.IsMade()) {
            message = std::string(EnglishText(EnterWordsMessage));
            return false;
        }
        ScramblerDocument sheet = document_;
        if (options.instructionsHeading)
            sheet.InstructionsHeading = *options.instructionsHeading;
        if (options.answersHeading)
            sheet.AnswersHeading = *options.answersHeading;
        // An answers heading left empty starts as "Solution" in the heading dialog.
        if (sheet.AnswersHeading.empty())
            sheet.AnswersHeading = FromUtf8(EnglishText(SolutionHeading), page_);
        // The options can only switch numbering and double spacing on. A document that has them on
        // keeps them on whatever the dialog says.
        sheet.NumberLines = sheet.NumberLines || options.numberLines;
        sheet.DoubleLineSpacing = sheet.DoubleLineSpacing || options.doubleLineSpacing;
        if (options.answers) {
            DrawScramblerAnswers(surface, sheet, page_);
        } else {
            DrawScramblerWorksheet(surface, sheet, page_,
                                   options.preview ? ScramblerLayout::Preview : ScramblerLayout::Printed);
        }
        return true;
    }

    // Nothing is exported until the document is made. "solution" is always text. "puzzle" is text
    // without a phrase and a picture with one. Any other name gives nothing.
    std::optional<ExportItem> Export(std::string_view what) const override {
        if (!document_.IsMade())
            return std::nullopt;
        ExportItem item;
        if (what == "solution") {
            item.text = ScramblerSolutionText(document_);
            return item;
        }
        if (what != "puzzle")
            return std::nullopt;
        if (!document_.HasPhrase()) {
            item.text = ScramblerPuzzleText(document_);
            return item;
        }
        item.isPicture = true;
        item.widthTwips = ScramblerPictureWidth;
        item.heightTwips = ScramblerPictureHeight;
        // The lambda holds its own copy of the document and code page, so the picture can be drawn
        // after this object is gone.
        item.draw = [document = document_, page = page_](PageSurface& surface) {
            DrawScramblerWorksheet(surface, document, page, ScramblerLayout::Picture);
        };
        return item;
    }

    // Rows in "words" are 0-based, and only non-empty words are listed. Slots are listed only with
    // a phrase. Free slots (-1) fail the row test, and slots of a table never built (0, 0) fail
    // the letter test, so neither appears.
    std::string InfoJson(CodePage page) const override {
        const auto& d = document_;
        auto text = [&](std::string_view bytes) { return JsonString(ToUtf8(bytes, page)); };
        std::string json = "{\"tool\":\"wordscrambler\",\"made\":";
        json += d.IsMade() ? "true" : "false";
        json += ",\"case\":\"" + CaseName(d.LetterCase) + "\"";
        json += ",\"phrase\":" + text(d.HasPhrase() ? d.HiddenText : std::string());
        json += ",\"words\":[";
        bool first = true;
        for (std::size_t i = 0; i < ScramblerRowCount; ++i) {
            if (d.ScramblerWords[i].empty())
                continue;
            json += first ? "" : ",";
            first = false;
            json += "{\"row\":" + std::to_string(i) + ",\"word\":" + text(d.ScramblerWords[i]) +
                    ",\"scrambled\":" + text(d.ScrambledWords[i]) + "}";
        }
        json += "],\"slots\":[";
        first = true;
        for (int n = 1; d.HasPhrase() && n <= PhraseSlotCount; ++n) {
            const int row = d.Phrase.PhraseSlotWord[static_cast<std::size_t>(n)];
            const int letter = d.Phrase.PhraseSlotLetter[static_cast<std::size_t>(n)];
            if (row < 0 || row >= ScramblerRowCount || letter < 1)
                continue;
            json += first ? "" : ",";
            first = false;
            json += "{\"slot\":" + std::to_string(n) + ",\"row\":" + std::to_string(row) +
                    ",\"letter\":" + std::to_string(letter) + "}";
        }
        json += "]}";
        return json;
    }

    const ScramblerDocument& Document() const { return document_; }

private:
    ScramblerDocument document_;
    CodePage page_;
};

// A line of the word list as the word box would take it: what the box refuses (control codes, the
// double quote) is left out; digits and punctuation pass as with Ctrl+D on.
std::string WordOfLine(std::string_view line) {
    // Only the text before the first tab counts: "cat\tanimal" gives "cat".
    line = line.substr(0, line.find('\t'));
    std::string word;
    for (const char ch : line) {
        const int code = static_cast<unsigned char>(ch);
        // Codes below 32 are dropped before the word-box filter sees them. The `true` argument
        // passes digits and punctuation.
        if (code >= 32 && FilterTypedKey(EntryBox::ScramblerWord, code, true) == KeyAction::Keep)
            word += ch;
    }
    return word;
}

MakeOutcome MakeScrambler(MakeRequest& request) {
    ToolArgs none({});
    ToolArgs& args = request.args ? *request.args : none;
    // The choices are listed in the order of ScramblerCase's values 0, 1 and 2, and the result is
    // stored as LetterCase unchanged.
    const auto letterCase = args.TakeChoice("case", {"typed", "lower", "upper"});
    const auto phrase = args.Take("phrase");
    args.ExpectEmpty();

    ScramblerDocument document;
    if (letterCase)
        document.LetterCase = static_cast<std::int16_t>(*letterCase);
    std::string_view input = request.input;
    std::size_t row = 0;
    bool tooMany = false;
    // Lines are split on CR LF only. An empty line still takes a row: "a\r\n\r\nb" puts "b" in row
    // 2. A final CR LF adds no row, because the loop ends when the input is used up.
    while (!input.empty()) {
        const auto end = input.find("\r\n");
        const std::string word = WordOfLine(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 2);
        // Past row 50, only non-empty lines set tooMany; blank lines there are ignored.
        if (row < ScramblerRowCount) {
            document.ScramblerWords[row++] = word;
        } else if (!word.empty()) {
            tooMany = true;
        }
    }

    // Without a random source from the caller, a clock-seeded one is used, so results differ
    // between runs.
    RandomSource fallback(RandomSource::ClockSeed());
    RandomSource& random = request.random ? *request.random : fallback;
    SteadyClock clock;
    ScrambleAllWords(document, random, clock);
    // The phrase is set only after the words are scrambled, and it is converted from UTF-8 to the
    // request's code page first.
    if (phrase)
        SetPhrase(document, FromUtf8(*phrase, request.codePage), random);

    MakeOutcome outcome;
    const bool made = document.IsMade();
    // A document is returned even on failure. "Not made" (201) wins over "more than 50" (198);
    // both give exit code 1.
    outcome.document = std::make_unique<ScramblerToolDocument>(std::move(document), request.codePage);
    if (!made) {
        outcome.exitCode = 1;
        outcome.message = std::string(EnglishText(EnterWordsMessage));
    } else if (tooMany) {
        outcome.exitCode = 1;
        outcome.message = std::string(EnglishText(MoreThan50Message));
    }
    return outcome;
}

ReadOutcome ReadScrambler(std::string_view bytes, std::string_view fileExtension, CodePage page) {
    // No base is passed, so the settings a file lacks take the document's default values. The
    // document is wrapped even when the read failed, and then holds whatever was read before the
    // damage.
    ScramblerReadResult result = ReadScramblerDocument(bytes, fileExtension);
    ReadOutcome outcome;
    outcome.ok = result.ok;
    if (!result.ok)
        outcome.message = std::string(EnglishText(result.messageIndex));
    outcome.document = std::make_unique<ScramblerToolDocument>(std::move(result.document), page);
    return outcome;
}

} // namespace

const ToolDescriptor& WordScramblerTool() {
    static const ToolDescriptor tool{
        "wordscrambler", ".lxs", 3, MakeScrambler, ReadScrambler,
        {{"case", "typed|lower|upper", "typed", "letter case of the scrambled words"},
         {"phrase", "TEXT", "", "an extra word or phrase whose letters the pupils find in numbered boxes"}},
        "word list: one word a line, at most 50"};
    return tool;
}

const ScramblerDocument* ScramblerDocumentOf(const ToolDocument& document) {
    // Gives null for documents of other tools.
    const auto* own = dynamic_cast<const ScramblerToolDocument*>(&document);
    return own ? &own->Document() : nullptr;
}

} // namespace lexorin
