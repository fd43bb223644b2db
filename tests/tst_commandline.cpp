/*
 * Checks the program's command line from end to end. Each test builds a CommandLine from an
 * argument list and calls answer() with two text streams. It then compares the status, what
 * reached each stream and, for --data, the JSON or text report, against numbers worked out here or
 * reference values from R. An empty optional means no answer, so the program goes on to start; 0
 * is a result and 2 a refusal. Helpers in anonymous namespaces write score tables into the shared
 * temporary folder, run the command line and parse its JSON. Further tests call JsonWriter,
 * displayWidth, paddedToWidth, ItemNames and QuietStreams directly.
 */
#include "CommandLine.h"
#include "DisplayWidth.h"
#include "ItemNames.h"
#include "JsonWriter.h"
#include "LengthPlanner.h"
#include "ProductVersion.h"
#include "QuietStreams.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// QTest runs each private slot as a test; a slot ending in _data runs first and fills the rows
// that its partner fetches, one run per row.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void calculates_data();
    void calculates();
    void helpNamesTheOptions();
    void helpExamplesPrintWhatTheySay();
    void helpGivesTheItemsRangeTaken();
    void opensAFile_data();
    void opensAFile();
    void jsonNumbersReadBack_data();
    void jsonNumbersReadBack();
    void jsonTextsReadBack_data();
    void jsonTextsReadBack();
    void dataJsonHasItsKeysInOrder();
    void dataAgreesWithTheTextbook_data();
    void dataAgreesWithTheTextbook();
    void dataPlansTheItemsOverTheInterval();
    void dataPrintsTheReport();
    void dataGivesWhatRGivesBeyondAlpha_data();
    void dataGivesWhatRGivesBeyondAlpha();
    void dataPrintsWhatRGivesBeyondAlpha_data();
    void dataPrintsWhatRGivesBeyondAlpha();
    void dataGivesTheTotalsRange_data();
    void dataGivesTheTotalsRange();
    void displayWidthCountsTerminalColumns_data();
    void displayWidthCountsTerminalColumns();
    void dataTablesLineUpInATerminal();
    void dataRefuses_data();
    void dataRefuses();
    void dataRefusesAPipeWithoutOpeningIt();
    void dataReadsTheSheetAsked_data();
    void dataReadsTheSheetAsked();
    void dataNotesATitleRow();

    void dataReadsPeoplesFiles();
    void dataNamesUndeclaredCodes();
    void dataItemsTakeALeftOutColumn();
    void dataReversesOnTheScaleGiven();
    void dataRefusesMissingAndScale_data();
    void dataRefusesMissingAndScale();

    void dataTakesItemsByRangeAndQuotedName_data();
    void dataTakesItemsByRangeAndQuotedName();
    void dataPrintsNamesWithoutControlCharacters();
    void itemNamesResolveAgainstTheColumns_data();
    void itemNamesResolveAgainstTheColumns();
    void aNameOfManyDashesTakesLittleMemory();
    void quietStreamsHoldBackWhatLibrariesWrite();
    void dataScoresAnswersFromAKey_data();
    void dataScoresAnswersFromAKey();
    void dataRefusesAKey_data();
    void dataRefusesAKey();

private:
    // One temporary folder for the whole run, removed with the test object. Tests write files into
    // it under fixed names, so a test that reuses a name overwrites what an earlier one left.
    QTemporaryDir m_folder;
};

// No application object exists in this test: the command line is read before there is one.
void TestCommandLine::answers_data()
{
    // Each row gives the arguments after the program path, the status answer() should give, the
    // first line on standard output, the whole of standard error, and whether the arguments pick a
    // Qt platform.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the program starts
    QTest::addColumn<QString>("firstOutputLine");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("choosesPlatform");

    // The line that follows every refusal of the options' syntax; status 2 and this hint come
    // together in these rows.
    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    const QString usage = QStringLiteral("Usage: quendle [options] [FILE]");
    // Built from product::kVersion, so the expected line follows whatever version is compiled in.
    const QString version = QStringLiteral("Quendle ") + QString::fromLatin1(product::kVersion);

    // Nothing asked: no answer and nothing printed, so the run goes on to open its window.
    QTest::newRow("no arguments") << QStringList() << -1 << QString() << QString() << false;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString() << false;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString() << false;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString() << false;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString() << false;
    // A single dash before a long name is taken as well, the way Qt's own options are written.
    QTest::newRow("-version, Qt's one-dash style")
        << QStringList{"-version"} << 0 << version << QString() << false;
    // --version still answers beside a Qt option, and choosesPlatform() still reports the
    // -platform given.
    QTest::newRow("--version beside a Qt option")
        << QStringList{"-platform", "offscreen", "--version"} << 0 << version << QString() << true;
    // The hint points to --help; standard output stays empty, so a script reads no result.
    QTest::newRow("unknown long option")
        << QStringList{"--frobnicate"} << 2 << QString()
        << "quendle: unknown option '--frobnicate'\n" + hint << false;
    // Only the option's name is quoted, cut at the '=' before its value.
    QTest::newRow("unknown option with a value")
        << QStringList{"--colour=blue"} << 2 << QString()
        << "quendle: unknown option '--colour'\n" + hint << false;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << "quendle: unknown option '-x'\n" + hint << false;
    // --help does not cut the reading short: an unknown option anywhere in the line is refused
    // with status 2.
    QTest::newRow("unknown option after --help")
        << QStringList{"--help", "--frobnicate"} << 2 << QString()
        << "quendle: unknown option '--frobnicate'\n" + hint << false;
    QTest::newRow("a file to open")
        << QStringList{"scores.txt"} << -1 << QString() << QString() << false;
    // One file at most: the second positional argument is the one named in the message.
    QTest::newRow("two files") << QStringList{"a.csv", "b.csv"} << 2 << QString()
                               << "quendle: unexpected argument 'b.csv'\n" + hint << false;
    // A file cannot be opened beside a calculation; the file is named as unexpected, not the
    // options.
    QTest::newRow("a file beside a calculation")
        << QStringList{"-r", ".4", "-k", "2", "a.csv"} << 2 << QString()
        << "quendle: unexpected argument 'a.csv'\n" + hint << false;
    QTest::newRow("a file beside --data")
        << QStringList{"--data", "a.csv", "b.csv"} << 2 << QString()
        << "quendle: unexpected argument 'b.csv'\n" + hint << false;
    // --json and --sheet are only meaningful for a --data report and are refused without it.
    QTest::newRow("--json without --data")
        << QStringList{"--json"} << 2 << QString()
        << "quendle: --json goes with --data only\n" + hint << false;
    QTest::newRow("--sheet without --data")
        << QStringList{"--sheet", "2"} << 2 << QString()
        << "quendle: --sheet goes with --data only\n" + hint << false;
    // --help wins over --data: the usage is printed with status 0, and the file is not read.
    QTest::newRow("--help beside --data")
        << QStringList{"--data", "a.csv", "--help"} << 0 << usage << QString() << false;
    // A Qt option that takes a value, given without one, is refused with status 2 like an unknown
    // option.
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << 2 << QString()
        << "quendle: Missing value after '-style'.\n" + hint << false;
    // Both -platform and --platform pick the platform without answering: the window is still to
    // start.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << -1 << QString()
                               << QString() << true;
    QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << -1 << QString() << QString()
                                << true;
    // Qt's window and style options with their values pass through. No value is taken for a file,
    // and none of these options picks the platform.
    QTest::newRow("Qt's window and style options") << QStringList{"-style", "fusion", "-geometry",
        "500x400+10+10", "-qwindowtitle", "Q", "-reverse", "-display", ":1", "-name", "quendle"}
                                                   << -1 << QString() << QString() << false;
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, firstOutputLine);
    QFETCH(QString, errors);
    QFETCH(bool, choosesPlatform);

    // The first element stands for the program path, as argv[0] does; only the rest are read as
    // options.
    const CommandLine commandLine(QStringList{"/usr/bin/quendle"} + arguments);
    QString output;
    QString errorOutput;
    QTextStream out(&output);
    QTextStream err(&errorOutput);
    // Results go to out and messages to err; an empty optional is the run that gives no answer.
    const std::optional<int> answer = commandLine.answer(out, err);

    // value_or(-1) turns the empty optional into the -1 that the rows use for "starts".
    QCOMPARE(answer.value_or(-1), status);
    // Only the first line is compared, so the help text can grow without breaking these rows; an
    // empty output gives an empty first line.
    QCOMPARE(output.section(QLatin1Char('\n'), 0, 0), firstOutputLine);
    // Whatever is printed ends in a newline, so a shell prompt never follows on the same line.
    QCOMPARE(output.isEmpty() || output.endsWith(QLatin1Char('\n')), true);
    QCOMPARE(errorOutput, errors);
    QCOMPARE(commandLine.choosesPlatform(), choosesPlatform);
    // Known beforehand, so that an application object is made only for a run that answers.
    QCOMPARE(commandLine.answers(), status != -1);
}

