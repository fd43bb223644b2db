<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWnd</name>
    <message>
        <source>Graduation cap</source>
        <extracomment>The About window&apos;s picture of a mortarboard, as a screen reader names it.</extracomment>
        <translation>Doktorhut</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1: the key names &apos;%2&apos; twice, on lines %3 and %4.</source>
        <extracomment>%1 is the key file, %2 an item&apos;s name, %3 and %4 the lines that name it</extracomment>
        <translation>%1: Der Schlüssel nennt &apos;%2&apos; zweimal, in den Zeilen %3 und %4.</translation>
    </message>
    <message>
        <source>The key names &apos;%1&apos; twice.</source>
        <extracomment>%1 an item&apos;s name in a typed answer key</extracomment>
        <translation>Der Schlüssel nennt &apos;%1&apos; zweimal.</translation>
    </message>
    <message>
        <source>%1: there is no such key file.</source>
        <translation>%1: Diese Schlüsseldatei gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is not a key file but a folder, a pipe or a device.</source>
        <translation>%1 ist keine Schlüsseldatei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>%1 is too large for a key of answers.</source>
        <translation>%1 ist für einen Antwortschlüssel zu groß.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1, line %2: the answer has no item&apos;s name before it.</source>
        <extracomment>%1 is the key file, %2 its line</extracomment>
        <translation>%1, Zeile %2: Vor der Antwort steht kein Itemname.</translation>
    </message>
    <message>
        <source>%1, line %2: the item &apos;%3&apos; has no answer after it.</source>
        <extracomment>%1 is the key file, %2 its line, %3 an item&apos;s name</extracomment>
        <translation>%1, Zeile %2: Nach dem Item &apos;%3&apos; steht keine Antwort.</translation>
    </message>
    <message>
        <source>%1, line %2: this is no key of answers as text (CSV or tab-separated).</source>
        <translation>%1, Zeile %2: Das ist kein Antwortschlüssel als Text (CSV oder tabulatorgetrennt).</translation>
    </message>
    <message>
        <source>%1: the key holds no answers (a row each: the item&apos;s name, its right answer).</source>
        <translation>%1: Der Schlüssel enthält keine Antworten (je Zeile: der Name des Items, seine richtige Antwort).</translation>
    </message>
    <message>
        <source>A quote in the key is not closed.</source>
        <translation>Ein Anführungszeichen im Schlüssel wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>The key holds no answers: type them in the items&apos; order, such as B, D, A.</source>
        <translation>Der Schlüssel enthält keine Antworten: Geben Sie sie in der Reihenfolge der Items ein, z.&#xa0;B. B, D, A.</translation>
    </message>
    <message>
        <source>Give every answer with its item (q1=B, q2=D) or none (B, D).</source>
        <translation>Geben Sie jede Antwort mit ihrem Item an (q1=B, q2=D) oder keine (B, D).</translation>
    </message>
    <message>
        <source>Answer %1 of the key has no item&apos;s name before its &apos;=&apos;.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>Antwort %1 des Schlüssels hat vor ihrem &apos;=&apos; keinen Itemnamen.</translation>
    </message>
    <message>
        <source>Answer %1 of the key is blank.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>Antwort %1 des Schlüssels ist leer.</translation>
    </message>
</context>
<context>
    <name>CalcTexts</name>
    <message>
        <source>Proportional change must range from .01 to 100.</source>
        <translation>Der Verlängerungsfaktor muss zwischen .01 und 100 liegen.</translation>
    </message>
    <message>
        <source>Current reliability must range from .01 to .99.</source>
        <translation>Die aktuelle Reliabilität muss zwischen .01 und .99 liegen.</translation>
    </message>
    <message>
        <source>Modified test reliability must range from .01 to .99.</source>
        <translation>Die Reliabilität des veränderten Tests muss zwischen .01 und .99 liegen.</translation>
    </message>
    <message>
        <source>Enter reliability of original test and proportion change to get reliability of modified test. Alternatively, enter reliability of original and modified tests to get proportion change needed.</source>
        <translation>Geben Sie die Reliabilität des Originaltests und den Verlängerungsfaktor ein, um die Reliabilität des veränderten Tests zu erhalten. Oder geben Sie die Reliabilität des Originaltests und des veränderten Tests ein, um den nötigen Verlängerungsfaktor zu erhalten.</translation>
    </message>
    <message>
        <source>Number of items must range from 1 to %1.</source>
        <extracomment>%1 is the most items a test may have, 100000.</extracomment>
        <translation>Die Anzahl der Items muss zwischen 1 und %1 liegen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>%1 is the program&apos;s name as it was started; FILE as in the options below.</extracomment>
        <translation>Aufruf: %1 [Optionen] [DATEI]</translation>
    </message>
    <message>
        <source>Estimates the reliability of a lengthened or shortened test, or the change in
length a wanted reliability needs, with the Spearman-Brown formula. With -r and
-k or -t it prints the answer; without them it opens the calculator window, and
the item scores in FILE in the data window.</source>
        <extracomment>The help&apos;s opening paragraph: lines of at most 80 characters.</extracomment>
        <translation>Schätzt mit der Spearman-Brown-Formel die Reliabilität eines verlängerten oder
