// The instruction pages in Polish. A control's name follows a word that names its kind ("przycisk",
// "okno", "opcja", "pole", "menu"), so the name itself always stands in the nominative.
#include "help/help_texts.h"

namespace lexorin::help {

// Returns the same Polish table by reference on every call. The table is a function-local static,
// so it is built on the first call only, and C++ runs that first initialisation once even when
// several threads call at the same moment. A caller may keep the reference, or any page pointer
// taken from it, for the rest of the run, because both the static and the string literals it
// points into live until the program exits.
const HelpTexts& PolishHelp() {
    // The table has eight rows, one per instruction window, in the order of the HelpWindow values
    // from the general window (0) to printing (7). Each row has three page slots. The crossword
    // and word search rows fill all three. The other six rows hold two pages and end in nullptr,
    // which marks an unused slot. Each page is a raw string literal, so every line break typed
    // inside it becomes the '\n' that separates page lines, and no quote or backslash needs
    // escaping. A page must never contain the two characters )" together, because they would end
    // the literal early.
    static const HelpTexts texts = {{
        // General
        {R"(# Praca z programem Lexorin
Lexorin tworzy łamigłówki do wydruku z twoich własnych wyrazów i tekstów. Wybierz narzędzie w menu głównym:
- narzędzia *Krzyżówka*, *Znajdź wyrazy* i *Pomieszaj wyrazy* pracują na liście wyrazów z podpowiedziami;
- narzędzia *Labirynt*, *Łamacz kodów* i *Pomieszaj zdania* pracują na tekście.
Wpisz wyrazy lub tekst i wybierz polecenie *Utwórz łamigłówkę*. Menu *Widok* przełącza między wpisanymi wyrazami lub tekstem a łamigłówką.
Menu *Narzędzia* w każdej chwili otwiera inne narzędzie: lista wyrazów przechodzi z tobą do pozostałych narzędzi wyrazowych, a tekst do pozostałych narzędzi tekstowych, więc z jednej listy powstają trzy różne łamigłówki.
Polecenia *Zapisz* i *Otwórz* w menu *Plik* przechowują twoją pracę; każde narzędzie otwiera też pliki dwóch pokrewnych narzędzi i zwykłe pliki tekstowe.
Polecenie *Menu główne* prowadzi z powrotem na początek; Lexorin pyta, zanim przepadną niezapisane zmiany.)",
         R"(# Znaki specjalne
Litery z ogonkami i akcentami, trudne do wpisania z twojej klawiatury, znajdziesz w oknie *Rozszerzony zestaw znaków*: otwórz je z menu *Widok* lub przyciskiem na pasku narzędzi i kliknij znak, aby wstawić go w miejscu pisania.
Pola wpisu przyjmują tylko litery, aby łamigłówki były czyste. Aby wpisywać także cyfry i znaki interpunkcyjne, naciśnij *Ctrl+D*; ponowne naciśnięcie przywraca poprzedni stan. Ustawienie obowiązuje do zamknięcia programu.
Język menu i pomocy wybierasz przyciskiem z flagą na pasku narzędzi lub w menu głównym.
- Litery zachodnioeuropejskie są zawsze dostępne.
- Po wybraniu języka polskiego albo środkowoeuropejskiego zestawu znaków (w menu głównym: *Widok* - *Defaults*) można wpisywać także litery polskie, czeskie i inne środkowoeuropejskie: ą, ć, ę, ł, ń, ó, ś, ź, ż.)",
         nullptr},
        // Crossword Maker
        {R"(# Wpisywanie wyrazów i tworzenie krzyżówki
Wpisz do 40 wyrazów w pola wyrazów, po jednym wyrazie w polu. Klawisz Enter przenosi do następnego pola.
Podpowiedzi są nieobowiązkowe: wpisz podpowiedź obok każdego wyrazu, jeśli chcesz wydrukować własne podpowiedzi.
Listę można też wkleić: skopiuj w innym miejscu wyrazy, po jednym w wierszu, i wybierz polecenie *Wklej*.
Wybierz polecenie *Utwórz łamigłówkę*. Lexorin próbuje wielu układów i zostawia najbardziej zwarty; przycisk *Anuluj* przerywa szukanie i zostawia wyrazy bez zmian.
Jeśli nie wszystkie wyrazy się zmieściły, program poda, ile udało się umieścić: wybierz ponownie polecenie *Utwórz łamigłówkę* albo usuń długi wyraz.
Polecenie *Widok* - *Łamigłówka* pokazuje krzyżówkę, a *Widok* - *Wyrazy* przywraca listę. Polecenie *Cofnij* cofa ostatnią krzyżówkę lub ostatnią zmianę opcji.)",
         R"(# Wybieranie liter, nagłówki i drukowanie
Polecenie *Wybierz litery* pozwala wskazać w gotowej krzyżówce litery, które tworzą ukryte hasło: drukuje się je w zaznaczonych kratkach i w osobnym rzędzie.
W oknie *Opcje* ustawiasz wypełnienie pustych kratek i czcionkę łamigłówki.
Polecenie *Nagłówki* w menu *Widok* zmienia nagłówek i instrukcje karty pracy oraz nagłówek odpowiedzi.
Polecenie *Drukuj* pyta o nagłówek i o to, jakie podpowiedzi wydrukować:
- opcja *Drukuj ukryte wyrazy* drukuje szukane wyrazy jako listę,
- opcja *Drukuj własne podpowiedzi* drukuje wpisane przez ciebie podpowiedzi,
- opcja *Bez podpowiedzi* drukuje samą siatkę.
Polecenie *Drukuj odpowiedzi* drukuje kartę odpowiedzi. Polecenie *Eksportuj łamigłówkę* kopiuje łamigłówkę, odpowiedzi lub podpowiedzi do edytora tekstu.)",
         R"(# Wybieranie liter
Okno *Wybierz litery* pokazuje krzyżówkę litera po literze.
- Kliknij litery, które chcesz wybrać: można ich wskazać do 20; ponowne kliknięcie litery usuwa ją z wyboru.
- Przycisk *OK* pokazuje następnie wybrane litery: przeciągnij je do ponumerowanego rzędu, w kolejności liter ukrytego hasła.
- Opcja *Numeruj wybrane kratki* drukuje małe numery w zaznaczonych kratkach, aby uczniowie wiedzieli, gdzie wpisać każdą literę.
- Przycisk *Wstecz* wraca z rzędu do krzyżówki, aby zmienić wybór liter.
Przycisk *OK* zachowuje wybór dla karty pracy; przycisk *Anuluj* zostawia go bez zmian.
Karta pracy pokazuje wtedy zaznaczone kratki i pusty rząd na hasło, a karta odpowiedzi pokazuje ten rząd wypełniony.)"},
        // WordSearch Maker
        {R"(# Wpisywanie wyrazów i opcje
Wpisz do 50 wyrazów, po jednym w polu. Podpowiedzi są nieobowiązkowe: jeśli je wpiszesz, uczniowie szukają wyrazów na podstawie podpowiedzi.
Wybierz polecenie *Utwórz łamigłówkę*, aby ukryć wyrazy w siatce. Wyraz, dla którego zabrakło miejsca, zostaje pominięty, a program podaje, ile wyrazów się zmieściło.
W oknie *Opcje* ustawiasz, jak powstaje łamigłówka:
- pole *Kierunek wyrazów*: dowolny z ośmiu kierunków, w przód, wspak i po skosie;
- pole *Wielkość liter*: wielkie lub małe litery;
- pole *Rozmiar*: od 6 x 6 do 20 x 20 kratek;
- pola *Kształt* i *Ramka*: przycięcie siatki do wybranego kształtu;
- przyciski *Czcionka* i *Kolor*: wygląd liter.)",
         R"(# Wypełnienie i ukryty tekst