void TestCommandLine::calculates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    // These range messages carry no "quendle:" prefix and no hint: the values parse but lie
    // outside what the calculation takes.
    const QString changeRange = QStringLiteral("Proportional change must range from .01 to 100.\n");
    const QString currentRange
        = QStringLiteral("Current reliability must range from .01 to .99.\n");
    const QString modifiedRange
        = QStringLiteral("Modified test reliability must range from .01 to .99.\n");
    // Printed when the values given make neither calculation, such as a reliability alone, no
    // reliability, or a negative one.
    const QString instructions = QStringLiteral(
        "Enter reliability of original test and proportion change to get reliability of modified "
        "test. Alternatively, enter reliability of original and modified tests to get proportion "
        "change needed.\n");
    // --items is refused without --target, and also beside --length.
    const QString itemsWithTarget = "quendle: --items goes with --target only\n" + hint;
    // The upper bound comes from kMaxItems, so the message follows the constant. The refused value
    // is quoted exactly as typed.
    const auto itemsRange = [&](const QString& value) {
        return QStringLiteral("quendle: --items takes a whole number from 1 to %1, not '%2'\n")
                   .arg(kMaxItems)
                   .arg(value)
            + hint;
    };
    // A value is the whole argument: what the fields would read in part is refused, named.
    const auto notReliability = [&](const QString& value) {
        return "quendle: --reliability takes a number such as .40, not '" + value + "'\n" + hint;
    };
    const auto notLength = [&](const QString& value) {
        return "quendle: --length takes a number or a fraction such as 2, .5 or 60/20, not '"
            + value + "'\n" + hint;
    };
    const auto notTarget = [&](const QString& value) {
        return "quendle: --target takes a number such as .90, not '" + value + "'\n" + hint;
    };
    // Both numbers follow kMaxItems, so the rows below test the exact edge whatever its value.
    const QString mostItems = QString::number(kMaxItems);
    const QString pastMostItems = QString::number(kMaxItems + 1);
    // A result row: status 0, the text plus a newline on standard output, and nothing on standard
    // error.
    const auto result = [](const char* name, const QStringList& arguments, const char* text) {
        QTest::newRow(name) << arguments << 0 << QString::fromLatin1(text) + u'\n' << QString();
    };
    // A refusal row: status 2, nothing on standard output, and the whole message on standard
    // error.
    const auto refused = [](const char* name, const QStringList& arguments, const QString& text) {
        QTest::newRow(name) << arguments << 2 << QString() << text;
    };

    // clang-format off
    result("forward", {"--reliability", ".40", "--length", "2"}, ".5714");
    // Spearman-Brown forward: .40 at twice the length gives 2 × .40 / (1 + .40) = .80 / 1.40 =
    // .5714. It is printed to four decimals with no leading zero.
    result("forward, short forms", {"-r", ".40", "-k", "2"}, ".5714");
    // Backward: the factor that lifts .34 to .51 is .51 × .66 / (.34 × .49) = .3366 / .1666 =
    // 2.0204. It is printed to two decimals as 2.02.
    result("backward", {"--reliability", ".34", "--target", ".51"}, "2.02");
    result("backward, short forms", {"-r", ".34", "-t", ".51"}, "2.02");
    // With --items the factor is multiplied by the items and rounded up. .90 × .30 / (.70 × .10) =
    // 3.857, times 20 is 77.14, so 78.
    result("whole items", {"--reliability", ".70", "--target", ".90", "--items", "20"}, "78");
    result("whole items, short forms", {"-r", ".70", "-t", ".90", "-n", "20"}, "78");
    // A product that lands on a whole number stays there. .40 × .90 / (.10 × .60) = 6, times 10 is
    // exactly 60, not 61.
    result("whole items at a tie", {"-r", ".10", "-t", ".40", "-n", "10"}, "60");
    // A target below the current reliability shortens the test: the factor .50 × .20 / (.80 × .50)
    // = .25, times 20, gives 5.
    result("whole items, shorter test", {"-r", ".80", "-t", ".50", "-n", "20"}, "5");
    // Given both --length and --target, the forward calculation is made and the target goes
    // unused.
    result("forward wins over target", {"-r", ".40", "-k", "2", "-t", ".99"}, ".5714");
    result("values after =", {"--reliability=.40", "--length=2"}, ".5714");
    // A decimal comma is read as a point in the reliability and the target alike.
    result("comma", {"-r", "0,40", "-k", "2"}, ".5714");
    result("comma in the target", {"-r", "0,34", "-t", "0,51"}, "2.02");
    // A length may be a fraction. 1/2 gives .5 × .40 / (1 − .5 × .40) = .20 / .80 = .2500.
    result("fraction", {"-r", ".40", "-k", "1/2"}, ".2500");
    // 60/20 is a factor of 3: 1.20 / 1.80 = .6667; with decimal commas, 1,5/0,5 is also 3.
    result("fraction of 20 items to 60", {"-r", ".40", "-k", "60/20"}, ".6667");
    result("fraction with commas", {"-r", ".40", "-k", "1,5/0,5"}, ".6667");
    // A length of 0 counts as no length: the target is used instead, and the result matches the
    // backward row.
    result("zero change leaves the target", {"-r", ".34", "-k", "0", "-t", ".51"}, "2.02");
    result("beside Qt's options", {"-platform", "offscreen", "-r", ".40", "-k", "2"}, ".5714");
    // One item still takes the rounding up: a factor of 3.857 gives 4 items.
    result("items at their least", {"-r", ".70", "-t", ".90", "-n", "1"}, "4");
    // The most items taken. The factor .50 × .10 / (.90 × .50) = .1111, times 100000, is 11111.1,
    // rounded up to 11112.
    result("items at their most", {"-r", ".90", "-t", ".50", "-n", "100000"}, "11112");
    // A leading plus sign, a point with no digits after it and leading zeros are all read as plain
    // numbers.
    result("plus sign", {"-r", "+.40", "-k", "+2"}, ".5714");
    result("point with nothing after it", {"-r", ".40", "-k", "2."}, ".5714");
    result("leading zeros", {"-r", "000.40", "-k", "002"}, ".5714");

    // The change must lie from .01 to 100; 150 is refused, and so is 300/2, which the fraction
    // also works out to 150.
    refused("change out of range", {"-r", ".40", "-k", "150"}, changeRange);
    refused("fraction out of range", {"-r", ".40", "-k", "300/2"}, changeRange);
    // With both values out of range, the change's message comes, so the change is checked before
    // the reliability.
    refused("change checked first", {"-r", "1", "-k", "150"}, changeRange);
    refused("reliability out of range", {"-r", "1", "-k", "2"}, currentRange);
    // --reliability takes no fraction: 1/2 is a syntax refusal with the hint, not a range message.
    refused("reliability takes no fraction", {"-r", "1/2", "-k", "2"}, notReliability("1/2"));
    // A target of 1 is outside .01 to .99, with or without --items.
    refused("target out of range", {"-r", ".5", "-t", "1"}, modifiedRange);
    refused("target out of range with items", {"-r", ".5", "-t", "1", "-n", "20"}, modifiedRange);
    // Without a reliability together with a length or a target, the instructions are printed
    // instead of a syntax message; a negative reliability gets them too.
    refused("reliability alone", {"-r", ".40"}, instructions);
    refused("no reliability", {"-k", "2"}, instructions);
    refused("target and items without reliability", {"-t", ".9", "-n", "20"}, instructions);
    refused("negative reliability", {"-r", "-.5", "-k", "2"}, instructions);
    // .99 × .99 / (.01 × .01) = 9801, times 20 is 196020. That is past kMaxItems, so the count is
    // refused rather than printed.
    refused("more items than the most", {"-r", ".01", "-t", ".99", "-n", "20"},
        "More than " + mostItems + " items would be needed.\n");

    // Exponents, hexadecimal, infinity, a signed divisor, a second point or slash, and spaces
    // anywhere are refused as syntax. The whole argument is quoted back.
    refused("exponent", {"-r", ".40", "-k", "1e-2"}, notLength("1e-2"));
    refused("exponent in the reliability", {"-r", "4e-1", "-k", "2"}, notReliability("4e-1"));
    refused("letters after the number", {"-r", "0.5abc", "-k", "2"}, notReliability("0.5abc"));
    refused("letters after the target", {"-r", ".40", "-t", ".90x"}, notTarget(".90x"));
    refused("two slashes", {"-r", ".40", "-k", "1/2/3"}, notLength("1/2/3"));
    refused("space before", {"-r", " .5", "-k", "2"}, notReliability(" .5"));
    refused("space after", {"-r", ".5", "-k", "2 "}, notLength("2 "));
    refused("space inside", {"-r", ".40", "-t", ". 90"}, notTarget(". 90"));
    refused("two points", {"-r", ".4.0", "-k", "2"}, notReliability(".4.0"));
    // The target, like the reliability, takes no fraction; only --length does.
    refused("target takes no fraction", {"-r", ".40", "-t", "9/10"}, notTarget("9/10"));
    refused("signed divisor", {"-r", ".40", "-k", "1/-2"}, notLength("1/-2"));
    refused("hexadecimal", {"-r", ".40", "-k", "0x2"}, notLength("0x2"));
    refused("infinity", {"-r", ".40", "-k", "inf"}, notLength("inf"));
    // The target's syntax is checked even where the forward calculation would leave the target
    // unused.
    refused("wrong even where the field would be right",
        {"-r", ".40", "-k", "2", "-t", ".9 "}, notTarget(".9 "));
    // A value after '=' gets the same whole-argument check as a separate one.
    refused("values after = too", {"--reliability=.40x", "--length=2"}, notReliability(".40x"));
    // An empty value counts as given but malformed, not as missing.
    refused("empty value", {"-r", "", "-k", "2"}, notReliability(""));
    refused("lone slash", {"-r", ".40", "-k", "/"}, notLength("/"));
    refused("nothing after the slash", {"-r", ".40", "-k", "1/"}, notLength("1/"));
    refused("nothing before the slash", {"-r", ".40", "-k", "/2"}, notLength("/2"));
    // A zero divisor is refused as syntax before any division is made.
    refused("over zero", {"-r", ".40", "-k", "1/0"}, notLength("1/0"));

    // --items takes a whole number from 1 to kMaxItems. Zero, a fraction, a sign, a word, an empty
    // value and a number too large for any integer type all get the same message.
    refused("items zero", {"-r", ".70", "-t", ".90", "-n", "0"}, itemsRange("0"));
    refused("items past the most", {"-r", ".70", "-t", ".90", "-n", pastMostItems},
        itemsRange(pastMostItems));
    refused("items far past the most", {"-r", ".70", "-t", ".90", "-n", "99999999999999999999"},
        itemsRange("99999999999999999999"));
    refused("items not whole", {"-r", ".70", "-t", ".90", "-n", "20.5"}, itemsRange("20.5"));
    refused("items negative", {"-r", ".70", "-t", ".90", "-n", "-20"}, itemsRange("-20"));
    refused("items a word", {"-r", ".70", "-t", ".90", "-n", "twenty"}, itemsRange("twenty"));
    refused("items empty", {"-r", ".70", "-t", ".90", "-n", ""}, itemsRange(""));
    refused("items without target", {"-r", ".70", "-n", "20"}, itemsWithTarget);
    refused("items with length", {"-r", ".70", "-k", "2", "-t", ".9", "-n", "20"}, itemsWithTarget);
    refused("items alone", {"-n", "20"}, itemsWithTarget);
    // -k as the last argument has nothing after it to take.
    refused("option without its value", {"-r", ".40", "-k"},
        "quendle: Missing value after '-k'.\n" + hint);
    // clang-format on
}

// Results on standard output, messages on standard error, as a script in a pipe needs them.
void TestCommandLine::calculates()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // A full program path here, a bare name in answerTo(); only the arguments after it matter to
    // the answer.
    const CommandLine commandLine(QStringList{"/usr/bin/quendle"} + arguments);
    QString printed;
    QString errorOutput;
    QTextStream out(&printed);
    QTextStream err(&errorOutput);
    QCOMPARE(commandLine.answer(out, err).value_or(-1), status);
    // The whole of standard output is compared, so the result is the only thing printed.
    QCOMPARE(printed, output);
    QCOMPARE(errorOutput, errors);
    QCOMPARE(commandLine.answers(), status != -1);
}

namespace {

// What one run gave: the status, with -1 for an empty optional, and each stream caught as text.
struct Answer
{
    int status = -1;
    QString output;
    QString errors;
};

// Builds a fresh CommandLine with a bare program name before the arguments, and catches both
// streams into the returned Answer.
Answer answerTo(const QStringList& arguments)
{
    Answer answer;
    QTextStream out(&answer.output);
    QTextStream err(&answer.errors);
    answer.status = CommandLine(QStringList{"quendle"} + arguments).answer(out, err).value_or(-1);
    return answer;
}

} // namespace

void TestCommandLine::helpNamesTheOptions()
{
    // The help must name each option with its short and long form, the way a person would look
    // them up.
    const QString output = answerTo({"--help"}).output;
    QVERIFY2(output.contains(QLatin1String("-h, --help")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("-v, --version")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("-platform")), qPrintable(output));
    for (const char* line :
        {"-r, --reliability R", "-k, --length K", "-t, --target R", "-n, --items N"})
        QVERIFY2(output.contains(QLatin1String(line)), line);
    // Each line is shorter than 80 UTF-16 units, so it fits a terminal of 80 columns.
    for (const QString& line : output.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 80, qPrintable(line));
    // The --data options are listed with the form of their arguments.
    for (const char* line : {"--data FILE", "--items A,B,...", "--reverse A,...", "--target R",
             "--json", "--sheet NAME|N", "--key FILE"})
        QVERIFY2(output.contains(QLatin1String(line)), line);
    // Short enough to read in a terminal of 40 lines without scrolling back.
    QVERIFY2(output.count(QLatin1Char('\n')) <= 38, "the usage stays short");
}

// Each example in the help, run as a person would copy it, prints what the help says.
void TestCommandLine::helpExamplesPrintWhatTheySay()
{
    const QString output = answerTo({"--help"}).output;
    // The regex matches indented lines of the form "quendle ARGS prints RESULT". The lazy group
    // stops at the first run of spaces before "prints", and the result is a single word.
    static const QRegularExpression example(
        QStringLiteral("^ +quendle (.+?) +prints (\\S+)$"), QRegularExpression::MultilineOption);
    QStringList options;
    for (auto match = example.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Arguments are split on single spaces, as a shell would split them, so an example must
        // hold no quotes and no value with a space.
        const QStringList arguments = found.captured(1).split(QLatin1Char(' '));
        const Answer answer = answerTo(arguments);
        QCOMPARE(answer.errors, QString());
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.output, found.captured(2) + u'\n');
        // Anything that starts with '-' counts as an option, so examples must not use negative
        // values.
        for (const QString& argument : arguments) {
            if (argument.startsWith(u'-') && !options.contains(argument))
                options << argument;
        }
    }
    // One example at least for each option of the calculation.
    options.sort();
    // The options collected must be exactly these four, so the examples use only short forms and
    // together cover them all.
    QCOMPARE(options, QStringList({"-k", "-n", "-r", "-t"}));
}

// The range of items the help gives is the one the option takes.
void TestCommandLine::helpGivesTheItemsRangeTaken()
{
    const QString output = answerTo({"--help"}).output;
    // The first "(N to M)" in the help is taken as the range of --items.
    static const QRegularExpression range(QStringLiteral("\\((\\d+) to (\\d+)\\)"));
    const QRegularExpressionMatch found = range.match(output);
    QVERIFY2(found.hasMatch(), qPrintable(output));
    const long least = found.captured(1).toLong();
    const long most = found.captured(2).toLong();
    // With the reliability equal to the target, the factor is 1 (.50 × .50 / (.50 × .50)). N items
    // then need exactly N, which tests the bounds without arithmetic.
    const auto items = [](long count) {
        return answerTo({"-r", ".50", "-t", ".50", "-n", QString::number(count)});
    };
    for (const long taken : {least, most}) {
        const Answer answer = items(taken);
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.output, QString::number(taken) + u'\n');
    }
    // One below the least and one past the most are refused, and the message gives the same bounds
    // as the help.
    for (const long refused : {least - 1, most + 1}) {
        const Answer answer = items(refused);
        QCOMPARE(answer.status, 2);
        QVERIFY2(answer.errors.contains(QStringLiteral("from %1 to %2").arg(least).arg(most)),
            qPrintable(answer.errors));
    }
}

// A file named on its own is opened once the program is up; beside an answer it is refused
// (answers_ above).
void TestCommandLine::opensAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("a file") << QStringList{"scores.csv"} << "scores.csv";
    QTest::newRow("after Qt's options")
        << QStringList{"-style", "fusion", "-reverse", "My Scores.ods"} << "My Scores.ods";
    // After "--", an argument that starts with '-' is a file name, not an option.
    QTest::newRow("after --") << QStringList{"--", "-scores.csv"} << "-scores.csv";
    // "fusion" is taken as the value of -style, so no file is left to open.
    QTest::newRow("a Qt option's value is no file") << QStringList{"-style", "fusion"} << QString();
}

void TestCommandLine::opensAFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    const CommandLine commandLine(QStringList{"quendle"} + arguments);
    QString output;
    QTextStream out(&output);
    // out serves as both streams, so the empty check covers results and messages alike: a file to
    // open is no answer.
    QCOMPARE(commandLine.answer(out, out), std::nullopt);
    QCOMPARE(output, QString());
    QCOMPARE(commandLine.fileToOpen(), file);
}

namespace {

// A locale for the C library while it lives (none named: the one in force), so that a
// decimal comma there would show in a number written or read.
class LocaleInForce
{
public:
    // The string that setlocale returns is copied at once, because a later call may overwrite it.
    // An empty name leaves the locale as it is and counts as ok.
    explicit LocaleInForce(const QByteArray& name)
        : m_before(std::setlocale(LC_ALL, nullptr))
        , m_ok(name.isEmpty() || std::setlocale(LC_ALL, name.constData()))
    { }
    // Puts the saved locale back when the scope ends, so one test's locale does not carry into the
    // next.
    ~LocaleInForce() { std::setlocale(LC_ALL, m_before.constData()); }
    // False when the system lacks the locale asked for. The tests then fail rather than quietly
    // run under the locale in force.
    bool ok() const { return m_ok; }

private:
    QByteArray m_before;
    bool m_ok;
};

} // namespace

