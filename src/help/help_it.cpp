// The instruction pages in Italian.
#include "help/help_texts.h"

namespace lexorin::help {

// ItalianHelp works like the other language accessors. It builds a function-local static once,
// with initialization that C++ guarantees is thread-safe, and returns a reference that stays valid
// for the whole program. HelpPageText returns string_views into these literals, and that only
// works because the storage is never freed or rebuilt.
const HelpTexts& ItalianHelp() {
    // The rows follow the window order of the // comments, which must stay in step with PageCounts
    // in help_pages.cpp: 2, 3, 3, 2, 2, 2, 2, 2. Each row holds three const char* slots, and a row
    // with two pages ends in nullptr. The page is picked by indexing [window][page - 1], so
    // swapping two rows here would show one tool's help in another tool's window. Adding a page
    // means both filling a nullptr slot and raising the matching count.
    static const HelpTexts texts = {{
        // General
        {R"(# Lavorare con Lexorin
Lexorin crea puzzle da stampare con le tue parole e i tuoi testi. Scegli uno strumento nel menu principale:
- *Parole crociate*, *Ricerca di parole* e *Anagrammi* lavorano con un elenco di parole e definizioni;
- *Labirinto di testi*, *Crittografia* e *Rimescolatore di testi* lavorano con un testo.
Scrivi le parole o il testo e scegli *Crea il puzzle*. Il menu *Visualizza* passa da quello che hai scritto al puzzle e viceversa.
Il menu *Strumenti* apre un altro strumento in qualsiasi momento: l'elenco di parole ti segue negli altri strumenti di parole, il testo negli altri strumenti di testo; così con un solo elenco crei tre puzzle diversi.
*Salva* e *Apri* nel menu *File* conservano il tuo lavoro; ogni strumento apre anche i file dei due strumenti affini e i file di testo.
*Menu principale* ti riporta all'inizio; Lexorin ti chiede conferma prima che vadano perse modifiche non salvate.)",
         R"(# Caratteri speciali
Le lettere accentate difficili da digitare con la tua tastiera sono nei *Caratteri speciali*: aprili dal menu *Visualizza* o con il loro pulsante nella barra degli strumenti, poi fai clic su un carattere per inserirlo dove stai scrivendo.
Le caselle accettano solo lettere, perché i puzzle restino puliti. Per scrivere anche cifre e punteggiatura premi *Ctrl+D*; premilo di nuovo per tornare indietro. La scelta vale fino alla chiusura di Lexorin.
La lingua dei menu e della guida si sceglie con il pulsante della bandiera, nella barra degli strumenti o nel menu principale.
- Le lettere dell'Europa occidentale sono sempre disponibili.
- In polacco, o con il set di caratteri dell'Europa centrale scelto nel menu principale in *Visualizza* - *Defaults*, puoi scrivere anche le lettere polacche, ceche e delle altre lingue dell'Europa centrale.)",
         nullptr},
        // Crossword Maker
        {R"(# Inserire le parole e creare il cruciverba
Scrivi fino a 40 parole nelle caselle delle parole, una parola per casella. Il tasto Invio passa alla casella successiva.
Le definizioni sono facoltative: scrivine una accanto a ogni parola se vuoi stampare le tue definizioni.
Puoi anche incollare un elenco: copia altrove una parola per riga e scegli *Incolla*.
Scegli *Crea il puzzle*. Lexorin prova molte disposizioni e tiene la più compatta; *Annulla* interrompe la ricerca e lascia le parole come erano.
Se non tutte le parole trovano posto, Lexorin ti dice quante ne ha inserite: scegli di nuovo *Crea il puzzle* oppure togli una parola lunga.
*Visualizza* - *Puzzle* mostra il cruciverba; *Visualizza* - *Parole* riporta al tuo elenco. *Annulla* nel menu *Modifica* annulla l'ultimo puzzle o l'ultima modifica delle opzioni.)",
         R"(# Selezionare le lettere, intestazioni e stampa
*Seleziona le lettere* ti permette di scegliere nel cruciverba finito le lettere che formano una parola nascosta: vengono stampate in caselle evidenziate e in una riga a parte.
*Opzioni* regola il riempimento delle caselle vuote e il carattere del puzzle.
*Intestazioni* nel menu *Visualizza* modifica l'intestazione e le istruzioni del foglio di lavoro e l'intestazione delle risposte.
*Stampa* chiede l'intestazione e quali definizioni stampare:
- *Stampa le parole nascoste* stampa le parole da trovare come elenco,
- *Stampa le mie definizioni* stampa le definizioni che hai scritto,
- *Nessuna definizione* stampa solo lo schema.
*Stampa le risposte* stampa il foglio con le risposte. *Esporta il puzzle* copia il puzzle, le risposte o le definizioni da usare in un programma di videoscrittura.)",
         R"(# Selezionare le lettere
La finestra *Seleziona le lettere* mostra il cruciverba lettera per lettera.
- Fai clic sulle lettere che vuoi: puoi sceglierne fino a 20; un altro clic su una lettera la toglie.
- *OK* mostra poi le lettere scelte: trascinale nella riga numerata per metterle nell'ordine della parola nascosta.
- *Numera le caselle selezionate* stampa piccoli numeri nelle caselle evidenziate, così gli alunni sanno dove va ogni lettera.
- *Indietro* torna dalla riga al cruciverba per cambiare le lettere scelte.
*OK* conferma la selezione per il foglio di lavoro; *Annulla* la lascia com'era.
Il foglio di lavoro mostra poi le caselle evidenziate e una riga vuota per la parola nascosta; il foglio con le risposte la mostra completa.)"},
        // WordSearch Maker
        {R"(# Inserire le parole e le opzioni
Scrivi fino a 50 parole, una per casella. Le definizioni sono facoltative: se le scrivi, gli alunni cercano le parole partendo dalle definizioni.
Scegli *Crea il puzzle* per nascondere le parole nello schema. Una parola che non trova posto viene lasciata fuori, e Lexorin ti dice quante parole ha inserito.
*Opzioni* decide come viene creato il puzzle:
- *Direzione delle parole*: una qualsiasi di otto direzioni, in avanti, all'indietro e in diagonale;
- *Maiuscole/minuscole*: lettere maiuscole o minuscole;
- *Dimensione*: da 6 x 6 a 20 x 20 caselle;
- *Forma* e *Bordo*: ritagliare lo schema secondo una forma;
- *Carattere* e *Colore* delle lettere.)",
         R"(# Riempimento e testo nascosto
Le caselle non usate da nessuna parola vengono riempite di lettere. In *Opzioni* - *Riempimento* scegli:
- *Casuale*: lettere dell'*Alfabeto* scelto; seleziona anche *Distrattori* per spargere nello schema l'inizio di alcune tue parole e rendere la ricerca più difficile;
- *Specificato*: un testo nascosto, cioè un messaggio che gli alunni trovano nelle caselle libere dopo aver cancellato tutte le parole.
Per un testo nascosto Lexorin ti indica quante caselle sono libere, e il testo deve avere esattamente quel numero di lettere: il contatore scende mentre scrivi. Un testo più corto viene completato con delle X. Lascia la casella vuota per tornare alle lettere casuali.
Se cambi le parole o la dimensione dello schema, cambia anche il numero di caselle libere.)",
         R"(# Crea forme
