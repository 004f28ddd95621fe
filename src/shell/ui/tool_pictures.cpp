/*
 * Paints the main menu's puzzle pictures and the program icon with QPainter, scaled to whatever
 * rectangle the caller passes. DrawToolPicture draws a shadowed card and hands its inner area to
 * one of six private painters. It picks the language's ToolPictureWords table through
 * PictureWords, and the painters convert its UTF-8 strings to QString. Most painters lay out a row
 * or grid of square cells whose side s is the largest that fits the area, centred on it. Pen,
 * brush, font and render hints changed by the helpers are undone by the save/restore pair in each
 * public function.
 */
#include "shell/ui/tool_pictures.h"

#include "text/catalogue.h"

#include <QPainterPath>

#include <cmath>

namespace lexorin {

namespace {

// Shared palette: ink for letters and lines, paper for the card, two accents for clue numbers,
// answers and arrows, and a yellow used for one word-search ring.
const QColor kInk(40, 40, 48);
const QColor kPaper(252, 252, 246);
const QColor kAccent(214, 64, 52);
const QColor kAccent2(36, 110, 190);
const QColor kHighlight(255, 214, 92);

// Each language's sample words: across and down words that cross, words hidden in the search grid,
// a shaken word, a sentence along the maze, a word in code and a shuffled text.
const ToolPictureWords kEnglish = {
    {"..A....", "PUZZLE.", "..U.E..", "..R.TEA", "..E...."},
    {"QHOUSEK", "LMBCATN", "TREEZPN", "VDOGAWS", "FISHLRY"},
    "RGEANO", "ORA", "THEQUICKBROWNFOXJUM", "SECRET",
    {"cat the sat", "eht nsu rose", "sang birds the"},
};
// The painters index these rows by QChar position, so each crossword and word-search row must hold
// seven QChars; each accented letter here is one QChar and counts like a plain one.
const ToolPictureWords kFrench = {
    {"..C....", "CAHIER.", "..È.A..", "..R.UNE", "..E...."},
    {"TÉCOLEM", "ZULCHAT", "VÉLOSRA", "NIDAUPE", "MERXAPO"},
    "GLUMÉE", "LÉG", "LÉTÉESTTRÈSCHAUDICI", "ÉNIGME",
    {"chat le dort", "la enul brille", "chante coq le"},
};
const ToolPictureWords kGerman = {
    {"..O....", "SCHULE.", "..R.O..", "..E.BUS", "..N...."},
    {"QBLUMEZ", "XTBHUND", "KÄSEWOL", "OFENRTI", "MAUSLGE"},
    "KCÜRBE", "BRÜ", "DERBÄRSCHLÄFTIMWALD", "RÄTSEL",
    {"bellt Hund der", "der dnoM lacht", "singen Vögel"},
};
const ToolPictureWords kSpanish = {
    {"..A....", "LIBROS.", "..E.S..", "..J.OJO", "..A...."},
    {"PÁRBOLE", "LUGSOLN", "CASAÑOM", "PANXTER", "LUZMIOE"},
    "MINÓAC", "CAM", "ELNIÑOLEEUNLIBROHOY", "ENIGMA",
    {"gato el duerme", "el lso brilla", "canta pájaro el"},
};
const ToolPictureWords kItalian = {
    {"..S....", "MATITA.", "..A.R..", "..T.ETÀ", "..O...."},
    {"BCITTÀO", "SOPMARE", "MELAGUF", "SOLENTO", "LUNAREI"},
    "TOGLEA", "GEL", "ILGATTODORMESULSOFÀ", "CODICE",
    {"gatto il dorme", "il elos brilla", "blu è mare il"},
};
const ToolPictureWords kPortuguese = {
    {"..A....", "LIVROS.", "..I.V..", "..Ã.OLÁ", "..O...."},
    {"RMAÇÃSE", "LUSMARI", "GATOPÉL", "SOLXPIA", "CÉUBOAT"},
    "VROÁER", "ÁRV", "OSOLBRILHANOCÉUAZUL", "CÓDIGO",
    {"gato o dorme", "o osl brilha", "é mar o azul"},
};
const ToolPictureWords kPolish = {
    {"..S....", "SZKOŁA.", "..A.U..", "..R.KOT", "..B...."},
    {"PŁÓDKAZ", "MALKOTY", "SOWAŚNI", "DOMETRZ", "RĘKAJOW"},
    "KŁOBJA", "JAB", "KOTŚPIWSTARYMFOTELU", "SZYFRY",
    {"śpi domu w kot", "ońcesł świeci", "lasu do idę"},
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The place of a letter in the plain alphabet (A = 1), an accented letter counting as its plain one.
int AlphabetPlace(QChar letter) {
    // Upper case first, so both cases give the same number; then decomposition splits an accented
    // letter into its base and a combining mark, and the front part is kept, so É gives 5.
    QChar plain = letter.toUpper();
    if (plain == QChar(0x0141)) // Ł has no decomposition
        plain = 'L';
    else if (const QString parts = plain.decomposition(); !parts.isEmpty())
        plain = parts.front();
    // With the hand mapping, Ł gives 'L' - 'A' + 1 = 12; a letter that has no decomposition and
    // lies outside A to Z yields a number outside 1 to 26.
    return plain.unicode() - 'A' + 1;
}

// The shadow is the same rounded rectangle moved 3 pixels right and down in translucent black,
// drawn first so the paper card covers all of it but the offset edge.
void Card(QPainter& p, const QRectF& area) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(area.translated(3, 3), 6, 6);
    p.setBrush(kPaper);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRoundedRect(area, 6, 6);
}

void Letter(QPainter& p, const QRectF& cell, QChar c, const QColor& colour = kInk, double scale = 0.62) {
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(6, static_cast<int>(cell.height() * scale)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(cell, Qt::AlignCenter, QString(c));
}

void Crossword(QPainter& p, const QRectF& a, const ToolPictureWords& words) {
    // A small crossword: two across words and two down words crossing them.
    const int cols = 7, rows = 5;
    // s is the largest square side at which 7 by 5 cells fit, and o is the corner that centres
    // them: a 140 by 80 area gives s = min(20, 16) = 16 and a 112 by 80 grid.
    const double s = std::min(a.width() / cols, a.height() / rows);
    const QPointF o(a.center().x() - s * cols / 2, a.center().y() - s * rows / 2);
    QString grid[rows];
    for (int r = 0; r < rows; ++r)
        grid[r] = Utf8(words.crossword[r]);
    // Clue numbers are handed out in reading order, one to each cell that begins an across or a
    // down word.
    int number = 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRectF cell(o.x() + c * s, o.y() + r * s, s, s);
            if (grid[r][c] == '.')
                continue;
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::white);
            p.drawRect(cell);
            // A cell starts an across word when its left side is the edge or a '.', and a letter
            // follows on its right; the c == 0 test stops grid[r][c - 1] from reading before the
            // row, and c + 1 < cols stops reads past it. Down starts use the same rule over rows.
            const bool starts = (c == 0 || grid[r][c - 1] == '.') && c + 1 < cols && grid[r][c + 1] != '.';
            const bool startsDown = (r == 0 || grid[r - 1][c] == '.') && r + 1 < rows && grid[r + 1][c] != '.';
            if (starts || startsDown) {
                QFont font("DejaVu Sans");
                font.setPixelSize(std::max(5, static_cast<int>(s * 0.28)));
                p.setFont(font);
                p.setPen(kAccent);
                p.drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(number++));
            }
            // Only row 1 and column 2, the solved across and down words, get letters; the letter
            // cell is pushed down by 12% of s to clear the clue number.
            if (r == 1 || c == 2)
                Letter(p, cell.adjusted(0, s * 0.12, 0, 0), grid[r][c], kInk, 0.5);
        }
}

