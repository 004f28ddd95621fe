// The instruction pages in French.
#include "help/help_texts.h"

namespace lexorin::help {

// FrenchHelp builds its table once, on the first call, as a function-local static, and C++ makes
// that first initialization thread-safe. Every call returns a reference to that same object, and
// it lives until the program ends. HelpPageText relies on this lifetime: it hands out string_views
// that point straight into these literals, and it does no copying.
const HelpTexts& FrenchHelp() {
    // The table has one row per help window, in the order given by the // comments: General,
    // Crossword Maker, WordSearch Maker, Word Scrambler, Text Maze, Code Maker, Text Scrambler,
    // Printing. Each row has three page slots. A row with only two pages fills its third slot with
    // nullptr. The number of real pages in each row must match PageCounts in help_pages.cpp, for
    // example 2 for General and 3 for Crossword Maker. HelpPageText never reads a slot past that
    // count, and it returns an empty view if it lands on nullptr.
    static const HelpTexts texts = {{
        // General
        {R"(# Travailler avec Lexorin
Lexorin crée des jeux à imprimer à partir de vos propres mots et textes. Choisissez un outil dans le menu principal :
- *Mots croisés*, *Mots cachés* et *Mots brouillés* travaillent avec une liste de mots et de définitions ;
- *Labyrinthe*, *Texte codé* et *Texte brouillé* travaillent avec un texte.
Tapez vos mots ou votre texte, puis choisissez *Construire le jeu*. Le menu *Affichage* passe de vos saisies au jeu et inversement.
Le menu *Outils* ouvre un autre outil à tout moment : votre liste de mots vous suit dans les autres outils de mots, votre texte dans les autres outils de texte. Une même liste donne ainsi trois jeux différents.
*Enregistrer* et *Ouvrir*, dans le menu *Fichier*, conservent votre travail ; chaque outil ouvre aussi les fichiers de ses deux outils voisins ainsi que les fichiers texte.
*Menu principal* ramène au début ; Lexorin vous demande confirmation avant de perdre des modifications non enregistrées.)",
         R"(# Caractères spéciaux
Les lettres accentuées difficiles à taper sur votre clavier se trouvent dans les *Caractères spéciaux* : affichez-les depuis le menu *Affichage* ou avec leur bouton de la barre d'outils, puis cliquez sur un caractère pour l'insérer là où vous tapez.
Les cases de saisie n'acceptent que des lettres, pour que les jeux restent propres. Pour taper aussi des chiffres et de la ponctuation, appuyez sur *Ctrl+D* ; appuyez de nouveau pour revenir. Ce choix dure jusqu'à la fermeture de Lexorin.
La langue des menus et de l'aide se choisit avec le bouton du drapeau, dans la barre d'outils ou dans le menu principal.
- Les lettres d'Europe occidentale sont toujours disponibles.
- En polonais, ou avec le jeu de caractères d'Europe centrale choisi dans le menu principal sous *Affichage* - *Defaults*, on peut aussi taper les lettres polonaises, tchèques et des autres langues d'Europe centrale.)",
         nullptr},
        // Crossword Maker
        {R"(# Saisir les mots et construire la grille
Tapez jusqu'à 40 mots dans les cases de mots, un mot par case. La touche Entrée passe à la case suivante.
Les définitions sont facultatives : tapez-en une à côté de chaque mot si vous voulez imprimer vos propres définitions.
Une liste peut aussi être collée : copiez ailleurs un mot par ligne et choisissez *Coller*.
Choisissez *Construire le jeu*. Lexorin essaie de nombreuses grilles et garde la plus compacte ; *Annuler* l'arrête et laisse vos mots tels qu'ils étaient.
Si tous les mots n'ont pas trouvé place, Lexorin indique combien ont été placés : choisissez de nouveau *Construire le jeu* ou retirez un mot long.
*Affichage* - *Jeu* montre la grille ; *Affichage* - *Mots* ramène votre liste. *Annuler*, dans le menu *Édition*, annule la dernière grille ou le dernier changement d'option.)",
         R"(# Choisir des lettres, titres et impression
*Choisir des lettres* permet de prendre dans la grille terminée des lettres qui forment un mot caché : elles sont imprimées dans des cases marquées et sur une rangée à part.
*Options* règle le remplissage des cases vides et la police du jeu.
*Titres*, dans le menu *Affichage*, modifie le titre et les consignes de la feuille ainsi que le titre du corrigé.
*Imprimer* demande le titre et les définitions à imprimer :
- *Imprimer les mots cachés* imprime les réponses sous forme de liste,
- *Imprimer mes définitions* imprime les définitions que vous avez tapées,
- *Sans définitions* imprime la grille seule.
*Imprimer les solutions* imprime le corrigé. *Exporter le jeu* copie la grille, le corrigé ou les définitions pour un traitement de texte.)",
         R"(# Choisir des lettres
La fenêtre *Choisir des lettres* montre la grille lettre par lettre.
- Cliquez sur les lettres voulues : vous pouvez en choisir jusqu'à 20 ; un nouveau clic sur une lettre la retire.
- *OK* affiche ensuite les lettres choisies : faites-les glisser dans la rangée numérotée pour les mettre dans l'ordre du mot caché.
- *Numéroter les cases choisies* imprime de petits numéros dans les cases marquées, pour que les élèves sachent où va chaque lettre.
- *Retour* ramène de la rangée à la grille pour changer les lettres choisies.
*OK* garde le choix pour la feuille ; *Annuler* le laisse tel qu'il était.
La feuille montre alors les cases marquées et une rangée vide pour le mot caché ; le corrigé la montre remplie.)"},
        // WordSearch Maker
        {R"(# Saisir les mots et régler les options
Tapez jusqu'à 50 mots, un par case. Les définitions sont facultatives : si vous en tapez, les élèves cherchent les mots à partir des définitions.
Choisissez *Construire le jeu* pour cacher les mots dans la grille. Un mot qui ne trouve pas de place est laissé de côté, et Lexorin indique combien de mots ont été placés.
*Options* règle la fabrication du jeu :
- *Direction des mots* : au choix parmi huit directions, à l'endroit, à l'envers et en diagonale ;
- *Casse* : lettres majuscules ou minuscules ;
- *Taille* : de 6 x 6 à 20 x 20 cases ;
- *Forme* et *Bordure* : découper la grille selon une forme ;
- *Police* et *Couleur* des lettres.)",
         R"(# Remplissage et texte caché
Les cases qu'aucun mot n'utilise sont remplies de lettres. Dans *Options* - *Remplissage*, choisissez :
- *Aléatoire* : des lettres de l'*Alphabet* choisi ; cochez aussi *Leurres* pour semer dans la grille des débuts de vos mots, ce qui corse la recherche ;
- *Défini* : un texte caché, c'est-à-dire un message que les élèves découvrent dans les cases libres une fois tous les mots barrés.
Pour un texte caché, Lexorin indique le nombre de cases libres, et le texte doit compter exactement autant de lettres : le compteur diminue pendant la frappe. Un texte plus court est complété par des X. Laissez la case vide pour revenir aux lettres aléatoires.
Si vous changez les mots ou la taille de la grille, le nombre de cases libres change aussi.)",
         R"(# Le créateur de formes
