<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWnd</name>
    <message>
        <source>Graduation cap</source>
        <extracomment>The About window&apos;s picture of a mortarboard, as a screen reader names it.</extracomment>
        <translation>Birrete</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1: the key names &apos;%2&apos; twice, on lines %3 and %4.</source>
        <extracomment>%1 is the key file, %2 an item&apos;s name, %3 and %4 the lines that name it</extracomment>
        <translation>%1: la clave nombra &apos;%2&apos; dos veces, en las líneas %3 y %4.</translation>
    </message>
    <message>
        <source>The key names &apos;%1&apos; twice.</source>
        <extracomment>%1 an item&apos;s name in a typed answer key</extracomment>
        <translation>La clave nombra &apos;%1&apos; dos veces.</translation>
    </message>
    <message>
        <source>%1: there is no such key file.</source>
        <translation>%1: no existe ese archivo de clave.</translation>
    </message>
    <message>
        <source>%1 is not a key file but a folder, a pipe or a device.</source>
        <translation>%1 no es un archivo de clave sino una carpeta, una tubería o un dispositivo.</translation>
    </message>
    <message>
        <source>%1 is too large for a key of answers.</source>
        <translation>%1 es demasiado grande para una clave de respuestas.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1, line %2: the answer has no item&apos;s name before it.</source>
        <extracomment>%1 is the key file, %2 its line</extracomment>
        <translation>%1, línea %2: la respuesta no tiene delante el nombre de un ítem.</translation>
    </message>
    <message>
        <source>%1, line %2: the item &apos;%3&apos; has no answer after it.</source>
        <extracomment>%1 is the key file, %2 its line, %3 an item&apos;s name</extracomment>
        <translation>%1, línea %2: el ítem &apos;%3&apos; no tiene respuesta detrás.</translation>
    </message>
    <message>
        <source>%1, line %2: this is no key of answers as text (CSV or tab-separated).</source>
        <translation>%1, línea %2: esto no es una clave de respuestas en texto (CSV o separado por tabulaciones).</translation>
    </message>
    <message>
        <source>%1: the key holds no answers (a row each: the item&apos;s name, its right answer).</source>
        <translation>%1: la clave no contiene respuestas (una fila por ítem: su nombre y su respuesta correcta).</translation>
    </message>
    <message>
        <source>A quote in the key is not closed.</source>
        <translation>Unas comillas de la clave no se cierran.</translation>
    </message>
    <message>
        <source>The key holds no answers: type them in the items&apos; order, such as B, D, A.</source>
        <translation>La clave no contiene respuestas: escríbalas en el orden de los ítems, por ejemplo B, D, A.</translation>
    </message>
    <message>
        <source>Give every answer with its item (q1=B, q2=D) or none (B, D).</source>
        <translation>Dé cada respuesta con su ítem (q1=B, q2=D) o ninguna (B, D).</translation>
    </message>
    <message>
        <source>Answer %1 of the key has no item&apos;s name before its &apos;=&apos;.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>La respuesta %1 de la clave no tiene el nombre de un ítem antes de su &apos;=&apos;.</translation>
    </message>
    <message>
        <source>Answer %1 of the key is blank.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>La respuesta %1 de la clave está en blanco.</translation>
    </message>
</context>
<context>
    <name>CalcTexts</name>
    <message>
        <source>Proportional change must range from .01 to 100.</source>
        <translation>El cambio proporcional debe estar entre .01 y 100.</translation>
    </message>
    <message>
        <source>Current reliability must range from .01 to .99.</source>
        <translation>La fiabilidad actual debe estar entre .01 y .99.</translation>
    </message>
    <message>
        <source>Modified test reliability must range from .01 to .99.</source>
        <translation>La fiabilidad del test modificado debe estar entre .01 y .99.</translation>
    </message>
    <message>
        <source>Enter reliability of original test and proportion change to get reliability of modified test. Alternatively, enter reliability of original and modified tests to get proportion change needed.</source>
        <translation>Introduzca la fiabilidad del test original y el cambio proporcional para obtener la fiabilidad del test modificado. O bien, introduzca la fiabilidad del test original y la del modificado para obtener el cambio proporcional necesario.</translation>
    </message>
    <message>
        <source>Number of items must range from 1 to %1.</source>
        <extracomment>%1 is the most items a test may have, 100000.</extracomment>
        <translation>El número de ítems debe estar entre 1 y %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>%1 is the program&apos;s name as it was started; FILE as in the options below.</extracomment>
        <translation>Uso: %1 [opciones] [FILE]</translation>
    </message>
    <message>
        <source>Estimates the reliability of a lengthened or shortened test, or the change in
length a wanted reliability needs, with the Spearman-Brown formula. With -r and
-k or -t it prints the answer; without them it opens the calculator window, and
the item scores in FILE in the data window.</source>
        <extracomment>The help&apos;s opening paragraph: lines of at most 80 characters.</extracomment>
        <translation>Estima la fiabilidad de un test alargado o acortado, o el cambio de longitud que
requiere una fiabilidad deseada, con la fórmula de Spearman-Brown. Con -r y -k
o -t muestra la respuesta; sin ellas abre la ventana de la calculadora, y las
puntuaciones de los ítems de FILE en la ventana de datos.</translation>
    </message>
    <message>
        <source>Numbers take a point or a comma: .40, 0.40 and 0,40 are the same.</source>
        <translation>Los números admiten punto o coma: .40, 0.40 y 0,40 son lo mismo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>  -r, --reliability R  The reliability of the test as it is.
                         quendle -r .40 -k 2          prints .5714</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -r, --reliability R  La fiabilidad del test tal como está.
                         quendle -r .40 -k 2          muestra .5714</translation>
    </message>
    <message>
        <source>  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2
                       halves it. From 20 items to 60:
                         quendle -r .40 -k 60/20      prints .6667</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -k, --length K       El cambio de longitud: 2 duplica el test, .5 o 1/2
                       lo reduce a la mitad. De 20 ítems a 60:
                         quendle -r .40 -k 60/20      muestra .6667</translation>
    </message>
    <message>
        <source>  -t, --target R       The reliability wanted; prints the change it needs.
                         quendle -r .34 -t .51        prints 2.02</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -t, --target R       La fiabilidad deseada; muestra el cambio que requiere.
                         quendle -r .34 -t .51        muestra 2.02</translation>
    </message>
    <message>
        <source>  -n, --items N        With -t: the items of the test now (1 to %1);
                       prints the fewest whole items that reach the target.
                         quendle -r .70 -t .90 -n 20  prints 78</source>
        <extracomment>Keep the option, the example and the columns; %1 is the most items the program takes.</extracomment>
        <translation>  -n, --items N        Con -t: los ítems actuales del test (1 a %1);
                       muestra el menor número de ítems que alcanza el objetivo.
                         quendle -r .70 -t .90 -n 20  muestra 78</translation>
    </message>
    <message>
        <source>    --items A,B,...    Only these items, in this order.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --items A,B,...    Solo estos ítems, en este orden.</translation>
    </message>
    <message>
        <source>    --reverse A,...    These items scored in reverse.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --reverse A,...    Estos ítems, puntuados a la inversa.</translation>
    </message>
    <message>
        <source>    --target R         Also the items needed to reach R, with their range.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --target R         También los ítems que alcanzan R, con su rango.</translation>
    </message>
    <message>
        <source>    --json             All of it as one JSON object, numbers unrounded.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --json             Todo como un objeto JSON, números sin redondear.</translation>
    </message>
    <message>
        <source>  -h, --help           Show this help and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -h, --help           Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>  -v, --version        Show the version and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -v, --version        Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are accepted too.</source>
        <translation>También se aceptan las opciones de Qt, como -platform, -style y -geometry.</translation>
    </message>
    <message>
        <source>--json goes with --data only</source>
        <translation>--json solo va con --data</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1: error de escritura: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>--items goes with --target only</source>
        <translation>--items solo va con --target</translation>
    </message>
    <message>
        <source>--items takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most items the program takes, %2 the value given.</extracomment>
        <translation>--items admite un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--reliability takes a number such as .40, not &apos;%1&apos;</source>
        <translation>--reliability admite un número como .40, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--length takes a number or a fraction such as 2, .5 or 60/20, not &apos;%1&apos;</source>
        <translation>--length admite un número o una fracción como 2, .5 o 60/20, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target takes a number such as .90, not &apos;%1&apos;</source>
        <translation>--target admite un número como .90, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More than %1 items would be needed.</source>
        <extracomment>%1 is the most items the program takes.</extracomment>
        <translation>Se necesitarían más de %1 ítems.</translation>
    </message>
    <message>
        <source>--%1 does not go with --data</source>
        <extracomment>%1 is an option&apos;s name: reliability or length.</extracomment>
        <translation>--%1 no va con --data</translation>
    </message>
    <message>
        <source>--data takes the file of item scores</source>
        <translation>--data requiere el archivo de puntuaciones de los ítems</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 nombra &apos;%2&apos; dos veces</translation>
    </message>
    <message>
        <source>--target takes a reliability above 0 and below 1 such as .90, not &apos;%1&apos;</source>
        <translation>--target admite una fiabilidad mayor que 0 y menor que 1, como .90, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>  --data FILE          Prints alpha with its interval, split halves and item
                       statistics of the item scores in FILE (CSV, TSV, .xlsx,
                       .ods, .xls, SPSS, Stata or SAS: a row for each person,
                       a column an item).</source>
        <extracomment>Keep the option, FILE, the file types and the columns; translate the words.</extracomment>
        <translation>  --data FILE          Muestra el alfa con su intervalo, las mitades y los
                       estadísticos de los ítems de las puntuaciones de FILE
                       (CSV, TSV, .xlsx, .ods, .xls, SPSS, Stata o SAS: una
                       fila por persona, una columna por ítem).</translation>
    </message>
    <message>
        <source>                       A name may be a range, q1-q12 or &quot;q1 to q12&quot;, or
                       quoted as in CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</source>
        <extracomment>Goes with --items and --reverse; keep the examples and the columns.</extracomment>
        <translation>                       Un nombre puede ser un rango, q1-q12 o &quot;q1 to q12&quot;, o ir
                       entre comillas como en CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</translation>
    </message>
    <message>
        <source>    --missing -9,99    These scores mean a missing answer.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --missing -9,99    Estas puntuaciones indican que falta la respuesta.</translation>
    </message>
    <message>
        <source>    --scale 1-5        The items&apos; lowest and highest score, for reversing.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --scale 1-5        Puntuación mínima y máxima de los ítems, para invertir.</translation>
    </message>
    <message>
        <source>    --sheet NAME|N     Of a workbook, this sheet (else the first with scores).</source>
        <extracomment>An option that goes with --data; keep the option, NAME and N and the columns.</extracomment>
        <translation>    --sheet NAME|N     Esta hoja del libro (o la primera con puntuaciones).</translation>
    </message>
    <message>
        <source>--%1 goes with --data only</source>
        <extracomment>%1 is an option&apos;s name: missing, scale, sheet or key</extracomment>
        <translation>--%1 solo va con --data</translation>
    </message>
    <message>
        <source>--missing takes numbers separated by commas such as -9,99, not &apos;%1&apos;</source>
        <translation>--missing admite números separados por comas, como -9,99, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scale takes the lowest and highest score such as 1-5, not &apos;%1&apos;</source>
        <translation>--scale admite la puntuación mínima y la máxima, como 1-5, no &apos;%1&apos;</translation>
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
        <translation>    --key ARCHIVO      Puntuar las respuestas con una clave: ítem y respuesta
                       correcta por fila; 1 bien, 0 mal, en blanco falta.</translation>
    </message>
    <message>
        <source>--key takes one key file</source>
        <translation>--key admite un archivo de clave</translation>
    </message>
