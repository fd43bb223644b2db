<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWnd</name>
    <message>
        <source>Graduation cap</source>
        <extracomment>The About window&apos;s picture of a mortarboard, as a screen reader names it.</extracomment>
        <translation>Chapéu de formatura</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1: the key names &apos;%2&apos; twice, on lines %3 and %4.</source>
        <extracomment>%1 is the key file, %2 an item&apos;s name, %3 and %4 the lines that name it</extracomment>
        <translation>%1: a chave cita &apos;%2&apos; duas vezes, nas linhas %3 e %4.</translation>
    </message>
    <message>
        <source>The key names &apos;%1&apos; twice.</source>
        <extracomment>%1 an item&apos;s name in a typed answer key</extracomment>
        <translation>A chave cita &apos;%1&apos; duas vezes.</translation>
    </message>
    <message>
        <source>%1: there is no such key file.</source>
        <translation>%1: esse arquivo de chave não existe.</translation>
    </message>
    <message>
        <source>%1 is not a key file but a folder, a pipe or a device.</source>
        <translation>%1 não é um arquivo de chave, mas uma pasta, um pipe ou um dispositivo.</translation>
    </message>
    <message>
        <source>%1 is too large for a key of answers.</source>
        <translation>%1 é grande demais para uma chave de respostas.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>%1, line %2: the answer has no item&apos;s name before it.</source>
        <extracomment>%1 is the key file, %2 its line</extracomment>
        <translation>%1, linha %2: a resposta não tem o nome de um item antes dela.</translation>
    </message>
    <message>
        <source>%1, line %2: the item &apos;%3&apos; has no answer after it.</source>
        <extracomment>%1 is the key file, %2 its line, %3 an item&apos;s name</extracomment>
        <translation>%1, linha %2: o item &apos;%3&apos; não tem resposta depois dele.</translation>
    </message>
    <message>
        <source>%1, line %2: this is no key of answers as text (CSV or tab-separated).</source>
        <translation>%1, linha %2: isto não é uma chave de respostas em texto (CSV ou separado por tabulações).</translation>
    </message>
    <message>
        <source>%1: the key holds no answers (a row each: the item&apos;s name, its right answer).</source>
        <translation>%1: a chave não tem respostas (uma linha por item: o nome do item e sua resposta certa).</translation>
    </message>
    <message>
        <source>A quote in the key is not closed.</source>
        <translation>Umas aspas na chave não foram fechadas.</translation>
    </message>
    <message>
        <source>The key holds no answers: type them in the items&apos; order, such as B, D, A.</source>
        <translation>A chave não tem respostas: digite-as na ordem dos itens, por exemplo B, D, A.</translation>
    </message>
    <message>
        <source>Give every answer with its item (q1=B, q2=D) or none (B, D).</source>
        <translation>Dê cada resposta com seu item (q1=B, q2=D) ou nenhuma (B, D).</translation>
    </message>
    <message>
        <source>Answer %1 of the key has no item&apos;s name before its &apos;=&apos;.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>A resposta %1 da chave não tem o nome de um item antes do &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Answer %1 of the key is blank.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>A resposta %1 da chave está em branco.</translation>
    </message>
</context>
<context>
    <name>CalcTexts</name>
    <message>
        <source>Proportional change must range from .01 to 100.</source>
        <translation>A variação proporcional deve estar entre .01 e 100.</translation>
    </message>
    <message>
        <source>Current reliability must range from .01 to .99.</source>
        <translation>A fidedignidade atual deve estar entre .01 e .99.</translation>
    </message>
    <message>
        <source>Modified test reliability must range from .01 to .99.</source>
        <translation>A fidedignidade do teste modificado deve estar entre .01 e .99.</translation>
    </message>
    <message>
        <source>Enter reliability of original test and proportion change to get reliability of modified test. Alternatively, enter reliability of original and modified tests to get proportion change needed.</source>
        <translation>Informe a fidedignidade do teste original e a variação proporcional para obter a fidedignidade do teste modificado. Ou então, informe a fidedignidade dos testes original e modificado para obter a variação proporcional necessária.</translation>
    </message>
    <message>
        <source>Number of items must range from 1 to %1.</source>
        <extracomment>%1 is the most items a test may have, 100000.</extracomment>
        <translation>O número de itens deve estar entre 1 e %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>%1 is the program&apos;s name as it was started; FILE as in the options below.</extracomment>
        <translation>Uso: %1 [opções] [FILE]</translation>
    </message>
    <message>
        <source>Estimates the reliability of a lengthened or shortened test, or the change in
length a wanted reliability needs, with the Spearman-Brown formula. With -r and
-k or -t it prints the answer; without them it opens the calculator window, and
the item scores in FILE in the data window.</source>
        <extracomment>The help&apos;s opening paragraph: lines of at most 80 characters.</extracomment>
        <translation>Estima, com a fórmula de Spearman-Brown, a fidedignidade de um teste aumentado
ou reduzido, ou a variação de tamanho que uma fidedignidade desejada exige.
Com -r e -k ou -t, exibe a resposta; sem eles, abre a janela da calculadora
e, na janela de dados, os escores dos itens em FILE.</translation>
    </message>
    <message>
        <source>Numbers take a point or a comma: .40, 0.40 and 0,40 are the same.</source>
        <translation>Os números aceitam ponto ou vírgula: .40, 0.40 e 0,40 são o mesmo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>  -r, --reliability R  The reliability of the test as it is.
                         quendle -r .40 -k 2          prints .5714</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -r, --reliability R  A fidedignidade do teste tal como está.
                         quendle -r .40 -k 2          exibe .5714</translation>
    </message>
    <message>
        <source>  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2
                       halves it. From 20 items to 60:
                         quendle -r .40 -k 60/20      prints .6667</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -k, --length K       A variação do tamanho: 2 dobra o teste, .5 ou 1/2
                       o reduz à metade. De 20 itens para 60:
                         quendle -r .40 -k 60/20      exibe .6667</translation>
    </message>
    <message>
        <source>  -t, --target R       The reliability wanted; prints the change it needs.
                         quendle -r .34 -t .51        prints 2.02</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -t, --target R       A fidedignidade desejada; exibe a variação necessária.
                         quendle -r .34 -t .51        exibe 2.02</translation>
    </message>
    <message>
        <source>  -n, --items N        With -t: the items of the test now (1 to %1);
                       prints the fewest whole items that reach the target.
                         quendle -r .70 -t .90 -n 20  prints 78</source>
        <extracomment>Keep the option, the example and the columns; %1 is the most items the program takes.</extracomment>
        <translation>  -n, --items N        Com -t: os itens atuais do teste (1 a %1); exibe
                       o menor número de itens inteiros que atinge a meta.
                         quendle -r .70 -t .90 -n 20  exibe 78</translation>
    </message>
    <message>
        <source>    --items A,B,...    Only these items, in this order.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --items A,B,...    Somente estes itens, nesta ordem.</translation>
    </message>
    <message>
        <source>    --reverse A,...    These items scored in reverse.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --reverse A,...    Estes itens, com pontuação invertida.</translation>
    </message>
    <message>
        <source>    --target R         Also the items needed to reach R, with their range.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --target R         Também os itens necessários para atingir R e sua faixa.</translation>
    </message>
    <message>
        <source>    --json             All of it as one JSON object, numbers unrounded.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --json             Tudo em um único objeto JSON, números sem arredondar.</translation>
    </message>
    <message>
        <source>  -h, --help           Show this help and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -h, --help           Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>  -v, --version        Show the version and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -v, --version        Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are accepted too.</source>
        <translation>As opções do próprio Qt, como -platform, -style e -geometry, também são aceitas.</translation>
    </message>
    <message>
        <source>--json goes with --data only</source>
        <translation>--json só pode ser usado com --data</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1: erro de escrita: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>Tente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>--items goes with --target only</source>
        <translation>--items só pode ser usado com --target</translation>
    </message>
    <message>
        <source>--items takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most items the program takes, %2 the value given.</extracomment>
        <translation>--items aceita um número inteiro de 1 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--reliability takes a number such as .40, not &apos;%1&apos;</source>
        <translation>--reliability aceita um número como .40, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--length takes a number or a fraction such as 2, .5 or 60/20, not &apos;%1&apos;</source>
        <translation>--length aceita um número ou uma fração como 2, .5 ou 60/20, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target takes a number such as .90, not &apos;%1&apos;</source>
        <translation>--target aceita um número como .90, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More than %1 items would be needed.</source>
        <extracomment>%1 is the most items the program takes.</extracomment>
        <translation>Seriam necessários mais de %1 itens.</translation>
    </message>
    <message>
        <source>--%1 does not go with --data</source>
        <extracomment>%1 is an option&apos;s name: reliability or length.</extracomment>
        <translation>--%1 não pode ser usado com --data</translation>
    </message>
    <message>
        <source>--data takes the file of item scores</source>
        <translation>--data requer o arquivo de escores dos itens</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 cita &apos;%2&apos; duas vezes</translation>
    </message>
    <message>
        <source>--target takes a reliability above 0 and below 1 such as .90, not &apos;%1&apos;</source>
        <translation>--target aceita uma fidedignidade maior que 0 e menor que 1, como .90, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>  --data FILE          Prints alpha with its interval, split halves and item
                       statistics of the item scores in FILE (CSV, TSV, .xlsx,
                       .ods, .xls, SPSS, Stata or SAS: a row for each person,
                       a column an item).</source>
        <extracomment>Keep the option, FILE, the file types and the columns; translate the words.</extracomment>
        <translation>  --data FILE          Exibe o alfa com seu intervalo, as metades e as
                       estatísticas dos itens a partir dos escores em FILE
                       (CSV, TSV, .xlsx, .ods, .xls, SPSS, Stata ou SAS: uma
                       linha por pessoa, uma coluna por item).</translation>
    </message>
    <message>
        <source>                       A name may be a range, q1-q12 or &quot;q1 to q12&quot;, or
                       quoted as in CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</source>
        <extracomment>Goes with --items and --reverse; keep the examples and the columns.</extracomment>
        <translation>                       Um nome pode ser uma faixa, q1-q12 ou &quot;q1 to q12&quot;, ou
                       estar entre aspas como em CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</translation>
    </message>
    <message>
        <source>    --missing -9,99    These scores mean a missing answer.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --missing -9,99    Estes escores indicam resposta ausente.</translation>
    </message>
    <message>
        <source>    --scale 1-5        The items&apos; lowest and highest score, for reversing.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --scale 1-5        Menor e maior escore dos itens, para a inversão.</translation>
    </message>
    <message>
        <source>    --sheet NAME|N     Of a workbook, this sheet (else the first with scores).</source>
        <extracomment>An option that goes with --data; keep the option, NAME and N and the columns.</extracomment>
        <translation>    --sheet NAME|N     Esta planilha (senão, a primeira com escores).</translation>
    </message>
    <message>
        <source>--%1 goes with --data only</source>
        <extracomment>%1 is an option&apos;s name: missing, scale, sheet or key</extracomment>
        <translation>--%1 só pode ser usado com --data</translation>
    </message>
    <message>
        <source>--missing takes numbers separated by commas such as -9,99, not &apos;%1&apos;</source>
        <translation>--missing aceita números separados por vírgulas, como -9,99, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scale takes the lowest and highest score such as 1-5, not &apos;%1&apos;</source>
        <translation>--scale aceita o menor e o maior escore, como 1-5, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem as the program says it on the command line: %1 is the program&apos;s name, %2 the problem.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>    --key FILE         Score the answers from a key: item and right answer, a
                       row each; 1 right, 0 wrong, a blank missing.</source>
        <extracomment>An option that goes with --data; keep the option, FILE and the columns.</extracomment>
        <translation>    --key ARQUIVO      Pontuar as respostas por uma chave: item e resposta
                       certa por linha; 1 certo, 0 errado, em branco ausente.</translation>
    </message>
    <message>
        <source>--key takes one key file</source>
        <translation>--key aceita um arquivo de chave</translation>
    </message>
