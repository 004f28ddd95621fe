#pragma once
// Running text on a page: headings and the body text of the text tools are set character by
// character from the current position, breaking lines by the horizontal position reached and
// putting a hyphen into a word that has to be split. One rule serves every use; the uses differ
// only in the options below, and each has a named preset.
//
// The rule, for the character c at position s of n (counted from 1) and the current x:
//  1. s + 1 < n, x > hyphenAt and c is not a carriage return: a space breaks the line and is
//     dropped; otherwise c is printed when a space follows within two characters, else "-" is
//     printed, the line breaks and c is printed on the new line.
//  2. x > spaceAt and c is a space: the line breaks, the space is dropped.
//  3. s + 3 < n, x > lookAheadAt and c is not a carriage return: a space with no further space
//     among the characters at s + 2 .. s + 4 breaks the line and is dropped; otherwise c is printed.
//  4. Otherwise a line feed is dropped, a carriage return ends the paragraph, a space at the start
//     of a line is dropped and any other character is printed.

#include <string>
#include <string_view>

namespace lexorin {

class PageSurface;

struct FlowOptions {
    /// The x at which every line of text starts (twips).
    double margin = 800;
    /// The three thresholds (page x in twips) of the rule: hyphen, space and look-ahead.
    double hyphenAt = 10500;
    double spaceAt = 10200;
    double lookAheadAt = 9800;

    /// Every line break adds one empty line.
    bool doubleSpacing = false;

    enum class Return {
        NewLine,          ///< a carriage return always starts a new line
        NewLineOffMargin, ///< only when x is not at the start of a line; the extra lines follow anyway
    };
    Return carriageReturn = Return::NewLine;

    /// A break made by the rule (not by a carriage return) adds one more empty line.
    bool extraLineOnWrap = false;
    /// A carriage return adds one more empty line (after the double-spacing one).
    bool extraLineOnReturn = false;

    /// Paragraphs are numbered: the number stands at `numberMargin`, the text at `margin`.
    bool numberLines = false;
    double numberMargin = 800;
    /// Print the number of the first paragraph at the current y before the text.
    bool numberFirstLine = true;
    /// Numbers below 10 get two spaces in front, so they line up with two-digit numbers.
    bool padSmallNumbers = false;
    /// The number of the first paragraph.
    int firstNumber = 1;

    /// A line that would pass the bottom of the page continues at the top of the next page.
    bool pageBreaks = false;

    /// Every space printed as ordinary text (rule 4) is followed by a second space.
    bool doubleSpaces = false;
    /// Asterisks are left out of the text before it is set.
    bool dropAsterisks = false;
    /// A comma or full stop is never split off its word: rule 1 does not apply to one, and a
    /// character followed by one is printed without a hyphen. This holds for up to three marks in a
    /// row ("word...", "word.,"); a longer row, such as a dotted line, breaks like a word.
    bool keepPunctuation = false;
};

struct FlowResult {
    int lastNumber = 0; ///< the paragraph counter at the end (meaningful with numberLines)
    int lines = 0;      ///< line breaks made (wraps and carriage returns that moved down)
};

/// Sets `utf8Text` on `surface` in its current font from its current position.
FlowResult FlowText(PageSurface& surface, std::string_view utf8Text, const FlowOptions& options);

/// The same options with pageBreaks on: the body text of a sheet continues on further pages.
inline FlowOptions WithPageBreaks(FlowOptions options) {
    options.pageBreaks = true;
    return options;
}

/// A paragraph number as it is printed: " 7", "   7" when small numbers are padded, " 12".
std::string FormatLineNumber(int number, bool padSmallNumbers);

// ---- the uses ----

/// Worksheet headings of every tool (margin 800, thresholds 10500/10200/9800).
FlowOptions HeadingFlow();
/// The text set under the maze on the Text Maze answer preview.
FlowOptions MazeAnswerFlow(bool doubleSpacing);

enum class SheetKind { Worksheet, Answers };

/// The Code Breaker's coded text (worksheet) or plain text (answers). `shiftCode` is true when the
/// code shifts the alphabet (every wrapped line is then followed by an empty line).
FlowOptions CodeBreakerFlow(SheetKind sheet, bool numberLines, bool doubleSpacing, bool shiftCode);

/// The Text Scrambler's worksheet heading.
FlowOptions TextScramblerHeadingFlow();
/// The Text Scrambler's worksheet body (scrambled text) or answer body (plain text).
FlowOptions TextScramblerFlow(SheetKind sheet, bool numberLines, bool doubleSpacing);

} // namespace lexorin