void TestCommandLine::jsonNumbersReadBack_data()
{
    QTest::addColumn<QByteArray>("locale");
    // The C locale formats with a decimal point, de_DE.UTF-8 with a comma. A writer that formats
    // through the C library's locale would fail the second row.
    for (const char* locale : {"C", "de_DE.UTF-8"})
        QTest::newRow(locale) << QByteArray(locale);
}

// Numbers are written unrounded: a JSON reader gets the very same double back, whatever the
// locale; what is not finite, or absent, is null.
void TestCommandLine::jsonNumbersReadBack()
{
    QFETCH(QByteArray, locale);
    const LocaleInForce inForce(locale);
    QVERIFY2(inForce.ok(), locale.constData());

    // One third and minus two thirds need 17 significant digits. 1e21 and 5e-324 need an exponent,
    // max is the largest finite double, and there is a signed zero and a whole number.
    const std::vector<double> numbers = {0.7355, 0.1, 1.0 / 3, -2.0 / 3, 1e-5, 123456789.125, 1e21,
        5e-324, std::numeric_limits<double>::max(), 0.0, -0.0, 3.0};
    JsonWriter json;
    json.beginArray();
    for (const double number : numbers)
        json.value(number);
    // NaN, infinity, an empty optional and then a long follow the twelve doubles, so the array
    // holds numbers.size() + 4 values.
    json.value(std::numeric_limits<double>::quiet_NaN());
    json.value(std::numeric_limits<double>::infinity());
    json.value(std::optional<double>());
    // The long overload writes an integer, read back with toInteger().
    json.value(-12L);
    json.endArray();

    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromStdString(json.text()), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), qsizetype(numbers.size() + 4));
    // Each double is compared exactly, so any rounding made in writing would fail here.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        QVERIFY2(array[qsizetype(i)].isDouble(), json.text().c_str());
        QCOMPARE(array[qsizetype(i)].toDouble(), numbers[i]);
    }
    // The three values after the doubles (NaN, infinity and the empty optional) must read as JSON
    // null.
    for (qsizetype i = qsizetype(numbers.size()); i < qsizetype(numbers.size()) + 3; ++i)
        QVERIFY2(array[i].isNull(), json.text().c_str());
    QCOMPARE(array.last().toInteger(), -12);
    // The shortest form, not seventeen digits: what a person reading the output sees.
    for (const char* line : {"\n  0.7355,\n", "\n  0.1,\n", "\n  3,\n"})
        QVERIFY2(json.text().find(line) != std::string::npos, json.text().c_str());
}

void TestCommandLine::jsonTextsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("q01");
    QTest::newRow("empty") << QString();
    QTest::newRow("quotes and backslashes") << QStringLiteral("say \"yes\" \\ or \\\"no\"");
    QTest::newRow("line breaks and tabs") << QStringLiteral("a\nb\r\nc\td");
    // Five UTF-16 units, including an embedded NUL, with the length given so the NUL is kept. JSON
    // requires characters below U+0020 to be escaped.
    QTest::newRow("control characters") << QString::fromUtf16(u"\u0001\u001f\u007f\u0000x", 5);
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Frage ü 問題 😀");
    // U+2028 and U+2029 are valid inside a JSON string but end lines in some readers.
    QTest::newRow("line separators") << QString::fromUtf16(u"a\u2028b\u2029c");
    // A high surrogate with no low one after it, which has no UTF-8 form.
    QTest::newRow("a lone surrogate") << QString::fromUtf16(u"x\xd800y", 3);
}

// Any item name or path makes valid JSON that reads back as the text.
void TestCommandLine::jsonTextsReadBack()
{
    QFETCH(QString, text);

    // The same text as a member's value and twice in an array, so the commas and nesting around
    // escaped strings are checked too.
    JsonWriter json;
    json.beginObject();
    json.key("name");
    json.value(text);
    json.key("names");
    json.beginArray();
    json.value(text);
    json.value(text);
    json.endArray();
    json.endObject();

    QJsonParseError error;
    const QJsonObject object
        = QJsonDocument::fromJson(QByteArray::fromStdString(json.text()), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError,
        qPrintable(error.errorString() + u'\n' + QString::fromStdString(json.text())));
    // A lone surrogate is no character: it stands as U+FFFD.
    const QString expected = QString::fromUtf8(text.toUtf8());
    QCOMPARE(object.value(QLatin1String("name")).toString(), expected);
    QCOMPARE(object.value(QLatin1String("names")).toArray(), QJsonArray({expected, expected}));
    // The whole output, decoded from UTF-8, is valid UTF-16, so no unpaired surrogate makes its
    // way into it.
    QVERIFY(QString::fromUtf8(QByteArray::fromStdString(json.text())).isValidUtf16());
}

namespace {

// Scores as rows of a CSV table; NaN is an empty cell.
struct Table
{
    // Item names only; writeTable puts an id column in front of them.
    QStringList names;
    // One vector per person, in the order of names.
    std::vector<std::vector<double>> rows;
};

// Marks an empty cell. It is tested with std::isnan, since a NaN never compares equal to anything,
// itself included.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Six persons, four items and a column of labels.
Table sixPersons(bool missingCell = false)
{
    // Scores from 1 to 5. With missingCell, the third person's score on d is emptied, so that
    // person drops out of any listwise analysis that includes d.
    Table table{{"a", "b", "c", "d"},
        {{1, 2, 2, 3}, {2, 2, 3, 3}, {3, 4, 3, 5}, {4, 3, 5, 4}, {5, 5, 4, 5}, {2, 1, 1, 2}}};
    if (missingCell)
        table.rows[2][3] = kMissing;
    return table;
}

// Forty persons, six items that hang together; the third keyed the other way where asked.
Table fortyPersons(bool thirdReversed = false)
{
    // Six items i1 to i6 over forty generated persons.
    Table table{{"i1", "i2", "i3", "i4", "i5", "i6"}, {}};
    for (int person = 0; person < 40; ++person) {
        std::vector<double> row;
        for (int item = 0; item < 6; ++item)
            row.push_back(1 + (person % 4) + ((7 * person + 13 * item * item + item) % 5));
        if (thirdReversed)
            row[2] = 9 - row[2];
        table.rows.push_back(row);
    }
    return table;
}

// Writes a CSV file with a header "id,<names>" and rows "p1,...", "p2,...". The text id column is
// the one the program is expected to leave out.
QString writeTable(const QTemporaryDir& folder, const QString& name, const Table& table)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // Returns an empty string when the file cannot be opened, which the callers then pass on as
    // the path.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // Names are written unquoted, so a name holding a comma would split into two columns.
    QByteArray text = "id," + table.names.join(QLatin1Char(',')).toUtf8() + '\n';
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        text += "p" + QByteArray::number(qulonglong(row + 1));
        for (const double score : table.rows[row]) {
            text += ',';
            // A NaN leaves the cell empty between its commas. Other scores go through
            // QByteArray::number, which writes a point whatever the C locale.
            if (!std::isnan(score))
                text += QByteArray::number(score);
        }
        text += '\n';
    }
    file.write(text);
    return path;
}

// The reference results, each vector in the order of the items asked.
struct Textbook
{
    // Persons with a score on every chosen item.
    long complete = 0;
    double alpha = 0;
    std::vector<double> means;
    std::vector<double> sds;
    std::vector<double> itemRest;
};

// Arithmetic mean; an empty vector gives 0 / 0, a NaN.
double mean(const std::vector<double>& values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum / double(values.size());
}

// Sample covariance, divided by n − 1, so covariance(x, x) is the variance. x and y must have the
// same length and at least two values.
double covariance(const std::vector<double>& x, const std::vector<double>& y)
{
    const double mx = mean(x);
    const double my = mean(y);
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += (x[i] - mx) * (y[i] - my);
    return sum / double(x.size() - 1);
}

// Cronbach's alpha and the item statistics, two passes over the complete rows, as a textbook
// writes them: alpha = k / (k - 1) * (1 - sum of item variances / variance of the total).
Textbook textbook(const Table& table, const QStringList& items, const QStringList& reversed)
{
    // Each name must be one of table.names: the index found is used as a column without a check.
    std::vector<std::size_t> columns;
    for (const QString& name : items)
        columns.push_back(std::size_t(table.names.indexOf(name)));
    std::vector<std::vector<double>> scores(columns.size());
    // Listwise deletion: a NaN on any chosen item skips the whole row. A NaN on an item not chosen
    // leaves the row in.
    for (const auto& row : table.rows) {
        bool complete = true;
        for (const std::size_t column : columns)
            complete = complete && !std::isnan(row[column]);
        if (!complete)
            continue;
        for (std::size_t i = 0; i < columns.size(); ++i)
            scores[i].push_back(row[columns[i]]);
    }
    // The lowest and highest scores over all chosen items of the complete rows together;
    // scores[0][0] needs at least one complete row.
    double lowest = scores[0][0];
    double highest = lowest;
    for (const auto& item : scores) {
        for (const double score : item) {
            lowest = std::min(lowest, score);
            highest = std::max(highest, score);
        }
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (reversed.contains(items[qsizetype(i)])) {
            // Reversal on the range seen: with scores from 1 to 5, a 2 becomes 1 + 5 − 2 = 4.
            for (double& score : scores[i])
                score = lowest + highest - score;
        }
    }
    Textbook result;
    // Counts the rows kept, which every item's vector shares.
    result.complete = long(scores[0].size());
    // The total per person, summed after reversal, so a reversed item adds its mirrored score.
    std::vector<double> total(scores[0].size(), 0.0);
    double variances = 0;
    for (const auto& item : scores) {
        for (std::size_t person = 0; person < item.size(); ++person)
            total[person] += item[person];
        variances += covariance(item, item);
        result.means.push_back(mean(item));
        result.sds.push_back(std::sqrt(covariance(item, item)));
    }
    // k is the number of items chosen; with one item, k − 1 would be zero.
    const double k = double(scores.size());
    result.alpha = k / (k - 1) * (1 - variances / covariance(total, total));
    // Item-rest r: the total less the item's own score, so the item is not correlated with itself.
    // It is Pearson's r as the covariance over the product of the SDs.
    for (const auto& item : scores) {
        std::vector<double> rest = total;
        for (std::size_t person = 0; person < item.size(); ++person)
            rest[person] -= item[person];
        result.itemRest.push_back(
            covariance(item, rest) / std::sqrt(covariance(item, item) * covariance(rest, rest)));
    }
    return result;
}

// Runs the arguments and parses standard output as JSON. A nonzero status, any text on standard
// error or a parse error gives an empty object and a warning, so callers check isEmpty(). text, if
// given, gets the raw output for tests of key order.
QJsonObject jsonAnswer(const QStringList& arguments, QString* text = nullptr)
{
    const Answer answer = answerTo(arguments);
    if (text)
        *text = answer.output;
    if (answer.status != 0 || !answer.errors.isEmpty()) {
        qWarning("status %d: %s", answer.status, qPrintable(answer.errors));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer.output.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("%s in\n%s", qPrintable(error.errorString()), qPrintable(answer.output));
        return {};
    }
    return document.object();
}

// A relative tolerance of 1e−12 for expected values above 1 in size, and an absolute one below, so
// values near zero are not held to a vanishing bound.
bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
}

} // namespace

// The keys a script reads, in the order they are written, one object whatever the names.
void TestCommandLine::dataJsonHasItsKeysInOrder()
{
    // The forty-person table, with the target planned so that the report holds every member.
    const QString path = writeTable(m_folder, "keys.csv", fortyPersons());
    QString text;
    const QJsonObject report = jsonAnswer({"--data", path, "--target", ".95", "--json"}, &text);
    QVERIFY(!report.isEmpty());

    QStringList topLevel;
    // Two spaces and then a quoted key match only the top level, as nested members are indented
    // further. Order is read from the text because QJsonObject::keys() returns its keys sorted.
    static const QRegularExpression member(
        QStringLiteral("^  \"(\\w+)\":"), QRegularExpression::MultilineOption);
    for (auto match = member.globalMatch(text); match.hasNext();)
        topLevel << match.next().captured(1);
    QCOMPARE(topLevel,
        QStringList({"file", "sheet", "notes", "persons", "complete", "items", "alpha", "alpha_ci",
            "kr20", "alpha_standardized", "lambda2", "omega", "omega_ci", "omega_fault", "total",
            "sem", "inter_item_r", "odd_even", "first_second", "item_statistics", "drop_sequence",
            "left_out", "missing_codes", "labelled_missing", "scale", "warnings", "target"}));
    // keys() is sorted, so this checks which members the total has, not their order.
    QCOMPARE(report.value("total").toObject().keys(), QStringList({"max", "mean", "min", "sd"}));
    QCOMPARE(report.value("inter_item_r").toObject().keys(), QStringList({"max", "mean", "min"}));
    QVERIFY(report.value("drop_sequence").isArray());
    // The file is reported as the path given.
    QCOMPARE(report.value("file").toString(), path);
    // A text file has no sheet, and nothing was noted in reading it.
    QVERIFY(report.value("sheet").isNull());
    QCOMPARE(report.value("notes"), QJsonValue(QJsonArray()));
    QCOMPARE(report.value("persons").toInteger(), 40);
    QCOMPARE(report.value("items").toInteger(), 6);
    QCOMPARE(report.value("alpha_ci").toArray().size(), 2);
    // Both ways of splitting the items into halves report the same four members.
    for (const char* half : {"odd_even", "first_second"}) {
        QCOMPARE(report.value(half).toObject().keys(),
            QStringList({"guttman", "r", "spearman_brown", "spearman_brown_unequal"}));
    }
    const QJsonArray items = report.value("item_statistics").toArray();
    QCOMPARE(items.size(), 6);
    QCOMPARE(items[0].toObject().keys(),
        QStringList({"alpha_if_deleted", "item_rest_r", "mean", "missing", "name", "sd"}));
    // Each column left out is named with why, in words scripts can match.
    QCOMPARE(report.value("left_out").toArray(),
        QJsonArray({QJsonObject{{"name", "id"}, {"reason", "id"}}}));
    // warnings is an array even when it might hold nothing.
    QVERIFY(report.value("warnings").isArray());
    // The target's members are checked here; their order follows in the check below.
    QCOMPARE(report.value("target").toObject().keys(),
        QStringList({"items", "items_ci", "reliability"}));
    // The order inside the objects too (the items' from their own array on: the total has a
    // mean and an SD before them).
    const QString itemsOn = text.mid(text.indexOf("\"item_statistics\""));
    // indexOf finds the first occurrence. "r" and the Spearman-Brown members are taken from the
    // first half-split object, and "reliability" from the whole text.
    QVERIFY2(text.indexOf("\"r\"") < text.indexOf("\"spearman_brown\"")
            && text.indexOf("\"spearman_brown\"") < text.indexOf("\"spearman_brown_unequal\"")
            && text.indexOf("\"spearman_brown_unequal\"") < text.indexOf("\"guttman\"")
            && itemsOn.indexOf("\"name\"") < itemsOn.indexOf("\"mean\"")
            && itemsOn.indexOf("\"mean\"") < itemsOn.indexOf("\"sd\"")
            && itemsOn.indexOf("\"sd\"") < itemsOn.indexOf("\"item_rest_r\"")
            && itemsOn.indexOf("\"item_rest_r\"") < itemsOn.indexOf("\"alpha_if_deleted\"")
            && text.indexOf("\"reliability\"") < text.indexOf("\"items_ci\""),
        qPrintable(text));
}

