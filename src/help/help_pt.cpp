// The instruction pages in Brazilian Portuguese.
#include "help/help_texts.h"

namespace lexorin::help {

// Gives every caller one shared Brazilian Portuguese table. Because the table is a function-local
// static, it is constructed when the function is first entered and never again, and the language
// makes that construction happen exactly once even under concurrent first calls. Both the returned
// reference and the page pointers inside it stay valid until exit, since they refer to static
// storage and string literals.
const HelpTexts& PortugueseHelp() {
    // There is one row per help window, in HelpWindow order: general, crossword, word search, word
    // scrambler, maze, code, text scrambler, printing. Each row has room for three pages. Only the
    // crossword and word search rows use the third slot. The other six carry two pages followed by
    // nullptr. Unlike the Polish pages, a command name here usually stands on its own at the start
    // of a sentence, for example *Salvar* e *Abrir*, with no word naming its kind before it. An
    // edit must still keep the asterisks in pairs so that each name remains marked as one.
    static const HelpTexts texts = {{
        // General
        {R"(# Trabalhando com o Lexorin
O Lexorin cria quebra-cabeças para imprimir a partir das suas próprias palavras e textos. Escolha uma ferramenta no menu principal:
- *Palavras cruzadas*, *Caça-palavras* e *Embaralhador de palavras* trabalham com uma lista de palavras e dicas;
- *Labirinto de texto*, *Criptograma* e *Embaralhador de texto* trabalham com um texto.
Digite as palavras ou o texto e escolha *Produzir quebra-cabeça*. O menu *Visualizar* alterna entre o que você digitou e o quebra-cabeça.
O menu *Ferramentas* abre outra ferramenta a qualquer momento: a sua lista de palavras acompanha você nas outras ferramentas de palavras, e o seu texto nas outras ferramentas de texto; assim, uma só lista rende três quebra-cabeças diferentes.
*Salvar* e *Abrir*, no menu *Arquivo*, servem para salvar o seu trabalho e abri-lo de novo; cada ferramenta abre também os arquivos das suas duas ferramentas parceiras e arquivos de texto simples.
*Menu principal* leva você de volta ao início; o Lexorin pergunta antes que alterações não salvas sejam perdidas.)",
         R"(# Caracteres especiais
As letras acentuadas difíceis de digitar no seu teclado estão em *Caracteres especiais*: abra-os pelo menu *Visualizar* ou pelo botão deles na barra de ferramentas e clique em um caractere para inseri-lo onde você está digitando.
As caixas de digitação só aceitam letras, para que os quebra-cabeças fiquem limpos. Para digitar também números e pontuação, pressione *Ctrl+D*; pressione de novo para voltar. A escolha vale até o Lexorin ser fechado.
O idioma dos menus e da ajuda é escolhido com o botão da bandeira, na barra de ferramentas ou no menu principal.
- As letras da Europa Ocidental estão sempre disponíveis.
- Em polonês, ou com o conjunto de caracteres da Europa Central escolhido no menu principal, em *Visualizar* - *Defaults*, você também pode digitar as letras polonesas, tchecas e de outras línguas da Europa Central.)",
         nullptr},
        // Crossword Maker
        {R"(# Digitando as palavras e produzindo a palavra cruzada
Digite até 40 palavras nas caixas de palavras, uma palavra por caixa. A tecla Enter passa para a caixa seguinte.
As dicas são opcionais: digite uma dica ao lado de cada palavra se quiser imprimir as suas próprias dicas.
Você também pode colar uma lista: copie de outro lugar uma palavra por linha e escolha *Colar*.
Escolha *Produzir quebra-cabeça*. O Lexorin testa muitas disposições e fica com a mais compacta; *Cancelar* interrompe a busca e mantém as suas palavras como estavam.
Se nem todas as palavras couberem, o Lexorin informa quantas foram colocadas: escolha de novo *Produzir quebra-cabeça* ou tire uma palavra longa.
*Visualizar* - *Quebra-cabeça* mostra a palavra cruzada; *Visualizar* - *Palavras* volta para a sua lista. *Desfazer* desfaz o último quebra-cabeça ou a última mudança de opções.)",
         R"(# Selecionando letras, títulos e impressão
*Selecionar letras* permite escolher na palavra cruzada pronta as letras que formam uma palavra escondida: elas são impressas em caixas marcadas e em uma linha própria.
*Opções* ajusta o preenchimento dos quadrados vazios e a fonte do quebra-cabeça.
*Títulos*, no menu *Visualizar*, altera o título e as instruções da folha de exercícios e o título das respostas.
*Imprimir* pede o título e quais dicas imprimir:
- *Imprimir palavras escondidas* imprime as palavras a encontrar em forma de lista,
- *Imprimir minhas dicas* imprime as dicas que você digitou,
- *Sem dicas* imprime só a grade.
*Imprimir respostas* imprime a folha de respostas. *Exportar quebra-cabeça* copia o quebra-cabeça, as respostas ou as dicas para usar em um editor de texto.)",
         R"(# Selecionar letras
A janela *Selecionar letras* mostra a palavra cruzada letra por letra.
- Clique nas letras que você quer: é possível escolher até 20; outro clique em uma letra a retira.
- *OK* mostra depois as letras escolhidas: arraste-as para a linha numerada, colocando-as na ordem da palavra escondida.
- *Numerar as caixas selecionadas* imprime números pequenos nas caixas marcadas, para que os alunos saibam onde vai cada letra.
- *Voltar* volta da linha para a palavra cruzada, para você mudar as letras escolhidas.
*OK* confirma a seleção para a folha de exercícios; *Cancelar* deixa a seleção como estava.
A folha de exercícios mostra então as caixas marcadas e uma linha vazia para a palavra escondida; a folha de respostas mostra a linha preenchida.)"},
        // WordSearch Maker
        {R"(# Digitando as palavras e escolhendo as opções
Digite até 50 palavras, uma por caixa. As dicas são opcionais: se você digitar dicas, os alunos procuram as palavras a partir delas.
Escolha *Produzir quebra-cabeça* para esconder as palavras na grade. Uma palavra que não cabe fica de fora, e o Lexorin informa quantas palavras foram colocadas.
*Opções* define como o quebra-cabeça é feito:
- *Direção das palavras*: qualquer uma de oito direções, para a frente, para trás e na diagonal;
- *Maiúsculas/minúsculas*: letras maiúsculas ou minúsculas;
- *Tamanho*: de 6 x 6 a 20 x 20 quadrados;
- *Forma* e *Borda*: recortar a grade em uma forma;
- *Fonte* e *Cor* das letras.)",
         R"(# Preenchimento próprio e texto escondido
