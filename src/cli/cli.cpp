/*
 * The command-line front end: Run answers help and version first, then hands the arguments to one
 * command, which splits them into a subject and options with Split, takes the options it knows
 * from ToolArgs and calls ExpectEmpty so that any left over is refused. Documents are read by the
 * tool their extension names, made by a tool's make, and drawn to a page file or a printer through
 * a callback that gets the surface. Every failure below Run is thrown as a CommandFailure by Fail
 * and caught in Run, which prints one line on stderr and returns its exit code. Text from the
 * command line or an input file is turned from UTF-8 into the chosen code page, and the characters
 * it lacks are counted and reported as warnings.
 */
#include "cli/cli.h"

#include "pack/pack.h"
#include "print/qt/painter_surfaces.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <unistd.h>

#ifndef LEXORIN_VERSION
// The version --version prints when the build defines none.
#define LEXORIN_VERSION "0"
#endif

namespace lexorin::cli {

namespace {

/// A command that cannot go on: the exit status and the one line that says why.
struct CommandFailure {
    // The status Run returns when it catches this failure.
    int exitCode;
    std::string message;
};

// Throws rather than returns, so a check at any depth ends the command; only the catch in Run
// turns it into output, so it is only reached from a command that Run called.
[[noreturn]] void Fail(int exitCode, std::string message) {
    throw CommandFailure{exitCode, std::move(message)};
}

/// The longest answers heading, as the heading dialogs take it.
constexpr std::size_t MaxAnswersHeading = 90;

std::string Lower(std::string s) {
    // Each char goes through unsigned char before tolower, since a negative value for a byte above
    // 0x7F would be outside what tolower accepts; only ASCII letters change.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

/// The extension of a path without its dot, lower case ("" when none).
std::string ExtensionOf(const std::string& path) {
    // The extension keeps its dot, so "Words.LXX" gives ".LXX", then "lxx"; a name with no
    // extension gives "".
    const std::string ext = std::filesystem::path(path).extension().string();
    return Lower(ext.empty() ? ext : ext.substr(1));
}

/// The last three characters of a file's name, lower case: how the readers tell imports apart.
std::string LastThreeOf(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // Unlike ExtensionOf this needs no dot: "list.txt" and "mylisttxt" both give "txt", and a name
    // of three characters or fewer is kept whole.
    return Lower(name.size() <= 3 ? name : name.substr(name.size() - 3));
}

bool IsUtf8(std::string_view bytes) {
    // Decodes and encodes again; the bytes count as UTF-8 only when that gives back exactly the
    // same bytes.
    std::string again;
    for (char32_t c : DecodeUtf8(bytes))
        AppendUtf8(again, c);
    return again == bytes;
}

/// A folder where a file is meant: said as such, where the system would only say "access denied".
void RefuseFolder(const std::string& path, const char* problem) {
    // The error_code form does not throw: a path that is missing or cannot be looked at reads as
    // no folder, and the read or write that follows reports its own error.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        Fail(ExitUsage, std::string(problem) + " " + path + ": it is a folder");
}

std::string ReadInput(const std::string& path) {
    RefuseFolder(path, "cannot read");
    std::string bytes;
    // A FileError that converts to true is a failure; its text goes into the one-line message with
    // exit ExitUsage.
    if (FileError e = ReadFileBytes(path, bytes))
        Fail(ExitUsage, "cannot read " + path + ": " + FileErrorText(e));
    return bytes;
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    RefuseFolder(path, "cannot write");
    // WriteFileAtomic's FileError is checked the same way as the read's.
    if (FileError e = WriteFileAtomic(path, bytes))
        Fail(ExitUsage, "cannot write " + path + ": " + FileErrorText(e));
}

// The tool names in the order of env.tools, joined by ", ", for the messages that list the valid
// tools.
std::string ToolList(const Environment& env) {
    std::string list;
    for (const ToolDescriptor* tool : env.tools)
        list += (list.empty() ? "" : ", ") + std::string(tool->name);
    return list;
}

// The tools' extensions, with their dots, joined by spaces, for the message that refuses a
// document.
std::string ExtensionList(const Environment& env) {
    std::string list;
    for (const ToolDescriptor* tool : env.tools)
        list += (list.empty() ? "" : " ") + std::string(tool->extension);
    return list;
}

/// The command line after the command word: the one positional argument that follows the command,
/// and the options. "-o" is the short form of "--out".
struct CommandLine {
    // Empty when the command takes no subject.
    std::string subject;
    // Every other argument in its order, with "-o" already written as "--out".
    ToolArgs options;
};

// The options that take no value; every other option takes the argument after it (or one after "=").
const std::vector<std::string_view>& FlagOptions() {
    // Split reads this list to know whether the next argument is an option's value: a flag left
    // out here would swallow the word after it, which may be the subject.
    static const std::vector<std::string_view> flags = {
        "--number-lines", "--double-spacing", "--preview",  "--no-border", "--border",   "--distracters",
        "--smallest",     "--spaced",         "--boxed",    "--y-vowel",   "--no-y-vowel", "--keep-all"};
    return flags;
}

/// The command's subject (its first argument that is neither an option nor an option's value, so options
/// may come before it) and its options.
CommandLine Split(const std::vector<std::string>& args, const char* subjectName) {
    // 0 means no subject, since args[0] is the command word and is never one.
    std::size_t subject = 0;
    for (std::size_t i = 1; i < args.size() && subject == 0; ++i) {
        const std::string& a = args[i];
        // For render with "--paper a4 doc.lxx -o out.pdf", "--paper" is not a flag and has no "=",
        // so "a4" is skipped as its value and "doc.lxx" at index 3 becomes the subject;
        // "--paper=a4" would skip nothing.
        const bool option = a == "-o" || (a.size() > 2 && a.rfind("--", 0) == 0);
        // A word such as "-x" is neither the subject nor an option that takes a value: it stays
        // among the options, where ExpectEmpty can refuse it; a lone "-" can be the subject.
        if (!option && !(a.size() > 1 && a[0] == '-'))
            subject = i;
        else if (option && a.find('=') == std::string::npos &&
                 std::find(FlagOptions().begin(), FlagOptions().end(), a) == FlagOptions().end())
            ++i; // its value
    }
    // A null subjectName marks a command with no subject (pack), so any positional word there is
    // an error.
    if (subject == 0 && subjectName)
        Fail(ExitUsage, args[0] + " needs " + subjectName + " (see lexorin-cli --help)");
    if (subject != 0 && !subjectName)
        Fail(ExitUsage, args[0] + " takes no " + args[subject] + " (see lexorin-cli --help)");
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < args.size(); ++i)
        if (i != subject)
            rest.push_back(args[i]);
    std::vector<std::string> names;
    // The options are rewritten in place, so the "-o" turned into "--out" here is what ToolArgs
    // receives.
    for (std::string& a : rest) {
        if (a == "-o")
            a = "--out";
        // An option given twice would otherwise be reported as unknown, or the second one lost.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            // The name stops at "=", so "--out=a.pdf" and "-o b.pdf" are both "--out" and count as
            // the same option given twice.
            std::string name = a.substr(0, a.find('='));
            if (std::find(names.begin(), names.end(), name) != names.end())
                Fail(ExitUsage, "option " + name + " is given twice");
            names.push_back(std::move(name));
        }
    }
    return {subject == 0 ? std::string() : args[subject], ToolArgs(std::move(rest))};
}

std::string RequireOption(ToolArgs& options, std::string_view name, std::string_view what, const std::string& cmd) {
    auto value = options.Take(name);
    // An empty value such as "--out=" fails just as a missing option does.
    if (!value || value->empty())
        Fail(ExitUsage, cmd + " needs " + std::string(what));
    return *value;
}

CodePage TakeCharset(ToolArgs& options) {
    // With no --charset the documents are cp1252.
    const auto name = options.Take("charset");
    if (!name)
        return CodePage::Western1252;
    const auto page = CodePageFromName(Lower(*name)); // "CP1250" is the same code page
    if (!page)
        Fail(ExitUsage, "unknown charset \"" + *name + "\" (use cp1252 or cp1250)");
    return *page;
}

/// --paper a4|letter (default A4).
Paper TakePaper(ToolArgs& options) {
    const auto name = options.Take("paper");
    if (!name)
        return Paper::A4;
    const auto chosen = PaperFromName(*name);
    if (!chosen)
        Fail(ExitUsage, "unknown paper \"" + *name + "\" (use a4 or letter)");
    return *chosen;
}

const ToolDescriptor& Available(const ToolDescriptor& tool, bool needsMake) {
    // make needs the tool's make function, every other command its read function; a tool listed
    // without the one needed stops here with a message instead of calling an empty function.
    if ((needsMake && !tool.make) || (!needsMake && !tool.read))
        Fail(ExitUsage, "the " + std::string(tool.name) + " tool is not available in this build");
    return tool;
}

/// The tool of a document by its extension.
const ToolDescriptor& ToolOfDocument(const Environment& env, const std::string& path, bool needsMake) {
    // With no findByExtension in the environment every document is refused, and the message lists
    // the extensions that exist.
    const ToolDescriptor* tool = env.findByExtension ? env.findByExtension(ExtensionOf(path)) : nullptr;
    if (!tool)
        Fail(ExitUsage, path + " is not a Lexorin document (" + ExtensionList(env) + ")");
    return Available(*tool, needsMake);
}

std::unique_ptr<ToolDocument> ReadWith(const ToolDescriptor& tool, const std::string& path, CodePage page) {
    std::string bytes = ReadInput(path);
    std::string ext3 = LastThreeOf(path);
    for (char& c : ext3) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only an input whose name ends in "txt" is turned into code-page bytes first; every format of
    // the tool's own goes to the reader as it is.
    if (ext3 == "txt") bytes = PlainTextFileBytes(bytes, page); // a plain list may be UTF-8
    // The reader tells its own format from the imports by the last three characters of the name,
    // not by the extension after the dot.
    ReadOutcome outcome = tool.read(bytes, LastThreeOf(path), page);
    // A reader that says ok but gives no document is refused as well; the detail is in the code
    // page and is converted to UTF-8 for the message.
    if (!outcome.ok || !outcome.document)
        Fail(ExitUsage,
             "cannot read " + path + ": " + (outcome.message.empty() ? "not a readable file" : outcome.message) +
                 (outcome.detail.empty() ? std::string() : " (" + ToUtf8(outcome.detail, page) + ")"));
    return std::move(outcome.document);
}

/// Characters that have no code in the page cannot be kept: say how many were left out of what.
void WarnLeftOut(std::ostream& err, std::size_t dropped, const std::string& what, CodePage page) {
    // For example, 3 dropped characters of words.txt give "3 characters of words.txt not in" the
    // code page's name "were left out"; none prints nothing.
    if (dropped > 0)
        err << "lexorin-cli: warning: " << dropped << (dropped == 1 ? " character" : " characters") << " of " << what
            << " not in " << CodePageName(page) << (dropped == 1 ? " was" : " were") << " left out\n";
}

/// How long the process has run, from the system's record of its start (0 where there is none).
double ProcessAgeMilliseconds() {
    // Read from Linux's /proc; where those files cannot be read or parsed the result is 0.
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The name in parentheses may itself hold spaces or ")", so the fields are counted after the
    // last ")".
    const auto close = stat.rfind(')'); // the program's name may hold spaces
    if (close == std::string::npos)
        return 0;
    // The text after ")" begins with field 3 (state), so the loop below reads fields 3 to 21 and
    // leaves the start time, field 22, next.
    std::istringstream fields(stat.substr(close + 1));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped; // state to itrealvalue; field 22 is the start time in clock ticks
    unsigned long long start = 0;
    double uptime = 0;
    std::ifstream uptimeFile("/proc/uptime");
    const long ticks = sysconf(_SC_CLK_TCK);
    if (!(fields >> start) || !(uptimeFile >> uptime) || ticks <= 0)
        return 0;
    // Uptime in seconds less the start time in seconds, times 1000: an uptime of 1000.5 s and a
    // start of 100000 ticks at 100 ticks a second give 500 ms; std::max keeps rounding from giving
    // a negative age.
    return std::max(0.0, (uptime - static_cast<double>(start) / static_cast<double>(ticks)) * 1000);
}

/// The input of make and pack: UTF-8 (or bytes of the code page itself) to code-page bytes with
/// CR LF line ends; `dropped` counts the characters the code page lacks.
std::string ReadMakeInput(const std::string& inPath, CodePage page, std::size_t& dropped) {
    std::string text = ReadInput(inPath);
    // The three bytes EF BB BF are the UTF-8 byte-order mark; it is removed before the UTF-8 test
    // so a file that starts with it still counts as UTF-8.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3); // a byte-order mark is no part of the text
    // A file that is not UTF-8 was saved in the code page itself (by an older editor): taken as
    // UTF-8, its accented letters would be lost.
    return IsUtf8(text) ? FromUtf8(NormalizeLineBreaks(text), page, &dropped) : NormalizeLineBreaks(text);
}

// ---- the commands ----

int Make(const std::vector<std::string>& args, const Environment& env, std::ostream& err) {
    // The tool's name is make's subject, so "make --seed 5 crossword ..." finds it as well.
    auto [toolName, options] = Split(args, "a TOOL");
    const ToolDescriptor* found = env.findByName ? env.findByName(toolName) : nullptr;
    if (!found)
        Fail(ExitUsage, "unknown tool \"" + toolName + "\" (use " + ToolList(env) + ")");
    const ToolDescriptor& tool = Available(*found, true);

    const std::string inPath = RequireOption(options, "in", "--in FILE", "make");
    const std::string outPath = RequireOption(options, "out", "-o DOC", "make");
    // An absent seed falls back to the environment's clock seed, or 1 when there is none; a given
    // seed, 0 included, is used as it is.
    const auto seed = options.TakeInt("seed", 0, LONG_MAX);
    const CodePage page = TakeCharset(options);
    // The document's extension must be the tool's without the dot, in any case: "out.LXX" passes
    // for a tool with ".lxx".
    if (ExtensionOf(outPath) != std::string(tool.extension.substr(1)))
        Fail(ExitUsage,
             "a " + std::string(tool.name) + " document must end in " + std::string(tool.extension) + ": " + outPath);

    std::size_t dropped = 0;
    MakeRequest request;
    request.input = ReadMakeInput(inPath, page, dropped);
    request.codePage = page;
    RandomSource random(seed ? static_cast<std::uint64_t>(*seed) : (env.clockSeed ? env.clockSeed() : 1));
    request.random = &random;
    request.args = &options;
    // The age of the process is handed to the tool's make as runningMilliseconds.
    request.runningMilliseconds = ProcessAgeMilliseconds();

    MakeOutcome outcome = tool.make(request);
    // ExpectEmpty comes only after make, because the tool takes its own options from request.args;
    // before that, a tool option could not be told from an unknown one.
    options.ExpectEmpty();
    // The warning about dropped input characters is printed whether or not anything was made.
    WarnLeftOut(err, dropped, inPath, page);
    // Nothing is written when no document was made; the tool's message, or a default one, explains
    // it and the exit is ExitFellShort.
    if (!outcome.document) {
        err << (outcome.message.empty() ? std::string("lexorin-cli: nothing was made") : outcome.message) << '\n';
        return ExitFellShort;
    }
    WriteOutput(outPath, outcome.document->Write());
    // A puzzle made as asked may still carry a note (a word that no layout can keep from reading twice).
    if (!outcome.message.empty())
        err << outcome.message << '\n';
    // A document that was made but not fully as asked is still written, and the status becomes
    // ExitFellShort.
    return outcome.exitCode != ExitDone ? ExitFellShort : ExitDone;
}

/// What render and print share: the sheet, its headings and settings, and the paper.
struct SheetRequest {
    SheetOptions sheet;
    Paper paper = Paper::A4;
    CodePage page = CodePage::Western1252;
    // Counted over both headings while they are converted.
    std::size_t dropped = 0; ///< heading characters the code page lacks
};

/// Takes the sheet options of render and print; `takeOwn` runs before the charset so that the
/// command's own options are taken first. Headings are converted to the code page.
SheetRequest TakeSheetRequest(ToolArgs& options, std::ostream& err, const std::function<void()>& takeOwn) {
    SheetRequest request;
    SheetOptions& sheet = request.sheet;
    // TakeChoice gives the index in the list, so 1 means "answers".
    if (auto s = options.TakeChoice("sheet", {"worksheet", "answers"}))
        sheet.answers = *s == 1;
    const auto heading = options.Take("heading");
    const auto answersHeading = options.Take("answers-heading");
    if (auto c = options.TakeChoice("clues", {"none", "words", "own"}))
        sheet.clueMode = *c;
    sheet.numberLines = options.TakeFlag("number-lines");
    sheet.doubleLineSpacing = options.TakeFlag("double-spacing");
    sheet.preview = options.TakeFlag("preview");
    request.paper = TakePaper(options);
    // takeOwn has to come before ExpectEmpty, or Print's --printer and --copies would be left over
    // and refused as unknown.
    takeOwn();
    request.page = TakeCharset(options);
    options.ExpectEmpty();
    // A line feed typed on the command line breaks the heading as Enter does in the heading dialog.
    if (heading)
        sheet.instructionsHeading = FromUtf8(NormalizeLineBreaks(*heading), request.page, &request.dropped);
    // The headings are converted only once the charset is known; the answers heading keeps its
    // line breaks as given, unlike the instructions heading.
    if (answersHeading) {
        sheet.answersHeading = FromUtf8(*answersHeading, request.page, &request.dropped);
        // The answers heading is one line: the heading dialogs take at most 90 characters.
        if (sheet.answersHeading->size() > MaxAnswersHeading) {
            // The cut counts bytes after conversion; in the single-byte cp1252 and cp1250 that is
            // also 90 characters.
            sheet.answersHeading->resize(MaxAnswersHeading);
            err << "lexorin-cli: warning: the answers heading was cut to " << MaxAnswersHeading << " characters\n";
        }
    }
    return request;
}

/// Draws the document's sheet through `write` (a page file or a printer): exit 1 with the tool's
/// message when the sheet cannot be drawn, 2 when the output fails.
int DrawThrough(const ToolDocument& document, const SheetRequest& request, std::ostream& err,
                const std::function<std::string(const std::function<void(PageSurface&)>&)>& write) {
    std::string message;
    bool drawn = true;
    // `write` owns the surface and runs this callback on it; a sheet that cannot be drawn has its
    // document ended with KillDoc, so the output is abandoned.
    const std::string error = write([&](PageSurface& surface) {
        if (!document.DrawSheet(surface, request.sheet, message)) {
            drawn = false;
            surface.KillDoc();
        }
    });
    // A failed drawing is checked before the output's error, so it gives ExitFellShort with the
    // tool's message even when the output then failed too.
    if (!drawn) {
        err << (message.empty() ? "The sheet could not be drawn." : message) << '\n';
        return ExitFellShort;
    }
    if (!error.empty())
        Fail(ExitUsage, error);
    return ExitDone;
}

int Render(const std::vector<std::string>& args, const Environment& env, std::ostream& err) {
    auto [docPath, options] = Split(args, "a DOC");
    const std::string outPath = RequireOption(options, "out", "-o OUT", "render");
    // Render has no options of its own, so takeOwn does nothing.
    const SheetRequest request = TakeSheetRequest(options, err, [] {});
    // The output's format is checked before the document is read, so a wrong name fails before any
    // reading or drawing.
    if (!PageFormatFromPath(outPath))
        Fail(ExitUsage, "render writes .pdf, .png or .svg, not " + outPath);
    const auto document = ReadWith(ToolOfDocument(env, docPath, false), docPath, request.page);
    // A folder as output is refused before the sheet is drawn.
    RefuseFolder(outPath, "cannot write");
    WarnLeftOut(err, request.dropped, "the heading", request.page);
    return DrawThrough(*document, request, err, [&](const std::function<void(PageSurface&)>& draw) {
        return WritePageFile(outPath, draw, request.paper);
    });
}

int Print(const std::vector<std::string>& args, const Environment& env, std::ostream& err) {
    // Named, not bound: the lambda below takes the options (clang refuses to capture a binding).
    CommandLine line = Split(args, "a DOC");
    const std::string& docPath = line.subject;
    ToolArgs& options = line.options;
    std::optional<std::string> printer;
    // Copies run from 1 to 999; when not given, 1.
    long copies = 1;
    const SheetRequest request = TakeSheetRequest(options, err, [&] {
        printer = options.Take("printer");
        copies = options.TakeInt("copies", 1, 999).value_or(1);
    });
    const auto document = ReadWith(ToolOfDocument(env, docPath, false), docPath, request.page);
    WarnLeftOut(err, request.dropped, "the heading", request.page);
    // The print job is named after the document's file name without its folder or extension:
    // "puzzles/a.lxx" gives "a".
    const std::string title = std::filesystem::path(docPath).stem().string();
    return DrawThrough(*document, request, err, [&](const std::function<void(PageSurface&)>& draw) {
        // No --printer passes an empty name, which the usage text gives as the system's default
        // printer.
        return PrintOnPrinter(printer.value_or(std::string()), static_cast<int>(copies), request.paper, title, draw);
    });
}

/// The tools of a pack: those named by --tools (one family, each once), else the family's three.
std::vector<const ToolDescriptor*> PackTools(const Environment& env, const std::optional<std::string>& names,
                                             std::optional<PackFamily>& family) {
    std::vector<const ToolDescriptor*> tools;
    if (names) {
        std::string_view rest = *names;
        // The test on tools.empty() makes an empty --tools go through once and fail as the unknown
        // tool "". For "crossword,wordsearch" the first pass takes "crossword" and leaves
        // "wordsearch", the second takes it and leaves nothing.
        while (!rest.empty() || tools.empty()) {
            const auto comma = rest.find(',');
            const std::string name(rest.substr(0, comma));
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
            const ToolDescriptor* tool = env.findByName ? env.findByName(name) : nullptr;
            if (!tool)
                Fail(ExitUsage, "unknown tool \"" + name + "\" in --tools (use " + ToolList(env) + ")");
            if (std::find(tools.begin(), tools.end(), tool) != tools.end())
                Fail(ExitUsage, "the tool " + name + " is named twice in --tools");
            // Every named tool must share the first tool's family; the first one sets it.
            const PackFamily toolFamily = FamilyOfTool(tool->activeTool);
            if (family && *family != toolFamily)
                Fail(ExitUsage, "--tools mixes word-list tools (crossword, wordsearch, wordscrambler) and text tools "
                                "(maze, code, textscrambler); a pack takes one family");
            family = toolFamily;
            tools.push_back(&Available(*tool, true));
        }
        return tools;
    }
    // Without names the caller must already have set `family`: each tool of env.tools in that
    // family is taken, in the list's order.
    for (const ToolDescriptor* tool : env.tools)
        if (FamilyOfTool(tool->activeTool) == *family)
            tools.push_back(&Available(*tool, true));
    return tools;
}

int Pack(const std::vector<std::string>& args, const Environment& env, std::ostream& err) {
    // Pack takes no subject: its input comes from --in.
    CommandLine line = Split(args, nullptr);
    ToolArgs& options = line.options;
    const std::string inPath = RequireOption(options, "in", "--in FILE", "pack");
    const std::string outPath = RequireOption(options, "out", "-o OUT", "pack");
    const auto toolNames = options.Take("tools");
    const auto kind = options.TakeChoice("kind", {"list", "text"});
    const auto seed = options.TakeInt("seed", 0, LONG_MAX);
    const auto heading = options.Take("heading");
    const auto saveDir = options.Take("save-dir");
    const auto search = options.TakeChoice("search", {"attempts", "thorough"});
    const Paper paper = TakePaper(options);
    const CodePage page = TakeCharset(options);
    // All options are taken and checked before any file is touched.
    options.ExpectEmpty();
    if (!PageFormatFromPath(outPath))
        Fail(ExitUsage, "pack writes .pdf, .png or .svg, not " + outPath);
    // The --save-dir folder must already exist; it is not created.
    if (saveDir && !std::filesystem::is_directory(*saveDir))
        Fail(ExitUsage, "cannot save into " + *saveDir + ": there is no such folder");
    RefuseFolder(outPath, "cannot write");

    std::size_t dropped = 0;
    PackRequest request;
    request.input = ReadMakeInput(inPath, page, dropped);
    request.codePage = page;
    std::optional<PackFamily> family;
    // The family comes first from --tools, then --kind, which must agree with it, and last from a
    // guess over the input itself.
    if (toolNames)
        request.tools = PackTools(env, toolNames, family);
    if (kind) {
        const PackFamily asked = *kind == 0 ? PackFamily::WordList : PackFamily::Text;
        if (family && *family != asked)
            Fail(ExitUsage, std::string("--kind ") + (asked == PackFamily::Text ? "text" : "list") +
                                " does not go with the tools of --tools");
        family = asked;
    }
    if (!family)
        family = GuessPackFamily(request.input);
    // Still empty only when --tools was not given, so the family's tools are used.
    if (request.tools.empty())
        request.tools = PackTools(env, std::nullopt, family);
    request.family = *family;
    // --search is refused unless the pack holds the tool named "crossword".
    if (search && std::none_of(request.tools.begin(), request.tools.end(),
                               [](const ToolDescriptor* t) { return t->name == "crossword"; }))
        Fail(ExitUsage, "--search chooses the crossword's search: it goes with a pack that holds the crossword");
    // An absent --search never equals 1, so the search is thorough only when asked.
    request.thoroughSearch = search == 1;
    request.seed = seed ? static_cast<std::uint64_t>(*seed) : (env.clockSeed ? env.clockSeed() : 1);

    std::size_t headingDropped = 0;
    PackLook look;
    if (heading)
        look.heading = FromUtf8(NormalizeLineBreaks(*heading), page, &headingDropped);
    // Each tool's answers heading is made from the default heading when the pack draws it, in the
    // same code page.
    look.answersHeading = [page](int tool) { return FromUtf8(PackAnswersHeading({}, tool), page); };

    const std::vector<PackItem> items = MakePack(request);
    WarnLeftOut(err, dropped, inPath, page);
    WarnLeftOut(err, headingDropped, "the heading", page);
    // The report of every tool is printed before the outcome is judged, so a tool that fell short
    // is named even when nothing is written.
    err << PackReport(items);
    const bool shortfall = std::any_of(items.begin(), items.end(), [](const PackItem& i) { return i.fellShort; });
    // When no tool made a document, neither the pack nor the --save-dir documents are written.
    if (std::none_of(items.begin(), items.end(), [](const PackItem& i) { return i.document != nullptr; })) {
        err << "lexorin-cli: no puzzle was made: the pack is not written\n";
        return ExitFellShort;
    }
    if (saveDir) {
        // Each saved document is named after the input: words.txt saved by a tool with ".lxx"
        // becomes DIR/words.lxx.
        const std::string stem = std::filesystem::path(inPath).stem().string();
        for (const PackItem& item : items)
            if (item.document)
                WriteOutput((std::filesystem::path(*saveDir) / (stem + std::string(item.tool->extension))).string(),
                            item.document->Write());
    }
    std::string message;
    bool drawn = true;
    const std::string error = WritePageFile(
        outPath,
        [&](PageSurface& surface) {
            // As in DrawThrough, a pack that cannot be drawn ends the output with KillDoc, and
            // that failure wins over the output's error.
            if (!DrawPack(surface, items, look, message, false)) {
                drawn = false;
                surface.KillDoc();
            }
        },
        paper);
    if (!drawn) {
        err << "lexorin-cli: " << message << '\n';
        return ExitFellShort;
    }
    if (!error.empty())
        Fail(ExitUsage, error);
    // The pack is written even when a tool fell short, but the exit is ExitFellShort.
    return shortfall ? ExitFellShort : ExitDone;
}

int Export(const std::vector<std::string>& args, const Environment& env) {
    // The order matters: TakeChoice returns an index into this list, which picks the export's
    // name.
    static const std::vector<std::string_view> items = {"puzzle", "clues", "solution", "text", "cluebox"};
    auto [docPath, options] = Split(args, "a DOC");
    const auto choice = options.TakeChoice("what", items);
    if (!choice)
        Fail(ExitUsage, "export needs --what puzzle|clues|solution|text|cluebox");
    const std::string what(items[std::size_t(*choice)]);
    const std::string outPath = RequireOption(options, "out", "-o OUT", "export");
    const CodePage page = TakeCharset(options);
    options.ExpectEmpty();

    const auto document = ReadWith(ToolOfDocument(env, docPath, false), docPath, page);
    const auto item = document->Export(what);
    if (!item)
        Fail(ExitUsage, docPath + " has no \"" + what + "\" export");
    const std::string ext = ExtensionOf(outPath);
    // A picture must go to .png and a text to .txt; no other output is accepted for either kind.
    if (item->isPicture) {
        if (ext != "png")
            Fail(ExitUsage, "the " + what + " export is a picture: write it to a .png file");
        // A picture with no draw function or without a width and height above 0 is refused, so
        // nothing empty is written.
        if (!item->draw || !(item->widthTwips > 0) || !(item->heightTwips > 0))
            Fail(ExitUsage, "the " + what + " export of " + docPath + " is empty");
        RefuseFolder(outPath, "cannot write");
        const std::string error = WritePictureFile(outPath, item->widthTwips, item->heightTwips, item->draw);
        if (!error.empty())
            Fail(ExitUsage, error);
    } else {
        if (ext != "txt")
            Fail(ExitUsage, "the " + what + " export is a text: write it to a .txt file");
        // The text is stored in the code page and written as UTF-8.
        WriteOutput(outPath, ToUtf8(item->text, page));
    }
    return ExitDone;
}

int Info(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
    auto [docPath, options] = Split(args, "a DOC");
    const CodePage page = TakeCharset(options);
    options.ExpectEmpty();
    const auto document = ReadWith(ToolOfDocument(env, docPath, false), docPath, page);
    // The JSON object takes one line of stdout.
    out << document->InfoJson(page) << '\n';
    return ExitDone;
}

int Convert(const std::vector<std::string>& args, const Environment& env) {
    auto [inPath, options] = Split(args, "an input file");
    const std::string outPath = RequireOption(options, "out", "-o OUT", "convert");
    const CodePage page = TakeCharset(options);
    options.ExpectEmpty();
    // The output's tool reads the input: its own format or one of the formats it imports.
    const auto document = ReadWith(ToolOfDocument(env, outPath, false), inPath, page);
    WriteOutput(outPath, document->Write());
    return ExitDone;
}

std::string OneLine(std::string text) {
    // Line breaks in a message become spaces, so each failure is one line on stderr.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

} // namespace

std::string UsageText(const Environment& env) {
    std::ostringstream s;
    s << "usage: lexorin-cli COMMAND ...\n"
         "\n"
         "  make TOOL --in FILE -o DOC [--seed N] [--charset cp1252|cp1250] [tool options]\n"
         "      make a puzzle from a UTF-8 text or word list (one \"word<TAB>clue\" a line);\n"
         "      lexorin-cli make TOOL --help lists the tool's options\n"
         "  render DOC -o OUT [--sheet worksheet|answers] [--heading TEXT] [--answers-heading TEXT]\n"
         "      [--clues none|words|own] [--number-lines] [--double-spacing] [--preview] [--paper a4|letter]\n"
         "      draw a sheet on A4 (default) or US Letter paper: OUT ends in .pdf, .png or .svg; a sheet\n"
         "      of several pages goes to one PDF, or to NAME-1.png, NAME-2.png, ... (.svg likewise)\n"
         "  print DOC [--printer NAME] [--copies N] [the options of render but -o]\n"
         "      print a sheet on a printer of the system (default: the default printer)\n"
         "  export DOC --what puzzle|clues|solution|text|cluebox -o OUT\n"
         "      write what the export panel copies: a .txt text or a .png picture\n"
         "  info DOC\n"
         "      describe a document as one JSON object\n"
         "  convert IN -o OUT\n"
         "      read IN with the reader of OUT's tool and write OUT\n"
         "  pack --in FILE -o OUT [--tools TOOL,TOOL,...] [--kind list|text] [--seed N] [--heading TEXT]\n"
         "      [--paper a4|letter] [--save-dir DIR] [--search attempts|thorough]\n"
         "      a worksheet pack: several tools' puzzles from one word list or text in one document (OUT\n"
         "      ends in .pdf, .png or .svg): every worksheet under the heading, then every answer sheet,\n"
         "      the pages numbered. --tools names tools of one family (default: crossword,wordsearch,\n"
         "      wordscrambler for a word list, maze,code,textscrambler for a text). Without --tools or\n"
         "      --kind the input is a word list when a line holds a tab or no line holds a space, else a\n"
         "      text. Each tool gets the input as the tools hand it over: the crossword the first 40 words,\n"
         "      the wordsearch 40 words with clues cut to 16 characters, the word scrambler 50 words, the\n"
         "      maze the first 400 characters. --save-dir also writes each document there, named after\n"
         "      FILE. --search thorough lets the crossword keep improving its layout after the attempts\n"
         "      to fit the words they left out, for a fixed number of moves (the same seed gives the same\n"
         "      pack). A tool that falls short is named on stderr, the pack holds the others (exit 1)\n"
         "\n"
         "  --charset cp1252|cp1250   the code page of the documents (default cp1252)\n"
         "  --help, --version\n"
         "\n"
         "tools:\n";
    for (const ToolDescriptor* tool : env.tools) {
        // Names are padded to 16 columns so the extensions line up; a longer name gets one space.
        s << "  " << tool->name << std::string(tool->name.size() < 16 ? 16 - tool->name.size() : 1, ' ')
          << tool->extension;
        // A tool with neither make nor read is still listed, marked as missing.
        if (!tool->make && !tool->read)
            s << "  (not available in this build)";
        s << '\n';
    }
    s << "\nexit status: 0 done, 1 the puzzle could not be made as asked, 2 bad usage or a file problem\n";
    return s.str();
}

std::string MakeUsageText(const ToolDescriptor& tool) {
    std::ostringstream s;
    s << "usage: lexorin-cli make " << tool.name << " --in FILE -o DOC" << tool.extension
      << " [--seed N] [--charset cp1252|cp1250] [options]\n";
    // The --in line is shown only when the tool describes its input.
    if (!tool.input.empty())
        s << "\n  --in FILE   UTF-8 " << tool.input << "\n";
    s << "\noptions of the " << tool.name << " tool:\n";
    if (tool.makeOptions.empty())
        s << "  (none)\n";
    for (const ToolOption& option : tool.makeOptions) {
        std::string head = "  --" + std::string(option.name);
        if (!option.value.empty())
            head += " " + std::string(option.value);
        s << head << "\n      " << option.help;
        if (!option.defaultValue.empty())
            s << " (default: " << option.defaultValue << ")";
        s << "\n";
    }
    s << "\nexit status: 0 done, 1 the puzzle could not be made as asked (the document is still written when\n"
         "something was made), 2 bad usage or a file problem\n";
    return s.str();
}

int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err) {
    // With no arguments there is no command to run.
    if (args.empty()) {
        err << "lexorin-cli: no command given (see lexorin-cli --help)\n";
        return ExitUsage;
    }
    const std::string& command = args[0];
    // --help or -h anywhere after the command wins over running it: "render doc.lxx --help" prints
    // the usage and does nothing else.
    const bool helpAsked = std::any_of(args.begin() + 1, args.end(), [](const std::string& a) {
        return a == "--help" || a == "-h";
    });
    if (command == "--help" || command == "-h" || command == "help" || helpAsked) {
        // "make TOOL --help": the tool's own options.
        const ToolDescriptor* tool =
            command == "make" && args.size() > 1 && env.findByName ? env.findByName(args[1]) : nullptr;
        out << (tool ? MakeUsageText(*tool) : UsageText(env));
        return ExitDone;
    }
    if (command == "--version") {
        out << "lexorin-cli " << LEXORIN_VERSION << '\n';
        return ExitDone;
    }
    // Fail throws, so everything from here to the catches, the unknown-command case included, ends
    // as one message and an exit code.
    try {
        if (command == "make")
            return Make(args, env, err);
        if (command == "render")
            return Render(args, env, err);
        if (command == "export")
            return Export(args, env);
        if (command == "print")
            return Print(args, env, err);
        if (command == "info")
            return Info(args, env, out);
        if (command == "convert")
            return Convert(args, env);
        if (command == "pack")
            return Pack(args, env, err);
        Fail(ExitUsage,
             "unknown command \"" + command + "\" (use make, render, print, export, info, convert or pack)");
    } catch (const CommandFailure& failure) {
        err << "lexorin-cli: " << OneLine(failure.message) << '\n';
        return failure.exitCode;
    } catch (const UsageError& e) {
        err << "lexorin-cli: " << OneLine(e.what()) << '\n';
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        err << "lexorin-cli: out of memory\n";
        return ExitUsage;
    } catch (const std::exception& e) {
        err << "lexorin-cli: " << OneLine(e.what()) << '\n';
        return ExitUsage;
    }
}

} // namespace lexorin::cli
