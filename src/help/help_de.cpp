// The instruction pages in German.
#include "help/help_texts.h"

namespace lexorin::help {

// Builds the German instruction pages once, on the first call, into a function-local static. The
// language guarantees that this first initialisation runs once even if several threads call at the
// same time.
const HelpTexts& GermanHelp() {
    // One group per topic, in the order marked by the comments: general, the six tools, then
    // printing. A group holds up to three pages; the crossword and word search groups use all
    // three, and the others end with nullptr in the third place. Each page is a raw string
    // literal, so quotes and line breaks stay as typed. A page's first line is a heading after "#
    // ", lines that start with "- " are list items, and names between asterisks are the German
    // names of menu items and buttons.
    static const HelpTexts texts = {{
        // General
        {R"(# Arbeiten mit Lexorin
Lexorin macht aus Ihren eigenen Wörtern und Texten Rätsel zum Ausdrucken. Wählen Sie im Hauptmenü ein Werkzeug:
- *Kreuzworträtsel*, *Wortsuchrätsel* und *Schüttelwörter* arbeiten mit einer Liste von Wörtern und Hinweisen.
- *Text-Labyrinth*, *Textverschlüsselung* und *Schüttelsätze* arbeiten mit einem Text.
Tippen Sie Ihre Wörter oder Ihren Text ein und wählen Sie *Rätsel erstellen*. Das Menü *Ansicht* wechselt zwischen Ihrer Eingabe und dem Rätsel.
Über das Menü *Werkzeuge* wechseln Sie jederzeit zu einem anderen Werkzeug. Ihre Wortliste nehmen Sie zu den anderen Wortwerkzeugen mit, Ihren Text zu den anderen Textwerkzeugen: So ergibt eine Liste drei verschiedene Rätsel.
Mit *Speichern* und *Öffnen* im Menü *Datei* sichern Sie Ihre Arbeit; jedes Werkzeug öffnet auch die Dateien seiner beiden Partnerwerkzeuge und reine Textdateien.
*Hauptmenü* führt zum Anfang zurück; Lexorin fragt nach, bevor ungespeicherte Änderungen verloren gehen.)",
         R"(# Sonderzeichen
Buchstaben mit Akzent, die auf Ihrer Tastatur schwer zu erreichen sind, finden Sie unter *Sonderzeichen*: Blenden Sie sie über das Menü *Ansicht* oder mit ihrer Schaltfläche in der Symbolleiste ein und klicken Sie auf ein Zeichen, um es an der Schreibstelle einzufügen.
Die Eingabefelder nehmen nur Buchstaben an, damit die Rätsel sauber bleiben. Für Ziffern und Satzzeichen drücken Sie *Strg+D*; erneutes Drücken schaltet zurück. Die Einstellung gilt, bis Lexorin beendet wird.
Die Sprache der Menüs und der Hilfe wählen Sie mit der Flaggen-Schaltfläche in der Symbolleiste oder im Hauptmenü.
- Westeuropäische Buchstaben stehen immer zur Verfügung.
- Mit Polnisch oder mit dem mitteleuropäischen Zeichensatz, den Sie im Hauptmenü unter *Ansicht* - *Defaults* wählen, lassen sich auch polnische, tschechische und andere mitteleuropäische Buchstaben tippen.)",
         nullptr},
        // Crossword Maker
        {R"(# Wörter eingeben und das Rätsel erstellen
Tippen Sie bis zu 40 Wörter in die Wortfelder ein, ein Wort pro Feld. Mit der Eingabetaste kommen Sie ins nächste Feld.
Hinweise sind freiwillig: Tippen Sie neben jedes Wort einen Hinweis, wenn Sie eigene Hinweise drucken wollen.
Eine Liste lässt sich auch einfügen: Kopieren Sie anderswo ein Wort pro Zeile und wählen Sie *Einfügen*.
Wählen Sie *Rätsel erstellen*. Lexorin probiert viele Anordnungen und behält die kompakteste; *Abbrechen* hält an und lässt Ihre Wörter unverändert.
Passen nicht alle Wörter hinein, nennt Lexorin die Zahl der gesetzten Wörter: Wählen Sie noch einmal *Rätsel erstellen* oder lassen Sie ein langes Wort weg.
*Ansicht* - *Rätsel* zeigt das Kreuzworträtsel, *Ansicht* - *Wörter* wieder Ihre Liste. *Rückgängig* nimmt das letzte Rätsel oder die letzte geänderte Option zurück.)",
         R"(# Buchstaben auswählen, Überschriften und Drucken
Mit *Buchstaben auswählen* wählen Sie Buchstaben des fertigen Rätsels, die ein Lösungswort bilden: Sie werden in markierten Kästchen und in einer eigenen Reihe gedruckt.
*Optionen* stellt die Füllung der leeren Felder und die Schriftart des Rätsels ein.
*Überschriften* im Menü *Ansicht* ändert Überschrift und Anweisungen des Arbeitsblatts und die Überschrift der Lösung.
*Drucken* fragt nach der Überschrift und danach, welche Hinweise gedruckt werden:
- *Versteckte Wörter drucken* druckt die gesuchten Wörter als Wortliste,
- *Eigene Hinweise drucken* druckt die Hinweise, die Sie eingetippt haben,
- *Keine Hinweise* druckt nur das Gitter.
*Lösung drucken* druckt das Lösungsblatt. *Rätsel exportieren* kopiert das Rätsel, die Lösung oder die Hinweise für die Textverarbeitung.)",
         R"(# Buchstaben auswählen
Im Fenster *Buchstaben auswählen* erscheint das Kreuzworträtsel Buchstabe für Buchstabe.
- Klicken Sie die gewünschten Buchstaben an: Bis zu 20 Buchstaben sind möglich; ein zweiter Klick auf einen Buchstaben nimmt ihn wieder heraus.
- *OK* zeigt dann die gewählten Buchstaben: Ziehen Sie sie in die nummerierte Reihe, in der Reihenfolge des Lösungsworts.
- *Ausgewählte Kästchen nummerieren* druckt kleine Nummern in die markierten Kästchen, damit die Schüler wissen, wohin jeder Buchstabe gehört.
- *Zurück* führt von der Reihe zum Kreuzworträtsel zurück, um die Auswahl zu ändern.
*OK* übernimmt die Auswahl für das Arbeitsblatt; *Abbrechen* lässt sie, wie sie war.
Das Arbeitsblatt zeigt dann die markierten Kästchen und eine leere Reihe für das Lösungswort; auf dem Lösungsblatt ist sie ausgefüllt.)"},
        // WordSearch Maker
        {R"(# Wörter eingeben und die Optionen
Tippen Sie bis zu 50 Wörter ein, eines pro Feld. Hinweise sind freiwillig: Wenn Sie Hinweise eintippen, suchen die Schüler die Wörter anhand der Hinweise.
Wählen Sie *Rätsel erstellen*, um die Wörter im Gitter zu verstecken. Ein Wort, das keinen Platz findet, wird weggelassen, und Lexorin nennt die Zahl der gesetzten Wörter.
*Optionen* bestimmt, wie das Rätsel entsteht:
- *Wortrichtung*: jede der acht Richtungen, vorwärts, rückwärts und diagonal;
- *Schreibweise*: Groß- oder Kleinbuchstaben;
- *Größe*: von 6 x 6 bis 20 x 20 Feldern;
- *Form* und *Rahmen*: das Gitter auf eine Form zuschneiden;
- *Schriftart* und *Farbe* der Buchstaben.)",
         R"(# Eigene Füllung und versteckter Text