*Crea forme* apre una tavola di 20 x 20 caselle su cui disegni la tua forma.
- Fai clic su una casella per attivarla o disattivarla. Un doppio clic avvia il disegno: ogni casella su cui passa poi il mouse cambia stato; un altro doppio clic lo ferma.
- *Cancella* svuota la tavola.
- *Salva* registra la forma in un file di forma; *Apri* carica una forma creata in precedenza.
Nelle *Opzioni* della ricerca di parole scegli *Forma personale* e il file: le parole vengono nascoste solo all'interno della tua forma. *Bordo* non è disponibile con una forma personale.
Lascia abbastanza caselle per le tue parole: una forma piccola non può contenere un elenco lungo.)"},
        // Word Scrambler
        {R"(# Inserire e rimescolare le parole
Scrivi fino a 50 parole, una per casella, oppure incolla un elenco.
*Rimescola tutte le parole* mescola le lettere di ogni parola; *Rimescola la parola corrente* mescola solo la parola in cui ti trovi, così puoi riprovare finché il risultato ti piace.
Le parole rimescolate compaiono accanto al tuo elenco.
*Opzioni* regola le lettere (*Maiuscole*, *Minuscole* o *Come digitato*), *Numera le righe*, l'interlinea, il carattere e il suo colore, e attiva o disattiva la *Parola o frase in più*.
*Stampa* stampa le parole rimescolate per gli alunni; *Stampa le risposte* le stampa con le risposte.)",
         R"(# La parola o frase in più
*Parola o frase in più* nasconde un messaggio nell'elenco. Scrivi fino a 60 caratteri.
Ogni lettera diversa della frase viene legata a una lettera di una delle tue parole. Sul foglio di lavoro quelle lettere ricevono un numero: quando gli alunni hanno riordinato le parole, copiano le lettere numerate nelle caselle e leggono la frase. Una lettera che si ripete mantiene il suo numero.
Una lettera della frase che non compare in nessuna delle tue parole viene stampata così com'è.
Lascia la casella vuota per stampare l'elenco senza frase.)",
         nullptr},
        // Text Maze
        {R"(# Inserire il testo e le opzioni
Scrivi o incolla un testo da 10 a 400 lettere.
*Opzioni* regola l'aspetto del labirinto:
- *Dimensione del quadrato*: *Il più piccolo possibile*, oppure il numero di caselle in orizzontale e in verticale che scegli tu (al massimo 20 x 20);
- *Compatto* mette le lettere una accanto all'altra; *Spaziato* lascia spazio fra loro, e *Lettere nei riquadri?* disegna un riquadro attorno a ciascuna;
- *Riempi con*: un carattere per le caselle che il testo non usa (vuoto = nessun riempimento);
- *Carattere* e *Colore* delle lettere.)",
         R"(# Creare il labirinto
