/*
 * Checks the catalogue fill tables of the seven languages. It checks that every entry is set and
 * is valid UTF-8, and that the texts fixed per language and index match. It also checks where line
 * feeds, empty entries and leading spaces may stand, and checks the Polish entries shown as
 * pictures, with their picture texts and named covers. Finally it applies the spelling,
 * punctuation, untranslated-English and capitalisation rules to each translation. Tables indexed
 * by column pair each language's LanguageIndex with its name, and the _data slots expand the row
 * tables into one QTest row per language and index.
 */
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <cstring>

#include "language_checks.h"
#include "text/catalogue_tables.h"

using namespace lexorin;

namespace {

// Column order of the tables below, and the LanguageIndex of each column.
constexpr int LanguageIndices[] = {0, 1, 2, 3, 4, 6, 7};
// Indexed by column, like LanguageIndices; the loops below walk both arrays up to 7.
constexpr const char* LanguageNames[] = {"English", "French", "German", "Spanish", "Italian", "Polish", "Portuguese"};
// These two are LanguageIndex values, not columns: Polish is language 6 but stands in column 5.
constexpr int English = 0;
constexpr int Polish = 6;

// Dereferences the table without a null check, so language must come from LanguageIndices; index
// must lie within 0 to CatalogueSize - 1, the size everyLanguageSetsEveryEntry pins.
QString entry(int language, int index) {
    return QString::fromUtf8((*CatalogueFillTable(language))[static_cast<std::size_t>(index)]);
}

// texts[k] belongs to the language in column k of LanguageIndices, so a row holds one text per
// column.
struct AllLanguageRow {
    int index;
    const char* texts[7];
};

// Rows fixed in every language, as the catalogue's keys give them (quirks included).
const AllLanguageRow AllLanguageRows[] = {
    {0, {"File", "Fichier", "Datei", "Archivo", "File", "Plik", "Arquivo"}},
    {1, {"New", "Nouveau", "Neu", "Nuevo", "Nuovo", "Nowy", "Novo"}},
    {2, {"Open", "Ouvrir", "Öffnen", "Abrir", "Apri", "Otwórz", "Abrir"}},
    {3, {"Save", "Enregistrer", "Speichern", "Guardar", "Salva", "Zapisz", "Salvar"}},
    {4,
     {"Save As", "Enregistrer sous", "Speichern unter", "Guardar como", "Salva con nome", "Zapisz jako",
      "Salvar como"}},
    {5, {"Print", "Imprimer", "Drucken", "Imprimir", "Stampa", "Drukuj", "Imprimir"}},
    {6,
     {"Print Solution", "Imprimer les solutions", "Lösung drucken", "Imprimir respuestas", "Stampa le risposte",
      "Drukuj odpowiedzi", "Imprimir respostas"}},
    {7,
     {"Main Menu", "Menu principal", "Hauptmenü", "Menú principal", "Menu principale", "Menu główne",
      "Menu principal"}},
    {8, {"Exit", "Quitter", "Beenden", "Salir", "Esci", "Zakończ", "Sair"}},
    {9, {"Edit", "Édition", "Bearbeiten", "Editar", "Modifica", "Edycja", "Editar"}},
    {10, {"Undo", "Annuler", "Rückgängig", "Deshacer", "Annulla", "Cofnij", "Desfazer"}},
    {11, {"Copy", "Copier", "Kopieren", "Copiar", "Copia", "Kopiuj", "Copiar"}},
    {12, {"Cut", "Couper", "Ausschneiden", "Cortar", "Taglia", "Wytnij", "Recortar"}},
    {13, {"Paste", "Coller", "Einfügen", "Pegar", "Incolla", "Wklej", "Colar"}},
    {14,
     {"Make Puzzle", "Construire le jeu", "Rätsel erstellen", "Hacer pasatiempo", "Crea il puzzle", "Utwórz łamigłówkę",
      "Produzir quebra-cabeça"}},
    {18, {"View", "Affichage", "Ansicht", "Ver", "Visualizza", "Widok", "Visualizar"}},
    {26, {"Tools", "Outils", "Werkzeuge", "Herramientas", "Strumenti", "Narzędzia", "Ferramentas"}},
    {27,
     {"Crossword Maker", "Mots croisés", "Kreuzworträtsel", "Crucigrama", "Parole crociate", "Krzyżówka",
      "Palavras cruzadas"}},
    {28,
     {"WordSearch Maker", "Mots cachés", "Wortsuchrätsel", "Sopa de letras", "Ricerca di parole", "Znajdź wyrazy",
      "Caça-palavras"}},
    {29,
     {"Word Scrambler", "Mots brouillés", "Schüttelwörter", "Palabras revueltas", "Anagrammi", "Pomieszaj wyrazy",
      "Embaralhador de palavras"}},
    {30,
     {"Text Maze", "Labyrinthe", "Text-Labyrinth", "Texto en laberinto", "Labirinto di testi", "Labirynt",
      "Labirinto de texto"}},
    {31,
     {"Code Maker", "Texte codé", "Textverschlüsselung", "Texto codificado", "Crittografia", "Łamacz kodów",
      "Criptograma"}},
    {32,
     {"Text Scrambler", "Texte brouillé", "Schüttelsätze", "Texto desordenado", "Rimescolatore di testi",
      "Pomieszaj zdania", "Embaralhador de texto"}},
    {33, {"Help", "Aide", "Hilfe", "Ayuda", "Aiuto", "Pomoc", "Ajuda"}},
    {59,
     {"Crossword Maker", "Éditeur de mots croisés", "Kreuzworträtsel", "Crucigrama", "Generatore di parole crociate",
      "Krzyżówka", "Palavras cruzadas"}},
    {60,
     {"WordSearch Maker", "Éditeur de mots cachés", "Wortsuchrätsel", "Sopa de letras",
      "Generatore di ricerca di parole", "Znajdź wyrazy", "Caça-palavras"}},
    {61,
     {"Word Scrambler", "Éditeur de mots brouillés", "Schüttelwörter", "Palabras revueltas", "Generatore di anagrammi",
      "Pomieszaj wyrazy", "Embaralhador de palavras"}},
    {62,
     {"Text Maze", "Éditeur de labyrinthe", "Text-Labyrinth", "Texto en laberinto", "Labirinto di testi", "Labirynt",
      "Labirinto de texto"}},
    {63,
     {"Code Maker", "Éditeur de texte codé", "Textverschlüsselung", "Texto codificado", "Crittografia", "Łamacz kodów",
      "Criptograma"}},
    {64,
     {"Text Scrambler", "Éditeur de texte brouillé", "Schüttelsätze", "Texto desordenado", "Rimescolatore di testi",
      "Pomieszaj zdania", "Embaralhador de texto"}},
    {68, {"OK", "OK", "OK", "Aceptar", "OK", "OK", "OK"}},
    {69, {"Cancel", "Annuler", "Abbrechen", "Cancelar", "Annulla", "Anuluj", "Cancelar"}},
    {72,
     {"Save file?", "Enregistrer le fichier ?", "Datei speichern?", "¿Guardar el archivo?", "Salvare il file?", "",
      "Salvar o arquivo?"}},
    {73,
     {"Save changes to", "Enregistrer les modifications de", "Änderungen an", "¿Guardar los cambios en",
      "Salvare le modifiche a", "", "Salvar as alterações em"}},
    {110, {"Untitled", "Sans titre", "Unbenannt", "Sin título", "Senza nome", "Bez tytułu", "Sem nome"}},
    {156,
     {"File not found!", "Fichier non trouvé !", "Datei nicht gefunden!", "¡No se encuentra el archivo!",
      "File non trovato!", "Nie znaleziono pliku!", "Arquivo não encontrado!"}},
    {157,
     {"Path not found!", "Chemin non trouvé !", "Pfad nicht gefunden!", "¡No se encuentra la ruta!",
      "Percorso non trovato!", "Nie znaleziono ścieżki!", "Caminho não encontrado!"}},
    {158,
     {"File already open!", "Fichier déjà ouvert !", "Datei ist bereits geöffnet!", "¡El archivo ya está abierto!", "File già aperto!",
      "Plik jest już otwarty!", "Arquivo já aberto!"}},
    {159,
     {"Bad file name!", "Mauvais nom de fichier !", "Ungültiger Dateiname!", "¡Nombre de archivo no válido!",
      "Nome del file non corretto!", "Zła nazwa pliku!", "Nome de arquivo inválido!"}},
    {160,
     {"Disk not ready!", "Disque non prêt !", "Laufwerk nicht bereit!", "¡El disco no está listo!", "Disco non pronto!",
      "Dysk nie jest gotowy!", "O disco não está pronto!"}},
    {161,
     {"Device error!", "Erreur de périphérique !", "Gerätefehler!", "¡Error del dispositivo!", "Errore di dispositivo!",
      "Błąd urządzenia!", "Erro de dispositivo!"}},
    {162,
     {"Cannot read file!", "Fichier non lisible !", "Datei kann nicht gelesen werden!", "¡No se puede leer el archivo!",
      "Non riesco a leggere il file!", "Nie można odczytać pliku!", "Não é possível ler o arquivo!"}},
    {164,
     {"Save As", "Enregistrer sous", "Speichern unter", "Guardar como", "Salva con nome", "Zapisz jako",
      "Salvar como"}},
    {168, {"Files", "Fichiers", "Dateien", "Archivos", "File", "Pliki", "Arquivos"}},
    {171, {"Open", "Ouvrir", "Öffnen", "Abrir", "Apri", "Otwórz", "Abrir"}},
    {172,
     {"All Compatible Files", "Tous fichiers compatibles", "Alle kompatiblen Dateien", "Todos los archivos compatibles",
      "Tutti i file compatibili", "Wszystkie zgodne pliki", "Todos os arquivos compatíveis"}},
    {175, {"Error!", "Erreur !", "Fehler!", "¡Error!", "Errore!", "Błąd!", "Erro!"}},
    {207,
     {"Error writing file!", "Erreur d'écriture", "Fehler beim Speichern!", "¡Error al escribir el archivo!",
      "Errore nella scrittura del file!", "Błąd przy zapisywaniu pliku!", "Erro ao gravar arquivo!"}},
    {213, {"", "", "speichern", "", "", "", ""}},
    {223, {"Yes", "Oui", "Ja", "Sí", "Sì", "Tak", "Sim"}},
    {224, {"No", "Non", "Nein", "No", "No", "Nie", "Não"}},
    {265,
     {"Worksheet pack…", "Lot de fiches…", "Arbeitsblatt-Paket…", "Paquete de fichas…", "Pacchetto di schede…",
      "Pakiet kart pracy…", "Pacote de fichas…"}},
};

// A text fixed for one language only; language is a LanguageIndex, not a column, so Polish is 6
// here.
struct GivenText {
    int language;
    int index;
    const char* text;
};

// Two-line captions and other texts fixed outside the all-language rows.
const GivenText GivenTexts[] = {
    {1, 92, "place(s)\nen avant"},
    {4, 92, "posto/i\nin avanti"},
    {1, 138, "Copier la boîte\n de définitions"},
    {2, 138, "Hinweiskasten\n kopieren"},
    {3, 138, "Copiar casilla de\n claves"},
    {4, 138, "Copia la tabella con\n le definizioni"},
    {7, 138, "Copiar\n caixa de dicas"},
    {7, 142, "Copiar\n quebra-cabeça"},
    {1, 205, "Définitions\n(pas obligatoire)"},
    {6, 205, "Podpowiedzi\n(opcjonalnie)"},
    {1, 155, "Introduisez une définition pour chaque mot."},
    {1, 187, "Essayez une plus grande boîte ou raccourcissez le texte."},
    {1, 216, "Toutes les lettres"},
    {4, 155, "Inserisci una definizione per ciascuna parola."},
    {4, 187, "Prova un riquadro più grande o accorcia il testo."},
    {4, 219, "Foglio con le risposte"},
    {4, 250, "Colore dello sfondo"},
    {2, 249, "Hintergrund füllen"},
    {6, 234, "losowo"},
};

// Polish entries shown as pictures: empty in the table, or spaces that keep the control's size.
const int PolishEmpty[] = {40,  41,  50,  53,  55,  56,  57,  65,  72,  73,  92,  102, 103, 112,
                           120, 121, 122, 125, 126, 145, 154, 155, 174, 177, 183, 185, 186, 187,
                           188, 189, 190, 191, 192, 193, 194, 195, 196, 201, 202, 204, 213, 254};
// Indices whose Polish entry must consist of spaces only; polishPictureEntries also fails on any
// space run at an index not listed here.
const int PolishSpaceRuns[] = {79,  80,  88,  89,  91,  93,  98,  100, 115, 117, 118, 138, 140, 142,
                               147, 150, 214, 233, 235, 241, 246, 247, 248, 249, 250, 251, 252};

// An empty text is not a run, which keeps PolishEmpty and PolishSpaceRuns apart. For example, "
// " counts 3 spaces out of 3 and gives true, while " a" counts 1 out of 2 and gives false.
bool isSpaceRun(const QString& text) {
    return !text.isEmpty() && text.count(QLatin1Char(' ')) == text.size();
}

} // namespace

