/*
 * Maps system errors to the program's file error numbers and message entries, reads and writes
 * whole files, and parses and builds the comma-and-line-end field format of the documents.
 * FieldReader walks a borrowed byte view, keeping a position, the start of the field read last and
 * a sticky error. The field reads go through TakeField, which sets the field start that FieldLine
 * and Fail report, and the typed reads then judge the token. Only the first Fail is kept, so
 * callers may read a whole record and check Ok once. FieldWriter appends each field plus CR LF to
 * one string, and FormatNumber and the font style packing give the forms both sides share.
 */
#include "text/fields.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorin {

// Several errno values fold into one program error; for example EACCES, EROFS and EISDIR all give
// PathFileAccess. Zero gives the empty error, which tests false.
FileError FileErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return {};
    case ENOENT:
        return {FileError::FileNotFound};
    case ENOTDIR:
        return {FileError::PathNotFound};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return {FileError::PathFileAccess};
    case ENAMETOOLONG:
    case EINVAL:
        return {FileError::BadFileName};
    case EBUSY:
    case ETXTBSY:
        return {FileError::FileAlreadyOpen};
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return {FileError::DiskFull};
    case EMFILE:
    case ENFILE:
        return {FileError::TooManyFiles};
    case ENXIO:
    case ENODEV:
        return {FileError::DeviceUnavailable};
    case EIO:
        return {FileError::DeviceIo};
    default:
        return {FileError::Other};
    }
}

// Codes compare as FileError numbers: 52, 53, 54 and 64 are the bad-name, not-found, bad-mode and
// bad-name-or-number errors, and 75 and 76 are access and path-not-found. Reading errors such as
// Malformed or InputPastEnd fall to the general entry.
int ReadErrorMessageIndex(FileError error) {
    switch (error.code) {
    case 52:
    case 53:
    case 54:
    case 64:
        return 156; // "File not found!"
    case 75:
    case 76:
        return 157; // "Path not found!"
    case 55:
        return 158; // "File already open!"
    default:
        return 175; // "Error!"
    }
}

// Unlike the reading table, FileNotFound (53) is not listed here, and DiskFull (61) shares the
// device entry with TooManyFiles (67). Unlisted codes give the caller's otherIndex.
int WriteErrorMessageIndex(FileError error, int otherIndex) {
    switch (error.code) {
    case 52:
    case 54:
    case 64:
        return 158; // "File already open!"
    case 57:
    case 68:
    case 71:
        return 160; // "Disk not ready!"
    case 75:
    case 76:
        return 157; // "Path not found!"
    case 61:
    case 67:
        return 161; // "Device error!"
    default:
        return otherIndex;
    }
}

FileError ReadFileBytes(const std::string& path, std::string& bytes) {
    // The output is cleared first and again on a failed read, so a failing call never leaves
    // partial bytes behind.
    bytes.clear();
    if (path.empty()) return {FileError::BadFileName};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            // A missing folder is a path error, a missing file in an existing folder "not found".
            std::error_code ec;
            const auto parent = std::filesystem::path(path).parent_path();
            // With no parent part (a bare file name) the folder is the current one, so the error
            // stays FileNotFound.
            if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return {FileError::PathNotFound};
        }
        return FileErrorFromErrno(err);
    }
    struct stat st {};
    // Opening a folder read-only can succeed, so the type is checked on the open descriptor. A
    // folder then reports an access error instead of reading as empty bytes.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return {FileError::PathFileAccess};
    }
    // Reads in 64 KiB pieces until read returns 0. EINTR repeats the same read, because an
    // interrupted call has taken nothing.
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            bytes.clear();
            return FileErrorFromErrno(err);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {};
}