Felder, die kein Wort belegt, werden mit Buchstaben gefüllt. Unter *Optionen* - *Füllung* wählen Sie:
- *Zufällig*: Buchstaben aus dem gewählten *Alphabet*; kreuzen Sie zusätzlich *Ablenker* an, werden Anfänge Ihrer Wörter im Gitter verstreut, und die Suche wird schwieriger;
- *Vorgegeben*: ein versteckter Text, also eine Botschaft, die die Schüler in den freien Feldern finden, sobald alle Wörter durchgestrichen sind.
Für einen versteckten Text nennt Lexorin die Zahl der freien Felder, und der Text muss genau so viele Buchstaben haben: Der Zähler läuft beim Tippen rückwärts. Ein kürzerer Text wird mit X aufgefüllt. Lassen Sie das Feld leer, um zu zufälligen Buchstaben zurückzukehren.
Ändern Sie die Wörter oder die Größe des Gitters, ändert sich auch die Zahl der freien Felder.)",
         R"(# Formen erstellen
*Formen erstellen* öffnet ein Brett mit 20 x 20 Feldern, auf dem Sie Ihre eigene Form zeichnen.
- Ein Klick auf ein Feld schaltet es ein oder aus. Ein Doppelklick startet das Malen: Jedes Feld, über das die Maus dann fährt, wird umgeschaltet; ein weiterer Doppelklick beendet das Malen.
- *Löschen* leert das Brett.
- *Speichern* legt die Form als Formdatei ab; *Öffnen* lädt eine Form, die Sie früher erstellt haben.
Wählen Sie in den *Optionen* des Wortsuchrätsels *Eigene Form* und die Datei: Die Wörter werden dann nur innerhalb Ihrer Form versteckt. *Rahmen* steht bei einer eigenen Form nicht zur Verfügung.
Lassen Sie genug Felder für Ihre Wörter frei: In eine kleine Form passt keine lange Liste.)"},
        // Word Scrambler
        {R"(# Wörter eingeben und schütteln
Tippen Sie bis zu 50 Wörter ein, eines pro Feld, oder fügen Sie eine Liste ein.
*Alle Wörter schütteln* mischt die Buchstaben jedes Worts; *Aktuelles Wort schütteln* mischt nur das Wort, in dem Sie gerade stehen, sodass Sie es so oft neu mischen können, bis es Ihnen gefällt.
Die geschüttelten Wörter erscheinen neben Ihrer Liste.
*Optionen* stellt die Schreibweise (*Großbuchstaben*, *Kleinbuchstaben* oder *Wie eingegeben*), *Zeilen nummerieren*, den Zeilenabstand, die Schriftart und ihre Farbe ein und schaltet *Zusätzliches Wort oder Satz* ein oder aus.
*Drucken* druckt die geschüttelten Wörter für die Schüler; *Lösung drucken* druckt sie zusammen mit den Lösungen.)",
         R"(# Das zusätzliche Wort oder der Satz
