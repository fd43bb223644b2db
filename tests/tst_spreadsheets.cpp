#include "AboutWnd.h"
#include "ControlWnd.h"
#include "Label.h"
#include "LengthPlanner.h"
#include "PlannerTexts.h"
#include "PlannerWnd.h"
#include "TextField.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstring>
#include <map>

// What the planner copies, pasted into the two spreadsheets of Debian as they read it: the
// text and the HTML that Ctrl+C puts on the clipboard, each read by Gnumeric (ssconvert) and
// by LibreOffice Calc (soffice --headless) through their own importers and written back in a
// form that tells each cell's type. Run under the locale that LC_ALL names (CTest runs it
// under English and German); the spreadsheets run under the same.
class TestSpreadsheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void everyCellLandsAsShown_data();
    void everyCellLandsAsShown();
    void workedCells_data();
    void workedCells();

private:
    struct Cell
    {
        bool number = false;
        double value = 0;
        QString text; // a text cell's text; a number's as the file writes it
        bool merged = false;
    };
    using Grid = std::map<std::pair<int, int>, Cell>;

    struct Case
    {
        QString name;
        QString reliability;
        QString items;
        QString target;
        // An interval from item scores, put in as the data window puts it; none where empty.
        QString lower;
        QString upper;
    };

    void copyFromTheWindow(const Case& planned);
    QString path(const QString& name) const;
    QString fileOf(const Case& planned, const QString& form) const;
    void readWithGnumeric(const QString& ssconvert, const QString& form, const QString& importer);
    void readWithLibreOffice(
        const QString& soffice, const QString& form, const QString& filter, const QString& locale);
    QString convert(
        const QString& program, const QStringList& arguments, const QString& locale = QString());
    static Grid readGnumeric(const QString& path);
    static Grid readOpenDocument(const QString& path);
    static bool readsAsNumber(const QString& text) { return s_numberForm.match(text).hasMatch(); }
    static QString describe(const Grid& grid);

    inline static const QRegularExpression s_numberForm{QStringLiteral("^-?\\d*\\.?\\d+$")};
    QTemporaryDir m_folder;
    bool m_failed = false;
    QList<Case> m_cases;
    // By case: the grid the window's texts give (inputs, sentence, both tables).
    QMap<QString, Grid> m_expected;
    // Program and form of each reading, and by program, form and case what the spreadsheet
    // made of the copy (or how it failed).
    QList<std::pair<QString, QString>> m_reads;
    QMap<QString, Grid> m_pasted;
    QMap<QString, QString> m_failures;
};

void TestSpreadsheets::initTestCase()
{
    // Gnumeric reads numbers through the C library's locale, LibreOffice and Qt through the
    // name in LC_ALL: all three must agree, or the run proves nothing about that locale.
    const QByteArray wanted = qgetenv("LC_ALL");
    QVERIFY2(!wanted.isEmpty(), "run with LC_ALL naming a locale (as CTest does)");
    QVERIFY2(std::strcmp(std::setlocale(LC_NUMERIC, nullptr), wanted.constData()) == 0,
        qPrintable(QStringLiteral("the locale %1 is not in force (tools/deps test generates it)")
                       .arg(QString::fromLatin1(wanted))));
    QCOMPARE(QLocale().decimalPoint(), QString::fromLocal8Bit(std::localeconv()->decimal_point));
    QVERIFY(wanted.startsWith(QLocale().name().toLatin1()));

    const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!ssconvert.isEmpty() && !soffice.isEmpty(),
        "ssconvert (gnumeric) and soffice (libreoffice-calc) are needed: tools/deps test");
    QVERIFY(m_folder.isValid());

    fixture::setUpLikeStartUp();
    AboutWnd()->hide();
    ::ControlWnd()->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(::ControlWnd()));
    // The worked case, one whose targets lie past the largest count of items, and one from
    // item scores whose interval starts below zero.
    m_cases = {{QStringLiteral("20 items"), QStringLiteral(".70"), QStringLiteral("20"),
                   QStringLiteral(".90")},
        {QStringLiteral("100000 items"), QStringLiteral(".70"), QStringLiteral("100000"),
            QStringLiteral(".90")},
        {QStringLiteral("interval"), QStringLiteral(".20"), QStringLiteral("10"),
            QStringLiteral(".90"), QStringLiteral("-.0412"), QStringLiteral(".3900")}};
    for (const Case& planned : std::as_const(m_cases)) {
        copyFromTheWindow(planned);
        if (QTest::currentTestFailed())
            return;
    }

    // Each program reads each form as it reads a paste of it: Gnumeric guesses the text's
    // separators as for a pasted text and takes HTML through its HTML importer; LibreOffice
    // splits the text at tabs in its language and takes HTML through the importer its paste
    // uses. Both write back a file that keeps each cell's type.
    readWithGnumeric(ssconvert, QStringLiteral("text"), QStringLiteral("Gnumeric_stf:stf_csvtab"));
    readWithGnumeric(ssconvert, QStringLiteral("html"), QStringLiteral("Gnumeric_html:html"));
    readWithLibreOffice(soffice, QStringLiteral("text"),
        QStringLiteral("Text - txt - csv (StarCalc):9,34,76,1"), QString());
    readWithLibreOffice(
        soffice, QStringLiteral("html"), QStringLiteral("HTML (StarCalc)"), QString());
    // LibreOffice may run in a language of its own (Tools > Options > Language Settings): the
    // HTML's numbers stay numbers there too.
    const QString other = QLocale().decimalPoint() == QStringLiteral(".")
        ? QStringLiteral("de_DE.UTF-8")
        : QStringLiteral("en_US.UTF-8");
    readWithLibreOffice(
        soffice, QStringLiteral("html read in ") + other, QStringLiteral("HTML (StarCalc)"), other);
}

