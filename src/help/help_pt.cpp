// The instruction pages in Portuguese.
#include "help/help_texts.h"

namespace lexorin::help {

const HelpTexts& PortugueseHelp() {
    static const HelpTexts texts = {{
        // General
        {R"(# Trabalhar com o Lexorin
O Lexorin cria passatempos para imprimir a partir das suas próprias palavras e textos. Escolha uma ferramenta no menu principal:
- palavras cruzadas, caça-palavras e embaralhador de palavras trabalham com uma lista de palavras e dicas;
- labirinto, código secreto e embaralhador de textos trabalham com um texto.
Digite as palavras ou o texto e escolha *Produzir Quebra-cabeça*. O menu *Visualizar* alterna entre o que digitou e o passatempo.
O menu *Ferramentas* abre outra ferramenta a qualquer momento: a lista de palavras segue para as outras ferramentas de palavras e o texto para as outras de texto; assim uma lista dá três passatempos.
*Salvar* e *Abrir* no menu *Arquivo* guardam o seu trabalho; cada ferramenta abre também os arquivos das suas duas parceiras e arquivos de texto.
*Menu Principal* volta ao início; o Lexorin pergunta antes de perder alterações.)",
         R"(# Caracteres especiais
As letras acentuadas difíceis de digitar estão em *Caracteres especiais*: abra-os no menu *Visualizar* ou pelo botão e clique num caractere para inseri-lo onde está digitando.
As caixas de entrada só aceitam letras, para que os passatempos fiquem limpos. Para digitar também números e pontuação, pressione *Ctrl+D*; pressione de novo para voltar. A escolha vale até fechar o Lexorin.
O idioma dos menus e da ajuda é escolhido com o botão da bandeira.
- As letras da Europa ocidental estão sempre disponíveis.
- Em polonês, ou com o conjunto de caracteres da Europa central escolhido nas preferências, também se digitam as letras polonesas, tchecas e centro-europeias.)",
         nullptr},
        // Crossword Maker
        {R"(# Digitar as palavras e produzir as palavras cruzadas
Digite até 40 palavras, uma por caixa. Enter passa para a caixa seguinte.
As dicas são opcionais: digite uma ao lado de cada palavra se quiser imprimir as suas próprias dicas.
Também pode colar uma lista: copie uma palavra por linha e escolha *Colar*.
Escolha *Produzir Quebra-cabeça*. O Lexorin experimenta muitas disposições e fica com a mais compacta; *Cancelar* interrompe e mantém as palavras como estavam.
Se nem todas as palavras couberem, o Lexorin diz quantas colocou: escolha de novo *Produzir Quebra-cabeça* ou retire uma palavra longa.
*Visualizar* - *Quebra-cabeça* mostra a grade; *Visualizar* - *Palavras* volta à lista. *Desfazer* anula a última grade ou opção.)",
         R"(# Selecionar letras, títulos e impressão
*Selecionar letras* permite escolher letras da grade pronta que formam uma palavra escondida: são impressas em caixas marcadas e numa linha à parte.
*Opções* ajusta o preenchimento das casas vazias e a fonte.
*Títulos* no menu *Visualizar* altera o título e as instruções da folha e o título das respostas.
*Imprimir* pede o título e quais dicas imprimir:
- *Imprimir palavras escondidas* imprime as respostas em lista,
- *Imprimir minhas dicas* imprime as dicas que digitou,
- *Sem dicas* imprime só a grade.
*Imprimir Respostas* imprime a folha de respostas. *Exportar Quebra-cabeça* copia a grade, as respostas ou as dicas para um processador de texto.)",
         R"(# Selecionar letras
A janela *Selecionar letras* mostra a grade letra por letra.
- *Clique nas letras para destacá-las*: até 20 letras; outro clique retira uma.
- *OK* mostra depois as letras escolhidas: arraste-as para a linha numerada, na ordem da palavra escondida.
- *Numerar as caixas selecionadas* imprime pequenos números nas caixas marcadas, para os alunos saberem onde vai cada letra.
- *Voltar* volta da linha para a grade para mudar as letras escolhidas.
*OK* guarda a seleção para a folha; *Cancelar* deixa tudo como estava.
A folha mostra então as caixas marcadas e uma linha vazia para a palavra escondida; a folha de respostas mostra-a preenchida.)"},
        // WordSearch Maker
        {R"(# Digitar as palavras e as opções
Digite até 50 palavras, uma por caixa. As dicas são opcionais: se as digitar, os alunos procuram as palavras a partir das dicas.
Escolha *Produzir Quebra-cabeça* para esconder as palavras na grade. Uma palavra sem lugar fica de fora e o Lexorin diz quantas palavras colocou.
*Opções* decide como o passatempo é feito:
- *Direção das palavras*: até oito direções, para a frente, para trás e na diagonal;
- *Maiúsculas/minúsculas* das letras;
- *Tamanho*: de 6 x 6 a 20 x 20 casas;
- *Forma* e *Borda*: recortar a grade numa forma;
- *Fonte* e *Cor* das letras.)",
         R"(# Preenchimento e texto escondido
