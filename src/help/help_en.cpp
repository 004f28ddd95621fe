// The instruction pages in English.
#include "help/help_texts.h"

namespace lexorin::help {

// Returns the English help pages as a table of eight sections, in the order General, Crossword
// Maker, WordSearch Maker, Word Scrambler, Text Maze, Code Maker, Text Scrambler and Printing,
// with three page slots per section. SpanishHelp fills its table in the same order and puts
// nullptr in the same slots, so a given section and page position picks the matching page in
// either language. Each page starts with a title line beginning with "# ". Interface names are
// wrapped in asterisks, and list items start with "- ".
const HelpTexts& EnglishHelp() {
    // A function-local static is built once, on the first call, and C++11 guards that first
    // initialisation if two threads call at the same time; it then lives until the program ends.
    // Every page is a raw string literal, so quotes and apostrophes need no escapes and each line
    // break inside it stays in the page text. A page must not contain a closing parenthesis
    // followed by a double quote, because that pair ends the literal. The Crossword Maker and
    // WordSearch Maker sections fill all three slots, and the other six hold nullptr in the third.
    static const HelpTexts texts = {{
        // General
        {R"(# Working with Lexorin
Lexorin makes printable puzzles from your own words and texts. Choose a tool on the main menu:
- *Crossword Maker*, *WordSearch Maker* and *Word Scrambler* work with a list of words and clues.
- *Text Maze*, *Code Maker* and *Text Scrambler* work with a passage of text.
Type your words or text, then choose *Make Puzzle*. *View* switches between your entries and the puzzle.
The *Tools* menu moves to another tool at any time. Your word list goes with you to the other word tools, and your text to the other text tools, so one list can make three different puzzles.
*Save* and *Open* in the *File* menu keep your work; each tool also opens the files of its two partner tools and plain text files.
*Main Menu* brings you back to the start; Lexorin asks before unsaved changes are lost.)",
         R"(# Special characters
Accented letters that are hard to reach on your keyboard are on the *Extended Character Set*: open it from the *View* menu or its toolbar button, then click a character to put it where you are typing.
The entry boxes accept letters only, so that puzzles stay clean. To type digits and punctuation as well, press *Ctrl+D*; press it again to switch back. The switch lasts until Lexorin is closed.
The language of the menus and help is chosen with the flag button on the toolbar or the main menu.
- Western European letters are always available.
- With Polish, or with the Central European character set chosen on the main menu under *View* - *Defaults*, the Polish, Czech and other Central European letters can be typed too.)",
         nullptr},
        // Crossword Maker
        {R"(# Entering words and making the crossword
Type up to 40 words in the word boxes, one word per box. Press Enter to move to the next box.
Clues are optional: type a clue beside each word if you want your own clues printed.
A list can also be pasted: copy one word per line elsewhere and choose *Paste*.
Choose *Make Puzzle*. Lexorin tries many layouts and keeps the most compact one; *Cancel* stops it and keeps your words as they were.
If not every word could be fitted, you are told how many were placed: choose *Make Puzzle* again, or leave out a long word.
*View* - *Puzzle* shows the crossword; *View* - *Words* brings back your list. *Undo* takes back the last puzzle or option change.)",
         R"(# Selecting letters, headings and printing
*Select letters* lets you pick letters of the finished crossword that spell a hidden word: they are printed in marked boxes and in a row of their own.
*Options* sets the background fill of the empty squares and the puzzle font.
*Headings* in the *View* menu edits the worksheet heading and instructions and the heading of the solution.
*Print* asks for the heading and which clues to print:
- *Print hidden words* prints the answers as a word list,
- *Print own clues* prints the clues you typed,
- *No clues* prints the grid alone.
*Print Solution* prints the answer sheet. *Export Puzzle* copies the puzzle, the solution or the clues for use in a word processor.)",
         R"(# Select letters
In the *Select letters* window the crossword is shown letter by letter.
- Click the letters you want: up to 20 letters can be chosen; click a letter again to remove it.
- *OK* then shows the letters you picked: drag them into the numbered row to put them in the order of the hidden word.
- *Number the selected Boxes* prints small numbers in the marked boxes, so pupils know where each letter goes.
- *Back* returns from the row to the crossword to change the letters picked.
*OK* keeps the selection for the worksheet; *Cancel* leaves it as it was.
The worksheet then shows the marked squares and an empty row for the hidden word; the answer sheet shows it filled in.)"},
        // WordSearch Maker
        {R"(# Entering words and the options
Type up to 50 words, one per box. Clues are optional: if you type them, the pupils look for the words from the clues.
Choose *Make Puzzle* to hide the words in the grid. A word that cannot be placed is left out, and you are told how many words were fitted.
*Options* sets how the puzzle is made:
- *Direction of words*: any of eight directions, forwards, backwards and diagonal.
- *Case*: upper or lower case letters.
- *Size*: from 6 x 6 to 20 x 20 squares.
- *Shape* and *Border*: cut the grid to a shape.
- *Font* and *Colour* of the letters.)",
         R"(# Own fill and hidden text
The squares that no word uses are filled with letters. In *Options* - *Fill* choose:
- *Random*: letters of the chosen *Alphabet*; tick *Distracters* as well to scatter beginnings of your words in the grid, which makes the search harder;
- *Specified*: a hidden text, a message the pupils find in the unused squares once every word is crossed out.
For a hidden text Lexorin tells you how many squares are free, and the text must have exactly that many letters: the box counts down as you type. A shorter text is filled up with X. Leave it empty to go back to random letters.
Change the words or the grid size and the number of free squares changes too.)",
         R"(# The shape maker
