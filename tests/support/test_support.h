#pragma once
// Shared helpers of the test executables.

#include <QObject>
#include <QString>

#include <string>

namespace lexorin::test {

/// The fixtures folder (tests/fixtures), given by CMake through LEXORIN_FIXTURES.
std::string FixturesFolder();
/// The bytes of tests/fixtures/<relative>; an empty string when missing.
std::string ReadFixture(const std::string& relative);
/// The program's data folder (data/), given by CMake through LEXORIN_DATA_DIR.
std::string DataFolder();

/// Waits (up to `timeoutMs`) until no short one-shot timer (interval up to `shortestMs`) of `root` or its
/// children is running: a window's start-up, caption and language steps have then all run. True when they
/// have, so a test checks what those steps leave instead of sleeping for them.
bool WaitForShortTimers(const QObject* root, int shortestMs = 100, int timeoutMs = 5000);

/// How PdfText lays out the text: columns kept side by side, or in reading order.
enum class PdfLayout { Columns, ReadingOrder };
/// The text of a PDF file as pdftotext reads it (UTF-8; pages end in a form feed); empty when it cannot
/// be read.
QString PdfText(const QString& path, PdfLayout layout = PdfLayout::Columns);

} // namespace lexorin::test