As casas que nenhuma palavra usa são preenchidas com letras. Em *Opções* - *Preenchimento* escolha:
- *Aleatório*: letras do *Alfabeto* escolhido; marque também *Distratores* para espalhar inícios das suas palavras pela grade e dificultar a busca;
- *Especificado*: um texto escondido, uma mensagem que os alunos encontram nas casas livres depois de riscar todas as palavras.
Para um texto escondido, o Lexorin indica quantas casas estão livres e o texto deve ter exatamente esse número de letras: o contador diminui enquanto digita. Um texto mais curto é completado com X. Deixe-o vazio para voltar às letras aleatórias.
Se as palavras ou o tamanho mudarem, o número de casas livres também muda.)",
         R"(# O criador de formas
*Criador de formas* abre um tabuleiro de 20 x 20 casas onde desenha a sua própria forma.
- Clique numa casa para ligá-la ou desligá-la. Um duplo clique começa a pintar: cada casa por onde o mouse passa muda; outro duplo clique termina.
- *Limpar* esvazia o tabuleiro.
- *Salvar* guarda a forma num arquivo de forma; *Abrir* carrega uma feita antes.
Nas *Opções* do caça-palavras escolha *Forma própria* e o arquivo: as palavras só ficam escondidas dentro da sua forma. *Borda* não está disponível com uma forma própria.
Deixe casas suficientes: uma forma pequena não comporta uma lista longa.)"},
        // Word Scrambler
        {R"(# Digitar e embaralhar palavras
Digite até 50 palavras, uma por caixa, ou cole uma lista.
*Embaralhar todas as palavras* mistura as letras de cada palavra; *Embaralhar palavra atual* mistura só a palavra onde está, quantas vezes quiser.
As palavras embaralhadas aparecem ao lado da lista.
*Opções* ajusta *Maiúsculas*, *Minúsculas* ou *Como digitado*, *Numerar linhas*, o espaçamento, a fonte e a sua cor, e ativa a *Palavra ou frase extra*.
*Imprimir* imprime as palavras embaralhadas para os alunos; *Imprimir Respostas* imprime-as com as soluções.)",
         R"(# A palavra ou frase extra
*Palavra ou frase extra* esconde uma mensagem na lista. Digite até 60 caracteres.
Cada letra diferente da frase fica ligada a uma letra de uma das suas palavras. Na folha essas letras recebem um número: depois de desembaralhar as palavras, os alunos copiam as letras numeradas para as caixas e leem a frase. Uma letra repetida mantém o seu número.
Uma letra da frase que não está em nenhuma das palavras é impressa tal como é.
Deixe a caixa vazia para imprimir a lista sem frase.)",
         nullptr},
        // Text Maze
        {R"(# Digitar o texto e as opções
Digite ou cole um texto de 10 a 400 letras.
*Opções* ajusta o aspeto do labirinto:
- *Tamanho do quadrado*: *O menor possível*, ou o seu número de casas na horizontal e na vertical (no máximo 20 x 20);
- *Compacto* põe as letras lado a lado; *Espalhado* deixa espaço entre elas, e *Letras em caixas?* desenha uma caixa à volta de cada uma;
- *Preencher com*: um caractere para as casas que o texto não usa (vazio = sem preenchimento);
- *Fonte* e *Cor* das letras.)",
         R"(# Produzir o labirinto
