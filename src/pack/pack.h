#pragma once
// A worksheet pack: from one word list or one text, the puzzles of several tools of one family,
// each given the input as the tools hand it over to each other when the teacher switches tools
// (the crossword takes the first 40 words, the wordsearch cuts clues to 16 characters, the maze
// takes the first 400 characters, ...), drawn as one document: every worksheet, then an answer key
// with every answer sheet, the pages numbered at their foot.

#include "print/page_surface.h"
#include "shell/transfer.h"
#include "text/catalogue.h"
#include "tool_api.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// The two families of tools: word lists (crossword, wordsearch, word scrambler) and texts (maze,
/// code breaker, text scrambler).
enum class PackFamily { WordList, Text };

/// The family of a tool (ActiveTool number 1 to 6).
PackFamily FamilyOfTool(int activeTool);
/// The ActiveTool numbers of a family's three tools, in menu order.
std::vector<int> FamilyTools(PackFamily family);
/// What an input is when nobody says: a word list when a line holds a tab (a word and its clue) or
/// no line holds a space; a text otherwise.
PackFamily GuessPackFamily(std::string_view input);

/// The input as the teacher typed it: a word list's rows ("word<TAB>clue" lines; blank lines are
/// skipped) or the whole text. `input` holds code-page bytes with CR LF line ends.
CarriedContent PackContent(std::string_view input, PackFamily family);

struct PackRequest {
    std::string input; ///< code-page bytes with CR LF line ends
    CodePage codePage = CodePage::Western1252;
    PackFamily family = PackFamily::WordList;
    std::vector<const ToolDescriptor*> tools; ///< in the order of the pack
    std::uint64_t seed = 1;                   ///< each tool starts from it: the same as `make TOOL --seed`
    bool keepAllCharacters = false;
    /// The content as a tool window holds it (its rows or its text), instead of `input`.
    std::optional<CarriedContent> content;
    /// The tool whose window holds `content`: each tool gets that window's hand-over to it, and the
    /// window's own tool the content as it stands. 0: the input, handed over by the sibling that
    /// holds it whole (the wordsearch for the crossword and the word scrambler, the crossword for
    /// the wordsearch; the code breaker for the maze and the text scrambler, the maze for the code
    /// breaker).
    int sourceTool = 0;
    /// The crossword's thorough search after its attempts (as `make crossword --search thorough`),
    /// bounded by PackSearchMoves moves so that the same seed gives the same pack.
    bool thoroughSearch = false;
};

/// The moves of a pack's thorough crossword search: enough to fit most long lists, few enough that
/// the whole pack is made well within the search's one-second safety limit.
inline constexpr long PackSearchMoves = 4000;

/// One tool's part of the pack.
struct PackItem {
    const ToolDescriptor* tool = nullptr;
    std::unique_ptr<ToolDocument> document; ///< nothing when the tool made no puzzle
    bool fellShort = false;                 ///< the tool refused or fitted fewer than it was given
    std::string message;                    ///< the tool's message in English (UTF-8), when any
    std::vector<std::string> notTaken;      ///< words (UTF-8) beyond what the tool holds
    std::size_t taken = 0;                  ///< the words, or characters of the text, the tool was given
    std::size_t textCut = 0;                ///< characters of the text beyond what the tool takes
};

/// Makes one tool's puzzle of the pack.
PackItem MakePackItem(const PackRequest& request, const ToolDescriptor& tool);
/// Makes every tool's puzzle in order (a window makes one tool a step with MakePackItem instead).
std::vector<PackItem> MakePack(const PackRequest& request);

/// The words and texts around the sheets.
struct PackLook {
    std::optional<std::string> heading; ///< code-page bytes: each worksheet's heading (else the document's)
    /// The heading of a tool's answer sheet (code-page bytes), by ActiveTool number; when empty, the
    /// tool's default.
    std::function<std::string(int activeTool)> answersHeading;
    SheetOptions options; ///< clue mode, line numbers, spacing, preview
};

/// The answer-sheet heading of a tool in a pack: "Solution - Crossword Maker" from the catalogue
/// (an empty catalogue, or an empty entry, gives the English text).
std::string PackAnswersHeading(const Catalogue& catalogue, int activeTool);

/// Draws the pack on `page` (worksheets, then the answer key), numbering the pages, and ends the
/// document when `endDocument`. False when a made puzzle could not be drawn: then `message` says why
/// and the document is cancelled.
bool DrawPack(PageSurface& page, const std::vector<PackItem>& items, const PackLook& look, std::string& message,
              bool endDocument = true);

/// One line a tool for what fell short or was left out (UTF-8, for stderr or a message box).
std::string PackReport(const std::vector<PackItem>& items);

} // namespace lexorin