// The steps run in this order: check the target, create a hidden temporary in the same folder,
// write all bytes, set the mode, flush, close, then rename over the target. Every failure after
// the temporary exists removes it, so the old file stays as it was.
FileError WriteFileAtomic(const std::string& pathIn, std::string_view bytes) {
    namespace fs = std::filesystem;
    if (pathIn.empty()) return {FileError::BadFileName};
    std::error_code ec;
    fs::path path(pathIn);
    // A link is resolved so the rename replaces the file it points to, instead of replacing the
    // link with a plain file. If resolving fails, the link path itself is used.
    if (fs::is_symlink(path, ec)) {
        const auto target = fs::canonical(path, ec);
        if (!ec) path = target;
    }
    mode_t mode = 0666;
    struct stat st {};
    // An existing file keeps its permission bits. A new file gets 0666 less the umask, which is
    // read by setting it and setting it back, since umask can only be read by changing it.
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return {FileError::PathFileAccess};
        // A file marked read-only is refused even for a user whom the system would let write it.
        if ((st.st_mode & 0222) == 0) return {FileError::PathFileAccess};
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return {FileError::PathNotFound};

    // The temporary lies in the target's folder so the rename stays within one file system. For
    // example, "notes.lex" gives ".notes.lex.tmp-XXXXXX", with the X's replaced by mkstemp.
    std::string tmpl = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        const int err = errno;
        return err == ENOENT ? FileError{FileError::PathNotFound} : FileErrorFromErrno(err);
    }
    auto failWith = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return FileErrorFromErrno(err);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop resumes after the count written so
        // far.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failWith(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file with owner-only rights, so the chosen mode is set here. fsync puts
    // the bytes on disk before the rename makes them the target.
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) return failWith(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return FileErrorFromErrno(err);
    }
    // rename replaces the target in one step. On failure the target is untouched and only the
    // temporary is removed.
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return FileErrorFromErrno(err);
    }
    return {};
}

// ---- reading ----

void FieldReader::SkipSpaces() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
}

// False at the end of the data, so loops that use it must also test the position against the size.
bool FieldReader::AtLineEnd() const { return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }

// Consumes trailing blanks and at most one separator: a comma, CR LF, a bare CR or a bare LF. Two
// commas in a row therefore leave an empty field between them.
void FieldReader::SkipDelimiter() {
    SkipSpaces();
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
}

int FieldReader::FieldLine() const {
    const auto upto = std::min(fieldStart_, data_.size());
    return 1 + static_cast<int>(std::count(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(upto), '\n'));
}

void FieldReader::Fail(int code, std::string_view what, std::string_view why) {
    if (error_) return;
    std::string detail = "line " + std::to_string(FieldLine());
    if (!what.empty()) detail += ", " + std::string(what);
    if (!why.empty()) detail += ": " + std::string(why);
    error_ = FileError(code, std::move(detail));
    error_.line = FieldLine();
}

// On equal lines the first argument is returned.
const FileError& FurtherError(const FileError& a, const FileError& b) { return b.line > a.line ? b : a; }

// The token is a view into the document bytes and is valid only while they live. The position ends
// after the field's delimiter.
bool FieldReader::TakeField(std::string_view what, TextSpan span, bool stopAtBlank, std::string_view& token) {
    if (error_) return false;
    SkipSpaces();
    fieldStart_ = pos_;
    if (pos_ >= data_.size()) {
        Fail(FileError::InputPastEnd, what, "the file ends here");
        return false;
    }
    if (data_[pos_] == '"') {
        auto close = data_.find('"', pos_ + 1);
        // For Line, a line end before the closing quote makes the quote unclosed. For Lines, any
        // later quote closes the field. Only Open lets a missing quote run to the end of the data.
        if (span == TextSpan::Line) {
            const auto lineEnd = data_.find_first_of("\r\n", pos_ + 1);
            if (lineEnd < close) close = std::string_view::npos;
        }
        if (close == std::string_view::npos && span == TextSpan::Open) close = data_.size();
        if (close == std::string_view::npos) {
            Fail(FileError::Malformed, what, "the quoted text does not close");
            return false;
        }
        token = data_.substr(pos_ + 1, close - pos_ - 1);
        // The min keeps the position at the size when an Open field ran to the end without a
        // closing quote.
        pos_ = std::min(close + 1, data_.size());
        // Anything between the closing quote and the delimiter is not part of the field.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    } else {
        const auto start = pos_;
        // Numbers pass stopAtBlank, so " 5 " ends at the space after 5, and SkipDelimiter then
        // skips that space.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n' &&
               !(stopAtBlank && (data_[pos_] == ' ' || data_[pos_] == '\t')))
            ++pos_;
        token = data_.substr(start, pos_ - start);
    }
    SkipDelimiter();
    // A NUL byte anywhere in the token, quoted or plain, fails the field even though the position
    // has already moved past it.
    if (token.find('\0') != std::string_view::npos) {
        Fail(FileError::Malformed, what, "the field holds a NUL byte");
        return false;
    }
    return true;
}

