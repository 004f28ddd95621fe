/*
 * Turns a Code Breaker document's text into a letter-substitution puzzle and supplies the helpers
 * that display it. MakeCode runs the steps in order: FoldAccents replaces accented code-page bytes
 * with plain letters of the coded class, ShiftKey or RandomMixKey builds the key, and ApplyKey
 * maps each ASCII letter through it. The key and the document's Given flags are then read by
 * PlainLetterUnder, KeyCaption and the two toggles, which flip flags indexed by code letter.
 * PrintCase, ScreenCase and CodeLetterCaption apply the letter-case option. OptionsSample builds
 * the preview word of the options dialog from the same key functions.
 */
#include "code/code_engine.h"

#include "text/catalogue.h"

#include <array>
#include <cmath>

namespace lexorin {
namespace {

// Y's letter number with A as 1; IsVowelLetter counts it as a vowel only when yIsVowel is set.
constexpr int LetterY = 25;

using FoldTable = std::array<const char*, 256>;

// Stores the same pointer in every entry from first to last inclusive; the tables hold only string
// literals, so the pointers stay valid.
void FoldRange(FoldTable& t, int first, int last, const char* plain) {
    for (int c = first; c <= last; ++c) t[static_cast<std::size_t>(c)] = plain;
}

// Western European text (Windows-1252): the accented letters fold to their plain letters; the
// symbols among 127-191 and the signs x and / (215, 247) are no letters and stay.
FoldTable MakeWesternFolds() {
    // A null entry means the byte stays as it is; a non-null entry is the one or two plain letters
    // that replace it.
    FoldTable t{};
    t[138] = "S";
    t[140] = "OE";
    t[142] = "Z";
    t[154] = "s";
    t[156] = "oe";
    t[158] = "z";
    t[159] = "Y";
    FoldRange(t, 192, 197, "A");
    t[198] = "AE";
    t[199] = "C";
    FoldRange(t, 200, 203, "E");
    FoldRange(t, 204, 207, "I");
    t[208] = "D";
    t[209] = "N";
    FoldRange(t, 210, 214, "O");
    t[216] = "O";
    FoldRange(t, 217, 220, "U");
    t[221] = "Y";
    t[222] = "T";
    t[223] = "ss";
    FoldRange(t, 224, 229, "a");
    t[230] = "ae";
    t[231] = "c";
    FoldRange(t, 232, 235, "e");
    FoldRange(t, 236, 239, "i");
    t[240] = "d";
    t[241] = "n";
    FoldRange(t, 242, 246, "o");
    t[248] = "o";
    FoldRange(t, 249, 252, "u");
    t[253] = "y";
    t[254] = "t";
    t[255] = "y";
    return t;
}

// Central European text (Windows-1250). Code 255 is a diacritic of its own and stays.
FoldTable MakeCentralFolds() {
    // Same layout as the Western table: null entries stay, others give their plain replacement.
    FoldTable t{};
    t[138] = "S";
    t[140] = "S";
    t[141] = "T";
    t[142] = "Z";
    t[143] = "Z";
    t[154] = "s";
    t[156] = "s";
    t[157] = "t";
    t[158] = "z";
    t[159] = "z";
    t[163] = "L";
    t[165] = "A";
    t[170] = "S";
    t[175] = "Z";
    t[179] = "l";
    t[185] = "a";
    t[186] = "s";
    t[188] = "L";
    t[190] = "l";
    t[191] = "z";
    t[192] = "R";
    FoldRange(t, 193, 196, "A");
    t[197] = "L";
    FoldRange(t, 198, 200, "C");
    FoldRange(t, 201, 204, "E");
    FoldRange(t, 205, 206, "I");
    FoldRange(t, 207, 208, "D");
    FoldRange(t, 209, 210, "N");
    FoldRange(t, 211, 214, "O");
    t[216] = "R";
    FoldRange(t, 217, 220, "U");
    t[221] = "Y";
    t[222] = "T";
    t[223] = "ss";
    t[224] = "r";
    FoldRange(t, 225, 228, "a");
    t[229] = "l";
    FoldRange(t, 230, 232, "c");
    FoldRange(t, 233, 236, "e");
    FoldRange(t, 237, 238, "i");
    FoldRange(t, 239, 240, "d");
    FoldRange(t, 241, 242, "n");
    FoldRange(t, 243, 246, "o");
    t[248] = "r";
    FoldRange(t, 249, 252, "u");
    t[253] = "y";
    t[254] = "t";
    return t;
}

// Each table is built once, on first use, as a function-local static. Any page other than
// Central1250 uses the Western table.
const FoldTable& FoldsOf(CodePage page) {
    static const FoldTable western = MakeWesternFolds();
    static const FoldTable central = MakeCentralFolds();
    return page == CodePage::Central1250 ? central : western;
}

// Only ASCII letters get a number from 1 to 26, ignoring case; every other byte, accented ones
// included, gives 0.
int LetterNumber(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return 0;
}

// The last letter of the coded class: a random mix that reaches it with only itself left starts over.
int LastLetterOfClass(int codeWhat, bool yIsVowel) {
    // Scanning down from Z finds the highest letter of the class: 26 for all letters, 21 (U) for
    // vowels only with Y not a vowel, 25 with Y a vowel.
    for (int i = 26; i >= 1; --i)
        if (InCodedClass(i, codeWhat, yIsVowel)) return i;
    return 0;
}

// The fixed samples of the options dialog: vowels only, consonants only, by language index.
struct FixedSample {
    int language;
    const char* vowels;
    const char* consonants;
};
// OptionsSample looks samples up by language; a language with no entry here gets an empty sample.
constexpr std::array<FixedSample, 7> FixedSamples{{
    {LanguageEnglish, "Oxumplo", "Eraqlwe"},
    {LanguageFrench, "Iximpli", "Etepbwe"},
    {LanguageGerman, "Bauspual", "Reimcieh"},
    {LanguageSpanish, "Ojomplu", "Ezebrfo"},
    {LanguageItalian, "Asampue", "Ejeqhio"},
    {LanguagePolish, "Przek\xC5\x82ud", "Dwgyrcam"},
    {LanguagePortuguese, "Oxomplu", "Etejmwo"},
}};

} // namespace

bool IsVowelLetter(int letter, bool yIsVowel) {
    // Letter numbers 1, 5, 9, 15 and 21 are A, E, I, O and U.
    return letter == 1 || letter == 5 || letter == 9 || letter == 15 || letter == 21 || (letter == LetterY && yIsVowel);
}

bool InCodedClass(int letter, int codeWhat, bool yIsVowel) {
    // Numbers outside 1-26 are never in a class, and any codeWhat other than vowels-only or
    // consonants-only codes every letter.
    if (letter < 1 || letter > 26) return false;
    switch (codeWhat) {
    case CodeVowelsOnly:
        return IsVowelLetter(letter, yIsVowel);
    case CodeConsonantsOnly:
        return !IsVowelLetter(letter, yIsVowel);
    default:
        return true;
    }
}

std::string FoldAccents(std::string_view text, CodePage page, int codeWhat, bool yIsVowel) {
    const FoldTable& folds = FoldsOf(page);
    std::string out;
    // The extra eighth leaves room for bytes that fold to two letters.
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        const char* plain = folds[static_cast<unsigned char>(ch)];
        bool replace = plain != nullptr;
        // Folding a letter that is then not coded would only lose its accent.
        for (const char* p = plain; replace && *p; ++p) replace = InCodedClass(LetterNumber(*p), codeWhat, yIsVowel);
        if (replace)
            out += plain;
        else
            out += ch;
    }
    return out;
}