// Each private slot is one QTest case; a slot ending in _data supplies rows, and its namesake runs
// once per row.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageSetsEveryEntry_data();
    void everyLanguageSetsEveryEntry();
    void otherIndicesHaveNoTable();
    void allLanguageRows_data();
    void allLanguageRows();
    void givenTexts_data();
    void givenTexts();
    void lineFeedsOnlyWhereGiven();
    void emptyEntriesStayEmpty();
    void leadingSpaceEntries();
    void polishPictureEntries();
    void polishSingleLetters();
    void polishHasItsDiacritics();
    void punctuationSpacing();
    void polishPictureTexts();
    void polishCovers();
    void noEnglishLeftInTranslations();
    void sentenceCaseCaptions();
};

// One row per column, named after the language and carrying its LanguageIndex, so a failure names
// the language.
void TestCatalogue::everyLanguageSetsEveryEntry_data() {
    QTest::addColumn<int>("language");
    for (int i = 0; i < 7; ++i) {
        QTest::newRow(LanguageNames[i]) << LanguageIndices[i];
    }
}

void TestCatalogue::everyLanguageSetsEveryEntry() {
    QFETCH(int, language);
    const CatalogueFill* table = CatalogueFillTable(language);
    QVERIFY(table != nullptr);
    // The table must hold exactly CatalogueSize entries, the bound that every loop in this test
    // walks.
    QCOMPARE(static_cast<int>(table->size()), CatalogueSize);
    for (int i = 0; i < CatalogueSize; ++i) {
        const char* text = (*table)[static_cast<std::size_t>(i)];
        // A null pointer means the table left the entry unset; the message names the failing
        // index.
        QVERIFY2(text != nullptr, qPrintable(QStringLiteral("entry %1 not set").arg(i)));
        // Valid UTF-8 survives a round trip unchanged.
        QCOMPARE(QString::fromUtf8(text).toUtf8(), QByteArray(text));
    }
}

