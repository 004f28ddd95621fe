/*
 * Writes and reads the font fields of the documents: a name, in some layouts a size, a bold flag,
 * and a style number. The style number is either an italic flag or the packed italic-and-colour
 * value. Names pass through SafeFontName both when written and when read. ReadFontNameBoldStyle
 * keeps the raw style in a StoredFont, whose ApplyTo later chooses how to read it. ReadFontRecord
 * checks the whole record and changes the font only when all four fields read.
 */
#include "text/font_record.h"

namespace lexorin {

// Drops the bytes that would end or start a field in Plain output: comma, double quote, CR, LF and
// NUL. It then trims blanks, so a name of only blanks becomes empty.
std::string SafeFontName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name)
        if (c != ',' && c != '"' && c != '\r' && c != '\n' && c != '\0') out += c;
    const auto first = out.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(" \t");
    return out.substr(first, last - first + 1);
}

void WriteFontNameBoldStyle(FieldWriter& out, const FontRecord& font, FontStyleField style) {
    out.Plain(SafeFontName(font.name));
    out.Number(font.bold ? -1 : 0);
    out.Number(style == FontStyleField::Packed ? PackFontStyle(font.italic, font.colour) : (font.italic ? -1 : 0));
}

void WriteFontRecord(FieldWriter& out, const FontRecord& font) {
    out.Plain(SafeFontName(font.name));
    out.Number(font.size);
    out.Number(font.bold ? -1 : 0);
    out.Number(PackFontStyle(font.italic, font.colour));
}

void StoredFont::ApplyTo(FontRecord& font, FontStyleField rule) const {
    font.name = name;
    font.bold = bold;
    // Under FlagOrPacked, a style of 0 or below is taken as a flag and the colour keeps its old
    // value. For example, -1 sets italic, while 2549 is unpacked.
    if (rule == FontStyleField::ItalicFlag || (rule == FontStyleField::FlagOrPacked && style <= 0)) {
        font.italic = style != 0;
        return;
    }
    UnpackFontStyle(style, font.italic, font.colour);
}

namespace {

std::string FieldName(std::string_view which, std::string_view field) {
    return std::string(which) + " " + std::string(field);
}

// A style number that no italic flag and 24-bit colour pack to.
bool StyleFits(std::int32_t style) {
    // For example, 2549 unpacks to colour 255 and fits. A style whose colour part goes past
    // 0xFFFFFF or below 0 does not fit.
    bool italic = false;
    std::int32_t colour = 0;
    UnpackFontStyle(style, italic, colour);
    return colour >= 0 && colour <= 0xFFFFFF;
}

} // namespace

StoredFont ReadFontNameBoldStyle(FieldReader& in, std::string_view which) {
    StoredFont font;
    font.name = SafeFontName(in.ReadText(FieldName(which, "name")));
    font.bold = in.ReadNumber(FieldName(which, "bold")) != 0;
    font.style = in.ReadNumber(FieldName(which, "style"));
    return font;
}

void ReadFontRecord(FieldReader& in, FontRecord& font, std::string_view which) {
    std::string name = SafeFontName(in.ReadText(FieldName(which, "name")));
    const auto size = in.ReadNumber(1, MaxFontSize, FieldName(which, "size"));
    const bool bold = in.ReadNumber(FieldName(which, "bold")) != 0;
    const auto style = in.ReadNumber(FieldName(which, "style"));
    if (in.Ok() && !StyleFits(style)) in.Fail(FileError::Malformed, FieldName(which, "style"), "no colour packs to it");
    // All four fields are read before this test, so the reader has passed the whole record even
    // when it fails. On failure the font is left unchanged.
    if (!in.Ok()) return;
    font.name = std::move(name);
    font.size = static_cast<std::int16_t>(size);
    StoredFont{font.name, bold, style}.ApplyTo(font, FontStyleField::Packed);
}

} // namespace lexorin