void TestCommandLine::dataAgreesWithTheTextbook_data()
{
    QTest::addColumn<bool>("missingCell");
    QTest::addColumn<QStringList>("items"); // empty: all
    QTest::addColumn<QStringList>("reversed");
    QTest::addColumn<QByteArray>("locale");

    // An empty list means the option is not passed: every item, none reversed.
    const QStringList all;
    QTest::newRow("all items") << false << all << all << QByteArray();
    // --items sets both which items are used and their order in the report.
    QTest::newRow("items in an order of their own")
        << false << QStringList{"c", "a", "d"} << all << QByteArray();
    QTest::newRow("a reversed item") << false << all << QStringList{"b"} << QByteArray();
    QTest::newRow("reversed among chosen items")
        << false << QStringList{"d", "b", "c"} << QStringList{"d", "c"} << QByteArray();
    // The missing cell is on d for the third person. With d among the items, 5 persons stay
    // complete; without d, all 6.
    QTest::newRow("a missing cell leaves its person out") << true << all << all << QByteArray();
    QTest::newRow("a missing cell outside the chosen items leaves its person in")
        << true << QStringList{"a", "b", "c"} << all << QByteArray();
    QTest::newRow("a missing cell among the chosen items")
        << true << QStringList{"d", "a", "b"} << all << QByteArray();
    // With a decimal-comma C locale in force the JSON must still parse and agree, so the program's
    // numbers do not follow that locale.
    QTest::newRow("a decimal comma in the locale")
        << false << all << QStringList{"a"} << QByteArray("de_DE.UTF-8");
}

// What --data prints is the file's own alpha and item statistics, for the items chosen, in
// their order, reversed as asked, with missing cells left out over those items only.
void TestCommandLine::dataAgreesWithTheTextbook()
{
    QFETCH(bool, missingCell);
    QFETCH(QStringList, items);
    QFETCH(QStringList, reversed);
    QFETCH(QByteArray, locale);
    const LocaleInForce inForce(locale);
    QVERIFY2(inForce.ok(), locale.constData());

    const Table table = sixPersons(missingCell);
    const QString path = writeTable(m_folder, QStringLiteral("six.csv"), table);
    // --json is always asked for; --items and --reverse are joined with commas, and added only
    // when the row gives them.
    QStringList arguments{"--data", path, "--json"};
    if (!items.isEmpty())
        arguments << "--items" << items.join(QLatin1Char(','));
    if (!reversed.isEmpty())
        arguments << "--reverse" << reversed.join(QLatin1Char(','));
    const QJsonObject report = jsonAnswer(arguments);
    QVERIFY(!report.isEmpty());

    // The textbook computation takes the same items and reversal, so the two must agree to
    // near()'s tolerance.
    const QStringList chosen = items.isEmpty() ? table.names : items;
    const Textbook expected = textbook(table, chosen, reversed);
    // persons counts every row of the file, complete only the rows kept.
    QCOMPARE(report.value("persons").toInteger(), 6);
    QCOMPARE(report.value("complete").toInteger(), expected.complete);
    QCOMPARE(report.value("items").toInteger(), chosen.size());
    QVERIFY2(near(report.value("alpha").toDouble(), expected.alpha),
        qPrintable(QString::number(report.value("alpha").toDouble(), 'g', 17) + " against "
            + QString::number(expected.alpha, 'g', 17)));
    const QJsonArray statistics = report.value("item_statistics").toArray();
    QCOMPARE(statistics.size(), chosen.size());
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const QJsonObject item = statistics[i].toObject();
        QCOMPARE(item.value("name").toString(), chosen[i]);
        QVERIFY(near(item.value("mean").toDouble(), expected.means[std::size_t(i)]));
        QVERIFY(near(item.value("sd").toDouble(), expected.sds[std::size_t(i)]));
        QVERIFY2(near(item.value("item_rest_r").toDouble(), expected.itemRest[std::size_t(i)]),
            qPrintable(chosen[i]));
    }
}

// --target: the fewest whole items whose Spearman-Brown prediction from alpha reaches the
// target, and the same from each end of alpha's interval, fewest first; alpha and its ends as
// shown to four decimals, as the planner takes them.
void TestCommandLine::dataPlansTheItemsOverTheInterval()
{
    const QString path = writeTable(m_folder, "forty.csv", fortyPersons());
    // "0,95" with a decimal comma is taken like .95.
    const QJsonObject report = jsonAnswer({"--data", path, "--target", "0,95", "--json"});
    QVERIFY(!report.isEmpty());
    const double alpha = report.value("alpha").toDouble();
    const QJsonArray interval = report.value("alpha_ci").toArray();
    // A check of the table itself: the interval must lie inside (0, .95) around alpha for the
    // three counts to mean anything.
    QVERIFY2(interval[0].toDouble() > 0 && interval[0].toDouble() < alpha
            && alpha < interval[1].toDouble() && interval[1].toDouble() < .95,
        "the table gives a useful interval below the target");

    const auto needed = [](double reliability) {
        // Rounded to four decimals first, as the planner is. With .8000 shown and 6 items, the
        // factor must reach .95 × .20 / (.80 × .05) = 4.75, so 28.5 items, giving 29.
        const double shown = std::round(reliability * 10000) / 10000;
        for (long items = 1;; ++items) {
            const double factor = double(items) / 6;
            // The 1e−12 of slack lets an exact hit count despite rounding in the division. The
            // loop ends because the prediction rises towards 1 as items are added, for any
            // reliability above 0.
            if (factor * shown / (1 + (factor - 1) * shown) >= .95 - 1e-12)
                return items;
        }
    };
    const QJsonObject target = report.value("target").toObject();
    QCOMPARE(target.value("reliability").toDouble(), .95);
    QCOMPARE(target.value("items").toInteger(), needed(alpha));
    // The upper end of the interval needs fewer items, so its count comes first.
    QCOMPARE(target.value("items_ci").toArray(),
        QJsonArray(
            {qint64(needed(interval[1].toDouble())), qint64(needed(interval[0].toDouble()))}));
}

// Without --json: the report as the data window words it, alpha as the textbook has it, the
// reversed item marked, and with --target the planner's sentence with the items over alpha's
// interval.
void TestCommandLine::dataPrintsTheReport()
{
    const Table table = fortyPersons(true);
    const QString path = writeTable(m_folder, "reversed.csv", table);
    const Answer answer
        = answerTo({"--data", path, "--reverse", "i3", "--items", "i1,i3,i2", "--target", ".95"});
    QCOMPARE(answer.errors, QString());
    QCOMPARE(answer.status, 0);
    QVERIFY(answer.output.endsWith(u'\n'));
    // Trimmed first, so the last element is the final sentence and not an empty string.
    const QStringList lines = answer.output.trimmed().split(u'\n');

    const auto shown = [](double value) {
        // Rounds to four decimals and drops the leading zero for values from 0 to 1: 0.73554
        // becomes "0.7355", then ".7355".
        return QString::number(std::round(value * 10000) / 10000, 'f', 4).remove(0, 1);
    };
    const Textbook expected = textbook(table, {"i1", "i3", "i2"}, {"i3"});
    // Alpha, then the lower and upper ends of its interval, each with four decimals.
    static const QRegularExpression alphaLine(
        QStringLiteral("^Cronbach's alpha +(\\.\\d{4}) +(\\.\\d{4}) +(\\.\\d{4})$"));
    const QStringList alphaLines = lines.filter(alphaLine);
    QCOMPARE(alphaLines.size(), 1);
    const QRegularExpressionMatch alpha = alphaLine.match(alphaLines.first());
    QCOMPARE(alpha.captured(1), shown(expected.alpha));
    // Only the reversed item's row ends in "reversed"; i1 and i2 do not.
    QVERIFY2(lines.filter(QRegularExpression("^i3 .* reversed$")).size() == 1,
        qPrintable(answer.output));
    QVERIFY2(lines.filter(QRegularExpression("^i[12] .* reversed$")).isEmpty(),
        qPrintable(answer.output));

    // Takes the printed text, so the counts come from the numbers shown. The factor is over the 3
    // items chosen.
    const auto needed = [](const QString& reliability) {
        const double value = reliability.toDouble();
        for (long items = 1;; ++items) {
            const double factor = double(items) / 3;
            if (factor * value / (1 + (factor - 1) * value) >= .95 - 1e-12)
                return items;
        }
    };
    // The sentence is the report's last line. %4 is for alpha, %5 for the upper end (captured 3)
    // and %6 for the lower end (captured 2), so the range runs fewest first.
    QCOMPARE(lines.last(),
        QStringLiteral("With alpha %1 (95 % interval %2 to %3), 3 items need %4 items to reach .95 "
                       "(%5 to %6 over the interval).")
            .arg(alpha.captured(1), alpha.captured(2), alpha.captured(3))
            .arg(needed(alpha.captured(1)))
            .arg(needed(alpha.captured(3)))
            .arg(needed(alpha.captured(2))));
}

// Omega, the total score, the SEM, the correlations between items, right/wrong items and the
// drop sequence in --json, as R's psych and lavaan give them (tests/data/reference_more.R).
void TestCommandLine::dataGivesWhatRGivesBeyondAlpha_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --data FILE --json
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonValue>("omega"); // null: none
    QTest::addColumn<QJsonValue>("omegaCi");
    QTest::addColumn<QJsonValue>("omegaFault");
    QTest::addColumn<QList<double>>("total"); // mean, sd, sem, min, max
    QTest::addColumn<QList<double>>("interItemR"); // mean, min, max
    QTest::addColumn<bool>("kr20");
    QTest::addColumn<QList<double>>("difficulty"); // empty: none
    QTest::addColumn<QJsonArray>("drops");

    // A1 to A5 as a range, A1 reversed. omega_fault is null where omega is found, and the drop
    // sequence names A1 and then A4.
    QTest::newRow("psych bfi agreeableness, A1 reversed")
        << QStringList{"--items", "A1-A5", "--reverse", "A1"}
        << QStringLiteral("bfi_agreeableness.csv") << QJsonValue(0.7121289655)
        << QJsonValue(QJsonArray{0.6951793183, 0.7290786127}) << QJsonValue()
        << QList<double>{23.2174234, 4.502704653, 2.450746099, 5, 30}
        << QList<double>{0.3324807165, 0.1483926623, 0.505176204} << false << QList<double>{}
        << QJsonArray{QJsonObject{{"item", "A1"}, {"alpha", 0.7179720566}},
               QJsonObject{{"item", "A4"}, {"alpha", 0.7191604866}}};
    // Right/wrong items: kr20 is true and each item has a difficulty, its share right. Dropping no
    // item raises alpha, so the sequence is empty.
    QTest::newRow("psych lsat6, KR-20")
        << QStringList{} << QStringLiteral("lsat6.csv") << QJsonValue(0.3067501447)
        << QJsonValue(QJsonArray{0.2368427033, 0.3766575862}) << QJsonValue()
        << QList<double>{3.819, 1.035041212, 0.8690666124, 0, 5}
        << QList<double>{0.07655092246, 0.02378821071, 0.1147887484} << true
        << QList<double>{0.924, 0.709, 0.553, 0.763, 0.87} << QJsonArray{};
    // The one-factor model fails here: omega and its interval are null and omega_fault is
    // "heywood".
    QTest::newRow("a Heywood case: no omega")
        << QStringList{} << QStringLiteral("heywood.csv") << QJsonValue() << QJsonValue()
        << QJsonValue(QStringLiteral("heywood"))
        << QList<double>{9.000666667, 2.684102518, 0.9491726847, 1.84, 15.39}
        << QList<double>{0.6998909632, 0.4996576543, 0.800118098} << false << QList<double>{}
        << QJsonArray{QJsonObject{{"item", "c"}, {"alpha", 0.8889616828}}};
}