void Wordsearch(QPainter& p, const QRectF& a, const ToolPictureWords& words) {
    const int cols = 7, nrows = 5;
    QString rows[nrows];
    for (int r = 0; r < nrows; ++r)
        rows[r] = Utf8(words.wordsearch[r]);
    const double s = std::min(a.width() / cols, a.height() / nrows);
    const QPointF o(a.center().x() - s * cols / 2, a.center().y() - s * nrows / 2);
    p.setRenderHint(QPainter::Antialiasing);
    // Found words ringed as a pupil would: two across, one on the diagonal.
    auto ring = [&](int r0, int c0, int r1, int c1, const QColor& colour) {
        // Ring ends are cell centres; a pen 0.82 of a cell wide with round caps turns the line
        // into a capsule around the letters from (r0, c0) to (r1, c1).
        const QPointF from(o.x() + (c0 + 0.5) * s, o.y() + (r0 + 0.5) * s);
        const QPointF to(o.x() + (c1 + 0.5) * s, o.y() + (r1 + 0.5) * s);
        QPen pen(colour, s * 0.82, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(from, to);
    };
    // Rings are painted before the letters so the letters sit on top of the translucent colour;
    // the diagonal through (1, 2) to (4, 5) crosses the row-2 ring at (2, 3), where the colours
    // overlap.
    ring(0, 1, 0, 5, QColor(kHighlight.red(), kHighlight.green(), kHighlight.blue(), 200));
    ring(2, 0, 2, 3, QColor(140, 200, 255, 190));
    ring(1, 2, 4, 5, QColor(255, 150, 140, 170));
    for (int r = 0; r < nrows; ++r)
        for (int c = 0; c < cols; ++c)
            Letter(p, QRectF(o.x() + c * s, o.y() + r * s, s, s), rows[r][c], kInk, 0.55);
}

void Scrambler(QPainter& p, const QRectF& a, const ToolPictureWords& words) {
    p.setRenderHint(QPainter::Antialiasing);
    const QString scrambled = Utf8(words.scrambled);
    // Six tiles at 1.1 s spacing span 6.5 s, so dividing the width by 7.2 leaves a margin; x0 puts
    // the row's middle 0.05 s left of the area's centre.
    const double s = std::min(a.width() / 7.2, a.height() / 2.8);
    const double x0 = a.center().x() - s * 3.3;
    for (int i = 0; i < scrambled.size(); ++i) {
        // Tiles tumbling a little, as if just shaken.
        p.save();
        const QPointF centre(x0 + i * s * 1.1 + s / 2, a.top() + a.height() * 0.32);
        p.translate(centre);
        // The sign alternates with i and the size cycles through 6, 10 and 14 degrees with i % 3,
        // giving -6, 10, -14, 6, -10, 14 for six tiles; save/restore around each tile keeps
        // translate and rotate from piling up.
        p.rotate((i % 2 ? 1 : -1) * (6 + 4 * (i % 3)));
        const QRectF tile(-s / 2, -s / 2, s, s);
        p.setPen(QPen(QColor(150, 110, 50), 1));
        p.setBrush(QColor(245, 222, 170));
        p.drawRoundedRect(tile, 3, 3);
        Letter(p, tile, scrambled[i], kInk, 0.6);
        p.restore();
    }
    // The answer line: blanks to fill in.
    for (int i = 0; i < scrambled.size(); ++i) {
        // One blank per scrambled letter, under the x of its tile, whether or not an answer letter
        // is written on it.
        const double x = x0 + i * s * 1.1;
        const double y = a.top() + a.height() * 0.82;
        p.setPen(QPen(kAccent2, 2));
        p.drawLine(QPointF(x + 2, y), QPointF(x + s - 2, y));
    }
    // Only the letters in answer are written, so a three-letter answer fills the first three of
    // six blanks.
    const QString answer = Utf8(words.answer);
    for (int i = 0; i < answer.size(); ++i)
        Letter(p, QRectF(x0 + i * s * 1.1, a.top() + a.height() * 0.82 - s * 0.95, s, s * 0.9), answer[i], kAccent2,
               0.6);
}

void Maze(QPainter& p, const QRectF& a, const ToolPictureWords& words) {
    const int cols = 7, rows = 5;
    const double s = std::min(a.width() / cols, a.height() / rows);
    const QPointF o(a.center().x() - s * cols / 2, a.center().y() - s * rows / 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // rows + 1 horizontal and cols + 1 vertical lines draw the faint lattice with its outer
    // border.
    for (int r = 0; r <= rows; ++r)
        p.drawLine(QPointF(o.x(), o.y() + r * s), QPointF(o.x() + cols * s, o.y() + r * s));
    for (int c = 0; c <= cols; ++c)
        p.drawLine(QPointF(o.x() + c * s, o.y()), QPointF(o.x() + c * s, o.y() + rows * s));
    // The text runs along a chain of neighbouring cells.
    const int path[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3},
                           {2, 4}, {2, 5}, {1, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {4, 5}, {4, 4}};
    const QString text = Utf8(words.maze);
    QPainterPath line;
    // Each path entry is {row, column}, and each cell is one step from the one before; the centres
    // are joined into a single QPainterPath so the pen's round joins shape every turn.
    for (std::size_t i = 0; i < std::size(path); ++i) {
        const QPointF centre(o.x() + (path[i][1] + 0.5) * s, o.y() + (path[i][0] + 0.5) * s);
        if (i == 0)
            line.moveTo(centre);
        else
            line.lineTo(centre);
    }
    // Half-transparent accent, so the letters drawn after it stay readable over the trail.
    p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 120), s * 0.18, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // Letters stop when either the 19 path cells or the text runs out, so a shorter sentence
    // leaves the last path cells empty and a longer one is cut.
    for (std::size_t i = 0; i < std::size(path) && static_cast<int>(i) < text.size(); ++i)
        Letter(p, QRectF(o.x() + path[i][1] * s, o.y() + path[i][0] * s, s, s), text[static_cast<int>(i)], kInk, 0.5);
    const char* filler = "AERTMOPLSNDIEUGBC"; // letters every language uses
    // The 16 cells off the path take filler letters in reading order; f % 17 wraps at the string's
    // 17 letters, which 16 cells never reach.
    int f = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            bool used = false;
            // The membership test scans the whole path for each of the 35 cells.
            for (const auto& cell : path)
                used = used || (cell[0] == r && cell[1] == c);
            if (!used)
                Letter(p, QRectF(o.x() + c * s, o.y() + r * s, s, s), QChar(filler[f++ % 17]), QColor(120, 120, 120),
                       0.5);
        }
}

