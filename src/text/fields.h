#pragma once
// The field forms shared by the settings file and all six document formats.
//
// Writing: every line ends with CR LF. A number is written in decimal with one space before a value
// that is not negative and one space after every value (" 5 ", "-1 "); several numbers on one line
// start at the print zones of 14 columns (columns 1, 15, 29, ...). Texts are written plain or between
// double quotes, without any escape; a bare number is just its digits.
//
// Reading: fields are separated by commas or line ends. Leading spaces are skipped; a field that
// starts with a double quote runs to the next double quote, which must come before the end of its line
// unless the field may hold line breaks (a heading, a text); any other text field runs to the next
// comma or line end; a number ends at a blank, a comma or a line end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

/// Why reading or writing a file failed, as the system's file error numbers the messages are chosen by.
struct FileError {
    int code = 0; ///< 0 for no error

    static constexpr int BadFileName = 52;
    static constexpr int FileNotFound = 53;
    static constexpr int BadFileMode = 54;
    static constexpr int FileAlreadyOpen = 55;
    static constexpr int DeviceIo = 57;
    static constexpr int DiskFull = 61;
    static constexpr int InputPastEnd = 62;
    static constexpr int BadFileNameOrNumber = 64;
    static constexpr int TooManyFiles = 67;
    static constexpr int DeviceUnavailable = 68;
    static constexpr int DiskNotReady = 71;
    static constexpr int PathFileAccess = 75;
    static constexpr int PathNotFound = 76;
    static constexpr int TypeMismatch = 13;  ///< text where a number is expected
    static constexpr int Overflow = 6;       ///< a number out of range
    static constexpr int Malformed = 1000;   ///< a value the format does not allow (a cell outside the grid, ...)
    static constexpr int Other = 1001;       ///< any other failure of the system

    /// Where reading stopped and why, for the command-line tool and the details of a message box:
    /// "line 12, grid rows: 3 is outside 6 to 20". Empty for errors of the system.
    std::string detail;
    int line = 0; ///< the line reading stopped on, 0 when not known

    FileError() = default;
    FileError(int errorCode, std::string where = {}) : code(errorCode), detail(std::move(where)) {}
    explicit operator bool() const { return code != 0; }
    /// Two errors are the same kind of error whatever their details say.
    bool operator==(const FileError& other) const { return code == other.code; }
};

/// Of two failed readings of the same bytes (a format and its older layouts), the one that went further:
/// its detail says best where the file is damaged.
const FileError& FurtherError(const FileError& a, const FileError& b);

/// The error number of a failing system call (errno) on opening, reading or writing.
FileError FileErrorFromErrno(int err);

/// Catalogue entry of the message shown when reading a document failed (156, 157, 158 or 175).
int ReadErrorMessageIndex(FileError error);
/// Catalogue entry of the message shown when writing failed (157, 158, 160, 161), or `otherIndex`
/// for errors outside the table.
int WriteErrorMessageIndex(FileError error, int otherIndex);

/// Reads a whole file. Never throws.
FileError ReadFileBytes(const std::string& path, std::string& bytes);
/// Writes a whole file through a temporary file beside it, renamed over the target only after a
/// complete write, so a failed save never destroys the previous file. Never throws.
FileError WriteFileAtomic(const std::string& path, std::string_view bytes);

/// Whether a quoted text field may hold line breaks.
enum class TextSpan {
    Line,  ///< the closing quote must come before the end of the line (names, words, clues, short headings)
    Lines, ///< the field may run over several lines (the instructions heading, a document's text)
    Open,  ///< plain text lists, which are no documents: a quote that never closes runs to the end
};

