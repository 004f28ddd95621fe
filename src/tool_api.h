#pragma once
// What each of the six tools offers to the command-line tool and the windows through the registry
// (tools.h): making a document from an input, reading a document (own format and imports) and, for a
// document, writing it, drawing its sheets, its exports and its `info` description.

#include "print/page_surface.h"
#include "text/codepage.h"
#include "text/random_source.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// A bad command line: the message names the problem in one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The options a tool takes from the command line: "--name value" pairs and "--flag"s.
/// Each Take removes what it consumed; ExpectEmpty then rejects anything left over.
class ToolArgs {
public:
    explicit ToolArgs(std::vector<std::string> args) : args_(std::move(args)) {}
    /// The value of "--name VALUE" (or "--name=VALUE"); nothing when absent; UsageError when the value is missing.
    std::optional<std::string> Take(std::string_view name);
    /// True when "--name" was given.
    bool TakeFlag(std::string_view name);
    /// An integer option in [min, max]; UsageError when it is not one.
    std::optional<long> TakeInt(std::string_view name, long min, long max);
    /// An option whose value must be one of `choices`; returns the index of the choice.
    std::optional<int> TakeChoice(std::string_view name, const std::vector<std::string_view>& choices);
    /// UsageError naming the first option nobody took.
    void ExpectEmpty() const;
    /// Every option name a Take asked for, in the order asked (what the tool really takes).
    const std::vector<std::string>& Asked() const { return asked_; }

private:
    void Ask(std::string_view name);

    std::vector<std::string> args_;
    std::vector<std::string> asked_;
};

/// One option of a tool's `make`, as `lexorin-cli make TOOL --help` lists it.
struct ToolOption {
    std::string_view name;         ///< without the dashes: "columns"
    std::string_view value;        ///< what follows it: "N (6-20)", "upper|lower"; empty for a flag
    std::string_view defaultValue; ///< what the tool takes without it
    std::string_view help;         ///< one line
};

/// How a sheet is drawn: worksheet or answer sheet, and the print settings the teacher chose.
struct SheetOptions {
    bool answers = false;
    std::optional<std::string> instructionsHeading; ///< code-page bytes; replaces the document's heading
    std::optional<std::string> answersHeading;      ///< code-page bytes
    std::optional<int> clueMode;                    ///< 0 no clues, 1 the words, 2 own clues
    bool numberLines = false;
    bool doubleLineSpacing = false;
    bool preview = false; ///< draw the preview layout (page picture) instead of the printed one
};

/// What an export item puts on the clipboard: a text, or a picture of a size in twips drawn by `draw`.
struct ExportItem {
    bool isPicture = false;
    std::string text; ///< code-page bytes, line ends as the tool makes them
    double widthTwips = 0;
    double heightTwips = 0;
    std::function<void(PageSurface&)> draw;
};

/// A document of one tool, as the command-line tool handles it.
class ToolDocument {
public:
    virtual ~ToolDocument() = default;
    /// The bytes of the tool's own format.
    virtual std::string Write() const = 0;
    virtual bool HasPuzzle() const = 0;
    /// Draws the worksheet or answer sheet on a page (with no EndDoc: the caller ends the document).
    /// False when the sheet could not be drawn (the catalogue message, in English, in `message`).
    virtual bool DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const = 0;
    /// The export item `what` ("puzzle", "clues", "solution", "text", "cluebox"), or nothing when
    /// this tool has no such item or it is empty.
    virtual std::optional<ExportItem> Export(std::string_view what) const = 0;
    /// One JSON object (UTF-8) describing the document; the tool issues fix its keys.
    virtual std::string InfoJson(CodePage page) const = 0;
};

struct MakeRequest {
    std::string input; ///< code-page bytes with CR LF line ends (a word list: one "word<TAB>clue" a line)
    CodePage codePage = CodePage::Western1252;
    RandomSource* random = nullptr;
    ToolArgs* args = nullptr; ///< the tool's own options; the tool takes them and calls ExpectEmpty
    /// How long the program had run when the make began: a make bounded by the clock leaves room
    /// for it (the thorough crossword search keeps the whole command under a second).
    double runningMilliseconds = 0;
    /// With the crossword's thorough search: bound the search by this many moves (0: by time), so
    /// that the same seed gives the same layout; the time limit stays as a safety net.
    long searchMoves = 0;
};

struct MakeOutcome {
    std::unique_ptr<ToolDocument> document; ///< written even when the engine fell short (exit 1)
    int exitCode = 0;                       ///< 0 done, 1 the engine refused or fell short
    std::string message;                    ///< the catalogue message in English for exit 1, or a note
};

struct ReadOutcome {
    std::unique_ptr<ToolDocument> document; ///< what was read, also after a failure part-way
    bool ok = true;
    std::string message; ///< the catalogue message in English when not ok
    std::string detail;  ///< where the file is damaged ("line 12, grid rows: ..."), when known
};

struct ToolDescriptor {
    std::string_view name;      ///< "crossword", "wordsearch", "wordscrambler", "maze", "code", "textscrambler"
    std::string_view extension; ///< ".lxx", ".lxw", ".lxs", ".txm", ".txc", ".txs"
    int activeTool = 0;         ///< 1 to 6
    /// Makes a document; may throw UsageError for bad options.
    std::function<MakeOutcome(MakeRequest&)> make;
    /// Reads a file's bytes; `fileExtension` is the last three characters of its name ("lxx", "txt", ...)
    /// and chooses the tool's own format or an import.
    std::function<ReadOutcome(std::string_view bytes, std::string_view fileExtension, CodePage page)> read;
    /// The options `make` takes, for the tool's help.
    std::vector<ToolOption> makeOptions = {};
    /// What `make` reads from --in: "word list" or "text".
    std::string_view input = {};
};

/// The answer-sheet heading put in when the document has none: the "Solution" text, followed by
/// " - " and the document's name when it has one.
std::string DefaultAnswersHeading(std::string_view solution, std::string_view documentName);

/// JSON helpers for InfoJson.
std::string JsonString(std::string_view utf8);

} // namespace lexorin
