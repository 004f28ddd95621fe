// The main menu's pictures show words of the interface's language: real words written with that
// language's letters, laid out as each picture needs them, and drawn differently from English.

#include "shell/ui/tool_pictures.h"
#include "text/catalogue.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace lexorin;

namespace {

struct Alphabet {
    int language;
    const char* name;
    const char* extra;   // letters beyond A-Z
    const char* unused;  // letters of A-Z the language's own words do not use
};

const Alphabet Alphabets[] = {
    {LanguageEnglish, "English", "", ""},
    {LanguageFrench, "French", "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", ""},
    {LanguageGerman, "German", "ÄÖÜß", ""},
    {LanguageSpanish, "Spanish", "ÁÉÍÑÓÚÜ", ""},
    {LanguageItalian, "Italian", "ÀÈÉÌÍÎÒÓÙÚ", "JKWXY"},
    {LanguagePolish, "Polish", "ĄĆĘŁŃÓŚŹŻ", "QVX"},
    {LanguagePortuguese, "Portuguese", "ÁÂÃÀÇÉÊÍÓÔÕÚ", ""},
};

QStringList Texts(const ToolPictureWords& w) {
    QStringList texts;
    for (const char* row : w.crossword)
        texts << QString::fromUtf8(row);
    for (const char* row : w.wordsearch)
        texts << QString::fromUtf8(row);
    texts << QString::fromUtf8(w.scrambled) << QString::fromUtf8(w.answer) << QString::fromUtf8(w.maze)
          << QString::fromUtf8(w.code);
    for (const char* line : w.textLines)
        texts << QString::fromUtf8(line);
    return texts;
}

QImage Picture(int tool, int language) {
    QImage image(240, 190, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawToolPicture(painter, tool, QRectF(0, 0, 240, 190), language);
    return image;
}

} // namespace

class TestToolPictures : public QObject {
    Q_OBJECT

private slots:
    void wordsOfTheLanguage_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Alphabets)); ++i)
            QTest::newRow(Alphabets[i].name) << i;
    }

    // Every letter belongs to the language, and the layouts hold: seven cells a row, the crossing
    // words written in, nineteen letters for the maze, six in code, the answer's letters among the
    // shaken ones.
    void wordsOfTheLanguage() {
        QFETCH(int, index);
        const Alphabet& alphabet = Alphabets[index];
        const ToolPictureWords& words = PictureWords(alphabet.language);
        const QString extra = QString::fromUtf8(alphabet.extra);
        bool accented = false;
        for (const QString& text : Texts(words))
            for (QChar c : text) {
                if (c == '.' || c == ' ')
                    continue;
                const QChar upper = c.toUpper();
                const bool plain = upper >= 'A' && upper <= 'Z';
                accented = accented || !plain;
                QVERIFY2((plain && !QString(alphabet.unused).contains(upper)) || extra.contains(upper),
                         qPrintable(QString("'%1' in \"%2\"").arg(c).arg(text)));
            }
        // Each language but English shows some of its own letters.
        QCOMPARE(accented, alphabet.language != LanguageEnglish);

        for (const char* row : words.crossword)
            QCOMPARE(QString::fromUtf8(row).size(), 7);
        const QString across = QString::fromUtf8(words.crossword[1]);
        QVERIFY(!across.left(6).contains('.'));
        for (const char* row : words.crossword)
            QVERIFY(QString::fromUtf8(row).at(2) != '.');
        for (const char* row : words.wordsearch) {
            QCOMPARE(QString::fromUtf8(row).size(), 7);
            QVERIFY(!QString::fromUtf8(row).contains('.'));
        }
        QCOMPARE(QString::fromUtf8(words.maze).size(), 19);
        QCOMPARE(QString::fromUtf8(words.code).size(), 6);
        QString shaken = QString::fromUtf8(words.scrambled);
        QCOMPARE(shaken.size(), 6);
        for (QChar c : QString::fromUtf8(words.answer)) {
            QVERIFY2(shaken.contains(c), qPrintable(QString(c)));
            shaken.remove(shaken.indexOf(c), 1);
        }
    }

    // No translation keeps an English sample, and every picture is drawn with the language's words.
    void picturesDifferFromEnglish() {
        const QStringList english = Texts(PictureWords(LanguageEnglish));
        for (const Alphabet& alphabet : Alphabets) {
            if (alphabet.language == LanguageEnglish)
                continue;
            const QStringList texts = Texts(PictureWords(alphabet.language));
            for (int i = 0; i < texts.size(); ++i)
                if (texts[i].count('.') < 4) // a crossword row of one letter may match by chance
                    QVERIFY2(texts[i] != english[i], qPrintable(QString("%1: %2").arg(alphabet.name, texts[i])));
            for (int tool = 0; tool < 6; ++tool) {
                // Under LEXORIN_SCREENSHOTS=<folder> the pictures are kept for a look.
                if (const QString folder = qEnvironmentVariable("LEXORIN_SCREENSHOTS"); !folder.isEmpty())
                    Picture(tool, alphabet.language).save(QString("%1/picture-%2-%3.png").arg(folder, alphabet.name).arg(tool));
                QVERIFY2(Picture(tool, alphabet.language) != Picture(tool, LanguageEnglish),
                         qPrintable(QString("%1 tool %2").arg(alphabet.name).arg(tool)));
            }
        }
        // A language without a table of its own draws the English words.
        QCOMPARE(Picture(2, 5), Picture(2, LanguageEnglish));
    }
};

QTEST_MAIN(TestToolPictures)
#include "test_tool_pictures.moc"
