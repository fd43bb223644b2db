<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWnd</name>
    <message>
        <source>Graduation cap</source>
        <extracomment>The About window&apos;s picture of a mortarboard, as a screen reader names it.</extracomment>
        <translation>Chapeau de diplômé</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1: the key names &apos;%2&apos; twice, on lines %3 and %4.</source>
        <extracomment>%1 is the key file, %2 an item&apos;s name, %3 and %4 the lines that name it</extracomment>
        <translation>%1 : la clé nomme « %2 » deux fois, aux lignes %3 et %4.</translation>
    </message>
    <message>
        <source>The key names &apos;%1&apos; twice.</source>
        <extracomment>%1 an item&apos;s name in a typed answer key</extracomment>
        <translation>La clé nomme « %1 » deux fois.</translation>
    </message>
    <message>
        <source>%1: there is no such key file.</source>
        <translation>%1 : ce fichier de clé n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a key file but a folder, a pipe or a device.</source>
        <translation>%1 n&apos;est pas un fichier de clé mais un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <source>%1 is too large for a key of answers.</source>
        <translation>%1 est trop grand pour une clé de réponses.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1, line %2: the answer has no item&apos;s name before it.</source>
        <extracomment>%1 is the key file, %2 its line</extracomment>
        <translation>%1, ligne %2 : la réponse n&apos;est précédée d&apos;aucun nom d&apos;item.</translation>
    </message>
    <message>
        <source>%1, line %2: the item &apos;%3&apos; has no answer after it.</source>
        <extracomment>%1 is the key file, %2 its line, %3 an item&apos;s name</extracomment>
        <translation>%1, ligne %2 : l&apos;item « %3 » n&apos;est suivi d&apos;aucune réponse.</translation>
    </message>
    <message>
        <source>%1, line %2: this is no key of answers as text (CSV or tab-separated).</source>
        <translation>%1, ligne %2 : ce n&apos;est pas une clé de réponses en texte (CSV ou séparé par des tabulations).</translation>
    </message>
    <message>
        <source>%1: the key holds no answers (a row each: the item&apos;s name, its right answer).</source>
        <translation>%1 : la clé ne contient aucune réponse (une ligne par item : son nom, sa bonne réponse).</translation>
    </message>
    <message>
        <source>A quote in the key is not closed.</source>
        <translation>Un guillemet de la clé n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>The key holds no answers: type them in the items&apos; order, such as B, D, A.</source>
        <translation>La clé ne contient aucune réponse : tapez-les dans l&apos;ordre des items, par exemple B, D, A.</translation>
    </message>
    <message>
        <source>Give every answer with its item (q1=B, q2=D) or none (B, D).</source>
        <translation>Donnez chaque réponse avec son item (q1=B, q2=D) ou aucune (B, D).</translation>
    </message>
    <message>
        <source>Answer %1 of the key has no item&apos;s name before its &apos;=&apos;.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>La réponse %1 de la clé n&apos;a pas de nom d&apos;item avant son « = ».</translation>
    </message>
    <message>
        <source>Answer %1 of the key is blank.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>La réponse %1 de la clé est vide.</translation>
    </message>
</context>
<context>
    <name>CalcTexts</name>
    <message>
        <source>Proportional change must range from .01 to 100.</source>
        <translation>Le facteur d&apos;allongement doit être compris entre .01 et 100.</translation>
    </message>
    <message>
        <source>Current reliability must range from .01 to .99.</source>
        <translation>La fidélité actuelle doit être comprise entre .01 et .99.</translation>
    </message>
    <message>
        <source>Modified test reliability must range from .01 to .99.</source>
        <translation>La fidélité du test modifié doit être comprise entre .01 et .99.</translation>
    </message>
    <message>
        <source>Enter reliability of original test and proportion change to get reliability of modified test. Alternatively, enter reliability of original and modified tests to get proportion change needed.</source>
        <translation>Saisissez la fidélité du test initial et le facteur d&apos;allongement pour obtenir la fidélité du test modifié. Vous pouvez aussi saisir la fidélité du test initial et celle du test modifié pour obtenir le facteur d&apos;allongement nécessaire.</translation>
    </message>
    <message>
        <source>Number of items must range from 1 to %1.</source>
        <extracomment>%1 is the most items a test may have, 100000.</extracomment>
        <translation>Le nombre d&apos;items doit être compris entre 1 et %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>%1 is the program&apos;s name as it was started; FILE as in the options below.</extracomment>
        <translation>Usage&#xa0;: %1 [options] [FILE]</translation>
    </message>
    <message>
        <source>Estimates the reliability of a lengthened or shortened test, or the change in
length a wanted reliability needs, with the Spearman-Brown formula. With -r and
-k or -t it prints the answer; without them it opens the calculator window, and
the item scores in FILE in the data window.</source>
        <extracomment>The help&apos;s opening paragraph: lines of at most 80 characters.</extracomment>
        <translation>Estime, par la formule de Spearman-Brown, la fidélité d&apos;un test allongé ou
raccourci, ou le changement de longueur qu&apos;exige une fidélité souhaitée. Avec -r
et -k ou -t, affiche la réponse&#xa0;; sans eux, ouvre la fenêtre du calculateur, et
les scores d&apos;items de FILE dans la fenêtre des données.</translation>
    </message>
    <message>
        <source>Numbers take a point or a comma: .40, 0.40 and 0,40 are the same.</source>
        <translation>Un nombre s&apos;écrit avec un point ou une virgule&#xa0;: .40, 0.40 et 0,40 sont égaux.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>  -r, --reliability R  The reliability of the test as it is.
                         quendle -r .40 -k 2          prints .5714</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -r, --reliability R  La fidélité du test tel qu&apos;il est.
                         quendle -r .40 -k 2          affiche .5714</translation>
    </message>
    <message>
        <source>  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2
                       halves it. From 20 items to 60:
                         quendle -r .40 -k 60/20      prints .6667</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -k, --length K       Le facteur d&apos;allongement&#xa0;: 2 double le test, .5 ou 1/2
                       le réduit de moitié. De 20 items à 60&#xa0;:
                         quendle -r .40 -k 60/20      affiche .6667</translation>
    </message>
    <message>
        <source>  -t, --target R       The reliability wanted; prints the change it needs.
                         quendle -r .34 -t .51        prints 2.02</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -t, --target R       La fidélité souhaitée&#xa0;; affiche le facteur qu&apos;elle exige.
                         quendle -r .34 -t .51        affiche 2.02</translation>
    </message>
    <message>
        <source>  -n, --items N        With -t: the items of the test now (1 to %1);
                       prints the fewest whole items that reach the target.
                         quendle -r .70 -t .90 -n 20  prints 78</source>
        <extracomment>Keep the option, the example and the columns; %1 is the most items the program takes.</extracomment>
        <translation>  -n, --items N        Avec -t&#xa0;: les items actuels du test (1 à %1)&#xa0;;
                       affiche le nombre minimal d&apos;items atteignant la cible.
                         quendle -r .70 -t .90 -n 20  affiche 78</translation>
    </message>
    <message>
        <source>    --items A,B,...    Only these items, in this order.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --items A,B,...    Seulement ces items, dans cet ordre.</translation>
    </message>
    <message>
        <source>    --reverse A,...    These items scored in reverse.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --reverse A,...    Ces items, cotés en sens inverse.</translation>
    </message>
    <message>
        <source>    --target R         Also the items needed to reach R, with their range.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --target R         Aussi les items requis pour atteindre R, et leur plage.</translation>
    </message>
    <message>
        <source>    --json             All of it as one JSON object, numbers unrounded.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --json             Le tout en un seul objet JSON, nombres non arrondis.</translation>
    </message>
    <message>
        <source>  -h, --help           Show this help and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -h, --help           Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>  -v, --version        Show the version and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -v, --version        Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are accepted too.</source>
        <translation>Les options de Qt, comme -platform, -style et -geometry, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>--json goes with --data only</source>
        <translation>--json ne va qu&apos;avec --data</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1&#xa0;: erreur d&apos;écriture&#xa0;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>--items goes with --target only</source>
        <translation>--items ne va qu&apos;avec --target</translation>
    </message>
    <message>
        <source>--items takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most items the program takes, %2 the value given.</extracomment>
        <translation>--items prend un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--reliability takes a number such as .40, not &apos;%1&apos;</source>
        <translation>--reliability prend un nombre comme .40, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--length takes a number or a fraction such as 2, .5 or 60/20, not &apos;%1&apos;</source>
        <translation>--length prend un nombre ou une fraction comme 2, .5 ou 60/20, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--target takes a number such as .90, not &apos;%1&apos;</source>
        <translation>--target prend un nombre comme .90, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>More than %1 items would be needed.</source>
        <extracomment>%1 is the most items the program takes.</extracomment>
        <translation>Il faudrait plus de %1 items.</translation>
    </message>
    <message>
        <source>--%1 does not go with --data</source>
        <extracomment>%1 is an option&apos;s name: reliability or length.</extracomment>
        <translation>--%1 ne va pas avec --data</translation>
    </message>
    <message>
        <source>--data takes the file of item scores</source>
        <translation>--data prend le fichier des scores d&apos;items</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 nomme «&#xa0;%2&#xa0;» deux fois</translation>
    </message>
    <message>
        <source>--target takes a reliability above 0 and below 1 such as .90, not &apos;%1&apos;</source>
        <translation>--target prend une fidélité supérieure à 0 et inférieure à 1, comme .90, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>  --data FILE          Prints alpha with its interval, split halves and item
                       statistics of the item scores in FILE (CSV, TSV, .xlsx,
                       .ods, .xls, SPSS, Stata or SAS: a row for each person,
                       a column an item).</source>
        <extracomment>Keep the option, FILE, the file types and the columns; translate the words.</extracomment>
        <translation>  --data FILE          Affiche l&apos;alpha avec son intervalle, les bissections et
                       les statistiques d&apos;items des scores de FILE (CSV, TSV,
                       .xlsx, .ods, .xls, SPSS, Stata ou SAS&#xa0;: une ligne par
                       personne, une colonne par item).</translation>
    </message>
    <message>
        <source>                       A name may be a range, q1-q12 or &quot;q1 to q12&quot;, or
                       quoted as in CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</source>
        <extracomment>Goes with --items and --reverse; keep the examples and the columns.</extracomment>
        <translation>                       Un nom peut être une plage, q1-q12 ou &quot;q1 to q12&quot;, ou
                       entre guillemets comme en CSV&#xa0;: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</translation>
    </message>
    <message>
        <source>    --missing -9,99    These scores mean a missing answer.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --missing -9,99    Ces scores indiquent une réponse manquante.</translation>
    </message>
    <message>
        <source>    --scale 1-5        The items&apos; lowest and highest score, for reversing.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --scale 1-5        Scores minimal et maximal des items, pour l&apos;inversion.</translation>
    </message>
    <message>
        <source>    --sheet NAME|N     Of a workbook, this sheet (else the first with scores).</source>
        <extracomment>An option that goes with --data; keep the option, NAME and N and the columns.</extracomment>
        <translation>    --sheet NAME|N     Cette feuille (sinon la première qui a des scores).</translation>
    </message>
    <message>
        <source>--%1 goes with --data only</source>
        <extracomment>%1 is an option&apos;s name: missing, scale, sheet or key</extracomment>
        <translation>--%1 ne va qu&apos;avec --data</translation>
    </message>
    <message>
        <source>--missing takes numbers separated by commas such as -9,99, not &apos;%1&apos;</source>
        <translation>--missing prend des nombres séparés par des virgules, comme -9,99, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--scale takes the lowest and highest score such as 1-5, not &apos;%1&apos;</source>
        <translation>--scale prend le score minimal et le score maximal, comme 1-5, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem as the program says it on the command line: %1 is the program&apos;s name, %2 the problem.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>    --key FILE         Score the answers from a key: item and right answer, a
                       row each; 1 right, 0 wrong, a blank missing.</source>
        <extracomment>An option that goes with --data; keep the option, FILE and the columns.</extracomment>
        <translation>    --key FICHIER      Noter les réponses selon une clé : item et bonne réponse,
                       un par ligne ; 1 juste, 0 faux, vide manquant.</translation>
    </message>
    <message>
        <source>--key takes one key file</source>
        <translation>--key prend un fichier de clé</translation>
    </message>