</context>
<context>
    <name>ControlWnd</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>Abre la ventana de ayuda</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Reliability of original test:</source>
        <translation>Fiabilidad del test original:</translation>
    </message>
    <message>
        <source>Proportional change in test length (.01 - 100):</source>
        <translation>Cambio proporcional de longitud (.01 - 100):</translation>
    </message>
    <message>
        <source>Proportional change in test length</source>
        <extracomment>The change field&apos;s name for a screen reader: its label without the range.</extracomment>
        <translation>Cambio proporcional de longitud</translation>
    </message>
    <message>
        <source>from .01 to 100</source>
        <extracomment>The change field&apos;s description for a screen reader.</extracomment>
        <translation>de .01 a 100</translation>
    </message>
    <message>
        <source>Reliability of modified test:</source>
        <translation>Fiabilidad del test modificado:</translation>
    </message>
    <message>
        <source>Spearman-Brown Reliability Calculator</source>
        <extracomment>The title banner&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Calculadora de fiabilidad de Spearman-Brown</translation>
    </message>
</context>
<context>
    <name>DataCommand</name>
    <message>
        <source>&apos;%1&apos; in %2 is no item: not all of its cells are numbers</source>
        <translation>&apos;%1&apos; en %2 no es un ítem: no todas sus celdas son números</translation>
    </message>
    <message>
        <source>%1 has no item &apos;%2&apos;</source>
        <translation>%1 no tiene ningún ítem &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--reverse names &apos;%1&apos;, which --items leaves out</source>
        <translation>--reverse nombra &apos;%1&apos;, que --items deja fuera</translation>
    </message>
    <message>
        <source>%1: an item was not read</source>
        <translation>%1: no se leyó un ítem</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2</source>
        <translation>el alfa requiere al menos 2 ítems, y %1 tiene %2</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and --items names %1</source>
        <translation>el alfa requiere al menos 2 ítems, y --items nombra %1</translation>
    </message>
    <message>
        <source>alpha needs at least 3 persons with every item chosen, and %1 has %2</source>
        <translation>el alfa requiere al menos 3 personas con puntuación en todos los ítems elegidos, y %1 tiene %2</translation>
    </message>
    <message>
        <source>Alpha must be above 0 and below 1 to plan the length: no length of test reaches %1 from it.</source>
        <translation>El alfa debe ser mayor que 0 y menor que 1 para planificar la longitud: partiendo de él, ninguna longitud del test alcanza %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 what is wrong with the items named</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 nombra &apos;%2&apos; dos veces</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2 that look like items; --items takes those left out: %3</source>
        <extracomment>%1 the file, %2 the items taken (0 or 1), %3 the columns of numbers left out</extracomment>
        <translation>el alfa requiere al menos 2 ítems, y %1 tiene %2 que parecen ítems; --items admite los que se omitieron: %3</translation>
    </message>
