// The instruction pages in Italian.
#include "help/help_texts.h"

namespace lexorin::help {

const HelpTexts& ItalianHelp() {
    static const HelpTexts texts = {{
        // General
        {R"(# Lavorare con Lexorin
Lexorin crea giochi da stampare con le vostre parole e i vostri testi. Scegliete uno strumento nel menu principale:
- cruciverba, crucipuzzle e rimescola parole lavorano con un elenco di parole e definizioni;
- labirinto, codice segreto e rimescola testo lavorano con un testo.
Scrivete le parole o il testo e scegliete *Crea il Puzzle*. Il menu *Visualizza* passa dai dati inseriti al gioco.
Il menu *Strumenti* apre un altro strumento in ogni momento: l'elenco di parole passa agli altri strumenti di parole, il testo agli altri strumenti di testo; così un elenco dà tre giochi diversi.
*Salva* e *Apri* nel menu *File* conservano il lavoro; ogni strumento apre anche i file dei suoi due compagni e i file di testo.
*Menu Principale* riporta all'inizio; Lexorin chiede prima di perdere delle modifiche.)",
         R"(# Caratteri speciali
Le lettere accentate difficili da digitare sono nei *Caratteri speciali*: apriteli dal menu *Visualizza* o con il loro pulsante e fate clic su un carattere per inserirlo dove scrivete.
Le caselle accettano solo lettere, perché i giochi restino puliti. Per scrivere anche cifre e punteggiatura premete *Ctrl+D*; premetelo di nuovo per tornare indietro. La scelta vale fino alla chiusura di Lexorin.
La lingua dei menu e dell'aiuto si sceglie con il pulsante della bandiera.
- Le lettere dell'Europa occidentale sono sempre disponibili.
- In polacco, o con il set di caratteri dell'Europa centrale scelto nelle impostazioni, si possono scrivere anche le lettere polacche, ceche e centroeuropee.)",
         nullptr},
        // Crossword Maker
        {R"(# Inserire le parole e creare il cruciverba
Scrivete fino a 40 parole, una per casella. Invio passa alla casella seguente.
Le definizioni sono facoltative: scrivetene una accanto a ogni parola se volete stampare le vostre.
Si può anche incollare un elenco: copiate una parola per riga e scegliete *Incolla*.
Scegliete *Crea il Puzzle*. Lexorin prova molte disposizioni e tiene la più compatta; *Cancella* lo ferma e lascia le parole come erano.
Se non tutte le parole trovano posto, Lexorin dice quante ne ha messe: scegliete di nuovo *Crea il Puzzle* o togliete una parola lunga.
*Visualizza* - *Puzzle* mostra il cruciverba; *Visualizza* - *Parole* torna all'elenco. *Annulla* annulla l'ultimo cruciverba o l'ultima opzione.)",
         R"(# Selezionare lettere, intestazioni e stampa
*Seleziona le lettere* permette di scegliere lettere del cruciverba finito che formano una parola nascosta: vengono stampate in caselle segnate e in una riga a parte.
*Opzioni* regola il riempimento delle caselle vuote e il carattere.
*Intestazioni* nel menu *Visualizza* cambia intestazione e istruzioni del foglio e l'intestazione delle risposte.
*Stampa* chiede l'intestazione e quali definizioni stampare:
- *Stampa le parole nascoste* stampa le risposte come elenco,
- *Stampa le mie definizioni* stampa le definizioni che avete scritto,
- *Nessuna definizione* stampa solo lo schema.
*Stampa le Risposte* stampa il foglio delle soluzioni. *Esporta il Puzzle* copia lo schema, le risposte o le definizioni per un programma di scrittura.)",
         R"(# Selezionare le lettere
La finestra *Seleziona le lettere* mostra il cruciverba lettera per lettera.
- *Fai clic sulle lettere per evidenziarle*: fino a 20 lettere; un altro clic ne toglie una.
- *OK* mostra poi le lettere scelte: trascinatele nella riga numerata, nell'ordine della parola nascosta.
- *Numera le caselle selezionate* stampa piccoli numeri nelle caselle segnate, così gli alunni sanno dove va ogni lettera.
- *Indietro* torna dalla riga allo schema per cambiare le lettere scelte.
*OK* tiene la selezione per il foglio; *Cancella* la lascia com'era.
Il foglio mostra allora le caselle segnate e una riga vuota per la parola nascosta; il foglio delle risposte la mostra completa.)"},
        // WordSearch Maker
        {R"(# Inserire le parole e le opzioni
Scrivete fino a 50 parole, una per casella. Le definizioni sono facoltative: se le scrivete, gli alunni cercano le parole partendo dalle definizioni.
Scegliete *Crea il Puzzle* per nascondere le parole nello schema. Una parola senza posto viene lasciata fuori e Lexorin dice quante parole ha inserito.
*Opzioni* decide come si crea il gioco:
- *Direzione delle parole*: fino a otto direzioni, in avanti, all'indietro e in diagonale;
- *Maiuscole/minuscole* delle lettere;
- *Dimensione*: da 6 x 6 a 20 x 20 caselle;
- *Forma* e *Bordo*: ritagliare lo schema con una forma;
- *Carattere* e *Colore* delle lettere.)",
         R"(# Riempimento e testo nascosto
Le caselle non usate dalle parole si riempiono di lettere. In *Opzioni* - *Riempimento* scegliete:
- *Casuale*: lettere dell'*Alfabeto* scelto; spuntate anche *Distrattori* per spargere nello schema inizi delle vostre parole e rendere la ricerca più difficile;
- *Specificato*: un testo nascosto, un messaggio che gli alunni trovano nelle caselle libere dopo aver cancellato tutte le parole.
Per un testo nascosto Lexorin indica quante caselle sono libere e il testo deve avere proprio quel numero di lettere: il contatore scende mentre scrivete. Un testo più corto viene completato con X. Lasciatelo vuoto per tornare alle lettere casuali.
Se cambiano le parole o la dimensione, cambia anche il numero di caselle libere.)",
         R"(# Crea forme
*Crea forme* apre una tavola di 20 x 20 caselle su cui disegnate una vostra forma.
- Fate clic su una casella per accenderla o spegnerla. Un doppio clic avvia la pittura: ogni casella su cui passa il mouse cambia; un altro doppio clic la ferma.
- *Cancella* svuota la tavola.
- *Salva* registra la forma in un file di forma; *Apri* ne carica una fatta prima.
Nelle *Opzioni* del crucipuzzle scegliete *Forma personale* e il file: le parole si nascondono solo dentro la forma. *Bordo* non è disponibile con una forma personale.
Lasciate abbastanza caselle: una forma piccola non contiene un elenco lungo.)"},
        // Word Scrambler
        {R"(# Inserire e rimescolare le parole
Scrivete fino a 50 parole, una per casella, o incollate un elenco.
*Rimescola tutte le parole* mescola le lettere di ogni parola; *Rimescola la parola corrente* mescola solo la parola in cui vi trovate, quante volte volete.
Le parole rimescolate compaiono accanto all'elenco.
*Opzioni* regola *Maiuscole*, *Minuscole* o *Come digitato*, *Numera le righe*, l'interlinea, il carattere e il suo colore, e attiva la *Parola o frase in più*.
*Stampa* stampa le parole rimescolate per gli alunni; *Stampa le Risposte* le stampa con le soluzioni.)",
         R"(# La parola o frase in più
*Parola o frase in più* nasconde un messaggio nell'elenco. Scrivete fino a 60 caratteri.
Ogni lettera diversa della frase viene legata a una lettera di una delle vostre parole. Sul foglio quelle lettere hanno un numero: quando gli alunni hanno riordinato le parole, copiano le lettere numerate nelle caselle e leggono la frase. Una lettera ripetuta mantiene il suo numero.
Una lettera della frase che non compare in nessuna parola viene stampata così com'è.
Lasciate la casella vuota per stampare l'elenco senza frase.)",
         nullptr},
        // Text Maze
        {R"(# Inserire il testo e le opzioni
Scrivete o incollate un testo da 10 a 400 lettere.
*Opzioni* regola l'aspetto del labirinto:
- *Dimensione del quadrato*: *Il più piccolo possibile*, oppure il vostro numero di caselle in orizzontale e in verticale (al massimo 20 x 20);
- *Compatto* mette le lettere vicine; *Sparso* lascia spazio fra loro, e *Lettere nei riquadri?* disegna un riquadro attorno a ognuna;
- *Riempi con*: un carattere per le caselle che il testo non usa (vuoto = nessun riempimento);
- *Carattere* e *Colore* delle lettere.)",
         R"(# Creare il labirinto