*Créateur de formes* ouvre un plateau de 20 x 20 cases sur lequel vous dessinez votre propre forme.
- Cliquez sur une case pour l'activer ou la désactiver. Un double-clic lance le dessin : chaque case que la souris survole alors change d'état ; un nouveau double-clic l'arrête.
- *Effacer* vide le plateau.
- *Enregistrer* enregistre la forme dans un fichier de forme ; *Ouvrir* charge une forme faite auparavant.
Dans les *Options* des mots cachés, choisissez *Forme personnelle* et le fichier : les mots ne sont cachés qu'à l'intérieur de votre forme. *Bordure* n'est pas disponible avec une forme personnelle.
Gardez assez de cases pour vos mots : une petite forme ne peut pas contenir une longue liste.)"},
        // Word Scrambler
        {R"(# Saisir et brouiller les mots
Tapez jusqu'à 50 mots, un par case, ou collez une liste.
*Brouiller tous les mots* mélange les lettres de chaque mot ; *Brouiller le mot actuel* ne mélange que le mot où vous vous trouvez, pour recommencer jusqu'à ce que le résultat vous plaise.
Les mots brouillés apparaissent à côté de votre liste.
*Options* règle la casse (*Majuscules*, *Minuscules* ou *Tel que tapé*), *Numéroter les lignes*, l'interligne, la police et sa couleur, et active ou désactive le *Mot ou expression en plus*.
*Imprimer* imprime les mots brouillés pour les élèves ; *Imprimer les solutions* les imprime avec leurs réponses.)",
         R"(# Le mot ou l'expression en plus
*Mot ou expression en plus* cache un message dans la liste. Tapez jusqu'à 60 caractères.
Chaque lettre différente de l'expression est liée à une lettre de l'un de vos mots. Sur la feuille, ces lettres reçoivent un numéro : une fois les mots remis en ordre, les élèves recopient les lettres numérotées dans les cases et lisent l'expression. Une lettre qui revient garde son numéro.
Une lettre de l'expression qui ne figure dans aucun de vos mots est imprimée telle quelle.
Laissez la case vide pour imprimer la liste sans expression.)",
         nullptr},
        // Text Maze
        {R"(# Saisir le texte et régler les options
Tapez ou collez un texte de 10 à 400 lettres.
*Options* règle l'aspect du labyrinthe :
- *Taille du carré* : *Le plus petit possible*, ou votre propre nombre de cases en largeur et en hauteur (20 x 20 au maximum) ;
- *Serré* place les lettres côte à côte ; *Espacé* laisse de la place entre elles, et *Lettres encadrées ?* trace une case autour de chacune ;
- *Remplir avec* : un caractère pour les cases que le texte n'utilise pas (vide = pas de remplissage) ;
- *Police* et *Couleur* des lettres.)",
         R"(# Construire le labyrinthe
