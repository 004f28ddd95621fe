/*
 * Records each drawing call of a page surface as an Op in ops_, tagged with the font, foreground
 * colour and page index current at the time. Tests then read that list through views: ops filtered
 * by kind, text grouped into lines, or all text joined. Text is measured by counting UTF-8 code
 * points, so positions can be predicted exactly. Finish reports success unless FailOnEnd was
 * called.
 */
#include "print/recording_surface.h"

#include <algorithm>

namespace lexorin {

std::vector<RecordingSurface::Op> RecordingSurface::OpsOfKind(Kind kind) const {
    std::vector<Op> out;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out), [kind](const Op& op) { return op.kind == kind; });
    return out;
}

std::vector<RecordingSurface::TextLine> RecordingSurface::TextLines() const {
    std::vector<TextLine> lines;
    std::vector<std::vector<const Op*>> pieces;
    for (const Op& op : ops_) {
        if (op.kind != Kind::Text) continue;
        // Lines match by exact equality of y and page, so pieces a fraction of a twip apart form
        // separate lines. Lines come out in order of first appearance, and the linear search makes
        // this quadratic in the number of text ops.
        auto it = std::find_if(lines.begin(), lines.end(), [&](const TextLine& l) { return l.y == op.y1 && l.page == op.page; });
        if (it == lines.end()) {
            lines.push_back({op.y1, op.x1, {}, op.page});
            // pieces runs parallel to lines: pieces[i] holds the ops of lines[i].
            pieces.push_back({&op});
        } else {
            pieces[static_cast<std::size_t>(it - lines.begin())].push_back(&op);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& p = pieces[i];
        // The stable sort keeps drawing order for pieces at the same x.
        std::stable_sort(p.begin(), p.end(), [](const Op* a, const Op* b) { return a->x1 < b->x1; });
        // x becomes the leftmost piece's x, not that of the first piece drawn.
        lines[i].x = p.front()->x1;
        for (const Op* op : p) lines[i].text += op->text;
    }
    return lines;
}

std::string RecordingSurface::AllText() const {
    std::string out;
    for (const Op& op : ops_)
        if (op.kind == Kind::Text) out += op.text;
    return out;
}

void RecordingSurface::DrawText(double x, double y, std::string_view utf8) {
    ops_.push_back({Kind::Text, x, y, x + MeasureText(utf8), y + LineHeight(), std::string(utf8), Font(), ForeColor(), 0, PageIndex()});
}

double RecordingSurface::MeasureText(std::string_view utf8) const {
    std::size_t codePoints = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
    return static_cast<double>(codePoints) * Font().size * 10;
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips) {
    ops_.push_back({Kind::Line, x1, y1, x2, y2, {}, Font(), colour, widthTwips, PageIndex()});
}

void RecordingSurface::DrawRect(double x1, double y1, double x2, double y2, Rgb colour, double widthTwips,
                                bool filled) {
    ops_.push_back({filled ? Kind::FilledBox : Kind::Box, x1, y1, x2, y2, {}, Font(), colour, widthTwips, PageIndex()});
}

void RecordingSurface::DrawCircle(double cx, double cy, double radius, Rgb colour, double widthTwips) {
    // A circle keeps its radius in x2 and leaves y2 at zero.
    ops_.push_back({Kind::Circle, cx, cy, radius, 0, {}, Font(), colour, widthTwips, PageIndex()});
}

bool RecordingSurface::Finish() {
    // failOnEnd_ is never reset here, so once FailOnEnd is called every later Finish also fails.
    finished_ = !failOnEnd_;
    return finished_;
}

} // namespace lexorin
