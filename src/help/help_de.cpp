// The instruction pages in German.
#include "help/help_texts.h"

namespace lexorin::help {

const HelpTexts& GermanHelp() {
    static const HelpTexts texts = {{
        // General
        {R"(# Arbeiten mit Lexorin
Lexorin macht aus Ihren eigenen Wörtern und Texten Rätsel zum Ausdrucken. Wählen Sie im Hauptmenü ein Werkzeug:
- Kreuzworträtsel, Suchrätsel und Wortschüttler arbeiten mit einer Liste von Wörtern und Hinweisen.
- Textlabyrinth, Geheimschrift und Textschüttler arbeiten mit einem Text.
Tippen Sie Ihre Wörter oder Ihren Text ein und wählen Sie *Rätsel erstellen*. Das Menü *Ansicht* wechselt zwischen Eingabe und Rätsel.
Das Menü *Werkzeuge* wechselt jederzeit zu einem anderen Werkzeug. Ihre Wortliste geht mit zu den anderen Wortwerkzeugen, Ihr Text zu den anderen Textwerkzeugen: eine Liste ergibt so drei Rätsel.
*Speichern* und *Öffnen* im Menü *Datei* bewahren Ihre Arbeit; jedes Werkzeug öffnet auch die Dateien seiner zwei Partner und Textdateien.
*Hauptmenü* führt zum Anfang zurück; Lexorin fragt, bevor Änderungen verloren gehen.)",
         R"(# Sonderzeichen
Buchstaben mit Akzent, die auf Ihrer Tastatur schwer zu erreichen sind, finden Sie unter *Sonderzeichen*: Öffnen Sie sie im Menü *Ansicht* oder mit ihrer Schaltfläche und klicken Sie auf ein Zeichen, um es an der Schreibstelle einzufügen.
Die Eingabefelder nehmen nur Buchstaben an, damit die Rätsel sauber bleiben. Für Ziffern und Satzzeichen drücken Sie *Strg+D*; nochmals drücken schaltet zurück. Die Einstellung gilt, bis Lexorin beendet wird.
Die Sprache der Menüs und der Hilfe wählen Sie mit der Flaggen-Schaltfläche.
- Westeuropäische Buchstaben gibt es immer.
- Mit Polnisch oder mit dem mitteleuropäischen Zeichensatz in den Voreinstellungen lassen sich auch polnische, tschechische und andere mitteleuropäische Buchstaben tippen.)",
         nullptr},
        // Crossword Maker
        {R"(# Wörter eingeben und das Rätsel erstellen
Tippen Sie bis zu 40 Wörter ein, ein Wort pro Feld. Die Eingabetaste führt zum nächsten Feld.
Hinweise sind freiwillig: Tippen Sie neben jedes Wort einen Hinweis, wenn Sie eigene Hinweise drucken wollen.
Eine Liste lässt sich auch einfügen: ein Wort pro Zeile kopieren und *Einfügen* wählen.
Wählen Sie *Rätsel erstellen*. Lexorin probiert viele Anordnungen und behält die kompakteste; *Abbrechen* hält an und lässt Ihre Wörter unverändert.
Passen nicht alle Wörter hinein, sagt Lexorin, wie viele es sind: Wählen Sie erneut *Rätsel erstellen* oder lassen Sie ein langes Wort weg.
*Ansicht* - *Rätsel* zeigt das Kreuzworträtsel, *Ansicht* - *Wörter* die Liste. *Rückgängig* nimmt das letzte Rätsel oder die letzte Option zurück.)",
         R"(# Buchstaben auswählen, Überschriften und Drucken
Mit *Buchstaben auswählen* wählen Sie Buchstaben des fertigen Rätsels, die ein Lösungswort bilden: Sie werden in markierten Kästchen und in einer eigenen Reihe gedruckt.
*Optionen* stellt die Füllung der leeren Felder und die Schrift ein.
*Überschriften* im Menü *Ansicht* ändert Überschrift und Anweisungen des Arbeitsblatts und die Überschrift der Lösung.
*Drucken* fragt nach der Überschrift und welche Hinweise gedruckt werden:
- *Versteckte Wörter drucken* druckt die Antworten als Wortliste,
- *Eigene Hinweise drucken* druckt Ihre Hinweise,
- *Keine Hinweise* druckt nur das Gitter.
*Lösung drucken* druckt das Lösungsblatt. *Rätsel exportieren* kopiert Rätsel, Lösung oder Hinweise für die Textverarbeitung.)",
         R"(# Buchstaben auswählen
Im Fenster *Buchstaben auswählen* erscheint das Rätsel Buchstabe für Buchstabe.
- *Buchstaben anklicken, um sie hervorzuheben*: bis zu 20 Buchstaben; ein zweiter Klick nimmt einen wieder heraus.
- *OK* zeigt dann die gewählten Buchstaben: Ziehen Sie sie in die nummerierte Reihe, in der Reihenfolge des Lösungsworts.
- *Ausgewählte Kästchen nummerieren* druckt kleine Nummern in die markierten Felder, damit die Schüler wissen, wohin jeder Buchstabe gehört.
- *Zurück* führt von der Reihe zurück zum Gitter, um die Auswahl zu ändern.
*OK* übernimmt die Auswahl für das Arbeitsblatt; *Abbrechen* lässt alles wie vorher.
Das Arbeitsblatt zeigt dann die markierten Felder und eine leere Reihe für das Lösungswort, das Lösungsblatt zeigt sie ausgefüllt.)"},
        // WordSearch Maker
        {R"(# Wörter eingeben und Optionen
Tippen Sie bis zu 50 Wörter ein, eines pro Feld. Hinweise sind freiwillig: Mit Hinweisen suchen die Schüler die Wörter anhand der Hinweise.
Wählen Sie *Rätsel erstellen*, um die Wörter im Gitter zu verstecken. Ein Wort ohne Platz wird weggelassen, und Lexorin sagt, wie viele Wörter hineinpassten.
*Optionen* bestimmt, wie das Rätsel entsteht:
- *Wortrichtung*: bis zu acht Richtungen, vorwärts, rückwärts und diagonal;
- *Schreibweise*: Groß- oder Kleinbuchstaben;
- *Größe*: von 6 x 6 bis 20 x 20 Feldern;
- *Form* und *Rahmen*: das Gitter zu einer Form zuschneiden;
- *Schriftart* und *Farbe* der Buchstaben.)",
         R"(# Eigene Füllung und versteckter Text
