#include "CommandLine.h"
#include "LengthPlanner.h"
#include "ProductVersion.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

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
};

// No application object exists in this test: the command line is read before there is one.
void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the program starts
    QTest::addColumn<QString>("firstOutputLine");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("choosesPlatform");

    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    const QString usage = QStringLiteral("Usage: quendle [options]");
    const QString version = QStringLiteral("Quendle ") + QString::fromLatin1(product::kVersion);

    QTest::newRow("no arguments") << QStringList() << -1 << QString() << QString() << false;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString() << false;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString() << false;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString() << false;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString() << false;
    QTest::newRow("-version, Qt's one-dash style")
        << QStringList{"-version"} << 0 << version << QString() << false;
    QTest::newRow("--version beside a Qt option")
        << QStringList{"-platform", "offscreen", "--version"} << 0 << version << QString() << true;
    QTest::newRow("unknown long option")
        << QStringList{"--frobnicate"} << 2 << QString()
        << "quendle: unknown option '--frobnicate'\n" + hint << false;
    QTest::newRow("unknown option with a value")
        << QStringList{"--colour=blue"} << 2 << QString()
        << "quendle: unknown option '--colour'\n" + hint << false;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << "quendle: unknown option '-x'\n" + hint << false;
    QTest::newRow("unknown option after --help")
        << QStringList{"--help", "--frobnicate"} << 2 << QString()
        << "quendle: unknown option '--frobnicate'\n" + hint << false;
    QTest::newRow("an argument that is no option")
        << QStringList{"scores.txt"} << 2 << QString()
        << "quendle: unexpected argument 'scores.txt'\n" + hint << false;
    QTest::newRow("Qt option without its value")
        << QStringList{"-style"} << 2 << QString()
        << "quendle: Missing value after '-style'.\n" + hint << false;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << -1 << QString()
                               << QString() << true;
    QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << -1 << QString() << QString()
                                << true;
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

    const CommandLine commandLine(QStringList{"/usr/bin/quendle"} + arguments);
    QString output;
    QString errorOutput;
    QTextStream out(&output);
    QTextStream err(&errorOutput);
    const std::optional<int> answer = commandLine.answer(out, err);

    QCOMPARE(answer.value_or(-1), status);
    QCOMPARE(output.section(QLatin1Char('\n'), 0, 0), firstOutputLine);
    QCOMPARE(output.isEmpty() || output.endsWith(QLatin1Char('\n')), true);
    QCOMPARE(errorOutput, errors);
    QCOMPARE(commandLine.choosesPlatform(), choosesPlatform);
}

