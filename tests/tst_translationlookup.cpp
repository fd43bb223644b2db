/*
 * Checks that the program's texts go through Qt's translation lookup, in the context each
 * translator sees, and that the built program picks and speaks the right language. In-process
 * cases install a MarkingTranslator before start-up is set up, then read captions, accessible
 * names and CommandLine answers for the "[context] " prefix it adds. Other cases start
 * QUENDLE_PROGRAM as a child process under a chosen LANG and LANGUAGE, and compare its exit
 * status, standard output and standard error with expected text, with translation files from
 * QUENDLE_QM_DIR, or with a display-width limit of 80 columns. runProgram and Run are shared by
 * the later process cases.
 */
#include "AboutWnd.h"
#include "CommandLine.h"
#include "ControlWnd.h"
#include "DisplayWidth.h"
#include "Label.h"
#include "PushButton.h"
#include "Qwindow.h"
#include "TextArea.h"
#include "TextField.h"
#include "WindowFixture.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

#include <set>
#include <string>

// Stands in for a translation: each text of ours comes back with its context in front, so a
// text made before the translation was installed, or looked up in another context than the
// one a translator sees it in, shows. Qt's own texts are left alone.
class MarkingTranslator : public QTranslator
{
public:
    // QTranslator reports itself empty when nothing has been loaded into it; this one loads no
    // file but still has answers, so it reports content.
    bool isEmpty() const override { return false; }

    // A null QString for a context not in the set lets lookup fall through to the next translator
    // or to the source text; for ours, context "Menu" and "File" give "[Menu] File".
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Built once on first call; the const char* context is turned into a std::string for each
        // contains() check.
        static const std::set<std::string> ours{"AboutWnd", "CommandLine", "ControlWnd", "HelpText",
            "Menu", "ProductTexts", "Qwindow", "tk::Guarded"};
        if (!ours.contains(context))
            return {};
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
};

namespace {

// Builds the expected text in exactly the form translate() returns, so comparisons stay true to
// the prefix format.
QString marked(const char* context, const QString& text)
{
    return QStringLiteral("[%1] %2").arg(QLatin1String(context), text);
}

} // namespace

// With a translation installed at start, as the program installs one, every text is looked up
// when its menu, window or answer is made, in the context its translator sees.
class TestTranslationLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void menuBarSpeaksTheTranslation();
    void windowsSpeakTheTranslation();
    void commandLineSpeaksTheTranslation_data();
    void commandLineSpeaksTheTranslation();
    void programAnswersInEveryLocale_data();
    void programAnswersInEveryLocale();
    void programChoosesItsLanguage_data();
    void programChoosesItsLanguage();
    void usageErrorsSpeakThePersonsLanguage_data();
    void usageErrorsSpeakThePersonsLanguage();
    void chineseDataTableLinesUp();
    void helpFitsATerminal_data();
    void helpFitsATerminal();

private:
    MarkingTranslator m_translator;
};

// Runs once before all cases; installTranslator returning false fails the whole run here instead
// of leaving every later comparison to fail.
void TestTranslationLookup::initTestCase()
{
    // Before the menu bar is made, as start-up does.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    fixture::setUpLikeStartUp();
}

// Runs after every case and every data row, so windows made in one case are not reused by the
// next.
void TestTranslationLookup::cleanup()
{
    fixture::deleteAllWindows();
}

