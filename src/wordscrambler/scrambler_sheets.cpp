#include "wordscrambler/scrambler_sheets.h"

#include "print/flow_text.h"
#include "text/charset.h"
#include "text/fields.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lexorin {
namespace {

// Positions of one layout, in twips. The preview picture has a narrower margin; the clipboard
// picture measures x from its left edge.
struct Geometry {
    double margin;         // heading, numbers and the phrase row start here
    double headingY;       // top of the heading
    double plainFormX;     // the scrambled form in the list without a phrase
    double phraseFormX;    // the form in the phrase layout when numbered
    double boxGapNumbered; // letter boxes start at W + this (numbered) ...
    double boxGapPlain;    // ... or W + this
    bool paged = true;     // a list longer than the page continues on the next (not in the picture)
};

Geometry GeometryOf(ScramblerLayout layout) {
    switch (layout) {
    case ScramblerLayout::Preview:
        return {700, 800, 1600, 1500, 1500, 1100};
    case ScramblerLayout::Picture:
        return {0, 0, 800, 600, 750, 150, false};
    case ScramblerLayout::Printed:
        break;
    }
    return {800, 800, 1600, 1400, 1550, 950};
}

constexpr double DotsFrom = 6000;
constexpr double DotsTo = 10000;
constexpr double SlotNumberSize = 7;
constexpr double SpacingLineSize = 8;
constexpr double PhraseWrapAt = 8000;
constexpr double PhraseWrapAfterSpaceAt = 7000;

SurfaceFont ToSurfaceFont(const FontRecord& font, CodePage page) {
    SurfaceFont out;
    out.name = ToUtf8(font.name, page);
    out.size = font.size;
    out.bold = font.bold;
    out.italic = font.italic;
    return out;
}

Rgb ColourOf(const FontRecord& font) {
    return static_cast<Rgb>(font.colour) & 0xFFFFFF;
}

struct ShownRow {
    int row;
    std::string shown; // code-page bytes
};

// The rows that are listed: those with a scrambled form, shown in the document's case.
std::vector<ShownRow> ShownRows(const ScramblerDocument& document) {
    std::vector<ShownRow> rows;
    for (int i = 0; i < ScramblerRowCount; ++i) {
        const auto& scrambled = document.ScrambledWords[static_cast<std::size_t>(i)];
        if (!scrambled.empty())
            rows.push_back({i, ShownForm(scrambled, document.LetterCase)});
    }
    return rows;
}

// The printed number: two spaces before numbers below 10, then the number with its sign space and
// trailing space.
std::string PrintedNumber(int n) {
    return (n < 10 ? "  " : "") + FormatNumber(n);
}

// The worksheet heading with the text flow of every worksheet heading; the clipboard picture is
// narrower than the page, so its lines break earlier.
void DrawHeading(PageSurface& surface, const ScramblerDocument& document, CodePage page, const Geometry& g,
                 ScramblerLayout layout) {
    FlowOptions flow = HeadingFlow();
    flow.margin = g.margin;
    if (layout == ScramblerLayout::Picture) {
        flow.hyphenAt = 8700;
        flow.spaceAt = 8400;
        flow.lookAheadAt = 8000;
    }
    surface.SetPosition(g.margin, g.headingY);
    FlowText(surface, ToUtf8(document.InstructionsHeading, page), flow);
}

void SpacingLine(PageSurface& surface, double size) {
    surface.SetFontSize(SpacingLineSize);
    surface.NewLine();
    surface.SetFontSize(size);
}

void DrawPlainList(PageSurface& surface, const ScramblerDocument& document, CodePage page, const Geometry& g) {
    const double size = surface.Font().size;
    const double dotWidth = surface.TextWidth(".");
    int n = 1;
    for (const auto& row : ShownRows(document)) {
        if (g.paged)
            surface.EnsureRoom(surface.TextHeight());
        surface.SetCurrentX(g.margin);
        if (document.NumberLines)
            surface.Print(PrintedNumber(n), false);
        ++n;
        surface.SetCurrentX(g.plainFormX);
        surface.Print(ToUtf8(row.shown, page), false);
        // Full stops from 6000 until the line has passed 10000: the pupil's answer line.
        surface.SetCurrentX(DotsFrom);
        const int dots = dotWidth > 0 ? static_cast<int>(std::floor((DotsTo - DotsFrom) / dotWidth)) + 1 : 0;
        surface.Print(std::string(static_cast<std::size_t>(std::max(dots, 0)), '.'), true);
        if (document.DoubleLineSpacing)
            SpacingLine(surface, size);
    }
}

// The phrase row from `top` (drawn when `draw`, otherwise only measured); returns the top of its last
// line of boxes.
double DrawPhraseRow(PageSurface& surface, const ScramblerDocument& document, CodePage page, const Geometry& g,
                     Rgb colour, double top, double boxHeight, bool draw) {
    const double size = surface.Font().size;
    double y = top;
    double x = g.margin;
    bool afterSpace = false;
    for (const char ch : document.HiddenText) {
        const auto code = static_cast<unsigned char>(ch);
        if (IsLetter(code)) {
            if (x > PhraseWrapAt || (afterSpace && x > PhraseWrapAfterSpaceAt)) {
                y += 800;
                x = g.margin;
            }
            if (draw) {
                surface.Box(x, y, x + 380, y + boxHeight, colour);
                const int slot = document.Phrase.SlotOfLetter(LowerCode(code));
                if (slot == 0) {
                    surface.SetPosition(x + 130, y + 30);
                    surface.Print(ToUtf8(std::string(1, ch), page), false);
                } else {
                    surface.SetFontSize(SlotNumberSize);
                    surface.SetPosition(x + (slot < 10 ? 80 : 30), y + boxHeight);
                    surface.Print(std::to_string(slot), false);
                    surface.SetFontSize(size);
                }
            }
            x += 380;
        } else if (ch == ' ') {
            x += 180;
        } else {
            if (draw) {
                surface.SetPosition(x + 40, y + 100);
                surface.Print(ToUtf8(std::string(1, ch), page), false);
            }
            x += 160;
        }
        afterSpace = ch == ' ';
        if (x > PhraseWrapAt) {
            y += 500;
            x = g.margin;
        }
    }
    return y;
}

void DrawPhraseList(PageSurface& surface, const ScramblerDocument& document, CodePage page, const Geometry& g,
                    Rgb colour) {
    const auto rows = ShownRows(document);
    const double size = surface.Font().size;
    double widest = 0;
    int widestLength = 0;
    for (const auto& row : rows) {
        const double width = surface.TextWidth(ToUtf8(row.shown, page));
        if (width > widest) {
            widest = width;
            widestLength = static_cast<int>(row.shown.size());
        }
    }
    const double box = PhraseBoxWidth(widest, widestLength, document.NumberLines);
    const double textHeight = surface.TextHeight();
    const double boxHeight = textHeight * 4 / 3;
    const double boxesX = widest + (document.NumberLines ? g.boxGapNumbered : g.boxGapPlain);

    double y = surface.CurrentY();
    int n = 1;
    for (const auto& row : rows) {
        // A row of boxes moves whole to the next page.
        surface.SetCurrentY(y);
        if (g.paged)
            surface.EnsureRoom(boxHeight);
        y = surface.CurrentY();
        surface.SetPosition(g.margin, y);
        if (document.NumberLines) {
            surface.Print(PrintedNumber(n), false);
            surface.SetCurrentX(g.phraseFormX);
        }
        ++n;
        surface.Print(ToUtf8(row.shown, page), false);
        for (std::size_t k = 0; k < row.shown.size(); ++k) {
            const double left = boxesX + static_cast<double>(k) * box;
            surface.Box(left, y, left + box, y + boxHeight, colour);
            if (const int slot = document.Phrase.SlotAt(row.row, static_cast<int>(k) + 1); slot > 0) {
                surface.SetFontSize(SlotNumberSize);
                surface.SetPosition(left + box - 420, y - 20);
                surface.Print(std::to_string(slot), false);
                surface.SetFontSize(size);
            }
        }
        y += boxHeight + 60;
    }

    // The phrase row: a box for each letter, with the slot number under it, or the letter itself in
    // it when no word holds that letter. It moves whole to the next page when it does not fit.
    y += 240;
    surface.SetFontSize(SlotNumberSize);
    const double slotLineHeight = surface.TextHeight();
    surface.SetFontSize(size);
    const double lastRowY = DrawPhraseRow(surface, document, page, g, colour, y, boxHeight, false);
    surface.SetCurrentY(y);
    if (g.paged)
        surface.EnsureRoom(lastRowY - y + boxHeight + slotLineHeight);
    y = DrawPhraseRow(surface, document, page, g, colour, surface.CurrentY(), boxHeight, true);
    surface.SetPosition(g.margin, y + boxHeight);
}

std::string PaddedTo30(std::string text) {
    text.append(text.size() < 30 ? 30 - text.size() : 1, ' ');
    return text;
}

// The list of the two text exports: the number, the shown form padded to 30 characters, then `tail`.
template <typename Tail> std::string TextRows(const ScramblerDocument& document, Tail&& tail) {
    std::string out;
    int n = 1;
    for (const auto& row : ShownRows(document)) {
        if (document.NumberLines) {
            if (n < 10)
                out += ' ';
            out += std::to_string(n);
            out += "    ";
        }
        ++n;
        out += PaddedTo30(row.shown);
        out += tail(row.row);
        out += document.DoubleLineSpacing ? "\n\n" : "\n";
    }
    return out;
}

// Clipboard texts end their lines in line feeds; a heading's own CR LF pairs become line feeds too.
std::string WithLineFeeds(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

} // namespace

int PhraseBoxWidth(double widestWidth, int widestLength, bool numbered) {
    // A list of one-letter words leaves nothing to divide: the boxes take their full width.
    if (widestLength <= 1)
        return 450;
    const double room = (numbered ? 7800.0 : 8400.0) - widestWidth;
    const double width = std::nearbyint(room / (widestLength - 1));
    // A form wider than the room would give boxes of no or negative width, drawn back over the word.
    return static_cast<int>(std::clamp(width, 1.0, 450.0));
}

void DrawScramblerWorksheet(PageSurface& surface, const ScramblerDocument& document, CodePage page,
                            ScramblerLayout layout) {
    const Geometry g = GeometryOf(layout);
    surface.NewLine();
    surface.SetFont(ToSurfaceFont(document.HeadingFont, page));
    surface.SetForeColor(ColourOf(document.HeadingFont));
    if (layout == ScramblerLayout::Picture) {
        if (!document.InstructionsHeading.empty()) {
            DrawHeading(surface, document, page, g, layout);
            surface.NewLine();
            surface.NewLine();
        }
    } else {
        DrawHeading(surface, document, page, g, layout);
        surface.NewLine();
        surface.NewLine();
        surface.NewLine();
    }

    surface.SetFont(ToSurfaceFont(document.PuzzleFont, page));
    const Rgb colour = layout == ScramblerLayout::Picture ? RgbBlack : ColourOf(document.PuzzleFont);
    surface.SetForeColor(colour);
    if (document.HasPhrase()) {
        DrawPhraseList(surface, document, page, g, colour);
    } else {
        DrawPlainList(surface, document, page, g);
    }
}

void DrawScramblerAnswers(PageSurface& surface, const ScramblerDocument& document, CodePage page) {
    surface.SetFont(ToSurfaceFont(document.HeadingFont, page));
    surface.SetForeColor(ColourOf(document.HeadingFont));
    surface.SetPosition(675, 900);
    surface.Print(ToUtf8(document.AnswersHeading, page), true);

    surface.SetFont(ToSurfaceFont(document.PuzzleFont, page));
    surface.SetForeColor(RgbBlack);
    const double size = surface.Font().size;
    surface.SetPosition(0, 2000);
    int n = 1;
    for (const auto& row : ShownRows(document)) {
        surface.EnsureRoom(surface.TextHeight());
        surface.SetCurrentX(n < 10 ? 1130 : 1000);
        if (document.NumberLines)
            surface.Print(FormatNumber(n), false);
        ++n;
        surface.SetCurrentX(2000);
        surface.Print(ToUtf8(row.shown, page), false);
        surface.SetCurrentX(6000);
        surface.Print(ToUtf8(document.ScramblerWords[static_cast<std::size_t>(row.row)], page), true);
        if (document.DoubleLineSpacing)
            SpacingLine(surface, size);
    }
    if (document.HasPhrase()) {
        surface.NewLine();
        surface.NewLine();
        surface.EnsureRoom(surface.TextHeight());
        surface.SetCurrentX(1000);
        surface.Print(ToUtf8(document.HiddenText, page), true);
    }
}

std::string ScramblerPuzzleText(const ScramblerDocument& document) {
    std::string out;
    if (!document.InstructionsHeading.empty())
        out += WithLineFeeds(document.InstructionsHeading) + "\n";
    out += TextRows(document, [](int) { return std::string(40, '.'); });
    return out;
}

std::string ScramblerSolutionText(const ScramblerDocument& document) {
    std::string out = WithLineFeeds(document.AnswersHeading) + "\n\n";
    out += TextRows(document, [&](int row) { return document.ScramblerWords[static_cast<std::size_t>(row)]; });
    if (document.HasPhrase())
        out += "\n\n" + document.HiddenText;
    return out;
}

} // namespace lexorin
