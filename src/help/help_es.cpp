// The instruction pages in Spanish.
#include "help/help_texts.h"

namespace lexorin::help {

// Returns the Spanish help pages in the same table shape as EnglishHelp: eight sections, in the
// order General, Crossword Maker, WordSearch Maker, Word Scrambler, Text Maze, Code Maker, Text
// Scrambler and Printing, with three slots each. Both tables put nullptr in the third slot of
// every section except Crossword Maker and WordSearch Maker. A caller that picks a page by section
// and position therefore gets the matching page in either language. Adding, removing or moving a
// page here without the same change in EnglishHelp makes the two tables disagree from that
// position on.
const HelpTexts& SpanishHelp() {
    // Built once, on the first call, as a function-local static, and C++11 guards its
    // initialisation against simultaneous first calls. The raw string literals keep accented
    // letters, the inverted question mark and every line break as written, with no escapes. Each
    // literal ends at the first closing parenthesis followed by a double quote, so no page text
    // may contain that pair. These are narrow literals, so the bytes stored for the accented
    // characters depend on the encoding of the source file and on the compiler's execution
    // character set.
    static const HelpTexts texts = {{
        // General
        {R"(# Trabajar con Lexorin
Lexorin crea pasatiempos para imprimir a partir de sus propias palabras y textos. Elija una herramienta en el menú principal:
- *Crucigrama*, *Sopa de letras* y *Palabras revueltas* trabajan con una lista de palabras y claves;
- *Texto en laberinto*, *Texto codificado* y *Texto desordenado* trabajan con un texto.
Escriba sus palabras o su texto y elija *Hacer pasatiempo*. El menú *Ver* alterna entre lo que ha escrito y el pasatiempo.
El menú *Herramientas* abre otra herramienta en cualquier momento: su lista de palabras pasa a las otras herramientas de palabras y su texto a las otras herramientas de texto, de modo que una sola lista da tres pasatiempos distintos.
*Guardar* y *Abrir*, en el menú *Archivo*, conservan su trabajo; cada herramienta abre también los archivos de sus dos herramientas hermanas y los archivos de texto.
*Menú principal* le devuelve al inicio; Lexorin pregunta antes de que se pierdan cambios sin guardar.)",
         R"(# Caracteres especiales
Las letras acentuadas difíciles de escribir con su teclado están en *Caracteres especiales*: ábralos desde el menú *Ver* o con su botón de la barra de herramientas y haga clic en un carácter para ponerlo donde está escribiendo.
Las casillas de escritura solo aceptan letras, para que los pasatiempos queden limpios. Para escribir también números y signos de puntuación, pulse *Ctrl+D*; púlselo otra vez para volver. El cambio dura hasta que se cierra Lexorin.
El idioma de los menús y de la ayuda se elige con el botón de la bandera, en la barra de herramientas o en el menú principal.
- Las letras de Europa occidental están siempre disponibles.
- En polaco, o con el juego de caracteres de Europa central elegido en el menú principal, en *Ver* - *Defaults*, también se pueden escribir las letras polacas, checas y de otras lenguas de Europa central.)",
         nullptr},
        // Crossword Maker
        {R"(# Escribir las palabras y hacer el crucigrama
Escriba hasta 40 palabras en las casillas de palabras, una palabra por casilla. La tecla Intro pasa a la casilla siguiente.
Las claves son opcionales: escriba una clave junto a cada palabra si quiere imprimir sus propias claves.
También puede pegar una lista: copie en otro sitio una palabra por línea y elija *Pegar*.
Elija *Hacer pasatiempo*. Lexorin prueba muchas disposiciones y se queda con la más compacta; *Cancelar* lo detiene y deja sus palabras como estaban.
Si no caben todas las palabras, Lexorin le dice cuántas ha colocado: elija de nuevo *Hacer pasatiempo* o quite una palabra larga.
*Ver* - *Pasatiempo* muestra el crucigrama; *Ver* - *Palabras* vuelve a su lista. *Deshacer* anula el último crucigrama o el último cambio de opciones.)",
         R"(# Seleccionar letras, títulos e impresión
*Seleccionar letras* le permite elegir letras del crucigrama terminado que forman una palabra oculta: se imprimen en casillas marcadas y en una fila aparte.
*Opciones* ajusta el relleno de las casillas vacías y la fuente del pasatiempo.
*Títulos*, en el menú *Ver*, cambia el título y las instrucciones de la hoja de trabajo y el título de las respuestas.
*Imprimir* pide el título y qué claves imprimir:
- *Imprimir palabras ocultas* imprime las palabras buscadas como lista,
- *Imprimir claves propias* imprime las claves que ha escrito,
- *Sin claves* imprime solo la cuadrícula.
*Imprimir respuestas* imprime la hoja de respuestas. *Exportar pasatiempo* copia el pasatiempo, las respuestas o las claves para usarlos en un procesador de textos.)",
         R"(# Seleccionar letras
La ventana *Seleccionar letras* muestra el crucigrama letra a letra.
- Haga clic en las letras que quiera: puede elegir hasta 20; otro clic en una letra la quita.
- *Aceptar* muestra después las letras elegidas: arrástrelas a la fila numerada para ponerlas en el orden de la palabra oculta.
- *Numerar las casillas seleccionadas* imprime números pequeños en las casillas marcadas, para que los alumnos sepan dónde va cada letra.
- *Atrás* vuelve de la fila al crucigrama para cambiar las letras elegidas.
*Aceptar* guarda la selección para la hoja de trabajo; *Cancelar* la deja como estaba.
La hoja de trabajo muestra entonces las casillas marcadas y una fila vacía para la palabra oculta; la hoja de respuestas la muestra completa.)"},
        // WordSearch Maker
        {R"(# Escribir las palabras y las opciones
Escriba hasta 50 palabras, una por casilla. Las claves son opcionales: si las escribe, los alumnos buscan las palabras a partir de las claves.
Elija *Hacer pasatiempo* para esconder las palabras en la cuadrícula. Una palabra que no cabe se deja fuera, y Lexorin le dice cuántas palabras ha colocado.
*Opciones* decide cómo se hace el pasatiempo:
- *Dirección de las palabras*: cualquiera de ocho direcciones, hacia delante, hacia atrás y en diagonal;
- *Mayúsculas/minúsculas*: letras mayúsculas o minúsculas;
- *Tamaño*: de 6 x 6 a 20 x 20 casillas;
- *Forma* y *Borde*: recortar la cuadrícula con una forma;
- *Fuente* y *Color* de las letras.)",
         R"(# Relleno propio y texto oculto