void Code(QPainter& p, const QRectF& a, const ToolPictureWords& words) {
    // A coded word: its place in the alphabet over each box, some letters given away.
    const QString word = Utf8(words.code);
    // Marks which boxes show their letter: the second and fifth are given away.
    const bool given[] = {false, true, false, false, true, false};
    const double s = std::min(a.width() / 6.8, a.height() / 2.6);
    const double x0 = a.center().x() - s * 3.3;
    QFont font("DejaVu Sans");
    const double top = a.top() + a.height() * 0.30;
    // Boxes stop at the shorter of the word and the given table, so at most six appear.
    for (int i = 0; i < std::min<int>(word.size(), std::size(given)); ++i) {
        const QRectF box(x0 + i * s * 1.1, top, s, s);
        p.setPen(QPen(kInk, 1.3));
        p.setBrush(Qt::white);
        p.drawRect(box);
        font.setPixelSize(std::max(6, static_cast<int>(s * 0.42)));
        font.setBold(false);
        p.setFont(font);
        p.setPen(kAccent2);
        // The number sits in a band just above its box and comes from AlphabetPlace, so a box
        // holding É is labelled 5.
        p.drawText(QRectF(box.left(), box.top() - s * 0.62, s, s * 0.6), Qt::AlignCenter, QString::number(AlphabetPlace(word[i])));
        if (given[i])
            Letter(p, box, word[i], kAccent, 0.6);
    }
    font.setPixelSize(std::max(8, static_cast<int>(s * 0.5)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(a.left(), a.top() + a.height() * 0.74, a.width(), s * 0.8), Qt::AlignCenter, "A=1 B=2 C=3");
}

void TextScrambler(QPainter& p, const QRectF& a, const ToolPictureWords& words) {
    // Only the first three text lines are read; the middle one is drawn in the accent colour.
    const QStringList lines = {Utf8(words.textLines[0]), Utf8(words.textLines[1]), Utf8(words.textLines[2])};
    QFont font("DejaVu Serif");
    font.setPixelSize(std::max(7, static_cast<int>(a.height() / 7.5)));
    p.setFont(font);
    // The height is split into 4.2 line heights; line i spans from i + 0.5 to i + 1.5 of them,
    // leaving half a line above the first for the arrow.
    const double lineHeight = a.height() / 4.2;
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF row(a.left() + 6, a.top() + lineHeight * (i + 0.5), a.width() - 12, lineHeight);
        p.setPen(QPen(QColor(200, 200, 220), 1));
        p.drawLine(row.bottomLeft() - QPointF(0, 3), row.bottomRight() - QPointF(0, 3));
        p.setPen(i == 1 ? kAccent : kInk);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    // Arrows show words changing places.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAccent2, 1.6));
    // The arrow runs from 37% to 60% of the width at 0.55 line heights; its control point lies
    // half a line higher than the midpoint of its ends, so the curve bows upward.
    const double y = a.top() + lineHeight * 0.55;
    const QPointF from(a.left() + a.width() * 0.37, y), to(a.left() + a.width() * 0.60, y);
    QPainterPath arc(from);
    arc.quadTo((from + to) / 2 - QPointF(0, lineHeight * 0.5), to);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Two short strokes back from the end point form the arrowhead.
    p.drawLine(to, to + QPointF(-4, -3));
    p.drawLine(to, to + QPointF(-1, -5));
}

} // namespace