</context>
<context>
    <name>ControlWnd</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>Abre a janela de ajuda</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Reliability of original test:</source>
        <translation>Fidedignidade do teste original:</translation>
    </message>
    <message>
        <source>Proportional change in test length (.01 - 100):</source>
        <translation>Variação do tamanho (.01 - 100):</translation>
    </message>
    <message>
        <source>Proportional change in test length</source>
        <extracomment>The change field&apos;s name for a screen reader: its label without the range.</extracomment>
        <translation>Variação do tamanho</translation>
    </message>
    <message>
        <source>from .01 to 100</source>
        <extracomment>The change field&apos;s description for a screen reader.</extracomment>
        <translation>de .01 a 100</translation>
    </message>
    <message>
        <source>Reliability of modified test:</source>
        <translation>Fidedignidade do teste modificado:</translation>
    </message>
    <message>
        <source>Spearman-Brown Reliability Calculator</source>
        <extracomment>The title banner&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Calculadora de fidedignidade de Spearman-Brown</translation>
    </message>
</context>
<context>
    <name>DataCommand</name>
    <message>
        <source>&apos;%1&apos; in %2 is no item: not all of its cells are numbers</source>
        <translation>&apos;%1&apos; em %2 não é um item: nem todas as suas células são números</translation>
    </message>
    <message>
        <source>%1 has no item &apos;%2&apos;</source>
        <translation>%1 não tem o item &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--reverse names &apos;%1&apos;, which --items leaves out</source>
        <translation>--reverse cita &apos;%1&apos;, que --items deixa de fora</translation>
    </message>
    <message>
        <source>%1: an item was not read</source>
        <translation>%1: um item não foi lido</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2</source>
        <translation>o alfa requer pelo menos 2 itens, e %1 tem %2</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and --items names %1</source>
        <translation>o alfa requer pelo menos 2 itens, e --items cita %1</translation>
    </message>
    <message>
        <source>alpha needs at least 3 persons with every item chosen, and %1 has %2</source>
        <translation>o alfa requer pelo menos 3 pessoas com escore em todos os itens escolhidos, e %1 tem %2</translation>
    </message>
    <message>
        <source>Alpha must be above 0 and below 1 to plan the length: no length of test reaches %1 from it.</source>
        <translation>O alfa deve ser maior que 0 e menor que 1 para planejar o tamanho: a partir dele, nenhum tamanho de teste atinge %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 what is wrong with the items named</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 cita &apos;%2&apos; duas vezes</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2 that look like items; --items takes those left out: %3</source>
        <extracomment>%1 the file, %2 the items taken (0 or 1), %3 the columns of numbers left out</extracomment>
        <translation>o alfa requer pelo menos 2 itens, e %1 tem %2 que parecem itens; --items aceita os que ficaram de fora: %3</translation>
    </message>