void TestTranslationLookup::menuBarSpeaksTheTranslation()
{
    // The menu bar is read from the calculator window, which fixture::setUpLikeStartUp made after
    // the translator was installed.
    auto* calculator = ControlWnd();
    QMenuBar* bar = calculator->menuBar();
    QStringList menus;
    QStringList windowItems;
    // Collects each visible top-level caption and, for the Window menu only, the texts of its
    // items.
    for (QAction* menu : bar->actions()) {
        // The bar gives each menu's caption a mnemonic of its own.
        if (!menu->isVisible() || menu->iconText().isEmpty())
            continue;
        // iconText() gives the caption without the '&' mnemonic marker, so it can be compared with
        // marked() directly.
        menus << menu->iconText();
        // Only the caption just appended is checked; for any other menu the inner loop is skipped.
        if (menus.last() != marked("Menu", "Window"))
            continue;
        for (QAction* item : menu->menu()->actions()) {
            // Separators, hidden items and items with no text are left out, so only the visible
            // entries are compared.
            if (item->isVisible() && !item->isSeparator() && !item->text().isEmpty())
                windowItems << item->text();
        }
    }
    // Order matters: exactly File, Edit, Window, each looked up in the "Menu" context.
    QCOMPARE(menus,
        QStringList({marked("Menu", "File"), marked("Menu", "Edit"), marked("Menu", "Window")}));
    // The program's name goes into the translated text.
    QVERIFY2(
        windowItems.contains(marked("Menu", "About Quendle")), qPrintable(windowItems.join(u'|')));
    // The item text ends with the single ellipsis character, not three dots, and must match the
    // source text exactly.
    QVERIFY2(windowItems.contains(marked("Menu", "Length Planner…")),
        qPrintable(windowItems.join(u'|')));
}

// Each check names the context a text must be looked up in; a text made before the translator was
// installed would lack the prefix.
void TestTranslationLookup::windowsSpeakTheTranslation()
{
    auto* calculator = ControlWnd();
    QCOMPARE(
        calculator->StaticText1()->text(), marked("ControlWnd", "Reliability of original test:"));
    QCOMPARE(calculator->CalcBtn()->text(), marked("ControlWnd", "Calculate"));
    QCOMPARE(calculator->Qbtn()->accessibleName(), marked("ControlWnd", "Help"));
    // What a screen reader hears of the change field comes from its label's own unit.
    QCOMPARE(calculator->BFld()->accessibleName(),
        marked("ControlWnd", "Proportional change in test length"));
    QCOMPARE(calculator->copyright()->text(),
        marked("ProductTexts", QStringLiteral("© 2025–2026 The Quendle developers")));

    QCOMPARE(AboutWnd()->accessibleName(), marked("AboutWnd", "About Quendle"));

    auto* help = Qwindow();
    QCOMPARE(help->windowTitle(), marked("Qwindow", "Quendle Information"));
    const QString text = help->StaticText2()->toPlainText();
    // Only the first 80 characters go into the failure message, to keep it short.
    QVERIFY2(text.startsWith(marked("HelpText", "The Spearman-Brown formula estimates")),
        qPrintable(text.left(80)));
    // Each paragraph is a unit of its own; the formulas are no one's to translate.
    QVERIFY(text.contains(QStringLiteral("\n\n[HelpText] For example, if the original")));
    QVERIFY(text.contains(QStringLiteral("\n     Rest = (k * Rxx) / (1 + (k - 1) * Rxx)\n")));
}

// Rows give the arguments after the program path, the expected standard output and the expected
// standard error; an empty string means nothing written.
void TestTranslationLookup::commandLineSpeaksTheTranslation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString hint = marked("CommandLine", "Try 'quendle --help' for more information.\n");
    // An error is three separate lookups in "CommandLine": the name prefix, the message and the
    // hint, e.g. "[CommandLine] quendle: [CommandLine] unknown option '--frobnicate'\n" followed
    // by the marked hint.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QString()
                                    << marked("CommandLine", "quendle: ")
            + marked("CommandLine", "unknown option '--frobnicate'\n") + hint;
    QTest::newRow("a length that is no number")
        << QStringList{"-r", ".40", "-k", "1/2/3"} << QString()
        << marked("CommandLine", "quendle: ")
            + marked("CommandLine",
                "--length takes a number or a fraction such as 2, .5 or 60/20, not '1/2/3'\n")
            + hint;
    QTest::newRow("items out of range")
        << QStringList{"-r", ".70", "-t", ".90", "-n", "0"} << QString()
        << marked("CommandLine", "quendle: ")
            + marked("CommandLine", "--items takes a whole number from 1 to 100000, not '0'\n")
            + hint;
    // Results are numbers, in the same form in every language.
    QTest::newRow("a result") << QStringList{"-r", ".40", "-k", "2"} << ".5714\n" << QString();
    // With -n 20 the answer is a whole number of items, 78, written without a decimal point.
    QTest::newRow("whole items") << QStringList{"-r", ".70", "-t", ".90", "-n", "20"} << "78\n"
                                 << QString();
}