Scegliete *Crea il Puzzle*. Le lettere del testo formano una catena che parte dall'angolo in alto a sinistra; ogni lettera sta a destra, a sinistra, sopra o sotto la precedente.
Gli alunni partono in alto a sinistra e seguono la catena per leggere il testo. Tracciare una linea aiuta, perché nessuna lettera è usata due volte.
Se il testo non entra, Lexorin lo dice: scegliete un quadrato più grande, accorciate il testo o passate a *Compatto*.
*Stampa le Risposte* stampa il labirinto con la linea del testo.)",
         nullptr},
        // Code Maker
        {R"(# Inserire il testo e scegliere il codice
Scrivete o incollate il testo da codificare.
*Opzioni* decide il codice:
- *Cosa codificare?*: *Tutte le lettere*, *Solo vocali* o *Solo consonanti* (*y è una vocale* se volete);
- *Come codificare?*: *Sposta le lettere* di alcuni posti in avanti nell'alfabeto, oppure una *Mescolanza casuale* in cui nessuna lettera resta se stessa.
Le lettere accentate sono codificate come la loro lettera semplice.
Scegliete *Crea il Puzzle* per vedere il testo codificato.)",
         R"(# Regalare lettere
Il gioco mostra il testo codificato e la chiave: ogni lettera dell'alfabeto con il suo codice.
- *Fai clic sulle lettere per evidenziarle*: le lettere evidenziate vengono stampate sul foglio come aiuto.
- Un altro clic toglie una lettera; un doppio clic sulla chiave inverte tutte le scelte.
Qualche lettera regalata aiuta gli alunni più giovani a cominciare.
*Stampa* stampa il testo codificato con la tabella della chiave; *Stampa le Risposte* stampa il testo originale. *Numera le righe* e l'interlinea si scelgono in stampa.)",
         nullptr},
        // Text Scrambler
        {R"(# Inserire il testo e come si divide
Scrivete o incollate il vostro testo.
*Opzioni* - *Stile* sceglie che cosa rimescolare:
- *Rimescola le lettere*: le lettere dentro ogni parola;
- *Rimescola le parole*: l'ordine delle parole in ogni frase;
- *Rimescola le frasi*: l'ordine delle righe del testo.
Una frase finisce con un punto, una virgola, i due punti, il punto e virgola, un punto interrogativo o esclamativo o un a capo; una frase ha al massimo 50 parole, un testo al massimo 50 frasi.)",
         R"(# Creare il gioco
