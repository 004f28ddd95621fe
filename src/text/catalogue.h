#pragma once
// The interface catalogue: 266 texts per language (UTF-8), loaded whole for the current language,
// and the rules that build captions, tooltips and labels from its entries.

#include "text/catalogue_tables.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

using Catalogue = std::array<std::string, CatalogueSize>;

/// Language indexes: 0 English, 1 French, 2 German, 3 Spanish, 4 Italian, 6 Polish, 7 Portuguese.
inline constexpr int LanguageEnglish = 0;
inline constexpr int LanguageFrench = 1;
inline constexpr int LanguageGerman = 2;
inline constexpr int LanguageSpanish = 3;
inline constexpr int LanguageItalian = 4;
inline constexpr int LanguagePolish = 6;
inline constexpr int LanguagePortuguese = 7;
bool IsLanguageIndex(int languageIndex);

/// Fills every entry from the language's table; any other index leaves the catalogue unchanged
/// and returns false.
bool LoadCatalogue(int languageIndex, Catalogue& catalogue);
/// The two-letter code of a language ("en", "fr", "de", "es", "it", "pl", "pt"); "en" for any other number.
const char* LanguageCode(int languageIndex);

/// The entry, or an empty text for an index outside the catalogue.
const std::string& CatalogueText(const Catalogue& catalogue, int index);

/// The text the interface shows for an entry: in Polish, where a picture once covered the entry, the
/// Polish text of that picture; otherwise the catalogue's entry.
std::string_view InterfaceText(const Catalogue& catalogue, int languageIndex, int index);

/// The English text of an entry (the command-line tool's messages).
std::string_view EnglishText(int index);

/// A tooltip: one space, the entry, one space.
std::string ToolTipText(std::string_view entry);
/// A label that ends in a colon: the entry and ":".
std::string ColonLabel(std::string_view entry);
/// A label of the catalogue and the words it names, one space apart and separated by commas:
/// "Words left out: ELEPHANT, OTTER". The label and the words are UTF-8.
std::string WordListText(std::string_view label, const std::vector<std::string>& words);
/// Catalogue entries 261 (the words left out of a puzzle) and 263 (words that can be read twice).
inline constexpr int LeftOutWordsLabel = 261;
inline constexpr int KeepTryingCaption = 262;
inline constexpr int ReadTwiceLabel = 263;
/// The question before unsaved changes are lost, naming the document between the language's quotation
/// marks: entry 73, the name, German's closing verb (entry 213) and the question mark, which French
/// sets after a no-break space ("Save changes to "pets"?", "Änderungen an „pets“ speichern?").
std::string SaveChangesQuestion(const Catalogue& catalogue, int languageIndex, std::string_view documentName);
/// "Lexorin - " + the tool's title (entries 59 to 64 for tools 1 to 6) + " - " + the document name,
/// or entry 110 "Untitled" when the name is empty.
std::string WindowCaption(const Catalogue& catalogue, int tool, std::string_view documentName);

} // namespace lexorin