Escolha *Produzir Quebra-cabeça*. As letras do texto formam uma corrente que começa no canto superior esquerdo; cada letra fica à direita, à esquerda, acima ou abaixo da anterior.
Os alunos começam no canto superior esquerdo e seguem a corrente para ler o texto. Traçar uma linha ajuda, pois nenhuma letra é usada duas vezes.
Se o texto não couber, o Lexorin avisa: escolha um quadrado maior, encurte o texto ou passe para *Compacto*.
*Imprimir Respostas* imprime o labirinto com a linha do texto traçada.)",
         nullptr},
        // Code Maker
        {R"(# Digitar o texto e escolher o código
Digite ou cole o texto a codificar.
*Opções* decide o código:
- *Codificar o quê?*: *Todas as letras*, *Só vogais* ou *Só consoantes* (*y é vogal* se quiser);
- *Codificar como?*: *Mover letras* algumas posições para a frente no alfabeto, ou uma *Mistura aleatória* em que nenhuma letra fica igual.
As letras acentuadas são codificadas como a sua letra simples.
Escolha *Produzir Quebra-cabeça* para ver o texto codificado.)",
         R"(# Dar letras de presente
O passatempo mostra o texto codificado e a chave: cada letra do alfabeto com o seu código.
- *Clique nas letras para destacá-las*: as letras destacadas são impressas na folha como pistas.
- Outro clique retira uma letra; um duplo clique na chave inverte todas as escolhas.
Algumas letras dadas ajudam os alunos mais novos a começar.
*Imprimir* imprime o texto codificado com a tabela da chave; *Imprimir Respostas* imprime o texto original. *Numerar linhas* e o espaçamento escolhem-se ao imprimir.)",
         nullptr},
        // Text Scrambler
        {R"(# Digitar o texto e como é dividido
Digite ou cole o seu texto.
*Opções* - *Estilo* escolhe o que é embaralhado:
- *Embaralhar letras*: as letras dentro de cada palavra;
- *Embaralhar palavras*: a ordem das palavras em cada frase;
- *Embaralhar frases*: a ordem das linhas do texto.
Uma frase termina em ponto final, vírgula, dois-pontos, ponto e vírgula, ponto de interrogação ou de exclamação ou quebra de linha; uma frase tem no máximo 50 palavras e um texto no máximo 50 frases.)",
         R"(# Produzir o passatempo
Escolha *Produzir Quebra-cabeça* para embaralhar o texto; escolha de novo para outra ordem.
Os alunos voltam a pôr em ordem as letras, as palavras ou as linhas.
*Imprimir* imprime o texto embaralhado; *Imprimir Respostas* imprime o texto como o digitou.
Em *Configurar página* pode *Numerar linhas* e escolher *Espaço simples* ou *Espaço duplo*, que deixa lugar para escrever.
*Copiar texto* põe o texto embaralhado na área de transferência.)",
         nullptr},
        // Printing
        {R"(# Impressão
Cada ferramenta imprime uma folha de exercícios e uma folha de respostas.
- *Imprimir* pede o título e as instruções. *Fonte* e *Cor* mudam o aspeto do título; as ferramentas com dicas perguntam quais imprimir.
- *Imprimir Respostas* pede o título da folha de respostas.
- Depois abre-se o diálogo da impressora: escolha uma impressora ou um arquivo PDF, o número de cópias, o papel e a orientação.
*Títulos* no menu *Visualizar* altera os dois títulos a qualquer momento.
*Visualizar impressão* mostra a página antes de imprimir: *Respostas* e *Folha de exercícios* trocam de folha, *Títulos* e *Configurar página* alteram a página, *Imprimir* imprime a folha mostrada.)",
         nullptr, nullptr},
    }};
    return texts;
}

} // namespace lexorin::help