// Every index not matched below, including out-of-range ones, gets the English table.
const ToolPictureWords& PictureWords(int languageIndex) {
    switch (languageIndex) {
    case LanguageFrench:
        return kFrench;
    case LanguageGerman:
        return kGerman;
    case LanguageSpanish:
        return kSpanish;
    case LanguageItalian:
        return kItalian;
    case LanguagePolish:
        return kPolish;
    case LanguagePortuguese:
        return kPortuguese;
    default:
        return kEnglish;
    }
}

void DrawToolPicture(QPainter& painter, int tool, const QRectF& area, int languageIndex) {
    painter.save();
    // The card is inset 2 pixels at the top-left but 5 at the bottom-right, leaving room inside
    // area for Card's 3-pixel shadow; the picture then gets another 8-pixel margin.
    const QRectF card = area.adjusted(2, 2, -5, -5);
    Card(painter, card);
    const QRectF inner = card.adjusted(8, 8, -8, -8);
    const ToolPictureWords& words = PictureWords(languageIndex);
    switch (tool) {
    case 0:
        Crossword(painter, inner, words);
        break;
    case 1:
        Wordsearch(painter, inner, words);
        break;
    case 2:
        Scrambler(painter, inner, words);
        break;
    case 3:
        Maze(painter, inner, words);
        break;
    case 4:
        Code(painter, inner, words);
        break;
    // Any tool number outside 0 to 4, negative ones included, draws the text scrambler.
    default:
        TextScrambler(painter, inner, words);
        break;
    }
    painter.restore();
}

void DrawProgramIcon(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor(0, 128, 128));
    // The corner radius is 16% of the width, so the rounding scales with the icon.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), area.width() * 0.16, area.width() * 0.16);
    // A little grid with an "L" written across it.
    const double s = area.width() * 0.22;
    // Three cells of 0.22 width span 0.66 of the icon, centred; only cells without '.' get a
    // square, so the letters form an L down the left column and along the bottom row.
    const QPointF o(area.center().x() - s * 1.5, area.center().y() - s * 1.5);
    const char* cells[3] = {"L..", "E..", "XOR"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (cells[r][c] == '.')
                continue;
            const QRectF cell(o.x() + c * s, o.y() + r * s, s, s);
            painter.setPen(QPen(QColor(30, 30, 30), 1.5));
            painter.setBrush(Qt::white);
            painter.drawRect(cell);
            // The top-left letter is drawn in the accent colour, the rest in ink.
            Letter(painter, cell, QChar(cells[r][c]), r == 0 && c == 0 ? kAccent : kInk, 0.62);
        }
    painter.restore();
}

} // namespace lexorin
