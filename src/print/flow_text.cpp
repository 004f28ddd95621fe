#include "print/flow_text.h"

#include "print/page_surface.h"
#include "text/codepage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace lexorin {

namespace {

constexpr char32_t kSpace = U' ';
constexpr char32_t kReturn = U'\r';
constexpr char32_t kLineFeed = U'\n';

// Positions compare equal within half a twip: x is a sum of font advances, never an exact integer.
bool SameX(double a, double b) {
    return std::abs(a - b) < 0.5;
}

// Setting text one character at a time. Characters printed one after another on a line are
// handed to the surface as one run (fewer draw calls, and a PDF keeps its words together), while x
// advances by each character's own width, exactly as when printing them one by one.
class Flow {
public:
    Flow(PageSurface& surface, const FlowOptions& options)
        : surface_(surface), options_(options), x_(surface.CurrentX()) {
        asciiWidths_.fill(-1);
    }

    double X() const { return x_; }

    void PrintChar(char32_t c) {
        if (run_.empty()) {
            KeepOnPage();
            runX_ = x_;
        }
        AppendUtf8(run_, c);
        x_ += Width(c);
    }

    void Break(bool byWrap) {
        Flush();
        surface_.NewLine();
        if (options_.doubleSpacing)
            surface_.NewLine();
        if (byWrap && options_.extraLineOnWrap)
            surface_.NewLine();
        x_ = options_.margin;
        numberOnLine_ = false;
        ++lines_;
    }

    void CarriageReturn() {
        Flush();
        // A line that holds only its paragraph number is not empty: staying on it would print the
        // next number over this one.
        const bool moveDown =
            options_.carriageReturn == FlowOptions::Return::NewLine || !AtLineStart() || numberOnLine_;
        numberOnLine_ = false;
        if (moveDown) {
            surface_.NewLine();
            ++lines_;
        }
        if (options_.doubleSpacing)
            surface_.NewLine();
        if (options_.extraLineOnReturn)
            surface_.NewLine();
        x_ = options_.numberLines ? options_.numberMargin : options_.margin;
    }

    void PrintNumber(int number) {
        Flush();
        KeepOnPage();
        surface_.SetCurrentX(options_.numberMargin);
        surface_.Print(FormatLineNumber(number, options_.padSmallNumbers), false);
        x_ = options_.margin;
        numberOnLine_ = true;
    }

    bool AtTextMargin() const { return SameX(x_, options_.margin); }

    void Finish() {
        Flush();
        surface_.SetCurrentX(x_);
    }

    int Lines() const { return lines_; }

private:
    // Before the first character of a line (or of a run on it) is printed: a line that would pass the
    // bottom of the page goes to the top of the next one.
    void KeepOnPage() {
        if (options_.pageBreaks)
            surface_.EnsureRoom(surface_.TextHeight());
    }

    bool AtLineStart() const { return AtTextMargin() || (options_.numberLines && SameX(x_, options_.numberMargin)); }

    void Flush() {
        if (run_.empty())
            return;
        surface_.SetCurrentX(runX_);
        surface_.Print(run_, false);
        run_.clear();
    }

    double Width(char32_t c) {
        if (c < asciiWidths_.size()) {
            double& w = asciiWidths_[c];
            if (w < 0)
                w = Measure(c);
            return w;
        }
        auto it = otherWidths_.find(c);
        if (it == otherWidths_.end())
            it = otherWidths_.emplace(c, Measure(c)).first;
        return it->second;
    }

    double Measure(char32_t c) const {
        std::string s;
        AppendUtf8(s, c);
        return surface_.TextWidth(s);
    }

    PageSurface& surface_;
    const FlowOptions& options_;
    double x_;
    std::string run_;
    double runX_ = 0;
    int lines_ = 0;
    bool numberOnLine_ = false; ///< a paragraph number stands on the current line
    std::array<double, 128> asciiWidths_{};
    std::unordered_map<char32_t, double> otherWidths_;
};

bool IsStopOrComma(char32_t c) {
    return c == U',' || c == U'.';
}

} // namespace

std::string FormatLineNumber(int number, bool padSmallNumbers) {
    // A number prints with a blank in front where a minus sign would go.
    std::string text = (number < 0 ? "" : " ") + std::to_string(number);
    if (padSmallNumbers && number >= 0 && number < 10)
        text.insert(0, "  ");
    return text;
}