void TestCommandLine::dataGivesWhatRGivesBeyondAlpha()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QJsonValue, omega);
    QFETCH(QJsonValue, omegaCi);
    QFETCH(QJsonValue, omegaFault);
    QFETCH(QList<double>, total);
    QFETCH(QList<double>, interItemR);
    QFETCH(bool, kr20);
    QFETCH(QList<double>, difficulty);
    QFETCH(QJsonArray, drops);

    const QJsonObject report = jsonAnswer(
        QStringList{"--data", QStringLiteral(QUENDLE_TEST_DATA "/") + file, "--json"} + arguments);
    QVERIFY(!report.isEmpty());
    // Also fails when the value is no double, so a null where a number is due never reads as 0.
    const auto close = [](const QJsonValue& actual, double expected, double tolerance) {
        return actual.isDouble() && std::abs(actual.toDouble() - expected) <= tolerance;
    };
    if (omega.isNull()) {
        QVERIFY(report.value("omega").isNull());
        QVERIFY(report.value("omega_ci").isNull());
    } else {
        QVERIFY2(close(report.value("omega"), omega.toDouble(), 1e-6),
            qPrintable(QString::number(report.value("omega").toDouble(), 'g', 12)));
        const QJsonArray ends = report.value("omega_ci").toArray();
        QCOMPARE(ends.size(), 2);
        QVERIFY(close(ends[0], omegaCi.toArray()[0].toDouble(), 1e-6));
        QVERIFY(close(ends[1], omegaCi.toArray()[1].toDouble(), 1e-6));
    }
    QCOMPARE(report.value("omega_fault"), omegaFault);
    const QJsonObject totals = report.value("total").toObject();
    // Each tolerance follows the digits the reference value carries; for example, the mean
    // 23.2174234 is given to seven decimals.
    QVERIFY(close(totals.value("mean"), total[0], 1e-7));
    QVERIFY(close(totals.value("sd"), total[1], 1e-8));
    QVERIFY(close(report.value("sem"), total[2], 1e-8));
    QVERIFY(close(totals.value("min"), total[3], 1e-9));
    QVERIFY(close(totals.value("max"), total[4], 1e-9));
    const QJsonObject r = report.value("inter_item_r").toObject();
    QVERIFY(close(r.value("mean"), interItemR[0], 1e-9));
    QVERIFY(close(r.value("min"), interItemR[1], 1e-9));
    QVERIFY(close(r.value("max"), interItemR[2], 1e-9));
    QCOMPARE(report.value("kr20").toBool(), kr20);
    // toBool() of a missing member gives false, which would match a false kr20, so the member must
    // also be a boolean.
    QVERIFY(report.value("kr20").isBool());
    const QJsonArray items = report.value("item_statistics").toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Without difficulties the member is absent (undefined), not null; with them, each item's
        // share is compared.
        const QJsonValue share = items[i].toObject().value("difficulty");
        if (difficulty.isEmpty())
            QVERIFY(share.isUndefined());
        else
            QVERIFY(close(share, difficulty[i], 1e-12));
    }
    // The sequence gives, in order, each item dropped and alpha after dropping it.
    const QJsonArray sequence = report.value("drop_sequence").toArray();
    QCOMPARE(sequence.size(), drops.size());
    for (qsizetype i = 0; i < drops.size(); ++i) {
        QCOMPARE(sequence[i].toObject().value("item"), drops[i].toObject().value("item"));
        QVERIFY(close(sequence[i].toObject().value("alpha"),
            drops[i].toObject().value("alpha").toDouble(), 1e-9));
    }
}

// The same in the printed report, as shown to four decimals and two for scores.
void TestCommandLine::dataPrintsWhatRGivesBeyondAlpha_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --data FILE
    QTest::addColumn<QStringList>("lines"); // each a whole line of the report

    const QString bfi = QStringLiteral(QUENDLE_TEST_DATA "/bfi_agreeableness.csv");
    // Each expected string must be a whole line of the report, padding included, so the column
    // widths are checked as well.
    QTest::newRow("psych bfi agreeableness, A1 reversed")
        << QStringList{bfi, "--items", "A1-A5", "--reverse", "A1"}
        << QStringList{"McDonald's omega    .7121       .6952       .7291",
               "Total score   23.22  4.50    5.00    30.00",
               "Inter-item r  .3325         .1484    .5052", "SEM: 2.45 (SD × √(1 − alpha))",
               "Dropping in turn raises alpha: A1 (.7180), A4 (.7192)"};
    // With KR-20 the table gains a Difficulty column, and "Reversed" stays empty for an item not
    // reversed.
    QTest::newRow("psych lsat6, KR-20")
        << QStringList{QStringLiteral(QUENDLE_TEST_DATA "/lsat6.csv")}
        << QStringList{"Cronbach's alpha (KR-20)  .2950       .2235       .3618",
               "Item  Mean  Difficulty    SD  Item-rest r  Alpha if deleted  Missing %  Reversed",
               "Q3    0.55       .5530  0.50        .1728             .2168        0.0",
               "Dropping no item raises alpha."};
    // Where there is no omega, dashes stand in its row, and a sentence names the cause.
    QTest::newRow("a Heywood case")
        << QStringList{QStringLiteral(QUENDLE_TEST_DATA "/heywood.csv")}
        << QStringList{"McDonald's omega        –           –           –",
               "No omega: the one-factor model gives an item a negative unique variance (a "
               "Heywood case)."};
}

void TestCommandLine::dataPrintsWhatRGivesBeyondAlpha()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);

    const Answer answer = answerTo(QStringList{"--data"} + arguments);
    QCOMPARE(answer.errors, QString());
    QCOMPARE(answer.status, 0);
    // Lines are compared whole with contains(), so a line that merely holds the expected text does
    // not pass.
    const QStringList printed = answer.output.split(u'\n');
    for (const QString& line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line + u'\n' + answer.output));
}

// The lowest and highest total over the items chosen, reversed as asked and listwise over
// them, as R gives them (range(rowSums()) over na.omit(), a reversed item as 6 - x): the file
// is read again for them where the first reading summed other columns or none reversed.
void TestCommandLine::dataGivesTheTotalsRange_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --data
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    const QString data = QStringLiteral(QUENDLE_TEST_DATA "/");
    // people.csv with -9 and 99 read as missing and q4 reversed: totals from 12 to 26.
    QTest::newRow("missing codes, q4 reversed") << QStringList{data + "people.csv", "--missing",
        "-9,99", "--reverse", "q4"} << 12.0 << 26.0;
    // Only A2 to A5, beside columns that the program leaves out as no items.
    QTest::newRow("some items, beside an ID and a person's particulars")
        << QStringList{data + "bfi_agreeableness.csv", "--items", "A2-A5"} << 4.0 << 24.0;
    QTest::newRow("q07 reversed") << QStringList{data + "items20.csv", "--reverse", "q07"} << 28.0
                                  << 91.0;
}

void TestCommandLine::dataGivesTheTotalsRange()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, lowest);
    QFETCH(double, highest);

    const QJsonObject report
        = jsonAnswer(QStringList{"--data"} + arguments + QStringList{"--json"});
    QVERIFY(!report.isEmpty());
    const QJsonObject total = report.value("total").toObject();
    // A missing member reads as −1, which matches none of the expected totals.
    QCOMPARE(total.value("min").toDouble(-1), lowest);
    QCOMPARE(total.value("max").toDouble(-1), highest);
}

// Columns in a terminal, as wcwidth() counts them in a UTF-8 locale.
void TestCommandLine::displayWidthCountsTerminalColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");

    // Empty text is zero columns wide.
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("ASCII") << QStringLiteral("Item-rest r") << 11;
    // Precomposed accented letters take one column each.
    QTest::newRow("Latin with accents") << QStringLiteral("Précision ü") << 11;
    QTest::newRow("a dash and a Greek letter") << QStringLiteral("Odd\u2013even \u03b1") << 10;
    // Ideographs take two columns each, so two make 4.
    QTest::newRow("Chinese") << QStringLiteral("\u9898\u76ee") << 4;
    QTest::newRow("Chinese with digits") << QStringLiteral("\u9898\u76ee12") << 6;
    QTest::newRow("full-width brackets") << QStringLiteral("\uff08a\uff09") << 5;
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << 2;
    QTest::newRow("Japanese kana") << QStringLiteral("\u30c6\u30b9\u30c8") << 6;
    QTest::newRow("Hangul syllables") << QStringLiteral("\ud55c\uad6d") << 4;
    // A combining accent adds no column: e followed by U+0301 is one.
    QTest::newRow("a combining accent") << QStringLiteral("e\u0301") << 1;
    // A zero-width space adds nothing: "a", the space and "b" make 2.
    QTest::newRow("a zero-width space") << QStringLiteral("a\u200bb") << 2;
    // A surrogate pair counts as one character of two columns, not as two units.
    QTest::newRow("an ideograph beyond the BMP") << QStringLiteral("\U00020000") << 2;
    QTest::newRow("an emoji beyond the BMP") << QStringLiteral("\U0001F600") << 2;
    // Half-width katakana takes one column, though it sits in the same block as the full-width
    // forms.
    QTest::newRow("a half-width katakana") << QStringLiteral("\uff76") << 1;
}

void TestCommandLine::displayWidthCountsTerminalColumns()
{
    QFETCH(QString, text);
    QFETCH(int, columns);

    // Chinese two ideographs wide: 4 columns, so padding to 7 adds three spaces.
    QCOMPARE(displayWidth(text), qsizetype(columns));
    // paddedToWidth adds spaces up to the width in columns.
    QCOMPARE(paddedToWidth(text, columns + 3), text + QStringLiteral("   "));
    // With the third argument true, the spaces go in front, aligning to the right.
    QCOMPARE(paddedToWidth(text, columns + 2, true), QStringLiteral("  ") + text);
    // A width below the text's own leaves the text unchanged.
    QCOMPARE(paddedToWidth(text, columns - 1), text);
}

// Items named in Chinese take two columns a character: the table is padded so that in a
// terminal its columns line up. Values as R's psych::alpha gives them.
void TestCommandLine::dataTablesLineUpInATerminal()
{
    // One ideograph (2 columns), three ideographs (6 columns) and q3 over six persons.
    const Table table{{QStringLiteral("\u7532"), QStringLiteral("\u4e59\u4e59\u4e59"), "q3"},
        {{1, 2, 2}, {2, 2, 3}, {3, 4, 3}, {4, 3, 5}, {5, 5, 4}, {2, 1, 2}}};
    const Answer answer = answerTo({"--data", writeTable(m_folder, "wide.csv", table)});
    QCOMPARE(answer.errors, QString());
    QCOMPARE(answer.status, 0);
    const QStringList lines = answer.output.split(u'\n');
    // The item column is 8 wide: the widest name takes 6 columns plus two spaces, and "Item" takes
    // 4 plus four. The first item's scores 1, 2, 3, 4, 5, 2 give a mean of 17 / 6 = 2.83.
    const qsizetype header = lines.indexOf(
        QStringLiteral("Item    Mean    SD  Item-rest r  Alpha if deleted  Missing %  Reversed"));
    QVERIFY2(header >= 0, qPrintable(answer.output));
    // The next three lines are the three items, in the file's order.
    QCOMPARE(lines.mid(header + 1, 3),
        QStringList({
            QStringLiteral("\u7532      2.83  1.47        .9187             .7381        0.0"),
            QStringLiteral(
                "\u4e59\u4e59\u4e59  2.83  1.47        .7519             .8958        0.0"),
            QStringLiteral("q3      3.17  1.17        .7523             .8983        0.0"),
        }));
}