Scegliete *Crea il Puzzle* per rimescolare il testo; sceglietelo di nuovo per un altro ordine.
Gli alunni rimettono in ordine le lettere, le parole o le righe.
*Stampa* stampa il testo rimescolato; *Stampa le Risposte* stampa il testo come l'avete scritto.
In *Imposta pagina* potete *Numera le righe* e scegliere *Interlinea singola* o *Interlinea doppia*, che lascia spazio per scrivere.
*Copia il testo* mette il testo rimescolato negli appunti.)",
         nullptr},
        // Printing
        {R"(# Stampa
Ogni strumento stampa un foglio di lavoro e un foglio delle risposte.
- *Stampa* chiede l'intestazione e le istruzioni. *Carattere* e *Colore* cambiano l'aspetto dell'intestazione; gli strumenti con definizioni chiedono quali stampare.
- *Stampa le Risposte* chiede l'intestazione del foglio delle risposte.
- Poi si apre la finestra della stampante: scegliete una stampante o un file PDF, il numero di copie, la carta e l'orientamento.
*Intestazioni* nel menu *Visualizza* cambia le due intestazioni in ogni momento.
*Anteprima di stampa* mostra la pagina prima della stampa: *Risposte* e *Foglio di lavoro* cambiano foglio, *Intestazioni* e *Imposta pagina* cambiano la pagina, *Stampa* stampa il foglio mostrato.)",
         nullptr, nullptr},
    }};
    return texts;
}

} // namespace lexorin::help
