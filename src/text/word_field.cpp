/*
 * Chooses a plain or quoted field for a word-list entry so that the word reads back byte for byte.
 */
#include "text/word_field.h"

namespace lexorin {

void WriteWordField(FieldWriter& out, std::string_view word) {
    const bool plainReadsBack = word.find_first_of(",\r\n") == std::string_view::npos &&
                                (word.empty() || (word.front() != ' ' && word.front() != '\t' && word.front() != '"'));
    if (plainReadsBack)
        out.Plain(word);
    else
        out.Quoted(word);
}

} // namespace lexorin
