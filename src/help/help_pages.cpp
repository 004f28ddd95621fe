/*
 * Maps a help window, a 1-based page number and a language index to a page of static help text,
 * then turns that text's markup into HTML. TextsFor picks the table for a language, PageCounts
 * limits which slots may be read, and HelpPageText returns a view into the static literal, or an
 * empty view when any input is out of range. ParseHelpPage splits a page into lines tagged as
 * title, item or blank, each cut into runs that alternate between plain text and command names.
 * HelpPageHtml feeds those runs through Escaped and wraps each line in a styled paragraph.
 */
#include "help/help_pages.h"

#include "help/help_texts.h"

namespace lexorin {

namespace {

// These are the page counts per window, in the same row order as every language table. They must
// be changed together with the tables, because they are the only guard against reading a nullptr
// or out-of-range slot.
constexpr int PageCounts[HelpWindowCount] = {2, 3, 3, 2, 2, 2, 2, 2};

// Only the listed indices return a table. Index 5, and any other value, gives nullptr, which makes
// HelpPageText return an empty view.
const help::HelpTexts* TextsFor(int languageIndex) {
    switch (languageIndex) {
    case 0:
        return &help::EnglishHelp();
    case 1:
        return &help::FrenchHelp();
    case 2:
        return &help::GermanHelp();
    case 3:
        return &help::SpanishHelp();
    case 4:
        return &help::ItalianHelp();
    case 6:
        return &help::PolishHelp();
    case 7:
        return &help::PortugueseHelp();
    default:
        return nullptr;
    }
}

// Only &, < and > are replaced. Everything else is copied byte by byte, so UTF-8 accented letters
// pass through unchanged.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

int HelpPageCount(int window) {
    // A window outside 0 to HelpWindowCount−1 gives a count of 0, which makes HelpPageText reject
    // every page number for it.
    return window >= 0 && window < HelpWindowCount ? PageCounts[window] : 0;
}

std::string_view HelpPageText(int window, int page, int languageIndex) {
    const help::HelpTexts* texts = TextsFor(languageIndex);
    // Pages are 1-based, so page 0 is rejected. The count check runs before the table is indexed,
    // so an invalid window never reaches it.
    if (!texts || page < 1 || page > HelpPageCount(window))
        return {};
    const char* text = (*texts)[window][page - 1];
    return text ? std::string_view(text) : std::string_view();
}

std::vector<HelpLine> ParseHelpPage(std::string_view page) {
    std::vector<HelpLine> lines;
    std::size_t start = 0;
    while (true) {
        // When there is no further newline, npos makes substr take the rest of the page. So a page
        // ending in "\n" produces one final blank line, and an empty page produces a single blank
        // line.
        const std::size_t end = page.find('\n', start);
        std::string_view raw = page.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        HelpLine line;
        if (raw.empty()) {
            line.kind = HelpLine::Blank;
        } else if (raw.starts_with("# ")) {
            line.kind = HelpLine::Title;
            raw.remove_prefix(2);
        } else if (raw.starts_with("- ")) {
            line.kind = HelpLine::Item;
            raw.remove_prefix(2);
        }
        // Split at the stars: odd runs are command names. An unpaired star is kept as text.
        std::string run;
        bool command = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // A star toggles command mode only when it closes an open command or when another star
            // follows later. For example, "a*b" keeps its star as text, while "*OK* x" gives the
            // runs "", "OK" and " x".
            if (raw[i] == '*' && (command || raw.find('*', i + 1) != std::string_view::npos)) {
                line.runs.push_back(run);
                run.clear();
                command = !command;
            } else {
                run += raw[i];
            }
        }
        // The last run is always pushed, even when it is empty. This keeps plain text at even
        // indices and command names at odd indices.
        line.runs.push_back(run);
        lines.push_back(std::move(line));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::string HelpPageHtml(std::string_view page) {
    std::string html = "<div style=\"color:#000000\">";
    for (const HelpLine& line : ParseHelpPage(page)) {
        std::string body;
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            // Odd-indexed runs are the text between stars, which is why they get the red bold
            // style.
            if (i % 2 == 1)
                body += "<b style=\"color:#ff0000\">" + Escaped(line.runs[i]) + "</b>";
            else
                body += Escaped(line.runs[i]);
        }
        switch (line.kind) {
        case HelpLine::Title:
            html += "<p style=\"margin:0 0 4px 0\"><b>" + body + "</b></p>";
            break;
        case HelpLine::Item:
            // The negative text-indent pulls the bullet's first line back, so wrapped lines stay
            // aligned under the text instead of under the bullet.
            html += "<p style=\"margin:0 0 0 18px; text-indent:-10px\">&#8226;&nbsp;" + body + "</p>";
            break;
        case HelpLine::Blank:
            // The &nbsp; gives the blank paragraph some content so that it still takes up a line.
            html += "<p style=\"margin:0\">&nbsp;</p>";
            break;
        case HelpLine::Text:
            html += "<p style=\"margin:0 0 3px 0\">" + body + "</p>";
            break;
        }
    }
    return html + "</div>";
}

} // namespace lexorin
