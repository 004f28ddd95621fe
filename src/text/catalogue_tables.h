#pragma once
#include <array>
#include <string_view>
#include <vector>
namespace lexorin {
// 261 texts of the original interface, then the program's own: three of the puzzles' shortfall
// reports (261 to 263), 264, which tells that a letter needs the other character set, and 265,
// the tool windows' Worksheet pack command.
inline constexpr int CatalogueSize = 266;
/// "The letter %1 needs the character set "%2". ... %3 > Defaults > Character set."
inline constexpr int MissingLetterMessage = 264;
inline constexpr int WorksheetPackCaption = 265;
using CatalogueFill = std::array<const char*, CatalogueSize>;
/// The fill table of a language (LanguageIndex 0 English, 1 French, 2 German, 3 Spanish, 4 Italian,
/// 6 Polish, 7 Portuguese): every entry set, UTF-8, "" where the language has no text. nullptr for any other index.
const CatalogueFill* CatalogueFillTable(int languageIndex);
/// The real Polish text (UTF-8, with its diacritics) that Polish shows as a picture in place of catalogue
/// entry `index`; nullptr when Polish shows that entry as text.
const char* PolishPictureText(int index);
/// A Polish picture that stands for no single catalogue entry (main menu tool buttons, picture tooltips, ...).
struct PolishCover { std::string_view name; std::string_view text; };
const std::vector<PolishCover>& PolishCovers();
}