Kratki, których nie zajmuje żaden wyraz, wypełnia się literami. W oknie *Opcje*, w polu *Wypełnienie*, wybierz:
- opcję *losowo*: litery alfabetu wybranego w polu *Alfabet*; zaznacz też opcję *Zmyłki*, aby rozrzucić po siatce początki twoich wyrazów i utrudnić szukanie;
- opcję *Określone*: ukryty tekst, czyli wiadomość, którą uczniowie odczytają z wolnych kratek po skreśleniu wszystkich wyrazów.
Przy ukrytym tekście Lexorin podaje liczbę wolnych kratek, a tekst musi mieć dokładnie tyle liter: licznik maleje podczas pisania. Krótszy tekst zostanie uzupełniony literami X. Puste pole przywraca losowe litery.
Gdy zmienisz wyrazy lub rozmiar siatki, zmieni się też liczba wolnych kratek.)",
         R"(# Edytor kształtów
Okno *Edytor kształtów* otwiera planszę 20 x 20 kratek, na której rysujesz własny kształt.
- Kliknij kratkę, aby ją włączyć albo wyłączyć. Dwukrotne kliknięcie rozpoczyna malowanie: każda kratka, nad którą przejdzie potem mysz, zmienia stan; ponowne dwukrotne kliknięcie kończy malowanie.
- Przycisk *Wyczyść* opróżnia planszę.
- Przycisk *Zapisz* zapisuje kształt w pliku kształtu; przycisk *Otwórz* wczytuje kształt zrobiony wcześniej.
W oknie *Opcje* narzędzia *Znajdź wyrazy* wybierz opcję *Własny kształt* i plik: wyrazy zostaną ukryte tylko wewnątrz twojego kształtu. Opcja *Ramka* jest niedostępna przy własnym kształcie.
Zostaw dość kratek na wyrazy: w małym kształcie nie zmieści się długa lista.)"},
        // Word Scrambler
        {R"(# Wpisywanie i mieszanie wyrazów
Wpisz do 50 wyrazów, po jednym w polu, albo wklej listę.
Polecenie *Pomieszaj wszystkie wyrazy* miesza litery każdego wyrazu; polecenie *Pomieszaj wybrany wyraz* miesza tylko wyraz, w którym stoi kursor, więc możesz próbować, aż wynik ci się spodoba.
Pomieszane wyrazy pojawiają się obok twojej listy.
W oknie *Opcje* ustawiasz wielkość liter (*Wielkie litery*, *Małe litery* albo *Jak wpisano*), opcję *Numeruj wiersze*, odstęp między wierszami, czcionkę i jej kolor oraz włączasz lub wyłączasz pole *Dodatkowy wyraz lub zwrot*.
Polecenie *Drukuj* drukuje pomieszane wyrazy dla uczniów; polecenie *Drukuj odpowiedzi* drukuje je razem z odpowiedziami.)",
         R"(# Dodatkowy wyraz lub zwrot
