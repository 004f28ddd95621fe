#pragma once
// The wordsearch generator: hides up to 50 words in the grid, longest first, each in a straight line
// in one of the allowed directions, crossing other words only where the letters agree; then scatters
// distracters (beginnings of the listed words) and fills the free cells with random letters of an
// alphabet or with the teacher's hidden text.
//
// The window runs the make in small steps (StartWord, RunBatch) from one-shot timers so that it can
// repaint and honour Cancel between them; RunToEnd runs them all for the command-line tool and tests.
// After the fill, RemoveRepeats sees that no listed word can be read a second time (a pupil who finds
// BEE twice has two answers); LeftOutWords and RepeatedWords give what the shortfall report names.

#include "text/random_source.h"
#include "wordsearch/document.h"
#include "wordsearch/shapes.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// One of the eight directions (numbers 1 to 8): the step in rows and columns.
struct WordsearchDirection {
    int dRow;
    int dColumn;
};
/// Directions 1 to 8: right, left, down, up, down-right, down-left, up-right, up-left (element 0 unused).
extern const std::array<WordsearchDirection, 9> WordsearchDirections;

/// The eight flags of a direction code (digit k, worth 10^k, allows direction k + 1). A code that
/// allows nothing (only a damaged or hand-made file holds one) is read as all eight directions.
std::array<bool, 8> DecodeDirections(std::int32_t directionCode);

/// The case mapping of the placing step: lower case when `lower`, upper case otherwise.
int PlacingCase(int code, bool lower);
/// Re-cases every letter of the grid after the case option changed.
void ConvertGridCase(WordsearchDocument& doc, bool toUpper);

/// Whether the random fill of `alphabet` (0 to 8; any other accepts every candidate) may use `code`.
bool AlphabetAccepts(int alphabet, int code);
/// The lower-case codes of an alphabet's random fill.
const std::vector<int>& AlphabetLetters(int alphabet);

/// The hidden text as the text dialog hands it over: only letters (A-Z, a-z, 192-255), in the
/// grid's case, cut or padded with X (x in lower case) to exactly `freeCells` characters; an empty
/// text stays empty (the fill then turns to random letters).
std::string PrepareHiddenText(std::string_view text, int freeCells, int letterCase);

/// "Sorry! I have only managed 3 words." with the larger-square advice when both sides are below
/// 20; `entry` gives catalogue texts (150, 151, 206).
std::string ShortfallMessage(int fitted, int columns, int rows, const std::function<std::string(int)>& entry);

class WordsearchGenerator {
public:
    enum class Step {
        Cancelled,    ///< Cancel was pressed: the window restores its snapshot
        Ready,        ///< StartWord began a word: RunBatch follows
        AnotherBatch, ///< the batch failed: RunBatch again for the same word
        NextWord,     ///< the word is placed or given up: StartWord follows
        Finished,     ///< every word is dealt with: FinishPuzzle follows
    };

    WordsearchGenerator(WordsearchDocument& doc, RandomSource& random, ShapeFiles shapes);

    /// Counts and sorts the words, prepares the grid with its shape, decodes the directions and
    /// resets the counters.
    void StartMaking();
    Step StartWord();
    Step RunBatch();
    /// Runs StartWord and RunBatch until the make finishes (or is cancelled).
    Step RunToEnd();
    void RequestCancel() { cancelRequested_ = true; }

    int FittedCount() const { return fittedCount_; }
    bool Shortfall() const { return fittedCount_ < doc_.WordCount; }
    /// The shape's file could not be read when the make started: the grid became a full rectangle.
    bool ShapeFellBack() const { return shapeFellBack_; }

    /// Counts the free cells (inside the shape and not covered by a listed word).
    void FinishPuzzle();
    /// Distracters (when chosen with the random fill), then the random letters or the hidden text.
    void ApplyFill();
    /// After only the fill options changed: empties the free cells, counts them and places the
    /// distracters; the caller settles the hidden text and then calls ApplyFill.
    void RefillFreeCells();

    /// One try of step 7 for sorted position `w` (1-50 a word, 51-100 a fragment) in direction `d`.
    bool TryWord(int w, int d);

    /// After the fill: makes sure that no listed word can be read twice in the allowed directions
    /// (a reading that lies inside a longer listed word on the same line does not count). Where a
    /// word reads twice it changes the fill there, then moves a word that makes the second reading,
    /// then makes the puzzle afresh, within the make's own budget of 650 tries a word; a remade
    /// puzzle is taken only when it fits as many words, and with the hidden text only when it leaves
    /// as many free cells. With `mayMoveWords` false (only the fill changed) only the fill changes.
    /// A puzzle that has no second reading stays exactly as it is. Returns true when none is left.
    bool RemoveRepeats(bool mayMoveWords = true);
    /// The placed words that can still be read twice, longest first (after RemoveRepeats: the
    /// repeats that its budget could not remove).
    std::vector<std::string> RepeatedWords() const;
    /// The words left out of the puzzle (a shortfall), in the order of the word list.
    std::vector<std::string> LeftOutWords() const;

    /// One reading of a listed word: its sorted position and its first and last cells.
    struct Reading {
        int word;
        int first;
        int last;
    };
    /// The readings of placed words that are neither where a word with that text was placed nor
    /// inside a longer listed word on the same line.
    std::vector<Reading> FindRepeats() const;

private:
    int DrawBetween(int low, int high);
    int DrawDirection();
    void PlaceDistracters();
    void FillRandom();
    void FillHidden();
    /// Builds the index of the placed words' letters used to refuse second copies.
    void IndexPlacedWords();
    /// True when the letter in `cell` completes a copy of a placed word through that cell.
    bool CompletesCopy(int cell) const;

    // Removing repeats.
    struct Layout; // what a move changes, kept to put it back
    Layout Save() const;
    void Restore(const Layout& layout);
    /// The cells of placed sorted word `w`, first letter first.
    std::vector<int> CellsOf(int w) const;
    /// Marks every cell of the placed words again, in sorted order as the make does.
    void MarkPlacedWords();
    /// Empties the cells that no placed word covers and fills them again (the random letters around a
    /// change, or the hidden text from the start).
    void Refill(const std::vector<int>& cells);
    bool ChangeFill(const Reading& repeat);
    bool AdoptReading(const Reading& repeat);
    bool MoveWord(int w);
    bool Remake();

    WordsearchDocument& doc_;
    RandomSource& random_;
    ShapeFiles shapes_;
    std::array<bool, 8> directionAllowed_{};
    int w_ = 0;
    int batchCount_ = 0;
    int tryCount_ = 0;
    int fittedCount_ = 0;
    bool cancelRequested_ = false;
    bool shapeFellBack_ = false;

    struct LetterUse {
        int word; ///< index into placedWords_
        int position;
    };
    std::vector<std::string> placedWords_;           ///< in the grid's case
    std::array<std::vector<LetterUse>, 256> uses_{}; ///< by letter code
    bool guardCopies_ = false;
    std::vector<int> newCells_;
    long tries_ = 0; ///< tries made since StartMaking (the budget of the repeat removal)
};

} // namespace lexorin