FlowResult FlowText(PageSurface& surface, std::string_view utf8Text, const FlowOptions& options) {
    std::vector<char32_t> text = DecodeUtf8(utf8Text);
    if (options.dropAsterisks)
        text.erase(std::remove(text.begin(), text.end(), U'*'), text.end());

    const std::size_t n = text.size();
    // The character at position s, counted from 1; nothing past either end.
    auto at = [&](std::size_t s) -> char32_t { return s >= 1 && s <= n ? text[s - 1] : 0; };

    // Punctuation stays with its word, but only a few marks ("word.", "word...", "word.,"): a long
    // row of them, such as a dotted line to write on, breaks like a word instead of running off the page.
    constexpr std::size_t MaxKeptMarks = 3;
    std::vector<std::size_t> markRun(n + 2, 0); // by position: length of the row of marks it is in
    if (options.keepPunctuation) {
        for (std::size_t s = 1; s <= n;) {
            std::size_t end = s;
            while (end <= n && IsStopOrComma(at(end)))
                ++end;
            for (std::size_t k = s; k < end; ++k)
                markRun[k] = end - s;
            s = end == s ? s + 1 : end;
        }
    }
    auto keptMark = [&](std::size_t s) { return s <= n && markRun[s] > 0 && markRun[s] <= MaxKeptMarks; };

    Flow flow(surface, options);
    int counter = options.firstNumber;
    if (options.numberLines && options.numberFirstLine)
        flow.PrintNumber(counter);

    for (std::size_t s = 1; s <= n; ++s) {
        const char32_t c = at(s);
        const double x = flow.X();

        // A line feed never prints, wherever it stands: the carriage return before it made the break.
        if (c == kLineFeed)
            continue;

        if (s + 1 < n && x > options.hyphenAt && c != kReturn && !keptMark(s)) {
            if (c == kSpace) {
                flow.Break(true);
            } else if (at(s + 1) == kSpace || at(s + 2) == kSpace || keptMark(s + 1)) {
                flow.PrintChar(c);
            } else {
                flow.PrintChar(U'-');
                flow.Break(true);
                flow.PrintChar(c);
            }
        } else if (x > options.spaceAt && c == kSpace) {
            flow.Break(true);
        } else if (s + 3 < n && x > options.lookAheadAt && c != kReturn) {
            if (c == kSpace && at(s + 2) != kSpace && at(s + 3) != kSpace && at(s + 4) != kSpace) {
                flow.Break(true);
            } else {
                flow.PrintChar(c);
            }
        } else if (c == kReturn) {
            flow.CarriageReturn();
            if (options.numberLines) {
                // Paragraphs are numbered, not lines: an empty line or the end of the text gets none.
                std::size_t next = s + 1;
                if (at(next) == kLineFeed)
                    ++next;
                if (next <= n && at(next) != kReturn)
                    flow.PrintNumber(++counter);
            }
        } else if (c == kSpace) {
            if (flow.AtTextMargin())
                continue;
            flow.PrintChar(c);
            if (options.doubleSpaces)
                flow.PrintChar(c);
        } else {
            flow.PrintChar(c);
        }
    }
    flow.Finish();
    return {counter, flow.Lines()};
}

FlowOptions HeadingFlow() {
    return FlowOptions{};
}

FlowOptions MazeAnswerFlow(bool doubleSpacing) {
    FlowOptions o;
    o.margin = 675;
    o.doubleSpacing = doubleSpacing;
    o.carriageReturn = FlowOptions::Return::NewLineOffMargin;
    return o;
}

FlowOptions CodeBreakerFlow(SheetKind sheet, bool numberLines, bool doubleSpacing, bool shiftCode) {
    FlowOptions o;
    o.numberMargin = 800;
    o.numberLines = numberLines;
    o.margin = numberLines ? 1600 : 800;
    o.doubleSpacing = doubleSpacing;
    o.extraLineOnWrap = shiftCode;
    if (sheet == SheetKind::Worksheet) {
        o.doubleSpaces = true;
    } else {
        o.dropAsterisks = true;
        o.carriageReturn = FlowOptions::Return::NewLineOffMargin;
        o.extraLineOnReturn = shiftCode;
        o.padSmallNumbers = true;
    }
    return o;
}

FlowOptions TextScramblerHeadingFlow() {
    FlowOptions o;
    o.margin = 675;
    o.numberMargin = 675;
    o.hyphenAt = 11500;
    o.spaceAt = 10700;
    o.lookAheadAt = 10000;
    return o;
}

FlowOptions TextScramblerFlow(SheetKind sheet, bool numberLines, bool doubleSpacing) {
    FlowOptions o;
    o.numberMargin = 675;
    o.numberLines = numberLines;
    o.margin = numberLines ? 1300 : 675;
    o.doubleSpacing = doubleSpacing;
    o.padSmallNumbers = true;
    if (sheet == SheetKind::Worksheet) {
        o.hyphenAt = 11500;
        o.spaceAt = 10700;
        o.lookAheadAt = 10000;
        o.keepPunctuation = true;
    } else {
        o.dropAsterisks = true;
        o.carriageReturn = FlowOptions::Return::NewLineOffMargin;
    }
    return o;
}

} // namespace lexorin