// A file in the test's folder, named without spaces (LibreOffice takes its profile as a URL).
QString TestSpreadsheets::path(const QString& name) const
{
    return m_folder.filePath(QString(name).replace(u' ', u'-'));
}

// What was copied, as tab-separated text or HTML by the form's name.
QString TestSpreadsheets::fileOf(const Case& planned, const QString& form) const
{
    return path(planned.name
        + (form.startsWith(QStringLiteral("text")) ? QStringLiteral(".txt")
                                                   : QStringLiteral(".html")));
}

void TestSpreadsheets::readWithGnumeric(
    const QString& ssconvert, const QString& form, const QString& importer)
{
    m_reads.append({QStringLiteral("gnumeric"), form});
    for (const Case& planned : std::as_const(m_cases)) {
        const QString output = fileOf(planned, form) + QStringLiteral(".gnumeric.xml");
        const QString failure = convert(ssconvert,
            {QStringLiteral("-I"), importer, QStringLiteral("-T"),
                QStringLiteral("Gnumeric_XmlIO:sax:0"), fileOf(planned, form), output});
        const QString key = QStringLiteral("gnumeric/%1/%2").arg(form, planned.name);
        if (!failure.isEmpty())
            m_failures[key] = failure;
        else
            m_pasted[key] = readGnumeric(output);
    }
}

// One run of LibreOffice for all cases, in a folder of the form's, with a profile of the
// language's (LibreOffice keeps a profile to one process at a time).
void TestSpreadsheets::readWithLibreOffice(
    const QString& soffice, const QString& form, const QString& filter, const QString& locale)
{
    m_reads.append({QStringLiteral("libreoffice"), form});
    const QString profile = QUrl::fromLocalFile(
        path(QStringLiteral("profile ") + (locale.isEmpty() ? QStringLiteral("own") : locale)))
                                .toString(QUrl::FullyEncoded);
    const QString folder = path(QStringLiteral("libreoffice ") + form);
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + profile,
        QStringLiteral("--headless"), QStringLiteral("--infilter=") + filter,
        QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"), folder};
    for (const Case& planned : std::as_const(m_cases))
        arguments << fileOf(planned, form);
    const QString failure = convert(soffice, arguments, locale);
    for (const Case& planned : std::as_const(m_cases)) {
        const QString key = QStringLiteral("libreoffice/%1/%2").arg(form, planned.name);
        const QString output = folder + u'/' + QFileInfo(fileOf(planned, form)).completeBaseName()
            + QStringLiteral(".fods");
        if (!failure.isEmpty())
            m_failures[key] = failure;
        else if (!QFile::exists(output))
            m_failures[key] = QStringLiteral("soffice wrote no ") + output;
        else
            m_pasted[key] = readOpenDocument(output);
    }
}

void TestSpreadsheets::cleanup()
{
    m_failed = m_failed || QTest::currentTestFailed();
}

void TestSpreadsheets::cleanupTestCase()
{
    if (m_failed || QTest::currentTestFailed()) {
        m_folder.setAutoRemove(false);
        qInfo("The copies and what the spreadsheets made of them: %s", qPrintable(m_folder.path()));
    }
    fixture::deleteAllWindows();
}