CodeKey ShiftKey(int places) {
    CodeKey key{};
    // Adding 26 after `places % 26` keeps the sum non-negative for negative shifts. With places 3,
    // letter 1 becomes 4 and letter 24 becomes (23 + 3) % 26 + 1 = 1, so X becomes A. With places
    // -1, A becomes Z.
    for (int i = 1; i <= 26; ++i) key[static_cast<std::size_t>(i - 1)] = (i - 1 + places % 26 + 26) % 26 + 1;
    return key;
}

CodeKey RandomMixKey(int codeWhat, bool yIsVowel, RandomSource& random) {
    const int last = LastLetterOfClass(codeWhat, yIsVowel);
    CodeKey key{};
    // Letters outside the class map to themselves and are marked taken. Each class letter then
    // draws an untaken value other than itself, so no coded letter keeps its own place.
    while (true) {
        std::array<bool, 27> taken{};
        key.fill(0);
        for (int i = 1; i <= 26; ++i) {
            if (!InCodedClass(i, codeWhat, yIsVowel)) {
                key[static_cast<std::size_t>(i - 1)] = i;
                taken[static_cast<std::size_t>(i)] = true;
            }
        }
        bool restart = false;
        for (int i = 1; i <= 26 && !restart; ++i) {
            if (key[static_cast<std::size_t>(i - 1)] != 0) continue;
            int r = 0;
            while (true) {
                do {
                    // The loop rejects any value outside 1-26 whatever range Next() gives; a draw
                    // of 0.5 gives floor(14.0) = 14.
                    r = static_cast<int>(std::floor(random.Next() * 26 + 1));
                } while (r < 1 || r > 26 || taken[static_cast<std::size_t>(r)]);
                // Drawing the letter itself means drawing again. A letter before the last always
                // has at least one other untaken value left, so only the last letter can be stuck.
                if (r != i) break;
                // Only the letter itself is left for the last letter: start the key again.
                if (i == last) {
                    restart = true;
                    break;
                }
            }
            // Leaves the letter loop; the outer loop then rebuilds the whole key from scratch.
            if (restart) break;
            key[static_cast<std::size_t>(i - 1)] = r;
            taken[static_cast<std::size_t>(r)] = true;
        }
        if (!restart) return key;
    }
}

