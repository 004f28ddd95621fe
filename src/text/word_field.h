#pragma once
// A word of a word list is written as a plain field. A word read out of quotes may hold what a plain field
// cannot give back (a comma, leading blanks, a leading double quote); such a word is written between
// quotes instead, which every reader takes in a plain field's place, so it opens again unchanged.

#include "text/fields.h"

#include <string_view>

namespace lexorin {

/// Writes `word` plain when it reads back so, else quoted.
void WriteWordField(FieldWriter& out, std::string_view word);

} // namespace lexorin