void TestCatalogue::otherIndicesHaveNoTable() {
    // 5 is the gap between Italian (4) and Polish (6), and 8 lies past Portuguese (7); like the
    // negative values, each must give no table.
    for (int language : {-2, -1, 5, 8, 100}) {
        QVERIFY2(CatalogueFillTable(language) == nullptr, qPrintable(QString::number(language)));
    }
}

void TestCatalogue::allLanguageRows_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    for (const AllLanguageRow& row : AllLanguageRows) {
        for (int i = 0; i < 7; ++i) {
            // Rows are named index/language, for example "27/Polish", so a failing row shows
            // exactly which cell differs.
            QTest::addRow("%d/%s", row.index, LanguageNames[i])
                << LanguageIndices[i] << row.index << QString::fromUtf8(row.texts[i]);
        }
    }
}

void TestCatalogue::allLanguageRows() {
    QFETCH(int, language);
    QFETCH(int, index);
    QFETCH(QString, expected);
    // An empty text in a row, such as Polish 72 and 73 or every language but German at 213,
    // demands an empty entry.
    QCOMPARE(entry(language, index), expected);
}

void TestCatalogue::givenTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    for (const GivenText& given : GivenTexts) {
        // Rows are named index/LanguageIndex, for example "92/1" for French entry 92, since
        // GivenText holds no column.
        QTest::addRow("%d/%d", given.index, given.language)
            << given.language << given.index << QString::fromUtf8(given.text);
    }
}

