#pragma once
// The Word Scrambler's document: up to 50 words with their scrambled forms, the hidden phrase and
// its slot table, and the presentation settings saved with them in a `.lxs` file.

#include "text/font_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexorin {

inline constexpr int ScramblerRowCount = 50;
/// Slots 1 to 60 of the phrase table.
inline constexpr int PhraseSlotCount = 60;

/// LetterCase as the Word Scrambler reads it.
enum ScramblerCase : std::int16_t { CaseAsTyped = 0, CaseLower = 1, CaseUpper = 2 };

/// Which phrase letter sits where: slot n ties one distinct letter of the phrase to letter
/// position PhraseSlotLetter[n] (1-based) of row PhraseSlotWord[n]; -1 in both when slot n is free.
struct PhraseTable {
    // Index 0 is unused so that the indexes are the slot numbers. A table that was never built holds
    // 0 in every slot, as the saved files of such documents show.
    std::array<std::int16_t, PhraseSlotCount + 1> PhraseSlotWord{};
    std::array<std::int16_t, PhraseSlotCount + 1> PhraseSlotLetter{};
    /// By lower-case character code 1 to 255: the slot of that letter, 0 for none; empty when no
    /// value was ever set (written as an empty line).
    std::array<std::optional<std::int16_t>, 256> LetterSlot{};

    /// The slot given to a lower-case character code, 0 when it has none.
    int SlotOfLetter(unsigned char lowerCode) const;
    /// The slot whose letter is letter `position` (1-based) of `row`, 0 when none.
    int SlotAt(int row, int position) const;
    bool operator==(const PhraseTable&) const = default;
};

struct ScramblerDocument {
    std::array<std::string, ScramblerRowCount> ScramblerWords; ///< the words as typed (code-page bytes)
    std::array<std::string, ScramblerRowCount> ScrambledWords; ///< their scrambled forms, empty until scrambled
    std::string InstructionsHeading;
    std::string AnswersHeading;
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    std::int16_t LetterCase = CaseAsTyped;
    bool NumberLines = false;
    bool DoubleLineSpacing = false;
    bool ScramblerExtraWord = false;
    std::string HiddenText; ///< the extra word or phrase; empty when ScramblerExtraWord is off
    PhraseTable Phrase;

    /// True when some row holds a word.
    bool HasWords() const;
    /// True when every non-empty word has a scrambled form (and there is at least one word): the
    /// sheets and exports are available then.
    bool IsMade() const;
    /// True when a phrase is hidden in the list.
    bool HasPhrase() const { return ScramblerExtraWord && !HiddenText.empty(); }
};

/// The scrambled form as it is shown and printed: mapped by LetterCase (1 lower, 2 upper case).
std::string ShownForm(std::string_view scrambled, int letterCase);

/// What the window compares before the document is left, to tell whether it changed since it was
/// opened or saved.
struct ScramblerSavedState {
    std::string InstructionsHeading;
    std::string AnswersHeading;
    FontRecord PuzzleFont;
    FontRecord HeadingFont;
    std::int16_t LetterCase = 0;
    std::array<std::string, ScramblerRowCount> ScramblerWords;
    std::array<std::string, ScramblerRowCount> ScrambledWords;
    bool NumberLines = false;
    bool DoubleLineSpacing = false;
    bool operator==(const ScramblerSavedState&) const = default;
};

ScramblerSavedState TakeSavedState(const ScramblerDocument& document);

// ---- the .lxs file ----

/// The bytes of the current `.lxs` layout: all 50 word records, the settings, the phrase and the
/// whole slot table.
std::string WriteScramblerDocument(const ScramblerDocument& document);

/// What a file turned out to be.
enum class ScramblerSource {
    Current,
    FortyPairs,
    TwentyFivePairs,
    Crossword,
    CrosswordOld,
    Wordsearch,
    WordsearchOld,
    TextList
};

/// The header values a Wordsearch document carries, which the program keeps for its other tools.
struct WordsearchSettings {
    std::int32_t DirectionCode = 0;
    std::int32_t LetterCase = 0;
    std::int32_t GridColumns = 0; ///< the square size of the older format
    std::int32_t WordCount = 0;
    std::int32_t ClueMode = 0;
};

struct ScramblerReadResult {
    ScramblerDocument document; ///< what was read, also after a failure part-way
    bool ok = true;
    int messageIndex = 0; ///< catalogue entry of the message when not ok (162 "Cannot read file!")
    std::string detail;   ///< where the file is damaged: "line 12, answers heading: ..."
    ScramblerSource source = ScramblerSource::Current;
    std::optional<WordsearchSettings> wordsearch; ///< set when a Wordsearch document was imported
};

/// Reads a file's bytes. `fileExtension` (the last three characters of its name, any case) chooses:
/// "lxw" imports a Wordsearch document, "lxx" a Crossword document, "txt" a text list, anything else
/// is a `.lxs` in one of its three layouts. `base` holds the values in place before opening: the
/// words, headings and phrase are cleared first, and the optional settings a file lacks keep the
/// value they have in `base`. Never throws.
ScramblerReadResult ReadScramblerDocument(std::string_view bytes, std::string_view fileExtension,
                                          const ScramblerDocument& base = {});

/// Opens a file from disk: reads it and, when the system refuses, gives the catalogue entry chosen by
/// the file error (156, 157, 158).
ScramblerReadResult OpenScramblerFile(const std::string& path, const ScramblerDocument& base = {});

} // namespace lexorin