Scegli *Crea il puzzle*. Le lettere del tuo testo formano una catena che parte dall'angolo in alto a sinistra; ogni lettera si trova a destra, a sinistra, sopra o sotto la precedente.
Gli alunni partono in alto a sinistra e seguono la catena per leggere il testo. Tracciare una linea man mano aiuta, perché nessuna lettera è usata due volte.
Se il testo non entra, Lexorin te lo dice: scegli un quadrato più grande, accorcia il testo oppure passa a *Compatto*.
*Stampa le risposte* stampa il labirinto con la linea del testo tracciata.)",
         nullptr},
        // Code Maker
        {R"(# Inserire il testo e scegliere il codice
Scrivi o incolla il testo da codificare.
*Opzioni* decide il codice:
- *Cosa codificare?*: *Tutte le lettere*, *Solo vocali* o *Solo consonanti* (*y è una vocale* se vuoi);
- *Come codificare?*: *Sposta le lettere* di alcuni posti in avanti nell'alfabeto, oppure una *Mescolanza casuale* in cui nessuna lettera resta uguale.
Le lettere accentate vengono codificate come la lettera senza accento.
Scegli *Crea il puzzle* per vedere il testo codificato.)",
         R"(# Suggerire alcune lettere
La vista del puzzle mostra il testo codificato e la chiave: ogni lettera dell'alfabeto con il suo codice.
- Fai clic sulle lettere della chiave per evidenziarle: le lettere evidenziate vengono stampate sul foglio di lavoro come aiuto.
- Un altro clic toglie una lettera; un doppio clic sulla chiave inverte la selezione.
Qualche lettera suggerita aiuta gli alunni più giovani a cominciare.
*Stampa* stampa il testo codificato con la tabella della chiave; *Stampa le risposte* stampa il testo originale. *Numera le righe* e l'interlinea si scelgono al momento della stampa.)",
         nullptr},
        // Text Scrambler
        {R"(# Inserire il testo e come viene diviso
Scrivi o incolla il tuo testo.
*Opzioni* - *Stile* sceglie che cosa rimescolare:
- *Rimescola le lettere*: le lettere all'interno di ogni parola;
- *Rimescola le parole*: l'ordine delle parole in ogni frase;
- *Rimescola le frasi*: l'ordine delle righe del testo.
Una frase finisce con un punto, una virgola, i due punti, il punto e virgola, il punto interrogativo, il punto esclamativo o un a capo; una frase ha al massimo 50 parole, un testo al massimo 50 frasi.)",
         R"(# Creare il puzzle
Scegli *Crea il puzzle* per rimescolare il testo; sceglilo di nuovo per ottenere un altro ordine.
Gli alunni rimettono in ordine le lettere, le parole o le righe.
*Stampa* stampa il testo rimescolato; *Stampa le risposte* stampa il testo come l'hai scritto.
In *Imposta pagina* puoi scegliere *Numera le righe* e *Interlinea singola* o *Interlinea doppia*, che lascia spazio per scrivere.
*Copia il testo* mette il testo rimescolato negli appunti.)",
         nullptr},
        // Printing
        {R"(# Stampa
Ogni strumento stampa un foglio di lavoro e un foglio con le risposte.
- *Stampa* chiede l'intestazione e le istruzioni. *Carattere* e *Colore* cambiano l'aspetto dell'intestazione; gli strumenti con le definizioni chiedono quali definizioni stampare.
- *Stampa le risposte* chiede l'intestazione del foglio con le risposte.
- Poi si apre la finestra di stampa: scegli una stampante o la stampa su file PDF, il numero di copie, la carta e l'orientamento.
*Intestazioni* nel menu *Visualizza* modifica le due intestazioni in qualsiasi momento.
*Anteprima di stampa* mostra la pagina prima della stampa: *Foglio con le risposte* e *Foglio di lavoro* cambiano foglio, *Intestazioni* e *Imposta pagina* cambiano la pagina, *Stampa* stampa il foglio visualizzato.)",
         R"(# Il pacchetto di schede
*Pacchetto di schede*, nel menu *File* di ogni strumento, crea in una volta sola più puzzle con le parole o il testo che hai scritto.
- Spunta gli strumenti da includere: i tre strumenti di parole per un elenco di parole, i tre strumenti di testo per un testo. Scrivi l'intestazione che comparirà su ogni foglio di lavoro e scegli *OK*.
- I puzzle vengono creati uno dopo l'altro; *Annulla* interrompe il lavoro.
- Se uno strumento non riesce a usare tutte le parole, Lexorin ti dice quali e perché; il pacchetto contiene comunque gli altri puzzle.
*Anteprima di stampa* mostra poi il pacchetto: prima tutti i fogli di lavoro, poi i fogli con le risposte di tutti i puzzle, ogni pagina numerata in fondo.
*Stampa* stampa tutto il pacchetto in un'unica stampa; per conservarlo in PDF, scegli la stampa su file nella finestra di stampa.
Il documento aperto non cambia.)",
         nullptr},
    }};
    // The same static table is returned on every call, so views taken from it stay valid after the
    // call returns.
    return texts;
}

} // namespace lexorin::help