</context>
<context>
    <name>DataReport</name>
    <message>
        <source>Left out (not item scores): %1</source>
        <translation>Se omiten (no son puntuaciones de ítems): %1</translation>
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
        <translation>Inferior 95 %</translation>
    </message>
    <message>
        <source>Upper 95 %</source>
        <translation>Superior 95 %</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha</source>
        <translation>Alfa de Cronbach</translation>
    </message>
    <message>
        <source>Standardized alpha</source>
        <translation>Alfa estandarizado</translation>
    </message>
    <message>
        <source>Guttman&apos;s lambda 2</source>
        <translation>Lambda 2 de Guttman</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>División en mitades</translation>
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
        <translation>Longitud desigual (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Odd–even</source>
        <translation>Impares–pares</translation>
    </message>
    <message>
        <source>First–second</source>
        <translation>Primera–segunda</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>r ítem-resto</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alfa si se elimina</translation>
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
        <translation>Datos de ítems</translation>
    </message>
    <message>
        <source>Alpha assumes essentially tau-equivalent items (each measures the same true score, up to a constant); otherwise it is a lower bound of the reliability. Spearman-Brown assumes parallel halves; Horst&apos;s correction allows halves of unequal length, and Guttman&apos;s split-half coefficient halves of unequal variance.</source>
        <translation>El alfa supone ítems esencialmente tau-equivalentes (cada uno mide la misma puntuación verdadera, salvo una constante); si no lo son, es un límite inferior de la fiabilidad. Spearman-Brown supone mitades paralelas; la corrección de Horst admite mitades de longitud desigual, y el coeficiente de mitades de Guttman, mitades de varianza desigual.</translation>
    </message>
    <message>
        <source>Choose at least two items.</source>
        <translation>Elija al menos dos ítems.</translation>
    </message>
    <message>
        <source>%1 does not vary: it counts as an item, but its correlation with the rest is undefined.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 no varía: cuenta como ítem, pero su correlación con el resto no está definida.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 correlaciona negativamente con el resto (r ítem-resto %2): si está formulado en sentido inverso, inviértalo.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 correlaciona negativamente con el resto: si está formulado en sentido inverso, inviértalo.</translation>
    </message>
    <message>
        <source>Alpha is below zero: the items share little, or some are keyed the other way.</source>
        <translation>El alfa es negativo: los ítems comparten poco, o algunos están formulados en sentido inverso.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>pasted cells</source>
        <translation>celdas pegadas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n persons, %1 complete</source>
        <translation>
            <numerusform>%n persona, %1 completa</numerusform>
            <numerusform>%n personas, %1 completas</numerusform>
        </translation>
    </message>
    <message>
        <source>File: pasted cells</source>
        <translation>Archivo: celdas pegadas</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete, %n items</source>
        <extracomment>The persons read, those with every item, and the items chosen</extracomment>
        <translation>
            <numerusform>%1 personas, %2 completas, %n ítem</numerusform>
            <numerusform>%1 personas, %2 completas, %n ítems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more warnings; Copy takes them all.</source>
        <translation>
            <numerusform>… y %n aviso más; Copiar los incluye todos.</numerusform>
            <numerusform>… y %n avisos más; Copiar los incluye todos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more items; Copy takes them all.</source>
        <translation>
            <numerusform>… y %n ítem más; Copiar lo incluye.</numerusform>
            <numerusform>… y %n ítems más; Copiar los incluye todos.</numerusform>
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
        <translation>Códigos de valores perdidos: %1</translation>
    </message>
    <message>
        <source>Read as missing: %1 (labelled outside the items&apos; scale)</source>
        <extracomment>%1 lists codes with their value labels: -9 &quot;refused&quot;, 99 &quot;not asked&quot;</extracomment>
        <translation>Leídos como perdidos: %1 (etiquetados fuera de la escala de los ítems)</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Perdidos %</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>an ID</source>
        <translation>un identificador</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>fechas</translation>
    </message>
    <message>
        <source>decimals where the items are whole</source>
        <translation>decimales donde los ítems son enteros</translation>
    </message>
    <message>
        <source>a range far from the items&apos;</source>
        <translation>un rango alejado del de los ítems</translation>
    </message>
    <message>
        <source>the sum of the items</source>
        <translation>la suma de los ítems</translation>
    </message>
    <message>
        <source>about the person</source>
        <extracomment>A column named gender, age or education: about the person, not an answer</extracomment>
        <translation>datos de la persona</translation>
    </message>
    <message>
        <source>Listwise deletion leaves out %1 of %2 persons: each misses a score on a chosen item.</source>
        <extracomment>%1 persons left out of %2 read, for a missing score on a chosen item</extracomment>
        <translation>La eliminación por lista deja fuera a %1 de %2 personas: a cada una le falta la puntuación de un ítem elegido.</translation>
    </message>
    <message>
        <source>%1 lie far outside the scores of most items (%2 to %3): if they are codes for missing answers, declare them (--missing %4).</source>
        <extracomment>%1 lists scores (-9, 99), %2 and %3 the range most items share, %4 the codes</extracomment>
        <translation>%1 quedan muy fuera de las puntuaciones de la mayoría de los ítems (%2 a %3): si son códigos de respuesta faltante, declárelos (--missing %4).</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale? (item-rest r %2)</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 apenas se relaciona con el resto: ¿es un ítem de esta escala? (r ítem-resto %2)</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale?</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 apenas se relaciona con el resto: ¿es un ítem de esta escala?</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1 is the date and time the report was made</extracomment>
        <translation>Fecha: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 items chosen</source>
        <extracomment>%n items chosen of the %1 items read</extracomment>
        <translation>
            <numerusform>ítems elegidos: %n de %1</numerusform>
            <numerusform>ítems elegidos: %n de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out (not chosen): %1</source>
        <extracomment>The items the person left out of the analysis</extracomment>
        <translation>Se omiten (no elegidos): %1</translation>
    </message>
    <message>
        <source>Reversed: %1</source>
        <extracomment>The items scored in reverse</extracomment>
        <translation>Invertidos: %1</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <extracomment>%1 is the name of the workbook&apos;s sheet read</extracomment>
        <translation>Hoja: %1</translation>
    </message>
    <message>
        <source>Scale: %1 to %2</source>
        <extracomment>The items&apos; lowest and highest score, as given for reversing</extracomment>
        <translation>Escala: %1 a %2</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <extracomment>Alpha of items scored 0 or 1 only, which is Kuder-Richardson&apos;s formula 20</extracomment>
        <translation>Alfa de Cronbach (KR-20)</translation>
    </message>
    <message>
        <source>McDonald&apos;s omega</source>
        <translation>Omega de McDonald</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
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
        <translation>Puntuación total</translation>
    </message>
    <message>
        <source>Inter-item r</source>
        <translation>r entre ítems</translation>
    </message>
    <message>
        <source>SEM: %1 (SD × √(1 − alpha))</source>
        <extracomment>The standard error of measurement of the total score</extracomment>
        <translation>EEM: %1 (DT × √(1 − alfa))</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The share of persons who answered the item right (0 to 1)</extracomment>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Drop in turn</source>
        <translation>Eliminar por turnos</translation>
    </message>
    <message>
        <source>Alpha without</source>
        <translation>Alfa sin</translation>
    </message>
    <message>
        <source>Dropping no item raises alpha.</source>
        <translation>Eliminar cualquier ítem no aumenta el alfa.</translation>
    </message>
    <message>
        <source>Dropping in turn raises alpha: %1</source>
        <translation>Eliminar por turnos aumenta el alfa: %1</translation>
    </message>
    <message>
        <source>No omega: the model fit could not be loaded.</source>
        <translation>Sin omega: no se pudo cargar el ajuste del modelo.</translation>
    </message>
    <message>
        <source>No omega: a one-factor model needs at least three items.</source>
        <translation>Sin omega: un modelo de un factor necesita al menos tres ítems.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model is fitted for at most %1 items.</source>
        <extracomment>%1 is the most items omega is fitted for</extracomment>
        <translation>Sin omega: el modelo de un factor se ajusta para %1 ítems como máximo.</translation>
    </message>
    <message>
        <source>No omega: the items&apos; covariances are singular (an item that does not vary, or items that repeat others).</source>
        <translation>Sin omega: las covarianzas de los ítems son singulares (un ítem que no varía o ítems que repiten a otros).</translation>
    </message>
    <message>
        <source>No omega: the one-factor model did not converge.</source>
        <translation>Sin omega: el modelo de un factor no convergió.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model gives an item a negative unique variance (a Heywood case).</source>
        <translation>Sin omega: el modelo de un factor da a un ítem una varianza única negativa (un caso Heywood).</translation>
    </message>
</context>
<context>
    <name>DataWnd</name>
    <message>
        <source>undefined</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>item-rest r</source>
        <translation>r ítem-resto</translation>
    </message>
    <message>
        <source>alpha if deleted</source>
        <translation>alfa si se elimina</translation>
    </message>
    <message>
        <source>include</source>
        <translation>incluir</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>invertir</translation>
    </message>
    <message>
        <source>No item data open. Open a file (Ctrl+O), drop one here, or paste cells copied from a spreadsheet (Ctrl+V).</source>
        <translation>No hay datos de ítems abiertos. Abra un archivo (Ctrl+O), suéltelo aquí o pegue celdas copiadas de una hoja de cálculo (Ctrl+V).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Planificar longitud</translation>
    </message>
    <message>
        <source>Opens the length planner with alpha, the number of items and alpha&apos;s interval</source>
        <translation>Abre el planificador de longitud con el alfa, el número de ítems y el intervalo del alfa</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coeficientes</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>División en mitades</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>The data could not be read.</source>
        <translation>No se pudieron leer los datos.</translation>
    </message>
    <message>
        <source>Reading the data</source>
        <translation>Leyendo los datos</translation>
    </message>
    <message>
        <source>Reading cancelled</source>
        <translation>Lectura cancelada</translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
        <extracomment>Said when the chosen items change: their number and alpha (&quot;.7355&quot;)</extracomment>
        <translation>%1 ítems: alfa %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Celdas pegadas</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>r ítem-resto</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alfa si se elimina</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>lower 95 %</source>
        <translation>inferior 95 %</translation>
    </message>
    <message>
        <source>upper 95 %</source>
        <translation>superior 95 %</translation>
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
        <translation>longitud desigual (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Item data copied</source>
        <translation>Datos de ítems copiados</translation>
    </message>
    <message>
        <source>Open Item Data</source>
        <translation>Abrir datos de ítems</translation>
    </message>
    <message>
        <source>Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)</source>
        <translation>Datos de ítems (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV y texto separado por tabulaciones (*.csv *.tsv *.txt);;Datos de SPSS (*.sav);;Libros de Excel (*.xlsx);;Hojas de cálculo de LibreOffice (*.ods);;Todos los archivos (*)</translation>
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
            <numerusform>%1 personas, %2 completas; ítems elegidos: %n de %3</numerusform>
            <numerusform>%1 personas, %2 completas; ítems elegidos: %n de %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: its columns are not those shown. Open it again to see it as it is now.</source>
        <translation>%1 ha cambiado desde que se abrió: sus columnas no son las que se muestran. Ábralo de nuevo para verlo como está ahora.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1: %2 personas, %3 ítems, alfa %4; %n aviso</numerusform>
            <numerusform>%1: %2 personas, %3 ítems, alfa %4; %n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) with its interval (&quot;.6793&quot;, &quot;.7859&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1: %2 personas, %3 ítems, alfa %4, intervalo del 95 %: %5 a %6; %n aviso</numerusform>
            <numerusform>%1: %2 personas, %3 ítems, alfa %4, intervalo del 95 %: %5 a %6; %n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The name a screen reader hears for the line that names the data&apos;s file</extracomment>
        <translation>Archivo: %1</translation>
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
        <translation>%1, no marcado</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The check box just toggled and what the change gives (&quot;q4, reverse, checked; 5 items: alpha .8123&quot;)</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>missing %</source>
        <translation>perdidos %</translation>
    </message>
    <message>
        <source>left out as</source>
        <translation>omitida como</translation>
    </message>
    <message>
        <source>Missing codes:</source>
        <translation>Códigos de valores perdidos:</translation>
    </message>
    <message>
        <source>Numbers that mean a missing answer, separated by commas, such as -9, 99</source>
        <translation>Números que indican una respuesta faltante, separados por comas, como -9, 99</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>The items&apos; lowest and highest score, for reversing, such as 1-5; empty: over the chosen items</source>
        <translation>Puntuación mínima y máxima de los ítems, para invertir, como 1-5; vacío: según los ítems elegidos</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>The workbook&apos;s sheet shown; choosing another reads it</source>
        <translation>La hoja del libro que se muestra; al elegir otra, se lee esa</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Hoja:</translation>
    </message>
    <message>
        <source>Missing codes are numbers separated by commas, such as -9, 99.</source>
        <translation>Los códigos de valores perdidos son números separados por comas, como -9, 99.</translation>
    </message>
    <message>
        <source>The scale is the lowest and highest score, such as 1-5.</source>
        <translation>La escala es la puntuación mínima y la máxima, como 1-5.</translation>
    </message>
    <message>
        <source>%1, sheet %2</source>
        <extracomment>The data&apos;s file and the workbook&apos;s sheet read (&quot;scores.xlsx, sheet Scores&quot;)</extracomment>
        <translation>%1, hoja %2</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Perdidos %</translation>
    </message>
    <message>
        <source>Left out as</source>
        <translation>Omitida como</translation>
    </message>
    <message>
        <source>%1, left out: %2</source>
        <extracomment>An item table&apos;s name cell as heard for a column left out: its name and why (&quot;age, left out: a range far from the items&apos;&quot;)</extracomment>
        <translation>%1, omitida: %2</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>Eliminarlos</translation>
    </message>
    <message>
        <source>Clears the Include box of the items whose dropping raises alpha, in turn</source>
        <translation>Desmarca Incluir en los ítems cuya eliminación por turnos aumenta el alfa</translation>
    </message>
    <message>
        <source>Plan from Omega</source>
        <translation>Planificar con omega</translation>
    </message>
    <message>
        <source>Opens the length planner with omega, the number of items and omega&apos;s interval</source>
        <translation>Abre el planificador de longitud con omega, el número de ítems y el intervalo de omega</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Puntuación total</translation>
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
        <translation>Eliminados: %1</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Clave de respuestas:</translation>
    </message>
    <message>
        <source>The right answers in the order of the file&apos;s columns, such as B, D, A, or each with its item, such as q1=B; the answers are scored 1 right, 0 wrong; empty: no key</source>
        <translation>Las respuestas correctas en el orden de las columnas del archivo, por ejemplo B, D, A, o cada una con su ítem, por ejemplo q1=B; las respuestas puntúan 1 bien, 0 mal; vacío: sin clave</translation>
    </message>
    <message>
        <source>Key File…</source>
        <translation>Archivo de clave…</translation>
    </message>
    <message>
        <source>Opens a file of the right answers: the item and its answer, a row each</source>
        <translation>Abre un archivo con las respuestas correctas: el ítem y su respuesta, uno por fila</translation>
    </message>
    <message>
        <source>Open Answer Key</source>
        <translation>Abrir clave de respuestas</translation>
    </message>
    <message>
        <source>Answer keys (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Claves de respuestas (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The Spearman-Brown formula estimates the reliability of a test when items are added to it or deleted from it. Calculate the modified test reliability by entering the current test reliability and proportion of change. Alternatively, calculate the proportion of change needed by entering the current and modified test reliability.</source>
        <translation>La fórmula de Spearman-Brown estima la fiabilidad de un test cuando se le añaden o se le eliminan ítems. Calcule la fiabilidad del test modificado introduciendo la fiabilidad actual del test y la proporción de cambio. O bien, calcule la proporción de cambio necesaria introduciendo la fiabilidad actual y la del test modificado.</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The heading of the formulas&apos; terms, which follow on the next lines.</extracomment>
        <translation>Donde:</translation>
    </message>
    <message>
        <source>Rest = Estimated reliability of modified test
Rxx  = Reliability of original test
k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)</source>
        <extracomment>The formulas&apos; terms: keep the names Rest, Rxx and k and the aligned equals signs.</extracomment>
        <translation>Rest = Fiabilidad estimada del test modificado
Rxx  = Fiabilidad del test original
k      = Cambio proporcional de la longitud del test (p. ej., 2.0 es el doble, 0.5 es la mitad, etc.)</translation>
    </message>
    <message>
        <source>For example, if the original reliability of a test is .40 and the test is doubled in length, the estimated new reliability is .5714.</source>
        <translation>Por ejemplo, si la fiabilidad original de un test es .40 y se duplica su longitud, la nueva fiabilidad estimada es .5714.</translation>
    </message>
    <message>
        <source>The Quendle program can also be used to determine how much a test much be lengthened given its current reliability and the desired reliability. For example, if the current reliability is .34 and the desired reliability is .51, then the test much be doubled in length.</source>
        <translation>El programa Quendle también sirve para determinar cuánto hay que alargar un test a partir de su fiabilidad actual y de la fiabilidad deseada. Por ejemplo, si la fiabilidad actual es .34 y la deseada es .51, hay que duplicar la longitud del test.</translation>
    </message>
    <message>
        <source>The Length Planner (Window menu, Ctrl+L) answers the same questions for many lengths at once. Enter the reliability of the current test and, if known, its number of items and the reliability wanted. The planner draws the estimated reliability against test length, lists the reliability of one-half to four times the current length and the length needed to reach .70, .80, .85, .90, .95 and the reliability wanted, and says it in one sentence. For example, a 20-item test with a reliability of .70 needs 78 items to reach .90. Copy places the planner on the clipboard, and Print prints it on one page.</source>
        <extracomment>Name the window, menus and buttons as they are named where they are shown.</extracomment>
        <translation>El Planificador de longitud (menú Ventana, Ctrl+L) responde a las mismas preguntas para muchas longitudes a la vez. Introduzca la fiabilidad del test actual y, si los conoce, su número de ítems y la fiabilidad deseada. El planificador representa la fiabilidad estimada frente a la longitud del test, da la fiabilidad desde la mitad hasta el cuádruple de la longitud actual y la longitud necesaria para alcanzar .70, .80, .85, .90, .95 y la fiabilidad deseada, y lo resume en una frase. Por ejemplo, un test de 20 ítems con una fiabilidad de .70 necesita 78 ítems para alcanzar .90. Copiar pone el planificador en el portapapeles, e Imprimir lo imprime en una página.</translation>
    </message>
    <message>
        <source>Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file dropped on the window opens too, and Ctrl+V in the data window takes cells copied from a spreadsheet. The window shows Cronbach&apos;s alpha with its 95 % interval, standardized alpha, Guttman&apos;s lambda 2, the odd-even and first-second split halves with their Spearman-Brown and Guttman coefficients, and for each item its mean, standard deviation, item-rest correlation and alpha if the item is deleted. Clear an item&apos;s Include box to leave it out, or tick Reverse for an item scored the other way; a person with a missing score on a chosen item is left out. Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens the Length Planner with alpha, the number of items and alpha&apos;s interval.</source>
        <extracomment>Name the menus, items, boxes and buttons as they are named where they are shown.</extracomment>
        <translation>Abrir datos de ítems… (menú Archivo, Ctrl+O) da la fiabilidad de un test a partir de las puntuaciones de sus ítems: las filas son personas y las columnas, ítems, en un archivo CSV o separado por tabulaciones, un archivo .sav de SPSS o la primera hoja de un libro .xlsx de Excel u .ods de LibreOffice. También se abre un archivo soltado sobre la ventana, y Ctrl+V en la ventana de datos toma celdas copiadas de una hoja de cálculo. La ventana muestra el alfa de Cronbach con su intervalo del 95 %, el alfa estandarizado, la lambda 2 de Guttman, la división en mitades impares–pares y primera–segunda con sus coeficientes de Spearman-Brown y de Guttman, y para cada ítem su media, desviación típica, correlación ítem-resto y el alfa si se elimina el ítem. Desmarque la casilla Incluir de un ítem para dejarlo fuera, o marque Invertir para un ítem puntuado en sentido inverso; se excluye a quien no tenga puntuación en algún ítem elegido. El alfa supone ítems esencialmente tau-equivalentes, y la corrección de Spearman-Brown, mitades paralelas. Planificar longitud abre el Planificador de longitud con el alfa, el número de ítems y el intervalo del alfa.</translation>
    </message>
    <message>
        <source>The reasonableness of this modified reliability estimate depends on several assumptions. Review the following references to ensure appropriarte use.</source>
        <translation>La validez de esta estimación de la fiabilidad modificada depende de varios supuestos. Consulte las referencias siguientes para asegurar un uso adecuado.</translation>
    </message>
    <message>
        <source>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</source>
        <extracomment>A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.</extracomment>
        <translation>Feldt, L. S., y Brennan, R. L. (1989). Reliability. En R. L. Linn (Ed.), Educational measurement (3ª ed., pp. 105-146). Nueva York: American Council on Education and Macmillan.</translation>
    </message>
    <message>
        <source>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</source>
        <extracomment>A reference in APA style: translate the words (ed.) as your field cites.</extracomment>
        <translation>Nunnally, J. C., y Bernstein, I. H. (1994). Psychometric theory (3ª ed.). Nueva York: McGraw-Hill.</translation>
    </message>
    <message>
        <source>Copyright (c) 2025-2026 The Quendle developers. All rights reserved.</source>
        <translation>Copyright (c) 2025-2026 Los desarrolladores de Quendle. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: The Quendle project.</source>
        <extracomment>How to cite the program, in APA style.</extracomment>
        <translation>Los desarrolladores de Quendle. (2026). Quendle (Versión 3.0) [Programa informático]. En línea: El proyecto Quendle.</translation>
    </message>
    <message>
        <source>The Quendle developers make no warranty of any kind, express or implied, including without limitation any warranty of merchantability or fitness for a particular purpose. This software is provided as is. The user assumes complete responsibility for any decisions made or reports written on the basis of this software, and the Quendle developers assume no liability to the user or to anyone else, nor for any damages arising from miscalculation or misuse of this software.</source>
        <translation>Los desarrolladores de Quendle no ofrecen garantía de ningún tipo, expresa o implícita, incluidas, sin limitación, las garantías de comerciabilidad o de idoneidad para un fin determinado. Este programa se proporciona tal cual. El usuario asume toda la responsabilidad de las decisiones que tome o de los informes que redacte basándose en este programa, y los desarrolladores de Quendle no asumen ninguna responsabilidad ante el usuario ni ante terceros, ni por los daños derivados de errores de cálculo o del mal uso de este programa.</translation>
    </message>
    <message>
        <source>A column is taken as an item only when it looks like one. Left out, each with the reason shown, are columns of mostly text, dates, IDs (a column named ID or Code, or ten or more distinct whole numbers), columns with finer decimals where most columns hold whole scores, columns whose scores lie far from the range most columns share (an age of 11 to 16 beside answers of 1 to 5), a total (each row the sum of other items), and columns named gender, sex, age or education. Tick Include to take one back (--items on the command line). Empty cells, NA, N/A, na, NaN, a lone . or -, #NULL!, #N/A and a spreadsheet&apos;s other error cells are missing, and so are the codes given as missing (--missing -9,99), a .sav file&apos;s missing values and the codes it labels outside the items&apos; scale (-9 &quot;refused&quot;); scores far outside the items&apos; range that nobody declared are named in a warning. The share of persons missing each item is shown, and a warning says how many persons are left out when they are more than a tenth. A reversed item is scored as the lowest plus the highest score less the score, on the scale of a .sav file&apos;s value labels, else the one given (--scale 1-5), else the lowest and highest score over the chosen items. Reversing is advised only below an item-rest r of -.10; nearer zero the item is barely related to the rest, and perhaps no item of this scale.</source>
        <extracomment>Name the options as they are; translate the examples&apos; words (refused) as you like.</extracomment>
        <translation>Una columna se toma como ítem solo si lo parece. Se omiten, cada una con el motivo indicado, las columnas con texto en su mayoría, fechas, identificadores (una columna llamada ID o Code, o con diez o más números enteros distintos), las columnas con decimales más finos donde la mayoría de las columnas tienen puntuaciones enteras, las columnas cuyas puntuaciones quedan lejos del rango que comparten la mayoría (una edad de 11 a 16 junto a respuestas de 1 a 5), un total (cada fila, la suma de otros ítems) y las columnas llamadas sexo, edad, género, gender, sex, age o education. Marque Incluir para recuperar una (--items en la línea de comandos). Las celdas vacías, NA, N/A, na, NaN, un . o un - solos, #NULL!, #N/A y las demás celdas de error de una hoja de cálculo son valores perdidos, y también lo son los códigos indicados como perdidos (--missing -9,99), los valores perdidos de un archivo .sav y los códigos que este etiqueta fuera de la escala de los ítems (-9 «se negó»); las puntuaciones muy fuera del rango de los ítems que nadie ha declarado se nombran en un aviso. Se muestra la proporción de personas a las que les falta cada ítem, y un aviso indica cuántas personas quedan fuera cuando son más de una décima parte. Un ítem invertido se puntúa como la puntuación mínima más la máxima menos la puntuación, en la escala de las etiquetas de valor de un archivo .sav; si no, en la indicada (--scale 1-5); si no, entre la puntuación mínima y la máxima de los ítems elegidos. Solo se aconseja invertir por debajo de una r ítem-resto de -.10; más cerca de cero, el ítem apenas se relaciona con el resto, y quizá no sea un ítem de esta escala.</translation>
    </message>
    <message>
        <source>In the data window, a workbook with more than one sheet offers its sheets beside the file&apos;s name: choose one to read it (--sheet on the command line). The Missing codes field takes the numbers that mean a missing answer (-9, 99), as --missing does, and reads the data again; the Scale field takes the items&apos; lowest and highest score (1-5) for reversing, as --scale does. Return, or leaving the field, applies it. The item table shows each column&apos;s share missing, and why a column is left out.</source>
        <extracomment>Name the fields and options as they are named where they are shown.</extracomment>
        <translation>En la ventana de datos, un libro de cálculo con más de una hoja ofrece sus hojas junto al nombre del archivo: elija una para leerla (--sheet en la línea de comandos). El campo Códigos de valores perdidos admite los números que indican una respuesta faltante (-9, 99), como --missing, y vuelve a leer los datos; el campo Escala admite la puntuación mínima y la máxima de los ítems (1-5) para invertir, como --scale. Intro, o salir del campo, aplica el valor. La tabla de ítems muestra la proporción de valores perdidos de cada columna y por qué se omite una columna.</translation>
    </message>
    <message>
        <source>Beside alpha, the window shows McDonald&apos;s omega with its 95 % interval, from a one-factor model fitted by maximum likelihood (none where the fit does not converge or gives an item a negative unique variance), the total score&apos;s mean, SD, lowest and highest with a histogram of the totals, the standard error of measurement (SD x sqrt(1 - alpha)) and the correlations between items. When every chosen item scores 0 or 1, alpha is KR-20 and each item shows its difficulty, the share right. Answers are scored from a key typed in the Answer key field (B, D, A or q1=B), chosen with Key File... or given with --key FILE: the key&apos;s answer scores 1, any other 0, a blank is missing. Drop Them leaves out, one after another, the items whose dropping raises alpha. Plan from Omega plans from omega as Plan Length does from alpha; with items left out, the planner&apos;s sentence names them.</source>
        <extracomment>Name the buttons, fields and options as they are named where they are shown.</extracomment>
        <translation>Además del alfa, la ventana muestra el omega de McDonald con su intervalo del 95 %, de un modelo de un factor ajustado por máxima verosimilitud (ninguno donde el ajuste no converge o da a un ítem una varianza única negativa), la media, la DT, el mínimo y el máximo de la puntuación total con un histograma de los totales, el error estándar de medida (DT × √(1 − alfa)) y las correlaciones entre ítems. Cuando todos los ítems elegidos puntúan 0 o 1, el alfa es KR-20 y cada ítem muestra su dificultad, la proporción de aciertos. Las respuestas se puntúan con una clave escrita en el campo Clave de respuestas (B, D, A o q1=B), elegida con Archivo de clave... o dada con --key ARCHIVO: la respuesta de la clave puntúa 1, cualquier otra 0, y en blanco falta. Eliminarlos deja fuera, uno tras otro, los ítems cuya eliminación aumenta el alfa. Planificar con omega planifica con el omega como Planificar longitud con el alfa; si se dejan ítems fuera, la frase del planificador los nombra.</translation>
    </message>
</context>
<context>
    <name>ItemData</name>
    <message>
        <source>%1, row %2</source>
        <extracomment>The place of a fault: the file, then the spreadsheet&apos;s row</extracomment>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>%1, case %2</source>
        <extracomment>The place of a fault: the file, then the SPSS file&apos;s case (a person)</extracomment>
        <translation>%1, caso %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>The place of a fault: the file, then the text&apos;s line</extracomment>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>%1, row %2, variable %3</source>
        <extracomment>The place of a fault: the file, the row and the column&apos;s name</extracomment>
        <translation>%1, fila %2, variable %3</translation>
    </message>
    <message>
        <source>%1, case %2, variable %3</source>
        <extracomment>The place of a fault: the SPSS file, the case and the variable&apos;s name</extracomment>
        <translation>%1, caso %2, variable %3</translation>
    </message>
    <message>
        <source>%1, line %2, variable %3</source>
        <translation>%1, línea %2, variable %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The place of a fault: the file, the row and the column (a number or letters)</extracomment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, case %2, column %3</source>
        <translation>%1, caso %2, columna %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <extracomment>The place of a fault: the file, the line and the column (a number)</extracomment>
        <translation>%1, línea %2, columna %3</translation>
    </message>
    <message>
        <source>Item scores cannot be analysed: the module for alpha&apos;s interval could not be loaded.

%1</source>
        <translation>No se pueden analizar las puntuaciones de los ítems: no se pudo cargar el módulo del intervalo del alfa.

%1</translation>
    </message>
    <message>
        <source>%1: this is no text file of scores (a zero byte at byte %2).</source>
        <translation>%1: no es un archivo de texto con puntuaciones (hay un byte nulo en el byte %2).</translation>
    </message>
    <message>
        <source>%1: the text is not UTF-8 (byte %2).</source>
        <translation>%1: el texto no está en UTF-8 (byte %2).</translation>
    </message>
    <message>
        <source>%1: a quoted cell has no closing quote before the end.</source>
        <translation>%1: una celda entre comillas no tiene comilla de cierre antes del final.</translation>
    </message>
    <message>
        <source>%1: a quoted cell goes on after its closing quote.</source>
        <translation>%1: una celda entre comillas continúa después de su comilla de cierre.</translation>
    </message>
    <message>
        <source>%1: the row is too long for a table of scores.</source>
        <translation>%1: la fila es demasiado larga para una tabla de puntuaciones.</translation>
    </message>
    <message>
        <source>%1: there are no rows of scores.</source>
        <translation>%1: no hay filas de puntuaciones.</translation>
    </message>
    <message>
        <source>%1: there are names but no rows of scores.</source>
        <translation>%1: hay nombres, pero ninguna fila de puntuaciones.</translation>
    </message>
    <message>
        <source>%1: the row has %2 cells where the first row has %3.</source>
        <translation>%1: la fila tiene %2 celdas, y la primera fila tiene %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a score.</source>
        <translation>%1: &apos;%2&apos; no es una puntuación.</translation>
    </message>
    <message>
        <source>%1: there are %2 items; at most %3 can be read.</source>
        <translation>%1: hay %2 ítems; se pueden leer como máximo %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1: there are %n items; at least 2 are needed.</source>
        <translation>
            <numerusform>%1: solo hay %n ítem; se necesitan al menos 2.</numerusform>
            <numerusform>%1: hay %n ítems; se necesitan al menos 2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: complete persons (with a score on every item): %2 of %3; at least 3 are needed.</source>
        <translation>%1: personas completas (con puntuación en todos los ítems): %2 de %3; se necesitan al menos 3.</translation>
    </message>
    <message>
        <source>%1: there is no item %2; there are %3.</source>
        <translation>%1: no existe el ítem %2; hay %3.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1: there is no such file.</source>
        <translation>%1: no existe ese archivo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of scores.</source>
        <translation>%1 es una carpeta, no un archivo de puntuaciones.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Celdas pegadas</translation>
    </message>
    <message>
        <source>%1 has changed since it was read; open it again to read it as it is now.</source>
        <translation>%1 ha cambiado desde que se leyó; ábralo de nuevo para leerlo como está ahora.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a title and passed over.</source>
        <extracomment>A note: a row above the names, taken as a title and not read</extracomment>
        <translation>%1: &apos;%2&apos; se toma como título y se omite.</translation>
    </message>
    <message>
        <source>%1 is not a file of scores but a pipe or a device; such are not read.</source>
        <translation>%1 no es un archivo de puntuaciones, sino una tubería o un dispositivo; estos no se leen.</translation>
    </message>
    <message>
        <source>%1: %2 files are not read; save the scores as CSV, as a workbook (.xlsx, .ods, .xls) or as an SPSS, Stata or SAS file.</source>
        <extracomment>%2 names a kind of file (PDF, PNG)</extracomment>
        <translation>%1: no se leen archivos %2; guarde las puntuaciones como CSV, como libro de cálculo (.xlsx, .ods, .xls) o como archivo de SPSS, Stata o SAS.</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (with a byte-order mark) and was read as such.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 es texto UTF-16 (con marca de orden de bytes) y se leyó como tal.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was read as Windows-1252 (Western European): see that its names read right.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 no es texto UTF-8; se leyó como Windows-1252 (Europa occidental): compruebe que sus nombres se lean bien.</translation>
    </message>
    <message>
        <source>%1: the score %2 in column %3 is too large: sums of such scores overflow.</source>
        <translation>%1: la puntuación %2 de la columna %3 es demasiado grande: las sumas de tales puntuaciones se desbordan.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a note below the table and passed over.</source>
        <extracomment>A note: a row below the scores with one text cell (a source, a footnote), not read</extracomment>
        <translation>%1: «%2» se toma como una nota bajo la tabla y se omite.</translation>
    </message>
    <message>
        <source>%1: the answer key names &apos;%2&apos;, which is no column of the file.</source>
        <extracomment>%1 is the data file, %2 an item&apos;s name the answer key gives</extracomment>
        <translation>%1: la clave de respuestas nombra &apos;%2&apos;, que no es una columna del archivo.</translation>
    </message>
    <message>
        <source>%1: the answer key gives %2 answers in order, but the file has %3 columns of answers (without IDs and a person&apos;s particulars).</source>
        <extracomment>%1 is the data file; %2 answers typed in order, %3 the file&apos;s columns for them</extracomment>
        <translation>%1: la clave de respuestas da %2 respuestas en orden, pero el archivo tiene %3 columnas de respuestas (sin identificadores ni datos de la persona).</translation>
    </message>
    <message numerus="yes">
        <source>%n items scored from the answer key: the key&apos;s answer 1, any other 0, a blank missing.</source>
        <extracomment>A note: how the answers were scored from the answer key</extracomment>
        <translation>
            <numerusform>%n ítem puntuado con la clave de respuestas: la respuesta de la clave 1, cualquier otra 0, en blanco falta.</numerusform>
            <numerusform>%n ítems puntuados con la clave de respuestas: la respuesta de la clave 1, cualquier otra 0, en blanco falta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>--%1 has a quote that is not closed in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 tiene unas comillas sin cerrar en &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes a comma after a quoted name, not more text, in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 requiere una coma tras un nombre entre comillas, no más texto, en &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes item names separated by commas, not &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 admite nombres de ítems separados por comas, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>there is more than one item &apos;%1&apos;</source>
        <translation>hay más de un ítem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can be read as more than one range of items; put a name in quotes</source>
        <extracomment>%1 is a range of items as given (&quot;q1-q12&quot;)</extracomment>
        <translation>&apos;%1&apos; puede leerse como más de un rango de ítems; ponga un nombre entre comillas</translation>
    </message>
    <message>
        <source>the range &apos;%1&apos; runs backwards: %2 comes after %3</source>
        <extracomment>%1 is a range of items as given (&quot;q12-q1&quot;), %2 and %3 its ends</extracomment>
        <translation>el rango &apos;%1&apos; va hacia atrás: %2 está después de %3</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Item Data…</source>
        <translation>Abrir datos de ítems…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>The Window menu&apos;s item that brings up the calculator window.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Length Planner…</source>
        <translation>Planificador de longitud…</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Datos de ítems</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Reliability of current test</source>
        <translation>Fiabilidad del test actual</translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation>Número de ítems</translation>
    </message>
    <message>
        <source>Target reliability</source>
        <translation>Fiabilidad deseada</translation>
    </message>
    <message>
        <source>Lower end of 95 % interval</source>
        <translation>Límite inferior del intervalo del 95 %</translation>
    </message>
    <message>
        <source>Upper end of 95 % interval</source>
        <translation>Límite superior del intervalo del 95 %</translation>
    </message>
    <message>
        <source>Length Planner</source>
        <translation>Planificador de longitud</translation>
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
            <numerusform>Un test de %n ítem y fiabilidad %1 llega a %2 con %3 (%4 ×).</numerusform>
            <numerusform>Un test de %n ítems y fiabilidad %1 llega a %2 con %3 (%4 ×).</numerusform>
        </translation>
    </message>
    <message>
        <source>A test with reliability %1 gives %2 at %3 × its length.</source>
        <translation>Un test con fiabilidad %1 llega a %2 con %3 × su longitud.</translation>
    </message>
    <message>
        <source>A test with reliability %1 needs %2 × its length to reach %3.</source>
        <translation>Un test con fiabilidad %1 necesita %2 × su longitud para alcanzar %3.</translation>
    </message>
    <message numerus="yes">
        <source>A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items give %5.</source>
        <extracomment>%n: the fewest items that reach the target %4; %1: the test&apos;s items now; %3: the factor; %5: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Un test de %1 ítems y fiabilidad %2 necesita %n ítem (%3 ×) para alcanzar %4; %n ítem da %5.</numerusform>
            <numerusform>Un test de %1 ítems y fiabilidad %2 necesita %n ítems (%3 ×) para alcanzar %4; %n ítems dan %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.</source>
        <extracomment>%n: the test&apos;s items now; %2: the most items the planner counts; %3: the factor</extracomment>
        <translation>
            <numerusform>Un test de %n ítem y fiabilidad %1 necesita más de %2 ítems (%3 ×) para alcanzar %4.</numerusform>
            <numerusform>Un test de %n ítems y fiabilidad %1 necesita más de %2 ítems (%3 ×) para alcanzar %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>reliabilities</comment>
        <translation>de %1 a %2 en el intervalo</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>reliability</comment>
        <translation>%1 en todo el intervalo</translation>
    </message>
    <message>
        <source>%1 at the upper end; no prediction at the lower end</source>
        <extracomment>The interval&apos;s lower end is at or below zero, where length predicts nothing</extracomment>
        <translation>%1 en el límite superior; sin predicción en el inferior</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>counts of items</comment>
        <translation>de %1 a %2 en el intervalo</translation>
    </message>
    <message>
        <source>%1 to %2 × over the interval</source>
        <translation>de %1 a %2 × en el intervalo</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>count of items</comment>
        <translation>%1 en todo el intervalo</translation>
    </message>
    <message>
        <source>%1 × over the whole interval</source>
        <translation>%1 × en todo el intervalo</translation>
    </message>
    <message>
        <source>%1 at the upper end; at the lower end no length reaches it</source>
        <extracomment>%1: the items needed at the interval&apos;s upper end; its lower end is at or below zero</extracomment>
        <translation>%1 en el límite superior; en el inferior ninguna longitud lo alcanza</translation>
    </message>
    <message>
        <source>%1 × at the upper end; at the lower end no length reaches it</source>
        <translation>%1 × en el límite superior; en el inferior ninguna longitud lo alcanza</translation>
    </message>
    <message>
        <source>%1; the test already reaches it over the whole interval</source>
        <translation>%1; el test ya lo alcanza en todo el intervalo</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n items already reach it over the whole interval</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target</extracomment>
        <translation>
            <numerusform>%1; con %n ítem ya se alcanza en todo el intervalo</numerusform>
            <numerusform>%1; con %n ítems ya se alcanza en todo el intervalo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; at its upper end the test already reaches it</source>
        <translation>%1; en su límite superior el test ya lo alcanza</translation>
    </message>
    <message numerus="yes">
        <source>%1; at its upper end the %n items already reach it</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target at the interval&apos;s upper end</extracomment>
        <translation>
            <numerusform>%1; en su límite superior ya se alcanza con %n ítem</numerusform>
            <numerusform>%1; en su límite superior ya se alcanza con %n ítems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), %n ítem llega a %4 con %5 (%6 ×; %7).</numerusform>
            <numerusform>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), %n ítems llegan a %4 con %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), el test llega a %4 con %5 × su longitud (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), %n ítem necesita %4 para alcanzar %5 (%6).</numerusform>
            <numerusform>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), %n ítems necesitan %4 para alcanzar %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), el test necesita %4 × su longitud para alcanzar %5 (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), %n ítem necesita más de %4 ítems para alcanzar %5 (%6).</numerusform>
            <numerusform>Con un alfa de %1 (intervalo del 95 %: de %2 a %3), %n ítems necesitan más de %4 ítems para alcanzar %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n items</source>
        <translation>
            <numerusform>más de %n ítem</numerusform>
            <numerusform>más de %n ítems</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>A factor of the test&apos;s length, as a screen reader says it</extracomment>
        <translation>%1 veces</translation>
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
        <translation>más largo</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>más corto</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column headers of the table of lengths; &quot;From&quot; and &quot;To&quot; span the 95 % interval</extracomment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <extracomment>A length as a factor of the current one: &quot;½ ×&quot;, &quot;2 ×&quot;</extracomment>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Column headers of the table of targets; &quot;Length&quot; says whether the test grows or shrinks</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>longer, shorter or as is</comment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>%1 (your target)</source>
        <translation>%1 (su objetivo)</translation>
    </message>
    <message numerus="yes">
        <source>%n items, reliability %1</source>
        <translation>
            <numerusform>%n ítem, fiabilidad %1</numerusform>
            <numerusform>%n ítems, fiabilidad %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ×, reliability %2</source>
        <translation>%1 ×, fiabilidad %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n ítem</numerusform>
            <numerusform>%n ítems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A 1-item test with reliability %1 needs %n items (%2 ×) to reach %3; %n items give %4.</source>
        <extracomment>%n: the fewest items that reach the target %3; %2: the factor; %4: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Un test de 1 ítem y fiabilidad %1 necesita %n ítem (%2 ×) para alcanzar %3; %n ítem da %4.</numerusform>
            <numerusform>Un test de 1 ítem y fiabilidad %1 necesita %n ítems (%2 ×) para alcanzar %3; %n ítems dan %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Con un omega de %1 (intervalo del 95 %: de %2 a %3), %n ítem llega a %4 con %5 (%6 ×; %7).</numerusform>
            <numerusform>Con un omega de %1 (intervalo del 95 %: de %2 a %3), %n ítems llegan a %4 con %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Con un omega de %1 (intervalo del 95 %: de %2 a %3), el test llega a %4 con %5 × su longitud (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Con un omega de %1 (intervalo del 95 %: de %2 a %3), %n ítem necesita %4 para alcanzar %5 (%6).</numerusform>
            <numerusform>Con un omega de %1 (intervalo del 95 %: de %2 a %3), %n ítems necesitan %4 para alcanzar %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Con un omega de %1 (intervalo del 95 %: de %2 a %3), el test necesita %4 × su longitud para alcanzar %5 (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Con un omega de %1 (intervalo del 95 %: de %2 a %3), %n ítem necesita más de %4 ítems para alcanzar %5 (%6).</numerusform>
            <numerusform>Con un omega de %1 (intervalo del 95 %: de %2 a %3), %n ítems necesitan más de %4 ítems para alcanzar %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of items: &quot;q7 and q11&quot; (the others go before with commas)</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>omega</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>alfa</translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them give %5 (%6 ×; %7).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: twice as many (&quot;18 items&quot;); %5: what they give; %6: the factor; %7: over the interval</extracomment>
        <translation>
            <numerusform>Sin %1, %2 de %3 con %n ítem: %4 como él llegan a %5 (%6 ×; %7).</numerusform>
            <numerusform>Sin %1, %2 de %3 con %n ítems: %4 como ellos llegan a %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the items needed (&quot;14 items&quot;); %5: the target; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Sin %1, %2 de %3 con %n ítem: %4 como él alcanzan %5 (%6).</numerusform>
            <numerusform>Sin %1, %2 de %3 con %n ítems: %4 como ellos alcanzan %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: more than %4 items like them are needed to reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the most items the planner counts; %5: the target; %6: over the interval</extracomment>
        <translation>
            <numerusform>Sin %1, %2 de %3 con %n ítem: se necesitan más de %4 ítems como él para alcanzar %5 (%6).</numerusform>
            <numerusform>Sin %1, %2 de %3 con %n ítems: se necesitan más de %4 ítems como ellos para alcanzar %5 (%6).</numerusform>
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
        <translation>Longitud del test (ítems)</translation>
    </message>
    <message>
        <source>Test length (times the length)</source>
        <translation>Longitud del test (veces la longitud)</translation>
    </message>
    <message>
        <source>Predicted reliability</source>
        <translation>Fiabilidad predicha</translation>
    </message>
    <message>
        <source>now: %1</source>
        <extracomment>The curve&apos;s mark at the current test: &quot;now: 20 items&quot;</extracomment>
        <translation>actual: %1</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in items from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis; %2: the current test (&quot;20 items&quot;)</extracomment>
        <translation>Fiabilidad predicha, de 0 a 1, frente a la longitud del test en ítems, de 0 a %1. El test actual: %2, fiabilidad %3.</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in times the length from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis as a factor; %2: the current test (&quot;1.00 ×&quot;)</extracomment>
        <translation>Fiabilidad predicha, de 0 a 1, frente a la longitud del test en veces la longitud, de 0 a %1. El test actual: %2, fiabilidad %3.</translation>
    </message>
    <message>
        <source>target %1</source>
        <extracomment>The target&apos;s line across the curve</extracomment>
        <translation>objetivo %1</translation>
    </message>
    <message>
        <source>The target %1 is reached at %2.</source>
        <translation>El objetivo %1 se alcanza con %2.</translation>
    </message>
    <message>
        <source>The target %1 needs more than %2 items.</source>
        <translation>El objetivo %1 requiere más de %2 ítems.</translation>
    </message>
    <message>
        <source>A band spans the curves of the 95 % interval, %1 to %2.</source>
        <translation>Una banda abarca las curvas del intervalo del 95 %, de %1 a %2.</translation>
    </message>
    <message>
        <source>%1, target %2 reached</source>
        <extracomment>%1: the marker&apos;s reading (&quot;78 items, reliability .9010&quot;), where the target %2 is first reached</extracomment>
        <translation>%1, objetivo %2 alcanzado</translation>
    </message>
    <message>
        <source>Left and Right move a marker along the curve.</source>
        <translation>Las flechas izquierda y derecha mueven un marcador por la curva.</translation>
    </message>
    <message>
        <source>Reliability of current test:</source>
        <translation>Fiabilidad del test actual:</translation>
    </message>
    <message>
        <source>Number of items (optional):</source>
        <translation>Número de ítems (opcional):</translation>
    </message>
    <message>
        <source>Target reliability (optional):</source>
        <translation>Fiabilidad deseada (opcional):</translation>
    </message>
    <message>
        <source>Reliability curve</source>
        <translation>Curva de fiabilidad</translation>
    </message>
    <message>
        <source>Lengths</source>
        <extracomment>The headings over the two tables</extracomment>
        <translation>Longitudes</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Marker: %1</source>
        <translation>Marcador: %1</translation>
    </message>
    <message>
        <source>Enter the reliability of the current test.</source>
        <translation>Introduzca la fiabilidad del test actual.</translation>
    </message>
    <message>
        <source>Planner copied</source>
        <translation>Planificador copiado</translation>
    </message>
    <message>
        <source>The items chosen in the data window changed and give no alpha to plan from: choose at least two items there.</source>
        <translation>Los ítems elegidos en la ventana de datos han cambiado y no dan un alfa desde el que planificar: elija allí al menos dos ítems.</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>© 2025–2026 The %1 developers</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>© 2025–2026 Los desarrolladores de %1</translation>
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
        <translation>Información de %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>none</source>
        <extracomment>Stands for a display variable that is not set.</extracomment>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).</source>
        <extracomment>%1 is the program&apos;s name, %2 and %3 the values of the display variables.</extracomment>
        <translation>%1 no pudo abrir la pantalla indicada (DISPLAY: %2, WAYLAND_DISPLAY: %3).</translation>
    </message>
    <message>
        <source>%1 needs a graphical display, and none is set (DISPLAY).</source>
        <extracomment>%1 is the program&apos;s name; DISPLAY is the name of the variable.</extracomment>
        <translation>%1 necesita una pantalla gráfica, y no hay ninguna definida (DISPLAY).</translation>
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
        <translation>Histograma de las puntuaciones totales</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Puntuación total</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n persons</source>
        <extracomment>A bar of the histogram in words: its totals and how many persons have them</extracomment>
        <translation>
            <numerusform>%1: %n persona</numerusform>
            <numerusform>%1: %n personas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons&apos; total scores, %1 to %2: %3.</source>
        <extracomment>The histogram in words: the persons, the lowest and highest total, then each bar</extracomment>
        <translation>
            <numerusform>Puntuación total de %n persona, de %1 a %2: %3.</numerusform>
            <numerusform>Puntuaciones totales de %n personas, de %1 a %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>readers::Tables</name>
    <message>
        <source>liborcus takes it for no file of this kind, and gives no reason.</source>
        <translation>liborcus no lo reconoce como un archivo de este tipo, y no da ningún motivo.</translation>
    </message>
    <message>
        <source>Such files cannot be read: the module that reads them could not be loaded.

%1</source>
        <translation>No se pueden leer estos archivos: no se pudo cargar el módulo que los lee.

%1</translation>
    </message>
    <message>
        <source>row %1 is wider than %2 columns, the most a sheet has.</source>
        <translation>la fila %1 tiene más de %2 columnas, el máximo de una hoja.</translation>
    </message>
    <message>
        <source>a formula lies outside the sheet.</source>
        <translation>una fórmula queda fuera de la hoja.</translation>
    </message>
    <message>
        <source>its rows repeat more often than a sheet has rows (1048576).</source>
        <translation>sus filas se repiten más veces de las que una hoja tiene filas (1048576).</translation>
    </message>
    <message>
        <source>it is no workbook: a workbook is a zip file, and this is none or a damaged one.</source>
        <translation>no es un libro de cálculo: un libro de cálculo es un archivo zip, y este no lo es o está dañado.</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2 MB; at most %3 MB are read.</source>
        <translation>su parte %1 se descomprime en %2 MB; se leen como máximo %3 MB.</translation>
    </message>
    <message>
        <source>its part %1 claims %2 packed bytes, in a file of %3: the file is damaged.</source>
        <translation>su parte %1 declara %2 bytes comprimidos, en un archivo de %3: el archivo está dañado.</translation>
    </message>
    <message>
        <source>its part %1 claims to unpack to %2 bytes from %3: the file is damaged.</source>
        <translation>su parte %1 declara descomprimirse en %2 bytes a partir de %3: el archivo está dañado.</translation>
    </message>
    <message>
        <source>the sheet&apos;s rows are not in order</source>
        <translation>las filas de la hoja no están en orden</translation>
    </message>
    <message>
        <source>it has no sheet %1; its sheets are: %2.</source>
        <translation>no tiene ninguna hoja %1; sus hojas son: %2.</translation>
    </message>
    <message>
        <source>FreeXL takes it for no Excel 97-2003 workbook (its code %1).</source>
        <translation>FreeXL no lo reconoce como un libro de Excel 97-2003 (código %1).</translation>
    </message>
    <message>
        <source>its sheet has %1 rows of %2 columns, more than are read (%3 cells).</source>
        <translation>su hoja tiene %1 filas de %2 columnas, más de las que se leen (%3 celdas).</translation>
    </message>
    <message>
        <source>its style &apos;%1&apos; holds properties of another kind of style: the file is damaged.</source>
        <translation>su estilo &apos;%1&apos; contiene propiedades de otro tipo de estilo: el archivo está dañado.</translation>
    </message>
    <message>
        <source>its part %1 is damaged: it does not unpack whole or as XML.</source>
        <translation>su parte %1 está dañada: no se descomprime entera o no como XML.</translation>
    </message>
</context>
<context>
    <name>tk::Guarded</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>%1: unhandled error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the error&apos;s own words.</extracomment>
        <translation>%1: error no controlado: %2</translation>
    </message>
    <message>
        <source>%1 met an error it cannot recover from and will close.</source>
        <extracomment>%1 is the program&apos;s name; the error&apos;s own words follow below.</extracomment>
        <translation>%1 ha sufrido un error del que no puede recuperarse y se cerrará.</translation>
    </message>
</context>
<context>
    <name>tk::ModuleEntry</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 no tiene la entrada %2.</translation>
    </message>
</context>
<context>
    <name>tk::Printing</name>
    <message>
        <source>Printing is not available: its module could not be loaded.

%1</source>
        <translation>La impresión no está disponible: no se pudo cargar su módulo.

%1</translation>
    </message>
</context>
</TS>