Pole *Dodatkowy wyraz lub zwrot* ukrywa w liście wiadomość. Wpisz do 60 znaków.
Każda różna litera zwrotu zostaje powiązana z jedną literą jednego z twoich wyrazów. Na karcie pracy te litery dostają numer: gdy uczniowie ułożą wyrazy, przepisują ponumerowane litery do kratek i odczytują zwrot. Litera, która się powtarza, zachowuje swój numer.
Litera zwrotu, której nie ma w żadnym z twoich wyrazów, zostanie wydrukowana bez zmian.
Zostaw pole puste, aby wydrukować listę bez zwrotu.)",
         nullptr},
        // Text Maze
        {R"(# Wpisywanie tekstu i opcje
Wpisz lub wklej tekst liczący od 10 do 400 liter.
W oknie *Opcje* ustawiasz wygląd labiryntu:
- pole *Rozmiar kwadratu*: opcja *Najmniejszy możliwy* albo własna liczba kratek w poziomie i w pionie (najwyżej 20 x 20);
- opcja *Ścisły* ustawia litery tuż obok siebie; opcja *Z odstępami* zostawia między nimi miejsce, a opcja *Litery w ramkach?* rysuje ramkę wokół każdej litery;
- pole *Wypełnij znakiem*: znak dla kratek, których tekst nie używa (puste = bez wypełnienia);
- przyciski *Czcionka* i *Kolor*: wygląd liter.)",
         R"(# Tworzenie labiryntu
Wybierz polecenie *Utwórz łamigłówkę*. Litery tekstu tworzą łańcuch, który zaczyna się w lewym górnym rogu; każda litera leży na prawo, na lewo, nad lub pod poprzednią.
Uczniowie zaczynają w lewym górnym rogu i idą wzdłuż łańcucha, odczytując tekst. Pomaga rysowanie linii po drodze, bo żadna litera nie jest użyta dwa razy.
Jeśli tekst się nie mieści, program o tym powie: wybierz większy kwadrat, skróć tekst albo przełącz na opcję *Ścisły*.
Polecenie *Drukuj odpowiedzi* drukuje labirynt z linią poprowadzoną wzdłuż tekstu.)",
         nullptr},
        // Code Maker
        {R"(# Wpisywanie tekstu i wybór szyfru
Wpisz lub wklej tekst do zaszyfrowania.
W oknie *Opcje* wybierasz szyfr:
- pole *Co chcesz zaszyfrować?*: opcja *Wszystkie litery*, *Tylko samogłoski* albo *Tylko spółgłoski* (jeśli chcesz, także *y jest samogłoską*);
- pole *Jak zaszyfrować?*: opcja *Przesuń litery o* kilka miejsc do przodu w alfabecie albo opcja *Losowe pomieszanie*, w której żadna litera nie zostaje na swoim miejscu.
Litery z ogonkami i akcentami szyfruje się tak jak ich podstawowe litery.
Wybierz polecenie *Utwórz łamigłówkę*, aby zobaczyć zaszyfrowany tekst.)",
         R"(# Podpowiadanie liter
