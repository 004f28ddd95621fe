// The settings file and the window-free steps of start-up.

#include "shell/settings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fstream>

using namespace lexorin;

namespace {

// Raw bytes are compared, so the CR LF endings and the spaces around numbers count.
std::string ReadAll(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// Binary mode keeps each row's "\r\n" exactly as written on every platform.
void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstRun();
    void settingsFiles_data();
    void settingsFiles();
    void folderWithCommaReadsBack();
    void finishStartupCopiesFonts();
    void unwritableSettingsAreSilent();

private:
    // Replaced on each init; the old temporary folder is deleted with it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::string settingsPath_;
};

// Runs before each test. It points the config directory at a fresh folder, so every test starts
// without a settings file and StartProgram looks for winlxx.dat there.
void TestShell::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("LEXORIN_CONFIG_DIR", dir_->path().toUtf8());
    settingsPath_ = dir_->filePath("winlxx.dat").toStdString();
}

void TestShell::firstRun() {
    AppState state;
    // With no file, nothing is read, the selector is shown and the defaults are written at once.
    const auto result = StartProgram(state, "/opt/lexorin/bin", "/opt/lexorin/data");
    QVERIFY(!result.settingsRead);
    QVERIFY(result.showLanguageSelector);
    QCOMPARE(state.SettingsFile, settingsPath_);
    QCOMPARE(state.RoutesFolder, std::string("/opt/lexorin/data/Routes/"));
    // Eight lines: language -2, the user folder, Verdana, size 11, then four zeros. A number that
    // is not negative gets a leading space, and every number gets a trailing one.
    const std::string expected = "-2 \r\n" + state.UserFolder + "\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    QCOMPARE(ReadAll(settingsPath_), expected);
    QCOMPARE(state.CurrentFolder, state.UserFolder);

    // The selector's choice is written, and the next start reads it and asks nothing.
    state.LanguageIndex = LanguageFrench;
    // The chosen language is written, so a fresh AppState reads it back on the second start.
    WriteSettings(state);
    AppState next;
    const auto again = StartProgram(next, "/opt/lexorin/bin", "/opt/lexorin/data");
    QVERIFY(again.settingsRead);
    QVERIFY(!again.showLanguageSelector);
    QCOMPARE(int(next.LanguageIndex), int(LanguageFrench));
}

void TestShell::settingsFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("selector");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("tipDismissed");
    QTest::addColumn<bool>("rewritten");

    // Eight good lines: -1 reads as true for bold and for the tip, and 0 as false. Nothing
    // changes, so the file stays untouched.
    QTest::newRow("complete") << QByteArray(" 2 \r\n/home/t/docs/\r\nArial\r\n 14 \r\n-1 \r\n 0 \r\n 255 \r\n-1 \r\n")
                              << false << 2 << "Arial" << 14 << true << false << 255 << true << false;
    // With "C:" as the folder line, every value falls back to its default and the selector is
    // shown.
    QTest::newRow("short folder line") << QByteArray(" 0 \r\nC:\r\nArial\r\n 14 \r\n") << true << -2 << "Verdana"
                                       << 11 << false << false << 0 << false << true;
    // Five lines: the values up to bold are kept, the rest take their defaults, and the file is
    // rewritten.
    QTest::newRow("stops after line 5") << QByteArray(" 4 \r\n/home/t/docs/\r\nArial\r\n 14 \r\n-1 \r\n") << false
                                        << 4 << "Arial" << 14 << true << false << 0 << false << true;
    // Text where the size belongs resets the size to 11 but keeps the language and the font name.
    QTest::newRow("text where a number belongs")
        << QByteArray(" 3 \r\n/home/t/docs/\r\nArial\r\nbig\r\n") << false << 3 << "Arial" << 11 << false << false
        << 0 << false << true;
    QTest::newRow("empty file") << QByteArray() << true << -2 << "Verdana" << 11 << false << false << 0 << false
                                << true;
    // Language 9 is not accepted: the selector is shown and the language is -2, yet the font lines
    // are still kept.
    QTest::newRow("unknown language asks again")
        << QByteArray(" 9 \r\n/home/t/docs/\r\nArial\r\n 14 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n") << true << -2 << "Arial"
        << 14 << false << false << 0 << false << true;
}