</context>
<context>
    <name>ControlWnd</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>Ouvre la fenêtre d&apos;aide</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reliability of original test:</source>
        <translation>Fidélité du test initial&#xa0;:</translation>
    </message>
    <message>
        <source>Proportional change in test length (.01 - 100):</source>
        <translation>Facteur d&apos;allongement du test (.01 - 100)&#xa0;:</translation>
    </message>
    <message>
        <source>Proportional change in test length</source>
        <extracomment>The change field&apos;s name for a screen reader: its label without the range.</extracomment>
        <translation>Facteur d&apos;allongement du test</translation>
    </message>
    <message>
        <source>from .01 to 100</source>
        <extracomment>The change field&apos;s description for a screen reader.</extracomment>
        <translation>de .01 à 100</translation>
    </message>
    <message>
        <source>Reliability of modified test:</source>
        <translation>Fidélité du test modifié&#xa0;:</translation>
    </message>
    <message>
        <source>Spearman-Brown Reliability Calculator</source>
        <extracomment>The title banner&apos;s picture, as a screen reader names it.</extracomment>
        <translation>Calculateur de fidélité de Spearman-Brown</translation>
    </message>
</context>
<context>
    <name>DataCommand</name>
    <message>
        <source>&apos;%1&apos; in %2 is no item: not all of its cells are numbers</source>
        <translation>«&#xa0;%1&#xa0;» dans %2 n&apos;est pas un item&#xa0;: ses cellules ne sont pas toutes des nombres</translation>
    </message>
    <message>
        <source>%1 has no item &apos;%2&apos;</source>
        <translation>%1 n&apos;a pas d&apos;item «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--reverse names &apos;%1&apos;, which --items leaves out</source>
        <translation>--reverse nomme «&#xa0;%1&#xa0;», que --items laisse de côté</translation>
    </message>
    <message>
        <source>%1: an item was not read</source>
        <translation>%1&#xa0;: un item n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2</source>
        <translation>l&apos;alpha requiert au moins 2 items, et %1 en a %2</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and --items names %1</source>
        <translation>l&apos;alpha requiert au moins 2 items, et --items en nomme %1</translation>
    </message>
    <message>
        <source>alpha needs at least 3 persons with every item chosen, and %1 has %2</source>
        <translation>l&apos;alpha requiert au moins 3 personnes ayant un score à chaque item choisi, et %1 en a %2</translation>
    </message>
    <message>
        <source>Alpha must be above 0 and below 1 to plan the length: no length of test reaches %1 from it.</source>
        <translation>L&apos;alpha doit être supérieur à 0 et inférieur à 1 pour planifier la longueur&#xa0;: à partir de cet alpha, aucune longueur de test n&apos;atteint %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 what is wrong with the items named</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 nomme «&#xa0;%2&#xa0;» deux fois</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2 that look like items; --items takes those left out: %3</source>
        <extracomment>%1 the file, %2 the items taken (0 or 1), %3 the columns of numbers left out</extracomment>
        <translation>l&apos;alpha requiert au moins 2 items, et %1 en a %2 qui ressemblent à des items&#xa0;; --items prend ceux qui ont été écartés&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>DataReport</name>
    <message>
        <source>Left out (not item scores): %1</source>
        <translation>Colonnes écartées (pas des scores d&apos;items)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Lower 95 %</source>
        <translation>Borne inf. 95&#xa0;%</translation>
    </message>
    <message>
        <source>Upper 95 %</source>
        <translation>Borne sup. 95&#xa0;%</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha</source>
        <translation>Alpha de Cronbach</translation>
    </message>
    <message>
        <source>Standardized alpha</source>
        <translation>Alpha standardisé</translation>
    </message>
    <message>
        <source>Guttman&apos;s lambda 2</source>
        <translation>Lambda 2 de Guttman</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>Bissections</translation>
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
        <translation>Longueurs inégales (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Odd–even</source>
        <translation>Impairs–pairs</translation>
    </message>
    <message>
        <source>First–second</source>
        <translation>Première–seconde</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>r item-reste</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alpha sans l&apos;item</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Données des items</translation>
    </message>
    <message>
        <source>Alpha assumes essentially tau-equivalent items (each measures the same true score, up to a constant); otherwise it is a lower bound of the reliability. Spearman-Brown assumes parallel halves; Horst&apos;s correction allows halves of unequal length, and Guttman&apos;s split-half coefficient halves of unequal variance.</source>
        <translation>L&apos;alpha suppose des items essentiellement tau-équivalents (chacun mesure le même score vrai, à une constante près)&#xa0;; sinon, il n&apos;est qu&apos;une borne inférieure de la fidélité. Spearman-Brown suppose des moitiés parallèles&#xa0;; la correction de Horst admet des moitiés de longueurs inégales, et le coefficient de bissection de Guttman des moitiés de variances inégales.</translation>
    </message>
    <message>
        <source>Choose at least two items.</source>
        <translation>Choisissez au moins deux items.</translation>
    </message>
    <message>
        <source>%1 does not vary: it counts as an item, but its correlation with the rest is undefined.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 ne varie pas&#xa0;: il compte comme item, mais sa corrélation avec le reste est indéfinie.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 est corrélé négativement avec le reste (r item-reste %2)&#xa0;: s&apos;il est coté en sens inverse, inversez-le.</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 est corrélé négativement avec le reste&#xa0;: s&apos;il est coté en sens inverse, inversez-le.</translation>
    </message>
    <message>
        <source>Alpha is below zero: the items share little, or some are keyed the other way.</source>
        <translation>L&apos;alpha est négatif&#xa0;: les items ont peu en commun, ou certains sont cotés en sens inverse.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>pasted cells</source>
        <translation>cellules collées</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n persons, %1 complete</source>
        <translation>
            <numerusform>%n personne, dont %1 complètes</numerusform>
            <numerusform>%n personnes, dont %1 complètes</numerusform>
        </translation>
    </message>
    <message>
        <source>File: pasted cells</source>
        <translation>Fichier&#xa0;: cellules collées</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete, %n items</source>
        <extracomment>The persons read, those with every item, and the items chosen</extracomment>
        <translation>
            <numerusform>%1 personnes, dont %2 complètes&#xa0;; %n item</numerusform>
            <numerusform>%1 personnes, dont %2 complètes&#xa0;; %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more warnings; Copy takes them all.</source>
        <translation>
            <numerusform>… et %n autre avertissement&#xa0;; Copier le reprend.</numerusform>
            <numerusform>… et %n autres avertissements&#xa0;; Copier les reprend tous.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more items; Copy takes them all.</source>
        <translation>
            <numerusform>… et %n autre item&#xa0;; Copier le reprend.</numerusform>
            <numerusform>… et %n autres items&#xa0;; Copier les reprend tous.</numerusform>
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
        <translation>Codes de valeurs manquantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read as missing: %1 (labelled outside the items&apos; scale)</source>
        <extracomment>%1 lists codes with their value labels: -9 &quot;refused&quot;, 99 &quot;not asked&quot;</extracomment>
        <translation>Lus comme manquants&#xa0;: %1 (étiquetés hors de l&apos;échelle des items)</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Manquants&#xa0;%</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>an ID</source>
        <translation>un identifiant</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>dates</translation>
    </message>
    <message>
        <source>decimals where the items are whole</source>
        <translation>décimales là où les items sont entiers</translation>
    </message>
    <message>
        <source>a range far from the items&apos;</source>
        <translation>une plage éloignée de celle des items</translation>
    </message>
    <message>
        <source>the sum of the items</source>
        <translation>la somme des items</translation>
    </message>
    <message>
        <source>about the person</source>
        <extracomment>A column named gender, age or education: about the person, not an answer</extracomment>
        <translation>caractéristique de la personne</translation>
    </message>
    <message>
        <source>Listwise deletion leaves out %1 of %2 persons: each misses a score on a chosen item.</source>
        <extracomment>%1 persons left out of %2 read, for a missing score on a chosen item</extracomment>
        <translation>La suppression par liste écarte %1 personnes sur %2&#xa0;: il manque à chacune un score à un item choisi.</translation>
    </message>
    <message>
        <source>%1 lie far outside the scores of most items (%2 to %3): if they are codes for missing answers, declare them (--missing %4).</source>
        <extracomment>%1 lists scores (-9, 99), %2 and %3 the range most items share, %4 the codes</extracomment>
        <translation>%1 sont très en dehors des scores de la plupart des items (%2 à %3)&#xa0;: s&apos;il s&apos;agit de codes de réponses manquantes, déclarez-les (--missing %4).</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale? (item-rest r %2)</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 est à peine lié au reste&#xa0;: est-ce un item de cette échelle&#xa0;? (r item-reste %2)</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale?</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 est à peine lié au reste&#xa0;: est-ce un item de cette échelle&#xa0;?</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1 is the date and time the report was made</extracomment>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 items chosen</source>
        <extracomment>%n items chosen of the %1 items read</extracomment>
        <translation>
            <numerusform>%n item choisi sur %1</numerusform>
            <numerusform>%n items choisis sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out (not chosen): %1</source>
        <extracomment>The items the person left out of the analysis</extracomment>
        <translation>Items écartés (non choisis)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reversed: %1</source>
        <extracomment>The items scored in reverse</extracomment>
        <translation>Inversés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <extracomment>%1 is the name of the workbook&apos;s sheet read</extracomment>
        <translation>Feuille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scale: %1 to %2</source>
        <extracomment>The items&apos; lowest and highest score, as given for reversing</extracomment>
        <translation>Échelle&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <extracomment>Alpha of items scored 0 or 1 only, which is Kuder-Richardson&apos;s formula 20</extracomment>
        <translation>Alpha de Cronbach (KR-20)</translation>
    </message>
    <message>
        <source>McDonald&apos;s omega</source>
        <translation>Oméga de McDonald</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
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
        <translation>Score total</translation>
    </message>
    <message>
        <source>Inter-item r</source>
        <translation>r inter-items</translation>
    </message>
    <message>
        <source>SEM: %1 (SD × √(1 − alpha))</source>
        <extracomment>The standard error of measurement of the total score</extracomment>
        <translation>Erreur type de mesure : %1 (écart-type × √(1 − alpha))</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The share of persons who answered the item right (0 to 1)</extracomment>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Drop in turn</source>
        <translation>Retirer tour à tour</translation>
    </message>
    <message>
        <source>Alpha without</source>
        <translation>Alpha sans</translation>
    </message>
    <message>
        <source>Dropping no item raises alpha.</source>
        <translation>Retirer un item, quel qu&apos;il soit, n&apos;augmente pas l&apos;alpha.</translation>
    </message>
    <message>
        <source>Dropping in turn raises alpha: %1</source>
        <translation>Retirer tour à tour augmente l&apos;alpha : %1</translation>
    </message>
    <message>
        <source>No omega: the model fit could not be loaded.</source>
        <translation>Pas d&apos;oméga : l&apos;ajustement du modèle n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>No omega: a one-factor model needs at least three items.</source>
        <translation>Pas d&apos;oméga : un modèle à un facteur demande au moins trois items.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model is fitted for at most %1 items.</source>
        <extracomment>%1 is the most items omega is fitted for</extracomment>
        <translation>Pas d&apos;oméga : le modèle à un facteur est ajusté pour %1 items au plus.</translation>
    </message>
    <message>
        <source>No omega: the items&apos; covariances are singular (an item that does not vary, or items that repeat others).</source>
        <translation>Pas d&apos;oméga : les covariances des items sont singulières (un item qui ne varie pas, ou des items qui en répètent d&apos;autres).</translation>
    </message>
    <message>
        <source>No omega: the one-factor model did not converge.</source>
        <translation>Pas d&apos;oméga : le modèle à un facteur n&apos;a pas convergé.</translation>
    </message>
    <message>
        <source>No omega: the one-factor model gives an item a negative unique variance (a Heywood case).</source>
        <translation>Pas d&apos;oméga : le modèle à un facteur donne à un item une variance unique négative (un cas de Heywood).</translation>
    </message>
</context>
<context>
    <name>DataWnd</name>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>item-rest r</source>
        <translation>r item-reste</translation>
    </message>
    <message>
        <source>alpha if deleted</source>
        <translation>alpha sans l&apos;item</translation>
    </message>
    <message>
        <source>include</source>
        <translation>inclure</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>inverser</translation>
    </message>
    <message>
        <source>No item data open. Open a file (Ctrl+O), drop one here, or paste cells copied from a spreadsheet (Ctrl+V).</source>
        <translation>Aucune donnée d&apos;items ouverte. Ouvrez un fichier (Ctrl+O), déposez-en un ici ou collez des cellules copiées d&apos;un tableur (Ctrl+V).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>Planifier la longueur</translation>
    </message>
    <message>
        <source>Opens the length planner with alpha, the number of items and alpha&apos;s interval</source>
        <translation>Ouvre le planificateur de longueur avec l&apos;alpha, le nombre d&apos;items et l&apos;intervalle de l&apos;alpha</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>Bissections</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>The data could not be read.</source>
        <translation>Les données n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Reading the data</source>
        <translation>Lecture des données</translation>
    </message>
    <message>
        <source>Reading cancelled</source>
        <translation>Lecture annulée</translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
        <extracomment>Said when the chosen items change: their number and alpha (&quot;.7355&quot;)</extracomment>
        <translation>%1 items&#xa0;: alpha %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Cellules collées</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>r item-reste</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>Alpha sans l&apos;item</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>lower 95 %</source>
        <translation>borne inférieure 95&#xa0;%</translation>
    </message>
    <message>
        <source>upper 95 %</source>
        <translation>borne supérieure 95&#xa0;%</translation>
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
        <translation>longueurs inégales (Horst)</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>Guttman</translation>
    </message>
    <message>
        <source>Item data copied</source>
        <translation>Données des items copiées</translation>
    </message>
    <message>
        <source>Open Item Data</source>
        <translation>Ouvrir des données d&apos;items</translation>
    </message>
    <message>
        <source>Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)</source>
        <translation>Données d&apos;items (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV et texte séparé par tabulations (*.csv *.tsv *.txt);;Données SPSS (*.sav);;Classeurs Excel (*.xlsx);;Classeurs LibreOffice (*.ods);;Tous les fichiers (*)</translation>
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
            <numerusform>%1 personnes, dont %2 complètes&#xa0;; %n item choisi sur %3</numerusform>
            <numerusform>%1 personnes, dont %2 complètes&#xa0;; %n items choisis sur %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: its columns are not those shown. Open it again to see it as it is now.</source>
        <translation>%1 a changé depuis son ouverture&#xa0;: ses colonnes ne sont pas celles affichées. Ouvrez-le à nouveau pour le voir tel qu&apos;il est maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 personnes, %3 items, alpha %4&#xa0;; %n avertissement</numerusform>
            <numerusform>%1&#xa0;: %2 personnes, %3 items, alpha %4&#xa0;; %n avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) with its interval (&quot;.6793&quot;, &quot;.7859&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 personnes, %3 items, alpha %4, intervalle à 95&#xa0;% de %5 à %6&#xa0;; %n avertissement</numerusform>
            <numerusform>%1&#xa0;: %2 personnes, %3 items, alpha %4, intervalle à 95&#xa0;% de %5 à %6&#xa0;; %n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The name a screen reader hears for the line that names the data&apos;s file</extracomment>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A check box of the item table as said after Space: the item, the column, the new state</extracomment>
        <translation>%1, coché</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1, non coché</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The check box just toggled and what the change gives (&quot;q4, reverse, checked; 5 items: alpha .8123&quot;)</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>missing %</source>
        <translation>manquants&#xa0;%</translation>
    </message>
    <message>
        <source>left out as</source>
        <translation>écartée comme</translation>
    </message>
    <message>
        <source>Missing codes:</source>
        <translation>Codes de valeurs manquantes&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers that mean a missing answer, separated by commas, such as -9, 99</source>
        <translation>Nombres qui indiquent une réponse manquante, séparés par des virgules, comme -9, 99</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>The items&apos; lowest and highest score, for reversing, such as 1-5; empty: over the chosen items</source>
        <translation>Scores minimal et maximal des items, pour l&apos;inversion, comme 1-5&#xa0;; vide&#xa0;: d&apos;après les items choisis</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>The workbook&apos;s sheet shown; choosing another reads it</source>
        <translation>La feuille du classeur affichée&#xa0;; choisissez-en une autre pour la lire</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Feuille&#xa0;:</translation>
    </message>
    <message>
        <source>Missing codes are numbers separated by commas, such as -9, 99.</source>
        <translation>Les codes de valeurs manquantes sont des nombres séparés par des virgules, comme -9, 99.</translation>
    </message>
    <message>
        <source>The scale is the lowest and highest score, such as 1-5.</source>
        <translation>L&apos;échelle est le score minimal et le score maximal, comme 1-5.</translation>
    </message>
    <message>
        <source>%1, sheet %2</source>
        <extracomment>The data&apos;s file and the workbook&apos;s sheet read (&quot;scores.xlsx, sheet Scores&quot;)</extracomment>
        <translation>%1, feuille %2</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>Manquants&#xa0;%</translation>
    </message>
    <message>
        <source>Left out as</source>
        <translation>Écartée comme</translation>
    </message>
    <message>
        <source>%1, left out: %2</source>
        <extracomment>An item table&apos;s name cell as heard for a column left out: its name and why (&quot;age, left out: a range far from the items&apos;&quot;)</extracomment>
        <translation>%1, écartée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>Les retirer</translation>
    </message>
    <message>
        <source>Clears the Include box of the items whose dropping raises alpha, in turn</source>
        <translation>Décoche Inclure pour les items dont le retrait tour à tour augmente l&apos;alpha</translation>
    </message>
    <message>
        <source>Plan from Omega</source>
        <translation>Planifier avec l&apos;oméga</translation>
    </message>
    <message>
        <source>Opens the length planner with omega, the number of items and omega&apos;s interval</source>
        <translation>Ouvre le planificateur de longueur avec l&apos;oméga, le nombre d&apos;items et l&apos;intervalle de l&apos;oméga</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Score total</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <extracomment>Said once the items whose dropping raises alpha are left out: &quot;Dropped q3, q7&quot;</extracomment>
        <translation>Retirés : %1</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Clé de réponses :</translation>
    </message>
    <message>
        <source>The right answers in the order of the file&apos;s columns, such as B, D, A, or each with its item, such as q1=B; the answers are scored 1 right, 0 wrong; empty: no key</source>
        <translation>Les bonnes réponses dans l&apos;ordre des colonnes du fichier, par exemple B, D, A, ou chacune avec son item, par exemple q1=B ; les réponses sont notées 1 juste, 0 faux ; vide : pas de clé</translation>
    </message>
    <message>
        <source>Key File…</source>
        <translation>Fichier de clé…</translation>
    </message>
    <message>
        <source>Opens a file of the right answers: the item and its answer, a row each</source>
        <translation>Ouvre un fichier des bonnes réponses : l&apos;item et sa réponse, un par ligne</translation>
    </message>
    <message>
        <source>Open Answer Key</source>
        <translation>Ouvrir une clé de réponses</translation>
    </message>
    <message>
        <source>Answer keys (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Clés de réponses (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The Spearman-Brown formula estimates the reliability of a test when items are added to it or deleted from it. Calculate the modified test reliability by entering the current test reliability and proportion of change. Alternatively, calculate the proportion of change needed by entering the current and modified test reliability.</source>
        <translation>La formule de Spearman-Brown estime la fidélité d&apos;un test lorsqu&apos;on lui ajoute ou lui retire des items. Calculez la fidélité du test modifié en saisissant la fidélité actuelle du test et le facteur d&apos;allongement. Vous pouvez aussi calculer le facteur d&apos;allongement nécessaire en saisissant la fidélité actuelle et celle du test modifié.</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The heading of the formulas&apos; terms, which follow on the next lines.</extracomment>
        <translation>Où&#xa0;:</translation>
    </message>
    <message>
        <source>Rest = Estimated reliability of modified test
Rxx  = Reliability of original test
k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)</source>
        <extracomment>The formulas&apos; terms: keep the names Rest, Rxx and k and the aligned equals signs.</extracomment>
        <translation>Rest = Fidélité estimée du test modifié
Rxx  = Fidélité du test initial
k      = Facteur d&apos;allongement du test (p. ex. 2.0&#xa0;: double, 0.5&#xa0;: moitié, etc.)</translation>
    </message>
    <message>
        <source>For example, if the original reliability of a test is .40 and the test is doubled in length, the estimated new reliability is .5714.</source>
        <translation>Par exemple, si la fidélité initiale d&apos;un test est de .40 et que sa longueur est doublée, la nouvelle fidélité estimée est de .5714.</translation>
    </message>
    <message>
        <source>The Quendle program can also be used to determine how much a test much be lengthened given its current reliability and the desired reliability. For example, if the current reliability is .34 and the desired reliability is .51, then the test much be doubled in length.</source>
        <translation>Le programme Quendle permet aussi de déterminer de combien un test doit être allongé, compte tenu de sa fidélité actuelle et de la fidélité souhaitée. Par exemple, si la fidélité actuelle est de .34 et la fidélité souhaitée de .51, la longueur du test doit être doublée.</translation>
    </message>
    <message>
        <source>The Length Planner (Window menu, Ctrl+L) answers the same questions for many lengths at once. Enter the reliability of the current test and, if known, its number of items and the reliability wanted. The planner draws the estimated reliability against test length, lists the reliability of one-half to four times the current length and the length needed to reach .70, .80, .85, .90, .95 and the reliability wanted, and says it in one sentence. For example, a 20-item test with a reliability of .70 needs 78 items to reach .90. Copy places the planner on the clipboard, and Print prints it on one page.</source>
        <extracomment>Name the window, menus and buttons as they are named where they are shown.</extracomment>
        <translation>Le Planificateur de longueur (menu Fenêtre, Ctrl+L) répond aux mêmes questions pour de nombreuses longueurs à la fois. Saisissez la fidélité du test actuel et, si vous les connaissez, son nombre d&apos;items et la fidélité visée. Le planificateur trace la fidélité estimée en fonction de la longueur du test, donne la fidélité pour une longueur allant de la moitié au quadruple de la longueur actuelle ainsi que la longueur nécessaire pour atteindre .70, .80, .85, .90, .95 et la fidélité visée, et résume le tout en une phrase. Par exemple, un test de 20 items d&apos;une fidélité de .70 nécessite 78 items pour atteindre .90. Copier place le planificateur dans le presse-papiers, et Imprimer l&apos;imprime sur une page.</translation>
    </message>
    <message>
        <source>Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file dropped on the window opens too, and Ctrl+V in the data window takes cells copied from a spreadsheet. The window shows Cronbach&apos;s alpha with its 95 % interval, standardized alpha, Guttman&apos;s lambda 2, the odd-even and first-second split halves with their Spearman-Brown and Guttman coefficients, and for each item its mean, standard deviation, item-rest correlation and alpha if the item is deleted. Clear an item&apos;s Include box to leave it out, or tick Reverse for an item scored the other way; a person with a missing score on a chosen item is left out. Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens the Length Planner with alpha, the number of items and alpha&apos;s interval.</source>
        <extracomment>Name the menus, items, boxes and buttons as they are named where they are shown.</extracomment>
        <translation>Ouvrir des données d&apos;items… (menu Fichier, Ctrl+O) donne la fidélité d&apos;un test à partir des scores de ses items&#xa0;: les lignes sont les personnes, les colonnes les items, dans un fichier CSV ou séparé par tabulations, un fichier SPSS .sav ou la première feuille d&apos;un classeur Excel .xlsx ou LibreOffice .ods. Un fichier déposé sur la fenêtre s&apos;ouvre aussi, et Ctrl+V dans la fenêtre des données y colle des cellules copiées d&apos;un tableur. La fenêtre affiche l&apos;alpha de Cronbach avec son intervalle à 95&#xa0;%, l&apos;alpha standardisé, le lambda 2 de Guttman, les bissections impairs–pairs et première–seconde moitié avec leurs coefficients de Spearman-Brown et de Guttman, et, pour chaque item, sa moyenne, son écart-type, sa corrélation item-reste et l&apos;alpha sans l&apos;item. Décochez la case Inclure d&apos;un item pour l&apos;écarter, ou cochez Inverser pour un item coté en sens inverse&#xa0;; une personne sans score à un item choisi est écartée. L&apos;alpha suppose des items essentiellement tau-équivalents, la correction de Spearman-Brown des moitiés parallèles. Planifier la longueur ouvre le Planificateur de longueur avec l&apos;alpha, le nombre d&apos;items et l&apos;intervalle de l&apos;alpha.</translation>
    </message>
    <message>
        <source>The reasonableness of this modified reliability estimate depends on several assumptions. Review the following references to ensure appropriarte use.</source>
        <translation>La pertinence de cette estimation de la fidélité modifiée repose sur plusieurs hypothèses. Consultez les références suivantes pour en faire un usage approprié.</translation>
    </message>
    <message>
        <source>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</source>
        <extracomment>A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.</extracomment>
        <translation>Feldt, L. S., et Brennan, R. L. (1989). Reliability. Dans R. L. Linn (dir.), Educational measurement (3e éd., p. 105-146). New York&#xa0;: American Council on Education et Macmillan.</translation>
    </message>
    <message>
        <source>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</source>
        <extracomment>A reference in APA style: translate the words (ed.) as your field cites.</extracomment>
        <translation>Nunnally, J. C., et Bernstein, I. H. (1994). Psychometric theory (3e éd.). New York&#xa0;: McGraw-Hill.</translation>
    </message>
    <message>
        <source>Copyright (c) 2025-2026 The Quendle developers. All rights reserved.</source>
        <translation>Copyright (c) 2025-2026 Les développeurs de Quendle. Tous droits réservés.</translation>
    </message>
    <message>
        <source>The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: The Quendle project.</source>
        <extracomment>How to cite the program, in APA style.</extracomment>
        <translation>Les développeurs de Quendle. (2026). Quendle (version 3.0) [Logiciel]. En ligne&#xa0;: Le projet Quendle.</translation>
    </message>
    <message>
        <source>The Quendle developers make no warranty of any kind, express or implied, including without limitation any warranty of merchantability or fitness for a particular purpose. This software is provided as is. The user assumes complete responsibility for any decisions made or reports written on the basis of this software, and the Quendle developers assume no liability to the user or to anyone else, nor for any damages arising from miscalculation or misuse of this software.</source>
        <translation>Les développeurs de Quendle n&apos;offrent aucune garantie d&apos;aucune sorte, expresse ou implicite, y compris, sans s&apos;y limiter, toute garantie de qualité marchande ou d&apos;adéquation à un usage particulier. Ce logiciel est fourni tel quel. L&apos;utilisateur assume l&apos;entière responsabilité de toute décision prise ou de tout rapport rédigé sur la base de ce logiciel, et les développeurs de Quendle n&apos;assument aucune responsabilité envers l&apos;utilisateur ni envers quiconque, ni pour aucun dommage résultant d&apos;une erreur de calcul ou d&apos;une mauvaise utilisation de ce logiciel.</translation>
    </message>
    <message>
        <source>A column is taken as an item only when it looks like one. Left out, each with the reason shown, are columns of mostly text, dates, IDs (a column named ID or Code, or ten or more distinct whole numbers), columns with finer decimals where most columns hold whole scores, columns whose scores lie far from the range most columns share (an age of 11 to 16 beside answers of 1 to 5), a total (each row the sum of other items), and columns named gender, sex, age or education. Tick Include to take one back (--items on the command line). Empty cells, NA, N/A, na, NaN, a lone . or -, #NULL!, #N/A and a spreadsheet&apos;s other error cells are missing, and so are the codes given as missing (--missing -9,99), a .sav file&apos;s missing values and the codes it labels outside the items&apos; scale (-9 &quot;refused&quot;); scores far outside the items&apos; range that nobody declared are named in a warning. The share of persons missing each item is shown, and a warning says how many persons are left out when they are more than a tenth. A reversed item is scored as the lowest plus the highest score less the score, on the scale of a .sav file&apos;s value labels, else the one given (--scale 1-5), else the lowest and highest score over the chosen items. Reversing is advised only below an item-rest r of -.10; nearer zero the item is barely related to the rest, and perhaps no item of this scale.</source>
        <extracomment>Name the options as they are; translate the examples&apos; words (refused) as you like.</extracomment>
        <translation>Une colonne n&apos;est prise comme item que si elle en a l&apos;air. Sont écartées, chacune avec la raison affichée, les colonnes surtout faites de texte, les dates, les identifiants (une colonne nommée ID ou Code, ou dix nombres entiers distincts ou plus), les colonnes à décimales plus fines là où la plupart des colonnes ont des scores entiers, les colonnes dont les scores sont loin de la plage commune à la plupart des colonnes (un âge de 11 à 16 à côté de réponses de 1 à 5), un total (chaque ligne étant la somme d&apos;autres items) et les colonnes nommées sexe, genre, âge, gender, sex, age ou education. Cochez Inclure pour en reprendre une (--items en ligne de commande). Les cellules vides, NA, N/A, na, NaN, un . ou un - seul, #NULL!, #N/A et les autres cellules d&apos;erreur d&apos;un tableur sont des valeurs manquantes, de même que les codes déclarés manquants (--missing -9,99), les valeurs manquantes d&apos;un fichier .sav et les codes qu&apos;il étiquette hors de l&apos;échelle des items (-9 «&#xa0;refus&#xa0;»)&#xa0;; les scores très en dehors de la plage des items que personne n&apos;a déclarés sont signalés par un avertissement. La part des personnes sans score à chaque item est affichée, et un avertissement indique combien de personnes sont écartées lorsqu&apos;elles sont plus d&apos;un dixième. Un item inversé est coté comme le score minimal plus le score maximal moins le score, sur l&apos;échelle des étiquettes de valeurs d&apos;un fichier .sav, sinon sur celle indiquée (--scale 1-5), sinon entre le score minimal et le score maximal des items choisis. L&apos;inversion n&apos;est conseillée qu&apos;en dessous d&apos;un r item-reste de -.10&#xa0;; plus près de zéro, l&apos;item est à peine lié au reste, et n&apos;appartient peut-être pas à cette échelle.</translation>
    </message>
    <message>
        <source>In the data window, a workbook with more than one sheet offers its sheets beside the file&apos;s name: choose one to read it (--sheet on the command line). The Missing codes field takes the numbers that mean a missing answer (-9, 99), as --missing does, and reads the data again; the Scale field takes the items&apos; lowest and highest score (1-5) for reversing, as --scale does. Return, or leaving the field, applies it. The item table shows each column&apos;s share missing, and why a column is left out.</source>
        <extracomment>Name the fields and options as they are named where they are shown.</extracomment>
        <translation>Dans la fenêtre des données, un classeur de plus d&apos;une feuille propose ses feuilles à côté du nom du fichier&#xa0;: choisissez-en une pour la lire (--sheet en ligne de commande). Le champ Codes de valeurs manquantes prend les nombres qui indiquent une réponse manquante (-9, 99), comme --missing, et relit les données&#xa0;; le champ Échelle prend les scores minimal et maximal des items (1-5) pour l&apos;inversion, comme --scale. Entrée, ou la sortie du champ, applique la valeur. Le tableau des items affiche la part de valeurs manquantes de chaque colonne, et la raison pour laquelle une colonne est écartée.</translation>
    </message>
    <message>
        <source>Beside alpha, the window shows McDonald&apos;s omega with its 95 % interval, from a one-factor model fitted by maximum likelihood (none where the fit does not converge or gives an item a negative unique variance), the total score&apos;s mean, SD, lowest and highest with a histogram of the totals, the standard error of measurement (SD x sqrt(1 - alpha)) and the correlations between items. When every chosen item scores 0 or 1, alpha is KR-20 and each item shows its difficulty, the share right. Answers are scored from a key typed in the Answer key field (B, D, A or q1=B), chosen with Key File... or given with --key FILE: the key&apos;s answer scores 1, any other 0, a blank is missing. Drop Them leaves out, one after another, the items whose dropping raises alpha. Plan from Omega plans from omega as Plan Length does from alpha; with items left out, the planner&apos;s sentence names them.</source>
        <extracomment>Name the buttons, fields and options as they are named where they are shown.</extracomment>
        <translation>Outre l&apos;alpha, la fenêtre montre l&apos;oméga de McDonald avec son intervalle à 95 %, d&apos;un modèle à un facteur ajusté par maximum de vraisemblance (aucun si l&apos;ajustement ne converge pas ou donne à un item une variance unique négative), la moyenne, l&apos;écart-type, le minimum et le maximum du score total avec un histogramme des totaux, l&apos;erreur type de mesure (écart-type × √(1 − alpha)) et les corrélations entre items. Quand tous les items choisis valent 0 ou 1, l&apos;alpha est le KR-20 et chaque item montre sa difficulté, la part de bonnes réponses. Les réponses sont notées selon une clé tapée dans le champ Clé de réponses (B, D, A ou q1=B), choisie avec Fichier de clé... ou donnée avec --key FICHIER : la réponse de la clé vaut 1, toute autre 0, et une réponse vide est manquante. Les retirer retire, l&apos;un après l&apos;autre, les items dont le retrait augmente l&apos;alpha. Planifier avec l&apos;oméga planifie avec l&apos;oméga comme Planifier la longueur avec l&apos;alpha ; si des items sont retirés, la phrase du planificateur les nomme.</translation>
    </message>
</context>
<context>
    <name>ItemData</name>
    <message>
        <source>%1, row %2</source>
        <extracomment>The place of a fault: the file, then the spreadsheet&apos;s row</extracomment>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1, case %2</source>
        <extracomment>The place of a fault: the file, then the SPSS file&apos;s case (a person)</extracomment>
        <translation>%1, observation %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>The place of a fault: the file, then the text&apos;s line</extracomment>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1, row %2, variable %3</source>
        <extracomment>The place of a fault: the file, the row and the column&apos;s name</extracomment>
        <translation>%1, ligne %2, variable %3</translation>
    </message>
    <message>
        <source>%1, case %2, variable %3</source>
        <extracomment>The place of a fault: the SPSS file, the case and the variable&apos;s name</extracomment>
        <translation>%1, observation %2, variable %3</translation>
    </message>
    <message>
        <source>%1, line %2, variable %3</source>
        <translation>%1, ligne %2, variable %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The place of a fault: the file, the row and the column (a number or letters)</extracomment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, case %2, column %3</source>
        <translation>%1, observation %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <extracomment>The place of a fault: the file, the line and the column (a number)</extracomment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Item scores cannot be analysed: the module for alpha&apos;s interval could not be loaded.

%1</source>
        <translation>Les scores des items ne peuvent pas être analysés&#xa0;: le module de l&apos;intervalle de l&apos;alpha n&apos;a pas pu être chargé.

%1</translation>
    </message>
    <message>
        <source>%1: this is no text file of scores (a zero byte at byte %2).</source>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier texte de scores (octet nul à la position %2).</translation>
    </message>
    <message>
        <source>%1: the text is not UTF-8 (byte %2).</source>
        <translation>%1&#xa0;: le texte n&apos;est pas en UTF-8 (octet %2).</translation>
    </message>
    <message>
        <source>%1: a quoted cell has no closing quote before the end.</source>
        <translation>%1&#xa0;: une cellule entre guillemets n&apos;a pas de guillemet fermant avant la fin.</translation>
    </message>
    <message>
        <source>%1: a quoted cell goes on after its closing quote.</source>
        <translation>%1&#xa0;: une cellule entre guillemets continue après son guillemet fermant.</translation>
    </message>
    <message>
        <source>%1: the row is too long for a table of scores.</source>
        <translation>%1&#xa0;: la ligne est trop longue pour un tableau de scores.</translation>
    </message>
    <message>
        <source>%1: there are no rows of scores.</source>
        <translation>%1&#xa0;: il n&apos;y a aucune ligne de scores.</translation>
    </message>
    <message>
        <source>%1: there are names but no rows of scores.</source>
        <translation>%1&#xa0;: il y a des noms mais aucune ligne de scores.</translation>
    </message>
    <message>
        <source>%1: the row has %2 cells where the first row has %3.</source>
        <translation>%1&#xa0;: la ligne a %2 cellules alors que la première en a %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a score.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un score.</translation>
    </message>
    <message>
        <source>%1: there are %2 items; at most %3 can be read.</source>
        <translation>%1&#xa0;: il y a %2 items&#xa0;; %3 au plus peuvent être lus.</translation>
    </message>
    <message numerus="yes">
        <source>%1: there are %n items; at least 2 are needed.</source>
        <translation>
            <numerusform>%1&#xa0;: il y a %n item&#xa0;; il en faut au moins 2.</numerusform>
            <numerusform>%1&#xa0;: il y a %n items&#xa0;; il en faut au moins 2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: complete persons (with a score on every item): %2 of %3; at least 3 are needed.</source>
        <translation>%1&#xa0;: personnes complètes (avec un score à chaque item)&#xa0;: %2 sur %3&#xa0;; il en faut au moins 3.</translation>
    </message>
    <message>
        <source>%1: there is no item %2; there are %3.</source>
        <translation>%1&#xa0;: il n&apos;y a pas d&apos;item %2&#xa0;; il y en a %3.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: there is no such file.</source>
        <translation>%1&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of scores.</source>
        <translation>%1 est un dossier, pas un fichier de scores.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>Cellules collées</translation>
    </message>
    <message>
        <source>%1 has changed since it was read; open it again to read it as it is now.</source>
        <translation>%1 a changé depuis sa lecture&#xa0;; ouvrez-le à nouveau pour le lire tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a title and passed over.</source>
        <extracomment>A note: a row above the names, taken as a title and not read</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est pris pour un titre et ignoré.</translation>
    </message>
    <message>
        <source>%1 is not a file of scores but a pipe or a device; such are not read.</source>
        <translation>%1 n&apos;est pas un fichier de scores mais un tube ou un périphérique&#xa0;; ceux-ci ne sont pas lus.</translation>
    </message>
    <message>
        <source>%1: %2 files are not read; save the scores as CSV, as a workbook (.xlsx, .ods, .xls) or as an SPSS, Stata or SAS file.</source>
        <extracomment>%2 names a kind of file (PDF, PNG)</extracomment>
        <translation>%1&#xa0;: les fichiers %2 ne sont pas lus&#xa0;; enregistrez les scores en CSV, en classeur (.xlsx, .ods, .xls) ou en fichier SPSS, Stata ou SAS.</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (with a byte-order mark) and was read as such.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 est un texte UTF-16 (avec indicateur d&apos;ordre des octets) et a été lu comme tel.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was read as Windows-1252 (Western European): see that its names read right.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 n&apos;est pas un texte UTF-8&#xa0;; il a été lu comme Windows-1252 (Europe occidentale)&#xa0;: vérifiez que ses noms s&apos;affichent correctement.</translation>
    </message>
    <message>
        <source>%1: the score %2 in column %3 is too large: sums of such scores overflow.</source>
        <translation>%1&#xa0;: le score %2 de la colonne %3 est trop grand&#xa0;: les sommes de tels scores débordent.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a note below the table and passed over.</source>
        <extracomment>A note: a row below the scores with one text cell (a source, a footnote), not read</extracomment>
        <translation>%1 : « %2 » est pris pour une note sous le tableau et ignoré.</translation>
    </message>
    <message>
        <source>%1: the answer key names &apos;%2&apos;, which is no column of the file.</source>
        <extracomment>%1 is the data file, %2 an item&apos;s name the answer key gives</extracomment>
        <translation>%1 : la clé de réponses nomme « %2 », qui n&apos;est pas une colonne du fichier.</translation>
    </message>
    <message>
        <source>%1: the answer key gives %2 answers in order, but the file has %3 columns of answers (without IDs and a person&apos;s particulars).</source>
        <extracomment>%1 is the data file; %2 answers typed in order, %3 the file&apos;s columns for them</extracomment>
        <translation>%1 : la clé de réponses donne %2 réponses dans l&apos;ordre, mais le fichier a %3 colonnes de réponses (sans identifiants ni données de la personne).</translation>
    </message>
    <message numerus="yes">
        <source>%n items scored from the answer key: the key&apos;s answer 1, any other 0, a blank missing.</source>
        <extracomment>A note: how the answers were scored from the answer key</extracomment>
        <translation>
            <numerusform>%n item noté selon la clé de réponses : la réponse de la clé 1, toute autre 0, vide manquant.</numerusform>
            <numerusform>%n items notés selon la clé de réponses : la réponse de la clé 1, toute autre 0, vide manquant.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>--%1 has a quote that is not closed in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 a un guillemet non fermé dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes a comma after a quoted name, not more text, in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 attend une virgule après un nom entre guillemets, pas d&apos;autre texte, dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes item names separated by commas, not &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 prend des noms d&apos;items séparés par des virgules, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>there is more than one item &apos;%1&apos;</source>
        <translation>il y a plus d&apos;un item «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can be read as more than one range of items; put a name in quotes</source>
        <extracomment>%1 is a range of items as given (&quot;q1-q12&quot;)</extracomment>
        <translation>«&#xa0;%1&#xa0;» peut se lire comme plus d&apos;une plage d&apos;items&#xa0;; mettez un nom entre guillemets</translation>
    </message>
    <message>
        <source>the range &apos;%1&apos; runs backwards: %2 comes after %3</source>
        <extracomment>%1 is a range of items as given (&quot;q12-q1&quot;), %2 and %3 its ends</extracomment>
        <translation>la plage «&#xa0;%1&#xa0;» est à l&apos;envers&#xa0;: %2 vient après %3</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Item Data…</source>
        <translation>Ouvrir des données d&apos;items…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>The Window menu&apos;s item that brings up the calculator window.</extracomment>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Length Planner…</source>
        <translation>Planificateur de longueur…</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>Données des items</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Reliability of current test</source>
        <translation>Fidélité du test actuel</translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation>Nombre d&apos;items</translation>
    </message>
    <message>
        <source>Target reliability</source>
        <translation>Fidélité visée</translation>
    </message>
    <message>
        <source>Lower end of 95 % interval</source>
        <translation>Borne inférieure de l&apos;intervalle à 95&#xa0;%</translation>
    </message>
    <message>
        <source>Upper end of 95 % interval</source>
        <translation>Borne supérieure de l&apos;intervalle à 95&#xa0;%</translation>
    </message>
    <message>
        <source>Length Planner</source>
        <translation>Planificateur de longueur</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An input&apos;s name before its value on the printed page</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PlannerTexts</name>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 gives %2 at %3 (%4 ×).</source>
        <extracomment>%n: the test&apos;s items now; %3: twice as many (&quot;40 items&quot;); %4: the factor, 2.00</extracomment>
        <translation>
            <numerusform>Un test de %n item d&apos;une fidélité de %1 donne %2 avec %3 (%4&#xa0;×).</numerusform>
            <numerusform>Un test de %n items d&apos;une fidélité de %1 donne %2 avec %3 (%4&#xa0;×).</numerusform>
        </translation>
    </message>
    <message>
        <source>A test with reliability %1 gives %2 at %3 × its length.</source>
        <translation>Un test d&apos;une fidélité de %1 donne %2 avec %3&#xa0;× sa longueur.</translation>
    </message>
    <message>
        <source>A test with reliability %1 needs %2 × its length to reach %3.</source>
        <translation>Pour atteindre %3, un test d&apos;une fidélité de %1 doit avoir %2&#xa0;× sa longueur.</translation>
    </message>
    <message numerus="yes">
        <source>A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items give %5.</source>
        <extracomment>%n: the fewest items that reach the target %4; %1: the test&apos;s items now; %3: the factor; %5: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Un test de %1 items d&apos;une fidélité de %2 nécessite %n item (%3&#xa0;×) pour atteindre %4&#xa0;; %n item donne %5.</numerusform>
            <numerusform>Un test de %1 items d&apos;une fidélité de %2 nécessite %n items (%3&#xa0;×) pour atteindre %4&#xa0;; %n items donnent %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.</source>
        <extracomment>%n: the test&apos;s items now; %2: the most items the planner counts; %3: the factor</extracomment>
        <translation>
            <numerusform>Un test de %n item d&apos;une fidélité de %1 nécessite plus de %2 items (%3&#xa0;×) pour atteindre %4.</numerusform>
            <numerusform>Un test de %n items d&apos;une fidélité de %1 nécessite plus de %2 items (%3&#xa0;×) pour atteindre %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>reliabilities</comment>
        <translation>de %1 à %2 sur l&apos;intervalle</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>reliability</comment>
        <translation>%1 sur tout l&apos;intervalle</translation>
    </message>
    <message>
        <source>%1 at the upper end; no prediction at the lower end</source>
        <extracomment>The interval&apos;s lower end is at or below zero, where length predicts nothing</extracomment>
        <translation>%1 à la borne supérieure&#xa0;; aucune prédiction à la borne inférieure</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>counts of items</comment>
        <translation>de %1 à %2 sur l&apos;intervalle</translation>
    </message>
    <message>
        <source>%1 to %2 × over the interval</source>
        <translation>de %1 à %2&#xa0;× sur l&apos;intervalle</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>count of items</comment>
        <translation>%1 sur tout l&apos;intervalle</translation>
    </message>
    <message>
        <source>%1 × over the whole interval</source>
        <translation>%1&#xa0;× sur tout l&apos;intervalle</translation>
    </message>
    <message>
        <source>%1 at the upper end; at the lower end no length reaches it</source>
        <extracomment>%1: the items needed at the interval&apos;s upper end; its lower end is at or below zero</extracomment>
        <translation>%1 à la borne supérieure&#xa0;; à la borne inférieure, aucune longueur ne l&apos;atteint</translation>
    </message>
    <message>
        <source>%1 × at the upper end; at the lower end no length reaches it</source>
        <translation>%1&#xa0;× à la borne supérieure&#xa0;; à la borne inférieure, aucune longueur ne l&apos;atteint</translation>
    </message>
    <message>
        <source>%1; the test already reaches it over the whole interval</source>
        <translation>%1&#xa0;; le test l&apos;atteint déjà sur tout l&apos;intervalle</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n items already reach it over the whole interval</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target</extracomment>
        <translation>
            <numerusform>%1&#xa0;; le test de %n item l&apos;atteint déjà sur tout l&apos;intervalle</numerusform>
            <numerusform>%1&#xa0;; les %n items l&apos;atteignent déjà sur tout l&apos;intervalle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; at its upper end the test already reaches it</source>
        <translation>%1&#xa0;; à la borne supérieure, le test l&apos;atteint déjà</translation>
    </message>
    <message numerus="yes">
        <source>%1; at its upper end the %n items already reach it</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target at the interval&apos;s upper end</extracomment>
        <translation>
            <numerusform>%1&#xa0;; à la borne supérieure, le test de %n item l&apos;atteint déjà</numerusform>
            <numerusform>%1&#xa0;; à la borne supérieure, les %n items l&apos;atteignent déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n item donne %4 avec %5 (%6&#xa0;×&#xa0;; %7).</numerusform>
            <numerusform>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n items donne %4 avec %5 (%6&#xa0;×&#xa0;; %7).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), le test donne %4 avec %5&#xa0;× sa longueur (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n item nécessite %4 pour atteindre %5 (%6).</numerusform>
            <numerusform>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n items nécessite %4 pour atteindre %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), le test doit avoir %4&#xa0;× sa longueur pour atteindre %5 (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n item nécessite plus de %4 items pour atteindre %5 (%6).</numerusform>
            <numerusform>Avec un alpha de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n items nécessite plus de %4 items pour atteindre %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n items</source>
        <translation>
            <numerusform>plus de %n item</numerusform>
            <numerusform>plus de %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>A factor of the test&apos;s length, as a screen reader says it</extracomment>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>as is</source>
        <extracomment>The target&apos;s whole items are those the test has</extracomment>
        <translation>inchangée</translation>
    </message>
    <message>
        <source>longer</source>
        <translation>plus longue</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>plus courte</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column headers of the table of lengths; &quot;From&quot; and &quot;To&quot; span the 95 % interval</extracomment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <extracomment>A length as a factor of the current one: &quot;½ ×&quot;, &quot;2 ×&quot;</extracomment>
        <translation>%1&#xa0;×</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Column headers of the table of targets; &quot;Length&quot; says whether the test grows or shrinks</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>longer, shorter or as is</comment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>%1 (your target)</source>
        <translation>%1 (votre cible)</translation>
    </message>
    <message numerus="yes">
        <source>%n items, reliability %1</source>
        <translation>
            <numerusform>%n item, fidélité %1</numerusform>
            <numerusform>%n items, fidélité %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ×, reliability %2</source>
        <translation>%1&#xa0;×, fidélité %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A 1-item test with reliability %1 needs %n items (%2 ×) to reach %3; %n items give %4.</source>
        <extracomment>%n: the fewest items that reach the target %3; %2: the factor; %4: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>Un test de 1 item d&apos;une fidélité de %1 nécessite %n item (%2&#xa0;×) pour atteindre %3&#xa0;; %n item donne %4.</numerusform>
            <numerusform>Un test de 1 item d&apos;une fidélité de %1 nécessite %n items (%2&#xa0;×) pour atteindre %3&#xa0;; %n items donnent %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n item donne %4 avec %5 (%6&#xa0;×&#xa0;; %7).</numerusform>
            <numerusform>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n items donne %4 avec %5 (%6&#xa0;×&#xa0;; %7).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), le test donne %4 avec %5&#xa0;× sa longueur (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n item nécessite %4 pour atteindre %5 (%6).</numerusform>
            <numerusform>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n items nécessite %4 pour atteindre %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), le test doit avoir %4&#xa0;× sa longueur pour atteindre %5 (%6).</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n item nécessite plus de %4 items pour atteindre %5 (%6).</numerusform>
            <numerusform>Avec un oméga de %1 (intervalle à 95&#xa0;% de %2 à %3), un test de %n items nécessite plus de %4 items pour atteindre %5 (%6).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of items: &quot;q7 and q11&quot; (the others go before with commas)</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>oméga</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>alpha</translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them give %5 (%6 ×; %7).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: twice as many (&quot;18 items&quot;); %5: what they give; %6: the factor; %7: over the interval</extracomment>
        <translation>
            <numerusform>Sans %1, %2 de %3 avec %n item : %4 comme lui donnent %5 (%6&#xa0;×&#xa0;; %7).</numerusform>
            <numerusform>Sans %1, %2 de %3 avec %n items : %4 comme eux donnent %5 (%6&#xa0;×&#xa0;; %7).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the items needed (&quot;14 items&quot;); %5: the target; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>Sans %1, %2 de %3 avec %n item : %4 comme lui atteignent %5 (%6).</numerusform>
            <numerusform>Sans %1, %2 de %3 avec %n items : %4 comme eux atteignent %5 (%6).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: more than %4 items like them are needed to reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the most items the planner counts; %5: the target; %6: over the interval</extracomment>
        <translation>
            <numerusform>Sans %1, %2 de %3 avec %n item : il faut plus de %4 items comme lui pour atteindre %5 (%6).</numerusform>
            <numerusform>Sans %1, %2 de %3 avec %n items : il faut plus de %4 items comme eux pour atteindre %5 (%6).</numerusform>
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
        <translation>Longueur du test (items)</translation>
    </message>
    <message>
        <source>Test length (times the length)</source>
        <translation>Longueur du test (× la longueur actuelle)</translation>
    </message>
    <message>
        <source>Predicted reliability</source>
        <translation>Fidélité prédite</translation>
    </message>
    <message>
        <source>now: %1</source>
        <extracomment>The curve&apos;s mark at the current test: &quot;now: 20 items&quot;</extracomment>
        <translation>actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in items from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis; %2: the current test (&quot;20 items&quot;)</extracomment>
        <translation>Fidélité prédite, de 0 à 1, en fonction de la longueur du test en items, de 0 à %1. Test actuel&#xa0;: %2, fidélité %3.</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in times the length from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis as a factor; %2: the current test (&quot;1.00 ×&quot;)</extracomment>
        <translation>Fidélité prédite, de 0 à 1, en fonction de la longueur du test en multiples de la longueur actuelle, de 0 à %1. Test actuel&#xa0;: %2, fidélité %3.</translation>
    </message>
    <message>
        <source>target %1</source>
        <extracomment>The target&apos;s line across the curve</extracomment>
        <translation>cible %1</translation>
    </message>
    <message>
        <source>The target %1 is reached at %2.</source>
        <translation>La cible %1 est atteinte avec %2.</translation>
    </message>
    <message>
        <source>The target %1 needs more than %2 items.</source>
        <translation>La cible %1 nécessite plus de %2 items.</translation>
    </message>
    <message>
        <source>A band spans the curves of the 95 % interval, %1 to %2.</source>
        <translation>Une bande couvre les courbes de l&apos;intervalle à 95&#xa0;%, de %1 à %2.</translation>
    </message>
    <message>
        <source>%1, target %2 reached</source>
        <extracomment>%1: the marker&apos;s reading (&quot;78 items, reliability .9010&quot;), where the target %2 is first reached</extracomment>
        <translation>%1, cible %2 atteinte</translation>
    </message>
    <message>
        <source>Left and Right move a marker along the curve.</source>
        <translation>Les flèches gauche et droite déplacent un repère le long de la courbe.</translation>
    </message>
    <message>
        <source>Reliability of current test:</source>
        <translation>Fidélité du test actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Number of items (optional):</source>
        <translation>Nombre d&apos;items (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Target reliability (optional):</source>
        <translation>Fidélité visée (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Reliability curve</source>
        <translation>Courbe de fidélité</translation>
    </message>
    <message>
        <source>Lengths</source>
        <extracomment>The headings over the two tables</extracomment>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Cibles</translation>
    </message>
    <message>
        <source>Marker: %1</source>
        <translation>Repère&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter the reliability of the current test.</source>
        <translation>Saisissez la fidélité du test actuel.</translation>
    </message>
    <message>
        <source>Planner copied</source>
        <translation>Planificateur copié</translation>
    </message>
    <message>
        <source>The items chosen in the data window changed and give no alpha to plan from: choose at least two items there.</source>
        <translation>Les items choisis dans la fenêtre des données ont changé et ne donnent pas d&apos;alpha à partir duquel planifier&#xa0;: choisissez-y au moins deux items.</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>© 2025–2026 The %1 developers</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>© 2025–2026 Les développeurs de %1</translation>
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
        <translation>Informations sur %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>none</source>
        <extracomment>Stands for a display variable that is not set.</extracomment>
        <translation>non définie</translation>
    </message>
    <message>
        <source>%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).</source>
        <extracomment>%1 is the program&apos;s name, %2 and %3 the values of the display variables.</extracomment>
        <translation>%1 n&apos;a pas pu ouvrir l&apos;affichage indiqué (DISPLAY&#xa0;: %2, WAYLAND_DISPLAY&#xa0;: %3).</translation>
    </message>
    <message>
        <source>%1 needs a graphical display, and none is set (DISPLAY).</source>
        <extracomment>%1 is the program&apos;s name; DISPLAY is the name of the variable.</extracomment>
        <translation>%1 a besoin d&apos;un affichage graphique, et aucun n&apos;est défini (DISPLAY).</translation>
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
        <translation>Histogramme des scores totaux</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Score total</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personnes</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n persons</source>
        <extracomment>A bar of the histogram in words: its totals and how many persons have them</extracomment>
        <translation>
            <numerusform>%1 : %n personne</numerusform>
            <numerusform>%1 : %n personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons&apos; total scores, %1 to %2: %3.</source>
        <extracomment>The histogram in words: the persons, the lowest and highest total, then each bar</extracomment>
        <translation>
            <numerusform>Score total de %n personne, de %1 à %2 : %3.</numerusform>
            <numerusform>Scores totaux de %n personnes, de %1 à %2 : %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>readers::Tables</name>
    <message>
        <source>liborcus takes it for no file of this kind, and gives no reason.</source>
        <translation>liborcus ne le reconnaît pas comme un fichier de ce type et n&apos;en donne pas la raison.</translation>
    </message>
    <message>
        <source>Such files cannot be read: the module that reads them could not be loaded.

%1</source>
        <translation>Ces fichiers ne peuvent pas être lus&#xa0;: le module qui les lit n&apos;a pas pu être chargé.

%1</translation>
    </message>
    <message>
        <source>row %1 is wider than %2 columns, the most a sheet has.</source>
        <translation>la ligne %1 dépasse %2 colonnes, le maximum d&apos;une feuille.</translation>
    </message>
    <message>
        <source>a formula lies outside the sheet.</source>
        <translation>une formule se trouve hors de la feuille.</translation>
    </message>
    <message>
        <source>its rows repeat more often than a sheet has rows (1048576).</source>
        <translation>ses lignes se répètent plus de fois qu&apos;une feuille n&apos;a de lignes (1048576).</translation>
    </message>
    <message>
        <source>it is no workbook: a workbook is a zip file, and this is none or a damaged one.</source>
        <translation>ce n&apos;est pas un classeur&#xa0;: un classeur est un fichier zip, et celui-ci n&apos;en est pas un ou est endommagé.</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2 MB; at most %3 MB are read.</source>
        <translation>sa partie %1 se décompresse en %2&#xa0;Mo&#xa0;; %3&#xa0;Mo au plus sont lus.</translation>
    </message>
    <message>
        <source>its part %1 claims %2 packed bytes, in a file of %3: the file is damaged.</source>
        <translation>sa partie %1 annonce %2 octets compressés, dans un fichier de %3&#xa0;: le fichier est endommagé.</translation>
    </message>
    <message>
        <source>its part %1 claims to unpack to %2 bytes from %3: the file is damaged.</source>
        <translation>sa partie %1 prétend se décompresser en %2 octets à partir de %3&#xa0;: le fichier est endommagé.</translation>
    </message>
    <message>
        <source>the sheet&apos;s rows are not in order</source>
        <translation>les lignes de la feuille ne sont pas dans l&apos;ordre</translation>
    </message>
    <message>
        <source>it has no sheet %1; its sheets are: %2.</source>
        <translation>il n&apos;a pas de feuille %1&#xa0;; ses feuilles sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>FreeXL takes it for no Excel 97-2003 workbook (its code %1).</source>
        <translation>FreeXL ne le reconnaît pas comme un classeur Excel 97-2003 (code %1).</translation>
    </message>
    <message>
        <source>its sheet has %1 rows of %2 columns, more than are read (%3 cells).</source>
        <translation>sa feuille a %1 lignes de %2 colonnes, plus que ce qui est lu (%3 cellules).</translation>
    </message>
    <message>
        <source>its style &apos;%1&apos; holds properties of another kind of style: the file is damaged.</source>
        <translation>son style «&#xa0;%1&#xa0;» contient des propriétés d&apos;un autre type de style&#xa0;: le fichier est endommagé.</translation>
    </message>
    <message>
        <source>its part %1 is damaged: it does not unpack whole or as XML.</source>
        <translation>sa partie %1 est endommagée&#xa0;: elle ne se décompresse pas entièrement ou pas en XML.</translation>
    </message>
</context>
<context>
    <name>tk::Guarded</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>%1: unhandled error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the error&apos;s own words.</extracomment>
        <translation>%1&#xa0;: erreur non gérée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 met an error it cannot recover from and will close.</source>
        <extracomment>%1 is the program&apos;s name; the error&apos;s own words follow below.</extracomment>
        <translation>%1 a rencontré une erreur irrécupérable et va se fermer.</translation>
    </message>
</context>
<context>
    <name>tk::ModuleEntry</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 n&apos;a pas de point d&apos;entrée %2.</translation>
    </message>
</context>
<context>
    <name>tk::Printing</name>
    <message>
        <source>Printing is not available: its module could not be loaded.

%1</source>
        <translation>L&apos;impression n&apos;est pas disponible&#xa0;: son module n&apos;a pas pu être chargé.

%1</translation>
    </message>
</context>
</TS>