*Zusätzliches Wort oder Satz* versteckt eine Botschaft in der Liste. Tippen Sie bis zu 60 Zeichen ein.
Jeder Buchstabe des Satzes wird an einen Buchstaben eines Ihrer Wörter gebunden. Auf dem Arbeitsblatt bekommen diese Buchstaben eine Nummer: Haben die Schüler die Wörter entschlüsselt, tragen sie die nummerierten Buchstaben in die Kästchen ein und lesen den Satz. Ein Buchstabe, der mehrmals vorkommt, behält seine Nummer.
Ein Buchstabe des Satzes, der in keinem Ihrer Wörter vorkommt, wird so gedruckt, wie er ist.
Lassen Sie das Feld leer, um die Liste ohne Satz zu drucken.)",
         nullptr},
        // Text Maze
        {R"(# Text eingeben und die Optionen
Tippen Sie einen Text mit 10 bis 400 Buchstaben ein oder fügen Sie ihn ein.
*Optionen* bestimmt das Aussehen des Labyrinths:
- *Größe des Quadrats*: *Kleinstmöglich* oder Ihre eigene Zahl von Feldern waagrecht und senkrecht (höchstens 20 x 20);
- *Kompakt* setzt die Buchstaben dicht nebeneinander; *Mit Abstand* lässt Platz zwischen ihnen, und *Buchstaben in Kästchen?* zeichnet um jeden Buchstaben ein Kästchen;
- *Füllen mit*: ein Zeichen für die Felder, die der Text nicht belegt (leer = keine Füllung);
- *Schriftart* und *Farbe* der Buchstaben.)",
         R"(# Das Labyrinth erstellen
Wählen Sie *Rätsel erstellen*. Die Buchstaben Ihres Texts bilden eine Kette, die in der linken oberen Ecke beginnt; jeder Buchstabe steht rechts, links, über oder unter dem vorigen.
Die Schüler beginnen oben links und folgen der Kette, um den Text zu lesen. Es hilft, dabei eine Linie zu ziehen, denn kein Buchstabe wird zweimal benutzt.
Passt der Text nicht hinein, meldet Lexorin es: Wählen Sie ein größeres Quadrat, kürzen Sie den Text oder wechseln Sie zu *Kompakt*.
*Lösung drucken* druckt das Labyrinth mit der Linie, die dem Text folgt.)",
         nullptr},
        // Code Maker
        {R"(# Text eingeben und die Verschlüsselung wählen
Tippen Sie den Text ein, der verschlüsselt werden soll, oder fügen Sie ihn ein.
*Optionen* legt die Verschlüsselung fest:
- *Was verschlüsseln?*: *Alle Buchstaben*, *Nur Vokale* oder *Nur Konsonanten* (auf Wunsch mit *y ist ein Vokal*);
- *Wie verschlüsseln?*: *Buchstaben verschieben*, um einige Stellen im Alphabet nach vorn, oder eine *Zufallsmischung*, bei der kein Buchstabe an seinem Platz bleibt.
Buchstaben mit Akzent werden wie der Grundbuchstabe verschlüsselt.
Wählen Sie *Rätsel erstellen*, um den verschlüsselten Text zu sehen.)",
         R"(# Buchstaben verraten
