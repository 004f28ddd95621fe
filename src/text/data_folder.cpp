/*
 * Finds the folders the program reads its data and sample worksheets from. It starts from the
 * running program's own location, read through the Linux /proc/self/exe link. It then tries an
 * ordered list of candidate folders and returns each folder with a trailing '/', so callers can
 * append file names directly.
 */
#include "text/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace lexorin {
namespace {

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::string ProgramFolder() {
    std::error_code ec;
    // If the link cannot be read, the program's folder falls back to "./", the current directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : WithSeparator(exe.parent_path().string());
}

std::string FindDataFolder(const std::string& programFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A set, non-empty environment variable wins without any check that the folder exists.
    if (const char* dir = std::getenv("LEXORIN_DATA_DIR"); dir && *dir) return WithSeparator(dir);
    fs::path program = fs::path(programFolder).lexically_normal();
    // For "/usr/bin/", lexically_normal keeps the trailing separator and leaves the filename
    // empty, so parent_path gives "/usr/bin". That makes parent_path below yield "/usr" for the
    // installed layout.
    if (!program.has_filename()) program = program.parent_path(); // "/usr/bin/" -> "/usr/bin"
    const std::vector<fs::path> candidates = {
        program / "data",                            // beside the program
        program.parent_path() / "share" / "lexorin", // installed: <prefix>/bin and <prefix>/share/lexorin
        fs::path(LEXORIN_SOURCE_DATA_DIR),           // a build tree: the data of its sources
    };
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, ec)) return WithSeparator(candidate.string());
    // When no candidate exists, the folder beside the program is returned anyway, so callers get a
    // path and find any failure when they open files in it.
    return WithSeparator((program / "data").string());
}

std::string ProgramDataFolder() { return FindDataFolder(ProgramFolder()); }

std::string FindSamplesFolder(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::path candidate : {fs::path(dataFolder) / "samples", fs::path(LEXORIN_BUILD_SAMPLES_DIR)})
        if (fs::is_directory(candidate, ec)) return WithSeparator(candidate.lexically_normal().string());
    return {};
}

std::string LanguageSamplesFolder(const std::string& samplesFolder, const char* languageCode) {
    std::error_code ec;
    const std::string own = samplesFolder + languageCode + "/";
    // The empty test keeps a missing samples folder from turning "fr/" into a check relative to
    // the current directory.
    return !samplesFolder.empty() && std::filesystem::is_directory(own, ec) ? own : samplesFolder;
}

} // namespace lexorin