void TestShell::settingsFiles() {
    QFETCH(QByteArray, file);
    QFETCH(bool, selector);
    QFETCH(int, language);
    QFETCH(QString, fontName);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, colour);
    QFETCH(bool, tipDismissed);
    QFETCH(bool, rewritten);

    // Written raw, so StartProgram reads exactly these bytes.
    WriteRaw(settingsPath_, file.toStdString());
    AppState state;
    const auto result = StartProgram(state, "/opt/lexorin/bin", "/opt/lexorin/data");
    QCOMPARE(result.showLanguageSelector, selector);
    QCOMPARE(int(state.LanguageIndex), language);
    QCOMPARE(QString::fromStdString(state.DefaultFont.name), fontName);
    QCOMPARE(int(state.DefaultFont.size), fontSize);
    QCOMPARE(state.DefaultFont.bold, bold);
    QCOMPARE(state.DefaultFont.italic, italic);
    QCOMPARE(int(state.DefaultFont.colour), colour);
    QCOMPARE(state.TipBoxDismissed, tipDismissed);
    const std::string now = ReadAll(settingsPath_);
    // The file counts as rewritten when its bytes after start-up differ from the row's bytes.
    QCOMPARE(now != file.toStdString(), rewritten);
    if (rewritten) {
        QCOMPARE(now, SettingsBytes(state)); // all eight lines, from the values in memory
        QCOMPARE(int(std::count(now.begin(), now.end(), '\n')), 8);
    }
    // Only when the file was read does the current folder start at the user folder taken from it.
    if (result.settingsRead)
        QCOMPARE(state.CurrentFolder, state.UserFolder);
    else
        QVERIFY(state.CurrentFolder != "/home/t/docs/");
}

// A folder with leading spaces and a comma must come back unchanged after a write and a read.
void TestShell::folderWithCommaReadsBack() {
    AppState state;
    StartProgram(state, "/opt/lexorin/bin", "/opt/lexorin/data");
    state.LanguageIndex = LanguageGerman;
    state.UserFolder = "  /home/t/a, b/";
    WriteSettings(state);
    AppState next;
    StartProgram(next, "/opt/lexorin/bin", "/opt/lexorin/data");
    QCOMPARE(next.UserFolder, std::string("  /home/t/a, b/"));
    QCOMPARE(next.CurrentFolder, next.UserFolder);
}

// Language 1, with bold set and colour 255. FinishStartup must then copy the default font to the
// puzzle and heading fonts and load the catalogue. It must also reset the two flags set here and
// select tool 0.
void TestShell::finishStartupCopiesFonts() {
    WriteRaw(settingsPath_, " 1 \r\n/home/t/docs/\r\nArial\r\n 14 \r\n-1 \r\n 0 \r\n 255 \r\n 0 \r\n");
    AppState state;
    StartProgram(state, "/opt/lexorin/bin", "/opt/lexorin/data");
    state.KeepAllCharacters = true;
    state.WordsearchBorder = false;
    FinishStartup(state);
    QCOMPARE(state.PuzzleFont, state.DefaultFont);
    QCOMPARE(state.HeadingFont, state.DefaultFont);
    QCOMPARE(QString::fromStdString(CatalogueText(state.Catalogue, 0)), QString("Fichier"));
    QVERIFY(!state.KeepAllCharacters);
    QVERIFY(state.WordsearchBorder);
    QCOMPARE(int(state.ActiveTool), 0);
}

// No file can be created under /proc. WriteSettings must stay silent there, and ReadSettings is
// still expected to return true.
void TestShell::unwritableSettingsAreSilent() {
    AppState state;
    state.SettingsFile = "/proc/lexorin-cannot-write/winlxx.dat";
    WriteSettings(state); // nothing reported, nothing thrown
    QVERIFY(ReadSettings(state));
}

// No QApplication is made; these steps open no window.
QTEST_APPLESS_MAIN(TestShell)
#include "test_shell.moc"