void TestCommandLine::dataRefuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // FILE: the file of six persons
    QTest::addColumn<QString>("errors"); // FILE: its path

    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    // Under --data the target must lie strictly between 0 and 1, worded unlike the calculator's
    // .01 to .99 range.
    const auto notTarget = [&](const char* value) {
        return QStringLiteral(
                   "quendle: --target takes a reliability above 0 and below 1 such as .90, "
                   "not '%1'\n")
                   .arg(QLatin1String(value))
            + hint;
    };
    const auto row = [](const char* name, const QStringList& arguments, const QString& errors) {
        QTest::newRow(name) << arguments << errors;
    };

    // clang-format off
    row("an item the file lacks", {"--data", "FILE", "--items", "a,z"},
        "quendle: FILE has no item 'z'\n");
    // 'id' is a column of the file but is left out as text, and naming it in --items is refused
    // with that reason.
    row("a column left out is no item", {"--data", "FILE", "--items", "id,a"},
        "quendle: 'id' in FILE is no item: not all of its cells are numbers\n");
    // A --reverse name is resolved against the file the same way as an --items name.
    row("a reversed item the file lacks", {"--data", "FILE", "--reverse", "Z"},
        "quendle: FILE has no item 'Z'\n");
    // Names are matched case for case: 'A' is not 'a'.
    row("names are case-sensitive", {"--data", "FILE", "--items", "A,b"},
        "quendle: FILE has no item 'A'\n");
    // --reverse may name only items that --items keeps.
    row("a reversed item not chosen", {"--data", "FILE", "--items", "a,b", "--reverse", "c"},
        "quendle: --reverse names 'c', which --items leaves out\n");
    // Messages about the file's items carry no hint; those about an option's syntax do.
    row("one item", {"--data", "FILE", "--items", "b"},
        "quendle: alpha needs at least 2 items, and --items names 1\n");
    // A name given twice in one list is found while parsing, so the hint follows.
    row("an item twice", {"--data", "FILE", "--items", "a,b,a"},
        "quendle: --items names 'a' twice\n" + hint);
    // Two --reverse options add up to one list, in which 'a' appears twice.
    row("an item twice over two options", {"--data", "FILE", "--reverse", "a", "--reverse", "a"},
        "quendle: --reverse names 'a' twice\n" + hint);
    // An empty name between commas is a syntax fault.
    row("an empty name", {"--data", "FILE", "--items", "a,,b"},
        "quendle: --items takes item names separated by commas, not 'a,,b'\n" + hint);
    // A range must follow the file's column order: c comes after a.
    row("a range that runs backwards", {"--data", "FILE", "--items", "c-a"},
        "quendle: FILE: the range 'c-a' runs backwards: c comes after a\n");
    // A range with an end that no column matches is reported whole, as one unknown name.
    row("a range to an item the file lacks", {"--data", "FILE", "--items", "a-z"},
        "quendle: FILE has no item 'a-z'\n");
    // "id" is no item, so "id to c" resolves neither as a range nor as a name.
    row("a range from a column left out", {"--data", "FILE", "--items", "id to c"},
        "quendle: FILE has no item 'id to c'\n");
    // A duplicate found only after resolving a range against the columns carries no hint, unlike
    // one found while parsing.
    row("a range over an item named beside it", {"--data", "FILE", "--items", "a-c, b"},
        "quendle: --items names 'b' twice\n");
    row("two ranges over one item", {"--data", "FILE", "--reverse", "a-b", "--reverse", "b to c"},
        "quendle: --reverse names 'b' twice\n");
    row("a reversed range past the items chosen", {"--data", "FILE", "--items", "a,b", "--reverse", "a-c"},
        "quendle: --reverse names 'c', which --items leaves out\n");
    // Quotes make the text one literal name, never a range.
    row("a quoted range is one name", {"--data", "FILE", "--items", "\"a-c\""},
        "quendle: FILE has no item 'a-c'\n");
    // The quote is left unclosed; the whole value is quoted back in the message.
    row("a quote not closed", {"--data", "FILE", "--items", "a,\"b,c"},
        "quendle: --items has a quote that is not closed in 'a,\"b,c'\n" + hint);
    row("text after a quoted name", {"--data", "FILE", "--items", "\"a\"b,c"},
        "quendle: --items takes a comma after a quoted name, not more text, in '\"a\"b,c'\n" + hint);
    row("a quoted empty name", {"--data", "FILE", "--items", "a,\"\""},
        "quendle: --items takes item names separated by commas, not 'a,\"\"'\n" + hint);
    // A trailing comma followed by a space leaves an empty last name.
    row("a comma at the end", {"--data", "FILE", "--reverse", "a, "},
        "quendle: --reverse takes item names separated by commas, not 'a, '\n" + hint);
    row("target 1", {"--data", "FILE", "--target", "1"}, notTarget("1"));
    row("target 0", {"--data", "FILE", "--target", "0"}, notTarget("0"));
    row("target below 0", {"--data", "FILE", "--target", "-.5"}, notTarget("-.5"));
    row("target with letters", {"--data", "FILE", "--target", ".9x"}, notTarget(".9x"));
    row("target as a fraction", {"--data", "FILE", "--target", "9/10"}, notTarget("9/10"));
    row("target empty", {"--data", "FILE", "--target", ""}, notTarget(""));
    // The calculation's options are refused beside --data.
    row("--reliability beside --data", {"--data", "FILE", "-r", ".5", "-k", "2"},
        "quendle: --reliability does not go with --data\n" + hint);
    row("--length beside --data", {"--data", "FILE", "--length", "2"},
        "quendle: --length does not go with --data\n" + hint);
    row("--data without its file", {"--data"}, "quendle: Missing value after '--data'.\n" + hint);
    // An empty file name counts as no file at all.
    row("--data with an empty name", {"--data", ""},
        "quendle: --data takes the file of item scores\n" + hint);
    // clang-format on
}

// A fault in the options or the items named: the message on standard error, status 2, and
// nothing on standard output for a script to mistake for a result.
void TestCommandLine::dataRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);

    // A fresh six-person file for each row.
    const QString path = writeTable(m_folder, "refused.csv", sixPersons());
    // "^FILE$" replaces only whole arguments, so "FILE" inside a value stays as it is.
    arguments.replaceInStrings(QRegularExpression("^FILE$"), path);
    const Answer answer = answerTo(arguments);
    // Every "FILE" in the expected message becomes the path before comparing.
    QCOMPARE(answer.errors, QString(errors).replace("FILE", path));
    QCOMPARE(answer.output, QString());
    QCOMPARE(answer.status, 2);
}

// A pipe is refused before it is opened: opening it for reading waits for a writer. A writer
// here opens it (which waits for a reader in turn): had the program opened it, the writer gets
// through before the answer, and lets the program go on.
void TestCommandLine::dataRefusesAPipeWithoutOpeningIt()
{
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.csv"));
    QFile::remove(pipe);
    // A named pipe with mode 0600, in place of a file of scores.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    std::atomic<bool> opened = false;
    // Opening for writing blocks until a reader opens the pipe; opened records whether the open
    // succeeded.
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY);
        opened = fd >= 0;
        if (fd >= 0)
            ::close(fd);
    });
    const Answer answer = answerTo({"--data", pipe});
    // Read before the test opens a reader of its own, so true here can only come from the program
    // opening the pipe.
    const bool openedByTheProgram = opened;
    // Lets the writer go, if the program did not.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (reader >= 0)
        ::close(reader);
    QVERIFY2(!openedByTheProgram, "the pipe was opened");
    // The message starts with the path, with no "quendle:" prefix and no hint.
    QCOMPARE(answer.errors,
        pipe
            + QStringLiteral(
                " is not a file of scores but a pipe or a device; such are not read.\n"));
    QCOMPARE(answer.status, 2);
}

namespace {

QString peopleFile()
{
    // people.csv from the test data folder, used by the tests that follow.
    return QStringLiteral(QUENDLE_TEST_DATA "/people.csv");
}

} // namespace

// people.csv with its codes declared and q4 reversed: R psych's alpha (tests/data/reference.R),
// the columns left out with why, each item's share missing, and the warnings.
void TestCommandLine::dataReadsPeoplesFiles()
{
    const QJsonObject report
        = jsonAnswer({"--data", peopleFile(), "--missing", "-9,99", "--reverse", "q4", "--json"});
    QVERIFY(!report.isEmpty());
    // The reference alpha from R, with -9 and 99 read as missing and q4 reversed.
    QVERIFY(std::abs(report.value("alpha").toDouble() - 0.6069512195) < 1e-9);
    QCOMPARE(report.value("persons").toInteger(), 30);
    // 24 of 30 complete: 6 persons are dropped listwise, as the second warning says.
    QCOMPARE(report.value("complete").toInteger(), 24);
    QCOMPARE(report.value("items").toInteger(), 6);
    const auto leftOut = [](const char* name, const char* reason) {
        return QJsonObject{{"name", name}, {"reason", reason}};
    };
    // Reasons in short words for scripts, in the order of the columns; the text report below gives
    // them as phrases.
    QCOMPARE(report.value("left_out").toArray(),
        QJsonArray({leftOut("ID", "id"), leftOut("gender", "text"), leftOut("age", "range"),
            leftOut("date", "date"), leftOut("total", "total")}));
    QCOMPARE(report.value("missing_codes").toArray(), QJsonArray({-9, 99}));
    QCOMPARE(report.value("labelled_missing").toArray(), QJsonArray());
    const QJsonArray items = report.value("item_statistics").toArray();
    QCOMPARE(items.size(), 6);
    // 1 / 30: each item misses one score out of 30.
    for (const QJsonValue& item : items)
        QCOMPARE(item.toObject().value("missing").toDouble(), 1.0 / 30);
    // The fourth item is q4, and its mean is taken after reversal.
    QCOMPARE(items[3].toObject().value("name").toString(), QStringLiteral("q4"));
    QVERIFY(std::abs(items[3].toObject().value("mean").toDouble() - 3.291666667) < 1e-9);
    QCOMPARE(report.value("warnings").toArray(),
        QJsonArray({"q6 is barely related to the rest: is it an item of this scale? (item-rest r "
                    "-.0487)",
            "Listwise deletion leaves out 6 of 30 persons: each misses a score on a chosen "
            "item."}));

    // The report as text: the reasons, the codes and the items' share missing.
    const Answer text = answerTo({"--data", peopleFile(), "--missing", "-9,99", "--reverse", "q4"});
    QCOMPARE(text.status, 0);
    const QStringList lines = text.output.split(u'\n');
    // The left-out line gives each column with its reason as a phrase.
    QVERIFY2(lines.contains("Left out (not item scores): ID (an ID), gender (text), age (a range "
                            "far from the items'), date (dates), total (the sum of the items)"),
        qPrintable(text.output));
    QVERIFY2(lines.contains("Missing codes: -9, 99"), qPrintable(text.output));
    QVERIFY2(lines.filter(QRegularExpression("^Item .* Missing %  Reversed$")).size() == 1,
        qPrintable(text.output));
    // The q4 row ends with its 3.3 percent missing (1 / 30) and "reversed".
    QVERIFY2(lines.filter(QRegularExpression("^q4 .* 3\\.3  reversed$")).size() == 1,
        qPrintable(text.output));

    // The .sav labels its codes: they are missing without --missing, and a note names them.
    const QString sav = QStringLiteral(QUENDLE_TEST_DATA "/people.sav");
    // No --missing here: the .sav file's value labels declare the codes.
    const Answer labelled = answerTo({"--data", sav, "--reverse", "q4"});
    QCOMPARE(labelled.status, 0);
    QVERIFY2(labelled.output.split(u'\n').contains(
                 "Read as missing: -9 \"refused\", 99 \"not asked\" (labelled outside the "
                 "items' scale)"),
        qPrintable(labelled.output));
    // The same alpha as the CSV with the codes declared by hand.
    QVERIFY2(labelled.output.contains("Cronbach's alpha    .6070"), qPrintable(labelled.output));
    const QJsonObject labelledJson = jsonAnswer({"--data", sav, "--reverse", "q4", "--json"});
    // Each code read as missing comes with the label the file gives it.
    QCOMPARE(labelledJson.value("labelled_missing").toArray(),
        QJsonArray({QJsonObject{{"value", -9}, {"label", "refused"}},
            QJsonObject{{"value", 99}, {"label", "not asked"}}}));
    QVERIFY(std::abs(labelledJson.value("alpha").toDouble() - 0.6069512195) < 1e-9);
}

// Codes nobody declared count as scores, and a warning names them with the option to declare.
void TestCommandLine::dataNamesUndeclaredCodes()
{
    const QJsonObject report = jsonAnswer({"--data", peopleFile(), "--json"});
    QVERIFY(!report.isEmpty());
    // Without --missing the codes count as scores, so more persons are complete: 29 against 24.
    QCOMPARE(report.value("complete").toInteger(), 29);
    const QJsonArray warnings = report.value("warnings").toArray();
    QVERIFY(warnings.contains(QJsonValue("-9, 99 lie far outside the scores of most items (1 to "
                                         "5): if they are codes for missing answers, declare "
                                         "them (--missing -9,99).")));
    // No line of advice to reverse for an item-rest r above -.10.
    for (const QJsonValue& warning : warnings) {
        // Any advice to reverse must concern an item whose item-rest r is below −.10.
        if (warning.toString().contains(QLatin1String("reverse it"))) {
            const QRegularExpression r(QStringLiteral("item-rest r (-\\.\\d+)"));
            const auto match = r.match(warning.toString());
            QVERIFY(match.hasMatch());
            QVERIFY2(match.captured(1).toDouble() < -0.10, qPrintable(warning.toString()));
        }
    }
}

// --items takes a column that is left out, as the person says.
void TestCommandLine::dataItemsTakeALeftOutColumn()
{
    const QJsonObject report
        = jsonAnswer({"--data", peopleFile(), "--items", "q1,q2,age", "--json"});
    QVERIFY(!report.isEmpty());
    // age is taken as an item, third as named, even though the file reading leaves it out.
    QCOMPARE(report.value("items").toInteger(), 3);
    const QJsonArray items = report.value("item_statistics").toArray();
    QCOMPARE(items[2].toObject().value("name").toString(), QStringLiteral("age"));
    // It is still said to look like no item.
    QVERIFY(report.value("left_out")
                .toArray()
                .contains(QJsonObject{{"name", "age"}, {"reason", "range"}}));

    // With no cell missing, the column left out was never gathered: it is read for the items.
    const QString complete = m_folder.filePath(QStringLiteral("complete.csv"));
    QFile file(complete);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 12 persons with no cell missing; age runs from 11 to 16 twice.
    file.write("ID,age,q1,q2,q3\n1,11,1,2,1\n2,12,2,2,3\n3,13,3,4,3\n4,14,4,4,5\n5,15,5,5,4\n"
               "6,16,1,1,2\n7,11,2,3,2\n8,12,3,3,3\n9,13,4,5,4\n10,14,5,4,5\n11,15,2,2,1\n"
               "12,16,3,3,4\n");
    file.close();
    const QJsonObject taken = jsonAnswer({"--data", complete, "--items", "q1,age", "--json"});
    QVERIFY(!taken.isEmpty());
    // All 12 persons are complete over q1 and age.
    QCOMPARE(taken.value("complete").toInteger(), 12);
    const QJsonArray takenItems = taken.value("item_statistics").toArray();
    QCOMPARE(takenItems.size(), 2);
    QCOMPARE(takenItems[1].toObject().value("name").toString(), QStringLiteral("age"));
    // The mean of age: (11 + … + 16) × 2 = 162, over 12 persons, is 13.5.
    QVERIFY(std::abs(takenItems[1].toObject().value("mean").toDouble() - 13.5) < 1e-12);
}