void TestCatalogue::givenTexts() {
    QFETCH(int, language);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(entry(language, index), expected);
}

void TestCatalogue::lineFeedsOnlyWhereGiven() {
    QSet<QPair<int, int>> allowed;
    for (const GivenText& given : GivenTexts) {
        // Only given texts that contain a line feed become allowed (LanguageIndex, index) pairs,
        // so a new two-line caption must first be added to GivenTexts.
        if (std::strchr(given.text, '\n') != nullptr) {
            allowed.insert({given.language, given.index});
        }
    }
    // Every language and index is scanned, so a line feed anywhere else fails and the message
    // names the language and entry.
    for (int language : LanguageIndices) {
        for (int i = 0; i < CatalogueSize; ++i) {
            if (entry(language, i).contains(QLatin1Char('\n'))) {
                QVERIFY2(allowed.contains({language, i}),
                         qPrintable(QStringLiteral("language %1 entry %2 has a line feed").arg(language).arg(i)));
            }
        }
    }
}

void TestCatalogue::emptyEntriesStayEmpty() {
    // An entry without English text is empty everywhere, apart from the German end of the save question.
    for (int i = 0; i < CatalogueSize; ++i) {
        if (!entry(English, i).isEmpty()) {
            continue;
        }
        for (int language : LanguageIndices) {
            // Entry 213 is the one exception: English leaves it empty, while German holds
            // "speichern", matching row 213 of AllLanguageRows.
            const QString expected = (language == 2 && i == 213) ? QStringLiteral("speichern") : QString();
            QVERIFY2(entry(language, i) == expected,
                     qPrintable(QStringLiteral("language %1 entry %2").arg(language).arg(i)));
        }
    }
    // Pins the known empty English entries, so giving one of them English text fails here rather
    // than quietly excusing that index from the check above.
    for (int i : {36, 123, 130, 137, 149, 209, 210, 213, 225, 231, 257, 258, 259, 260}) {
        QVERIFY2(entry(English, i).isEmpty(), qPrintable(QString::number(i)));
    }
}

