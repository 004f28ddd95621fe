#pragma once
// The page tables of the instruction screens, one per language (see help_pages.h for the markup).

#include <array>

namespace lexorin::help {

/// Pages of the eight windows; unused page slots are nullptr.
using HelpTexts = std::array<std::array<const char*, 3>, 8>;

const HelpTexts& EnglishHelp();
const HelpTexts& FrenchHelp();
const HelpTexts& GermanHelp();
const HelpTexts& SpanishHelp();
const HelpTexts& ItalianHelp();
const HelpTexts& PortugueseHelp();
const HelpTexts& PolishHelp();

} // namespace lexorin::help