// Reversal on the scale given, not on the scores seen (here 2 to 5).
void TestCommandLine::dataReversesOnTheScaleGiven()
{
    const QString path = m_folder.filePath(QStringLiteral("scale.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // a, b and c over five persons; every score lies from 2 to 5.
    file.write("a,b,c\n2,3,5\n3,3,4\n4,5,2\n5,4,3\n3,2,4\n");
    file.close();
    const auto cMean = [](const QJsonObject& report) {
        return report.value("item_statistics").toArray()[2].toObject().value("mean").toDouble();
    };
    // c's mean is 3.6; reversed on 1 to 5 it is 2.4, on the 2 to 5 seen it would be 3.4.
    const QJsonObject given
        = jsonAnswer({"--data", path, "--reverse", "c", "--scale", "1-5", "--json"});
    QVERIFY(!given.isEmpty());
    QVERIFY(std::abs(cMean(given) - 2.4) < 1e-12);
    // The scale given is reported as its two ends.
    QCOMPARE(given.value("scale").toArray(), QJsonArray({1, 5}));
    const QJsonObject seen = jsonAnswer({"--data", path, "--reverse", "c", "--json"});
    QVERIFY(std::abs(cMean(seen) - 3.4) < 1e-12);
    // With no --scale, the member is null.
    QVERIFY(seen.value("scale").isNull());
    const QJsonObject words
        = jsonAnswer({"--data", path, "--reverse", "c", "--scale", "1 to 5", "--json"});
    // "1 to 5" is read the same as "1-5".
    QCOMPARE(words.value("scale").toArray(), QJsonArray({1, 5}));
}

void TestCommandLine::dataRefusesMissingAndScale_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errors");
    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    // Each code must be a number; one word refuses the whole list, which is quoted back.
    QTest::newRow("a word among the codes")
        << QStringList{"--data", "FILE", "--missing", "-9,x"}
        << "quendle: --missing takes numbers separated by commas such as -9,99, not '-9,x'\n"
            + hint;
    QTest::newRow("an empty code")
        << QStringList{"--data", "FILE", "--missing", "9,,9"}
        << "quendle: --missing takes numbers separated by commas such as -9,99, not '9,,9'\n"
            + hint;
    QTest::newRow("no code at all")
        << QStringList{"--data", "FILE", "--missing", ""}
        << "quendle: --missing takes numbers separated by commas such as -9,99, not ''\n" + hint;
    // The lowest score must come first, and a single number is no scale.
    QTest::newRow("a scale upside down")
        << QStringList{"--data", "FILE", "--scale", "5-1"}
        << "quendle: --scale takes the lowest and highest score such as 1-5, not '5-1'\n" + hint;
    QTest::newRow("a scale of one number") << QStringList{"--data", "FILE", "--scale",
        "5"} << "quendle: --scale takes the lowest and highest score such as 1-5, not '5'\n" + hint;
    // A file with one item beside an ID and an age, written in the test. The message names the
    // columns that --items could add.
    QTest::newRow("one item beside columns left out")
        << QStringList{"--data", "ONE"}
        << QStringLiteral(
               "quendle: ONE needs at least 2 items, and ONE has 1 that look like items; "
               "--items takes those left out: ID, age\n");
    // --missing and --scale need --data, like --json and --sheet.
    QTest::newRow("codes without --data")
        << QStringList{"--missing", "-9"} << "quendle: --missing goes with --data only\n" + hint;
    QTest::newRow("a scale without --data")
        << QStringList{"--scale", "1-5"} << "quendle: --scale goes with --data only\n" + hint;
}

void TestCommandLine::dataRefusesMissingAndScale()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);
    // FILE stands for people.csv in these rows.
    arguments.replaceInStrings(QRegularExpression("^FILE$"), peopleFile());
    // One item, an ID and an age: the reading stands, and the message says what to take.
    const QString one = m_folder.filePath(QStringLiteral("one.csv"));
    QFile file(one);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ID,age,q1\n1,14,3\n2,15,4\n3,13,2\n4,16,5\n5,12,1\n6,14,3\n7,15,4\n8,13,2\n"
               "9,16,5\n10,12,1\n");
    file.close();
    arguments.replaceInStrings(QRegularExpression("^ONE$"), one);
    const Answer answer = answerTo(arguments);
    // "ONE needs" is replaced first because the message begins "alpha needs" and names the file
    // only after; replacing ONE first would put the path in both places.
    QCOMPARE(
        answer.errors, QString(errors).replace("ONE needs", "alpha needs").replace("ONE", one));
    QCOMPARE(answer.output, QString());
    QCOMPARE(answer.status, 2);
}

void TestCommandLine::dataReadsTheSheetAsked_data()
{
    QTest::addColumn<QString>("sheet"); // none: the option not given
    QTest::addColumn<double>("alpha"); // R psych's alpha() of the sheet's scores
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("read"); // the sheet read, as the JSON and the report name it
    // No --sheet: the first sheet with scores is read.
    QTest::newRow("the first with scores") << QString() << 0.8963414634 << QString() << "First";
    QTest::newRow("by name") << QStringLiteral("Scores") << 0.8509615385 << QString() << "Scores";
    // A number counts sheets from 1: 2 is the sheet named Scores.
    QTest::newRow("by number") << QStringLiteral("2") << 0.8509615385 << QString() << "Scores";
    // An unknown sheet: no "quendle:" prefix, and the message lists the sheets the file has.
    QTest::newRow("no such sheet")
        << QStringLiteral("Results") << 0.0
        << "two-sheets.ods could not be read: it has no sheet Results; its sheets are: First, "
           "Scores.\n"
        << QString();
}

void TestCommandLine::dataReadsTheSheetAsked()
{
    QFETCH(QString, sheet);
    QFETCH(double, alpha);
    QFETCH(QString, errors);
    QFETCH(QString, read);
    QStringList arguments{"--data", QStringLiteral(QUENDLE_TEST_DATA "/two-sheets.ods"), "--json"};
    // A null QString means the option is not given, which differs from an empty sheet name.
    if (!sheet.isNull())
        arguments << "--sheet" << sheet;
    const Answer answer = answerTo(arguments);
    QCOMPARE(answer.errors, errors);
    if (!errors.isEmpty()) {
        QCOMPARE(answer.status, 2);
        return;
    }
    QCOMPARE(answer.status, 0);
    // The output is parsed without a check; the comparisons below fail if it is no object.
    const QJsonObject json = QJsonDocument::fromJson(answer.output.toUtf8()).object();
    QCOMPARE(json.value("persons").toInt(), 4);
    QVERIFY2(std::abs(json.value("alpha").toDouble() - alpha) < 1e-9, qPrintable(answer.output));
    QCOMPARE(json.value("sheet").toString(), read);
    QCOMPARE(json.value("notes"), QJsonValue(QJsonArray()));
    // The report names the sheet below the file.
    arguments.removeAll(QStringLiteral("--json"));
    const Answer plain = answerTo(arguments);
    QCOMPARE(plain.status, 0);
    QVERIFY2(plain.output.contains(QStringLiteral("two-sheets.ods\nSheet: ") + read + u'\n'),
        qPrintable(plain.output));
}

// A title row passed over is noted in the JSON and in the report, below the sheet.
void TestCommandLine::dataNotesATitleRow()
{
    const QString title = QStringLiteral(
        "title-row.xlsx, row 1: 'Questionnaire of 2023' is taken as a title and passed over.");
    // A workbook whose sheet Scores starts with a title row above its header.
    const QString path = QStringLiteral(QUENDLE_TEST_DATA "/title-row.xlsx");
    const Answer answer = answerTo({"--data", path, "--json"});
    QCOMPARE(answer.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(answer.output.toUtf8()).object();
    QCOMPARE(json.value("sheet").toString(), QStringLiteral("Scores"));
    // The note is the only one, and names the file, the row and the text passed over.
    QCOMPARE(json.value("notes"), QJsonValue(QJsonArray({title})));
    const Answer plain = answerTo({"--data", path});
    QCOMPARE(plain.status, 0);
    QVERIFY2(plain.output.contains(QStringLiteral("\nSheet: Scores\n") + title + u'\n'),
        qPrintable(plain.output));
}

// Names as a person writes them: ranges over the file's columns in its order ("q1-q3",
// "q2 to q4"), a space after a comma, a name with a comma in quotes, and a column whose own
// name looks like a range taken as that column. A range gives what its names written out give.
void TestCommandLine::dataTakesItemsByRangeAndQuotedName_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("names"); // of the items chosen, in order
    QTest::addColumn<QStringList>("sameAs"); // the same items written out; empty: none

    // names are the items chosen, in order; sameAs, when not empty, is a written-out form that
    // must give the same report.
    const auto row
        = [](const char* name, const QStringList& options, const QStringList& names,
              const QStringList& sameAs) { QTest::newRow(name) << options << names << sameAs; };
    // clang-format off
    row("a range", {"--items", "q1-q3"}, {"q1", "q2", "q3"}, {"--items", "q1,q2,q3"});
    // "to" between two names forms a range like a dash does.
    row("a range with to", {"--items", "q2 to q4"}, {"q2", "q3", "q4"}, {"--items", "q2,q3,q4"});
    // Spaces around the dash are allowed.
    row("a range with spaces around the dash", {"--items", "q2 - q4"}, {"q2", "q3", "q4"}, {});
    row("a range beside names, spaces after commas", {"--items", "q4, q1-q2,  q3"},
        {"q4", "q1", "q2", "q3"}, {"--items", "q4,q1,q2,q3"});
    // A name holding a comma and a space stays one name when it is quoted.
    row("a quoted name with a comma and a space", {"--items", "\"Frage 1, Schule\",q1"},
        {"Frage 1, Schule", "q1"}, {});
    // A quote inside a quoted name is doubled, as in CSV.
    row("a quote in a quoted name", {"--items", "q1, \"say \"\"no\"\"\""},
        {"q1", "say \"no\""}, {});
    // A column named "q2-q3" exists, so the text is that column and not the range from q2 to q3.
    row("a column named like a range is that column", {"--items", "q2-q3,q1"},
        {"q2-q3", "q1"}, {});
    // With only --reverse, all seven columns other than id are the items, in the file's order.
    row("a range of reversed items", {"--reverse", "q1-q2"}, {"q1", "q2", "q3", "q4",
        "Frage 1, Schule", "q2-q3", "say \"no\""}, {"--reverse", "q1,q2"});
    row("reversed by range among items by range", {"--items", "q1 to q4", "--reverse", "q3-q4"},
        {"q1", "q2", "q3", "q4"}, {"--items", "q1,q2,q3,q4", "--reverse", "q3,q4"});
    // clang-format on
}

void TestCommandLine::dataTakesItemsByRangeAndQuotedName()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sameAs);

    const QString path = m_folder.filePath("names.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header quotes the names that hold a comma or a quote, with inner quotes doubled.
    file.write("id,q1,q2,q3,q4,\"Frage 1, Schule\",q2-q3,\"say \"\"no\"\"\"\n"
               "p1,1,2,2,3,2,4,1\np2,2,2,3,3,3,3,2\np3,3,4,3,5,4,5,2\n"
               "p4,4,3,5,4,4,2,4\np5,5,5,4,5,5,4,5\np6,2,1,1,2,1,1,3\n");
    file.close();

    QString text;
    const QJsonObject report = jsonAnswer(QStringList{"--data", path, "--json"} + options, &text);
    // On failure, the same arguments are run again without --json, to show the message.
    QVERIFY2(!report.isEmpty(), qPrintable(answerTo(QStringList{"--data", path} + options).errors));
    QStringList chosen;
    for (const QJsonValue item : report.value("item_statistics").toArray())
        chosen << item.toObject().value("name").toString();
    QCOMPARE(chosen, names);
    if (!sameAs.isEmpty()) {
        QString written;
        jsonAnswer(QStringList{"--data", path, "--json"} + sameAs, &written);
        // Compared as text, so the range must give the very same report, byte for byte, as the
        // names written out.
        QCOMPARE(text, written);
    }
}