void TestCatalogue::leadingSpaceEntries() {
    // The leading space is part of the English text itself, not padding added around it.
    QCOMPARE(entry(English, 237), QStringLiteral(" Standard"));
    QCOMPARE(entry(English, 256), QStringLiteral(" Don't show this again"));
    for (int language : LanguageIndices) {
        for (int i : {237, 256}) {
            const QString text = entry(language, i);
            // Every language must keep exactly one leading space followed by a non-space, so both
            // a dropped space and a doubled one fail; the size check guards text.at(1).
            QVERIFY2(text.size() > 1 && text.startsWith(QLatin1Char(' ')) && text.at(1) != QLatin1Char(' '),
                     qPrintable(QStringLiteral("language %1 entry %2: '%3'").arg(language).arg(i).arg(text)));
        }
    }
}

void TestCatalogue::polishPictureEntries() {
    // Each index in PolishEmpty must give an empty Polish entry; a space run there fails, because
    // isSpaceRun and isEmpty exclude each other.
    for (int i : PolishEmpty) {
        QVERIFY2(entry(Polish, i).isEmpty(), qPrintable(QString::number(i)));
    }
    for (int i : PolishSpaceRuns) {
        QVERIFY2(isSpaceRun(entry(Polish, i)), qPrintable(QString::number(i)));
    }
    // Spaces elsewhere in Polish would leave a blank control with no picture over it.
    QSet<int> runs(std::begin(PolishSpaceRuns), std::end(PolishSpaceRuns));
    // The reverse check makes PolishSpaceRuns complete as well as correct: any space run outside
    // it fails.
    for (int i = 0; i < CatalogueSize; ++i) {
        if (!runs.contains(i)) {
            QVERIFY2(!isSpaceRun(entry(Polish, i)), qPrintable(QString::number(i)));
        }
    }
}

void TestCatalogue::polishSingleLetters() {
    // Each of these Polish entries holds one letter; polishPictureTexts then checks that the
    // letter appears in its picture text.
    const QList<QPair<int, QString>> letters = {{75, "w"}, {86, "h"}, {87, "j"}, {96, "e"}, {148, "c"}};
    for (const auto& [index, letter] : letters) {
        QCOMPARE(entry(Polish, index), letter);
    }
}

void TestCatalogue::polishHasItsDiacritics() {
    // Forms that lost their Polish letters; none may be left beside the real ones, in the entries or
    // in the texts Polish shows in place of an entry.
    for (int i = 0; i < CatalogueSize; ++i) {
        // PolishPictureText gives nullptr for entries without a picture text, and
        // QString::fromUtf8 turns that into an empty string that contains no undotted form.
        for (const QString& text : {entry(Polish, i), QString::fromUtf8(PolishPictureText(i))}) {
            const QStringList undotted = test::UndottedPolishIn(text);
            QVERIFY2(undotted.isEmpty(),
                     qPrintable(QStringLiteral("entry %1: '%2' (%3)").arg(i).arg(text, undotted.join(", "))));
        }
    }
    for (const PolishCover& cover : PolishCovers()) {
        // Cover texts are sized strings read through data() and size(), so their length is passed
        // rather than relying on a terminating zero.
        const QString text = QString::fromUtf8(cover.text.data(), static_cast<qsizetype>(cover.text.size()));
        QVERIFY2(test::UndottedPolishIn(text).isEmpty(), qPrintable(text));
    }
}

