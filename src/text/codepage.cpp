/*
 * Converts text between the two single-byte code pages and Unicode or UTF-8. Bytes below 128 are
 * ASCII in both pages, and a 128-entry table per page supplies the upper half. FromUtf8 decodes to
 * code points and maps each one back by reverse search, counting those the page lacks.
 * PlainTextFileBytes decides whether file text is UTF-8 before converting it. The active page is a
 * process-wide atomic that any thread may read or set.
 */
#include "text/codepage.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace lexorin {
namespace {

// Codes 128-255 of each page. Codes the page leaves undefined map to the C1 control of the same
// number, as the system's own conversion does, so every byte survives a round trip.
constexpr std::array<char16_t, 128> kWestern = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

constexpr std::array<char16_t, 128> kCentral = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Any value other than Central1250 uses the Western table.
const std::array<char16_t, 128>& HighTable(CodePage page) {
    return page == CodePage::Central1250 ? kCentral : kWestern;
}

// Western1252 applies until SetActiveCodePage is called.
std::atomic<CodePage> activePage{CodePage::Western1252};

} // namespace

// Encodes one code point in one to four bytes. For 0xE9, 0xE9>>6 is 3, which gives lead byte 0xC3,
// and 0xE9&0x3F is 0x29, which gives 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t ToUnicode(unsigned char code, CodePage page) {
    // Index code-128 selects the table slot, so byte 0x80 reads slot 0.
    return code < 128 ? char32_t(code) : char32_t(HighTable(page)[code - 128]);
}

std::optional<unsigned char> FromUnicode(char32_t c, CodePage page) {
    if (c < 128) {
        return static_cast<unsigned char>(c);
    }
    const auto& table = HighTable(page);
    // Reverse lookup by linear search, where slot i yields byte 128+i; the first matching slot
    // wins.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == c) {
            return static_cast<unsigned char>(128 + i);
        }
    }
    return std::nullopt;
}

std::string ToUtf8(std::string_view bytes, CodePage page) {
    std::string out;
    // Bytes above 127 grow to two or three UTF-8 bytes, so this is only a starting size.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(ch), page));
    }
    return out;
}

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
    std::vector<char32_t> out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        // The lead byte's high bits give the number of continuation bytes, and its low bits start
        // the code point.
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            c = b0 & 0x07;
        } else {
            // A stray continuation byte or an invalid lead byte becomes one U+FFFD, and decoding
            // resumes at the next byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool good = true;
        for (int k = 1; k <= extra; ++k) {
            // The bounds check comes before the read. A truncated or broken sequence gives one
            // U+FFFD and restarts at the byte after the lead, so "\xC3A" decodes to U+FFFD, 'A'.
            if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
                good = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (!good) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string FromUtf8(std::string_view utf8, CodePage page, std::size_t* dropped) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t lost = 0;
    // Each code point the page has no byte for is skipped and counted.
    for (char32_t c : DecodeUtf8(utf8)) {
        if (auto code = FromUnicode(c, page)) {
            out += static_cast<char>(*code);
        } else {
            ++lost;
        }
    }
    // `dropped` is optional; a null pointer means the caller ignores the count.
    if (dropped) {
        *dropped = lost;
    }
    return out;
}

namespace {

// True when the bytes are well-formed UTF-8 with at least one sequence beyond ASCII.
bool LooksLikeUtf8(std::string_view bytes) {
    bool multibyte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Only leads C2-DF, E0-EF and F0-F4 are accepted. Any byte from 80 to C1 or from F5
        // upwards makes the whole input count as code-page text.
        if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            extra = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            extra = 3;
        else
            return false;
        // The whole sequence must fit within the input, or the text is not UTF-8.
        if (i + extra >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        multibyte = true;
        i += extra + 1;
    }
    // All-ASCII input returns false. The caller then keeps the bytes unchanged, which are the same
    // in either page.
    return multibyte;
}

} // namespace

std::string PlainTextFileBytes(std::string_view bytes, CodePage page) {
    // After a byte-order mark the rest is converted from UTF-8 without the well-formedness test.
    if (bytes.starts_with("\xEF\xBB\xBF")) return FromUtf8(bytes.substr(3), page);
    if (LooksLikeUtf8(bytes)) return FromUtf8(bytes, page);
    // Anything else is taken to be bytes already in the page.
    return std::string(bytes);
}

std::string NormalizeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR, LF and CR LF each become one CR LF: "a\rb\nc\r\n" gives "a\r\nb\r\nc\r\n". "\n\r"
        // counts as two breaks.
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

CodePage ActiveCodePage() { return activePage.load(); }

void SetActiveCodePage(CodePage page) { activePage.store(page); }

CodePage DefaultCodePageForLanguage(int languageIndex) {
    // 6 is LanguagePolish in catalogue.h; every other language uses the Western page.
    return languageIndex == 6 ? CodePage::Central1250 : CodePage::Western1252;
}

std::optional<CodePage> CodePageFromName(std::string_view name) {
    // Matches are exact and case-sensitive, so "CP1252" returns nullopt.
    if (name == "cp1252" || name == "1252" || name == "windows-1252") {
        return CodePage::Western1252;
    }
    if (name == "cp1250" || name == "1250" || name == "windows-1250") {
        return CodePage::Central1250;
    }
    return std::nullopt;
}

// Both names returned here are accepted by CodePageFromName, so a page survives a round trip
// through its name.
std::string_view CodePageName(CodePage page) { return page == CodePage::Central1250 ? "cp1250" : "cp1252"; }

} // namespace lexorin