Os quadrados que nenhuma palavra usa são preenchidos com letras. Em *Opções* - *Preenchimento*, escolha:
- *Aleatório*: letras do *Alfabeto* escolhido; marque também *Distratores* para espalhar começos das suas palavras pela grade, o que deixa a busca mais difícil;
- *Especificado*: um texto escondido, ou seja, uma mensagem que os alunos encontram nos quadrados livres depois de riscar todas as palavras.
Para um texto escondido, o Lexorin informa quantos quadrados estão livres, e o texto precisa ter exatamente esse número de letras: o contador vai diminuindo enquanto você digita. Um texto mais curto é completado com X. Deixe a caixa vazia para voltar às letras aleatórias.
Se você mudar as palavras ou o tamanho da grade, o número de quadrados livres também muda.)",
         R"(# O criador de formas
*Criador de formas* abre um tabuleiro de 20 x 20 quadrados em que você desenha a sua própria forma.
- Clique em um quadrado para ativá-lo ou desativá-lo. Um clique duplo começa a pintura: cada quadrado por onde o mouse passar muda de estado; outro clique duplo termina a pintura.
- *Limpar* esvazia o tabuleiro.
- *Salvar* grava a forma em um arquivo de forma; *Abrir* carrega uma forma feita antes.
Nas *Opções* do caça-palavra, escolha *Forma própria* e o arquivo: as palavras ficam escondidas somente dentro da sua forma. *Borda* não está disponível com uma forma própria.
Deixe quadrados suficientes para as suas palavras: uma forma pequena não comporta uma lista longa.)"},
        // Word Scrambler
        {R"(# Digitando e embaralhando as palavras
Digite até 50 palavras, uma por caixa, ou cole uma lista.
*Embaralhar todas as palavras* mistura as letras de cada palavra; *Embaralhar palavra atual* mistura só a palavra em que você está, para você tentar de novo até gostar do resultado.
As palavras embaralhadas aparecem ao lado da sua lista.
*Opções* ajusta as letras (*Maiúsculas*, *Minúsculas* ou *Como digitado*), *Numerar linhas*, o espaçamento entre linhas, a fonte e a sua cor, e ativa ou desativa a *Palavra ou frase extra*.
*Imprimir* imprime as palavras embaralhadas para os alunos; *Imprimir respostas* as imprime com as respostas.)",
         R"(# A palavra ou frase extra