Las casillas que no usa ninguna palabra se llenan de letras. En *Opciones* - *Relleno*, elija:
- *Aleatorio*: letras del *Alfabeto* elegido; marque además *Distractores* para repartir por la cuadrícula comienzos de sus palabras, lo que hace la búsqueda más difícil;
- *Especificado*: un texto oculto, es decir, un mensaje que los alumnos encuentran en las casillas libres cuando han tachado todas las palabras.
Para un texto oculto, Lexorin le indica cuántas casillas quedan libres, y el texto debe tener exactamente ese número de letras: el contador baja mientras escribe. Un texto más corto se completa con X. Deje la casilla vacía para volver a las letras aleatorias.
Si cambia las palabras o el tamaño de la cuadrícula, cambia también el número de casillas libres.)",
         R"(# El creador de formas
*Creador de formas* abre un tablero de 20 x 20 casillas en el que dibuja su propia forma.
- Haga clic en una casilla para activarla o desactivarla. Un doble clic empieza a pintar: cada casilla por la que pasa entonces el ratón cambia; otro doble clic deja de pintar.
- *Borrar* vacía el tablero.
- *Guardar* guarda la forma en un archivo de forma; *Abrir* carga una forma que hizo antes.
En las *Opciones* de la sopa de letras, elija *Forma propia* y el archivo: las palabras se esconden solo dentro de su forma. *Borde* no está disponible con una forma propia.
Deje casillas suficientes para sus palabras: en una forma pequeña no cabe una lista larga.)"},
        // Word Scrambler
        {R"(# Escribir y desordenar las palabras
Escriba hasta 50 palabras, una por casilla, o pegue una lista.
*Desordenar todas las palabras* mezcla las letras de cada palabra; *Desordenar palabra actual* mezcla solo la palabra en la que está, para que pueda repetirlo hasta que le guste.
Las palabras desordenadas aparecen junto a su lista.
*Opciones* ajusta las letras (*Mayúsculas*, *Minúsculas* o *Tal como se escribió*), *Numerar líneas*, el interlineado, la fuente y su color, y activa o desactiva la *Palabra o frase adicional*.
*Imprimir* imprime las palabras desordenadas para los alumnos; *Imprimir respuestas* las imprime con sus respuestas.)",
         R"(# La palabra o frase adicional
*Palabra o frase adicional* esconde un mensaje en la lista. Escriba hasta 60 caracteres.
Cada letra distinta de la frase queda unida a una letra de una de sus palabras. En la hoja de trabajo esas letras llevan un número: cuando los alumnos han ordenado las palabras, copian las letras numeradas en las casillas y leen la frase. Una letra que se repite conserva su número.
Una letra de la frase que no está en ninguna de sus palabras se imprime tal cual.
Deje la casilla vacía para imprimir la lista sin frase.)",
         nullptr},
        // Text Maze
        {R"(# Escribir el texto y las opciones
Escriba o pegue un texto de 10 a 400 letras.
*Opciones* ajusta el aspecto del laberinto:
- *Tamaño del cuadrado*: *Lo más pequeño posible*, o el número de casillas a lo ancho y a lo alto que usted elija (20 x 20 como máximo);
- *Compacto* pone las letras una junto a otra; *Espaciado* deja espacio entre ellas, y *¿Letras en casillas?* dibuja una casilla alrededor de cada una;
- *Rellenar con*: un carácter para las casillas que el texto no usa (vacío = sin relleno);
- *Fuente* y *Color* de las letras.)",
         R"(# Hacer el laberinto
