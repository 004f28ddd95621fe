#pragma once
// Where the program finds the files it reads beside itself (Buttons, Shapes, Routes).

#include <string>

namespace lexorin {

/// The folder of the running program, with a separator at its end ("./" when it cannot be told).
std::string ProgramFolder();

/// The program's data folder, with a separator at its end: $LEXORIN_DATA_DIR, else the "data"
/// folder beside the program, else <prefix>/share/lexorin for an installed program (<prefix>/bin),
/// else the data folder of the source tree the program was built from.
std::string FindDataFolder(const std::string& programFolder);
/// FindDataFolder for the running program.
std::string ProgramDataFolder();

/// The sample worksheets made with the program: "samples" in the data folder of an installed
/// program, else those made in the build tree the program was built in; empty when there are none.
/// With a separator at its end.
std::string FindSamplesFolder(const std::string& dataFolder);
/// The samples in one language, "<samples>/<code>/" ("fr", "pl", ...), when there are any; else the
/// samples folder itself (which may be empty).
std::string LanguageSamplesFolder(const std::string& samplesFolder, const char* languageCode);

} // namespace lexorin