Felder, die kein Wort belegt, werden mit Buchstaben gefüllt. Unter *Optionen* - *Füllung* wählen Sie:
- *Zufällig*: Buchstaben des gewählten *Alphabet*; mit *Ablenker* werden zusätzlich Anfänge Ihrer Wörter im Gitter verstreut, damit die Suche schwerer wird;
- *Vorgegeben*: ein versteckter Text, eine Botschaft, die die Schüler in den freien Feldern finden, wenn alle Wörter gestrichen sind.
Für einen versteckten Text nennt Lexorin die Zahl der freien Felder; der Text muss genau so viele Buchstaben haben, der Zähler läuft beim Tippen rückwärts. Ein kürzerer Text wird mit X aufgefüllt. Ein leeres Feld führt zurück zu zufälligen Buchstaben.
Ändern sich Wörter oder Größe, ändert sich auch die Zahl der freien Felder.)",
         R"(# Formen erstellen
*Formen erstellen* öffnet ein Brett mit 20 x 20 Feldern, auf dem Sie eine eigene Form zeichnen.
- Klicken Sie auf ein Feld, um es ein- oder auszuschalten. Ein Doppelklick startet das Malen: Jedes Feld, über das die Maus dann fährt, wechselt; ein weiterer Doppelklick beendet es.
- *Löschen* leert das Brett.
- *Speichern* legt die Form als Formdatei ab; *Öffnen* lädt eine frühere.
Wählen Sie in den *Optionen* des Suchrätsels *Eigene Form* und die Datei: Die Wörter werden nur in Ihrer Form versteckt. *Rahmen* ist bei einer eigenen Form nicht verfügbar.
Lassen Sie genug Felder für Ihre Wörter: Eine kleine Form fasst keine lange Liste.)"},
        // Word Scrambler
        {R"(# Wörter eingeben und schütteln
Tippen Sie bis zu 50 Wörter ein, eines pro Feld, oder fügen Sie eine Liste ein.
*Alle Wörter schütteln* mischt die Buchstaben jedes Worts; *Aktuelles Wort schütteln* mischt nur das Wort, in dem Sie stehen, so oft Sie wollen.
Die geschüttelten Wörter erscheinen neben Ihrer Liste.
*Optionen* stellt die Schreibweise (*Großbuchstaben*, *Kleinbuchstaben* oder *Wie eingegeben*), *Zeilen nummerieren*, den Zeilenabstand, Schrift und Farbe ein und schaltet *Zusätzliches Wort oder Satz* ein oder aus.
*Drucken* druckt die geschüttelten Wörter für die Schüler; *Lösung drucken* druckt sie mit den Antworten.)",
         R"(# Das zusätzliche Wort oder der Satz
*Zusätzliches Wort oder Satz* versteckt eine Botschaft in der Liste. Tippen Sie bis zu 60 Zeichen.
Jeder verschiedene Buchstabe des Satzes wird an einen Buchstaben eines Ihrer Wörter gebunden. Auf dem Arbeitsblatt bekommen diese Buchstaben eine Nummer: Haben die Schüler die Wörter geordnet, tragen sie die nummerierten Buchstaben in die Kästchen ein und lesen den Satz. Ein wiederholter Buchstabe behält seine Nummer.
Ein Buchstabe, der in keinem Ihrer Wörter vorkommt, wird so gedruckt, wie er ist.
Lassen Sie das Feld leer, um die Liste ohne Satz zu drucken.)",
         nullptr},
        // Text Maze
        {R"(# Text eingeben und Optionen
Tippen oder fügen Sie einen Text mit 10 bis 400 Buchstaben ein.
*Optionen* bestimmt das Aussehen des Labyrinths:
- *Größe des Quadrats*: *Kleinstmöglich* oder Ihre Zahl der Felder waagrecht und senkrecht (höchstens 20 x 20);
- *Kompakt* setzt die Buchstaben dicht nebeneinander; *Verteilt* lässt Platz dazwischen, und *Buchstaben in Kästchen?* zeichnet um jeden ein Kästchen;
- *Füllen mit*: ein Zeichen für die Felder, die der Text nicht braucht (leer = keine Füllung);
- *Schriftart* und *Farbe* der Buchstaben.)",
         R"(# Das Labyrinth erstellen