void TestTranslationLookup::commandLineSpeaksTheTranslation()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // The first element stands in the place of the program path, as argv[0] would.
    const CommandLine commandLine(QStringList{"/usr/bin/quendle"} + arguments);
    QString written;
    QString errorsWritten;
    QTextStream out(&written);
    QTextStream err(&errorsWritten);
    // Every row here, error rows included, must be one the command line answers itself, with
    // answer() returning a value.
    QVERIFY(commandLine.answers());
    QVERIFY(commandLine.answer(out, err).has_value());
    QCOMPARE(written, output);
    QCOMPARE(errorsWritten, errors);
}

// The program itself, which answers before any application object exists unless a translation
// is wanted: results never follow the locale, and in C its help is the English one.
void TestTranslationLookup::programAnswersInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "pt_BR.UTF-8", "zh_CN.UTF-8"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Each row runs the program three times, plus once more in C for the help.
void TestTranslationLookup::programAnswersInEveryLocale()
{
    QFETCH(QString, locale);

    const auto run = [&](const QStringList& arguments) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables would override LANG, so they are removed and only LANG decides the
        // locale, LC_NUMERIC included, which is why results must not change across rows.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("LANG"), locale);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUENDLE_PROGRAM), arguments);
        program.waitForFinished(60000);
        return std::pair{program.exitCode(), QString::fromUtf8(program.readAllStandardOutput())};
    };

    QCOMPARE(run({"-r", ".40", "-k", "2"}), std::pair(0, QStringLiteral(".5714\n")));
    // A comma as decimal mark is read in every locale, including C, and the answer still uses a
    // point.
    QCOMPARE(run({"-r", "0,34", "-t", "0,51"}), std::pair(0, QStringLiteral("2.02\n")));
    QCOMPARE(run({"-r", ".70", "-t", ".90", "-n", "20"}), std::pair(0, QStringLiteral("78\n")));
    // Only the C row checks the help text, since the other locales get translated help.
    if (locale == QLatin1String("C")) {
        const auto [status, help] = run({"--help"});
        QCOMPARE(status, 0);
        QCOMPARE(help.section(u'\n', 0, 0), QStringLiteral("Usage: quendle [options] [FILE]"));
        QVERIFY(help.contains(QStringLiteral(
            "\n  -n, --items N        With -t: the items of the test now (1 to 100000);\n")));
    }
}

// The language the program speaks, from the person's languages: the first that is English or
// has a translation; English for a language without one.
void TestTranslationLookup::programChoosesItsLanguage_data()
{
    // Rows give LANG, an optional LANGUAGE list and the language code whose translation the usage
    // line must match.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("C") << "C"
                       << ""
                       << "en";
    QTest::newRow("English") << "en_US.UTF-8"
                             << ""
                             << "en";
    QTest::newRow("no translation") << "ja_JP.UTF-8"
                                    << ""
                                    << "en";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << ""
                            << "de";
    QTest::newRow("Austrian German") << "de_AT.UTF-8"
                                     << ""
                                     << "de";
    QTest::newRow("Mexican Spanish") << "es_MX.UTF-8"
                                     << ""
                                     << "es";
    QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8"
                                          << ""
                                          << "pt_BR";
    // Portuguese as spoken in Portugal gets English, so the pt_BR translation is not used for
    // pt_PT.
    QTest::newRow("European Portuguese") << "pt_PT.UTF-8"
                                         << ""
                                         << "en";
    QTest::newRow("Chinese") << "zh_CN.UTF-8"
                             << ""
                             << "zh_CN";
    // LANGUAGE, when set, is read before LANG: "fr:de" gives French although LANG is German.
    QTest::newRow("LANGUAGE first") << "de_DE.UTF-8"
                                    << "fr:de"
                                    << "fr";
    QTest::newRow("English before German") << "de_DE.UTF-8"
                                           << "en:de"
                                           << "en";
    // A language with no translation is passed over in the LANGUAGE list: "ja:es" gives Spanish.
    QTest::newRow("past one without") << "de_DE.UTF-8"
                                      << "ja:es"
                                      << "es";
}

