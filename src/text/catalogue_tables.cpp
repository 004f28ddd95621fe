/*
 * Maps a language index to its compiled-in fill table and holds the Polish texts that stand in for
 * interface pictures. PolishPictureText looks up a picture by catalogue index with a linear scan
 * of a constant array. PolishCovers returns named pictures that belong to no single entry. Both
 * return pointers or views into string literals, so the results stay valid for the whole program.
 */
#include "text/catalogue_tables.h"

#include "text/catalogue_fills.h"

namespace lexorin {

// These numbers match the Language constants in catalogue.h. The address of each referenced table
// is returned, and index 5, negatives and anything above 7 give nullptr.
const CatalogueFill* CatalogueFillTable(int languageIndex) {
    switch (languageIndex) {
    case 0:
        return &EnglishFill();
    case 1:
        return &FrenchFill();
    case 2:
        return &GermanFill();
    case 3:
        return &SpanishFill();
    case 4:
        return &ItalianFill();
    case 6:
        return &PolishFill();
    case 7:
        return &PortugueseFill();
    default:
        return nullptr;
    }
}

namespace {

// Entry index and the Polish text its picture shows.
struct PolishPicture {
    // The catalogue entry the picture replaces.
    int index;
    // Null-terminated UTF-8 literal with static storage.
    const char* text;
};

// Entries are in rising index order with each index once. The scan returns the first match, so the
// order serves readability and not lookup.
constexpr PolishPicture PolishPictures[] = {
    {40, "Ukryj pasek narzędzi"},
    {41, "Menu główne"},
    {50, "Utwórz łamigłówkę"},
    {53, "Pokaż łamigłówkę"},
    {55, "Pokaż nagłówki"},
    {56, "Pokaż rozszerzony zestaw znaków"},
    {57, "Ukryj rozszerzony zestaw znaków"},
    {65, "Wybór języka"},
    {72, "Zapisać plik?"},
    {73, "Zapisać zmiany w"},
    {75, "Wielkość liter"},
    {79, "Wielkie litery"},
    {80, "Małe litery"},
    {86, "Co chcesz zaszyfrować?"},
    {87, "Jak zaszyfrować?"},
    {88, "Tylko samogłoski"},
    {89, "Tylko spółgłoski"},
    {91, "Przesuń litery o"},
    {92, "miejsc(e) do przodu"},
    {93, "Losowe pomieszanie"},
    {96, "Wypełnić puste pola?"},
    {98, "Ścisły"},
    {100, "Wypełnij znakiem"},
    {102, "Kratki w pionie"},
    {103, "(Puste = bez wypełnienia)"},
    {112, "Nagłówek / instrukcje:"},
    {115, "Drukuj własne podpowiedzi"},
    {117, "Pojedyncza interlinia"},
    {118, "Podwójna interlinia"},
    {120, "Nagłówek odpowiedzi"},
    {121, "Nagłówki"},
    {122, "Nagłówek / instrukcje karty pracy:"},
    {125, "Tworzenie kopii zapasowej Lexorin"},
    {126, "Przykład"},
    {138, "Kopiuj ramkę z podpowiedziami"},
    {140, "Kopiuj odpowiedzi"},
    {142, "Kopiuj łamigłówkę"},
    {145, "Tworzenie łamigłówki"},
    {147, "Dopasowane wyrazy"},
    {148, "Więcej"},
    {150, "Przykro mi! Udało mi się zmieścić tylko"},
    {154, "Wpisz wyrazy, które mają się pojawić w łamigłówce."},
    {155, "Wpisz podpowiedź do każdego wyrazu."},
    {174, "Kliknij litery, aby je zaznaczyć"},
    {177, "Zaznaczone litery zostaną wydrukowane na karcie pracy"},
    {183, "Wpisz tekst, który ma się pojawić w labiryncie."},
    {185, "Tekst jest za długi!"},
    {186, "Za mało miejsca na twój tekst."},
    {187, "Spróbuj większej ramki lub skróć tekst."},
    {188, "Spróbuj skrócić tekst."},
    {189, "Zacznij od lewego górnego rogu. Podążając za linią liter, spróbuj odczytać tekst."},
    {190, "Zacznij od lewego górnego rogu. Poruszając się w prawo, w lewo, w górę lub w dół, spróbuj odczytać tekst."},
    {191, "Może pomóc rysowanie linii po drodze, bo żadna litera nie jest użyta dwa razy."},
    {192, "Przykro mi, nie udało się!"},
    {193, "Albo przełącz na Ścisły."},
    {194, "Ramka jest za mała!"},
    {195, "Ramka jest za duża!"},
    {196, "Wpisz tekst, który chcesz pomieszać."},
    {201, "Wpisz wyrazy, które chcesz pomieszać."},
    {202, "Tutaj pojawią się pomieszane wyrazy."},
    {204, "Nie przepisuj tu ponownie listy wyrazów. Używaj tych pól tylko wtedy, gdy chcesz mieć osobne podpowiedzi."},
    {214, "Najmniejszy możliwy"},
    {233, "Wypełnienie"},
    {235, "Określone"},
    {241, "Wyczyść"},
    {246, "Przeciągnij litery, aby ułożyć je w kolejności."},
    {247, "Liczba pozostałych znaków:"},
    {248, "Wpisz tekst lub wyrazy"},
    {249, "Wypełnienie tła"},
    {250, "Kolor tła"},
    {251, "Nie znaleziono pliku kształtu!"},
    {252, "Własny kształt"},
    {254, "Aby w pełni docenić możliwości tego programu, zalecamy obejrzenie krótkiej prezentacji wideo i pobranie "
          "przykładowych kart pracy z naszej strony internetowej."},
};

} // namespace

const char* PolishPictureText(int index) {
    // Linear search over the whole array on every call; the array is small and constant.
    for (const PolishPicture& picture : PolishPictures) {
        if (picture.index == index) {
            return picture.text;
        }
    }
    // A null result tells InterfaceText to fall back to the catalogue entry.
    return nullptr;
}

const std::vector<PolishCover>& PolishCovers() {
    // The vector is built once, on first call, by a thread-safe function-local static. Its
    // string_views point at literals, so they never dangle. Names are keys, not catalogue indexes,
    // and the same text can appear under several names.
    static const std::vector<PolishCover> covers = {
        {"FrontPage.ComOption(20)", "Krzyżówka"},
        {"FrontPage.ComOption(21)", "Znajdź wyrazy"},
        {"FrontPage.ComOption(24)", "Łamacz kodów"},
        {"FrontPage.ToolTip(18)", "Wybór języka"},
        {"ToolTip(0)", "Ukryj pasek narzędzi"},
        {"ToolTip(1)", "Menu główne"},
        {"ToolTip(10)", "Utwórz łamigłówkę"},
        {"ToolTip(12)", "Pokaż łamigłówkę"},
        {"ToolTip(14)", "Pokaż nagłówki"},
        {"ToolTip(15)", "Pokaż rozszerzony zestaw znaków"},
        {"ToolTip(18)", "Wybór języka"},
        {"ToolTip(19)", "Ukryj rozszerzony zestaw znaków"},
        {"Maze.ToolTip(20)", "Wpisz tekst, który ma się pojawić w labiryncie."},
        {"Code.ToolTip(20)", "Wpisz tekst do zaszyfrowania"},
        {"TextScrambler.ToolTip(20)", "Wpisz tekst, który chcesz pomieszać."},
        {"SaveBox.Cover1", "Zapisać zmiany w pliku?"},
        {"Code.SolutionLabel", "Rozwiązanie:"},
        {"CodeOptions.Label2.VowelsOnly", "Przekłud"},
        {"CodeOptions.Label2.Uncoded", "Przykład"},
        {"Help.Command2b", "Dalej"},
    };
    // The reference stays valid for the rest of the program.
    return covers;
}

} // namespace lexorin