/// Reads fields one by one from a document's bytes. A failing read sets the error and returns an
/// empty value; once an error is set every further read fails too, so a reader may check once at the end.
/// `what` names the field in the error's detail ("grid rows"), with the line it starts on.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : data_(bytes) {}

    /// A text field: quoted (to the next double quote) or plain (to the next comma or line end). A
    /// quoted field that does not close (on its line, for TextSpan::Line) and a NUL byte are damage.
    std::string ReadText(std::string_view what = {}, TextSpan span = TextSpan::Line);
    /// A number field (optional sign, digits; a fraction is rounded). An empty field reads as 0.
    std::int32_t ReadNumber(std::string_view what = {});
    /// A number that must lie in [min, max]; outside it the read fails as malformed.
    std::int32_t ReadNumber(std::int32_t min, std::int32_t max, std::string_view what = {});
    /// A number in [min, max] that the program always writes with its digits: an empty field is damage.
    std::int32_t ReadWrittenNumber(std::int32_t min, std::int32_t max, std::string_view what);
    /// A flag that decides what follows in the file: -1 (true) or 0; anything else is damage.
    bool ReadFlag(std::string_view what);
    /// An optional number: nothing, with no error, when the file ends here or the field is unreadable or
    /// outside [min, max]; the field is passed over either way, so the fields after it still read.
    std::optional<std::int32_t> ReadOptionalNumber(std::int32_t min, std::int32_t max);
    /// An optional text: nothing at the end of the file. An unclosed quote is still damage.
    std::optional<std::string> ReadOptionalText(std::string_view what, TextSpan span = TextSpan::Line);
    /// A whole line as it stands (the settings file's text lines): no quote handling.
    std::string ReadLine();
    /// Skips `count` fields of any kind.
    void Skip(int count = 1);

    bool AtEnd() const { return pos_ >= data_.size(); }
    /// Counts the fields from here to the end (used by the text-list imports).
    int CountRemainingFields() const;

    FileError Error() const { return error_; }
    bool Ok() const { return !error_; }
    /// Fails the reading at the field read last, naming it and why (`why` may be empty).
    void Fail(int code, std::string_view what = {}, std::string_view why = {});
    std::size_t Position() const { return pos_; }
    /// The line (from 1) on which the field read last starts.
    int FieldLine() const;

private:
    void SkipSpaces();
    void SkipDelimiter();
    bool AtLineEnd() const;
    // Takes the next field's text without judging it: false (with the error set) when it cannot be taken.
    bool TakeField(std::string_view what, TextSpan span, bool stopAtBlank, std::string_view& token);
    std::int32_t ParseNumber(std::string_view token, std::string_view what, bool quiet, bool& ok);
    std::string_view data_;
    std::size_t pos_ = 0;
    std::size_t fieldStart_ = 0;
    FileError error_;
};

/// Builds a document's bytes field by field.
class FieldWriter {
public:
    /// A number on its own line: " 5 " or "-1 ".
    FieldWriter& Number(std::int64_t value);
    /// Several numbers on one line, each after the first starting at the next print zone of 14 columns.
    FieldWriter& Numbers(std::initializer_list<std::int64_t> values);
    FieldWriter& Numbers(const std::vector<std::int64_t>& values);
    /// A bare number on its own line: "5" or "-5".
    FieldWriter& Bare(std::int64_t value);
    /// Text as it is, on its own line.
    FieldWriter& Plain(std::string_view text);
    /// Text between double quotes, on its own line (line breaks stay inside the quotes). A double quote in
    /// the text, which would end the field early, is written as an apostrophe.
    FieldWriter& Quoted(std::string_view text);
    FieldWriter& EmptyLine() { return Plain({}); }

    const std::string& Bytes() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

/// A number in the written form without the line end: " 5 " or "-1 ".
std::string FormatNumber(std::int64_t value);

/// The packed font style of the documents: italic (-1 or 0) + 10 x colour, so a black italic font
/// packs to -1 and a red italic one to 2549.
std::int32_t PackFontStyle(bool italic, std::int32_t colour);
/// The exact inverse: italic when the value ends in 9 (or is -1), then colour = (packed + 1) / 10.
void UnpackFontStyle(std::int32_t packed, bool& italic, std::int32_t& colour);

} // namespace lexorin