// Types the case into the planner, copies with Ctrl+C as a person does, and writes the
// clipboard's text and HTML to files; notes the grid the window's texts give.
void TestSpreadsheets::copyFromTheWindow(const Case& planned)
{
    if (!tk::findWindow<class PlannerWnd>())
        ::ControlWnd()->PlannerMenuItem_Action();
    auto* window = ::PlannerWnd();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QList<std::pair<tk::TextField*, QString>> fields{{window->RelFld(), planned.reliability},
        {window->ItemsFld(), planned.items}, {window->TargetFld(), planned.target}};
    for (const auto& [field, keys] : fields) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), keys);
    }
    if (!planned.lower.isEmpty()) {
        window->planFromData(
            planned.reliability, planned.items.toLong(), planned.lower, planned.upper);
    }
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window->TargetFld(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    const QList<std::pair<QString, QString>> forms{
        {QStringLiteral("txt"), data->text()}, {QStringLiteral("html"), data->html()}};
    for (const auto& [suffix, content] : forms) {
        QFile file(path(planned.name + u'.' + suffix));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }

    // The inputs as the window names them, an empty row, the sentence, and each table after
    // an empty row: the tables' texts are the planner's own (the window shows the same).
    Grid grid;
    int row = 0;
    auto put = [&grid](int r, int c, const QString& text) {
        if (!text.isEmpty())
            grid[{r, c}] = Cell{.number = readsAsNumber(text), .text = text};
    };
    const QStringList names{QStringLiteral("Reliability of current test"),
        QStringLiteral("Number of items"), QStringLiteral("Target reliability")};
    for (int i = 0; i < 3; ++i) {
        put(row, 0, names.at(i));
        put(row++, 1, fields.at(i).first->text());
    }
    if (!planned.lower.isEmpty()) {
        put(row, 0, QStringLiteral("Lower end of 95 % interval"));
        put(row++, 1, planned.lower);
        put(row, 0, QStringLiteral("Upper end of 95 % interval"));
        put(row++, 1, planned.upper);
    }
    put(++row, 0, window->SentenceTxt()->text());
    row += 2;
    const PlannerReading reading
        = readPlannerInputs(planned.reliability.toStdString(), planned.items.toStdString(),
            planned.target.toStdString(), planned.lower.toStdString(), planned.upper.toStdString());
    QVERIFY(reading.inputs);
    for (const PlannerTable& table : {PlannerTexts::lengthsTable(*reading.inputs),
             PlannerTexts::targetsTable(*reading.inputs)}) {
        for (const QStringList& line : table.cells) {
            for (qsizetype c = 0; c < line.size(); ++c)
                put(row, int(c), line[c]);
            ++row;
        }
        ++row;
    }
    for (auto& [place, cell] : grid) {
        if (cell.number) {
            bool ok = false;
            QString digits = cell.text;
            if (digits.startsWith(u'.') || digits.startsWith(QStringLiteral("-.")))
                digits.insert(digits.indexOf(u'.'), u'0');
            cell.value = QLocale::c().toDouble(digits, &ok);
            QVERIFY(ok);
        }
    }
    m_expected[planned.name] = grid;
}

// Runs a converter with a home of its own, under the test's locale or the one given; returns
// what went wrong, or nothing.
QString TestSpreadsheets::convert(
    const QString& program, const QStringList& arguments, const QString& locale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not end within two minutes");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("%1 failed (%2): %3")
            .arg(program, QString::number(process.exitCode()),
                QString::fromLocal8Bit(process.readAll()));
    }
    return QString();
}

// Gnumeric's own uncompressed file: a cell's ValueType is 40 for a number (its value in the
// C locale), 60 for a text.
TestSpreadsheets::Grid TestSpreadsheets::readGnumeric(const QString& path)
{
    Grid grid;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return grid;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QStringLiteral("Cell"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const int row = attributes.value(QStringLiteral("Row")).toInt();
        const int column = attributes.value(QStringLiteral("Col")).toInt();
        const int type = attributes.value(QStringLiteral("ValueType")).toInt();
        const QString content = xml.readElementText();
        Cell cell{.number = type == 40, .text = content};
        if (cell.number)
            cell.value = QLocale::c().toDouble(content);
        else if (type != 60)
            cell.text = QStringLiteral("(value type %1) %2").arg(type).arg(content);
        grid[{row, column}] = cell;
    }
    return grid;
}