Elija *Hacer pasatiempo*. Las letras de su texto forman una cadena que empieza en la esquina superior izquierda; cada letra está a la derecha, a la izquierda, encima o debajo de la anterior.
Los alumnos empiezan arriba a la izquierda y siguen la cadena para leer el texto. Ayuda trazar una línea a medida que avanzan, ya que ninguna letra se usa dos veces.
Si el texto no cabe, Lexorin se lo dice: elija un cuadrado más grande, acorte el texto o cambie a *Compacto*.
*Imprimir respuestas* imprime el laberinto con la línea del texto trazada.)",
         nullptr},
        // Code Maker
        {R"(# Escribir el texto y elegir el código
Escriba o pegue el texto que desea codificar.
*Opciones* decide el código:
- *¿Codificar qué?*: *Todas las letras*, *Solo vocales* o *Solo consonantes* (*y es vocal* si lo desea);
- *¿Codificar cómo?*: *Mover letras* unos lugares hacia delante en el alfabeto, o una *Mezcla aleatoria* en la que ninguna letra se queda como estaba.
Las letras acentuadas se codifican como su letra sin acento.
Elija *Hacer pasatiempo* para ver el texto codificado.)",
         R"(# Dar letras como pista
La vista del pasatiempo muestra el texto codificado y la clave: cada letra del alfabeto con su código.
- Haga clic en letras de la clave para resaltarlas: las letras resaltadas se imprimen en la hoja de trabajo como pistas.
- Otro clic en una letra la quita; un doble clic en la clave invierte la selección.
Unas cuantas letras dadas ayudan a empezar a los alumnos más pequeños.
*Imprimir* imprime el texto codificado con la tabla de la clave; *Imprimir respuestas* imprime el texto original. *Numerar líneas* y el interlineado se eligen al imprimir.)",
         nullptr},
        // Text Scrambler
        {R"(# Escribir el texto y cómo se divide
Escriba o pegue su texto.
*Opciones* - *Estilo* elige qué se desordena:
- *Desordenar letras*: las letras dentro de cada palabra;
- *Desordenar palabras*: el orden de las palabras en cada frase;
- *Desordenar frases*: el orden de las líneas del texto.
Una frase termina en punto, coma, dos puntos, punto y coma, signo de interrogación, signo de exclamación o salto de línea; una frase tiene como máximo 50 palabras y un texto como máximo 50 frases.)",
         R"(# Hacer el pasatiempo
Elija *Hacer pasatiempo* para desordenar el texto; elíjalo otra vez para obtener un orden nuevo.
Los alumnos vuelven a poner en orden las letras, las palabras o las líneas.
*Imprimir* imprime el texto desordenado; *Imprimir respuestas* imprime el texto tal como lo escribió.
En *Configurar página* puede *Numerar líneas* y elegir *Interlineado sencillo* o *Interlineado doble*, que deja sitio para escribir.
*Copiar texto* pone el texto desordenado en el portapapeles.)",
         nullptr},
        // Printing
        {R"(# Impresión
Cada herramienta imprime una hoja de trabajo y una hoja de respuestas.
- *Imprimir* pide el título y las instrucciones. *Fuente* y *Color* cambian el aspecto del título; las herramientas con claves preguntan qué claves imprimir.
- *Imprimir respuestas* pide el título de la hoja de respuestas.
- Después se abre el cuadro de diálogo de la impresora: elija una impresora o imprimir en un archivo PDF, el número de copias, el papel y la orientación.
*Títulos*, en el menú *Ver*, cambia los dos títulos en cualquier momento.
*Vista preliminar* muestra la página antes de imprimirla: *Respuestas* y *Hoja de trabajo* cambian de hoja, *Títulos* y *Configurar página* cambian la página, *Imprimir* imprime la hoja que se muestra.)",
         R"(# El paquete de fichas
*Paquete de fichas*, en el menú *Archivo* de cada herramienta, hace de una vez varios pasatiempos con las palabras o el texto que ha escrito.
- Marque las herramientas que quiere incluir: las tres herramientas de palabras para una lista de palabras, las tres herramientas de texto para un texto. Escriba el título que llevará cada hoja de trabajo y elija *Aceptar*.
- Los pasatiempos se hacen uno tras otro; *Cancelar* detiene el trabajo.
- Si una herramienta no puede usar todas las palabras, Lexorin le dice cuáles y por qué; el paquete contiene igualmente los demás pasatiempos.
*Vista preliminar* muestra después el paquete: primero todas las hojas de trabajo, luego las hojas de respuestas de todos los pasatiempos, cada página numerada al pie.
*Imprimir* imprime todo el paquete en un solo trabajo; para guardarlo como PDF, elija imprimir en un archivo en el cuadro de diálogo de la impresora.
El documento abierto no cambia.)",
         nullptr},
    }};
    // Hands back the static by reference, valid for the life of the program; each call returns the
    // same object, with no copy.
    return texts;
}

} // namespace lexorin::help
