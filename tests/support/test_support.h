#pragma once
// Shared helpers of the test executables.

#include <QString>

#include <string>

namespace lexorin::test {

/// The fixtures folder (tests/fixtures), given by CMake through LEXORIN_FIXTURES.
std::string FixturesFolder();
/// The bytes of tests/fixtures/<relative>; an empty string when missing.
std::string ReadFixture(const std::string& relative);
/// The program's data folder (data/), given by CMake through LEXORIN_DATA_DIR.
std::string DataFolder();

/// The text of a PDF file as `pdftotext -layout` reads it (empty when it cannot be read).
QString PdfText(const QString& path);

} // namespace lexorin::test