*Palavra ou frase extra* esconde uma mensagem na lista. Digite até 60 caracteres.
Cada letra diferente da frase fica ligada a uma letra de uma das suas palavras. Na folha de exercícios essas letras recebem um número: depois de desembaralhar as palavras, os alunos copiam as letras numeradas para as caixas e leem a frase. Uma letra que se repete mantém o seu número.
Uma letra da frase que não aparece em nenhuma das suas palavras é impressa como está.
Deixe a caixa vazia para imprimir a lista sem frase.)",
         nullptr},
        // Text Maze
        {R"(# Digitando o texto e escolhendo as opções
Digite ou cole um texto de 10 a 400 letras.
*Opções* ajusta a aparência do labirinto:
- *Tamanho do quadrado*: *O menor possível*, ou o número de quadrados na horizontal e na vertical que você escolher (no máximo 20 x 20);
- *Compacto* coloca as letras lado a lado; *Espaçado* deixa espaço entre elas, e *Letras em caixas?* desenha uma caixa em volta de cada uma;
- *Preencher com*: um caractere para os quadrados que o texto não usa (vazio = sem preenchimento);
- *Fonte* e *Cor* das letras.)",
         R"(# Produzindo o labirinto
Escolha *Produzir quebra-cabeça*. As letras do seu texto formam uma corrente que começa no canto superior esquerdo; cada letra fica à direita, à esquerda, acima ou abaixo da anterior.
Os alunos começam no canto superior esquerdo e seguem a corrente para ler o texto. Traçar uma linha enquanto avançam ajuda, pois nenhuma letra é usada duas vezes.
Se o texto não couber, o Lexorin avisa: escolha um quadrado maior, encurte o texto ou mude para *Compacto*.
*Imprimir respostas* imprime o labirinto com a linha do texto traçada.)",
         nullptr},
        // Code Maker
        {R"(# Digitando o texto e escolhendo o código
Digite ou cole o texto que será codificado.
*Opções* define o código:
- *Codificar o quê?*: *Todas as letras*, *Só vogais* ou *Só consoantes* (*y é vogal*, se você quiser);
- *Codificar como?*: *Mover letras* algumas posições para a frente no alfabeto, ou uma *Mistura aleatória*, em que nenhuma letra fica no lugar.
As letras acentuadas são codificadas como a letra sem acento.
Escolha *Produzir quebra-cabeça* para ver o texto codificado.)",
         R"(# Dando letras de pista
