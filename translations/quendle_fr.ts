<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 persons, %2 complete</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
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
    <message>
        <source>… and %1 more warnings; Copy takes them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and 1 more item; Copy takes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more items; Copy takes them all.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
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
        <source>%1 of %2 items chosen</source>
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
</context>
<context>
    <name>Place</name>
    <message>
        <source>variable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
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