void TestCommandLine::calculates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString hint = QStringLiteral("Try 'quendle --help' for more information.\n");
    const QString changeRange = QStringLiteral("Proportional change must range from .01 to 100.\n");
    const QString currentRange
        = QStringLiteral("Current reliability must range from .01 to .99.\n");
    const QString modifiedRange
        = QStringLiteral("Modified test reliability must range from .01 to .99.\n");
    const QString instructions = QStringLiteral(
        "Enter reliability of original test and proportion change to get reliability of modified "
        "test. Alternatively, enter reliability of original and modified tests to get proportion "
        "change needed.\n");
    const QString itemsWithTarget = "quendle: --items goes with --target only\n" + hint;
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
    const QString mostItems = QString::number(kMaxItems);
    const QString pastMostItems = QString::number(kMaxItems + 1);
    const auto result = [](const char* name, const QStringList& arguments, const char* text) {
        QTest::newRow(name) << arguments << 0 << QString::fromLatin1(text) + u'\n' << QString();
    };
    const auto refused = [](const char* name, const QStringList& arguments, const QString& text) {
        QTest::newRow(name) << arguments << 2 << QString() << text;
    };

    // clang-format off
    result("forward", {"--reliability", ".40", "--length", "2"}, ".5714");
    result("forward, short forms", {"-r", ".40", "-k", "2"}, ".5714");
    result("backward", {"--reliability", ".34", "--target", ".51"}, "2.02");
    result("backward, short forms", {"-r", ".34", "-t", ".51"}, "2.02");
    result("whole items", {"--reliability", ".70", "--target", ".90", "--items", "20"}, "78");
    result("whole items, short forms", {"-r", ".70", "-t", ".90", "-n", "20"}, "78");
    result("whole items at a tie", {"-r", ".10", "-t", ".40", "-n", "10"}, "60");
    result("whole items, shorter test", {"-r", ".80", "-t", ".50", "-n", "20"}, "5");
    result("forward wins over target", {"-r", ".40", "-k", "2", "-t", ".99"}, ".5714");
    result("values after =", {"--reliability=.40", "--length=2"}, ".5714");
    result("comma", {"-r", "0,40", "-k", "2"}, ".5714");
    result("comma in the target", {"-r", "0,34", "-t", "0,51"}, "2.02");
    result("fraction", {"-r", ".40", "-k", "1/2"}, ".2500");
    result("fraction of 20 items to 60", {"-r", ".40", "-k", "60/20"}, ".6667");
    result("fraction with commas", {"-r", ".40", "-k", "1,5/0,5"}, ".6667");
    result("zero change leaves the target", {"-r", ".34", "-k", "0", "-t", ".51"}, "2.02");
    result("beside Qt's options", {"-platform", "offscreen", "-r", ".40", "-k", "2"}, ".5714");
    result("items at their least", {"-r", ".70", "-t", ".90", "-n", "1"}, "4");
    result("items at their most", {"-r", ".90", "-t", ".50", "-n", "100000"}, "11112");
    result("plus sign", {"-r", "+.40", "-k", "+2"}, ".5714");
    result("point with nothing after it", {"-r", ".40", "-k", "2."}, ".5714");
    result("leading zeros", {"-r", "000.40", "-k", "002"}, ".5714");

    refused("change out of range", {"-r", ".40", "-k", "150"}, changeRange);
    refused("fraction out of range", {"-r", ".40", "-k", "300/2"}, changeRange);
    refused("change checked first", {"-r", "1", "-k", "150"}, changeRange);
    refused("reliability out of range", {"-r", "1", "-k", "2"}, currentRange);
    refused("reliability takes no fraction", {"-r", "1/2", "-k", "2"}, notReliability("1/2"));
    refused("target out of range", {"-r", ".5", "-t", "1"}, modifiedRange);
    refused("target out of range with items", {"-r", ".5", "-t", "1", "-n", "20"}, modifiedRange);
    refused("reliability alone", {"-r", ".40"}, instructions);
    refused("no reliability", {"-k", "2"}, instructions);
    refused("target and items without reliability", {"-t", ".9", "-n", "20"}, instructions);
    refused("negative reliability", {"-r", "-.5", "-k", "2"}, instructions);
    refused("more items than the most", {"-r", ".01", "-t", ".99", "-n", "20"},
        "More than " + mostItems + " items would be needed.\n");

    refused("exponent", {"-r", ".40", "-k", "1e-2"}, notLength("1e-2"));
    refused("exponent in the reliability", {"-r", "4e-1", "-k", "2"}, notReliability("4e-1"));
    refused("letters after the number", {"-r", "0.5abc", "-k", "2"}, notReliability("0.5abc"));
    refused("letters after the target", {"-r", ".40", "-t", ".90x"}, notTarget(".90x"));
    refused("two slashes", {"-r", ".40", "-k", "1/2/3"}, notLength("1/2/3"));
    refused("space before", {"-r", " .5", "-k", "2"}, notReliability(" .5"));
    refused("space after", {"-r", ".5", "-k", "2 "}, notLength("2 "));
    refused("space inside", {"-r", ".40", "-t", ". 90"}, notTarget(". 90"));
    refused("two points", {"-r", ".4.0", "-k", "2"}, notReliability(".4.0"));
    refused("target takes no fraction", {"-r", ".40", "-t", "9/10"}, notTarget("9/10"));
    refused("signed divisor", {"-r", ".40", "-k", "1/-2"}, notLength("1/-2"));
    refused("hexadecimal", {"-r", ".40", "-k", "0x2"}, notLength("0x2"));
    refused("infinity", {"-r", ".40", "-k", "inf"}, notLength("inf"));
    refused("wrong even where the field would be right",
        {"-r", ".40", "-k", "2", "-t", ".9 "}, notTarget(".9 "));
    refused("values after = too", {"--reliability=.40x", "--length=2"}, notReliability(".40x"));
    refused("empty value", {"-r", "", "-k", "2"}, notReliability(""));
    refused("lone slash", {"-r", ".40", "-k", "/"}, notLength("/"));
    refused("nothing after the slash", {"-r", ".40", "-k", "1/"}, notLength("1/"));
    refused("nothing before the slash", {"-r", ".40", "-k", "/2"}, notLength("/2"));
    refused("over zero", {"-r", ".40", "-k", "1/0"}, notLength("1/0"));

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

    const CommandLine commandLine(QStringList{"/usr/bin/quendle"} + arguments);
    QString printed;
    QString errorOutput;
    QTextStream out(&printed);
    QTextStream err(&errorOutput);
    QCOMPARE(commandLine.answer(out, err).value_or(-1), status);
    QCOMPARE(printed, output);
    QCOMPARE(errorOutput, errors);
}