Wählen Sie *Rätsel erstellen*. Die Buchstaben Ihres Texts bilden eine Kette, die in der linken oberen Ecke beginnt; jeder Buchstabe steht rechts, links, über oder unter dem vorigen.
Die Schüler beginnen oben links und folgen der Kette, um den Text zu lesen. Eine Linie mitzuziehen hilft, denn kein Buchstabe wird zweimal benutzt.
Passt der Text nicht, sagt Lexorin es: Wählen Sie ein größeres Quadrat, kürzen Sie den Text oder wechseln Sie zu *Kompakt*.
*Lösung drucken* druckt das Labyrinth mit der Linie des Texts.)",
         nullptr},
        // Code Maker
        {R"(# Text eingeben und den Code wählen
Tippen oder fügen Sie den Text ein, der verschlüsselt werden soll.
*Optionen* bestimmt den Code:
- *Was verschlüsseln?*: *Alle Buchstaben*, *Nur Vokale* oder *Nur Konsonanten* (auf Wunsch *y ist ein Vokal*);
- *Wie verschlüsseln?*: *Buchstaben verschieben* um einige Stellen im Alphabet, oder eine *Zufallsmischung*, in der kein Buchstabe er selbst bleibt.
Buchstaben mit Akzent werden wie ihr einfacher Buchstabe verschlüsselt.
Wählen Sie *Rätsel erstellen*, um den verschlüsselten Text zu sehen.)",
         R"(# Buchstaben verraten
Das Rätsel zeigt den verschlüsselten Text und den Schlüssel: jeden Buchstaben des Alphabets mit seinem Code.
- *Buchstaben anklicken, um sie hervorzuheben*: Hervorgehobene Buchstaben werden als Hilfe auf das Arbeitsblatt gedruckt.
- Ein zweiter Klick nimmt einen Buchstaben zurück; ein Doppelklick auf den Schlüssel kehrt alle Wahlen um.
Einige verratene Buchstaben helfen jüngeren Schülern beim Einstieg.
*Drucken* druckt den verschlüsselten Text mit der Schlüsseltabelle; *Lösung drucken* den Text selbst. *Zeilen nummerieren* und der Zeilenabstand werden beim Drucken gewählt.)",
         nullptr},
        // Text Scrambler
        {R"(# Text eingeben und wie er geteilt wird
Tippen oder fügen Sie Ihren Text ein.
*Optionen* - *Stil* bestimmt, was geschüttelt wird:
- *Buchstaben schütteln*: die Buchstaben in jedem Wort;
- *Wörter schütteln*: die Reihenfolge der Wörter in jedem Satz;
- *Sätze schütteln*: die Reihenfolge der Zeilen des Texts.
Ein Satz endet mit Punkt, Komma, Doppelpunkt, Semikolon, Frage- oder Ausrufezeichen oder einem Zeilenumbruch; ein Satz hat höchstens 50 Wörter, ein Text höchstens 50 Sätze.)",
         R"(# Das Rätsel erstellen
Wählen Sie *Rätsel erstellen*, um den Text zu schütteln; nochmals wählen ergibt eine neue Reihenfolge.
Die Schüler bringen Buchstaben, Wörter oder Zeilen wieder in die richtige Reihenfolge.
*Drucken* druckt den geschüttelten Text; *Lösung drucken* den Text, wie Sie ihn getippt haben.
Unter *Seite einrichten* können Sie *Zeilen nummerieren* und *Einfacher Zeilenabstand* oder *Doppelter Zeilenabstand* wählen, der Platz zum Schreiben lässt.
*Text kopieren* legt den geschüttelten Text in die Zwischenablage.)",
         nullptr},
        // Printing
        {R"(# Drucken
Jedes Werkzeug druckt ein Arbeitsblatt und ein Lösungsblatt.
- *Drucken* fragt nach Überschrift und Anweisungen. *Schriftart* und *Farbe* ändern das Aussehen der Überschrift; Werkzeuge mit Hinweisen fragen, welche gedruckt werden.
- *Lösung drucken* fragt nach der Überschrift des Lösungsblatts.
- Dann öffnet sich der Druckdialog: Drucker oder PDF-Datei, Anzahl der Kopien, Papier und Ausrichtung.
*Überschriften* im Menü *Ansicht* ändert beide Überschriften jederzeit.
*Druckvorschau* zeigt die Seite vor dem Drucken: *Lösung* und *Arbeitsblatt* wechseln das Blatt, *Überschriften* und *Seite einrichten* ändern die Seite, *Drucken* druckt das gezeigte Blatt.)",
         nullptr, nullptr},
    }};
    return texts;
}

} // namespace lexorin::help