A tela do quebra-cabeça mostra o texto codificado e a chave: cada letra do alfabeto com o seu código.
- Clique em letras da chave para destacá-las: as letras destacadas são impressas na folha de exercícios como pistas.
- Outro clique retira uma letra; um clique duplo na chave inverte a seleção.
Algumas letras dadas ajudam os alunos mais novos a começar.
*Imprimir* imprime o texto codificado com a tabela da chave; *Imprimir respostas* imprime o texto original. *Numerar linhas* e o espaçamento entre linhas são escolhidos na hora de imprimir.)",
         nullptr},
        // Text Scrambler
        {R"(# Digitando o texto e como ele é dividido
Digite ou cole o seu texto.
*Opções* - *Estilo* escolhe o que é embaralhado:
- *Embaralhar letras*: as letras dentro de cada palavra;
- *Embaralhar palavras*: a ordem das palavras em cada frase;
- *Embaralhar frases*: a ordem das linhas do texto.
Uma frase termina em ponto final, vírgula, dois-pontos, ponto e vírgula, ponto de interrogação, ponto de exclamação ou quebra de linha; uma frase tem no máximo 50 palavras, e um texto, no máximo 50 frases.)",
         R"(# Produzindo o quebra-cabeça
Escolha *Produzir quebra-cabeça* para embaralhar o texto; escolha de novo para obter outra ordem.
Os alunos colocam as letras, as palavras ou as linhas de volta em ordem.
*Imprimir* imprime o texto embaralhado; *Imprimir respostas* imprime o texto como você o digitou.
Em *Configurar página* você pode escolher *Numerar linhas* e *Espaço simples* ou *Espaço duplo*, que deixa espaço para escrever.
*Copiar texto* coloca o texto embaralhado na área de transferência.)",
         nullptr},
        // Printing
        {R"(# Impressão
Cada ferramenta imprime uma folha de exercícios e uma folha de respostas.
- *Imprimir* pede o título e as instruções. *Fonte* e *Cor* mudam a aparência do título; as ferramentas que têm dicas perguntam quais dicas imprimir.
- *Imprimir respostas* pede o título da folha de respostas.
- Depois, a janela da impressora se abre: escolha uma impressora ou a impressão em arquivo PDF, o número de cópias, o papel e a orientação.
*Títulos*, no menu *Visualizar*, altera os dois títulos a qualquer momento.
*Visualizar impressão* mostra a página antes de imprimir: *Respostas* e *Folha de exercícios* trocam a folha, *Títulos* e *Configurar página* alteram a página, *Imprimir* imprime a folha que está na tela.)",
         R"(# O pacote de fichas
*Pacote de fichas*, no menu *Arquivo* de cada ferramenta, cria de uma só vez vários quebra-cabeças com as palavras ou o texto que você digitou.
- Marque as ferramentas que vão entrar no pacote: as três ferramentas de palavras para uma lista de palavras, as três ferramentas de texto para um texto. Digite o título que cada folha de exercícios vai ter e escolha *OK*.
- Os quebra-cabeças são produzidos um depois do outro; *Cancelar* interrompe o trabalho.
- Se uma ferramenta não consegue usar todas as palavras, o Lexorin diz quais e por quê; o pacote traz mesmo assim os outros quebra-cabeças.
*Visualizar impressão* mostra então o pacote: primeiro todas as folhas de exercícios, depois as folhas de respostas de todos os quebra-cabeças, cada página numerada no rodapé.
*Imprimir* imprime o pacote inteiro em um só trabalho; para guardá-lo em PDF, escolha a impressão em arquivo na janela da impressora.
O documento aberto não é alterado.)",
         nullptr},
    }};
    // The raw literals keep each typed line break as the '\n' between page lines, so a page's line
    // structure is exactly its layout in the source. A line beginning with "# " becomes a title,
    // one beginning with "- " becomes an indented item, and an empty line becomes a blank line.
    // Letters such as ç, ã and é are stored as narrow char bytes in the compiler's literal
    // encoding, which has to be UTF-8 for these pages to be the UTF-8 text help_pages.h describes.
    // The sequence )" must never appear inside a page, because it would end the literal.
    return texts;
}

} // namespace lexorin::help
