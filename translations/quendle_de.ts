<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWnd</name>
    <message>
        <source>Graduation cap</source>
        <extracomment>The About window&apos;s picture of a mortarboard, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcTexts</name>
    <message>
        <source>Proportional change must range from .01 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current reliability must range from .01 to .99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified test reliability must range from .01 to .99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter reliability of original test and proportion change to get reliability of modified test. Alternatively, enter reliability of original and modified tests to get proportion change needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items must range from 1 to 100000.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>%1 is the program&apos;s name as it was started; FILE as in the options below.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimates the reliability of a lengthened or shortened test, or the change in
length a wanted reliability needs, with the Spearman-Brown formula. With -r and
-k or -t it prints the answer; without them it opens the calculator window, and
the item scores in FILE in the data window.</source>
        <extracomment>The help&apos;s opening paragraph: lines of at most 80 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers take a point or a comma: .40, 0.40 and 0,40 are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -r, --reliability R  The reliability of the test as it is.
                         quendle -r .40 -k 2          prints .5714</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2
                       halves it. From 20 items to 60:
                         quendle -r .40 -k 60/20      prints .6667</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -t, --target R       The reliability wanted; prints the change it needs.
                         quendle -r .34 -t .51        prints 2.02</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -n, --items N        With -t: the items of the test now (1 to %1);
                       prints the fewest whole items that reach the target.
                         quendle -r .70 -t .90 -n 20  prints 78</source>
        <extracomment>Keep the option, the example and the columns; %1 is the most items the program takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --data FILE          Prints alpha with its interval, split halves and item
                       statistics of the item scores in FILE (CSV, TSV, .sav,
                       .xlsx, .ods: a row for each person, a column an item).</source>
        <extracomment>Keep the option, FILE, the file types and the columns; translate the words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    --items A,B,...    Only these items, in this order.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    --reverse A,...    These items scored in reverse.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    --target R         Also the items needed to reach R, with their range.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    --json             All of it as one JSON object, numbers unrounded.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -h, --help           Show this help and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -v, --version        Show the version and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are accepted too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json goes with --data only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--items goes with --target only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--items takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most items the program takes, %2 the value given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--reliability takes a number such as .40, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--length takes a number or a fraction such as 2, .5 or 60/20, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target takes a number such as .90, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 items would be needed.</source>
        <extracomment>%1 is the most items the program takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 does not go with --data</source>
        <extracomment>%1 is an option&apos;s name: reliability or length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data takes the file of item scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes item names separated by commas, not &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target takes a reliability above 0 and below 1 such as .90, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlWnd</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability of original test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional change in test length (.01 - 100):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional change in test length</source>
        <extracomment>The change field&apos;s name for a screen reader: its label without the range.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from .01 to 100</source>
        <extracomment>The change field&apos;s description for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability of modified test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman-Brown Reliability Calculator</source>
        <extracomment>The title banner&apos;s picture, as a screen reader names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataCommand</name>
    <message>
        <source>&apos;%1&apos; in %2 is no item: not all of its cells are numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no item &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more than one item &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--reverse names &apos;%1&apos;, which --items leaves out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: an item was not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and --items names %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha needs at least 3 persons with every item chosen, and %1 has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha must be above 0 and below 1 to plan the length: no length of test reaches %1 from it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataReport</name>
    <message>
        <source>Left out (not item scores): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower 95 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper 95 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guttman&apos;s lambda 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman-Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unequal length (Horst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd–even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First–second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha assumes essentially tau-equivalent items (each measures the same true score, up to a constant); otherwise it is a lower bound of the reliability. Spearman-Brown assumes parallel halves; Horst&apos;s correction allows halves of unequal length, and Guttman&apos;s split-half coefficient halves of unequal variance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least two items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not vary: it counts as an item, but its correlation with the rest is undefined.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha is below zero: the items share little, or some are keyed the other way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasted cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n persons, %1 complete</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>File: pasted cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete, %n items</source>
        <extracomment>The persons read, those with every item, and the items chosen</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more warnings; Copy takes them all.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more items; Copy takes them all.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataWnd</name>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item-rest r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha if deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item data open. Open a file (Ctrl+O), drop one here, or paste cells copied from a spreadsheet (Ctrl+V).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the length planner with alpha, the number of items and alpha&apos;s interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 persons, %2 items: alpha %3</source>
        <extracomment>Said when a file is opened: persons read, items and alpha (&quot;.7355&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
        <extracomment>Said when the chosen items change: their number and alpha (&quot;.7355&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower 95 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upper 95 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman-Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unequal length (Horst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item data copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Item Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A table cell as a screen reader hears it: the row&apos;s name, the column&apos;s (&quot;q3, reverse&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A table cell as a screen reader hears it: the row&apos;s name, the column&apos;s and the value (&quot;q3, item-rest r .6029&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete; %n of %3 items chosen</source>
        <extracomment>%1 persons read, %2 of them with every item; %n of the %3 items are chosen</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The Spearman-Brown formula estimates the reliability of a test when items are added to it or deleted from it. Calculate the modified test reliability by entering the current test reliability and proportion of change. Alternatively, calculate the proportion of change needed by entering the current and modified test reliability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The heading of the formulas&apos; terms, which follow on the next lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest = Estimated reliability of modified test
Rxx  = Reliability of original test
k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)</source>
        <extracomment>The formulas&apos; terms: keep the names Rest, Rxx and k and the aligned equals signs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, if the original reliability of a test is .40 and the test is doubled in length, the estimated new reliability is .5714.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quendle program can also be used to determine how much a test much be lengthened given its current reliability and the desired reliability. For example, if the current reliability is .34 and the desired reliability is .51, then the test much be doubled in length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Length Planner (Window menu, Ctrl+L) answers the same questions for many lengths at once. Enter the reliability of the current test and, if known, its number of items and the reliability wanted. The planner draws the estimated reliability against test length, lists the reliability of one-half to four times the current length and the length needed to reach .70, .80, .85, .90, .95 and the reliability wanted, and says it in one sentence. For example, a 20-item test with a reliability of .70 needs 78 items to reach .90. Copy places the planner on the clipboard, and Print prints it on one page.</source>
        <extracomment>Name the window, menus and buttons as they are named where they are shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file dropped on the window opens too, and Ctrl+V in the data window takes cells copied from a spreadsheet. The window shows Cronbach&apos;s alpha with its 95 % interval, standardized alpha, Guttman&apos;s lambda 2, the odd-even and first-second split halves with their Spearman-Brown and Guttman coefficients, and for each item its mean, standard deviation, item-rest correlation and alpha if the item is deleted. Clear an item&apos;s Include box to leave it out, or tick Reverse for an item scored the other way; a person with a missing score on a chosen item is left out. Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens the Length Planner with alpha, the number of items and alpha&apos;s interval.</source>
        <extracomment>Name the menus, items, boxes and buttons as they are named where they are shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reasonableness of this modified reliability estimate depends on several assumptions. Review the following references to ensure appropriarte use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</source>
        <extracomment>A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</source>
        <extracomment>A reference in APA style: translate the words (ed.) as your field cites.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) 2025-2026 The Quendle developers. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: The Quendle project.</source>
        <extracomment>How to cite the program, in APA style.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quendle developers make no warranty of any kind, express or implied, including without limitation any warranty of merchantability or fitness for a particular purpose. This software is provided as is. The user assumes complete responsibility for any decisions made or reports written on the basis of this software, and the Quendle developers assume no liability to the user or to anyone else, nor for any damages arising from miscalculation or misuse of this software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemData</name>
    <message>
        <source>%1, row %2</source>
        <extracomment>The place of a fault: the file, then the spreadsheet&apos;s row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, case %2</source>
        <extracomment>The place of a fault: the file, then the SPSS file&apos;s case (a person)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>The place of a fault: the file, then the text&apos;s line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, variable %3</source>
        <extracomment>The place of a fault: the file, the row and the column&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, case %2, variable %3</source>
        <extracomment>The place of a fault: the SPSS file, the case and the variable&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2, variable %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The place of a fault: the file, the row and the column (a number or letters)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, case %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <extracomment>The place of a fault: the file, the line and the column (a number)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item scores cannot be analysed: the module for alpha&apos;s interval could not be loaded.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this is no text file of scores (a zero byte at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the text is not UTF-8 (byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a quoted cell has no closing quote before the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a quoted cell goes on after its closing quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the row is too long for a table of scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there are no rows of scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there are names but no rows of scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the row has %2 cells where the first row has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there are %2 items; at most %3 can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: there are %n items; at least 2 are needed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: complete persons (with a score on every item): %2 of %3; at least 3 are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there is no item %2; there are %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Item Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>The Window menu&apos;s item that brings up the calculator window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Planner…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Reliability of current test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target reliability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower end of 95 % interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper end of 95 % interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An input&apos;s name before its value on the printed page</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerTexts</name>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 gives %2 at %3 (%4 ×).</source>
        <extracomment>%n: the test&apos;s items now; %3: twice as many (&quot;40 items&quot;); %4: the factor, 2.00</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A test with reliability %1 gives %2 at %3 × its length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test with reliability %1 needs %2 × its length to reach %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items give %5.</source>
        <extracomment>%n: the fewest items that reach the target %4; %1: the test&apos;s items now; %3: the factor; %5: the reliability the %n items give</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.</source>
        <extracomment>%n: the test&apos;s items now; %2: the most items the planner counts; %3: the factor</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>reliabilities</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>reliability</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at the upper end; no prediction at the lower end</source>
        <extracomment>The interval&apos;s lower end is at or below zero, where length predicts nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>counts of items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 × over the interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>count of items</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × over the whole interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at the upper end; at the lower end no length reaches it</source>
        <extracomment>%1: the items needed at the interval&apos;s upper end; its lower end is at or below zero</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × at the upper end; at the lower end no length reaches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the test already reaches it over the whole interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n items already reach it over the whole interval</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1; at its upper end the test already reaches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1; at its upper end the %n items already reach it</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target at the interval&apos;s upper end</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>A factor of the test&apos;s length, as a screen reader says it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as is</source>
        <extracomment>The target&apos;s whole items are those the test has</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column headers of the table of lengths; &quot;From&quot; and &quot;To&quot; span the 95 % interval</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ×</source>
        <extracomment>A length as a factor of the current one: &quot;½ ×&quot;, &quot;2 ×&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Column headers of the table of targets; &quot;Length&quot; says whether the test grows or shrinks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <comment>longer, shorter or as is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (your target)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items, reliability %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ×, reliability %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlannerWnd</name>
    <message>
        <source>Test length (items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test length (times the length)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted reliability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now: %1</source>
        <extracomment>The curve&apos;s mark at the current test: &quot;now: 20 items&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in items from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis; %2: the current test (&quot;20 items&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in times the length from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis as a factor; %2: the current test (&quot;1.00 ×&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target %1</source>
        <extracomment>The target&apos;s line across the curve</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target %1 is reached at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target %1 needs more than %2 items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A band spans the curves of the 95 % interval, %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, target %2 reached</source>
        <extracomment>%1: the marker&apos;s reading (&quot;78 items, reliability .9010&quot;), where the target %2 is first reached</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right move a marker along the curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability of current test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of items (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target reliability (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengths</source>
        <extracomment>The headings over the two tables</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the reliability of the current test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planner copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>© 2025–2026 The %1 developers</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Qwindow</name>
    <message>
        <source>%1 Information</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>none</source>
        <extracomment>Stands for a display variable that is not set.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).</source>
        <extracomment>%1 is the program&apos;s name, %2 and %3 the values of the display variables.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a graphical display, and none is set (DISPLAY).</source>
        <extracomment>%1 is the program&apos;s name; DISPLAY is the name of the variable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tk::Guarded</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unhandled error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the error&apos;s own words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 met an error it cannot recover from and will close.</source>
        <extracomment>%1 is the program&apos;s name; the error&apos;s own words follow below.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tk::ModuleEntry</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tk::Printing</name>
    <message>
        <source>Printing is not available: its module could not be loaded.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tk::Tables</name>
    <message>
        <source>its cells keep their text in a form that cannot be read here (inline strings); saved again from a spreadsheet program, it can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liborcus takes it for no file of this kind, and gives no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Such files cannot be read: the module that reads them could not be loaded.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
