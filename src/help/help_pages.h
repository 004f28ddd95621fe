#pragma once
// The texts of the instruction screens: one general window, one per tool, one on printing; each
// page in English, French, German, Spanish, Italian, Portuguese and Polish (UTF-8).
//
// A page is lines of text separated by '\n', marked up lightly:
//   "# Title"   a title line in bold;
//   "- item"    an indented list item;
//   "*Name*"    the name of a menu, menu item or command, drawn in bright red bold;
//   ""          an empty line.

#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// The instruction windows.
enum HelpWindow : int {
    HelpGeneral = 0,
    HelpCrossword = 1,
    HelpWordsearch = 2,
    HelpWordScrambler = 3,
    HelpMaze = 4,
    HelpCode = 5,
    HelpTextScrambler = 6,
    HelpPrinting = 7,
};
inline constexpr int HelpWindowCount = 8;

/// The number of pages of a window (2, 3, 3, 2, 2, 2, 2, 1).
int HelpPageCount(int window);

/// The marked-up text of page `page` (1-based) of a window in a language (LanguageIndex 0, 1, 2, 3,
/// 4, 6 or 7). Empty for a page, window or language that does not exist.
std::string_view HelpPageText(int window, int page, int languageIndex);

/// One line of a page as the page area draws it.
struct HelpLine {
    enum Kind { Text, Title, Item, Blank } kind = Text;
    /// Runs of text: even positions plain, odd positions command names (bright red bold).
    std::vector<std::string> runs;
};

/// Splits a page into its lines and each line into plain runs and command names.
std::vector<HelpLine> ParseHelpPage(std::string_view page);

/// The page as HTML for a rich-text label: black text, command names in bright red bold, list items
/// indented.
std::string HelpPageHtml(std::string_view page);

} // namespace lexorin
