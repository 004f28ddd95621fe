#pragma once
// The main menu's six pictures: a drawing of each kind of puzzle, painted at any size.

#include <QPainter>
#include <QRectF>

namespace lexorin {

/// The sample words the pictures show, real words of one language (UTF-8, upper case but for the text
/// lines).
struct ToolPictureWords {
    /// Five rows of seven cells, '.' for no square: an across word in row 1 crossed by a down word in
    /// column 2 (the two written in), and a short down and across word left blank.
    const char* crossword[5];
    /// Five rows of seven letters: a word ringed in row 0 (columns 1-5), one in row 2 (columns 0-3)
    /// and one on the diagonal from row 1 column 2 to row 4 column 5.
    const char* wordsearch[5];
    /// A six-letter word shaken, and the first letters of its answer written below.
    const char* scrambled;
    const char* answer;
    /// Nineteen letters of a sentence, laid along the maze's path.
    const char* maze;
    /// A six-letter word in the code boxes.
    const char* code;
    /// Three lines of a text with its words, and in the middle line letters, out of order.
    const char* textLines[3];
};
/// The sample words of a language (LanguageIndex); English for any other number.
const ToolPictureWords& PictureWords(int languageIndex);

/// Draws the picture of tool `tool` (0 Crossword Maker ... 5 Text Scrambler) into `area`, with the
/// sample words of the language.
void DrawToolPicture(QPainter& painter, int tool, const QRectF& area, int languageIndex);
/// Draws the program's icon (the splash window's picture) into `area`.
void DrawProgramIcon(QPainter& painter, const QRectF& area);

} // namespace lexorin