*Shape maker* opens a board of 20 x 20 squares on which you draw your own shape.
- Click a square to switch it on or off. Double-click to start painting: every square the mouse then passes is switched; double-click again to stop.
- *Clear* empties the board.
- *Save* stores the shape as a shape file; *Open* loads one you made before.
In the wordsearch *Options*, choose *Own shape* and the file: the words are hidden only inside your shape. *Border* is not available with an own shape.
Keep enough squares for your words: a small shape may not hold a long list.)"},
        // Word Scrambler
        {R"(# Entering and scrambling words
Type up to 50 words, one per box, or paste a list.
*Scramble All Words* shuffles the letters of every word; *Scramble Current Word* shuffles only the word you are in, so you can try again until you like it.
The scrambled words appear beside your list.
*Options* sets the case (*Upper case*, *Lower case* or *As typed*), *Number lines*, the line spacing, the font and its colour, and turns the *Extra word or phrase* on or off.
*Print* prints the scrambled words for the pupils; *Print Solution* prints them with their answers.)",
         R"(# The extra word or phrase
*Extra word or phrase* hides a message in the list. Type up to 60 characters.
Each different letter of the phrase is tied to one letter of one of your words. On the worksheet those letters get a number; when the pupils have unscrambled the words, they copy the numbered letters into the boxes and read the phrase. A letter that comes again keeps its number.
A letter of the phrase that is in none of your words is printed as it is.
Leave the box empty to print the list without a phrase.)",
         nullptr},
        // Text Maze
        {R"(# Entering the text and the options
Type or paste a text of 10 to 400 letters.
*Options* sets how the maze looks:
- *Size of Square*: *Smallest possible*, or your own number of squares across and down (maximum 20 x 20).
- *Compact* puts the letters side by side; *Spaced* leaves room between them, and *Boxed-in letters?* draws a box round each.
- *Fill with*: a character for the squares the text does not use (blank = no fill).
- *Font* and *Colour* of the letters.)",
         R"(# Making the maze
Choose *Make Puzzle*. The letters of your text are laid in a chain that starts at the top left corner; each letter is right, left, above or below the one before.
The pupils start at the top left and follow the chain to read the text. Drawing a line as they go helps, as no letter is used twice.
If the text does not fit, Lexorin says so: choose a larger square, shorten the text, or change to *Compact*.
*Print Solution* prints the maze with the line of the text drawn through it.)",
         nullptr},
        // Code Maker
        {R"(# Entering the text and the code options
Type or paste the text to be coded.
*Options* decides the code:
- *Code what?*: *All Letters*, *Vowels only* or *Consonants only* (*y is a vowel* if you wish).
- *Code how?*: *Move letters* a number of places forward in the alphabet, or a *Random Mix* in which no letter stays itself.
Accented letters are coded as their plain letter.
Choose *Make Puzzle* to see the coded text.)",
         R"(# Giving letters away
The puzzle view shows the coded text and the key: each letter of the alphabet with its code.
- Click letters of the key to highlight them: highlighted letters are printed on the worksheet as clues.
- Click a letter again to take it away; double-click the key to swap all choices.
A few letters given away help younger pupils to start.
*Print* prints the coded text with the key table; *Print Solution* prints the text itself. *Number lines* and the line spacing are set when printing.)",
         nullptr},
        // Text Scrambler
        {R"(# Entering the text and how it is divided
Type or paste your text.
*Options* - *Style* chooses what is scrambled:
- *Scramble letters*: the letters inside each word;
- *Scramble words*: the order of the words in each sentence;
- *Scramble sentences*: the order of the lines of the text.
A sentence ends at a full stop, comma, colon, semicolon, question mark, exclamation mark or line break; a sentence may have at most 50 words, and a text at most 50 sentences.)",
         R"(# Making the puzzle
Choose *Make Puzzle* to scramble the text; choose it again for a new order.
The pupils put the letters, words or lines back in order.
*Print* prints the scrambled text; *Print Solution* prints the text as you typed it.
In *Page Setup* you can *Number lines* and choose *Single line space* or *Double line space*, which leaves room to write.
*Copy Text* puts the scrambled text on the clipboard.)",
         nullptr},
        // Printing
        {R"(# Printing
Every tool prints a worksheet and a solution.
- *Print* asks for the heading and instructions. *Font* and *Colour* change the heading's look; the tools that have clues ask which clues to print.
- *Print Solution* asks for the heading of the answer sheet.
- Then the printer dialog opens: choose a printer, or print to a PDF file, and the number of copies, paper and orientation.
*Headings* in the *View* menu edits both headings at any time.
*Print Preview* shows the page before printing: *Solution* and *Worksheet* switch sheets, *Headings* and *Page Setup* change the page, *Print* prints the sheet shown.)",
         R"(# The worksheet pack
*Worksheet pack* in the *File* menu of every tool makes several puzzles at once from the words or the text you have typed.
- Tick the tools to include: the three word tools for a word list, the three text tools for a text. Type the heading that every worksheet carries and choose *OK*.
- The puzzles are made one after the other; *Cancel* stops the work.
- A tool that cannot use every word says which ones and why; the pack still holds the others.
*Print Preview* then shows the pack: first all the worksheets, then the answer key with every solution, each page numbered at the foot.
*Print* prints the whole pack as one job; to keep it as a PDF, choose printing to a file in the printer dialog.
The document you have open is not changed.)",
         nullptr},
    }};
    // Returns a reference to the static rather than a copy, so repeated calls hand back the same
    // object, and the reference stays valid for the rest of the program.
    return texts;
}

} // namespace lexorin::help