// An OpenDocument spreadsheet in one XML file: office:value-type tells a number ("float")
// from a text; rows and cells may stand for several (number-*-repeated); a cell merged over
// the next ones says how many it spans.
TestSpreadsheets::Grid TestSpreadsheets::readOpenDocument(const QString& path)
{
    Grid grid;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return grid;
    QXmlStreamReader xml(&file);
    int row = 0;
    int nextRow = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        auto count = [&attributes](const QString& name) {
            const int repeated = attributes.value(name).toInt();
            return repeated > 0 ? repeated : 1;
        };
        if (xml.qualifiedName() == QStringLiteral("table:table-row")) {
            row = nextRow;
            nextRow += count(QStringLiteral("table:number-rows-repeated"));
            column = 0;
            continue;
        }
        if (xml.qualifiedName() != QStringLiteral("table:table-cell")
            && xml.qualifiedName() != QStringLiteral("table:covered-table-cell"))
            continue;
        const int columns = count(QStringLiteral("table:number-columns-repeated"));
        const QString type = attributes.value(QStringLiteral("office:value-type")).toString();
        Cell cell{.number = type == QStringLiteral("float"),
            .value = attributes.value(QStringLiteral("office:value")).toDouble(),
            .merged = count(QStringLiteral("table:number-columns-spanned")) > 1
                || count(QStringLiteral("table:number-rows-spanned")) > 1};
        // The cell's paragraphs, with runs of spaces as text:s stands for them; what lies
        // between the elements is the file's indentation.
        QStringList paragraphs;
        int depth = 1;
        int paragraphDepth = 0;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                ++depth;
                if (xml.qualifiedName() == QStringLiteral("text:p")) {
                    paragraphs << QString();
                    paragraphDepth = depth;
                } else if (xml.qualifiedName() == QStringLiteral("text:s") && paragraphDepth) {
                    paragraphs.last()
                        += QString(xml.attributes().value(QStringLiteral("text:c")).toInt() > 0
                                ? xml.attributes().value(QStringLiteral("text:c")).toInt()
                                : 1,
                            u' ');
                }
            } else if (xml.isEndElement()) {
                if (depth == paragraphDepth)
                    paragraphDepth = 0;
                --depth;
            } else if (xml.isCharacters() && paragraphDepth) {
                paragraphs.last() += xml.text();
            }
        }
        cell.text = paragraphs.join(u'\n');
        if (!type.isEmpty() && type != QStringLiteral("float") && type != QStringLiteral("string"))
            cell.text = QStringLiteral("(value type %1) %2").arg(type, cell.text);
        // A repeated cell is empty or the same as its neighbours: the empty ones fill rows out.
        if (!type.isEmpty() || !cell.text.isEmpty() || cell.merged) {
            for (int i = 0; i < columns; ++i)
                grid[{row, column + i}] = cell;
        }
        column += columns;
    }
    return grid;
}

QString TestSpreadsheets::describe(const Grid& grid)
{
    QStringList lines;
    for (const auto& [place, cell] : grid) {
        lines << QStringLiteral("  %1,%2 %3 %4%5")
                     .arg(place.first)
                     .arg(place.second)
                     .arg(cell.number ? QStringLiteral("number ") + QString::number(cell.value)
                                      : QStringLiteral("text"),
                         cell.text, cell.merged ? QStringLiteral(" (merged)") : QString());
    }
    return lines.join(u'\n');
}

void TestSpreadsheets::everyCellLandsAsShown_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("planned");
    for (const auto& [program, form] : std::as_const(m_reads)) {
        for (const Case& planned : std::as_const(m_cases)) {
            QTest::addRow(
                "%s %s, %s", qPrintable(program), qPrintable(form), qPrintable(planned.name))
                << program << form << planned.name;
        }
    }
}