Widok łamigłówki pokazuje zaszyfrowany tekst i klucz: każdą literę alfabetu z jej kodem.
- Kliknij litery klucza, aby je zaznaczyć: zaznaczone litery zostaną wydrukowane na karcie pracy jako podpowiedź.
- Ponowne kliknięcie usuwa literę z zaznaczenia; dwukrotne kliknięcie klucza odwraca zaznaczenie.
Kilka podanych liter pomaga młodszym uczniom zacząć.
Polecenie *Drukuj* drukuje zaszyfrowany tekst z tabelą klucza; polecenie *Drukuj odpowiedzi* drukuje sam tekst. Opcję *Numeruj wiersze* i odstęp między wierszami wybiera się przy drukowaniu.)",
         nullptr},
        // Text Scrambler
        {R"(# Wpisywanie tekstu i jego podział
Wpisz lub wklej swój tekst.
W oknie *Opcje*, w polu *Styl*, wybierasz, co zostanie pomieszane:
- opcja *Pomieszaj litery*: litery w każdym wyrazie;
- opcja *Pomieszaj wyrazy*: kolejność wyrazów w każdym zdaniu;
- opcja *Pomieszaj zdania*: kolejność wierszy tekstu.
Zdanie kończy się kropką, przecinkiem, dwukropkiem, średnikiem, znakiem zapytania, wykrzyknikiem lub końcem wiersza; zdanie może mieć najwyżej 50 wyrazów, a tekst najwyżej 50 zdań.)",
         R"(# Tworzenie łamigłówki
Wybierz polecenie *Utwórz łamigłówkę*, aby pomieszać tekst; wybierz je ponownie, aby otrzymać inną kolejność.
Uczniowie układają litery, wyrazy lub wiersze z powrotem we właściwej kolejności.
Polecenie *Drukuj* drukuje pomieszany tekst; polecenie *Drukuj odpowiedzi* drukuje tekst w takiej postaci, w jakiej został wpisany.
W oknie *Ustawienia strony* możesz zaznaczyć opcję *Numeruj wiersze* i wybrać opcję *Pojedyncza interlinia* lub *Podwójna interlinia*, która zostawia miejsce na pisanie.
Polecenie *Kopiuj tekst* umieszcza pomieszany tekst w schowku.)",
         nullptr},
        // Printing
        {R"(# Drukowanie
Każde narzędzie drukuje kartę pracy i kartę odpowiedzi.
- Polecenie *Drukuj* pyta o nagłówek i instrukcje. Przyciski *Czcionka* i *Kolor* zmieniają wygląd nagłówka; narzędzia z podpowiedziami pytają, które podpowiedzi wydrukować.
- Polecenie *Drukuj odpowiedzi* pyta o nagłówek karty odpowiedzi.
- Potem otwiera się okno drukowania: wybierz drukarkę albo wydruk do pliku PDF, liczbę kopii, papier i orientację.
Polecenie *Nagłówki* w menu *Widok* w każdej chwili zmienia oba nagłówki.
Okno *Podgląd wydruku* pokazuje stronę przed drukowaniem: przyciski *Odpowiedzi* i *Karta pracy* przełączają kartę, przyciski *Nagłówki* i *Ustawienia strony* zmieniają stronę, a przycisk *Drukuj* drukuje pokazaną kartę.)",
         R"(# Pakiet kart pracy
Polecenie *Pakiet kart pracy* w menu *Plik* każdego narzędzia tworzy za jednym razem kilka łamigłówek z wpisanych wyrazów lub tekstu.
- Zaznacz narzędzia, które mają się znaleźć w pakiecie: trzy narzędzia wyrazowe dla listy wyrazów, trzy narzędzia tekstowe dla tekstu. Wpisz nagłówek, który pojawi się na każdej karcie pracy, i wybierz przycisk *OK*.
- Łamigłówki powstają jedna po drugiej; przycisk *Anuluj* przerywa pracę.
- Jeśli narzędzie nie może użyć wszystkich wyrazów, Lexorin podaje, których i dlaczego; pakiet i tak zawiera pozostałe łamigłówki.
Okno *Podgląd wydruku* pokazuje potem pakiet: najpierw wszystkie karty pracy, potem karty odpowiedzi wszystkich łamigłówek, każdą stronę z numerem u dołu.
Przycisk *Drukuj* drukuje cały pakiet jako jedno zadanie; aby zachować go jako PDF, wybierz w oknie drukowania wydruk do pliku.
Otwarty dokument pozostaje bez zmian.)",
         nullptr},
    }};
    // Inside the pages, a line that opens with "# " is a title and one that opens with "- " is a
    // list item, so an ordinary sentence must not start with either. A command name sits between
    // one pair of asterisks, so that a line splits into plain runs and names in turn, as HelpLine
    // lays out. An asterisk meant as ordinary text would be read as markup. The pages are plain
    // char literals, so the Polish letters are stored in the compiler's narrow-literal encoding,
    // which must be UTF-8 for these bytes to match what help_pages.h promises.
    return texts;
}

} // namespace lexorin::help
