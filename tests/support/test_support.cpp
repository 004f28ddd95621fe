/*
 * Locates the fixtures and data folders, reads fixture bytes, waits until a window's short
 * one-shot timers have fired, and extracts a PDF's text through the external pdftotext tool.
 */
#include "test_support.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lexorin::test {

std::string FixturesFolder() {
    const char* dir = std::getenv("LEXORIN_FIXTURES");
    // The environment variable overrides the build-time default; either way the result ends in a
    // slash, so callers only append a relative name.
    return dir ? std::string(dir) + "/" : std::string(LEXORIN_FIXTURES_DEFAULT) + "/";
}

std::string ReadFixture(const std::string& relative) {
    std::ifstream in(FixturesFolder() + relative, std::ios::binary);
    std::ostringstream out;
    // A file that fails to open yields no characters here, so the result is an empty string.
    out << in.rdbuf();
    return out.str();
}

bool WaitForShortTimers(const QObject* root, int shortestMs, int timeoutMs) {
    const auto pending = [root, shortestMs] {
        // findChildren searches recursively, so nested objects' timers count too.
        for (const QTimer* timer : root->findChildren<QTimer*>())
            if (timer->isActive() && timer->isSingleShot() && timer->interval() <= shortestMs)
                return true;
        return false;
    };
    return QTest::qWaitFor([&] { return !pending(); }, timeoutMs);
}

std::string DataFolder() {
    const char* dir = std::getenv("LEXORIN_DATA_DIR");
    return dir ? std::string(dir) + "/" : std::string(LEXORIN_DATA_DEFAULT) + "/";
}

QString PdfText(const QString& path, PdfLayout layout) {
    QStringList args{"-enc", "UTF-8"};
    if (layout == PdfLayout::Columns)
        args << "-layout";
    QProcess p;
    p.start("pdftotext", args << path << "-");
    // A timeout, a crash or a nonzero exit each give an empty string, the same result as an
    // unreadable file.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace lexorin::test