// Cell for cell where the window's texts put it: what reads as a number on screen is a
// number of that value, every other text is text as written; nothing merged, nothing more.
void TestSpreadsheets::everyCellLandsAsShown()
{
    QFETCH(QString, program);
    QFETCH(QString, form);
    QFETCH(QString, planned);

    const QString key = QStringLiteral("%1/%2/%3").arg(program, form, planned);
    QVERIFY2(!m_failures.contains(key), qPrintable(m_failures.value(key)));
    const Grid& pasted = m_pasted.value(key);
    const Grid& expected = m_expected.value(planned);
    QVERIFY(!expected.empty());
    QStringList faults;
    for (const auto& [place, want] : expected) {
        const auto found = pasted.find(place);
        const QString where = QStringLiteral("row %1, column %2 (%3)")
                                  .arg(place.first)
                                  .arg(place.second)
                                  .arg(want.text);
        if (found == pasted.end()) {
            faults << where + QStringLiteral(": empty");
            continue;
        }
        const Cell& got = found->second;
        if (got.merged)
            faults << where + QStringLiteral(": merged with its neighbours");
        if (want.number && !got.number)
            faults << where + QStringLiteral(": text \"%1\", not a number").arg(got.text);
        else if (want.number && std::abs(got.value - want.value) > 1e-12)
            faults << where + QStringLiteral(": %1").arg(got.value, 0, 'g', 17);
        else if (!want.number && (got.number || got.text != want.text))
            faults << where
                    + QStringLiteral(": \"%1\"%2")
                          .arg(got.text, got.number ? QStringLiteral(" as a number") : QString());
    }
    for (const auto& [place, got] : pasted) {
        if (!expected.contains(place) && !got.merged) {
            faults << QStringLiteral("row %1, column %2: \"%3\" where nothing belongs")
                          .arg(place.first)
                          .arg(place.second)
                          .arg(got.text);
        }
    }
    QVERIFY2(faults.isEmpty(),
        qPrintable(faults.join(u'\n') + QStringLiteral("\nin:\n") + describe(pasted)));
}

void TestSpreadsheets::workedCells_data()
{
    QTest::addColumn<QString>("planned");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // a number's; NaN for a text

    const double text = std::nan("");
    // Rows: inputs 0-2, sentence 4, lengths 6-12 (headers, then ½, 1, 1½, 2, 3, 4 ×), targets
    // 14-20 (headers, then .70, .80, .85, .90, .95, the person's).
    QTest::newRow("reliability") << "20 items" << 0 << 1 << "" << 0.70;
    QTest::newRow("items") << "20 items" << 1 << 1 << "" << 20.0;
    QTest::newRow("half the length") << "20 items" << 7 << 0 << "½ ×" << text;
    // .70 at half the length: ½ × .70 / (1 + (½ − 1) × .70) = .35 / .65.
    QTest::newRow(".5385") << "20 items" << 7 << 2 << "" << 0.5385;
    QTest::newRow("one and a half") << "20 items" << 9 << 0 << "1½ ×" << text;
    // .80 from .70: .80 × .30 / (.20 × .70) = 1.714...
    QTest::newRow("1.71") << "20 items" << 16 << 1 << "" << 1.71;
    QTest::newRow("your target") << "20 items" << 20 << 0 << ".90 (your target)" << text;
    QTest::newRow("more than the most") << "100000 items" << 16 << 2 << "more than 100000" << text;
    // With the interval's two ends among the inputs, everything after starts two rows further
    // down: lengths 8-14, targets 16-22.
    QTest::newRow("below zero") << "interval" << 3 << 1 << "" << -0.0412;
    QTest::newRow("upper end") << "interval" << 4 << 1 << "" << 0.39;
    QTest::newRow("no prediction") << "interval" << 9 << 3 << "–" << text;
    // .39 over 10 items to .90: .90 × .61 / (.10 × .39) = 14.08 times, 141 items.
    QTest::newRow("141") << "interval" << 20 << 3 << "" << 141.0;
    QTest::newRow("never") << "interval" << 20 << 4 << "never" << text;
}

// A few cells worked out by hand, in every program and form: the worked case of the
// planner and the texts that stand where a number might.
void TestSpreadsheets::workedCells()
{
    QFETCH(QString, planned);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(double, value);

    QVERIFY(!m_reads.isEmpty());
    for (const auto& [program, form] : std::as_const(m_reads)) {
        const QString key = QStringLiteral("%1/%2/%3").arg(program, form, planned);
        QVERIFY2(m_pasted.contains(key), qPrintable(key + u' ' + m_failures.value(key)));
        const Grid& pasted = m_pasted[key];
        const auto found = pasted.find({row, column});
        QVERIFY2(found != pasted.end(), qPrintable(key + QStringLiteral(": empty")));
        const Cell& cell = found->second;
        QVERIFY2(cell.number == !std::isnan(value), qPrintable(key + u' ' + cell.text));
        if (cell.number)
            QVERIFY2(std::abs(cell.value - value) < 1e-12, qPrintable(key));
        else
            QCOMPARE(cell.text, text);
    }
}

QTEST_MAIN(TestSpreadsheets)
#include "tst_spreadsheets.moc"