std::string FieldReader::ReadText(std::string_view what, TextSpan span) {
    std::string_view token;
    if (!TakeField(what, span, false, token)) return {};
    return std::string(token);
}

std::optional<std::string> FieldReader::ReadOptionalText(std::string_view what, TextSpan span) {
    // At the end of the data this gives nothing without an error. A failed read also gives
    // nothing, but leaves the error set.
    if (error_ || AtEnd()) return std::nullopt;
    std::string text = ReadText(what, span);
    if (error_) return std::nullopt;
    return text;
}

// Accepts surrounding spaces, one sign, digits and an optional fraction; an empty or all-space
// token is 0 with ok set. The result is rounded with nearbyint, which ties to even in the default
// mode, so "2.5" gives 2 and "3.5" gives 4.
std::int32_t FieldReader::ParseNumber(std::string_view token, std::string_view what, bool quiet, bool& ok) {
    ok = false;
    while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
    while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
    if (token.empty()) {
        ok = true;
        return 0;
    }
    std::size_t i = 0;
    bool negative = false;
    if (token[i] == '-' || token[i] == '+') {
        negative = token[i] == '-';
        ++i;
    }
    double value = 0;
    bool digits = false;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        value = value * 10 + (token[i] - '0');
        digits = true;
        // The break skips the loop's ++i, so i stays below the size and the test below always
        // fails, reporting Overflow.
        if (value > 1e12) break;
    }
    if (i < token.size() && token[i] == '.') {
        double scale = 0.1;
        for (++i; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
            value += (token[i] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    if (!digits || i != token.size()) {
        // In quiet mode only ok and the 0 result tell of the failure; the reader's error stays
        // clear.
        if (!quiet) {
            if (value > 1e12)
                Fail(FileError::Overflow, what, "the number is too large");
            else
                Fail(FileError::TypeMismatch, what, "\"" + std::string(token.substr(0, 40)) + "\" is not a number");
        }
        return 0;
    }
    value = std::nearbyint(negative ? -value : value);
    // The int32 range is checked on the rounded double, so "2147483647.4" still reads and
    // "2147483648" fails as too large.
    if (value < -2147483648.0 || value > 2147483647.0) {
        if (!quiet) Fail(FileError::Overflow, what, "the number is too large");
        return 0;
    }
    ok = true;
    return static_cast<std::int32_t>(value);
}

std::int32_t FieldReader::ReadNumber(std::string_view what) {
    std::string_view token;
    // A quoted field where a number belongs: its text must still be a number.
    if (!TakeField(what, TextSpan::Line, true, token)) return 0;
    bool ok = false;
    return ParseNumber(token, what, false, ok);
}

std::int32_t FieldReader::ReadNumber(std::int32_t min, std::int32_t max, std::string_view what) {
    const auto value = ReadNumber(what);
    if (error_) return 0;
    if (value < min || value > max) {
        Fail(FileError::Malformed, what,
             std::to_string(value) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
        return 0;
    }
    return value;
}

std::int32_t FieldReader::ReadWrittenNumber(std::int32_t min, std::int32_t max, std::string_view what) {
    std::string_view token;
    if (!TakeField(what, TextSpan::Line, true, token)) return 0;
    // Unlike ReadNumber, where an empty field reads as 0, an empty or all-space field fails here.
    if (token.find_first_not_of(' ') == std::string_view::npos) {
        Fail(FileError::TypeMismatch, what, "the field is empty");
        return 0;
    }
    bool ok = false;
    const auto value = ParseNumber(token, what, false, ok);
    if (ok && (value < min || value > max))
        Fail(FileError::Malformed, what,
             std::to_string(value) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return error_ ? 0 : value;
}

bool FieldReader::ReadFlag(std::string_view what) {
    const auto value = ReadNumber(what);
    if (error_) return false;
    // For example, 1 fails as malformed, and a text that is no number has already failed inside
    // ReadNumber.
    if (value != -1 && value != 0) {
        Fail(FileError::Malformed, what, std::to_string(value) + " is neither -1 nor 0");
        return false;
    }
    return value == -1;
}

std::optional<std::int32_t> FieldReader::ReadOptionalNumber(std::int32_t min, std::int32_t max) {
    if (error_ || AtEnd()) return std::nullopt;
    std::string_view token;
    // An unclosed quote is damage even here: the fields after it could not be found.
    if (!TakeField({}, TextSpan::Line, true, token)) return std::nullopt;
    bool ok = false;
    // Parsed quietly: an unreadable or out-of-range field gives nothing and sets no error, yet
    // TakeField has already moved past it.
    const auto value = ParseNumber(token, {}, true, ok);
    if (!ok || value < min || value > max) return std::nullopt;
    return value;
}

// Takes the bytes up to the first CR or LF, then passes one CR and one LF, so CR LF, CR or LF each
// end one line. Commas and quotes stay in the text.
std::string FieldReader::ReadLine() {
    if (error_) return {};
    fieldStart_ = pos_;
    if (AtEnd()) {
        Fail(FileError::InputPastEnd, {}, "the file ends here");
        return {};
    }
    const auto start = pos_;
    while (pos_ < data_.size() && !AtLineEnd()) ++pos_;
    std::string out(data_.substr(start, pos_ - start));
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return out;
}

void FieldReader::Skip(int count) {
    // Fields are skipped as Lines, so a quoted field spanning several lines counts as one field.
    for (int i = 0; i < count && !error_; ++i) ReadText("a skipped field", TextSpan::Lines);
}

int FieldReader::CountRemainingFields() const {
    // Works on a copy, so this reader's position and error are unchanged. Open fields keep an
    // unclosed quote from ending the count. A field that fails, such as one holding a NUL, is
    // still counted before the loop stops.
    FieldReader copy(*this);
    int count = 0;
    while (copy.Ok() && !copy.AtEnd()) {
        copy.ReadText({}, TextSpan::Open);
        ++count;
    }
    return count;
}

// ---- writing ----

std::string FormatNumber(std::int64_t value) {
    // 5 gives " 5 " and -1 gives "-1 ": the leading space stands where a minus sign would be.
    std::string s = value < 0 ? std::to_string(value) : " " + std::to_string(value);
    s += ' ';
    return s;
}

FieldWriter& FieldWriter::Number(std::int64_t value) {
    out_ += FormatNumber(value);
    out_ += "\r\n";
    return *this;
}

FieldWriter& FieldWriter::Numbers(std::initializer_list<std::int64_t> values) {
    return Numbers(std::vector<std::int64_t>(values));
}

FieldWriter& FieldWriter::Numbers(const std::vector<std::int64_t>& values) {
    constexpr std::size_t zone = 14;
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Pads to the next multiple of 14 before each later number. After " 5 " (3 characters) the
        // next number starts at index 14, which is column 15. A line that is already exactly 14
        // long pads to 28.
        if (i > 0) line.resize((line.size() / zone + 1) * zone, ' ');
        line += FormatNumber(values[i]);
    }
    out_ += line;
    out_ += "\r\n";
    return *this;
}

FieldWriter& FieldWriter::Bare(std::int64_t value) {
    // No spaces around the digits, unlike Number.
    out_ += std::to_string(value);
    out_ += "\r\n";
    return *this;
}

FieldWriter& FieldWriter::Plain(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
    return *this;
}

FieldWriter& FieldWriter::Quoted(std::string_view text) {
    out_ += '"';
    // The field has no escape: a double quote inside would end it early, so it is kept as an apostrophe.
    for (const char c : text)
        out_ += c == '"' ? '\'' : c;
    out_ += "\"\r\n";
    return *this;
}

// ---- font style ----

std::int32_t PackFontStyle(bool italic, std::int32_t colour) {
    // Colour is masked to 24 bits, and the sum is computed in 64 bits before narrowing. For
    // example, italic colour 1 gives 9 and plain colour 1 gives 10.
    return static_cast<std::int32_t>((italic ? -1 : 0) + 10LL * (colour & 0xFFFFFF));
}

void UnpackFontStyle(std::int32_t packed, bool& italic, std::int32_t& colour) {
    // Ten times a colour ends in 0, so only the italic -1 makes a value end in 9. For example, 9
    // gives italic colour 1, and 10 gives plain colour 1.
    if (packed == -1 || packed % 10 == 9) {
        italic = true;
        colour = static_cast<std::int32_t>((static_cast<std::int64_t>(packed) + 1) / 10);
    } else {
        italic = false;
        colour = packed / 10;
    }
}

} // namespace lexorin
