#pragma once
// The two single-byte code pages of the documents: Windows-1252 (Western European) and
// Windows-1250 (Central European). Documents, settings and engines hold text as bytes of one of
// these pages; conversion to Unicode happens only at the edges (widgets, pages, clipboard, CLI).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

enum class CodePage { Western1252, Central1250 };

/// The Unicode character of a byte of the page (undefined codes give the C1 control of that number).
char32_t ToUnicode(unsigned char code, CodePage page);
/// The byte of a Unicode character in the page, or nothing when the page has no code for it.
std::optional<unsigned char> FromUnicode(char32_t c, CodePage page);

/// Bytes of the page to UTF-8.
std::string ToUtf8(std::string_view bytes, CodePage page);
/// UTF-8 to bytes of the page; characters without a code are left out and counted in `dropped`.
std::string FromUtf8(std::string_view utf8, CodePage page, std::size_t* dropped = nullptr);
/// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t c);
/// UTF-8 to code points; a malformed sequence gives U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

/// A plain text file from outside the program (a ".txt" word list or text) as bytes of the page:
/// a file that is valid UTF-8 and holds characters beyond ASCII (or starts with a UTF-8 byte-order
/// mark) is converted from UTF-8; any other file is taken as bytes of the page already.
std::string PlainTextFileBytes(std::string_view bytes, CodePage page);

/// Every bare LF, bare CR and CR LF becomes CR LF: the only line break the engines see.
std::string NormalizeLineBreaks(std::string_view text);

/// The program's one active code page: 1250 when the interface is Polish, 1252 otherwise,
/// unless the user chose otherwise in the defaults dialog.
CodePage ActiveCodePage();
void SetActiveCodePage(CodePage page);
CodePage DefaultCodePageForLanguage(int languageIndex);

/// "cp1252" / "cp1250" (also "1252", "windows-1252", ...).
std::optional<CodePage> CodePageFromName(std::string_view name);
std::string_view CodePageName(CodePage page);

} // namespace lexorin