Die Rätselansicht zeigt den verschlüsselten Text und den Schlüssel: jeden Buchstaben des Alphabets mit seinem Code.
- Klicken Sie Buchstaben des Schlüssels an, um sie hervorzuheben: Hervorgehobene Buchstaben werden als Hilfe auf das Arbeitsblatt gedruckt.
- Ein zweiter Klick nimmt einen Buchstaben wieder zurück; ein Doppelklick auf den Schlüssel kehrt die Auswahl um.
Ein paar verratene Buchstaben erleichtern jüngeren Schülern den Einstieg.
*Drucken* druckt den verschlüsselten Text mit der Schlüsseltabelle; *Lösung drucken* druckt den Text selbst. *Zeilen nummerieren* und den Zeilenabstand wählen Sie beim Drucken.)",
         nullptr},
        // Text Scrambler
        {R"(# Text eingeben und wie er geteilt wird
Tippen Sie Ihren Text ein oder fügen Sie ihn ein.
*Optionen* - *Stil* bestimmt, was geschüttelt wird:
- *Buchstaben schütteln*: die Buchstaben in jedem Wort;
- *Wörter schütteln*: die Reihenfolge der Wörter in jedem Satz;
- *Sätze schütteln*: die Reihenfolge der Zeilen des Texts.
Ein Satz endet mit einem Punkt, Komma, Doppelpunkt, Semikolon, Frage- oder Ausrufezeichen oder einem Zeilenumbruch; ein Satz hat höchstens 50 Wörter, ein Text höchstens 50 Sätze.)",
         R"(# Das Rätsel erstellen
Wählen Sie *Rätsel erstellen*, um den Text zu schütteln; wählen Sie es erneut, erhalten Sie eine neue Reihenfolge.
Die Schüler bringen die Buchstaben, Wörter oder Zeilen wieder in die richtige Reihenfolge.
*Drucken* druckt den geschüttelten Text; *Lösung drucken* druckt den Text so, wie Sie ihn eingetippt haben.
Unter *Seite einrichten* können Sie *Zeilen nummerieren* und *Einfacher Zeilenabstand* oder *Doppelter Zeilenabstand* wählen; der doppelte lässt Platz zum Schreiben.
*Text kopieren* legt den geschüttelten Text in die Zwischenablage.)",
         nullptr},
        // Printing
        {R"(# Drucken
Jedes Werkzeug druckt ein Arbeitsblatt und ein Lösungsblatt.
- *Drucken* fragt nach Überschrift und Anweisungen. *Schriftart* und *Farbe* ändern das Aussehen der Überschrift; die Werkzeuge mit Hinweisen fragen, welche Hinweise gedruckt werden.
- *Lösung drucken* fragt nach der Überschrift des Lösungsblatts.
- Danach öffnet sich der Druckdialog: Wählen Sie einen Drucker oder den Druck in eine PDF-Datei, die Zahl der Exemplare, das Papier und die Ausrichtung.
*Überschriften* im Menü *Ansicht* ändert beide Überschriften jederzeit.
*Druckvorschau* zeigt die Seite vor dem Drucken: *Lösung* und *Arbeitsblatt* wechseln das Blatt, *Überschriften* und *Seite einrichten* ändern die Seite, *Drucken* druckt das angezeigte Blatt.)",
         R"(# Das Arbeitsblatt-Paket
*Arbeitsblatt-Paket* im Menü *Datei* jedes Werkzeugs macht aus Ihren Wörtern oder Ihrem Text mehrere Rätsel in einem Schritt.
- Kreuzen Sie die Werkzeuge an, die dazugehören: die drei Wortwerkzeuge bei einer Wortliste, die drei Textwerkzeuge bei einem Text. Geben Sie die Überschrift für jedes Arbeitsblatt ein und wählen Sie *OK*.
- Die Rätsel werden nacheinander erstellt; *Abbrechen* hält die Arbeit an.
- Kann ein Werkzeug nicht alle Wörter verwenden, nennt Lexorin die Wörter und den Grund; das Paket enthält trotzdem die anderen Rätsel.
*Druckvorschau* zeigt dann das Paket: zuerst alle Arbeitsblätter, danach die Lösungsblätter aller Rätsel, jede Seite unten nummeriert.
*Drucken* druckt das ganze Paket in einem Auftrag; als PDF bewahren Sie es auf, indem Sie im Druckdialog den Druck in eine Datei wählen.
Ihr geöffnetes Dokument bleibt unverändert.)",
         nullptr},
    }};
    // Returned by const reference, so every caller reads the one static table and none can change
    // it.
    return texts;
}

} // namespace lexorin::help
