// The instruction pages in Polish: the pages the program shows to Polish users, as real text.
#include "help/help_texts.h"

namespace lexorin::help {

const HelpTexts& PolishHelp() {
    static const HelpTexts texts = {{
        // General
        {R"(# Praca z programem Lexorin
Lexorin tworzy łamigłówki do wydruku z Twoich własnych wyrazów i tekstów. Wybierz narzędzie w menu głównym:
- krzyżówka, wyszukiwanie wyrazów i mieszanie wyrazów pracują na liście wyrazów z podpowiedziami;
- labirynt, łamacz kodów i mieszanie zdań pracują na tekście.
Wpisz wyrazy lub tekst i wybierz *Utwórz łamigłówkę*. Menu *Widok* przełącza między wpisanym tekstem a łamigłówką.
Menu *Narzędzia* w każdej chwili otwiera inne narzędzie: lista wyrazów przechodzi do pozostałych narzędzi wyrazowych, a tekst do pozostałych narzędzi tekstowych, więc z jednej listy powstają trzy łamigłówki.
*Zapisz* i *Otwórz* w menu *Plik* przechowują Twoją pracę; każde narzędzie otwiera też pliki dwóch pokrewnych narzędzi i zwykłe pliki tekstowe.
*Menu główne* wraca na początek; Lexorin pyta, zanim utracisz zmiany.)",
         R"(# Znaki specjalne
Litery z ogonkami i akcentami, trudne do wpisania z klawiatury, są w *Rozszerzony zestaw znaków*: otwórz go z menu *Widok* lub przyciskiem na pasku narzędzi i kliknij znak, aby wstawić go w miejscu pisania.
Pola wpisu przyjmują tylko litery, aby łamigłówki były czyste. Aby wpisywać także cyfry i znaki interpunkcyjne, naciśnij *Ctrl+D*; ponowne naciśnięcie przywraca filtr. Ustawienie obowiązuje do zamknięcia programu.
Język menu i pomocy wybiera się przyciskiem z flagą.
- Litery zachodnioeuropejskie są zawsze dostępne.
- Po polsku, albo z zestawem znaków środkowoeuropejskich wybranym w ustawieniach, można wpisywać także litery polskie, czeskie i inne środkowoeuropejskie: ą, ć, ę, ł, ń, ó, ś, ź, ż.)",
         nullptr},
        // Crossword Maker
        {R"(# Wpisywanie wyrazów i tworzenie krzyżówki
Wpisz do 40 wyrazów, po jednym w polu. Enter przechodzi do następnego pola.
Podpowiedzi są nieobowiązkowe: wpisz podpowiedź obok każdego wyrazu, jeśli chcesz drukować własne podpowiedzi.
Listę można też wkleić: skopiuj wyrazy, po jednym w wierszu, i wybierz *Wklej*.
Wybierz *Utwórz łamigłówkę*. Lexorin próbuje wielu układów i zostawia najbardziej zwarty; *Anuluj* przerywa i zostawia wyrazy bez zmian.
Jeśli nie wszystkie wyrazy się zmieściły, program poda, ile udało się umieścić: wybierz ponownie *Utwórz łamigłówkę* albo usuń długi wyraz.
*Widok* - *Łamigłówka* pokazuje krzyżówkę, *Widok* - *Wyrazy* wraca do listy. *Cofnij* odwołuje ostatnią krzyżówkę lub zmianę opcji.)",
         R"(# Wybieranie liter, nagłówki i drukowanie
*Wybierz litery* pozwala wskazać litery gotowej krzyżówki, które tworzą ukryte hasło: drukuje się je w zaznaczonych kratkach i w osobnym rzędzie.
*Opcje* ustawiają wypełnienie pustych kratek i czcionkę.
*Nagłówki* w menu *Widok* zmieniają nagłówek i polecenie karty pracy oraz nagłówek odpowiedzi.
*Drukuj* pyta o nagłówek i o to, jakie podpowiedzi wydrukować:
- *Drukuj ukryte wyrazy* drukuje odpowiedzi jako listę,
- *Drukuj własne podpowiedzi* drukuje wpisane przez Ciebie podpowiedzi,
- *Bez podpowiedzi* drukuje samą siatkę.
*Drukuj odpowiedzi* drukuje kartę z rozwiązaniem. *Eksportuj łamigłówkę* kopiuje krzyżówkę, rozwiązanie lub podpowiedzi do edytora tekstu.)",
         R"(# Wybieranie liter
Okno *Wybierz litery* pokazuje krzyżówkę litera po literze.
- *Kliknij litery, aby je zaznaczyć*: można wybrać do 20 liter; ponowne kliknięcie usuwa literę.
- *OK* pokazuje następnie wybrane litery: przeciągnij je do ponumerowanego rzędu, w kolejności ukrytego hasła.
- *Numeruj wybrane kratki* drukuje małe numery w zaznaczonych kratkach, aby uczniowie wiedzieli, gdzie trafia każda litera.
- *Wstecz* wraca z rzędu do krzyżówki, aby zmienić wybór liter.
*OK* zachowuje wybór dla karty pracy; *Anuluj* zostawia wszystko jak było.
Karta pracy pokazuje wtedy zaznaczone kratki i pusty rząd na hasło, a karta odpowiedzi pokazuje go wypełnionego.)"},
        // WordSearch Maker
        {R"(# Wpisywanie wyrazów i opcje
Wpisz do 50 wyrazów, po jednym w polu. Podpowiedzi są nieobowiązkowe: jeśli je wpiszesz, uczniowie szukają wyrazów na podstawie podpowiedzi.
Wybierz *Utwórz łamigłówkę*, aby ukryć wyrazy w siatce. Wyraz, dla którego zabrakło miejsca, zostaje pominięty, a program podaje, ile wyrazów się zmieściło.
*Opcje* decydują o wyglądzie łamigłówki:
- *Kierunek wyrazów*: do ośmiu kierunków, w przód, wspak i po skosie;
- *Wielkość liter*: wielkie lub małe litery;
- *Rozmiar*: od 6 x 6 do 20 x 20 kratek;
- *Kształt* i *Ramka*: przycięcie siatki do kształtu;
- *Czcionka* i *Kolor* liter.)",
         R"(# Wypełnienie i ukryty tekst