void TestCatalogue::punctuationSpacing() {
    // A space stands before "!" or "?" only in French (and in the English texts the program quotes);
    // French sets a no-break space before "!", "?", ":" and ";", never a plain one and never none.
    for (int i = 0; i < CatalogueSize; ++i) {
        // Language 1 is French; a "!", "?", ":" or ";" at the very start also fails, since no
        // no-break space can precede it.
        const QString text = entry(1, i);
        QVERIFY2(!test::LacksFrenchSpace(text), qPrintable(QStringLiteral("French entry %1: '%2'").arg(i).arg(text)));
    }
    for (std::size_t column = 0; column < std::size(LanguageIndices); ++column) {
        const int language = LanguageIndices[column];
        // English and French are skipped; the other five languages fail on a plain, no-break or
        // narrow no-break space before "!" or "?".
        if (language == English || language == 1)
            continue;
        for (int i = 0; i < CatalogueSize; ++i) {
            const QString text = entry(language, i);
            QVERIFY2(!test::HasSpaceBeforeMark(text),
                     qPrintable(QStringLiteral("%1 entry %2: '%3'").arg(LanguageNames[column]).arg(i).arg(text)));
        }
    }
}

void TestCatalogue::polishPictureTexts() {
    for (int i = 0; i < CatalogueSize; ++i) {
        const QString english = entry(English, i);
        const QString polish = entry(Polish, i);
        // Counts an entry as shown by a picture when it is empty, spaces only, or one character
        // such as the "w" at 75.
        const bool shownAsPicture = polish.trimmed().isEmpty() || polish.size() == 1;
        // Entries empty in English are empty everywhere, as emptyEntriesStayEmpty checks, so they
        // need no picture text.
        if (english.isEmpty() || !shownAsPicture) {
            continue;
        }
        const char* picture = PolishPictureText(i);
        // strlen counts bytes, so the picture text must exist and exceed one byte; a lone copied
        // letter does not pass.
        QVERIFY2(picture != nullptr && std::strlen(picture) > 1, qPrintable(QStringLiteral("entry %1").arg(i)));
    }
    // A single letter is the leftover accelerator of the full caption.
    for (int i : {75, 86, 87, 96, 148}) {
        // The comparison ignores case, so the entry's "w" also matches a capital W in the full
        // caption.
        QVERIFY(QString::fromUtf8(PolishPictureText(i)).contains(entry(Polish, i), Qt::CaseInsensitive));
    }
    // Entry 72 is empty in Polish (see AllLanguageRows), and its picture text carries the question
    // instead.
    QCOMPARE(QString::fromUtf8(PolishPictureText(72)), QStringLiteral("Zapisać plik?"));
    QCOMPARE(PolishPictureText(0), nullptr);   // "Plik" is shown as text
    QCOMPARE(PolishPictureText(257), nullptr); // empty in every language
    // A negative index must give nullptr rather than any text.
    QCOMPARE(PolishPictureText(-1), nullptr);
}