</context>
<context>
    <name>DataReport</name>
    <message>
        <source>Left out (not item scores): %1</source>
        <translation>Fora da análise (não são escores de itens): %1</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lower 95 %</source>
        <translation>Inferior 95%</translation>
    </message>
    <message>
        <source>Upper 95 %</source>
        <translation>Superior 95%</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha</source>
        <translation>Alfa de Cronbach</translation>
    </message>
    <message>
        <source>Standardized alpha</source>
        <translation>Alfa padronizado</translation>
    </message>
    <message>
        <source>Guttman&apos;s lambda 2</source>
        <translation>Lambda 2 de Guttman</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>Divisão em metades</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>Spearman-Brown</source>
        <translation>Spearman-Brown</translation>
    </message>
    <message>
        <source>Unequal length (Horst)</source>
        <translation>Tamanhos desiguais (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Odd–even</source>
        <translation>Ímpar–par</translation>
    </message>
    <message>
        <source>First–second</source>
        <translation>Primeira–segunda</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>r item-resto</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alfa se excluído</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>invertido</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Dados dos itens</translation>
    </message>
    <message>
        <source>Alpha assumes essentially tau-equivalent items (each measures the same true score, up to a constant); otherwise it is a lower bound of the reliability. Spearman-Brown assumes parallel halves; Horst&apos;s correction allows halves of unequal length, and Guttman&apos;s split-half coefficient halves of unequal variance.</source>
        <translation>O alfa pressupõe itens essencialmente tau-equivalentes (cada um mede o mesmo escore verdadeiro, a menos de uma constante); caso contrário, é um limite inferior da fidedignidade. Spearman-Brown pressupõe metades paralelas; a correção de Horst admite metades de tamanhos desiguais, e o coeficiente de Guttman para metades, metades de variâncias desiguais.</translation>
    </message>
    <message>
        <source>Choose at least two items.</source>
        <translation>Escolha pelo menos dois itens.</translation>
    </message>
    <message>
        <source>%1 does not vary: it counts as an item, but its correlation with the rest is undefined.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 não varia: conta como item, mas sua correlação com os demais é indefinida.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 tem correlação negativa com os demais (r item-resto %2): se for pontuado no sentido inverso, inverta-o.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 tem correlação negativa com os demais: se for pontuado no sentido inverso, inverta-o.</translation>
    </message>
    <message>
        <source>Alpha is below zero: the items share little, or some are keyed the other way.</source>
        <translation>O alfa é menor que zero: os itens têm pouco em comum, ou alguns são pontuados no sentido inverso.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1&#xa0;a&#xa0;%2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>pasted cells</source>
        <translation>células coladas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n persons, %1 complete</source>
        <translation>
            <numerusform>%n pessoa, %1 com dados completos</numerusform>
            <numerusform>%n pessoas, %1 com dados completos</numerusform>
        </translation>
    </message>
    <message>
        <source>File: pasted cells</source>
        <translation>Arquivo: células coladas</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete, %n items</source>
        <extracomment>The persons read, those with every item, and the items chosen</extracomment>
        <translation>
            <numerusform>%1 pessoas, %2 com dados completos, %n item</numerusform>
            <numerusform>%1 pessoas, %2 com dados completos, %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more warnings; Copy takes them all.</source>
        <translation>
            <numerusform>… e mais %n aviso; Copiar inclui todos.</numerusform>
            <numerusform>… e mais %n avisos; Copiar inclui todos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more items; Copy takes them all.</source>
        <translation>
            <numerusform>… e mais %n item; Copiar inclui todos.</numerusform>
            <numerusform>… e mais %n itens; Copiar inclui todos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column left out: its name, then why (&quot;age (a range far from the items&apos;)&quot;)
----------
An item dropped and alpha without it: &quot;A1 (.7180)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Missing codes: %1</source>
        <translation>Códigos de valores ausentes: %1</translation>
    </message>
    <message>
        <source>Read as missing: %1 (labelled outside the items&apos; scale)</source>
        <extracomment>%1 lists codes with their value labels: -9 &quot;refused&quot;, 99 &quot;not asked&quot;</extracomment>
        <translation>Lidos como ausentes: %1 (rotulados fora da escala dos itens)</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Ausentes %</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>an ID</source>
        <translation>um identificador</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>datas</translation>
    </message>
    <message>
        <source>decimals where the items are whole</source>
        <translation>decimais onde os itens são inteiros</translation>
    </message>
    <message>
        <source>a range far from the items&apos;</source>
        <translation>uma faixa distante da dos itens</translation>
    </message>
    <message>
        <source>the sum of the items</source>
        <translation>a soma dos itens</translation>
    </message>
    <message>
        <source>about the person</source>
        <extracomment>A column named gender, age or education: about the person, not an answer</extracomment>
        <translation>dados da pessoa</translation>
    </message>
    <message>
        <source>Listwise deletion leaves out %1 of %2 persons: each misses a score on a chosen item.</source>
        <extracomment>%1 persons left out of %2 read, for a missing score on a chosen item</extracomment>
        <translation>A exclusão listwise deixa de fora %1 de %2 pessoas: cada uma não tem escore em algum item escolhido.</translation>
    </message>
    <message>
        <source>%1 lie far outside the scores of most items (%2 to %3): if they are codes for missing answers, declare them (--missing %4).</source>
        <extracomment>%1 lists scores (-9, 99), %2 and %3 the range most items share, %4 the codes</extracomment>
        <translation>%1 ficam muito fora dos escores da maioria dos itens (%2&#xa0;a&#xa0;%3): se forem códigos de respostas ausentes, declare-os (--missing %4).</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale? (item-rest r %2)</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 quase não se relaciona com os demais: é um item desta escala? (r item-resto %2)</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale?</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 quase não se relaciona com os demais: é um item desta escala?</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1 is the date and time the report was made</extracomment>
        <translation>Data: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 items chosen</source>
        <extracomment>%n items chosen of the %1 items read</extracomment>
        <translation>
            <numerusform>%n de %1 itens escolhido</numerusform>
            <numerusform>%n de %1 itens escolhidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out (not chosen): %1</source>
        <extracomment>The items the person left out of the analysis</extracomment>
        <translation>Fora da análise (não escolhidos): %1</translation>
    </message>
    <message>
        <source>Reversed: %1</source>
        <extracomment>The items scored in reverse</extracomment>
        <translation>Invertidos: %1</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <extracomment>%1 is the name of the workbook&apos;s sheet read</extracomment>
        <translation>Planilha: %1</translation>
    </message>
    <message>
        <source>Scale: %1 to %2</source>
        <extracomment>The items&apos; lowest and highest score, as given for reversing</extracomment>
        <translation>Escala: %1&#xa0;a&#xa0;%2</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planilha</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <extracomment>Alpha of items scored 0 or 1 only, which is Kuder-Richardson&apos;s formula 20</extracomment>
        <translation>Alfa de Cronbach (KR-20)</translation>
    </message>
    <message>
        <source>McDonald&apos;s omega</source>
        <translation>Ômega de McDonald</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Escore total</translation>
    </message>
    <message>
        <source>Inter-item r</source>
        <translation>r entre itens</translation>
    </message>
    <message>
        <source>SEM: %1 (SD × √(1 − alpha))</source>
        <extracomment>The standard error of measurement of the total score</extracomment>
        <translation>EPM: %1 (DP × √(1 − alfa))</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The share of persons who answered the item right (0 to 1)</extracomment>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Drop in turn</source>
        <translation>Excluir em sequência</translation>
    </message>
    <message>
        <source>Alpha without</source>
        <translation>Alfa sem</translation>
    </message>
    <message>
        <source>Dropping no item raises alpha.</source>
        <translation>Excluir qualquer item não aumenta o alfa.</translation>
    </message>
    <message>
        <source>Dropping in turn raises alpha: %1</source>
        <translation>Excluir em sequência aumenta o alfa: %1</translation>
    </message>
    <message>
        <source>No omega: the model fit could not be loaded.</source>
        <translation>Sem ômega: o ajuste do modelo não pôde ser carregado.</translation>
    </message>
    <message>
        <source>No omega: a one-factor model needs at least three items.</source>
        <translation>Sem ômega: um modelo de um fator precisa de pelo menos três itens.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model is fitted for at most %1 items.</source>
        <extracomment>%1 is the most items omega is fitted for</extracomment>
        <translation>Sem ômega: o modelo de um fator é ajustado para no máximo %1 itens.</translation>
    </message>
    <message>
        <source>No omega: the items&apos; covariances are singular (an item that does not vary, or items that repeat others).</source>
        <translation>Sem ômega: as covariâncias dos itens são singulares (um item que não varia ou itens que repetem outros).</translation>
    </message>
    <message>
        <source>No omega: the one-factor model did not converge.</source>
        <translation>Sem ômega: o modelo de um fator não convergiu.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model gives an item a negative unique variance (a Heywood case).</source>
        <translation>Sem ômega: o modelo de um fator dá a um item uma variância única negativa (um caso de Heywood).</translation>
    </message>
</context>
<context>
    <name>DataWnd</name>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>média</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>item-rest r</source>
        <translation>r item-resto</translation>
    </message>
    <message>
        <source>alpha if deleted</source>
        <translation>alfa se excluído</translation>
    </message>
    <message>
        <source>include</source>
        <translation>incluir</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>inverter</translation>
    </message>
    <message>
        <source>No item data open. Open a file (Ctrl+O), drop one here, or paste cells copied from a spreadsheet (Ctrl+V).</source>
        <translation>Nenhum dado de itens aberto. Abra um arquivo (Ctrl+O), solte um aqui ou cole células copiadas de uma planilha (Ctrl+V).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Planejar o tamanho</translation>
    </message>
    <message>
        <source>Opens the length planner with alpha, the number of items and alpha&apos;s interval</source>
        <translation>Abre o planejador do tamanho do teste com o alfa, o número de itens e o intervalo do alfa</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lendo</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coeficientes</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>Divisão em metades</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>The data could not be read.</source>
        <translation>Não foi possível ler os dados.</translation>
    </message>
    <message>
        <source>Reading the data</source>
        <translation>Lendo os dados</translation>
    </message>
    <message>
        <source>Reading cancelled</source>
        <translation>Leitura cancelada</translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
        <extracomment>Said when the chosen items change: their number and alpha (&quot;.7355&quot;)</extracomment>
        <translation>%1 itens: alfa %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Células coladas</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>r item-resto</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alfa se excluído</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>lower 95 %</source>
        <translation>inferior 95%</translation>
    </message>
    <message>
        <source>upper 95 %</source>
        <translation>superior 95%</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>Spearman-Brown</source>
        <translation>Spearman-Brown</translation>
    </message>
    <message>
        <source>unequal length (Horst)</source>
        <translation>tamanhos desiguais (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Item data copied</source>
        <translation>Dados dos itens copiados</translation>
    </message>
    <message>
        <source>Open Item Data</source>
        <translation>Abrir dados dos itens</translation>
    </message>
    <message>
        <source>Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)</source>
        <translation>Dados dos itens (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV e texto separado por tabulações (*.csv *.tsv *.txt);;Dados do SPSS (*.sav);;Pastas de trabalho do Excel (*.xlsx);;Planilhas do LibreOffice (*.ods);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A table cell as a screen reader hears it: the row&apos;s name, the column&apos;s (&quot;q3, reverse&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A table cell as a screen reader hears it: the row&apos;s name, the column&apos;s and the value (&quot;q3, item-rest r .6029&quot;)</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete; %n of %3 items chosen</source>
        <extracomment>%1 persons read, %2 of them with every item; %n of the %3 items are chosen</extracomment>
        <translation>
            <numerusform>%1 pessoas, %2 com dados completos; %n de %3 itens escolhido</numerusform>
            <numerusform>%1 pessoas, %2 com dados completos; %n de %3 itens escolhidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: its columns are not those shown. Open it again to see it as it is now.</source>
        <translation>%1 mudou desde que foi aberto: suas colunas não são as mostradas. Abra-o novamente para vê-lo como está agora.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1: %2 pessoas, %3 itens, alfa %4; %n aviso</numerusform>
            <numerusform>%1: %2 pessoas, %3 itens, alfa %4; %n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) with its interval (&quot;.6793&quot;, &quot;.7859&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1: %2 pessoas, %3 itens, alfa %4, intervalo de 95%: %5&#xa0;a&#xa0;%6; %n aviso</numerusform>
            <numerusform>%1: %2 pessoas, %3 itens, alfa %4, intervalo de 95%: %5&#xa0;a&#xa0;%6; %n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The name a screen reader hears for the line that names the data&apos;s file</extracomment>
        <translation>Arquivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A check box of the item table as said after Space: the item, the column, the new state</extracomment>
        <translation>%1, marcado</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, desmarcado</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The check box just toggled and what the change gives (&quot;q4, reverse, checked; 5 items: alpha .8123&quot;)</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>missing %</source>
        <translation>ausentes %</translation>
    </message>
    <message>
        <source>left out as</source>
        <translation>fora da análise como</translation>
    </message>
    <message>
        <source>Missing codes:</source>
        <translation>Códigos de valores ausentes:</translation>
    </message>
    <message>
        <source>Numbers that mean a missing answer, separated by commas, such as -9, 99</source>
        <translation>Números que indicam resposta ausente, separados por vírgulas, como -9, 99</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>The items&apos; lowest and highest score, for reversing, such as 1-5; empty: over the chosen items</source>
        <translation>Menor e maior escore dos itens, para a inversão, como 1-5; vazio: pelos itens escolhidos</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planilha</translation>
    </message>
    <message>
        <source>The workbook&apos;s sheet shown; choosing another reads it</source>
        <translation>A planilha mostrada da pasta de trabalho; ao escolher outra, ela é lida</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Planilha:</translation>
    </message>
    <message>
        <source>Missing codes are numbers separated by commas, such as -9, 99.</source>
        <translation>Os códigos de valores ausentes são números separados por vírgulas, como -9, 99.</translation>
    </message>
    <message>
        <source>The scale is the lowest and highest score, such as 1-5.</source>
        <translation>A escala é o menor e o maior escore, como 1-5.</translation>
    </message>
    <message>
        <source>%1, sheet %2</source>
        <extracomment>The data&apos;s file and the workbook&apos;s sheet read (&quot;scores.xlsx, sheet Scores&quot;)</extracomment>
        <translation>%1, planilha %2</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Ausentes %</translation>
    </message>
    <message>
        <source>Left out as</source>
        <translation>Fora da análise como</translation>
    </message>
    <message>
        <source>%1, left out: %2</source>
        <extracomment>An item table&apos;s name cell as heard for a column left out: its name and why (&quot;age, left out: a range far from the items&apos;&quot;)</extracomment>
        <translation>%1, fora da análise: %2</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>Excluí-los</translation>
    </message>
    <message>
        <source>Clears the Include box of the items whose dropping raises alpha, in turn</source>
        <translation>Desmarca Incluir nos itens cuja exclusão em sequência aumenta o alfa</translation>
    </message>
    <message>
        <source>Plan from Omega</source>
        <translation>Planejar com ômega</translation>
    </message>
    <message>
        <source>Opens the length planner with omega, the number of items and omega&apos;s interval</source>
        <translation>Abre o planejador do tamanho do teste com ômega, o número de itens e o intervalo de ômega</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Escore total</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <extracomment>Said once the items whose dropping raises alpha are left out: &quot;Dropped q3, q7&quot;</extracomment>
        <translation>Excluídos: %1</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Chave de respostas:</translation>
    </message>
    <message>
        <source>The right answers in the order of the file&apos;s columns, such as B, D, A, or each with its item, such as q1=B; the answers are scored 1 right, 0 wrong; empty: no key</source>
        <translation>As respostas certas na ordem das colunas do arquivo, por exemplo B, D, A, ou cada uma com seu item, por exemplo q1=B; as respostas valem 1 certo, 0 errado; vazio: sem chave</translation>
    </message>
    <message>
        <source>Key File…</source>
        <translation>Arquivo de chave…</translation>
    </message>
    <message>
        <source>Opens a file of the right answers: the item and its answer, a row each</source>
        <translation>Abre um arquivo das respostas certas: o item e sua resposta, um por linha</translation>
    </message>
    <message>
        <source>Open Answer Key</source>
        <translation>Abrir chave de respostas</translation>
    </message>
    <message>
        <source>Answer keys (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Chaves de respostas (*.csv *.tsv *.txt);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The Spearman-Brown formula estimates the reliability of a test when items are added to it or deleted from it. Calculate the modified test reliability by entering the current test reliability and proportion of change. Alternatively, calculate the proportion of change needed by entering the current and modified test reliability.</source>
        <translation>A fórmula de Spearman-Brown estima a fidedignidade de um teste quando itens são acrescentados a ele ou retirados dele. Calcule a fidedignidade do teste modificado informando a fidedignidade atual do teste e a variação proporcional. Ou então, calcule a variação proporcional necessária informando a fidedignidade atual e a do teste modificado.</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The heading of the formulas&apos; terms, which follow on the next lines.</extracomment>
        <translation>Onde:</translation>
    </message>
    <message>
        <source>Rest = Estimated reliability of modified test
Rxx  = Reliability of original test
k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)</source>
        <extracomment>The formulas&apos; terms: keep the names Rest, Rxx and k and the aligned equals signs.</extracomment>
        <translation>Rest = Fidedignidade estimada do teste modificado
Rxx  = Fidedignidade do teste original
k      = Variação proporcional do tamanho do teste (isto é, 2.0 é o dobro, 0.5 é a metade etc.)</translation>
    </message>
    <message>
        <source>For example, if the original reliability of a test is .40 and the test is doubled in length, the estimated new reliability is .5714.</source>
        <translation>Por exemplo, se a fidedignidade original de um teste é .40 e o tamanho do teste é dobrado, a nova fidedignidade estimada é .5714.</translation>
    </message>
    <message>
        <source>The Quendle program can also be used to determine how much a test much be lengthened given its current reliability and the desired reliability. For example, if the current reliability is .34 and the desired reliability is .51, then the test much be doubled in length.</source>
        <translation>O programa Quendle também pode ser usado para determinar quanto um teste deve ser aumentado, dadas a sua fidedignidade atual e a fidedignidade desejada. Por exemplo, se a fidedignidade atual é .34 e a desejada é .51, o tamanho do teste deve ser dobrado.</translation>
    </message>
    <message>
        <source>The Length Planner (Window menu, Ctrl+L) answers the same questions for many lengths at once. Enter the reliability of the current test and, if known, its number of items and the reliability wanted. The planner draws the estimated reliability against test length, lists the reliability of one-half to four times the current length and the length needed to reach .70, .80, .85, .90, .95 and the reliability wanted, and says it in one sentence. For example, a 20-item test with a reliability of .70 needs 78 items to reach .90. Copy places the planner on the clipboard, and Print prints it on one page.</source>
        <extracomment>Name the window, menus and buttons as they are named where they are shown.</extracomment>
        <translation>O Planejador do tamanho do teste (menu Janela, Ctrl+L) responde às mesmas perguntas para muitos tamanhos de uma só vez. Informe a fidedignidade do teste atual e, se souber, o seu número de itens e a fidedignidade desejada. O planejador traça a fidedignidade estimada em função do tamanho do teste, lista a fidedignidade de metade até quatro vezes o tamanho atual e o tamanho necessário para atingir .70, .80, .85, .90, .95 e a fidedignidade desejada, e resume tudo em uma frase. Por exemplo, um teste de 20 itens com fidedignidade .70 precisa de 78 itens para atingir .90. Copiar coloca o planejador na área de transferência, e Imprimir o imprime em uma página.</translation>
    </message>
    <message>
        <source>Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file dropped on the window opens too, and Ctrl+V in the data window takes cells copied from a spreadsheet. The window shows Cronbach&apos;s alpha with its 95 % interval, standardized alpha, Guttman&apos;s lambda 2, the odd-even and first-second split halves with their Spearman-Brown and Guttman coefficients, and for each item its mean, standard deviation, item-rest correlation and alpha if the item is deleted. Clear an item&apos;s Include box to leave it out, or tick Reverse for an item scored the other way; a person with a missing score on a chosen item is left out. Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens the Length Planner with alpha, the number of items and alpha&apos;s interval.</source>
        <extracomment>Name the menus, items, boxes and buttons as they are named where they are shown.</extracomment>
        <translation>Abrir dados dos itens... (menu Arquivo, Ctrl+O) fornece a fidedignidade de um teste a partir dos escores dos seus itens: as linhas são pessoas e as colunas são itens, em um arquivo CSV ou separado por tabulações, em um arquivo .sav do SPSS ou na primeira planilha de uma pasta de trabalho .xlsx do Excel ou .ods do LibreOffice. Um arquivo solto sobre a janela também é aberto, e Ctrl+V na janela de dados recebe células copiadas de uma planilha. A janela mostra o alfa de Cronbach com seu intervalo de 95%, o alfa padronizado, o lambda 2 de Guttman, as divisões em metades ímpar-par e primeira-segunda com seus coeficientes de Spearman-Brown e de Guttman e, para cada item, sua média, seu desvio padrão, sua correlação item-resto e o alfa se o item for excluído. Desmarque a caixa Incluir de um item para deixá-lo de fora, ou marque Inverter para um item pontuado no sentido inverso; uma pessoa sem escore em algum item escolhido fica de fora. O alfa pressupõe itens essencialmente tau-equivalentes, e a correção de Spearman-Brown, metades paralelas. Planejar o tamanho abre o Planejador do tamanho do teste com o alfa, o número de itens e o intervalo do alfa.</translation>
    </message>
    <message>
        <source>The reasonableness of this modified reliability estimate depends on several assumptions. Review the following references to ensure appropriarte use.</source>
        <translation>A razoabilidade desta estimativa de fidedignidade modificada depende de vários pressupostos. Consulte as referências a seguir para garantir um uso adequado.</translation>
    </message>
    <message>
        <source>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</source>
        <extracomment>A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.</extracomment>
        <translation>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. Em R. L. Linn (Org.), Educational measurement (3ª ed., p. 105-146). Nova York: American Council on Education e Macmillan.</translation>
    </message>
    <message>
        <source>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</source>
        <extracomment>A reference in APA style: translate the words (ed.) as your field cites.</extracomment>
        <translation>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3ª ed.). Nova York: McGraw-Hill.</translation>
    </message>
    <message>
        <source>Copyright (c) 2025-2026 The Quendle developers. All rights reserved.</source>
        <translation>Copyright (c) 2025-2026 Os desenvolvedores do Quendle. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: The Quendle project.</source>
        <extracomment>How to cite the program, in APA style.</extracomment>
        <translation>Desenvolvedores do Quendle. (2026). Quendle (Versão 3.0) [Programa de computador]. On-line: Projeto Quendle.</translation>
    </message>
    <message>
        <source>The Quendle developers make no warranty of any kind, express or implied, including without limitation any warranty of merchantability or fitness for a particular purpose. This software is provided as is. The user assumes complete responsibility for any decisions made or reports written on the basis of this software, and the Quendle developers assume no liability to the user or to anyone else, nor for any damages arising from miscalculation or misuse of this software.</source>
        <translation>Os desenvolvedores do Quendle não oferecem garantia de nenhum tipo, expressa ou implícita, incluindo, sem limitação, qualquer garantia de comercialização ou de adequação a um propósito específico. Este software é fornecido no estado em que se encontra. O usuário assume total responsabilidade por quaisquer decisões tomadas ou relatórios redigidos com base neste software, e os desenvolvedores do Quendle não assumem nenhuma responsabilidade perante o usuário ou qualquer outra pessoa, nem por quaisquer danos decorrentes de erro de cálculo ou uso indevido deste software.</translation>
    </message>
    <message>
        <source>A column is taken as an item only when it looks like one. Left out, each with the reason shown, are columns of mostly text, dates, IDs (a column named ID or Code, or ten or more distinct whole numbers), columns with finer decimals where most columns hold whole scores, columns whose scores lie far from the range most columns share (an age of 11 to 16 beside answers of 1 to 5), a total (each row the sum of other items), and columns named gender, sex, age or education. Tick Include to take one back (--items on the command line). Empty cells, NA, N/A, na, NaN, a lone . or -, #NULL!, #N/A and a spreadsheet&apos;s other error cells are missing, and so are the codes given as missing (--missing -9,99), a .sav file&apos;s missing values and the codes it labels outside the items&apos; scale (-9 &quot;refused&quot;); scores far outside the items&apos; range that nobody declared are named in a warning. The share of persons missing each item is shown, and a warning says how many persons are left out when they are more than a tenth. A reversed item is scored as the lowest plus the highest score less the score, on the scale of a .sav file&apos;s value labels, else the one given (--scale 1-5), else the lowest and highest score over the chosen items. Reversing is advised only below an item-rest r of -.10; nearer zero the item is barely related to the rest, and perhaps no item of this scale.</source>
        <extracomment>Name the options as they are; translate the examples&apos; words (refused) as you like.</extracomment>
        <translation>Uma coluna só é tomada como item quando parece um. Ficam de fora, cada uma com o motivo mostrado, as colunas com texto na maior parte, datas, IDs (uma coluna chamada ID ou Code, ou com dez ou mais números inteiros distintos), as colunas com decimais mais finos onde a maioria das colunas tem escores inteiros, as colunas cujos escores ficam longe da faixa comum à maioria das colunas (uma idade de 11 a 16 ao lado de respostas de 1 a 5), um total (cada linha é a soma de outros itens) e as colunas chamadas sexo, idade, escolaridade, gender, sex, age ou education. Marque Incluir para trazer uma de volta (--items na linha de comando). Células vazias, NA, N/A, na, NaN, um . ou - sozinho, #NULL!, #N/A e as demais células de erro de uma planilha são valores ausentes, assim como os códigos informados como ausentes (--missing -9,99), os valores ausentes de um arquivo .sav e os códigos que ele rotula fora da escala dos itens (-9 “recusou”); escores muito fora da faixa dos itens que ninguém declarou são citados em um aviso. A proporção de pessoas sem escore em cada item é mostrada, e um aviso diz quantas pessoas ficam de fora quando são mais de um décimo. Um item invertido é pontuado como o menor escore mais o maior escore menos o escore, na escala dos rótulos de valores de um arquivo .sav; senão, na informada (--scale 1-5); senão, entre o menor e o maior escore dos itens escolhidos. A inversão só é recomendada abaixo de um r item-resto de -.10; mais perto de zero, o item quase não se relaciona com os demais, e talvez nem seja um item desta escala.</translation>
    </message>
    <message>
        <source>In the data window, a workbook with more than one sheet offers its sheets beside the file&apos;s name: choose one to read it (--sheet on the command line). The Missing codes field takes the numbers that mean a missing answer (-9, 99), as --missing does, and reads the data again; the Scale field takes the items&apos; lowest and highest score (1-5) for reversing, as --scale does. Return, or leaving the field, applies it. The item table shows each column&apos;s share missing, and why a column is left out.</source>
        <extracomment>Name the fields and options as they are named where they are shown.</extracomment>
        <translation>Na janela de dados, uma pasta de trabalho com mais de uma planilha oferece suas planilhas ao lado do nome do arquivo: escolha uma para lê-la (--sheet na linha de comando). O campo Códigos de valores ausentes aceita os números que indicam resposta ausente (-9, 99), como faz --missing, e lê os dados novamente; o campo Escala aceita o menor e o maior escore dos itens (1-5) para a inversão, como faz --scale. Enter, ou sair do campo, aplica o valor. A tabela de itens mostra a proporção de valores ausentes de cada coluna e por que uma coluna fica fora da análise.</translation>
    </message>
    <message>
        <source>Beside alpha, the window shows McDonald&apos;s omega with its 95 % interval, from a one-factor model fitted by maximum likelihood (none where the fit does not converge or gives an item a negative unique variance), the total score&apos;s mean, SD, lowest and highest with a histogram of the totals, the standard error of measurement (SD x sqrt(1 - alpha)) and the correlations between items. When every chosen item scores 0 or 1, alpha is KR-20 and each item shows its difficulty, the share right. Answers are scored from a key typed in the Answer key field (B, D, A or q1=B), chosen with Key File... or given with --key FILE: the key&apos;s answer scores 1, any other 0, a blank is missing. Drop Them leaves out, one after another, the items whose dropping raises alpha. Plan from Omega plans from omega as Plan Length does from alpha; with items left out, the planner&apos;s sentence names them.</source>
        <extracomment>Name the buttons, fields and options as they are named where they are shown.</extracomment>
        <translation>Além do alfa, a janela mostra o ômega de McDonald com seu intervalo de 95 %, de um modelo de um fator ajustado por máxima verossimilhança (nenhum quando o ajuste não converge ou dá a um item uma variância única negativa), a média, o DP, o mínimo e o máximo do escore total com um histograma dos totais, o erro padrão de medida (DP × √(1 − alfa)) e as correlações entre itens. Quando todos os itens escolhidos valem 0 ou 1, o alfa é o KR-20 e cada item mostra sua dificuldade, a proporção de acertos. As respostas são pontuadas por uma chave digitada no campo Chave de respostas (B, D, A ou q1=B), escolhida com Arquivo de chave... ou dada com --key ARQUIVO: a resposta da chave vale 1, qualquer outra 0, e em branco é ausente. Excluí-los deixa de fora, um após o outro, os itens cuja exclusão aumenta o alfa. Planejar com ômega planeja com o ômega como Planejar o tamanho com o alfa; com itens deixados de fora, a frase do planejador os cita.</translation>
    </message>
</context>
<context>
    <name>ItemData</name>
    <message>
        <source>%1, row %2</source>
        <extracomment>The place of a fault: the file, then the spreadsheet&apos;s row</extracomment>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>%1, case %2</source>
        <extracomment>The place of a fault: the file, then the SPSS file&apos;s case (a person)</extracomment>
        <translation>%1, caso %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>The place of a fault: the file, then the text&apos;s line</extracomment>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>%1, row %2, variable %3</source>
        <extracomment>The place of a fault: the file, the row and the column&apos;s name</extracomment>
        <translation>%1, linha %2, variável %3</translation>
    </message>
    <message>
        <source>%1, case %2, variable %3</source>
        <extracomment>The place of a fault: the SPSS file, the case and the variable&apos;s name</extracomment>
        <translation>%1, caso %2, variável %3</translation>
    </message>
    <message>
        <source>%1, line %2, variable %3</source>
        <translation>%1, linha %2, variável %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The place of a fault: the file, the row and the column (a number or letters)</extracomment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>%1, case %2, column %3</source>
        <translation>%1, caso %2, coluna %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <extracomment>The place of a fault: the file, the line and the column (a number)</extracomment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Item scores cannot be analysed: the module for alpha&apos;s interval could not be loaded.

%1</source>
        <translation>Não é possível analisar os escores dos itens: o módulo do intervalo do alfa não pôde ser carregado.

%1</translation>
    </message>
    <message>
        <source>%1: this is no text file of scores (a zero byte at byte %2).</source>
        <translation>%1: este não é um arquivo de texto de escores (byte nulo na posição %2).</translation>
    </message>
    <message>
        <source>%1: the text is not UTF-8 (byte %2).</source>
        <translation>%1: o texto não está em UTF-8 (byte %2).</translation>
    </message>
    <message>
        <source>%1: a quoted cell has no closing quote before the end.</source>
        <translation>%1: uma célula entre aspas não tem aspas de fechamento antes do fim.</translation>
    </message>
    <message>
        <source>%1: a quoted cell goes on after its closing quote.</source>
        <translation>%1: uma célula entre aspas continua depois das aspas de fechamento.</translation>
    </message>
    <message>
        <source>%1: the row is too long for a table of scores.</source>
        <translation>%1: a linha é longa demais para uma tabela de escores.</translation>
    </message>
    <message>
        <source>%1: there are no rows of scores.</source>
        <translation>%1: não há linhas de escores.</translation>
    </message>
    <message>
        <source>%1: there are names but no rows of scores.</source>
        <translation>%1: há nomes, mas nenhuma linha de escores.</translation>
    </message>
    <message>
        <source>%1: the row has %2 cells where the first row has %3.</source>
        <translation>%1: a linha tem %2 células, enquanto a primeira linha tem %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a score.</source>
        <translation>%1: &apos;%2&apos; não é um escore.</translation>
    </message>
    <message>
        <source>%1: there are %2 items; at most %3 can be read.</source>
        <translation>%1: há %2 itens; no máximo %3 podem ser lidos.</translation>
    </message>
    <message numerus="yes">
        <source>%1: there are %n items; at least 2 are needed.</source>
        <translation>
            <numerusform>%1: há %n item; são necessários pelo menos 2.</numerusform>
            <numerusform>%1: há %n itens; são necessários pelo menos 2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: complete persons (with a score on every item): %2 of %3; at least 3 are needed.</source>
        <translation>%1: pessoas com dados completos (com escore em todos os itens): %2 de %3; são necessárias pelo menos 3.</translation>
    </message>
    <message>
        <source>%1: there is no item %2; there are %3.</source>
        <translation>%1: não existe o item %2; há %3.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1: there is no such file.</source>
        <translation>%1: esse arquivo não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of scores.</source>
        <translation>%1 é uma pasta, não um arquivo de escores.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Células coladas</translation>
    </message>
    <message>
        <source>%1 has changed since it was read; open it again to read it as it is now.</source>
        <translation>%1 mudou desde que foi lido; abra-o novamente para lê-lo como está agora.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a title and passed over.</source>
        <extracomment>A note: a row above the names, taken as a title and not read</extracomment>
        <translation>%1: &apos;%2&apos; é tomado como título e ignorado.</translation>
    </message>
    <message>
        <source>%1 is not a file of scores but a pipe or a device; such are not read.</source>
        <translation>%1 não é um arquivo de escores, mas um pipe ou um dispositivo; esses não são lidos.</translation>
    </message>
    <message>
        <source>%1: %2 files are not read; save the scores as CSV, as a workbook (.xlsx, .ods, .xls) or as an SPSS, Stata or SAS file.</source>
        <extracomment>%2 names a kind of file (PDF, PNG)</extracomment>
        <translation>%1: arquivos %2 não são lidos; salve os escores como CSV, como pasta de trabalho (.xlsx, .ods, .xls) ou como arquivo do SPSS, Stata ou SAS.</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (with a byte-order mark) and was read as such.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 é texto UTF-16 (com marca de ordem de bytes) e foi lido como tal.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was read as Windows-1252 (Western European): see that its names read right.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 não é texto UTF-8; foi lido como Windows-1252 (Europa Ocidental): confira se os nomes aparecem corretamente.</translation>
    </message>
    <message>
        <source>%1: the score %2 in column %3 is too large: sums of such scores overflow.</source>
        <translation>%1: o escore %2 na coluna %3 é grande demais: somas de tais escores estouram.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a note below the table and passed over.</source>
        <extracomment>A note: a row below the scores with one text cell (a source, a footnote), not read</extracomment>
        <translation>%1: “%2” é tomado como uma nota abaixo da tabela e ignorado.</translation>
    </message>
    <message>
        <source>%1: the answer key names &apos;%2&apos;, which is no column of the file.</source>
        <extracomment>%1 is the data file, %2 an item&apos;s name the answer key gives</extracomment>
        <translation>%1: a chave de respostas cita &apos;%2&apos;, que não é uma coluna do arquivo.</translation>
    </message>
    <message>
        <source>%1: the answer key gives %2 answers in order, but the file has %3 columns of answers (without IDs and a person&apos;s particulars).</source>
        <extracomment>%1 is the data file; %2 answers typed in order, %3 the file&apos;s columns for them</extracomment>
        <translation>%1: a chave de respostas dá %2 respostas em ordem, mas o arquivo tem %3 colunas de respostas (sem IDs nem dados da pessoa).</translation>
    </message>
    <message numerus="yes">
        <source>%n items scored from the answer key: the key&apos;s answer 1, any other 0, a blank missing.</source>
        <extracomment>A note: how the answers were scored from the answer key</extracomment>
        <translation>
            <numerusform>%n item pontuado pela chave de respostas: a resposta da chave 1, qualquer outra 0, em branco ausente.</numerusform>
            <numerusform>%n itens pontuados pela chave de respostas: a resposta da chave 1, qualquer outra 0, em branco ausente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>--%1 has a quote that is not closed in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 tem aspas não fechadas em &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes a comma after a quoted name, not more text, in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 exige uma vírgula depois de um nome entre aspas, não mais texto, em &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes item names separated by commas, not &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 aceita nomes de itens separados por vírgulas, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>there is more than one item &apos;%1&apos;</source>
        <translation>há mais de um item &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can be read as more than one range of items; put a name in quotes</source>
        <extracomment>%1 is a range of items as given (&quot;q1-q12&quot;)</extracomment>
        <translation>&apos;%1&apos; pode ser lido como mais de uma faixa de itens; coloque um nome entre aspas</translation>
    </message>
    <message>
        <source>the range &apos;%1&apos; runs backwards: %2 comes after %3</source>
        <extracomment>%1 is a range of items as given (&quot;q12-q1&quot;), %2 and %3 its ends</extracomment>
        <translation>a faixa &apos;%1&apos; está invertida: %2 vem depois de %3</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Item Data…</source>
        <translation>Abrir dados dos itens…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>The Window menu&apos;s item that brings up the calculator window.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Length Planner…</source>
        <translation>Planejador do tamanho do teste…</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Dados dos itens</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Reliability of current test</source>
        <translation>Fidedignidade do teste atual</translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation>Número de itens</translation>
    </message>
    <message>
        <source>Target reliability</source>
        <translation>Fidedignidade desejada</translation>
    </message>
    <message>
        <source>Lower end of 95 % interval</source>
        <translation>Limite inferior do intervalo de 95%</translation>
    </message>
    <message>
        <source>Upper end of 95 % interval</source>
        <translation>Limite superior do intervalo de 95%</translation>
    </message>
    <message>
        <source>Length Planner</source>
        <translation>Planejador do tamanho do teste</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An input&apos;s name before its value on the printed page</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>PlannerTexts</name>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 gives %2 at %3 (%4 ×).</source>
        <extracomment>%n: the test&apos;s items now; %3: twice as many (&quot;40 items&quot;); %4: the factor, 2.00</extracomment>
        <translation>
            <numerusform>Um teste de %n item com fidedignidade %1 chega a %2 com %3 (%4 ×).</numerusform>
            <numerusform>Um teste de %n itens com fidedignidade %1 chega a %2 com %3 (%4 ×).</numerusform>
        </translation>
    </message>
    <message>
        <source>A test with reliability %1 gives %2 at %3 × its length.</source>
        <translation>Um teste com fidedignidade %1 chega a %2 com %3 × o seu tamanho.</translation>
    </message>
    <message>
        <source>A test with reliability %1 needs %2 × its length to reach %3.</source>
        <translation>Um teste com fidedignidade %1 precisa de %2 × o seu tamanho para atingir %3.</translation>
    </message>
    <message numerus="yes">
        <source>A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items give %5.</source>
        <extracomment>%n: the fewest items that reach the target %4; %1: the test&apos;s items now; %3: the factor; %5: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Um teste de %1 itens com fidedignidade %2 precisa de %n item (%3 ×) para atingir %4; com %n item, chega a %5.</numerusform>
            <numerusform>Um teste de %1 itens com fidedignidade %2 precisa de %n itens (%3 ×) para atingir %4; com %n itens, chega a %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.</source>
        <extracomment>%n: the test&apos;s items now; %2: the most items the planner counts; %3: the factor</extracomment>
        <translation>
            <numerusform>Um teste de %n item com fidedignidade %1 precisa de mais de %2 itens (%3 ×) para atingir %4.</numerusform>
            <numerusform>Um teste de %n itens com fidedignidade %1 precisa de mais de %2 itens (%3 ×) para atingir %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mais de %1</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>reliabilities</comment>
        <translation>%1&#xa0;a&#xa0;%2 no intervalo</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>reliability</comment>
        <translation>%1 em todo o intervalo</translation>
    </message>
    <message>
        <source>%1 at the upper end; no prediction at the lower end</source>
        <extracomment>The interval&apos;s lower end is at or below zero, where length predicts nothing</extracomment>
        <translation>%1 no limite superior; sem previsão no limite inferior</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>counts of items</comment>
        <translation>%1&#xa0;a&#xa0;%2 no intervalo</translation>
    </message>
    <message>
        <source>%1 to %2 × over the interval</source>
        <translation>%1&#xa0;a&#xa0;%2 × no intervalo</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>count of items</comment>
        <translation>%1 em todo o intervalo</translation>
    </message>
    <message>
        <source>%1 × over the whole interval</source>
        <translation>%1 × em todo o intervalo</translation>
    </message>
    <message>
        <source>%1 at the upper end; at the lower end no length reaches it</source>
        <extracomment>%1: the items needed at the interval&apos;s upper end; its lower end is at or below zero</extracomment>
        <translation>%1 no limite superior; no limite inferior, nenhum tamanho a atinge</translation>
    </message>
    <message>
        <source>%1 × at the upper end; at the lower end no length reaches it</source>
        <translation>%1 × no limite superior; no limite inferior, nenhum tamanho a atinge</translation>
    </message>
    <message>
        <source>%1; the test already reaches it over the whole interval</source>
        <translation>%1; o teste já a atinge em todo o intervalo</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n items already reach it over the whole interval</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target</extracomment>
        <translation>
            <numerusform>%1; com %n item, o teste já a atinge em todo o intervalo</numerusform>
            <numerusform>%1; com %n itens, o teste já a atinge em todo o intervalo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; at its upper end the test already reaches it</source>
        <translation>%1; no limite superior, o teste já a atinge</translation>
    </message>
    <message numerus="yes">
        <source>%1; at its upper end the %n items already reach it</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target at the interval&apos;s upper end</extracomment>
        <translation>
            <numerusform>%1; no limite superior, o teste já a atinge com %n item</numerusform>
            <numerusform>%1; no limite superior, o teste já a atinge com %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n item chega a %4 com %5 (%6 ×; %7).</numerusform>
            <numerusform>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n itens chega a %4 com %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), o teste chega a %4 com %5 × o seu tamanho (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n item precisa de %4 para atingir %5 (%6).</numerusform>
            <numerusform>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n itens precisa de %4 para atingir %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), o teste precisa de %4 × o seu tamanho para atingir %5 (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n item precisa de mais de %4 itens para atingir %5 (%6).</numerusform>
            <numerusform>Com alfa %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n itens precisa de mais de %4 itens para atingir %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n items</source>
        <translation>
            <numerusform>mais de %n item</numerusform>
            <numerusform>mais de %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>A factor of the test&apos;s length, as a screen reader says it</extracomment>
        <translation>%1 vezes</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>as is</source>
        <extracomment>The target&apos;s whole items are those the test has</extracomment>
        <translation>igual</translation>
    </message>
    <message>
        <source>longer</source>
        <translation>maior</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column headers of the table of lengths; &quot;From&quot; and &quot;To&quot; span the 95 % interval</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidedignidade</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <extracomment>A length as a factor of the current one: &quot;½ ×&quot;, &quot;2 ×&quot;</extracomment>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Column headers of the table of targets; &quot;Length&quot; says whether the test grows or shrinks</extracomment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>longer, shorter or as is</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>%1 (your target)</source>
        <translation>%1 (sua meta)</translation>
    </message>
    <message numerus="yes">
        <source>%n items, reliability %1</source>
        <translation>
            <numerusform>%n item, fidedignidade %1</numerusform>
            <numerusform>%n itens, fidedignidade %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ×, reliability %2</source>
        <translation>%1 ×, fidedignidade %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A 1-item test with reliability %1 needs %n items (%2 ×) to reach %3; %n items give %4.</source>
        <extracomment>%n: the fewest items that reach the target %3; %2: the factor; %4: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Um teste de 1 item com fidedignidade %1 precisa de %n item (%2 ×) para atingir %3; com %n item, chega a %4.</numerusform>
            <numerusform>Um teste de 1 item com fidedignidade %1 precisa de %n itens (%2 ×) para atingir %3; com %n itens, chega a %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n item chega a %4 com %5 (%6 ×; %7).</numerusform>
            <numerusform>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n itens chega a %4 com %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), o teste chega a %4 com %5 × o seu tamanho (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n item precisa de %4 para atingir %5 (%6).</numerusform>
            <numerusform>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n itens precisa de %4 para atingir %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), o teste precisa de %4 × o seu tamanho para atingir %5 (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n item precisa de mais de %4 itens para atingir %5 (%6).</numerusform>
            <numerusform>Com ômega %1 (intervalo de 95%: %2&#xa0;a&#xa0;%3), um teste de %n itens precisa de mais de %4 itens para atingir %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of items: &quot;q7 and q11&quot; (the others go before with commas)</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>ômega</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>alfa</translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them give %5 (%6 ×; %7).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: twice as many (&quot;18 items&quot;); %5: what they give; %6: the factor; %7: over the interval</extracomment>
        <translation>
            <numerusform>Sem %1, %2 %3 com %n item: %4 como ele chegam a %5 (%6 ×; %7).</numerusform>
            <numerusform>Sem %1, %2 %3 com %n itens: %4 como eles chegam a %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the items needed (&quot;14 items&quot;); %5: the target; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Sem %1, %2 %3 com %n item: %4 como ele atingem %5 (%6).</numerusform>
            <numerusform>Sem %1, %2 %3 com %n itens: %4 como eles atingem %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: more than %4 items like them are needed to reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the most items the planner counts; %5: the target; %6: over the interval</extracomment>
        <translation>
            <numerusform>Sem %1, %2 %3 com %n item: são precisos mais de %4 itens como ele para atingir %5 (%6).</numerusform>
            <numerusform>Sem %1, %2 %3 com %n itens: são precisos mais de %4 itens como eles para atingir %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <extracomment>Items of a list before its last two: &quot;q3, q7&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PlannerWnd</name>
    <message>
        <source>Test length (items)</source>
        <translation>Tamanho do teste (itens)</translation>
    </message>
    <message>
        <source>Test length (times the length)</source>
        <translation>Tamanho do teste (vezes o tamanho)</translation>
    </message>
    <message>
        <source>Predicted reliability</source>
        <translation>Fidedignidade prevista</translation>
    </message>
    <message>
        <source>now: %1</source>
        <extracomment>The curve&apos;s mark at the current test: &quot;now: 20 items&quot;</extracomment>
        <translation>atual: %1</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in items from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis; %2: the current test (&quot;20 items&quot;)</extracomment>
        <translation>Fidedignidade prevista, de 0 a 1, em função do tamanho do teste em itens, de 0 a %1. O teste atual: %2, fidedignidade %3.</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in times the length from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis as a factor; %2: the current test (&quot;1.00 ×&quot;)</extracomment>
        <translation>Fidedignidade prevista, de 0 a 1, em função do tamanho do teste em vezes o tamanho, de 0 a %1. O teste atual: %2, fidedignidade %3.</translation>
    </message>
    <message>
        <source>target %1</source>
        <extracomment>The target&apos;s line across the curve</extracomment>
        <translation>meta %1</translation>
    </message>
    <message>
        <source>The target %1 is reached at %2.</source>
        <translation>A meta %1 é atingida com %2.</translation>
    </message>
    <message>
        <source>The target %1 needs more than %2 items.</source>
        <translation>A meta %1 exige mais de %2 itens.</translation>
    </message>
    <message>
        <source>A band spans the curves of the 95 % interval, %1 to %2.</source>
        <translation>Uma faixa cobre as curvas do intervalo de 95%, de %1&#xa0;a&#xa0;%2.</translation>
    </message>
    <message>
        <source>%1, target %2 reached</source>
        <extracomment>%1: the marker&apos;s reading (&quot;78 items, reliability .9010&quot;), where the target %2 is first reached</extracomment>
        <translation>%1, meta %2 atingida</translation>
    </message>
    <message>
        <source>Left and Right move a marker along the curve.</source>
        <translation>As setas Esquerda e Direita movem um marcador ao longo da curva.</translation>
    </message>
    <message>
        <source>Reliability of current test:</source>
        <translation>Fidedignidade do teste atual:</translation>
    </message>
    <message>
        <source>Number of items (optional):</source>
        <translation>Número de itens (opcional):</translation>
    </message>
    <message>
        <source>Target reliability (optional):</source>
        <translation>Fidedignidade desejada (opcional):</translation>
    </message>
    <message>
        <source>Reliability curve</source>
        <translation>Curva de fidedignidade</translation>
    </message>
    <message>
        <source>Lengths</source>
        <extracomment>The headings over the two tables</extracomment>
        <translation>Tamanhos</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Metas</translation>
    </message>
    <message>
        <source>Marker: %1</source>
        <translation>Marcador: %1</translation>
    </message>
    <message>
        <source>Enter the reliability of the current test.</source>
        <translation>Informe a fidedignidade do teste atual.</translation>
    </message>
    <message>
        <source>Planner copied</source>
        <translation>Planejador copiado</translation>
    </message>
    <message>
        <source>The items chosen in the data window changed and give no alpha to plan from: choose at least two items there.</source>
        <translation>Os itens escolhidos na janela de dados mudaram e não dão um alfa a partir do qual planejar: escolha lá pelo menos dois itens.</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>© 2025–2026 The %1 developers</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>© 2025–2026 Os desenvolvedores do %1</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut as menus show it (&quot;Ctrl+O&quot;): as the help and the other texts name it.</extracomment>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>Qwindow</name>
    <message>
        <source>%1 Information</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Informações do %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>none</source>
        <extracomment>Stands for a display variable that is not set.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).</source>
        <extracomment>%1 is the program&apos;s name, %2 and %3 the values of the display variables.</extracomment>
        <translation>%1 não conseguiu abrir o display indicado (DISPLAY: %2, WAYLAND_DISPLAY: %3).</translation>
    </message>
    <message>
        <source>%1 needs a graphical display, and none is set (DISPLAY).</source>
        <extracomment>%1 is the program&apos;s name; DISPLAY is the name of the variable.</extracomment>
        <translation>%1 precisa de um display gráfico, e nenhum está definido (DISPLAY).</translation>
    </message>
</context>
<context>
    <name>TotalsHistogram</name>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Histogram of the total scores</source>
        <translation>Histograma dos escores totais</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Escore total</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Pessoas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n persons</source>
        <extracomment>A bar of the histogram in words: its totals and how many persons have them</extracomment>
        <translation>
            <numerusform>%1: %n pessoa</numerusform>
            <numerusform>%1: %n pessoas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons&apos; total scores, %1 to %2: %3.</source>
        <extracomment>The histogram in words: the persons, the lowest and highest total, then each bar</extracomment>
        <translation>
            <numerusform>Escore total de %n pessoa, de %1 a %2: %3.</numerusform>
            <numerusform>Escores totais de %n pessoas, de %1 a %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>readers::Tables</name>
    <message>
        <source>liborcus takes it for no file of this kind, and gives no reason.</source>
        <translation>liborcus não o reconhece como um arquivo desse tipo e não informa o motivo.</translation>
    </message>
    <message>
        <source>Such files cannot be read: the module that reads them could not be loaded.

%1</source>
        <translation>Arquivos desse tipo não podem ser lidos: o módulo que os lê não pôde ser carregado.

%1</translation>
    </message>
    <message>
        <source>row %1 is wider than %2 columns, the most a sheet has.</source>
        <translation>a linha %1 tem mais de %2 colunas, o máximo de uma planilha.</translation>
    </message>
    <message>
        <source>a formula lies outside the sheet.</source>
        <translation>uma fórmula está fora da planilha.</translation>
    </message>
    <message>
        <source>its rows repeat more often than a sheet has rows (1048576).</source>
        <translation>suas linhas se repetem mais vezes do que uma planilha tem linhas (1048576).</translation>
    </message>
    <message>
        <source>it is no workbook: a workbook is a zip file, and this is none or a damaged one.</source>
        <translation>não é uma pasta de trabalho: uma pasta de trabalho é um arquivo zip, e este não é um ou está danificado.</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2 MB; at most %3 MB are read.</source>
        <translation>sua parte %1 descompactada tem %2 MB; são lidos no máximo %3 MB.</translation>
    </message>
    <message>
        <source>its part %1 claims %2 packed bytes, in a file of %3: the file is damaged.</source>
        <translation>sua parte %1 declara %2 bytes compactados, em um arquivo de %3: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>its part %1 claims to unpack to %2 bytes from %3: the file is damaged.</source>
        <translation>sua parte %1 declara descompactar para %2 bytes a partir de %3: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>the sheet&apos;s rows are not in order</source>
        <translation>as linhas da planilha não estão em ordem</translation>
    </message>
    <message>
        <source>it has no sheet %1; its sheets are: %2.</source>
        <translation>não tem a planilha %1; suas planilhas são: %2.</translation>
    </message>
    <message>
        <source>FreeXL takes it for no Excel 97-2003 workbook (its code %1).</source>
        <translation>FreeXL não o reconhece como uma pasta de trabalho do Excel 97-2003 (código %1).</translation>
    </message>
    <message>
        <source>its sheet has %1 rows of %2 columns, more than are read (%3 cells).</source>
        <translation>sua planilha tem %1 linhas de %2 colunas, mais do que é lido (%3 células).</translation>
    </message>
    <message>
        <source>its style &apos;%1&apos; holds properties of another kind of style: the file is damaged.</source>
        <translation>seu estilo &apos;%1&apos; contém propriedades de outro tipo de estilo: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>its part %1 is damaged: it does not unpack whole or as XML.</source>
        <translation>sua parte %1 está danificada: não se descompacta inteira ou não como XML.</translation>
    </message>
</context>
<context>
    <name>tk::Guarded</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>%1: unhandled error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the error&apos;s own words.</extracomment>
        <translation>%1: erro não tratado: %2</translation>
    </message>
    <message>
        <source>%1 met an error it cannot recover from and will close.</source>
        <extracomment>%1 is the program&apos;s name; the error&apos;s own words follow below.</extracomment>
        <translation>%1 encontrou um erro do qual não consegue se recuperar e será fechado.</translation>
    </message>
</context>
<context>
    <name>tk::ModuleEntry</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 não tem a entrada %2.</translation>
    </message>
</context>
<context>
    <name>tk::Printing</name>
    <message>
        <source>Printing is not available: its module could not be loaded.

%1</source>
        <translation>A impressão não está disponível: o módulo de impressão não pôde ser carregado.

%1</translation>
    </message>
</context>
</TS>