verkürzten Tests oder die Längenänderung, die eine gewünschte Reliabilität
braucht. Mit -r und -k oder -t gibt es die Antwort aus; ohne sie öffnet es das
Rechnerfenster und die Itemwerte in DATEI im Datenfenster.</translation>
    </message>
    <message>
        <source>Numbers take a point or a comma: .40, 0.40 and 0,40 are the same.</source>
        <translation>Zahlen dürfen Punkt oder Komma haben: .40, 0.40 und 0,40 sind gleich.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>  -r, --reliability R  The reliability of the test as it is.
                         quendle -r .40 -k 2          prints .5714</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -r, --reliability R  Die Reliabilität des Tests, wie er ist.
                         quendle -r .40 -k 2          ergibt .5714</translation>
    </message>
    <message>
        <source>  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2
                       halves it. From 20 items to 60:
                         quendle -r .40 -k 60/20      prints .6667</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -k, --length K       Der Verlängerungsfaktor: 2 verdoppelt den Test,
                       .5 oder 1/2 halbiert ihn. Von 20 Items auf 60:
                         quendle -r .40 -k 60/20      ergibt .6667</translation>
    </message>
    <message>
        <source>  -t, --target R       The reliability wanted; prints the change it needs.
                         quendle -r .34 -t .51        prints 2.02</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -t, --target R       Die Zielreliabilität; gibt den nötigen Faktor aus.
                         quendle -r .34 -t .51        ergibt 2.02</translation>
    </message>
    <message>
        <source>  -n, --items N        With -t: the items of the test now (1 to %1);
                       prints the fewest whole items that reach the target.
                         quendle -r .70 -t .90 -n 20  prints 78</source>
        <extracomment>Keep the option, the example and the columns; %1 is the most items the program takes.</extracomment>
        <translation>  -n, --items N        Mit -t: die aktuelle Itemzahl des Tests (1 bis %1);
                       gibt die kleinste Itemzahl aus, die das Ziel erreicht.
                         quendle -r .70 -t .90 -n 20  ergibt 78</translation>
    </message>
    <message>
        <source>    --items A,B,...    Only these items, in this order.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --items A,B,...    Nur diese Items, in dieser Reihenfolge.</translation>
    </message>
    <message>
        <source>    --reverse A,...    These items scored in reverse.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --reverse A,...    Diese Items umgepolt auswerten.</translation>
    </message>
    <message>
        <source>    --target R         Also the items needed to reach R, with their range.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --target R         Auch die für R nötigen Items, mit ihrem Bereich.</translation>
    </message>
    <message>
        <source>    --json             All of it as one JSON object, numbers unrounded.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --json             Alles als ein JSON-Objekt, Zahlen ungerundet.</translation>
    </message>
    <message>
        <source>  -h, --help           Show this help and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -h, --help           Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>  -v, --version        Show the version and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -v, --version        Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are accepted too.</source>
        <translation>Auch Qts eigene Optionen (z.&#xa0;B. -platform, -style, -geometry) werden angenommen.</translation>
    </message>
    <message>
        <source>--json goes with --data only</source>
        <translation>--json geht nur zusammen mit --data</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1: Schreibfehler: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>&apos;%1 --help&apos; liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>--items goes with --target only</source>
        <translation>--items geht nur zusammen mit --target</translation>
    </message>
    <message>
        <source>--items takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most items the program takes, %2 the value given.</extracomment>
        <translation>--items verlangt eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--reliability takes a number such as .40, not &apos;%1&apos;</source>
        <translation>--reliability verlangt eine Zahl (z.&#xa0;B. .40), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--length takes a number or a fraction such as 2, .5 or 60/20, not &apos;%1&apos;</source>
        <translation>--length verlangt eine Zahl oder einen Bruch (z.&#xa0;B. 2, .5 oder 60/20), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target takes a number such as .90, not &apos;%1&apos;</source>
        <translation>--target verlangt eine Zahl (z.&#xa0;B. .90), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More than %1 items would be needed.</source>
        <extracomment>%1 is the most items the program takes.</extracomment>
        <translation>Es wären mehr als %1 Items nötig.</translation>
    </message>
    <message>
        <source>--%1 does not go with --data</source>
        <extracomment>%1 is an option&apos;s name: reliability or length.</extracomment>
        <translation>--%1 geht nicht zusammen mit --data</translation>
    </message>
    <message>
        <source>--data takes the file of item scores</source>
        <translation>--data verlangt die Datei mit den Itemwerten</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 nennt &apos;%2&apos; zweimal</translation>
    </message>
    <message>
        <source>--target takes a reliability above 0 and below 1 such as .90, not &apos;%1&apos;</source>
        <translation>--target verlangt eine Reliabilität über 0 und unter 1 (z.&#xa0;B. .90), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>  --data FILE          Prints alpha with its interval, split halves and item
                       statistics of the item scores in FILE (CSV, TSV, .xlsx,
                       .ods, .xls, SPSS, Stata or SAS: a row for each person,
                       a column an item).</source>
        <extracomment>Keep the option, FILE, the file types and the columns; translate the words.</extracomment>
        <translation>  --data DATEI         Gibt Alpha mit Konfidenzintervall, Testhalbierungen und
                       Itemstatistiken der Werte in DATEI aus (CSV, TSV, .xlsx,
                       .ods, .xls, SPSS, Stata oder SAS: eine Zeile je Person,
                       eine Spalte je Item).</translation>
    </message>
    <message>
        <source>                       A name may be a range, q1-q12 or &quot;q1 to q12&quot;, or
                       quoted as in CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</source>
        <extracomment>Goes with --items and --reverse; keep the examples and the columns.</extracomment>
        <translation>                       Ein Name kann ein Bereich sein, q1-q12 oder &quot;q1 to q12&quot;,
                       oder wie in CSV quotiert: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</translation>
    </message>
    <message>
        <source>    --missing -9,99    These scores mean a missing answer.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --missing -9,99    Diese Werte bedeuten eine fehlende Antwort.</translation>
    </message>
    <message>
        <source>    --scale 1-5        The items&apos; lowest and highest score, for reversing.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --scale 1-5        Niedrigster und höchster Itemwert, zum Umpolen.</translation>
    </message>
    <message>
        <source>    --sheet NAME|N     Of a workbook, this sheet (else the first with scores).</source>
        <extracomment>An option that goes with --data; keep the option, NAME and N and the columns.</extracomment>
        <translation>    --sheet NAME|N     Dieses Tabellenblatt (sonst das erste mit Werten).</translation>
    </message>
    <message>
        <source>--%1 goes with --data only</source>
        <extracomment>%1 is an option&apos;s name: missing, scale, sheet or key</extracomment>
        <translation>--%1 geht nur zusammen mit --data</translation>
    </message>
    <message>
        <source>--missing takes numbers separated by commas such as -9,99, not &apos;%1&apos;</source>
        <translation>--missing verlangt durch Kommas getrennte Zahlen (z.&#xa0;B. -9,99), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scale takes the lowest and highest score such as 1-5, not &apos;%1&apos;</source>
        <translation>--scale verlangt den niedrigsten und höchsten Wert (z.&#xa0;B. 1-5), nicht &apos;%1&apos;</translation>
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
        <translation>    --key DATEI        Antworten nach einem Schlüssel werten: Item und richtige
                       Antwort je Zeile; 1 richtig, 0 falsch, leer fehlend.</translation>
    </message>
    <message>
        <source>--key takes one key file</source>
        <translation>--key verlangt eine Schlüsseldatei</translation>
    </message>
</context>
<context>
    <name>ControlWnd</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>Öffnet das Hilfefenster</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reliability of original test:</source>
        <translation>Reliabilität (Originaltest):</translation>
    </message>
    <message>
        <source>Proportional change in test length (.01 - 100):</source>
        <translation>Verlängerungsfaktor (.01 - 100):</translation>
    </message>
    <message>
        <source>Proportional change in test length</source>
        <extracomment>The change field&apos;s name for a screen reader: its label without the range.</extracomment>
        <translation>Verlängerungsfaktor</translation>
    </message>
    <message>
        <source>from .01 to 100</source>
        <extracomment>The change field&apos;s description for a screen reader.</extracomment>
        <translation>von .01 bis 100</translation>
    </message>
    <message>
        <source>Reliability of modified test:</source>
        <translation>Reliabilität (veränderter Test):</translation>
    </message>
    <message>
        <source>Spearman-Brown Reliability Calculator</source>
        <extracomment>The title banner&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Spearman-Brown-Reliabilitätsrechner</translation>
    </message>
</context>
<context>
    <name>DataCommand</name>
    <message>
        <source>&apos;%1&apos; in %2 is no item: not all of its cells are numbers</source>
        <translation>&apos;%1&apos; in %2 ist kein Item: nicht alle seine Zellen sind Zahlen</translation>
    </message>
    <message>
        <source>%1 has no item &apos;%2&apos;</source>
        <translation>%1 hat kein Item &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--reverse names &apos;%1&apos;, which --items leaves out</source>
        <translation>--reverse nennt &apos;%1&apos;, das --items auslässt</translation>
    </message>
    <message>
        <source>%1: an item was not read</source>
        <translation>%1: ein Item wurde nicht gelesen</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2</source>
        <translation>Alpha braucht mindestens 2 Items, und %1 hat %2</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and --items names %1</source>
        <translation>Alpha braucht mindestens 2 Items, und --items nennt %1</translation>
    </message>
    <message>
        <source>alpha needs at least 3 persons with every item chosen, and %1 has %2</source>
        <translation>Alpha braucht mindestens 3 Personen mit allen gewählten Items, und %1 hat %2</translation>
    </message>
    <message>
        <source>Alpha must be above 0 and below 1 to plan the length: no length of test reaches %1 from it.</source>
        <translation>Alpha muss über 0 und unter 1 liegen, um die Länge zu planen: Von dort aus erreicht keine Testlänge %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 what is wrong with the items named</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 nennt &apos;%2&apos; zweimal</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2 that look like items; --items takes those left out: %3</source>
        <extracomment>%1 the file, %2 the items taken (0 or 1), %3 the columns of numbers left out</extracomment>
        <translation>Alpha braucht mindestens 2 Items, und %1 hat %2, die wie Items aussehen; mit --items lassen sich die ausgelassenen aufnehmen: %3</translation>
    </message>
</context>
<context>
    <name>DataReport</name>
    <message>
        <source>Left out (not item scores): %1</source>
        <translation>Ausgelassen (keine Itemwerte): %1</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Lower 95 %</source>
        <translation>Untergrenze 95 %</translation>
    </message>
    <message>
        <source>Upper 95 %</source>
        <translation>Obergrenze 95 %</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha</source>
        <translation>Cronbachs Alpha</translation>
    </message>
    <message>
        <source>Standardized alpha</source>
        <translation>Standardisiertes Alpha</translation>
    </message>
    <message>
        <source>Guttman&apos;s lambda 2</source>
        <translation>Guttmans Lambda 2</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>Testhalbierung</translation>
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
        <translation>Ungleiche Länge (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Odd–even</source>
        <translation>Ungerade–gerade</translation>
    </message>
    <message>
        <source>First–second</source>
        <translation>Erste–zweite Hälfte</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alpha ohne Item</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Umgepolt</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgepolt</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Itemdaten</translation>
    </message>
    <message>
        <source>Alpha assumes essentially tau-equivalent items (each measures the same true score, up to a constant); otherwise it is a lower bound of the reliability. Spearman-Brown assumes parallel halves; Horst&apos;s correction allows halves of unequal length, and Guttman&apos;s split-half coefficient halves of unequal variance.</source>
        <translation>Alpha setzt essenziell tau-äquivalente Items voraus (jedes misst denselben wahren Wert, bis auf eine Konstante); sonst ist es eine untere Schranke der Reliabilität. Spearman-Brown setzt parallele Testhälften voraus; die Korrektur nach Horst lässt Hälften ungleicher Länge zu, der Testhalbierungskoeffizient nach Guttman Hälften ungleicher Varianz.</translation>
    </message>
    <message>
        <source>Choose at least two items.</source>
        <translation>Wählen Sie mindestens zwei Items.</translation>
    </message>
    <message>
        <source>%1 does not vary: it counts as an item, but its correlation with the rest is undefined.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 variiert nicht: Es zählt als Item, aber seine Trennschärfe ist nicht definiert.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 korreliert negativ mit den übrigen Items (Trennschärfe %2): Ist es umgekehrt gepolt, polen Sie es um.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 korreliert negativ mit den übrigen Items: Ist es umgekehrt gepolt, polen Sie es um.</translation>
    </message>
    <message>
        <source>Alpha is below zero: the items share little, or some are keyed the other way.</source>
        <translation>Alpha liegt unter null: Die Items haben wenig gemeinsam, oder einige sind umgekehrt gepolt.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>pasted cells</source>
        <translation>eingefügte Zellen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n persons, %1 complete</source>
        <translation>
            <numerusform>%n Person, %1 vollständig</numerusform>
            <numerusform>%n Personen, %1 vollständig</numerusform>
        </translation>
    </message>
    <message>
        <source>File: pasted cells</source>
        <translation>Datei: eingefügte Zellen</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete, %n items</source>
        <extracomment>The persons read, those with every item, and the items chosen</extracomment>
        <translation>
            <numerusform>%1 Personen, %2 vollständig, %n Item</numerusform>
            <numerusform>%1 Personen, %2 vollständig, %n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more warnings; Copy takes them all.</source>
        <translation>
            <numerusform>… und %n weitere Warnung; Kopieren übernimmt sie.</numerusform>
            <numerusform>… und %n weitere Warnungen; Kopieren übernimmt sie alle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more items; Copy takes them all.</source>
        <translation>
            <numerusform>… und %n weiteres Item; Kopieren übernimmt es.</numerusform>
            <numerusform>… und %n weitere Items; Kopieren übernimmt sie alle.</numerusform>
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
        <translation>Codes für fehlende Werte: %1</translation>
    </message>
    <message>
        <source>Read as missing: %1 (labelled outside the items&apos; scale)</source>
        <extracomment>%1 lists codes with their value labels: -9 &quot;refused&quot;, 99 &quot;not asked&quot;</extracomment>
        <translation>Als fehlend gelesen: %1 (mit Wertelabel außerhalb der Itemskala)</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Fehlend %</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>an ID</source>
        <translation>eine ID</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>decimals where the items are whole</source>
        <translation>Dezimalzahlen, wo die Items ganzzahlig sind</translation>
    </message>
    <message>
        <source>a range far from the items&apos;</source>
        <translation>Werte weit außerhalb des Itembereichs</translation>
    </message>
    <message>
        <source>the sum of the items</source>
        <translation>die Summe der Items</translation>
    </message>
    <message>
        <source>about the person</source>
        <extracomment>A column named gender, age or education: about the person, not an answer</extracomment>
        <translation>Angaben zur Person</translation>
    </message>
    <message>
        <source>Listwise deletion leaves out %1 of %2 persons: each misses a score on a chosen item.</source>
        <extracomment>%1 persons left out of %2 read, for a missing score on a chosen item</extracomment>
        <translation>Listenweiser Fallausschluss: %1 von %2 Personen fallen weg, da ihnen bei einem gewählten Item ein Wert fehlt.</translation>
    </message>
    <message>
        <source>%1 lie far outside the scores of most items (%2 to %3): if they are codes for missing answers, declare them (--missing %4).</source>
        <extracomment>%1 lists scores (-9, 99), %2 and %3 the range most items share, %4 the codes</extracomment>
        <translation>%1 liegen weit außerhalb der Werte der meisten Items (%2 bis %3): Sind es Codes für fehlende Antworten, geben Sie sie an (--missing %4).</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale? (item-rest r %2)</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 hängt kaum mit den übrigen Items zusammen: Gehört es zu dieser Skala? (Trennschärfe %2)</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale?</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 hängt kaum mit den übrigen Items zusammen: Gehört es zu dieser Skala?</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1 is the date and time the report was made</extracomment>
        <translation>Datum: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 items chosen</source>
        <extracomment>%n items chosen of the %1 items read</extracomment>
        <translation>
            <numerusform>%n von %1 Items gewählt</numerusform>
            <numerusform>%n von %1 Items gewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out (not chosen): %1</source>
        <extracomment>The items the person left out of the analysis</extracomment>
        <translation>Ausgelassen (nicht gewählt): %1</translation>
    </message>
    <message>
        <source>Reversed: %1</source>
        <extracomment>The items scored in reverse</extracomment>
        <translation>Umgepolt: %1</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <extracomment>%1 is the name of the workbook&apos;s sheet read</extracomment>
        <translation>Tabellenblatt: %1</translation>
    </message>
    <message>
        <source>Scale: %1 to %2</source>
        <extracomment>The items&apos; lowest and highest score, as given for reversing</extracomment>
        <translation>Skala: %1 bis %2</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabellenblatt</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <extracomment>Alpha of items scored 0 or 1 only, which is Kuder-Richardson&apos;s formula 20</extracomment>
        <translation>Cronbachs Alpha (KR-20)</translation>
    </message>
    <message>
        <source>McDonald&apos;s omega</source>
        <translation>McDonalds Omega</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Inter-item r</source>
        <translation>Mittlere Inter-Item-Korrelation</translation>
    </message>
    <message>
        <source>SEM: %1 (SD × √(1 − alpha))</source>
        <extracomment>The standard error of measurement of the total score</extracomment>
        <translation>Standardmessfehler: %1 (SD × √(1 − Alpha))</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The share of persons who answered the item right (0 to 1)</extracomment>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Drop in turn</source>
        <translation>Nacheinander weglassen</translation>
    </message>
    <message>
        <source>Alpha without</source>
        <translation>Alpha ohne</translation>
    </message>
    <message>
        <source>Dropping no item raises alpha.</source>
        <translation>Kein Item erhöht Alpha, wenn es weggelassen wird.</translation>
    </message>
    <message>
        <source>Dropping in turn raises alpha: %1</source>
        <translation>Nacheinander weggelassen erhöhen diese Items Alpha: %1</translation>
    </message>
    <message>
        <source>No omega: the model fit could not be loaded.</source>
        <translation>Kein Omega: Die Modellschätzung konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No omega: a one-factor model needs at least three items.</source>
        <translation>Kein Omega: Ein Ein-Faktor-Modell braucht mindestens drei Items.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model is fitted for at most %1 items.</source>
        <extracomment>%1 is the most items omega is fitted for</extracomment>
        <translation>Kein Omega: Das Ein-Faktor-Modell wird für höchstens %1 Items geschätzt.</translation>
    </message>
    <message>
        <source>No omega: the items&apos; covariances are singular (an item that does not vary, or items that repeat others).</source>
        <translation>Kein Omega: Die Kovarianzen der Items sind singulär (ein Item ohne Streuung oder Items, die andere wiederholen).</translation>
    </message>
    <message>
        <source>No omega: the one-factor model did not converge.</source>
        <translation>Kein Omega: Das Ein-Faktor-Modell ist nicht konvergiert.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model gives an item a negative unique variance (a Heywood case).</source>
        <translation>Kein Omega: Das Ein-Faktor-Modell ergibt für ein Item eine negative Einzelrestvarianz (ein Heywood-Fall).</translation>
    </message>
</context>
<context>
    <name>DataWnd</name>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>item-rest r</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>alpha if deleted</source>
        <translation>Alpha ohne Item</translation>
    </message>
    <message>
        <source>include</source>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>Umpolen</translation>
    </message>
    <message>
        <source>No item data open. Open a file (Ctrl+O), drop one here, or paste cells copied from a spreadsheet (Ctrl+V).</source>
        <translation>Keine Itemdaten geöffnet. Öffnen Sie eine Datei (Strg+O), ziehen Sie eine hierher oder fügen Sie aus einer Tabellenkalkulation kopierte Zellen ein (Strg+V).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Länge planen</translation>
    </message>
    <message>
        <source>Opens the length planner with alpha, the number of items and alpha&apos;s interval</source>
        <translation>Öffnet den Testlängenplaner mit Alpha, der Anzahl der Items und dem Konfidenzintervall von Alpha</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Einlesen</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Koeffizienten</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>Testhalbierung</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>The data could not be read.</source>
        <translation>Die Daten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading the data</source>
        <translation>Die Daten werden eingelesen</translation>
    </message>
    <message>
        <source>Reading cancelled</source>
        <translation>Einlesen abgebrochen</translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
        <extracomment>Said when the chosen items change: their number and alpha (&quot;.7355&quot;)</extracomment>
        <translation>%1 Items: Alpha %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Eingefügte Zellen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alpha ohne Item</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umpolen</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>lower 95 %</source>
        <translation>Untergrenze 95 %</translation>
    </message>
    <message>
        <source>upper 95 %</source>
        <translation>Obergrenze 95 %</translation>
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
        <translation>ungleiche Länge (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Item data copied</source>
        <translation>Itemdaten kopiert</translation>
    </message>
    <message>
        <source>Open Item Data</source>
        <translation>Itemdaten öffnen</translation>
    </message>
    <message>
        <source>Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)</source>
        <translation>Itemdaten (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV und Text mit Tabulatoren (*.csv *.tsv *.txt);;SPSS-Daten (*.sav);;Excel-Arbeitsmappen (*.xlsx);;LibreOffice-Tabellen (*.ods);;Alle Dateien (*)</translation>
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
            <numerusform>%1 Personen, %2 vollständig; %n von %3 Items gewählt</numerusform>
            <numerusform>%1 Personen, %2 vollständig; %n von %3 Items gewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: its columns are not those shown. Open it again to see it as it is now.</source>
        <translation>%1 wurde seit dem Öffnen geändert: Die Spalten sind nicht mehr die angezeigten. Öffnen Sie die Datei erneut, um sie im aktuellen Stand zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1: %2 Personen, %3 Items, Alpha %4; %n Warnung</numerusform>
            <numerusform>%1: %2 Personen, %3 Items, Alpha %4; %n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) with its interval (&quot;.6793&quot;, &quot;.7859&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1: %2 Personen, %3 Items, Alpha %4, 95-%-Konfidenzintervall %5 bis %6; %n Warnung</numerusform>
            <numerusform>%1: %2 Personen, %3 Items, Alpha %4, 95-%-Konfidenzintervall %5 bis %6; %n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The name a screen reader hears for the line that names the data&apos;s file</extracomment>
        <translation>Datei: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A check box of the item table as said after Space: the item, the column, the new state</extracomment>
        <translation>%1, aktiviert</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, nicht aktiviert</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The check box just toggled and what the change gives (&quot;q4, reverse, checked; 5 items: alpha .8123&quot;)</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>missing %</source>
        <translation>fehlend %</translation>
    </message>
    <message>
        <source>left out as</source>
        <translation>ausgelassen als</translation>
    </message>
    <message>
        <source>Missing codes:</source>
        <translation>Codes für fehlende Werte:</translation>
    </message>
    <message>
        <source>Numbers that mean a missing answer, separated by commas, such as -9, 99</source>
        <translation>Zahlen, die eine fehlende Antwort bedeuten, durch Kommas getrennt, z.&#xa0;B. -9, 99</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>The items&apos; lowest and highest score, for reversing, such as 1-5; empty: over the chosen items</source>
        <translation>Niedrigster und höchster Itemwert, zum Umpolen, z.&#xa0;B. 1-5; leer: aus den gewählten Items</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabellenblatt</translation>
    </message>
    <message>
        <source>The workbook&apos;s sheet shown; choosing another reads it</source>
        <translation>Das angezeigte Tabellenblatt der Arbeitsmappe; wählen Sie ein anderes, um es einzulesen</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Tabellenblatt:</translation>
    </message>
    <message>
        <source>Missing codes are numbers separated by commas, such as -9, 99.</source>
        <translation>Codes für fehlende Werte sind durch Kommas getrennte Zahlen, z.&#xa0;B. -9, 99.</translation>
    </message>
    <message>
        <source>The scale is the lowest and highest score, such as 1-5.</source>
        <translation>Als Skala geben Sie den niedrigsten und höchsten Wert an, z.&#xa0;B. 1-5.</translation>
    </message>
    <message>
        <source>%1, sheet %2</source>
        <extracomment>The data&apos;s file and the workbook&apos;s sheet read (&quot;scores.xlsx, sheet Scores&quot;)</extracomment>
        <translation>%1, Tabellenblatt %2</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Fehlend %</translation>
    </message>
    <message>
        <source>Left out as</source>
        <translation>Ausgelassen als</translation>
    </message>
    <message>
        <source>%1, left out: %2</source>
        <extracomment>An item table&apos;s name cell as heard for a column left out: its name and why (&quot;age, left out: a range far from the items&apos;&quot;)</extracomment>
        <translation>%1, ausgelassen: %2</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>Clears the Include box of the items whose dropping raises alpha, in turn</source>
        <translation>Entfernt nacheinander das Häkchen „Einbeziehen“ der Items, deren Weglassen Alpha erhöht</translation>
    </message>
    <message>
        <source>Plan from Omega</source>
        <translation>Mit Omega planen</translation>
    </message>
    <message>
        <source>Opens the length planner with omega, the number of items and omega&apos;s interval</source>
        <translation>Öffnet den Längenplaner mit Omega, der Zahl der Items und dem Intervall von Omega</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <extracomment>Said once the items whose dropping raises alpha are left out: &quot;Dropped q3, q7&quot;</extracomment>
        <translation>Weggelassen: %1</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Antwortschlüssel:</translation>
    </message>
    <message>
        <source>The right answers in the order of the file&apos;s columns, such as B, D, A, or each with its item, such as q1=B; the answers are scored 1 right, 0 wrong; empty: no key</source>
        <translation>Die richtigen Antworten in der Reihenfolge der Spalten der Datei, z.&#xa0;B. B, D, A, oder jede mit ihrem Item, z.&#xa0;B. q1=B; die Antworten werden 1 richtig, 0 falsch gewertet; leer: kein Schlüssel</translation>
    </message>
    <message>
        <source>Key File…</source>
        <translation>Schlüsseldatei…</translation>
    </message>
    <message>
        <source>Opens a file of the right answers: the item and its answer, a row each</source>
        <translation>Öffnet eine Datei mit den richtigen Antworten: je Zeile das Item und seine Antwort</translation>
    </message>
    <message>
        <source>Open Answer Key</source>
        <translation>Antwortschlüssel öffnen</translation>
    </message>
    <message>
        <source>Answer keys (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Antwortschlüssel (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The Spearman-Brown formula estimates the reliability of a test when items are added to it or deleted from it. Calculate the modified test reliability by entering the current test reliability and proportion of change. Alternatively, calculate the proportion of change needed by entering the current and modified test reliability.</source>
        <translation>Die Spearman-Brown-Formel schätzt die Reliabilität eines Tests, wenn Items hinzugefügt oder entfernt werden. Um die Reliabilität des veränderten Tests zu berechnen, geben Sie die aktuelle Reliabilität und den Verlängerungsfaktor ein. Um umgekehrt den nötigen Verlängerungsfaktor zu berechnen, geben Sie die aktuelle und die gewünschte Reliabilität ein.</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The heading of the formulas&apos; terms, which follow on the next lines.</extracomment>
        <translation>Dabei ist:</translation>
    </message>
    <message>
        <source>Rest = Estimated reliability of modified test
Rxx  = Reliability of original test
k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)</source>
        <extracomment>The formulas&apos; terms: keep the names Rest, Rxx and k and the aligned equals signs.</extracomment>
        <translation>Rest = Geschätzte Reliabilität des veränderten Tests
Rxx  = Reliabilität des Originaltests
k      = Verlängerungsfaktor der Testlänge (d. h. 2.0 ist doppelt, 0.5 halb usw.)</translation>
    </message>
    <message>
        <source>For example, if the original reliability of a test is .40 and the test is doubled in length, the estimated new reliability is .5714.</source>
        <translation>Hat ein Test zum Beispiel die Reliabilität .40 und wird er auf die doppelte Länge verlängert, beträgt die geschätzte neue Reliabilität .5714.</translation>
    </message>
    <message>
        <source>The Quendle program can also be used to determine how much a test much be lengthened given its current reliability and the desired reliability. For example, if the current reliability is .34 and the desired reliability is .51, then the test much be doubled in length.</source>
        <translation>Mit Quendle lässt sich auch bestimmen, wie stark ein Test bei gegebener aktueller und gewünschter Reliabilität verlängert werden muss. Beträgt die aktuelle Reliabilität zum Beispiel .34 und die gewünschte .51, muss der Test auf die doppelte Länge verlängert werden.</translation>
    </message>
    <message>
        <source>The Length Planner (Window menu, Ctrl+L) answers the same questions for many lengths at once. Enter the reliability of the current test and, if known, its number of items and the reliability wanted. The planner draws the estimated reliability against test length, lists the reliability of one-half to four times the current length and the length needed to reach .70, .80, .85, .90, .95 and the reliability wanted, and says it in one sentence. For example, a 20-item test with a reliability of .70 needs 78 items to reach .90. Copy places the planner on the clipboard, and Print prints it on one page.</source>
        <extracomment>Name the window, menus and buttons as they are named where they are shown.</extracomment>
        <translation>Der Testlängenplaner (Menü Fenster, Strg+L) beantwortet dieselben Fragen für viele Längen auf einmal. Geben Sie die Reliabilität des aktuellen Tests ein und, falls bekannt, die Anzahl seiner Items und die Zielreliabilität. Der Planer zeichnet die geschätzte Reliabilität über der Testlänge, listet die Reliabilität für die halbe bis vierfache aktuelle Länge sowie die Länge, die für .70, .80, .85, .90, .95 und die Zielreliabilität nötig ist, und fasst das Ergebnis in einem Satz zusammen. Ein Test mit 20 Items und der Reliabilität .70 braucht zum Beispiel 78 Items, um .90 zu erreichen. Kopieren legt den Planer in die Zwischenablage, Drucken druckt ihn auf einer Seite.</translation>
    </message>
    <message>
        <source>Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file dropped on the window opens too, and Ctrl+V in the data window takes cells copied from a spreadsheet. The window shows Cronbach&apos;s alpha with its 95 % interval, standardized alpha, Guttman&apos;s lambda 2, the odd-even and first-second split halves with their Spearman-Brown and Guttman coefficients, and for each item its mean, standard deviation, item-rest correlation and alpha if the item is deleted. Clear an item&apos;s Include box to leave it out, or tick Reverse for an item scored the other way; a person with a missing score on a chosen item is left out. Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens the Length Planner with alpha, the number of items and alpha&apos;s interval.</source>
        <extracomment>Name the menus, items, boxes and buttons as they are named where they are shown.</extracomment>
        <translation>Itemdaten öffnen… (Menü Datei, Strg+O) ermittelt die Reliabilität eines Tests aus seinen Itemwerten: Zeilen sind Personen, Spalten sind Items, in einer CSV- oder tabulatorgetrennten Datei, einer SPSS-Datei (.sav) oder im ersten Blatt einer Excel-Arbeitsmappe (.xlsx) oder LibreOffice-Tabelle (.ods). Eine auf das Fenster gezogene Datei wird ebenfalls geöffnet, und Strg+V im Datenfenster übernimmt aus einer Tabellenkalkulation kopierte Zellen. Das Fenster zeigt Cronbachs Alpha mit seinem 95-%-Konfidenzintervall, standardisiertes Alpha, Guttmans Lambda 2, die Testhalbierung nach ungeraden–geraden und nach erster–zweiter Hälfte mit ihren Koeffizienten nach Spearman-Brown und Guttman sowie für jedes Item Mittelwert, Standardabweichung, Trennschärfe (Item-Rest-Korrelation) und Alpha ohne das Item. Entfernen Sie das Häkchen bei Einbeziehen, um ein Item auszulassen, oder setzen Sie es bei Umpolen für ein umgekehrt gepoltes Item; eine Person ohne Wert bei einem gewählten Item wird ausgelassen. Alpha setzt essenziell tau-äquivalente Items voraus, die Spearman-Brown-Korrektur parallele Testhälften. Länge planen öffnet den Testlängenplaner mit Alpha, der Anzahl der Items und dem Konfidenzintervall von Alpha.</translation>
    </message>
    <message>
        <source>The reasonableness of this modified reliability estimate depends on several assumptions. Review the following references to ensure appropriarte use.</source>
        <translation>Ob diese Schätzung der veränderten Reliabilität angemessen ist, hängt von mehreren Annahmen ab. Lesen Sie die folgenden Quellen, um die Formel richtig anzuwenden.</translation>
    </message>
    <message>
        <source>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</source>
        <extracomment>A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.</extracomment>
        <translation>Feldt, L. S. &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</translation>
    </message>
    <message>
        <source>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</source>
        <extracomment>A reference in APA style: translate the words (ed.) as your field cites.</extracomment>
        <translation>Nunnally, J. C. &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</translation>
    </message>
    <message>
        <source>Copyright (c) 2025-2026 The Quendle developers. All rights reserved.</source>
        <translation>Copyright (c) 2025-2026 Die Quendle-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: The Quendle project.</source>
        <extracomment>How to cite the program, in APA style.</extracomment>
        <translation>Die Quendle-Entwickler. (2026). Quendle (Version 3.0) [Computersoftware]. Online: Das Quendle-Projekt.</translation>
    </message>
    <message>
        <source>The Quendle developers make no warranty of any kind, express or implied, including without limitation any warranty of merchantability or fitness for a particular purpose. This software is provided as is. The user assumes complete responsibility for any decisions made or reports written on the basis of this software, and the Quendle developers assume no liability to the user or to anyone else, nor for any damages arising from miscalculation or misuse of this software.</source>
        <translation>Die Quendle-Entwickler übernehmen keinerlei ausdrückliche oder stillschweigende Gewährleistung, insbesondere keine Gewährleistung der Marktgängigkeit oder der Eignung für einen bestimmten Zweck. Diese Software wird ohne Gewähr bereitgestellt. Die Nutzerin oder der Nutzer trägt die volle Verantwortung für alle Entscheidungen und Berichte, die auf Grundlage dieser Software getroffen oder verfasst werden; die Quendle-Entwickler haften weder ihr oder ihm noch Dritten gegenüber, auch nicht für Schäden durch Fehlberechnung oder Fehlgebrauch dieser Software.</translation>
    </message>
    <message>
        <source>A column is taken as an item only when it looks like one. Left out, each with the reason shown, are columns of mostly text, dates, IDs (a column named ID or Code, or ten or more distinct whole numbers), columns with finer decimals where most columns hold whole scores, columns whose scores lie far from the range most columns share (an age of 11 to 16 beside answers of 1 to 5), a total (each row the sum of other items), and columns named gender, sex, age or education. Tick Include to take one back (--items on the command line). Empty cells, NA, N/A, na, NaN, a lone . or -, #NULL!, #N/A and a spreadsheet&apos;s other error cells are missing, and so are the codes given as missing (--missing -9,99), a .sav file&apos;s missing values and the codes it labels outside the items&apos; scale (-9 &quot;refused&quot;); scores far outside the items&apos; range that nobody declared are named in a warning. The share of persons missing each item is shown, and a warning says how many persons are left out when they are more than a tenth. A reversed item is scored as the lowest plus the highest score less the score, on the scale of a .sav file&apos;s value labels, else the one given (--scale 1-5), else the lowest and highest score over the chosen items. Reversing is advised only below an item-rest r of -.10; nearer zero the item is barely related to the rest, and perhaps no item of this scale.</source>
        <extracomment>Name the options as they are; translate the examples&apos; words (refused) as you like.</extracomment>
        <translation>Eine Spalte wird nur dann als Item genommen, wenn sie wie eines aussieht. Ausgelassen werden, jeweils mit angezeigtem Grund: Spalten mit überwiegend Text, Datumsangaben, IDs (eine Spalte namens ID oder Code oder mit zehn oder mehr verschiedenen ganzen Zahlen), Spalten mit feineren Dezimalstellen, wo die meisten Spalten ganzzahlige Werte enthalten, Spalten, deren Werte weit von dem Bereich entfernt liegen, den die meisten Spalten teilen (ein Alter von 11 bis 16 neben Antworten von 1 bis 5), eine Summe (jede Zeile die Summe anderer Items) sowie Spalten namens Geschlecht, Alter, Bildung, gender, sex, age oder education. Mit einem Häkchen bei Einbeziehen nehmen Sie eine Spalte wieder auf (--items auf der Kommandozeile). Leere Zellen, NA, N/A, na, NaN, ein einzelner . oder -, #NULL!, #N/A und die übrigen Fehlerzellen einer Tabellenkalkulation gelten als fehlend, ebenso die als fehlend angegebenen Codes (--missing -9,99), die fehlenden Werte einer .sav-Datei und die Codes, die sie außerhalb der Itemskala mit Wertelabels versieht (-9 „verweigert“); Werte weit außerhalb des Itembereichs, die niemand als fehlend angegeben hat, werden in einer Warnung genannt. Für jedes Item wird der Anteil der Personen angezeigt, denen dort ein Wert fehlt, und eine Warnung nennt die Zahl der ausgeschlossenen Personen, wenn es mehr als ein Zehntel sind. Ein umgepoltes Item wird gewertet als niedrigster plus höchster Wert minus Wert, auf der Skala der Wertelabels einer .sav-Datei, sonst auf der angegebenen (--scale 1-5), sonst zwischen dem niedrigsten und höchsten Wert der gewählten Items. Umpolen wird nur bei einer Trennschärfe unter -.10 empfohlen; näher an null hängt das Item kaum mit den übrigen zusammen und gehört vielleicht gar nicht zu dieser Skala.</translation>
    </message>
    <message>
        <source>In the data window, a workbook with more than one sheet offers its sheets beside the file&apos;s name: choose one to read it (--sheet on the command line). The Missing codes field takes the numbers that mean a missing answer (-9, 99), as --missing does, and reads the data again; the Scale field takes the items&apos; lowest and highest score (1-5) for reversing, as --scale does. Return, or leaving the field, applies it. The item table shows each column&apos;s share missing, and why a column is left out.</source>
        <extracomment>Name the fields and options as they are named where they are shown.</extracomment>
        <translation>Im Datenfenster bietet eine Arbeitsmappe mit mehr als einem Tabellenblatt ihre Blätter neben dem Dateinamen an: Wählen Sie eines, um es einzulesen (--sheet auf der Kommandozeile). Das Feld Codes für fehlende Werte nimmt wie --missing die Zahlen auf, die eine fehlende Antwort bedeuten (-9, 99), und liest die Daten erneut ein; das Feld Skala nimmt wie --scale den niedrigsten und höchsten Itemwert (1-5) zum Umpolen auf. Die Eingabetaste oder das Verlassen des Feldes wendet die Eingabe an. Die Itemtabelle zeigt für jede Spalte den Anteil fehlender Werte und warum eine Spalte ausgelassen wird.</translation>
    </message>
    <message>
        <source>Beside alpha, the window shows McDonald&apos;s omega with its 95 % interval, from a one-factor model fitted by maximum likelihood (none where the fit does not converge or gives an item a negative unique variance), the total score&apos;s mean, SD, lowest and highest with a histogram of the totals, the standard error of measurement (SD x sqrt(1 - alpha)) and the correlations between items. When every chosen item scores 0 or 1, alpha is KR-20 and each item shows its difficulty, the share right. Answers are scored from a key typed in the Answer key field (B, D, A or q1=B), chosen with Key File... or given with --key FILE: the key&apos;s answer scores 1, any other 0, a blank is missing. Drop Them leaves out, one after another, the items whose dropping raises alpha. Plan from Omega plans from omega as Plan Length does from alpha; with items left out, the planner&apos;s sentence names them.</source>
        <extracomment>Name the buttons, fields and options as they are named where they are shown.</extracomment>
        <translation>Neben Alpha zeigt das Fenster McDonalds Omega mit seinem 95-%-Konfidenzintervall aus einem Ein-Faktor-Modell, geschätzt nach Maximum Likelihood (keines, wo die Schätzung nicht konvergiert oder einem Item eine negative Einzelrestvarianz gibt), Mittelwert, SD, Minimum und Maximum des Gesamtwerts mit einem Histogramm der Gesamtwerte, den Standardmessfehler (SD × √(1 − Alpha)) und die Korrelationen zwischen den Items. Werten alle gewählten Items nur 0 oder 1, ist Alpha KR-20, und jedes Item zeigt seine Schwierigkeit, den Anteil richtiger Antworten. Antworten werden nach einem Schlüssel gewertet, der im Feld Antwortschlüssel eingegeben (B, D, A oder q1=B), mit Schlüsseldatei... gewählt oder mit --key DATEI angegeben wird: Die Antwort des Schlüssels zählt 1, jede andere 0, leer ist fehlend. Weglassen lässt nacheinander die Items weg, deren Weglassen Alpha erhöht. Mit Omega planen plant mit Omega wie Länge planen mit Alpha; sind Items weggelassen, nennt der Satz des Planers sie.</translation>
    </message>
</context>
<context>
    <name>ItemData</name>
    <message>
        <source>%1, row %2</source>
        <extracomment>The place of a fault: the file, then the spreadsheet&apos;s row</extracomment>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, case %2</source>
        <extracomment>The place of a fault: the file, then the SPSS file&apos;s case (a person)</extracomment>
        <translation>%1, Fall %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>The place of a fault: the file, then the text&apos;s line</extracomment>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, row %2, variable %3</source>
        <extracomment>The place of a fault: the file, the row and the column&apos;s name</extracomment>
        <translation>%1, Zeile %2, Variable %3</translation>
    </message>
    <message>
        <source>%1, case %2, variable %3</source>
        <extracomment>The place of a fault: the SPSS file, the case and the variable&apos;s name</extracomment>
        <translation>%1, Fall %2, Variable %3</translation>
    </message>
    <message>
        <source>%1, line %2, variable %3</source>
        <translation>%1, Zeile %2, Variable %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The place of a fault: the file, the row and the column (a number or letters)</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, case %2, column %3</source>
        <translation>%1, Fall %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <extracomment>The place of a fault: the file, the line and the column (a number)</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Item scores cannot be analysed: the module for alpha&apos;s interval could not be loaded.

%1</source>
        <translation>Itemwerte können nicht ausgewertet werden: Das Modul für das Konfidenzintervall von Alpha konnte nicht geladen werden.

%1</translation>
    </message>
    <message>
        <source>%1: this is no text file of scores (a zero byte at byte %2).</source>
        <translation>%1: Dies ist keine Textdatei mit Werten (ein Nullbyte an Byte %2).</translation>
    </message>
    <message>
        <source>%1: the text is not UTF-8 (byte %2).</source>
        <translation>%1: Der Text ist kein UTF-8 (Byte %2).</translation>
    </message>
    <message>
        <source>%1: a quoted cell has no closing quote before the end.</source>
        <translation>%1: Einer Zelle in Anführungszeichen fehlt bis zum Ende das schließende Anführungszeichen.</translation>
    </message>
    <message>
        <source>%1: a quoted cell goes on after its closing quote.</source>
        <translation>%1: Eine Zelle in Anführungszeichen geht nach dem schließenden Anführungszeichen weiter.</translation>
    </message>
    <message>
        <source>%1: the row is too long for a table of scores.</source>
        <translation>%1: Die Zeile ist zu lang für eine Tabelle mit Werten.</translation>
    </message>
    <message>
        <source>%1: there are no rows of scores.</source>
        <translation>%1: Es gibt keine Zeilen mit Werten.</translation>
    </message>
    <message>
        <source>%1: there are names but no rows of scores.</source>
        <translation>%1: Es gibt Namen, aber keine Zeilen mit Werten.</translation>
    </message>
    <message>
        <source>%1: the row has %2 cells where the first row has %3.</source>
        <translation>%1: Die Zeile hat %2 Zellen, die erste Zeile aber %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a score.</source>
        <translation>%1: &apos;%2&apos; ist kein Wert.</translation>
    </message>
    <message>
        <source>%1: there are %2 items; at most %3 can be read.</source>
        <translation>%1: Es gibt %2 Items; höchstens %3 können gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1: there are %n items; at least 2 are needed.</source>
        <translation>
            <numerusform>%1: Es gibt %n Item; mindestens 2 sind nötig.</numerusform>
            <numerusform>%1: Es gibt %n Items; mindestens 2 sind nötig.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: complete persons (with a score on every item): %2 of %3; at least 3 are needed.</source>
        <translation>%1: Vollständige Personen (mit einem Wert bei jedem Item): %2 von %3; mindestens 3 sind nötig.</translation>
    </message>
    <message>
        <source>%1: there is no item %2; there are %3.</source>
        <translation>%1: Es gibt kein Item %2; es gibt %3.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: there is no such file.</source>
        <translation>%1: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of scores.</source>
        <translation>%1 ist ein Ordner, keine Datei mit Werten.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Eingefügte Zellen</translation>
    </message>
    <message>
        <source>%1 has changed since it was read; open it again to read it as it is now.</source>
        <translation>%1 wurde seit dem Einlesen geändert; öffnen Sie die Datei erneut, um sie im aktuellen Stand einzulesen.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a title and passed over.</source>
        <extracomment>A note: a row above the names, taken as a title and not read</extracomment>
        <translation>%1: &apos;%2&apos; wird als Titel betrachtet und übersprungen.</translation>
    </message>
    <message>
        <source>%1 is not a file of scores but a pipe or a device; such are not read.</source>
        <translation>%1 ist keine Datei mit Werten, sondern eine Pipe oder ein Gerät; solche werden nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: %2 files are not read; save the scores as CSV, as a workbook (.xlsx, .ods, .xls) or as an SPSS, Stata or SAS file.</source>
        <extracomment>%2 names a kind of file (PDF, PNG)</extracomment>
        <translation>%1: %2-Dateien werden nicht gelesen; speichern Sie die Werte als CSV, als Arbeitsmappe (.xlsx, .ods, .xls) oder als SPSS-, Stata- oder SAS-Datei.</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (with a byte-order mark) and was read as such.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 ist UTF-16-Text (mit Byte-Order-Mark) und wurde als solcher gelesen.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was read as Windows-1252 (Western European): see that its names read right.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 ist kein UTF-8-Text und wurde als Windows-1252 (Westeuropäisch) gelesen: Prüfen Sie, ob die Namen richtig dargestellt werden.</translation>
    </message>
    <message>
        <source>%1: the score %2 in column %3 is too large: sums of such scores overflow.</source>
        <translation>%1: Der Wert %2 in Spalte %3 ist zu groß: Summen solcher Werte laufen über.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a note below the table and passed over.</source>
        <extracomment>A note: a row below the scores with one text cell (a source, a footnote), not read</extracomment>
        <translation>%1: „%2“ gilt als Anmerkung unter der Tabelle und wird übergangen.</translation>
    </message>
    <message>
        <source>%1: the answer key names &apos;%2&apos;, which is no column of the file.</source>
        <extracomment>%1 is the data file, %2 an item&apos;s name the answer key gives</extracomment>
        <translation>%1: Der Antwortschlüssel nennt &apos;%2&apos;, das keine Spalte der Datei ist.</translation>
    </message>
    <message>
        <source>%1: the answer key gives %2 answers in order, but the file has %3 columns of answers (without IDs and a person&apos;s particulars).</source>
        <extracomment>%1 is the data file; %2 answers typed in order, %3 the file&apos;s columns for them</extracomment>
        <translation>%1: Der Antwortschlüssel gibt %2 Antworten der Reihe nach, die Datei hat aber %3 Antwortspalten (ohne IDs und Personenangaben).</translation>
    </message>
    <message numerus="yes">
        <source>%n items scored from the answer key: the key&apos;s answer 1, any other 0, a blank missing.</source>
        <extracomment>A note: how the answers were scored from the answer key</extracomment>
        <translation>
            <numerusform>%n Item nach dem Antwortschlüssel gewertet: die Antwort des Schlüssels 1, jede andere 0, leer fehlend.</numerusform>
            <numerusform>%n Items nach dem Antwortschlüssel gewertet: die Antwort des Schlüssels 1, jede andere 0, leer fehlend.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>--%1 has a quote that is not closed in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 hat in &apos;%2&apos; ein Anführungszeichen, das nicht geschlossen wird</translation>
    </message>
    <message>
        <source>--%1 takes a comma after a quoted name, not more text, in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 verlangt in &apos;%2&apos; nach einem Namen in Anführungszeichen ein Komma, keinen weiteren Text</translation>
    </message>
    <message>
        <source>--%1 takes item names separated by commas, not &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 verlangt durch Kommas getrennte Itemnamen, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>there is more than one item &apos;%1&apos;</source>
        <translation>es gibt mehr als ein Item &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can be read as more than one range of items; put a name in quotes</source>
        <extracomment>%1 is a range of items as given (&quot;q1-q12&quot;)</extracomment>
        <translation>&apos;%1&apos; lässt sich als mehr als ein Itembereich lesen; setzen Sie einen Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>the range &apos;%1&apos; runs backwards: %2 comes after %3</source>
        <extracomment>%1 is a range of items as given (&quot;q12-q1&quot;), %2 and %3 its ends</extracomment>
        <translation>der Bereich &apos;%1&apos; läuft rückwärts: %2 steht nach %3</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Item Data…</source>
        <translation>Itemdaten öffnen…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>The Window menu&apos;s item that brings up the calculator window.</extracomment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Length Planner…</source>
        <translation>Testlängenplaner…</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Itemdaten</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Reliability of current test</source>
        <translation>Reliabilität des aktuellen Tests</translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation>Anzahl der Items</translation>
    </message>
    <message>
        <source>Target reliability</source>
        <translation>Zielreliabilität</translation>
    </message>
    <message>
        <source>Lower end of 95 % interval</source>
        <translation>Untergrenze des 95-%-Konfidenzintervalls</translation>
    </message>
    <message>
        <source>Upper end of 95 % interval</source>
        <translation>Obergrenze des 95-%-Konfidenzintervalls</translation>
    </message>
    <message>
        <source>Length Planner</source>
        <translation>Testlängenplaner</translation>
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
            <numerusform>Ein Test mit %n Item und der Reliabilität %1 kommt bei %3 (%4 ×) auf %2.</numerusform>
            <numerusform>Ein Test mit %n Items und der Reliabilität %1 kommt bei %3 (%4 ×) auf %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>A test with reliability %1 gives %2 at %3 × its length.</source>
        <translation>Ein Test mit der Reliabilität %1 kommt auf %2, wenn er %3 × so lang ist.</translation>
    </message>
    <message>
        <source>A test with reliability %1 needs %2 × its length to reach %3.</source>
        <translation>Ein Test mit der Reliabilität %1 muss %2 × so lang werden, um %3 zu erreichen.</translation>
    </message>
    <message numerus="yes">
        <source>A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items give %5.</source>
        <extracomment>%n: the fewest items that reach the target %4; %1: the test&apos;s items now; %3: the factor; %5: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Ein Test mit %1 Items und der Reliabilität %2 braucht %n Item (%3 ×), um %4 zu erreichen; %n Item ergibt %5.</numerusform>
            <numerusform>Ein Test mit %1 Items und der Reliabilität %2 braucht %n Items (%3 ×), um %4 zu erreichen; %n Items ergeben %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.</source>
        <extracomment>%n: the test&apos;s items now; %2: the most items the planner counts; %3: the factor</extracomment>
        <translation>
            <numerusform>Ein Test mit %n Item und der Reliabilität %1 braucht mehr als %2 Items (%3 ×), um %4 zu erreichen.</numerusform>
            <numerusform>Ein Test mit %n Items und der Reliabilität %1 braucht mehr als %2 Items (%3 ×), um %4 zu erreichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>reliabilities</comment>
        <translation>%1 bis %2 im Intervall</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>reliability</comment>
        <translation>%1 im ganzen Intervall</translation>
    </message>
    <message>
        <source>%1 at the upper end; no prediction at the lower end</source>
        <extracomment>The interval&apos;s lower end is at or below zero, where length predicts nothing</extracomment>
        <translation>%1 am oberen Ende; am unteren Ende keine Vorhersage</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>counts of items</comment>
        <translation>%1 bis %2 im Intervall</translation>
    </message>
    <message>
        <source>%1 to %2 × over the interval</source>
        <translation>%1 bis %2 × im Intervall</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>count of items</comment>
        <translation>%1 im ganzen Intervall</translation>
    </message>
    <message>
        <source>%1 × over the whole interval</source>
        <translation>%1 × im ganzen Intervall</translation>
    </message>
    <message>
        <source>%1 at the upper end; at the lower end no length reaches it</source>
        <extracomment>%1: the items needed at the interval&apos;s upper end; its lower end is at or below zero</extracomment>
        <translation>%1 am oberen Ende; am unteren Ende erreicht keine Länge das Ziel</translation>
    </message>
    <message>
        <source>%1 × at the upper end; at the lower end no length reaches it</source>
        <translation>%1 × am oberen Ende; am unteren Ende erreicht keine Länge das Ziel</translation>
    </message>
    <message>
        <source>%1; the test already reaches it over the whole interval</source>
        <translation>%1; der Test erreicht das Ziel schon im ganzen Intervall</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n items already reach it over the whole interval</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target</extracomment>
        <translation>
            <numerusform>%1; das %n Item erreicht das Ziel schon im ganzen Intervall</numerusform>
            <numerusform>%1; die %n Items erreichen das Ziel schon im ganzen Intervall</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; at its upper end the test already reaches it</source>
        <translation>%1; am oberen Ende erreicht der Test das Ziel schon</translation>
    </message>
    <message numerus="yes">
        <source>%1; at its upper end the %n items already reach it</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target at the interval&apos;s upper end</extracomment>
        <translation>
            <numerusform>%1; am oberen Ende erreicht das %n Item das Ziel schon</numerusform>
            <numerusform>%1; am oberen Ende erreichen die %n Items das Ziel schon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) kommt ein Test mit %n Item bei %5 (%6 ×; %7) auf %4.</numerusform>
            <numerusform>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) kommt ein Test mit %n Items bei %5 (%6 ×; %7) auf %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) kommt der Test auf %4, wenn er %5 × so lang ist (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Item insgesamt %4, um %5 zu erreichen (%6).</numerusform>
            <numerusform>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Items insgesamt %4, um %5 zu erreichen (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) muss der Test %4 × so lang werden, um %5 zu erreichen (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Item mehr als %4 Items, um %5 zu erreichen (%6).</numerusform>
            <numerusform>Bei Alpha %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Items mehr als %4 Items, um %5 zu erreichen (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n items</source>
        <translation>
            <numerusform>mehr als %n Item</numerusform>
            <numerusform>mehr als %n Items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>A factor of the test&apos;s length, as a screen reader says it</extracomment>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>as is</source>
        <extracomment>The target&apos;s whole items are those the test has</extracomment>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>longer</source>
        <translation>länger</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>kürzer</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column headers of the table of lengths; &quot;From&quot; and &quot;To&quot; span the 95 % interval</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliabilität</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <extracomment>A length as a factor of the current one: &quot;½ ×&quot;, &quot;2 ×&quot;</extracomment>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Column headers of the table of targets; &quot;Length&quot; says whether the test grows or shrinks</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>longer, shorter or as is</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>%1 (your target)</source>
        <translation>%1 (Ihr Ziel)</translation>
    </message>
    <message numerus="yes">
        <source>%n items, reliability %1</source>
        <translation>
            <numerusform>%n Item, Reliabilität %1</numerusform>
            <numerusform>%n Items, Reliabilität %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ×, reliability %2</source>
        <translation>%1 ×, Reliabilität %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Item</numerusform>
            <numerusform>%n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A 1-item test with reliability %1 needs %n items (%2 ×) to reach %3; %n items give %4.</source>
        <extracomment>%n: the fewest items that reach the target %3; %2: the factor; %4: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Ein Test mit 1 Item und der Reliabilität %1 braucht %n Item (%2 ×), um %3 zu erreichen; %n Item ergibt %4.</numerusform>
            <numerusform>Ein Test mit 1 Item und der Reliabilität %1 braucht %n Items (%2 ×), um %3 zu erreichen; %n Items ergeben %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) kommt ein Test mit %n Item bei %5 (%6 ×; %7) auf %4.</numerusform>
            <numerusform>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) kommt ein Test mit %n Items bei %5 (%6 ×; %7) auf %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) kommt der Test auf %4, wenn er %5 × so lang ist (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Item insgesamt %4, um %5 zu erreichen (%6).</numerusform>
            <numerusform>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Items insgesamt %4, um %5 zu erreichen (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) muss der Test %4 × so lang werden, um %5 zu erreichen (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Item mehr als %4 Items, um %5 zu erreichen (%6).</numerusform>
            <numerusform>Bei Omega %1 (95-%-Konfidenzintervall %2 bis %3) braucht ein Test mit %n Items mehr als %4 Items, um %5 zu erreichen (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of items: &quot;q7 and q11&quot; (the others go before with commas)</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>Omega</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>Alpha</translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them give %5 (%6 ×; %7).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: twice as many (&quot;18 items&quot;); %5: what they give; %6: the factor; %7: over the interval</extracomment>
        <translation>
            <numerusform>Ohne %1: %2 %3 mit %n Item; %4 dieser Art kommen auf %5 (%6 ×; %7).</numerusform>
            <numerusform>Ohne %1: %2 %3 mit %n Items; %4 dieser Art kommen auf %5 (%6 ×; %7).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the items needed (&quot;14 items&quot;); %5: the target; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Ohne %1: %2 %3 mit %n Item; %4 dieser Art erreichen %5 (%6).</numerusform>
            <numerusform>Ohne %1: %2 %3 mit %n Items; %4 dieser Art erreichen %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: more than %4 items like them are needed to reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the most items the planner counts; %5: the target; %6: over the interval</extracomment>
        <translation>
            <numerusform>Ohne %1: %2 %3 mit %n Item; um %5 zu erreichen, braucht es mehr als %4 Items dieser Art (%6).</numerusform>
            <numerusform>Ohne %1: %2 %3 mit %n Items; um %5 zu erreichen, braucht es mehr als %4 Items dieser Art (%6).</numerusform>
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
        <translation>Testlänge (Items)</translation>
    </message>
    <message>
        <source>Test length (times the length)</source>
        <translation>Testlänge (Vielfaches)</translation>
    </message>
    <message>
        <source>Predicted reliability</source>
        <translation>Vorhergesagte Reliabilität</translation>
    </message>
    <message>
        <source>now: %1</source>
        <extracomment>The curve&apos;s mark at the current test: &quot;now: 20 items&quot;</extracomment>
        <translation>jetzt: %1</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in items from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis; %2: the current test (&quot;20 items&quot;)</extracomment>
        <translation>Vorhergesagte Reliabilität, 0 bis 1, über der Testlänge in Items von 0 bis %1. Der aktuelle Test: %2, Reliabilität %3.</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in times the length from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis as a factor; %2: the current test (&quot;1.00 ×&quot;)</extracomment>
        <translation>Vorhergesagte Reliabilität, 0 bis 1, über der Testlänge als Vielfaches der Länge von 0 bis %1. Der aktuelle Test: %2, Reliabilität %3.</translation>
    </message>
    <message>
        <source>target %1</source>
        <extracomment>The target&apos;s line across the curve</extracomment>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>The target %1 is reached at %2.</source>
        <translation>Das Ziel %1 wird bei %2 erreicht.</translation>
    </message>
    <message>
        <source>The target %1 needs more than %2 items.</source>
        <translation>Das Ziel %1 braucht mehr als %2 Items.</translation>
    </message>
    <message>
        <source>A band spans the curves of the 95 % interval, %1 to %2.</source>
        <translation>Ein Band umfasst die Kurven des 95-%-Konfidenzintervalls, %1 bis %2.</translation>
    </message>
    <message>
        <source>%1, target %2 reached</source>
        <extracomment>%1: the marker&apos;s reading (&quot;78 items, reliability .9010&quot;), where the target %2 is first reached</extracomment>
        <translation>%1, Ziel %2 erreicht</translation>
    </message>
    <message>
        <source>Left and Right move a marker along the curve.</source>
        <translation>Mit den Pfeiltasten links und rechts bewegen Sie eine Markierung entlang der Kurve.</translation>
    </message>
    <message>
        <source>Reliability of current test:</source>
        <translation>Reliabilität des aktuellen Tests:</translation>
    </message>
    <message>
        <source>Number of items (optional):</source>
        <translation>Anzahl der Items (optional):</translation>
    </message>
    <message>
        <source>Target reliability (optional):</source>
        <translation>Zielreliabilität (optional):</translation>
    </message>
    <message>
        <source>Reliability curve</source>
        <translation>Reliabilitätskurve</translation>
    </message>
    <message>
        <source>Lengths</source>
        <extracomment>The headings over the two tables</extracomment>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Marker: %1</source>
        <translation>Markierung: %1</translation>
    </message>
    <message>
        <source>Enter the reliability of the current test.</source>
        <translation>Geben Sie die Reliabilität des aktuellen Tests ein.</translation>
    </message>
    <message>
        <source>Planner copied</source>
        <translation>Planer kopiert</translation>
    </message>
    <message>
        <source>The items chosen in the data window changed and give no alpha to plan from: choose at least two items there.</source>
        <translation>Die im Datenfenster gewählten Items haben sich geändert und ergeben kein Alpha, von dem aus geplant werden kann: Wählen Sie dort mindestens zwei Items.</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>© 2025–2026 The %1 developers</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>© 2025–2026 Die %1-Entwickler</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut as menus show it (&quot;Ctrl+O&quot;): as the help and the other texts name it.</extracomment>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>Qwindow</name>
    <message>
        <source>%1 Information</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Informationen zu %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>none</source>
        <extracomment>Stands for a display variable that is not set.</extracomment>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).</source>
        <extracomment>%1 is the program&apos;s name, %2 and %3 the values of the display variables.</extracomment>
        <translation>%1 konnte die angegebene Anzeige nicht öffnen (DISPLAY: %2, WAYLAND_DISPLAY: %3).</translation>
    </message>
    <message>
        <source>%1 needs a graphical display, and none is set (DISPLAY).</source>
        <extracomment>%1 is the program&apos;s name; DISPLAY is the name of the variable.</extracomment>
        <translation>%1 braucht eine grafische Anzeige, aber keine ist gesetzt (DISPLAY).</translation>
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
        <translation>Histogramm der Gesamtwerte</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n persons</source>
        <extracomment>A bar of the histogram in words: its totals and how many persons have them</extracomment>
        <translation>
            <numerusform>%1: %n Person</numerusform>
            <numerusform>%1: %n Personen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons&apos; total scores, %1 to %2: %3.</source>
        <extracomment>The histogram in words: the persons, the lowest and highest total, then each bar</extracomment>
        <translation>
            <numerusform>Gesamtwert von %n Person, %1 bis %2: %3.</numerusform>
            <numerusform>Gesamtwerte von %n Personen, %1 bis %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>readers::Tables</name>
    <message>
        <source>liborcus takes it for no file of this kind, and gives no reason.</source>
        <translation>liborcus hält sie für keine Datei dieser Art und nennt keinen Grund.</translation>
    </message>
    <message>
        <source>Such files cannot be read: the module that reads them could not be loaded.

%1</source>
        <translation>Solche Dateien können nicht gelesen werden: Das Modul, das sie liest, konnte nicht geladen werden.

%1</translation>
    </message>
    <message>
        <source>row %1 is wider than %2 columns, the most a sheet has.</source>
        <translation>Zeile %1 ist breiter als %2 Spalten, das Maximum eines Tabellenblatts.</translation>
    </message>
    <message>
        <source>a formula lies outside the sheet.</source>
        <translation>eine Formel liegt außerhalb des Tabellenblatts.</translation>
    </message>
    <message>
        <source>its rows repeat more often than a sheet has rows (1048576).</source>
        <translation>ihre Zeilen wiederholen sich öfter, als ein Tabellenblatt Zeilen hat (1048576).</translation>
    </message>
    <message>
        <source>it is no workbook: a workbook is a zip file, and this is none or a damaged one.</source>
        <translation>sie ist keine Arbeitsmappe: Eine Arbeitsmappe ist eine ZIP-Datei, und diese ist keine oder eine beschädigte.</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2 MB; at most %3 MB are read.</source>
        <translation>ihr Bestandteil %1 ist entpackt %2 MB groß; gelesen werden höchstens %3 MB.</translation>
    </message>
    <message>
        <source>its part %1 claims %2 packed bytes, in a file of %3: the file is damaged.</source>
        <translation>ihr Bestandteil %1 gibt %2 gepackte Bytes an, in einer Datei von %3: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>its part %1 claims to unpack to %2 bytes from %3: the file is damaged.</source>
        <translation>ihr Bestandteil %1 gibt an, sich aus %3 zu %2 Bytes zu entpacken: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>the sheet&apos;s rows are not in order</source>
        <translation>die Zeilen des Tabellenblatts sind nicht geordnet</translation>
    </message>
    <message>
        <source>it has no sheet %1; its sheets are: %2.</source>
        <translation>sie hat kein Tabellenblatt %1; ihre Blätter sind: %2.</translation>
    </message>
    <message>
        <source>FreeXL takes it for no Excel 97-2003 workbook (its code %1).</source>
        <translation>FreeXL hält sie für keine Excel-97-2003-Arbeitsmappe (Code %1).</translation>
    </message>
    <message>
        <source>its sheet has %1 rows of %2 columns, more than are read (%3 cells).</source>
        <translation>ihr Tabellenblatt hat %1 Zeilen mit %2 Spalten, mehr als gelesen werden (%3 Zellen).</translation>
    </message>
    <message>
        <source>its style &apos;%1&apos; holds properties of another kind of style: the file is damaged.</source>
        <translation>ihre Formatvorlage &apos;%1&apos; enthält Eigenschaften einer anderen Art von Formatvorlage: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>its part %1 is damaged: it does not unpack whole or as XML.</source>
        <translation>ihr Bestandteil %1 ist beschädigt: Er lässt sich nicht vollständig oder nicht als XML entpacken.</translation>
    </message>
</context>
<context>
    <name>tk::Guarded</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1: unhandled error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the error&apos;s own words.</extracomment>
        <translation>%1: unbehandelter Fehler: %2</translation>
    </message>
    <message>
        <source>%1 met an error it cannot recover from and will close.</source>
        <extracomment>%1 is the program&apos;s name; the error&apos;s own words follow below.</extracomment>
        <translation>%1 ist auf einen Fehler gestoßen, den es nicht beheben kann, und wird beendet.</translation>
    </message>
</context>
<context>
    <name>tk::ModuleEntry</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 hat keinen Eintrag %2.</translation>
    </message>
</context>
<context>
    <name>tk::Printing</name>
    <message>
        <source>Printing is not available: its module could not be loaded.

%1</source>
        <translation>Drucken ist nicht verfügbar: Das Modul dafür konnte nicht geladen werden.

%1</translation>
    </message>
</context>
</TS>