void TestTranslationLookup::programChoosesItsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, languages);
    QFETCH(QString, expected);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variables are cleared first so that only LANG and the row's LANGUAGE, set just below,
    // decide the language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    if (!languages.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), languages);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUENDLE_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));
    const QString usage = QString::fromUtf8(program.readAllStandardOutput()).section(u'\n', 0, 0);

    // In English the expected first line is the source text itself, with %1 filled in below.
    QString wanted = QStringLiteral("Usage: %1 [options] [FILE]");
    if (expected != u"en") {
        QTranslator translation;
        // For other languages the expected text comes from loading quendle_<code> from
        // QUENDLE_QM_DIR, e.g. quendle_pt_BR for the Brazilian row.
        QVERIFY(translation.load(
            QStringLiteral("quendle_") + expected, QStringLiteral(QUENDLE_QM_DIR)));
        wanted = translation.translate("CommandLine", "Usage: %1 [options] [FILE]");
        // A translation equal to the English text would let a wrong language choice pass, so the
        // row fails if the file has no distinct entry.
        QVERIFY(!wanted.isEmpty() && wanted != QStringLiteral("Usage: %1 [options] [FILE]"));
    }
    // arg() fills %1 with the program's name, giving "Usage: quendle [options] [FILE]" in English.
    QCOMPARE(usage, wanted.arg(QStringLiteral("quendle")));
}

namespace {

struct Run
{
    // Stays -1 when the program does not finish within 60 seconds, because runProgram then returns
    // a default Run.
    int status = -1;
    QString output;
    QString errors;
};

// The program under LANG (and LANGUAGE, where given), as a person starts it.
Run runProgram(const QString& lang, const QString& languages, const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    if (!languages.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), languages);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUENDLE_PROGRAM), arguments);
    // A timeout returns empty output and errors along with status -1, so the caller's comparisons
    // fail.
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
        QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

// Mistakes Qt's parser finds while it reads the command line, said in the person's language
// (Qt's own translation has them), with ours around them.
void TestTranslationLookup::usageErrorsSpeakThePersonsLanguage_data()
{
    // Rows give LANG, an optional LANGUAGE, arguments that lack a value, and the exact standard
    // error expected.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errors");

    QTest::newRow("English") << "C.UTF-8"
                             << "" << QStringList{"--data"}
                             << "quendle: Missing value after '--data'.\n"
                                "Try 'quendle --help' for more information.\n";
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "" << QStringList{"--data"}
                            << "quendle: Nach '--data' fehlt der Wert.\n"
                               "'quendle --help' liefert weitere Informationen.\n";
    // LANGUAGE alone selects German even under a C locale.
    QTest::newRow("German by LANGUAGE") << "C.UTF-8"
                                        << "de" << QStringList{"-style"}
                                        << "quendle: Nach '-style' fehlt der Wert.\n"
                                           "'quendle --help' liefert weitere Informationen.\n";
    // The French text uses no-break spaces before the colon and inside the guillemets, which must
    // match exactly.
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "" << QStringList{"--sheet"}
                            << "quendle\u00a0: Valeur manquante apr\u00e8s \"--sheet\".\n"
                               "Essayez \u00ab\u00a0quendle --help\u00a0\u00bb pour plus "
                               "d'informations.\n";
    QTest::newRow("Chinese") << "zh_CN.UTF-8"
                             << "" << QStringList{"--data"}
                             << "quendle\uff1a\u201c--data\u201d\u4e4b\u540e\u7f3a\u5c11\u503c"
                                "\u3002\n\u8bf7\u5c1d\u8bd5\u6267\u884c\u201cquendle --help"
                                "\u201d\u6765\u83b7\u53d6\u66f4\u591a\u4fe1\u606f\u3002\n";
}