std::string ApplyKey(std::string_view unaccentedText, const CodeKey& key) {
    std::string out(unaccentedText);
    for (char& c : out) {
        const int i = LetterNumber(c);
        if (i == 0) continue;
        const int code = key[static_cast<std::size_t>(i - 1)];
        // A cleared key (0s) leaves letters as they are. Case is kept: with key[0] = 4, 'a'
        // becomes 'd' and 'A' becomes 'D'.
        if (code < 1 || code > 26) continue;
        c = static_cast<char>((c <= 'Z' ? 'A' : 'a') + code - 1);
    }
    return out;
}

void MakeCode(CodeDocument& document, CodePage page, RandomSource& random) {
    // Old given flags belong to the previous key, so they are cleared first.
    document.Given.fill(false);
    // An out-of-range shift falls back to 0, a random mix. A shift moves every letter, so it
    // forces all letters to be coded, and folding then uses that class.
    if (document.ShiftPlaces < 0 || document.ShiftPlaces > 25) document.ShiftPlaces = 0;
    if (document.ShiftPlaces != 0) document.CodeWhat = CodeAllLetters;
    const std::string unaccented = FoldAccents(document.CodeText, page, document.CodeWhat, document.YIsVowel);
    document.Key = document.ShiftPlaces != 0 ? ShiftKey(document.ShiftPlaces)
                                             : RandomMixKey(document.CodeWhat, document.YIsVowel, random);
    document.CodedText = ApplyKey(unaccented, document.Key);
    document.TextHasLineBreaks = document.CodedText.find_first_of("\r\n") != std::string::npos;
    document.PuzzleMade = true;
}

int PlainLetterUnder(const CodeKey& key, int codeLetter) {
    // The inverse lookup of the key: it finds the plain letter whose code is codeLetter, and gives
    // 0 when no entry matches, as with a cleared key.
    for (int i = 1; i <= 26; ++i)
        if (key[static_cast<std::size_t>(i - 1)] == codeLetter) return i;
    return 0;
}

void ToggleGiven(CodeDocument& document, int codeLetter) {
    // Letters outside 1-26 are ignored.
    if (codeLetter < 1 || codeLetter > 26) return;
    auto& flag = document.Given[static_cast<std::size_t>(codeLetter - 1)];
    flag = !flag;
}

void ToggleOtherShownLetters(CodeDocument& document, int clickedLetter) {
    // Captions are taken before any flip: giving one letter away must not change what the others show.
    std::array<bool, 26> shown{};
    // A letter counts as shown when its caption is anything but "-", including the empty caption
    // of a cleared key.
    for (int p = 1; p <= 26; ++p) shown[static_cast<std::size_t>(p - 1)] = KeyCaption(document, p) != "-";
    for (int p = 1; p <= 26; ++p)
        if (p != clickedLetter && shown[static_cast<std::size_t>(p - 1)]) ToggleGiven(document, p);
}

