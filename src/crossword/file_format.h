#pragma once
// The .lxx file: writing, reading (the current layout and the older 25-entry one) and the imports of
// Word Scrambler (.lxs) and Wordsearch (.lxw) documents and plain text lists (.txt).
//
// Readers take the file's bytes and never throw; a damaged file gives a typed failure, never a read
// outside an array. The file I/O (and its error messages) belongs to the caller (text/fields.h).

#include "crossword/document.h"
#include "text/catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// The bytes of a .lxx file. A document without a layout ends after the 40 entry records (281 lines).
std::string WriteCrossword(const CrosswordDocument& document);

/// What opening keeps from the program's state.
struct CrosswordReadContext {
    /// The fonts in use: a font's size and colour stay as they are when the file does not give them.
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    /// A text list keeps the symbols in its words only with Ctrl+D on or when a clue box had the focus.
    bool KeepAllCharacters = false;
    bool FocusInClueBox = false;
};

struct CrosswordReadResult {
    enum class Source { Crossword, WordScrambler, Wordsearch, TextList };
    /// What was read. After a failure, the words and clues read so far without a layout.
    CrosswordDocument Document;
    bool Ok = true; ///< false: "Cannot read file!" (catalogue entry 162)
    std::string Detail; ///< where the file is damaged: "line 12, clue mode: 7 is outside 0 to 2"
    Source From = Source::Crossword;
    /// True for a crossword file holding a layout: the window shows the puzzle and enables printing.
    bool HasPuzzle() const { return Ok && From == Source::Crossword && Document.Layout.FittedCount >= 1; }
};

/// Reads a file's bytes. `extension` is the last three characters of its name (any case): "lxs",
/// "lxw" and "txt" import the words of those files, anything else is read as a crossword document.
CrosswordReadResult ReadCrossword(std::string_view bytes, std::string_view extension,
                                  const CrosswordReadContext& context = {});

/// A filter of the open and save dialogs: its label and its pattern.
struct CrosswordFileFilter {
    std::string label; ///< UTF-8
    std::string pattern;
};
/// The Open dialog's filters: crossword files ("Crossword Files (*.lxx)", the two words the other way
/// round in French, Spanish, Italian and Portuguese) and all compatible files ("*.lx*").
std::vector<CrosswordFileFilter> CrosswordOpenFilters(const Catalogue& catalogue, int languageIndex);
/// The Save As dialog's filter: "Crossword Puzzle (*.lxx)".
CrosswordFileFilter CrosswordSaveFilter(const Catalogue& catalogue);

} // namespace lexorin