Choisissez *Construire le jeu*. Les lettres de votre texte forment une chaîne qui part du coin en haut à gauche ; chaque lettre se trouve à droite, à gauche, au-dessus ou au-dessous de la précédente.
Les élèves partent du coin en haut à gauche et suivent la chaîne pour lire le texte. Tracer une ligne au fur et à mesure les aide, car aucune lettre ne sert deux fois.
Si le texte n'entre pas, Lexorin le signale : choisissez un carré plus grand, raccourcissez le texte ou passez à *Serré*.
*Imprimer les solutions* imprime le labyrinthe avec la ligne du texte tracée à travers.)",
         nullptr},
        // Code Maker
        {R"(# Saisir le texte et régler le code
Tapez ou collez le texte à coder.
*Options* détermine le code :
- *Coder quoi ?* : *Toutes les lettres*, *Voyelles seulement* ou *Consonnes seulement* (*y est une voyelle* si vous le souhaitez) ;
- *Coder comment ?* : *Décaler les lettres de* quelques rangs dans l'alphabet, ou un *Mélange aléatoire* où aucune lettre ne reste à sa place.
Les lettres accentuées sont codées comme leur lettre sans accent.
Choisissez *Construire le jeu* pour voir le texte codé.)",
         R"(# Donner des lettres
Le jeu montre le texte codé et la clé : chaque lettre de l'alphabet avec son code.
- Cliquez sur des lettres de la clé pour les mettre en valeur : les lettres mises en valeur sont imprimées sur la feuille comme indices.
- Un nouveau clic retire une lettre ; un double-clic sur la clé inverse tout le choix.
Quelques lettres données aident les plus jeunes élèves à démarrer.
*Imprimer* imprime le texte codé avec le tableau de la clé ; *Imprimer les solutions* imprime le texte lui-même. *Numéroter les lignes* et l'interligne se règlent au moment d'imprimer.)",
         nullptr},
        // Text Scrambler
        {R"(# Saisir le texte et son découpage
Tapez ou collez votre texte.
*Options* - *Style* choisit ce qui est brouillé :
- *Brouiller les lettres* : les lettres à l'intérieur de chaque mot ;
- *Brouiller les mots* : l'ordre des mots dans chaque phrase ;
- *Brouiller les phrases* : l'ordre des lignes du texte.
Une phrase se termine par un point, une virgule, un deux-points, un point-virgule, un point d'interrogation, un point d'exclamation ou un retour à la ligne ; une phrase compte au plus 50 mots, un texte au plus 50 phrases.)",
         R"(# Construire le jeu
Choisissez *Construire le jeu* pour brouiller le texte ; choisissez-le de nouveau pour obtenir un autre ordre.
Les élèves remettent les lettres, les mots ou les lignes dans l'ordre.
*Imprimer* imprime le texte brouillé ; *Imprimer les solutions* imprime le texte tel que vous l'avez tapé.
Dans *Mise en page*, vous pouvez *Numéroter les lignes* et choisir *Interligne simple* ou *Interligne double*, qui laisse de la place pour écrire.
*Copier le texte* place le texte brouillé dans le presse-papiers.)",
         nullptr},
        // Printing
        {R"(# Impression
Chaque outil imprime une feuille d'exercices et un corrigé.
- *Imprimer* demande le titre et les consignes. *Police* et *Couleur* changent l'aspect du titre ; les outils qui ont des définitions demandent lesquelles imprimer.
- *Imprimer les solutions* demande le titre du corrigé.
- Ensuite, la fenêtre d'impression s'ouvre : choisissez une imprimante ou l'impression dans un fichier PDF, le nombre de copies, le papier et l'orientation.
*Titres*, dans le menu *Affichage*, modifie les deux titres à tout moment.
*Aperçu avant impression* montre la page avant l'impression : *Corrigé* et *Feuille d'exercices* changent de feuille, *Titres* et *Mise en page* modifient la page, *Imprimer* imprime la feuille affichée.)",
         R"(# Le lot de fiches
*Lot de fiches*, dans le menu *Fichier* de chaque outil, crée en une seule fois plusieurs jeux à partir des mots ou du texte que vous avez saisis.
- Cochez les outils à inclure : les trois outils de mots pour une liste de mots, les trois outils de texte pour un texte. Tapez le titre que portera chaque feuille d'exercices, puis choisissez *OK*.
- Les jeux sont construits l'un après l'autre ; *Annuler* arrête le travail.
- Si un outil ne peut pas utiliser tous les mots, Lexorin indique lesquels et pourquoi ; le lot contient quand même les autres jeux.
*Aperçu avant impression* montre ensuite le lot : d'abord toutes les feuilles d'exercices, puis les corrigés de tous les jeux, chaque page numérotée en bas.
*Imprimer* imprime tout le lot en une seule fois ; pour le garder en PDF, choisissez l'impression dans un fichier dans la fenêtre d'impression.
Le document ouvert n'est pas modifié.)",
         nullptr},
    }};
    // This returns the same static object on every call, so callers may keep the reference or any
    // view into it for the rest of the run.
    return texts;
}

} // namespace lexorin::help