namespace {

struct Answer
{
    int status = -1;
    QString output;
    QString errors;
};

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
    const QString output = answerTo({"--help"}).output;
    QVERIFY2(output.contains(QLatin1String("-h, --help")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("-v, --version")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("-platform")), qPrintable(output));
    for (const char* line :
        {"-r, --reliability R", "-k, --length K", "-t, --target R", "-n, --items N"})
        QVERIFY2(output.contains(QLatin1String(line)), line);
    for (const QString& line : output.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 80, qPrintable(line));
    QVERIFY2(output.count(QLatin1Char('\n')) <= 24, "the usage stays short");
}

// Each example in the help, run as a person would copy it, prints what the help says.
void TestCommandLine::helpExamplesPrintWhatTheySay()
{
    const QString output = answerTo({"--help"}).output;
    static const QRegularExpression example(
        QStringLiteral("^ +quendle (.+?) +prints (\\S+)$"), QRegularExpression::MultilineOption);
    QStringList options;
    for (auto match = example.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QStringList arguments = found.captured(1).split(QLatin1Char(' '));
        const Answer answer = answerTo(arguments);
        QCOMPARE(answer.errors, QString());
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.output, found.captured(2) + u'\n');
        for (const QString& argument : arguments) {
            if (argument.startsWith(u'-') && !options.contains(argument))
                options << argument;
        }
    }
    // One example at least for each option of the calculation.
    options.sort();
    QCOMPARE(options, QStringList({"-k", "-n", "-r", "-t"}));
}

// The range of items the help gives is the one the option takes.
void TestCommandLine::helpGivesTheItemsRangeTaken()
{
    const QString output = answerTo({"--help"}).output;
    static const QRegularExpression range(QStringLiteral("\\((\\d+) to (\\d+)\\)"));
    const QRegularExpressionMatch found = range.match(output);
    QVERIFY2(found.hasMatch(), qPrintable(output));
    const long least = found.captured(1).toLong();
    const long most = found.captured(2).toLong();
    const auto items = [](long count) {
        return answerTo({"-r", ".50", "-t", ".50", "-n", QString::number(count)});
    };
    for (const long taken : {least, most}) {
        const Answer answer = items(taken);
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.output, QString::number(taken) + u'\n');
    }
    for (const long refused : {least - 1, most + 1}) {
        const Answer answer = items(refused);
        QCOMPARE(answer.status, 2);
        QVERIFY2(answer.errors.contains(QStringLiteral("from %1 to %2").arg(least).arg(most)),
            qPrintable(answer.errors));
    }
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