void TestCatalogue::polishCovers() {
    QSet<QString> names;
    // The set catches duplicates as it fills, so each cover needs a non-empty text and a name not
    // seen before.
    for (const PolishCover& cover : PolishCovers()) {
        const QString name = QString::fromUtf8(cover.name.data(), static_cast<qsizetype>(cover.name.size()));
        QVERIFY2(!cover.text.empty(), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    // Covers that must exist by name; the names are plain ASCII, so fromLatin1 builds the same
    // QString that the UTF-8 names above produced.
    for (const char* name :
         {"FrontPage.ComOption(20)", "FrontPage.ComOption(21)", "FrontPage.ComOption(24)", "FrontPage.ToolTip(18)",
          "ToolTip(0)", "ToolTip(1)", "ToolTip(10)", "ToolTip(12)", "ToolTip(14)", "ToolTip(15)", "ToolTip(18)",
          "ToolTip(19)", "Maze.ToolTip(20)", "Code.ToolTip(20)", "TextScrambler.ToolTip(20)"}) {
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    }
}

void TestCatalogue::noEnglishLeftInTranslations() {
    // Entries a language writes as English does: words both languages share, and the program's own
    // name. Anything else equal to its English entry, or holding an English word, is left untranslated.
    const QList<QPair<QString, QList<int>>> shared = {
        {"OK", {1, 2, 4, 6, 7}},     // the button's name in every language but Spanish
        {"Options", {1}},            {"Style", {1}}, {"Alphabet", {1, 2}}, {" Standard", {1, 2}},
        {"Text", {2}},               // German "Text"
        {"No", {3, 4}},              // Spanish and Italian "no"
        {"File", {4}},               // Italian keeps "file" for a computer file
        {"Puzzle", {4}},             // Italian names the puzzle "puzzle"
    };
    // True only when this exact English text is listed for this language.
    auto sharedWith = [&](const QString& english, int language) {
        for (const auto& [word, languages] : shared)
            if (word == english && languages.contains(language))
                return true;
        return false;
    };
    // The word check finds English where it stands.
    QCOMPARE(test::EnglishWordsIn(entry(English, 154)), QStringList({"the", "words", "you", "the"}));
    for (int language : LanguageIndices) {
        if (language == English) {
            continue;
        }
        QStringList leftovers;
        for (int i = 0; i < CatalogueSize; ++i) {
            const QString english = entry(English, i);
            const QString text = entry(language, i);
            // An entry equal to its English text counts as left over unless the word is shared
            // with this language or the entry holds the program's name; entries empty in English
            // are never compared.
            if (!english.isEmpty() && text == english && !sharedWith(english, language) &&
                !english.contains(QLatin1String("Lexorin"))) {
                leftovers << QStringLiteral("%1 \"%2\"").arg(i).arg(english);
            }
            // Polish also has its picture text scanned; for other languages fromUtf8(nullptr)
            // gives an empty string, in which no English word is found.
            for (const QString& shown : {text, QString::fromUtf8(language == Polish ? PolishPictureText(i) : nullptr)})
                if (const QStringList words = test::EnglishWordsIn(shown); !words.isEmpty())
                    leftovers << QStringLiteral("%1 \"%2\" (%3)").arg(i).arg(shown, words.join(", "));
        }
        // Leftovers are gathered per language and reported together, so one failure lists every
        // untranslated entry of that language.
        QVERIFY2(leftovers.isEmpty(),
                 qPrintable(QStringLiteral("language %1: %2").arg(language).arg(leftovers.join(", "))));
    }
}

void TestCatalogue::sentenceCaseCaptions() {
    // French, Spanish, Italian, Portuguese and Polish write menu items, buttons, titles and labels in
    // sentence case: only the first word has its capital, besides the program's name. Sentences
    // (messages that quote an option by its name) are left out; so is German, which capitalises nouns.
    const QRegularExpression capitalised(QStringLiteral("[\\s/(-]\\p{Lu}"));
    QStringList faults;
    // English (0) and German (2) are left out; these are the LanguageIndex values of French,
    // Spanish, Italian, Polish and Portuguese.
    for (int language : {1, 3, 4, 6, 7}) {
        for (int i = 0; i < CatalogueSize; ++i) {
            // Polish shows some entries as the text of their picture: those are checked too.
            for (QString text : {entry(language, i), QString::fromUtf8(language == Polish ? PolishPictureText(i) : "")}) {
                // The untrimmed text is kept for the message, so leading spaces such as those of "
                // Standard" stay visible in a failure.
                const QString shown = text;
                text = text.trimmed();
                // Any text holding ".", "!", "?" or "%" is treated as a sentence and skipped
                // whole.
                if (text.contains(QRegularExpression(QStringLiteral("[.!?%]"))))
                    continue;
                // Removing the program's name lets it keep its capital wherever it stands, for
                // example after a space.
                text.replace(QLatin1String("Lexorin"), QString());
                // mid(1) drops the first character, so the opening capital is allowed. For
                // example, "Menu Principal" fails at " P", while "Menu principal" passes.
                if (text.mid(1).contains(capitalised))
                    faults << QStringLiteral("language %1 entry %2: '%3'").arg(language).arg(i).arg(shown);
            }
        }
    }
    // Faults from all languages are gathered first and reported together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, which these table checks do
// not need.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"

