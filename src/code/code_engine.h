#pragma once
// The Code Breaker's engine: a text is folded to plain letters, then every letter of the coded class
// (all letters, vowels only or consonants only) is replaced through a 26-letter key, either a shift
// of the alphabet or a random mix in which no coded letter stays itself. The teacher then picks code
// letters whose plain letter the worksheet gives away.
//
// Letters are numbered 1 to 26 (A to Z) as the document file stores them.

#include "code/code_document.h"
#include "text/codepage.h"
#include "text/random_source.h"

#include <string>
#include <string_view>

namespace lexorin {

/// True for A, E, I, O, U, and Y when `yIsVowel`.
bool IsVowelLetter(int letter, bool yIsVowel);
/// True when letter 1-26 belongs to the class that `codeWhat` codes.
bool InCodedClass(int letter, int codeWhat, bool yIsVowel);

/// The text with every accented letter of the page replaced by its plain letter (or pair of
/// letters, keeping its case), but only where all the plain letters belong to the coded class;
/// anything else, symbols included, stays as it is and is therefore not coded.
std::string FoldAccents(std::string_view text, CodePage page, int codeWhat, bool yIsVowel);

/// The shift of the alphabet by `places` (1 to 25), wrapping from Z to A.
CodeKey ShiftKey(int places);
/// A random permutation of the coded class with no fixed point; letters outside the class map
/// to themselves. Draws as the classic program did, so a seed gives the same key everywhere.
CodeKey RandomMixKey(int codeWhat, bool yIsVowel, RandomSource& random);

/// Letters A-Z and a-z replaced through the key, keeping their case; everything else unchanged.
std::string ApplyKey(std::string_view unaccentedText, const CodeKey& key);

/// Codes the document's text with its options: clears the given letters, folds, builds the key
/// (a shift when ShiftPlaces is 1-25, which always codes all letters; a random mix otherwise) and
/// sets CodedText, TextHasLineBreaks and PuzzleMade.
void MakeCode(CodeDocument& document, CodePage page, RandomSource& random);

/// The plain letter i (1-26) whose code is `codeLetter`, or 0 when the key holds none.
int PlainLetterUnder(const CodeKey& key, int codeLetter);
/// Flips the given flag of code letter 1-26 (other values are ignored).
void ToggleGiven(CodeDocument& document, int codeLetter);
/// The rest of a double-click on the key box (after the click itself toggled `clickedLetter`): every
/// other code letter whose box does not show "-" is toggled, so the selection of the shown letters inverts.
void ToggleOtherShownLetters(CodeDocument& document, int clickedLetter);
/// What the key box shows under code letter 1-26: "-" for a letter that is not coded and not given
/// away, otherwise the plain letter (upper case).
std::string KeyCaption(const CodeDocument& document, int codeLetter);
/// The code letter 1-26 as shown above the key: upper case, lower case when LetterCase is 2.
std::string CodeLetterCaption(int codeLetter, int letterCase);

/// The case option as sheets and the text export apply it: upper case lowers the codes of the small
/// letters by 32, lower case raises the capitals by 32. The multiplication and division signs and
/// code 255 are not letters of a pair and stay as they are.
std::string PrintCase(std::string_view text, int letterCase);
/// The case option of the on-screen coded text: only A-Z and a-z change.
std::string ScreenCase(std::string_view text, int letterCase);

/// The text that a paste into the text box leaves: double quotes dropped, as typing them is refused.
std::string DropDoubleQuotes(std::string_view text);

/// The live sample of the options dialog (UTF-8).
struct CodeSample {
    std::string text;     ///< the sample word
    bool picture = false; ///< Polish shows `text` as a picture, its label emptied
};
/// The sample for the dialog's current choices: with Move letters (`moveLetters`), the word
/// "Example" of the language shifted by `shiftPlaces` (uncoded for 0); with Random Mix and all
/// letters the word coded with a fresh random key; with vowels or consonants only, the language's
/// fixed sample. The dialog's case option applies to every character.
CodeSample OptionsSample(int languageIndex, bool moveLetters, int shiftPlaces, int codeWhat, int letterCase,
                         RandomSource& random);

} // namespace lexorin