// A name with an escape sequence or another control character is printed written out, in the
// report, the left-out line and a message alike; the JSON keeps the name as it is, escaped as
// JSON escapes it.
void TestCommandLine::dataPrintsNamesWithoutControlCharacters()
{
    const QString path = m_folder.filePath("control.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first column's name also holds control characters, and the column is left out, as its
    // cells are names.
    file.write("name\x1b]0:x\x07,q\x1b[2Jone,q\xc2\x9btwo,q3\n"
               "ann,1,2,2\nbob,2,2,3\ncid,3,4,3\ndan,4,3,5\neve,5,5,4\nfay,2,1,1\n");
    file.close();

    const Answer plain = answerTo({"--data", path});
    QCOMPARE(plain.status, 0);
    QVERIFY2(plain.output.contains(QLatin1String("q\\x1B[2Jone")), qPrintable(plain.output));
    QVERIFY2(plain.output.contains(QLatin1String("q\\u009Btwo")), qPrintable(plain.output));
    QVERIFY2(plain.output.contains(QLatin1String("name\\x1B]0:x\\x07")), qPrintable(plain.output));
    // No character is left below a space other than a newline, and none is DEL or in U+0080 to
    // U+009F.
    for (const QChar c : plain.output)
        QVERIFY2(c == u'\n' || (c >= u' ' && c != u'\x7f' && (c < u'\x80' || c > u'\x9f')),
            qPrintable(QString::number(c.unicode(), 16)));

    const Answer refused
        = answerTo({"--data", path, "--items", QString::fromUtf8("q3,q\x1b[2Jone,q3")});
    QCOMPARE(refused.status, 2);
    // Only the first line is compared, since the hint follows. The duplicate is q3, which comes
    // before and after the name with the escape.
    QCOMPARE(refused.errors.left(refused.errors.indexOf(u'\n')),
        QStringLiteral("quendle: --items names 'q3' twice"));
    const Answer unknown = answerTo({"--data", path, "--items", QString::fromUtf8("q3,q\x1b[1m")});
    // A name no column has is written out the same way in the message.
    QCOMPARE(unknown.errors, "quendle: " + path + " has no item 'q\\x1B[1m'\n");

    const QJsonObject report = jsonAnswer({"--data", path, "--json"});
    const QJsonArray items = report.value("item_statistics").toArray();
    QCOMPARE(items.size(), 3);
    // The JSON keeps the raw characters; JSON escaping alone carries them.
    QCOMPARE(items[0].toObject().value("name").toString(), QString::fromUtf8("q\x1b[2Jone"));
    QCOMPARE(items[1].toObject().value("name").toString(), QString::fromUtf8("q\xc2\x9btwo"));
}

// What a library writes on standard output or standard error while the streams are held back
// is dropped; what comes after reaches them again.
void TestCommandLine::quietStreamsHoldBackWhatLibrariesWrite()
{
    // Each stream in turn, each with a capture file of its own.
    for (std::FILE* stream : {stdout, stderr}) {
        const QString path = m_folder.filePath(stream == stdout ? "out.txt" : "err.txt");
        std::FILE* capture = std::fopen(qPrintable(path), "w");
        QVERIFY(capture);
        // Flushed first, so nothing buffered earlier lands in the capture file.
        std::fflush(stream);
        // Keeps what the stream pointed to, to put it back at the end.
        const int saved = dup(fileno(stream));
        // From here the stream's descriptor writes into the capture file.
        dup2(fileno(capture), fileno(stream));
        // Closing the FILE is harmless: dup2 gave the stream's descriptor its own reference to the
        // file.
        std::fclose(capture);
        // "before," may still sit in the stdio buffer when QuietStreams is made. The test needs it
        // in the file, so holding back must not drop what was buffered earlier.
        std::fputs("before,", stream);
        {
            // Held back for as long as this object lives, to the closing brace.
            const QuietStreams quiet;
            std::fputs("held back by C,", stream);
            (stream == stdout ? std::cout : std::cerr) << "held back by C++," << std::flush;
            const char text[] = "held back by the descriptor,";
            // write() goes past both libraries' buffers and must still report every byte written,
            // so the descriptor stays usable while held back.
            QCOMPARE(write(fileno(stream), text, sizeof text - 1), qsizetype(sizeof text - 1));
        }
        std::fputs("after", stream);
        // Flushes "after" into the file before the descriptor is restored.
        std::fflush(stream);
        dup2(saved, fileno(stream));
        close(saved);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Only the text outside the held-back block reached the file.
        QCOMPARE(written.readAll(), QByteArray("before,after"));
    }
}

void TestCommandLine::itemNamesResolveAgainstTheColumns_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("found"); // the columns, in order
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("error");

    const QStringList q{"q1", "q2", "q3", "q4"};
    // found is the columns, in order; unknown is a name that matched nothing; error is a message.
    // The last two default to empty.
    const auto row
        = [](const char* name, const QStringList& columns, const char* list,
              const QList<int>& found, const char* unknown = "", const char* error = "") {
              QTest::newRow(name) << columns << QString::fromUtf8(list) << found
                                  << QString::fromUtf8(unknown) << QString::fromUtf8(error);
          };
    // clang-format off
    row("names", q, "q3,q1", {2, 0});
    // Indices count from 0: q2 to q4 are columns 1 to 3.
    row("a range", q, "q2-q4", {1, 2, 3});
    // A range from a column to itself gives that one column.
    row("a range of one", q, "q2-q2", {1});
    row("a range with to", q, "q1 to q2", {0, 1});
    // A name and a range mixed, with spaces around the dash.
    row("a range and a name", q, "q4, q1 - q2", {3, 0, 1});
    // A backwards range gives an error and no columns.
    row("a range that runs backwards", q, "q3-q1", {}, "",
        "the range 'q3-q1' runs backwards: q3 comes after q1");
    // A range whose end matches no column is reported whole as unknown.
    row("a range to no column", q, "q1-q9", {}, "q1-q9");
    // A column named as written wins over reading the text as a range.
    row("a name with a dash as written", {"q1", "q1-q2", "q2"}, "q1-q2", {1});
    row("a name with ' to ' as written", {"a", "a to b", "b"}, "a to b", {1});
    // "a-b-c" can be cut as a to "b-c" or as "a-b" to c, and both are ranges over existing
    // columns, so it is refused as ambiguous.
    row("two ways to read a range", {"a", "b-c", "a-b", "c"}, "a-b-c", {}, "",
        "'a-b-c' can be read as more than one range of items; put a name in quotes");
    // A quoted name is only ever a name, and no column is called "q1-q2".
    row("a quoted name is never a range", q, "\"q1-q2\"", {}, "q1-q2");
    // q1 appears twice among the columns, so a range end named q1 is ambiguous.
    row("an end named twice", {"q1", "q2", "q1"}, "q1-q2", {}, "",
        "there is more than one item 'q1'");
    row("a name twice among the columns", {"q1", "q1"}, "q1", {}, "",
        "there is more than one item 'q1'");
    // clang-format on
}

// A name as written first; then a range over the columns between its ends, in their order.
void TestCommandLine::itemNamesResolveAgainstTheColumns()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, list);
    QFETCH(QList<int>, found);
    QFETCH(QString, unknown);
    QFETCH(QString, error);

    QString fault;
    // split() parses the list; on a syntax fault it gives an empty optional and sets fault.
    const std::optional<std::vector<ItemName>> names = ItemNames::split("items", list, &fault);
    QVERIFY2(names, qPrintable(fault));
    // resolve() matches the names against the columns and gives the columns, an unknown name, or
    // an error.
    const ItemNames::Resolved resolved = ItemNames::resolve(*names, columns);
    QCOMPARE(resolved.error, error);
    QCOMPARE(resolved.unknown, unknown);
    // The columns are checked only where resolution succeeded.
    if (error.isEmpty() && unknown.isEmpty()) {
        QList<int> columnsFound;
        for (const std::size_t column : resolved.columns)
            columnsFound << int(column);
        QCOMPARE(columnsFound, found);
    }
}

// Each dash of a name is a place it could be cut into a range: 50,000 of them, each cut
// copied, took 5 GB. Run in a process of its own whose memory is bounded at 512 MB.
void TestCommandLine::aNameOfManyDashesTakesLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than the bound");
#endif
    // A name of 50,004 characters. Every cut at a dash leaves dashes on at least one end, so no
    // cut gives two column names.
    const QString name = QStringLiteral("q1") + QString(50000, u'-') + QStringLiteral("q2");
    const QStringList columns{"q1", "q2", "q3"};
    // Forked so that the memory bound applies to the child only.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // 512 MiB of address space, both the soft and the hard limit.
        const rlimit bound{512L << 20, 512L << 20};
        ::setrlimit(RLIMIT_AS, &bound);
        // Exit codes: 0 when the whole name is reported unknown without an error, 2 for any other
        // result, 3 when an allocation fails. _exit leaves the child without running the parent's
        // exit handlers.
        int status = 1;
        try {
            const auto names = ItemNames::split("items", name, nullptr);
            const ItemNames::Resolved resolved = ItemNames::resolve(*names, columns);
            status = resolved.unknown == name && resolved.error.isEmpty() ? 0 : 2;
        } catch (const std::bad_alloc&) {
            status = 3;
        }
        ::_exit(status);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Fails if the child was killed by a signal, for example when an exception thrown beyond
    // bad_alloc ended it.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// --key scores the answers as they are read, as psych's score.multiple.choice does: iqitems
// with the key of its example, and a letters version of a part of it as text, workbook and
// SPSS file (tests/data/make_keyed.R: alpha over the complete persons, the items' means).
void TestCommandLine::dataScoresAnswersFromAKey_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("complete");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<std::vector<double>>("means");
    QTest::addColumn<QString>("alphaLine");

    // The full item set, with its key as CSV; 1523 persons are complete.
    QTest::newRow("iqitems") << "iqitems.csv"
                             << "iqitems-key.csv" << 1523 << 0.8405082971
                             << QStringList{"reason.4", "rotate.8"}
                             << std::vector<double>{0.6401838477, 0.1851608667}
                             << "Cronbach's alpha (KR-20)  .8405";
    // The same letters data as text, workbook and .sav, with one key, must give the same numbers.
    for (const char* file : {"letters.csv", "letters.xlsx", "letters.sav"}) {
        QTest::newRow(file) << file << "letters-key.tsv" << 56 << 0.6347155963
                            << QStringList{"reason.4", "letter.33"}
                            << std::vector<double>{0.6964285714, 0.6607142857}
                            << "Cronbach's alpha (KR-20)  .6347";
    }
}

void TestCommandLine::dataScoresAnswersFromAKey()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(int, complete);
    QFETCH(double, alpha);
    QFETCH(QStringList, names);
    QFETCH(std::vector<double>, means);
    QFETCH(QString, alphaLine);
    const QString path = QStringLiteral(QUENDLE_TEST_DATA "/") + file;
    const QString keyPath = QStringLiteral(QUENDLE_TEST_DATA "/") + key;

    const QJsonObject report = jsonAnswer({"--data", path, "--key", keyPath, "--json"});
    QVERIFY(!report.isEmpty());
    QCOMPARE(report.value("complete").toInt(), complete);
    QVERIFY2(std::abs(report.value("alpha").toDouble() - alpha) < 1e-9,
        qPrintable(QString::number(report.value("alpha").toDouble(), 'g', 12)));
    const QJsonArray items = report.value("item_statistics").toArray();
    QCOMPARE(items.first().toObject().value("name").toString(), names.first());
    QCOMPARE(items.last().toObject().value("name").toString(), names.last());
    QVERIFY(std::abs(items.first().toObject().value("mean").toDouble() - means.front()) < 1e-9);
    QVERIFY(std::abs(items.last().toObject().value("mean").toDouble() - means.back()) < 1e-9);
    // One note says that the items were scored from the key.
    QCOMPARE(report.value("notes").toArray().size(), 1);
    QVERIFY(report.value("notes").toArray().first().toString().contains("from the answer key"));

    const Answer text = answerTo({"--data", path, "--key", keyPath});
    QCOMPARE(text.status, 0);
    QVERIFY2(text.output.contains(alphaLine), qPrintable(text.output));
    QVERIFY2(text.output.contains("items scored from the answer key: the key's answer 1, any "
                                  "other 0, a blank missing."),
        qPrintable(text.output));
}

// A key that cannot be read or does not fit the file: the message, status 2, no output.
void TestCommandLine::dataRefusesAKey_data()
{
    QTest::addColumn<QStringList>("arguments"); // FILE: letters.csv; KEY: the key written
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("errors"); // KEY: the key's path, FILE the file's

    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    // FILE and KEY are replaced before the run.
    const QStringList both{"--data", "FILE", "--key", "KEY"};
    // Replacing "^KEY" keeps ".missing", so the file named does not exist beside key.csv.
    QTest::newRow("no such key") << QStringList{"--data", "FILE", "--key", "KEY.missing"}
                                 << QByteArray("reason.4,E\n")
                                 << "quendle: KEY.missing: there is no such key file.\n" + hint;
    // The message gives the key's file name alone, not its path.
    QTest::newRow("an empty key") << both << QByteArray()
                                  << "quendle: key.csv: the key holds no answers (a row each: "
                                     "the item's name, its right answer).\n"
            + hint;
    // A header row alone holds no answers.
    QTest::newRow("names only") << both << QByteArray("item,answer\n")
                                << "quendle: key.csv: the key holds no answers (a row each: "
                                   "the item's name, its right answer).\n"
            + hint;
    // The message gives the lines of both entries for the same item.
    QTest::newRow("an item twice")
        << both << QByteArray("reason.4,E\nreason.16,E\nreason.4,D\n")
        << "quendle: key.csv: the key names 'reason.4' twice, on lines 1 and 3.\n" + hint;
    QTest::newRow("an item without answer")
        << both << QByteArray("reason.4,E\nreason.16\n")
        << "quendle: key.csv, line 2: the item 'reason.16' has no answer after it.\n" + hint;
    // A key naming a column the file lacks is reported against the data file, with no "quendle:"
    // prefix and no hint.
    QTest::newRow("an item the file lacks")
        << both << QByteArray("reason.4,E\nreason.5,E\n")
        << QStringLiteral(
               "letters.csv: the answer key names 'reason.5', which is no column of the file.\n");
    QTest::newRow("names are case-sensitive")
        << both << QByteArray("Reason.4,E\n")
        << QStringLiteral(
               "letters.csv: the answer key names 'Reason.4', which is no column of the file.\n");
    // --key is taken once.
    QTest::newRow("two keys") << QStringList{"--data", "FILE", "--key", "KEY", "--key", "KEY"}
                              << QByteArray("reason.4,E\n")
                              << "quendle: --key takes one key file\n" + hint;
    QTest::newRow("a key without --data")
        << QStringList{"--key", "KEY"} << QByteArray("reason.4,E\n")
        << "quendle: --key goes with --data only\n" + hint;
}

void TestCommandLine::dataRefusesAKey()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, key);
    QFETCH(QString, errors);
    const QString keyPath = m_folder.filePath(QStringLiteral("key.csv"));
    QFile file(keyPath);
    // Truncate, so each row's key replaces the one the row before wrote.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(key);
    file.close();
    arguments.replaceInStrings(
        QRegularExpression("^FILE$"), QStringLiteral(QUENDLE_TEST_DATA "/letters.csv"));
    // "^KEY" has no "$", so "KEY.missing" keeps its suffix after the path.
    arguments.replaceInStrings(QRegularExpression("^KEY"), keyPath);
    const Answer answer = answerTo(arguments);
    // Every "KEY" in the expected message becomes the key's path.
    QCOMPARE(answer.errors, QString(errors).replace("KEY", keyPath));
    QCOMPARE(answer.output, QString());
    QCOMPARE(answer.status, 2);
}

// Runs every slot of TestCommandLine without building an application object; the moc file included
// next supplies the code that Q_OBJECT declares.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