Kratki niezajęte przez wyrazy wypełnia się literami. W *Opcje* - *Wypełnienie* wybierz:
- *losowo*: litery z wybranego *Alfabet*; zaznacz też *Zmyłki*, aby rozrzucić po siatce początki Twoich wyrazów i utrudnić szukanie;
- *Określone*: ukryty tekst, wiadomość, którą uczniowie odczytają z wolnych kratek po skreśleniu wszystkich wyrazów.
Przy ukrytym tekście Lexorin podaje liczbę wolnych kratek, a tekst musi mieć dokładnie tyle liter: licznik maleje podczas pisania. Krótszy tekst zostanie uzupełniony literami X. Puste pole przywraca losowe litery.
Gdy zmienią się wyrazy lub rozmiar, zmienia się też liczba wolnych kratek.)",
         R"(# Edytor kształtów
*Edytor kształtów* otwiera planszę 20 x 20 kratek, na której rysujesz własny kształt.
- Kliknij kratkę, aby ją włączyć albo wyłączyć. Dwukrotne kliknięcie rozpoczyna malowanie: każda kratka, nad którą przejdzie mysz, zmienia się; ponowne dwukrotne kliknięcie je kończy.
- *Wyczyść* opróżnia planszę.
- *Zapisz* zapisuje kształt w pliku kształtu; *Otwórz* wczytuje zrobiony wcześniej.
W *Opcje* wyszukiwania wyrazów wybierz *Własny kształt* i plik: wyrazy zostaną ukryte tylko wewnątrz kształtu. *Ramka* jest niedostępna przy własnym kształcie.
Zostaw dość kratek na wyrazy: w małym kształcie nie zmieści się długa lista.)"},
        // Word Scrambler
        {R"(# Wpisywanie i mieszanie wyrazów
Wpisz do 50 wyrazów, po jednym w polu, albo wklej listę.
*Pomieszaj wszystkie wyrazy* miesza litery każdego wyrazu; *Pomieszaj wybrany wyraz* miesza tylko wyraz, w którym jesteś, tyle razy, ile chcesz.
Pomieszane wyrazy pojawiają się obok listy.
*Opcje* ustawiają *Wielkie litery*, *Małe litery* albo *Jak wpisano*, *Numeruj wiersze*, odstęp między wierszami, czcionkę i jej kolor oraz włączają *Dodatkowy wyraz lub zwrot*.
*Drukuj* drukuje pomieszane wyrazy dla uczniów; *Drukuj odpowiedzi* drukuje je razem z rozwiązaniem.)",
         R"(# Dodatkowy wyraz lub zwrot
*Dodatkowy wyraz lub zwrot* ukrywa w liście wiadomość. Wpisz do 60 znaków.
Każda inna litera zwrotu zostaje powiązana z jedną literą jednego z Twoich wyrazów. Na karcie pracy te litery dostają numer: gdy uczniowie ułożą wyrazy, przepisują ponumerowane litery do kratek i odczytują zwrot. Powtórzona litera zachowuje swój numer.
Litera zwrotu, której nie ma w żadnym wyrazie, zostanie wydrukowana bez zmian.
Zostaw pole puste, aby wydrukować listę bez zwrotu.)",
         nullptr},
        // Text Maze
        {R"(# Wpisywanie tekstu i opcje
Wpisz lub wklej tekst liczący od 10 do 400 liter.
*Opcje* ustawiają wygląd labiryntu:
- *Rozmiar kwadratu*: *Najmniejszy możliwy* albo własna liczba kratek w poziomie i w pionie (najwyżej 20 x 20);
- *Ścisły* ustawia litery obok siebie; *Rozproszony* zostawia między nimi miejsce, a *Litery w ramkach?* rysuje ramkę wokół każdej;
- *Wypełnij znakiem*: znak dla kratek, których tekst nie używa (puste = bez wypełnienia);
- *Czcionka* i *Kolor* liter.)",
         R"(# Tworzenie labiryntu
