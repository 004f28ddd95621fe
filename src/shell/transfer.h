#pragma once
// What a tool window hands to the next tool when the teacher switches tools: the word lists go from
// one word-list tool to another and the texts from one text tool to another.

#include <string>
#include <vector>

namespace lexorin {

/// The content of a tool's entry area, as code-page bytes.
struct CarriedContent {
    std::vector<std::string> words; ///< word boxes 0 to R-1 of a word-list tool
    std::vector<std::string> clues; ///< clue boxes of the same rows (empty for the Word Scrambler)
    std::string text;               ///< the text of a text tool
    bool empty() const;
};

/// The content that reaches tool `to` from tool `from` (ActiveTool numbers 1 to 6); nothing when the
/// pair carries nothing. `keepAllCharacters` widens the letter filter of the Word Scrambler's words.
CarriedContent TransferContent(int from, int to, const CarriedContent& source, bool keepAllCharacters);

/// The letter filter of the Word Scrambler's transfers: letters stay; the symbols 32, 33, 35-64,
/// 91-96, 123-126 and 161 only while `keepAllCharacters` is on; all else goes.
std::string TransferLetterFilter(const std::string& word, bool keepAllCharacters);

} // namespace lexorin
