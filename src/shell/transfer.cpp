/*
 * Decides what entry-area content survives a switch from one tool to another. TransferContent keys
 * each switch on from*10+to, so every source and target pair has its own case. Each case trims the
 * source to the target's limits: a row count, a clue length, a word length or a text length. Pairs
 * without a case yield an empty CarriedContent.
 */
#include "shell/transfer.h"

#include "shell/app_state.h"
#include "text/charset.h"

#include <algorithm>

namespace lexorin {

// True only when the text and every word and clue string are empty; rows that exist but are blank
// still count as empty.
bool CarriedContent::empty() const {
    const auto blank = [](const std::string& s) { return s.empty(); };
    return text.empty() && std::all_of(words.begin(), words.end(), blank) &&
           std::all_of(clues.begin(), clues.end(), blank);
}

std::string TransferLetterFilter(const std::string& word, bool keepAllCharacters) {
    return FilterLetters(word, keepAllCharacters);
}

namespace {

// Copies at most `count` rows; a non-zero `cut` shortens each copied row to that many bytes, and 0
// means no cut. Example: 45 rows with count 40 and cut 16 give 40 rows of up to 16 bytes.
std::vector<std::string> FirstRows(const std::vector<std::string>& rows, std::size_t count, std::size_t cut = 0) {
    std::vector<std::string> out(rows.begin(), rows.begin() + static_cast<long>(std::min(count, rows.size())));
    if (cut != 0) {
        for (auto& r : out)
            r.resize(std::min(r.size(), cut));
    }
    return out;
}

// Drops every '*' and stops once `limit` bytes are kept, so the limit counts output bytes rather
// than input bytes; npos means no limit.
std::string WithoutStars(const std::string& text, std::size_t limit) {
    std::string out;
    for (char c : text) {
        if (out.size() >= limit)
            break;
        if (c != '*')
            out += c;
    }
    return out;
}

} // namespace

CarriedContent TransferContent(int from, int to, const CarriedContent& source, bool keepAllCharacters) {
    CarriedContent out;
    const std::size_t whole = std::string::npos;
    // Example: Crossword (1) to Wordsearch (2) gives the key 12.
    switch (from * 10 + to) {
    case ToolCrossword * 10 + ToolWordsearch:
        out.words = FirstRows(source.words, 40);
        out.clues = FirstRows(source.clues, 40, 16);
        break;
    case ToolCrossword * 10 + ToolWordScrambler:
        out.words = FirstRows(source.words, 40);
        break;
    case ToolWordsearch * 10 + ToolCrossword:
        out.words = FirstRows(source.words, 40);
        out.clues = FirstRows(source.clues, 40);
        break;
    case ToolWordsearch * 10 + ToolWordScrambler:
        out.words = FirstRows(source.words, 50);
        break;
    case ToolWordScrambler * 10 + ToolCrossword:
    case ToolWordScrambler * 10 + ToolWordsearch: {
        const std::size_t rows = to == ToolCrossword ? 40 : 50;
        for (const auto& w : FirstRows(source.words, rows)) {
            std::string filtered = TransferLetterFilter(w, keepAllCharacters);
            // The word is filtered before it is cut to 20 bytes, so removed characters do not use
            // up the length.
            filtered.resize(std::min<std::size_t>(filtered.size(), 20));
            out.words.push_back(std::move(filtered));
        }
        break;
    }
    case ToolCode * 10 + ToolTextScrambler:
    case ToolMaze * 10 + ToolCode:
    case ToolMaze * 10 + ToolTextScrambler:
        out.text = source.text;
        break;
    case ToolCode * 10 + ToolMaze:
        // Texts shorter than 400 bytes pass whole; position 0 is always valid, so substr does not
        // throw.
        out.text = source.text.substr(0, 400);
        break;
    case ToolTextScrambler * 10 + ToolCode:
        out.text = WithoutStars(source.text, whole);
        break;
    case ToolTextScrambler * 10 + ToolMaze:
        out.text = WithoutStars(source.text, 400);
        break;
    default:
        break;
    }
    return out;
}

} // namespace lexorin
