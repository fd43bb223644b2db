#include "CommandLine.h"

#include <QTest>
#include <QTextStream>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void helpNamesTheOptions();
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
    const QString version = QStringLiteral("Quendle 3.0.0");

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

void TestCommandLine::helpNamesTheOptions()
{
    QString output;
    QString errorOutput;
    QTextStream out(&output);
    QTextStream err(&errorOutput);
    QCOMPARE(CommandLine(QStringList{"quendle", "--help"}).answer(out, err).value_or(-1), 0);
    QVERIFY2(output.contains(QLatin1String("-h, --help")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("-v, --version")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("-platform")), qPrintable(output));
    QVERIFY2(output.count(QLatin1Char('\n')) <= 12, "the usage stays short");
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
