#include "HelpText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("HelpText", text);
}

} // namespace

// The paragraphs are translated one by one; a line break inside one is written "\n" for the
// translator and ends with CR LF like every line. The formulas read the same in every language.
// Lines 3 to 14, 17 and 23 of the English are the program's long-standing text, kept as they
// have always read.
QString helpText()
{
    const QStringList paragraphs{
        translated(QT_TRANSLATE_NOOP("HelpText",
            "The Spearman-Brown formula estimates the reliability of a test when items are added "
            "to it or deleted from it. Calculate the modified test reliability by entering the "
            "current test reliability and proportion of change. Alternatively, calculate the "
            "proportion of change needed by entering the current and modified test "
            "reliability.")),
        QStringLiteral("     Rest = (k * Rxx) / (1 + (k - 1) * Rxx)\n"
                       "     k = ((Rest) * (1 - Rxx)) / ((Rxx) * (1 - Rest))"),
        //: The heading of the formulas' terms, which follow on the next lines.
        translated(QT_TRANSLATE_NOOP("HelpText", "Where:"))
            + u'\n'
            //: The formulas' terms: keep the names Rest, Rxx and k and the aligned equals signs.
            + translated(QT_TRANSLATE_NOOP("HelpText",
                "Rest = Estimated reliability of modified test\n"
                "Rxx  = Reliability of original test\n"
                "k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is "
                "one-half, etc.)")),
        translated(QT_TRANSLATE_NOOP("HelpText",
            "For example, if the original reliability of a test is .40 and the test is doubled "
            "in length, the estimated new reliability is .5714.")),
        translated(QT_TRANSLATE_NOOP("HelpText",
            "The Quendle program can also be used to determine how much a test much be "
            "lengthened given its current reliability and the desired reliability. For example, "
            "if the current reliability is .34 and the desired reliability is .51, then the test "
            "much be doubled in length.")),
        //: Name the window, menus and buttons as they are named where they are shown.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "The Length Planner (Window menu, Ctrl+L) answers the same questions for many "
            "lengths at once. Enter the reliability of the current test and, if known, its "
            "number of items and the reliability wanted. The planner draws the estimated "
            "reliability against test length, lists the reliability of one-half to four times "
            "the current length and the length needed to reach .70, .80, .85, .90, .95 and the "
            "reliability wanted, and says it in one sentence. For example, a 20-item test with a "
            "reliability of .70 needs 78 items to reach .90. Copy places the planner on the "
            "clipboard, and Print prints it on one page.")),
        //: Name the menus, items, boxes and buttons as they are named where they are shown.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item "
            "scores: rows are persons, columns are items, in a CSV or tab-separated file, an "
            "SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A "
            "file dropped on the window opens too, and Ctrl+V in the data window takes cells "
            "copied from a spreadsheet. The window shows Cronbach's alpha with its 95 % "
            "interval, standardized alpha, Guttman's lambda 2, the odd-even and first-second "
            "split halves with their Spearman-Brown and Guttman coefficients, and for each item "
            "its mean, standard deviation, item-rest correlation and alpha if the item is "
            "deleted. Clear an item's Include box to leave it out, or tick Reverse for an item "
            "scored the other way; a person with a missing score on a chosen item is left out. "
            "Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction "
            "parallel halves. Plan Length opens the Length Planner with alpha, the number of "
            "items and alpha's interval.")),
        //: Name the options as they are; translate the examples' words (refused) as you like.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "A column is taken as an item only when it looks like one. Left out, each with the "
            "reason shown, are columns of mostly text, dates, IDs (a column named ID or Code, or "
            "ten or more distinct whole numbers), columns with finer decimals where most columns "
            "hold whole scores, columns whose scores lie far from the range most columns share "
            "(an age of 11 to 16 beside answers of 1 to 5), a total (each row the sum of other "
            "items), and columns named gender, sex, age or education. Tick Include to take one "
            "back (--items on the command line). Empty cells, NA, N/A, na, NaN, a lone . or -, "
            "#NULL!, #N/A and a spreadsheet's other error cells are missing, and so are the codes "
            "given as missing (--missing -9,99), a .sav file's missing values and the codes it "
            "labels outside the items' scale (-9 \"refused\"); scores far outside the items' "
            "range that nobody declared are named in a warning. The share of persons missing each "
            "item is shown, and a warning says how many persons are left out when they are more "
            "than a tenth. A reversed item is scored as the lowest plus the highest score less "
            "the score, on the scale of a .sav file's value labels, else the one given (--scale "
            "1-5), else the lowest and highest score over the chosen items. Reversing is advised "
            "only below an item-rest r of -.10; nearer zero the item is barely related to the "
            "rest, and perhaps no item of this scale.")),
        //: Name the fields and options as they are named where they are shown.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "In the data window, a workbook with more than one sheet offers its sheets beside "
            "the file's name: choose one to read it (--sheet on the command line). The Missing "
            "codes field takes the numbers that mean a missing answer (-9, 99), as --missing "
            "does, and reads the data again; the Scale field takes the items' lowest and highest "
            "score (1-5) for reversing, as --scale does. Return, or leaving the field, applies "
            "it. The item table shows each column's share missing, and why a column is left "
            "out.")),
        //: Name the buttons, fields and options as they are named where they are shown.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "Beside alpha, the window shows McDonald's omega with its 95 % interval, from a "
            "one-factor model fitted by maximum likelihood (none where the fit does not converge "
            "or gives an item a negative unique variance), the total score's mean, SD, lowest "
            "and highest with a histogram of the totals, the standard error of measurement (SD "
            "x sqrt(1 - alpha)) and the correlations between items. When every chosen item scores "
            "0 "
            "or 1, alpha is KR-20 and each item shows its difficulty, the share right. Answers "
            "are scored from a key typed in the Answer key field (B, D, A or q1=B), chosen with "
            "Key File... or given with --key FILE: the key's answer scores 1, any other 0, a "
            "blank is missing. Drop Them leaves out, one after another, the items whose dropping "
            "raises alpha. Plan from Omega plans from omega as Plan Length does from alpha; with "
            "items left out, the planner's sentence names them.")),
        translated(QT_TRANSLATE_NOOP("HelpText",
            "The reasonableness of this modified reliability estimate depends on several "
            "assumptions. Review the following references to ensure appropriarte use.")),
        //: A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "Feldt, L. S., & Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational "
            "measurement (3rd ed., pp. 105-146). New York: American Council on Education and "
            "Macmillan.")),
        //: A reference in APA style: translate the words (ed.) as your field cites.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "Nunnally, J. C., & Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: "
            "McGraw-Hill.")),
        QStringLiteral("*************************************************************************"
                       "***********\n")
            + translated(QT_TRANSLATE_NOOP("HelpText",
                "Copyright (c) 2025-2026 The Quendle developers. All rights reserved.")),
        //: How to cite the program, in APA style.
        translated(QT_TRANSLATE_NOOP("HelpText",
            "The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: "
            "The Quendle project.")),
        translated(QT_TRANSLATE_NOOP("HelpText",
            "The Quendle developers make no warranty of any kind, express or implied, including "
            "without limitation any warranty of merchantability or fitness for a particular "
            "purpose. This software is provided as is. The user assumes complete responsibility "
            "for any decisions made or reports written on the basis of this software, and the "
            "Quendle developers assume no liability to the user or to anyone else, nor for any "
            "damages arising from miscalculation or misuse of this software.")),
    };
    QString text = paragraphs.join(QStringLiteral("\n\n")) + u'\n';
    return text.replace(u'\n', QStringLiteral("\r\n"));
}