void TestTranslationLookup::usageErrorsSpeakThePersonsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, languages);
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);

    const Run run = runProgram(lang, languages, arguments);
    QCOMPARE(run.errors, errors);
    // Status 2 is the usage-error status, distinct from the 0 of a normal answer.
    QCOMPARE(run.status, 2);
}

// A Chinese report in a terminal: a Chinese character takes two columns, and the columns of
// the item table line up so. Values as R's psych::alpha gives them.
void TestTranslationLookup::chineseDataTableLinesUp()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("scores.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Six respondents and three items named by one Chinese character, three Chinese characters and
    // "q3"; the first column, id, is not an item. Item one's mean is (1+2+3+4+5+2)/6 = 2.83 and
    // q3's is (2+3+3+5+4+2)/6 = 3.17.
    file.write(QStringLiteral("id,\u7532,\u4e59\u4e59\u4e59,q3\np1,1,2,2\np2,2,2,3\np3,3,4,3\n"
                              "p4,4,3,5\np5,5,5,4\np6,2,1,2\n")
                   .toUtf8());
    file.close();

    const Run run = runProgram(
        QStringLiteral("zh_CN.UTF-8"), QString(), {QStringLiteral("--data"), file.fileName()});
    // Nothing may be written to standard error, so the data file must be read without complaint.
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.status, 0);
    const QStringList lines = run.output.split(u'\n');
    // Item, mean, SD, corrected item-total r, alpha if deleted, missing %, reversed.
    const qsizetype header = lines.indexOf(
        QStringLiteral("\u9898\u76ee    \u5e73\u5747\u6570  \u6807\u51c6\u5dee  \u6821\u6b63"
                       "\u7684\u9898\u603b\u76f8\u5173  \u5220\u9664\u8be5\u9898\u540e\u7684"
                       "\u03b1  \u7f3a\u5931 %  \u53cd\u5411\u8ba1\u5206"));
    QVERIFY2(header >= 0, qPrintable(run.output));
    // The item column pads to ten display columns: one Chinese character (2 columns) plus 8
    // spaces, three (6 columns) plus 4, and "q3" (2 columns) plus 8.
    QCOMPARE(lines.mid(header + 1, 3),
        QStringList({
            QStringLiteral("\u7532        2.83    1.47           .9187          .7381     0.0"),
            QStringLiteral(
                "\u4e59\u4e59\u4e59    2.83    1.47           .7519          .8958     0.0"),
            QStringLiteral("q3        3.17    1.17           .7523          .8983     0.0"),
        }));
}

// The help in each language in a terminal of 80 columns, a Chinese character taking two.
void TestTranslationLookup::helpFitsATerminal_data()
{
    QTest::addColumn<QString>("lang");
    // Each row is a LANG under which the help is printed; C.UTF-8 gives the English help.
    for (const char* lang :
        {"C.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "pt_BR.UTF-8", "zh_CN.UTF-8"})
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

void TestTranslationLookup::helpFitsATerminal()
{
    QFETCH(QString, lang);
    const Run run = runProgram(lang, QString(), {QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.output.split(u'\n');
    // More than 20 lines guards against a help that is missing or cut short passing the width
    // check trivially.
    QVERIFY(lines.size() > 20);
    // The width is counted in display columns, not characters, so a line of 45 Chinese characters
    // is 90 columns and fails.
    for (const QString& line : lines)
        QVERIFY2(displayWidth(line) <= 80, qPrintable(line));
}

// QTEST_MAIN makes the application object before the cases run, which initTestCase needs for
// installTranslator.
QTEST_MAIN(TestTranslationLookup)
#include "tst_translationlookup.moc"