std::string KeyCaption(const CodeDocument& document, int codeLetter) {
    if (codeLetter < 1 || codeLetter > 26) return {};
    const auto p = static_cast<std::size_t>(codeLetter - 1);
    // The self-mapping test reads Key at the same index as Given, so it checks whether plain
    // letter codeLetter codes to itself; such a letter shows "-" unless it is given.
    if (document.Key[p] == codeLetter && !document.Given[p]) return "-";
    // Otherwise the caption is the upper-case plain letter: with Key[2] = 1 (C becomes A), code
    // letter 1 shows "C".
    const int plain = PlainLetterUnder(document.Key, codeLetter);
    if (plain == 0) return {};
    return std::string(1, static_cast<char>('A' + plain - 1));
}

std::string CodeLetterCaption(int codeLetter, int letterCase) {
    if (codeLetter < 1 || codeLetter > 26) return {};
    // Letter case 2 gives lower case; every other value gives upper case.
    return std::string(1, static_cast<char>((letterCase == 2 ? 'a' : 'A') + codeLetter - 1));
}

std::string PrintCase(std::string_view text, int letterCase) {
    std::string out(text);
    // Works on code-page bytes: each letter moves by 32 between the ranges 65-90/192-221 and
    // 97-122/224-254, so 'b' (98) becomes 'B' (66). Case values other than 1 and 2 return the text
    // unchanged.
    if (letterCase != 1 && letterCase != 2) return out;
    for (char& ch : out) {
        const int c = static_cast<unsigned char>(ch);
        // 215 and 247 are the multiplication and division signs, 255 has no capital at 223.
        if (c == 215 || c == 247 || c == 255) continue;
        if (letterCase == 1 && ((c >= 97 && c <= 122) || c >= 224))
            ch = static_cast<char>(c - 32);
        else if (letterCase == 2 && ((c >= 65 && c <= 90) || (c >= 192 && c <= 221)))
            ch = static_cast<char>(c + 32);
    }
    return out;
}

std::string ScreenCase(std::string_view text, int letterCase) {
    std::string out(text);
    // Only ASCII letters change case; all other bytes, and every byte when the case is 0, are left
    // as they are.
    for (char& ch : out) {
        if (letterCase == 1 && ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 32);
        else if (letterCase == 2 && ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch + 32);
    }
    return out;
}

std::string DropDoubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Every double quote is dropped; all other bytes are kept in order.
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

CodeSample OptionsSample(int languageIndex, bool moveLetters, int shiftPlaces, int codeWhat, int letterCase,
                         RandomSource& random) {
    const bool polish = languageIndex == LanguagePolish;
    const CodePage page = polish ? CodePage::Central1250 : CodePage::Western1252;
    // Polish codes the word without its diacritic ("Przyklad") and shows the real word as a picture.
    std::string wordUtf8 = "Przyklad";
    // The word is catalogue entry 126 of the language's fill table, or the English text when the
    // language has no table. It is then converted to code-page bytes, and every result goes back
    // to UTF-8 after PrintCase.
    if (!polish) {
        const CatalogueFill* fill = CatalogueFillTable(languageIndex);
        wordUtf8 = fill ? (*fill)[126] : std::string(EnglishText(126));
    }
    const std::string word = FromUtf8(wordUtf8, page);
    CodeSample sample;
    auto cased = [&](std::string_view bytes) { return ToUtf8(PrintCase(bytes, letterCase), page); };
    if (moveLetters) {
        // A shift of 1-25 shows the word shifted; any other value shows it uncoded.
        if (shiftPlaces >= 1 && shiftPlaces <= 25) {
            sample.text = cased(ApplyKey(word, ShiftKey(shiftPlaces)));
        } else {
            // The uncoded word; Polish shows it as a picture with its diacritics.
            sample.picture = polish;
            sample.text = polish ? cased(FromUtf8(PolishPictureText(126), page)) : cased(word);
        }
        return sample;
    }
    // Vowels-only and consonants-only previews use fixed strings instead of coding the word. A
    // language missing from FixedSamples returns an empty sample.
    if (codeWhat == CodeVowelsOnly || codeWhat == CodeConsonantsOnly) {
        for (const auto& fixed : FixedSamples) {
            if (fixed.language != languageIndex) continue;
            sample.text = cased(FromUtf8(codeWhat == CodeVowelsOnly ? fixed.vowels : fixed.consonants, page));
            sample.picture = polish && codeWhat == CodeVowelsOnly;
            return sample;
        }
        return sample;
    }
    // Any other setting previews a fresh random mix of all letters, so the preview changes with
    // each draw from `random`.
    sample.text = cased(ApplyKey(word, RandomMixKey(CodeAllLetters, true, random)));
    return sample;
}

} // namespace lexorin