Wybierz *Utwórz łamigłówkę*. Litery tekstu tworzą łańcuch zaczynający się w lewym górnym rogu; każda litera leży na prawo, na lewo, nad lub pod poprzednią.
Uczniowie zaczynają w lewym górnym rogu i idą za łańcuchem, odczytując tekst. Rysowanie linii po drodze pomaga, bo żadna litera nie jest użyta dwa razy.
Jeśli tekst się nie mieści, program o tym powie: wybierz większy kwadrat, skróć tekst albo przełącz na *Ścisły*.
*Drukuj odpowiedzi* drukuje labirynt z narysowaną linią tekstu.)",
         nullptr},
        // Code Maker
        {R"(# Wpisywanie tekstu i wybór szyfru
Wpisz lub wklej tekst do zaszyfrowania.
*Opcje* decydują o szyfrze:
- *Co chcesz zaszyfrować?*: wszystkie litery, *Tylko samogłoski* albo *Tylko spółgłoski* (jeśli chcesz, *y jest samogłoską*);
- *Jak zaszyfrować?*: *Przesuń litery o* kilka miejsc do przodu w alfabecie albo *Losowe pomieszanie*, w którym żadna litera nie zostaje sobą.
Litery z ogonkami i akcentami szyfruje się jak ich podstawowe litery.
Wybierz *Utwórz łamigłówkę*, aby zobaczyć zaszyfrowany tekst.)",
         R"(# Podpowiadanie liter
Łamigłówka pokazuje zaszyfrowany tekst i klucz: każdą literę alfabetu z jej kodem.
- *Kliknij litery, aby je zaznaczyć*: zaznaczone litery zostaną wydrukowane na karcie pracy jako podpowiedź.
- Ponowne kliknięcie usuwa literę; dwukrotne kliknięcie klucza odwraca wszystkie wybory.
Kilka podanych liter pomaga młodszym uczniom zacząć.
*Drukuj* drukuje zaszyfrowany tekst z tabelą klucza; *Drukuj odpowiedzi* drukuje sam tekst. *Numeruj wiersze* i odstęp między wierszami wybiera się przy drukowaniu.)",
         nullptr},
        // Text Scrambler
        {R"(# Wpisywanie tekstu i jego podział
Wpisz lub wklej swój tekst.
*Opcje* - *Styl* wybiera, co zostanie pomieszane:
- *Pomieszaj litery*: litery w każdym wyrazie;
- *Pomieszaj wyrazy*: kolejność wyrazów w każdym zdaniu;
- *Pomieszaj zdania*: kolejność wierszy tekstu.
Zdanie kończy się kropką, przecinkiem, dwukropkiem, średnikiem, znakiem zapytania, wykrzyknikiem lub końcem wiersza; zdanie może mieć najwyżej 50 wyrazów, a tekst najwyżej 50 zdań.)",
         R"(# Tworzenie łamigłówki
Wybierz *Utwórz łamigłówkę*, aby pomieszać tekst; wybierz ponownie, aby otrzymać inną kolejność.
Uczniowie układają litery, wyrazy lub wiersze z powrotem we właściwej kolejności.
*Drukuj* drukuje pomieszany tekst; *Drukuj odpowiedzi* drukuje tekst tak, jak go wpisano.
W *Ustawienia strony* możesz włączyć *Numeruj wiersze* i wybrać *Pojedyncza interlinia* lub *Podwójna interlinia*, która zostawia miejsce na pisanie.
*Kopiuj tekst* umieszcza pomieszany tekst w schowku.)",
         nullptr},
        // Printing
        {R"(# Drukowanie
Każde narzędzie drukuje kartę pracy i kartę odpowiedzi.
- *Drukuj* pyta o nagłówek i polecenie. *Czcionka* i *Kolor* zmieniają wygląd nagłówka; narzędzia z podpowiedziami pytają, które z nich wydrukować.
- *Drukuj odpowiedzi* pyta o nagłówek karty odpowiedzi.
- Potem otwiera się okno drukarki: wybierz drukarkę lub plik PDF, liczbę kopii, papier i orientację.
*Nagłówki* w menu *Widok* zmieniają oba nagłówki w dowolnej chwili.
*Podgląd wydruku* pokazuje stronę przed drukowaniem: *Odpowiedzi* i *Karta pracy* przełączają karty, *Nagłówki* i *Ustawienia strony* zmieniają stronę, *Drukuj* drukuje pokazaną kartę.)",
         nullptr, nullptr},
    }};
    return texts;
}

} // namespace lexorin::help
