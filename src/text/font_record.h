#pragma once
// The font record every document keeps (puzzle font, heading font) and the settings file's default
// font, with the one way its fields are written to and read from a document.
//
// A font's name is code-page bytes and is always written as a plain field, so it cannot hold what ends
// a plain field or what the reader skips: SafeFontName makes any name safe, and every way a name enters
// a document (the font dialog, the settings file, a reader) goes through it.

#include "text/fields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lexorin {

/// A font record: name, size in points, bold, italic, colour (red + 256 x green + 65536 x blue).
struct FontRecord {
    std::string name = "Verdana";
    std::int16_t size = 11;
    bool bold = false;
    bool italic = false;
    std::int32_t colour = 0;
    bool operator==(const FontRecord&) const = default;
};

/// The name without commas, double quotes and line breaks, and without blanks at either end: what a
/// plain field gives back as it was written.
std::string SafeFontName(std::string_view name);

/// How a document stores a font's italic flag.
enum class FontStyleField {
    Packed,       ///< italic and colour packed into one number (PackFontStyle)
    ItalicFlag,   ///< the italic flag alone (-1 or 0); the colour is not stored
    FlagOrPacked, ///< written as the flag; read as the flag when 0 or below, else as a packed number
};

/// The name, bold and style fields of a font in the word tools' order; the size is stored elsewhere.
void WriteFontNameBoldStyle(FieldWriter& out, const FontRecord& font, FontStyleField style);
/// The four fields of a font in the text tools' order: name, size, bold, packed style.
void WriteFontRecord(FieldWriter& out, const FontRecord& font);

/// A font's name, bold flag and style number as read, before the style is applied by its rule.
struct StoredFont {
    std::string name;
    bool bold = false;
    std::int32_t style = 0;
    /// Sets the name, bold, italic and (where the rule stores it) colour of `font`.
    void ApplyTo(FontRecord& font, FontStyleField rule) const;
};

/// Reads the name, bold and style fields; `which` names the font in an error's detail ("puzzle font").
StoredFont ReadFontNameBoldStyle(FieldReader& in, std::string_view which);
/// Reads the four fields of a font in the text tools' order into `font`; only a complete, valid record
/// is taken (a size outside 1 to 2000 points or a style that no colour packs to is damage).
void ReadFontRecord(FieldReader& in, FontRecord& font, std::string_view which);

/// The largest font size a document may hold.
inline constexpr int MaxFontSize = 2000;

} // namespace lexorin
