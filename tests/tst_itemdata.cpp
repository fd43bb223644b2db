/*
 * Reads item scores from text files, workbooks, statistics-package files, pasted text and answer
 * keys, and checks that each reading gives the expected persons, items, left-out columns, notes,
 * error words and moments. Each slot writes an input or names one in the data folder, then reads
 * it through readItemData, readItemText, DelimitedText, ScoreTable, AnswerKey or
 * readers::readTable. Expected moments come from expectedMoments, a plain two-pass computation
 * over rows written out in the test, and compareMoments checks them within an absolute tolerance.
 * Files go into one temporary directory through write, which overwrites, so cases may reuse a
 * name. Qt Test runs the slots in declaration order, and the first real slot depends on that: it
 * checks which libraries are loaded before any binary file has been read.
 */
#include "AnswerKey.h"
#include "DataReport.h"
#include "DelimitedText.h"
#include "ItemData.h"
#include "Modules.h"
#include "Reliability.h"
#include "ScoreTable.h"
#include "Tables.h"
#include "TotalsHistogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <cmath>
#include <limits>
#include <string>

// Item scores read from every kind of file give the same persons, items and moments; each
// fault in a file is named with its place; the libraries of the binary formats are loaded at
// the first such file only.
class TestItemData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test skips every other slot when this one fails, so a temporary directory that could not
    // be made is reported once, not in each slot that writes into it.
    void initTestCase();
    // Kept first after initTestCase: it checks that the binary-format libraries are absent from
    // the process, which holds only while no earlier slot has read a .sav file or a workbook.
    void tableLibrariesLoadAtTheFirstTableFile();
    void everyFormatGivesTheSameScores_data();
    void everyFormatGivesTheSameScores();
    void rowsAndFieldsOfText_data();
    void rowsAndFieldsOfText();
    void separatorIsDetected_data();
    void separatorIsDetected();
    void textThatIsNotUtf8IsNamed_data();
    void textThatIsNotUtf8IsNamed();
    void otherEncodingsAreReadWithANote_data();
    void otherEncodingsAreReadWithANote();
    void badInputIsNamedWhereItLies_data();
    void badInputIsNamedWhereItLies();
    void sheetFaultsAreNamedWhereTheyLie_data();
    void sheetFaultsAreNamedWhereTheyLie();
    void onlyFilesAreReadAndOnlyAsTheyWere();
    void sheetsTitlesAndRepeatedRows_data();
    void sheetsTitlesAndRepeatedRows();
    void formulasGiveTheirSavedResults_data();
    void formulasGiveTheirSavedResults();
    void aWorkbookStopsBeforeItsRowsWhenAsked();
    void libraryRejectionsGiveTheirMessage_data();
    void libraryRejectionsGiveTheirMessage();
    void aModuleThatCannotLoadIsSaid();
    void columnsThatAreNoItemsAreLeftOut();
    void aColumnDecidedLateReadsInASecondPass();
    void pendingRowsOverflowGivesTheSameAsOnePass();
    void listwiseOverTheItemsAskedFor();
    void aCountStandsWithOneItemOrFewPersons_data();
    void aCountStandsWithOneItemOrFewPersons();
    void namesFromTheFirstRowOrNumbered();
    void totalsHistogramInWords();
    void columnStatisticsOverAllScores_data();
    void columnStatisticsOverAllScores();
    void cancelStopsTheReading_data();
    void cancelStopsTheReading();
    void pastedCellsFromASpreadsheet();

    void columnsTakenAsItems_data();
    void columnsTakenAsItems();
    void missingWords_data();
    void missingWords();
    void aColumnLeftOutCanBeChosen();
    void peopleFilesReadAsRGivesThem_data();
    void peopleFilesReadAsRGivesThem();
    void bfiAgreeablenessAsRGivesIt();
    void totalsAsRGivesThem_data();
    void totalsAsRGivesThem();
    void reportCopiesWhatRGivesBeyondAlpha_data();
    void reportCopiesWhatRGivesBeyondAlpha();
    void undeclaredCodesAreNamed();
    void manyDistinctNumbersAreAnId();
    void oneItemBesideColumnsLeftOutStands();
    void listwiseWarningPastATenth_data();
    void listwiseWarningPastATenth();
    void itemMeansRoundHalfUpOnTheirDecimals();
    void answersScoredFromAKeyAsPsychScoresThem_data();
    void answersScoredFromAKeyAsPsychScoresThem();
    void iqitemsWithNoAnswerMissingAreAbility();
    void eachAnswerScoredAgainstTheKey_data();
    void eachAnswerScoredAgainstTheKey();
    void keyFilesWithOrWithoutNames_data();
    void keyFilesWithOrWithoutNames();
    void typedKeyRows_data();
    void typedKeyRows();
    void aFileWithoutNamesIsKeyedByTheNamesReadingGives();
    void numbersBesideKeyedAnswersAreMeasuredAmongThemselves();
    void keyFaultsAreNamed_data();
    void keyFaultsAreNamed();

private:
    QString write(const QString& name, const QByteArray& content);
    // One temporary directory for the whole run, removed with the object; the written files,
    // copies, pipe and folder of every slot share it.
    QTemporaryDir m_dir;
};

// Lets a QTest column and QFETCH carry a CellTable, as the drops column of
// reportCopiesWhatRGivesBeyondAlpha does.
Q_DECLARE_METATYPE(CellTable)

namespace {

// Marks a missing score in the expected rows; expectedMoments tests it with std::isnan, so any NaN
// would serve.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();

// tests/data/scores.csv, written out: 12 persons, 5 items; persons 2, 4 and 8 lack one.
const std::vector<std::vector<double>> kScores = {
    {4, 3, 5, 4, 2.5},
    {3, 3, NA, 4, 3},
    {5, 4, 4, 5, 4.5},
    {2, 1, 2, NA, 1.5},
    {4, 4, 5, 4, 3.5},
    {3, 2, 3, 3, 2},
    {1, 2, 1, 2, 1},
    {5, 5, 4, 5, NA},
    {4, 3, 4, 3, 3},
    {2, 2, 3, 2, 2.5},
    {3, 4, 3, 4, 3},
    {5, 4, 5, 5, 4},
};

// Joins a file name to the data folder that the build passes in QUENDLE_TEST_DATA; the name is
// used as given, with no check that the file exists.
QString dataFile(const char* name)
{
    return QStringLiteral(QUENDLE_TEST_DATA "/") + QLatin1String(name);
}

// Tells whether any mapping of this process has a path containing the given text, by searching
// Linux's /proc/self/maps; when that file cannot be opened the answer is false, so a check that a
// library is mapped then fails.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(library);
}

// Means and covariances of the complete rows over the columns given, by the textbook's two
// passes (sums, then squared deviations from the means).
struct Expected
{
    // Number of rows with a score in every chosen column: the rows that the means and covariances
    // run over.
    long complete = 0;
    // One mean for each chosen column, in the order the columns were given to expectedMoments.
    std::vector<double> mean;
    // Sample covariances, divided by the count less one, k by k for k chosen columns, indexed by
    // position in the given order.
    std::vector<std::vector<double>> covariance;
};

// Listwise over the chosen columns: keeps the rows with no NaN among them, averages each column
// over those rows, then sums products of deviations and divides by the count less one. Example:
// rows {1, 2}, {2, 2}, {3, 4} give means 2 and 8/3, and the first column's variance is (1 + 0 + 1)
// / 2 = 1.
Expected expectedMoments(
    const std::vector<std::vector<double>>& rows, const std::vector<std::size_t>& columns)
{
    Expected e;
    const std::size_t k = columns.size();
    std::vector<std::vector<double>> complete;
    // A row is kept only if no chosen column is NaN; a NaN in a column not chosen does not drop
    // it, which models listwise deletion over the items asked for.
    for (const auto& row : rows) {
        bool whole = true;
        for (const std::size_t c : columns)
            whole = whole && !std::isnan(row[c]);
        if (whole)
            complete.push_back(row);
    }
    e.complete = static_cast<long>(complete.size());
    e.mean.assign(k, 0);
    for (const auto& row : complete) {
        for (std::size_t i = 0; i < k; ++i)
            e.mean[i] += row[columns[i]];
    }
    // Divided by the complete rows only, not by all rows given.
    for (double& mean : e.mean)
        mean /= double(complete.size());
    e.covariance.assign(k, std::vector<double>(k, 0));
    for (const auto& row : complete) {
        for (std::size_t i = 0; i < k; ++i) {
            for (std::size_t j = 0; j < k; ++j)
                e.covariance[i][j] += (row[columns[i]] - e.mean[i]) * (row[columns[j]] - e.mean[j]);
        }
    }
    for (auto& line : e.covariance) {
        for (double& value : line)
            value /= double(complete.size() - 1);
    }
    return e;
}

// To 1e-12; a long file's sums carry more rounding, in the oracle as in the code.
void compareMoments(const CoMoments& moments, const Expected& expected, double tolerance = 1e-12)
{
    QCOMPARE(moments.count(), expected.complete);
    QCOMPARE(moments.columns(), expected.mean.size());
    for (std::size_t i = 0; i < expected.mean.size(); ++i) {
        QVERIFY2(std::abs(moments.mean(i) - expected.mean[i]) < tolerance,
            qPrintable(QStringLiteral("mean %1: %2, expected %3")
                           .arg(i)
                           .arg(moments.mean(i), 0, 'g', 17)
                           .arg(expected.mean[i], 0, 'g', 17)));
        for (std::size_t j = 0; j < expected.mean.size(); ++j)
            QVERIFY2(std::abs(moments.covariance(i, j) - expected.covariance[i][j]) < tolerance,
                qPrintable(QStringLiteral("covariance %1, %2").arg(i).arg(j)));
    }
}

// Collects the name of each entry of data.items, in the order the reading gives them, for
// comparison with a list of names.
QStringList itemNames(const ItemData& data)
{
    QStringList names;
    for (const ItemColumn& item : data.items)
        names << item.name;
    return names;
}

// A source that hands out one byte a call, so that every row, quote and line end is split
// between reads.
ByteSource byteByByte(const std::string& text)
{
    // The lambda keeps its own copy of the text and its position, ignores the buffer size and
    // returns 0 once every byte is handed out, which ends the reading.
    return [text, at = std::size_t(0)](char* buffer, std::size_t) mutable -> std::size_t {
        if (at == text.size())
            return 0;
        buffer[0] = text[at++];
        return 1;
    };
}

// Hands out as much of the rest as the buffer holds on each call, then 0 at the end. A 10-byte
// text read through a 4-byte buffer comes as 4, 4, 2 and then 0.
ByteSource whole(const std::string& text)
{
    return [text, at = std::size_t(0)](char* buffer, std::size_t size) mutable -> std::size_t {
        const std::size_t count = std::min(size, text.size() - at);
        std::copy_n(text.data() + at, count, buffer);
        at += count;
        return count;
    };
}

} // namespace

// Writes content under name in m_dir, truncating any earlier file of that name, and returns the
// full path; a failed open or a short write ends the whole run through qFatal.
QString TestItemData::write(const QString& name, const QByteArray& content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestItemData::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestItemData::tableLibrariesLoadAtTheFirstTableFile()
{
    // What the program links is loaded at its start; these must not be.
    QVERIFY(!mapped("libreadstat"));
    QVERIFY(!mapped("liborcus"));
    // A text file must not pull in either library.
    readItemData(dataFile("scores.csv"));
    QVERIFY(!mapped("libreadstat"));
    // After one .sav file both libraries are mapped, liborcus as well though no workbook was read,
    // so the two come in together.
    readItemData(dataFile("scores.sav"));
    QVERIFY(mapped("libreadstat"));
    QVERIFY(mapped("liborcus"));
}

void TestItemData::everyFormatGivesTheSameScores_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("labelled"); // the .sav file's value labels give the scale
    for (const char* name : {"scores.csv", "scores-semicolon.csv", "scores.tsv", "scores.sav",
             "scores.xlsx", "scores-gnumeric.xlsx", "scores.ods", "scores.zsav", "scores.dta",
             "scores.sas7bdat", "scores.xpt", "scores.xls"}) {
        // Everything after the first seven characters, the length of "scores." and "scores-":
        // "sav" and "zsav" mark the SPSS files whose value labels give a scale of 1 to 5.
        const QByteArray suffix = QByteArray(name).mid(7);
        QTest::newRow(name) << dataFile(name) << (suffix == "sav" || suffix == "zsav");
    }
    // The reader goes by what the file holds, not by its name.
    for (const char* name : {"scores.sav", "scores.ods", "scores.dta", "scores.xls"}) {
        // Each copy keeps its full name and adds .csv, as scores.sav.csv; the earlier copy is
        // removed first because QFile::copy does not overwrite.
        const QString copy = m_dir.filePath(QLatin1String(name) + QLatin1String(".csv"));
        QFile::remove(copy);
        QFile::copy(dataFile(name), copy);
        // Only the .sav copy carries labels; endsWith(".sav") is false for the other three.
        QTest::addRow("%s named .csv", name) << copy << QByteArray(name).endsWith(".sav");
    }
}

void TestItemData::everyFormatGivesTheSameScores()
{
    QFETCH(QString, file);
    QFETCH(bool, labelled);
    const ItemData data = readItemData(file);
    QCOMPARE(data.file, file);
    // Twelve persons, of whom persons 2, 4 and 8 each lack one score, leave 9 complete over all
    // five items.
    QCOMPARE(data.persons, 12);
    QCOMPARE(data.complete, 9);
    QCOMPARE(itemNames(data),
        QStringList({QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3"),
            QStringLiteral("q4"), QStringLiteral("q5")}));
    // The id column is named as left out, so gathered holds the five items as 0 to 4.
    QCOMPARE(data.leftOut, QStringList{QStringLiteral("id")});
    QCOMPARE(data.gathered, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    compareMoments(data.moments, expectedMoments(kScores, {0, 1, 2, 3, 4}));
    for (const ItemColumn& item : data.items) {
        // 9 is labelled "no answer" but missing: no part of the scale.
        if (labelled)
            QCOMPARE(item.scale, std::make_optional(std::make_pair(1.0, 5.0)));
        else
            QVERIFY(!item.scale);
    }
}

void TestItemData::rowsAndFieldsOfText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows"); // fields joined by |, then @ and each field's line

    // clang-format off
    QTest::newRow("LF") << QByteArray("a,b\n1,2\n")
                        << QStringList{"a|b@1,1", "1|2@2,2"};
    QTest::newRow("CRLF, no last line end") << QByteArray("a,b\r\n1,2")
                                            << QStringList{"a|b@1,1", "1|2@2,2"};
    QTest::newRow("lone CR") << QByteArray("a,b\r1,2\r") << QStringList{"a|b@1,1", "1|2@2,2"};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFx,y\n3,4\n")
                                     << QStringList{"x|y@1,1", "3|4@2,2"};
    QTest::newRow("empty lines are no rows") << QByteArray("\na,b\n\n\r\n1,2\n\n")
                                             << QStringList{"a|b@2,2", "1|2@5,5"};
    QTest::newRow("quoted separator and quotes") << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\n")
                                                 << QStringList{"a,b|say \"hi\"@1,1"};
    QTest::newRow("line breaks in quotes") << QByteArray("\"x\ny\",\"p\r\nq\"\n1,2\n")
                                           << QStringList{"x\ny|p\r\nq@1,2", "1|2@4,4"};
    // ",," gives three empty fields; a quoted empty string counts as a field like any other, so
    // the second row also has three.
    QTest::newRow("empty fields") << QByteArray(",,\n\"\",1,\n")
                                  << QStringList{"||@1,1,1", "|1|@2,2,2"};
    // A quote that does not open a field is kept as text, so 5" screen stays one field.
    QTest::newRow("quote inside a plain field") << QByteArray("5\" screen,2\n")
                                                << QStringList{"5\" screen|2@1,1"};
    QTest::newRow("UTF-8 text") << QByteArray("Größe,€\n") << QStringList{"Größe|€@1,1"};
    // clang-format on
}

void TestItemData::rowsAndFieldsOfText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    // Each case runs twice, once handed over whole and once a byte at a time, so any result that
    // depends on where a read ends shows up as a difference.
    for (const bool split : {false, true}) {
        const std::string bytes = text.toStdString();
        DelimitedText reader(split ? byteByByte(bytes) : whole(bytes));
        QStringList read;
        std::vector<std::string_view> fields;
        while (reader.next(fields)) {
            QStringList texts, lines;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                texts << QString::fromUtf8(fields[i].data(), qsizetype(fields[i].size()));
                // fieldLines runs parallel to the fields of the last row returned.
                lines << QString::number(reader.fieldLines()[i]);
            }
            read << texts.join(u'|') + u'@' + lines.join(u',');
        }
        QCOMPARE(read, rows);
        // bytesRead must count every byte handed over, the byte-order mark and line ends included.
        QCOMPARE(reader.bytesRead(), std::uint64_t(bytes.size()));
    }
}

void TestItemData::separatorIsDetected_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("fields");
    QTest::newRow("comma") << QByteArray("1,2,3\n") << QStringLiteral(",") << 3;
    QTest::newRow("semicolon with decimal commas")
        << QByteArray("1,5;2,5;3\n") << QStringLiteral(";") << 3;
    // The single tab splits the line in two; the ';' and ',' around it stay inside the fields.
    QTest::newRow("tab") << QByteArray("a;b\tc,d\n") << QStringLiteral("\t") << 2;
    QTest::newRow("quoted separators do not count")
        << QByteArray("\"a;b\",c\n") << QStringLiteral(",") << 2;
    QTest::newRow("after empty lines") << QByteArray("\n\n1;2\n") << QStringLiteral(";") << 2;
    QTest::newRow("doubled quotes in a quoted name")
        << QByteArray("\"Frage \"\"1\"\"\";q2\n") << QStringLiteral(";") << 2;
    // A title line above the names decides nothing: the most lines of one width do.
    QTest::newRow("a title line with a comma")
        << QByteArray("Survey, spring 2023\nq1;q2;q3\n1;2;3\n") << QStringLiteral(";") << 1;
    // The title row has trailing empty cells and is three fields wide like the rest, and the
    // decimal commas in the scores do not turn the choice to ','.
    QTest::newRow("a title row as Excel saves it")
        << QByteArray("Umfrage;;\nq1;q2;q3\n1,5;2;3\n2;3,5;1\n") << QStringLiteral(";") << 3;
    QTest::newRow("a quote within a plain name")
        << QByteArray("Frage 5\" lang;q2;q3\n1;2;3\n") << QStringLiteral(";") << 3;
}

void TestItemData::separatorIsDetected()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, separator);
    QFETCH(int, fields);
    // separator() is asked before any row is read, and the source gives one byte a call, so the
    // choice cannot depend on how much a single read brought in.
    DelimitedText reader(byteByByte(text.toStdString()));
    QCOMPARE(QString(QChar(reader.separator())), separator);
    std::vector<std::string_view> row;
    QVERIFY(reader.next(row));
    QCOMPARE(int(row.size()), fields);
}

void TestItemData::textThatIsNotUtf8IsNamed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long>("line");
    QTest::addColumn<long>("column");
    QTest::addColumn<qulonglong>("offset");
    QTest::newRow("not UTF-8") << QByteArray("a,b\n1,2\nx\xFF,4\n") << 3L << 1L << 9ULL;
    QTest::newRow("overlong UTF-8") << QByteArray("a,\xC0\xAF\n") << 1L << 2L << 2ULL;
    // The sequence starts at offset 6, after the six bytes of "a,b\n1,", and the text ends before
    // it is whole.
    QTest::newRow("UTF-8 cut at the end") << QByteArray("a,b\n1,\xE2\x82") << 2L << 2L << 6ULL;
}

void TestItemData::textThatIsNotUtf8IsNamed()
{
    QFETCH(QByteArray, text);
    QFETCH(long, line);
    QFETCH(long, column);
    QFETCH(qulonglong, offset);
    DelimitedText reader(byteByByte(text.toStdString()));
    std::vector<std::string_view> fields;
    try {
        // Reading runs until the error; a text whose rows all came back without one reaches QFAIL.
        while (reader.next(fields)) { }
        QFAIL("no error");
    } catch (const DelimitedTextError& error) {
        QCOMPARE(error.kind, DelimitedTextError::Kind::NotUtf8);
        QCOMPARE(error.line, line);
        QCOMPARE(error.column, column);
        QCOMPARE(error.offset, offset);
    }
}

void TestItemData::otherEncodingsAreReadWithANote_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("note");

    const QString text = QStringLiteral("Größe;Übung „2“;€\n1;2;3\n2;2;4\n3;4;4\n");
    // Builds UTF-16 by hand: the byte-order mark for the chosen order, then each UTF-16 unit of
    // text as two bytes, high first for big endian and low first for little endian.
    const auto utf16 = [&](bool big) {
        QByteArray bytes = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const QChar c : text) {
            const char16_t unit = c.unicode();
            const char high = char(unit >> 8), low = char(unit & 0xFF);
            bytes += big ? QByteArray{&high, 1} + QByteArray{&low, 1}
                         : QByteArray{&low, 1} + QByteArray{&high, 1};
        }
        return bytes;
    };
    // As German Excel saves: Windows-1252, in which „ “ and € have bytes of their own.
    QTest::newRow("Windows-1252")
        << QByteArray("Gr\xF6\xDF"
                      "e;\xDC"
                      "bung \x84"
                      "2\x93;\x80\n1;2;3\n2;2;4\n3;4;4\n")
        << "data.csv is not UTF-8 text; it was read as Windows-1252 (Western European): see "
           "that its names read right.";
    QTest::newRow("UTF-16 LE") << utf16(
        false) << "data.csv is UTF-16 text (with a byte-order mark) and was read as such.";
    QTest::newRow("UTF-16 BE") << utf16(
        true) << "data.csv is UTF-16 text (with a byte-order mark) and was read as such.";
}

void TestItemData::otherEncodingsAreReadWithANote()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, note);
    // Each case is written under the same name, so the expected note names data.csv whichever
    // encoding the bytes use.
    const ItemData data = readItemData(write(QStringLiteral("data.csv"), content));
    // The three names must read the same whatever encoding held them.
    QCOMPARE(itemNames(data),
        QStringList({QStringLiteral("Größe"), QStringLiteral("Übung „2“"), QStringLiteral("€")}));
    // Exactly one note, which says how the file was taken.
    QCOMPARE(data.notes, QStringList{note});
    // The moments over the three rows show that the numbers were read in the same encoding as the
    // names.
    compareMoments(data.moments, expectedMoments({{1, 2, 3}, {2, 2, 4}, {3, 4, 4}}, {0, 1, 2}));
}

void TestItemData::badInputIsNamedWhereItLies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // One field and 1000 more: a single row of 1001 numbers, no names, so every field is an item,
    // one past the most that can be read.
    QByteArray manyItems = "1";
    for (int i = 0; i < 1000; ++i)
        manyItems += ",1";
    manyItems += '\n';

    // clang-format off
    QTest::newRow("empty file") << "data.csv" << QByteArray()
        << "data.csv: there are no rows of scores.";
    QTest::newRow("only empty lines") << "data.csv" << QByteArray("\n\r\n\n")
        << "data.csv: there are no rows of scores.";
    QTest::newRow("a header only") << "data.csv" << QByteArray("a,b,c\n")
        << "data.csv: there are names but no rows of scores.";
    QTest::newRow("ragged row") << "data.csv" << QByteArray("a,b,c\n1,2,3\n1,2,3\n4,5\n")
        << "data.csv, line 4: the row has 2 cells where the first row has 3.";
    // 'abc' follows five scores in column 3 and is named as no score, at its line and column.
    QTest::newRow("text in an item column")
        << "data.csv" << QByteArray("a,b,c\n1,2,3\n1,2,3\n1,2,3\n1,2,3\n1,2,3\n1,2,abc\n")
        << "data.csv, line 7, column 3: 'abc' is not a score.";
    QTest::newRow("text after a cell with a line break")
        << "data.csv" << QByteArray("id,b,c\n\"x\ny\",2,3\n1,2,3\n1,x,3\n")
        << "data.csv, line 5, column 2: 'x' is not a score.";
    // 'inf' is refused although the standard conversion functions read it as a floating value.
    QTest::newRow("infinity is no score") << "data.csv" << QByteArray("1,2\n3,inf\n")
        << "data.csv, line 2, column 2: 'inf' is not a score.";
    // The quotes keep '1,5' in one cell, but a decimal comma is not read in a file separated by
    // commas.
    QTest::newRow("a comma in a comma file")
        << "data.csv" << QByteArray("a,b\n1,2\n\"1,5\",2\n")
        << "data.csv, line 3, column 1: '1,5' is not a score.";
    // The explicit length 13 keeps the zero byte, which would end a C string. It follows
    // "a,b\n1,2\n3,", ten bytes, so it is byte 11 counting from one.
    QTest::newRow("zero byte") << "data.csv" << QByteArray("a,b\n1,2\n3,\0" "4\n", 13)
        << "data.csv, line 3, column 2: this is no text file of scores (a zero byte at byte 11).";
    QTest::newRow("quote not closed") << "data.csv" << QByteArray("a,b\n1,\"2\n3,4\n")
        << "data.csv, line 2, column 2: a quoted cell has no closing quote before the end.";
    QTest::newRow("text after a closing quote") << "data.csv" << QByteArray("a,b\n1,\"2\"x\n")
        << "data.csv, line 2, column 2: a quoted cell goes on after its closing quote.";
    // id holds text and is left out, leaving a as the only item.
    QTest::newRow("one item") << "data.csv" << QByteArray("id,a\nx,1\ny,2\nz,3\n")
        << "data.csv: there is only 1 item; at least 2 are needed.";
    // Rows 2 and 3 lack b, through NA and '.', leaving 2 of 4 complete, one short of the 3 needed.
    QTest::newRow("two complete persons") << "data.csv" << QByteArray("a,b\n1,2\n2,NA\n3,.\n4,5\n")
        << "data.csv: complete persons (with a score on every item): 2 of 4; at least 3 are needed.";
    // Their totals and squares would be infinite: every coefficient empty, in silence.
    QTest::newRow("scores whose sums overflow") << "data.csv"
        << QByteArray("a,b,c\n1e307,2e307,1e307\n1e307,1e307,2e307\n2e307,1e307,1e307\n"
                      "1e307,-3e307,2e307\n")
        << "data.csv: the score -3e+307 in column 2 is too large: sums of such scores overflow.";
    // 1e160 fits a double but its square, 1e320, does not, so the sum of squares would overflow
    // while the sum of scores would not; the message is the same as for overflowing sums.
    QTest::newRow("scores whose squares overflow") << "pasted.tsv"
        << QByteArray("a\tb\n1\t2\n2\t1\n1e160\t1\n")
        << "pasted.tsv: the score 1e+160 in column 1 is too large: sums of such scores overflow.";
    // 1001 items against the limit of 1000.
    QTest::newRow("more than 1000 items") << "data.csv" << manyItems
        << "data.csv: there are 1001 items; at most 1000 can be read.";
    // Formats that hold no table are told by their first bytes and named by kind, with the formats
    // that are read listed.
    QTest::newRow("a PDF file") << "scores.pdf" << QByteArray("%PDF-1.4\n%\xE2\xE3\n1 0 obj\n")
        << "scores.pdf: PDF files are not read; save the scores as CSV, as a workbook (.xlsx, "
           ".ods, .xls) or as an SPSS, Stata or SAS file.";
    // A PNG's first bytes under a .csv name are still named as PNG.
    QTest::newRow("a picture named .csv") << "scores.csv" << QByteArray("\x89PNG\r\n\x1A\n")
        << "scores.csv: PNG files are not read; save the scores as CSV, as a workbook (.xlsx, "
           ".ods, .xls) or as an SPSS, Stata or SAS file.";
    // Tabs under a .tsv name: the message gives line and column as for a CSV file.
    QTest::newRow("text in a spreadsheet's item column") << "pasted.tsv"
        << QByteArray("a\tb\n1\t2\n3\tabc\n")
        << "pasted.tsv, line 3, column 2: 'abc' is not a score.";
    // clang-format on
}

void TestItemData::badInputIsNamedWhereItLies()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Each content is written under its own name because every message begins with the file name;
    // only ItemDataError is caught, so any other exception fails the slot.
    const QString path = write(name, content);
    try {
        readItemData(path);
        QFAIL("no error");
    } catch (const ItemDataError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

void TestItemData::sheetFaultsAreNamedWhereTheyLie_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("message");
    // clang-format off
    // The reading stops long before the end of a sheet that liborcus parses in a thread of
    // its own: it must come back with the fault, not wait for ever.
    QTest::newRow("a text cell in a long .ods") << dataFile("long-text.ods") << QString()
        << "long-text.ods, row 2001, column C: 'x' is not a score.";
    // Columns are named as a sheet shows them: after Z comes AA, so AB is the 28th column.
    QTest::newRow("column in letters") << dataFile("column-ab.ods") << QString()
        << "column-ab.ods, row 4, column AB: 'x' is not a score.";
    // Numbers whose text is none, as a text file's cell would be refused.
    QTest::newRow("12abc") << dataFile("bad-number.ods") << QString()
        << "bad-number.ods, row 5, column C: '12abc' is not a score.";
    // A number too large for a double is refused by its text, like 12abc.
    QTest::newRow("1e999") << dataFile("huge-number.ods") << QString()
        << "huge-number.ods, row 5, column B: '1e999' is not a score.";
    QTest::newRow("12abc, .xlsx") << dataFile("bad-number.xlsx") << QString()
        << "bad-number.xlsx, row 5, column C: '12abc' is not a score.";
    // The .xlsx file puts the same fault on row 6.
    QTest::newRow("1e999, .xlsx") << dataFile("huge-number.xlsx") << QString()
        << "huge-number.xlsx, row 6, column B: '1e999' is not a score.";
    // Sizes that would take memory without end.
    QTest::newRow("a cell repeated 10^9 times across") << dataFile("wide-row.ods") << QString()
        << "wide-row.ods could not be read: row 4 is wider than 16384 columns, the most a "
           "sheet has.";
    QTest::newRow("a row repeated 10^9 times") << dataFile("long-repeat.ods") << QString()
        << "long-repeat.ods could not be read: its rows repeat more often than a sheet has "
           "rows (1048576).";
    // Broken XML, on which liborcus's parser asserts and ends the program, refused before.
    QTest::newRow("a sheet's XML cut short") << dataFile("broken-xml.xlsx") << QString()
        << "broken-xml.xlsx could not be read: its part xl/worksheets/sheet1.xml is damaged: it "
           "does not unpack whole or as XML.";
    // Any damaged part is named, not only a sheet: here the styles.
    QTest::newRow("a part damaged") << dataFile("damaged-part.xlsx") << QString()
        << "damaged-part.xlsx could not be read: its part xl/styles.xml is damaged: it does not "
           "unpack whole or as XML.";
    // The size the sheet's part claims, 4095 MB, is weighed against a limit of 256 MB.
    QTest::newRow("a sheet claiming 4 GB") << dataFile("inflated.xlsx") << QString()
        << "inflated.xlsx could not be read: its part xl/worksheets/sheet1.xml unpacks to "
           "4095 MB; at most 256 MB are read.";
    // The ratio of the claimed size to the packed 1393 bytes is taken as damage.
    QTest::newRow("a sheet claiming more than its bytes hold")
        << dataFile("inflated-ratio.xlsx") << QString()
        << "inflated-ratio.xlsx could not be read: its part xl/worksheets/sheet1.xml claims "
           "to unpack to 104857600 bytes from 1393: the file is damaged.";
    // The part claims more packed bytes than the whole file of 5262 holds.
    QTest::newRow("a sheet claiming 3 GB packed") << dataFile("inflated-packed.xlsx") << QString()
        << "inflated-packed.xlsx could not be read: its part xl/worksheets/sheet1.xml claims "
           "3221225472 packed bytes, in a file of 5262: the file is damaged.";
    // liborcus would take the style for a row's and crash.
    QTest::newRow("a row's properties under a text style") << dataFile("mixed-style.ods")
        << QString()
        << "mixed-style.ods could not be read: its style 'ro1' holds properties of another kind "
           "of style: the file is damaged.";
    // Plain text under a .xlsx name is refused as no workbook rather than read as CSV.
    QTest::newRow("no zip file") << write("bad.xlsx", "id,q1\n1,2\n") << QString()
        << "bad.xlsx could not be read: it is no workbook: a workbook is a zip file, and this is "
           "none or a damaged one.";
    QTest::newRow("a zip file cut short")
        << write("cut.ods", [] {
               QFile file(dataFile("scores.ods"));
               file.open(QIODevice::ReadOnly);
               return file.read(file.size() - 30);
           }())
        << QString()
        << "cut.ods could not be read: it is no workbook: a workbook is a zip file, and this is "
           "none or a damaged one.";
    // A sheet asked for by a name the file lacks; the message lists the sheets it has.
    QTest::newRow("no such sheet") << dataFile("two-sheets.ods") << QStringLiteral("Results")
        << "two-sheets.ods could not be read: it has no sheet Results; its sheets are: First, "
           "Scores.";
    // A number asks for a sheet by position from 1, and a file of two sheets has no third.
    QTest::newRow("no such sheet number") << dataFile("two-sheets.xlsx") << QStringLiteral("3")
        << "two-sheets.xlsx could not be read: it has no sheet 3; its sheets are: First, "
           "Scores.";
    // clang-format on
}

void TestItemData::sheetFaultsAreNamedWhereTheyLie()
{
    QFETCH(QString, path);
    QFETCH(QString, sheet);
    QFETCH(QString, message);
    // An empty sheet asks for the default choice; the other members of ReadControl stay at their
    // defaults.
    ReadControl control;
    control.sheet = sheet;
    try {
        readItemData(path, {}, control);
        QFAIL("no error");
    } catch (const ItemDataError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

void TestItemData::onlyFilesAreReadAndOnlyAsTheyWere()
{
    // A pipe nobody writes to would be waited on for ever; a device read without end.
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.csv"));
    // Needs the mkfifo program on the path; a nonzero result fails the slot at once.
    QVERIFY(QProcess::execute(QStringLiteral("mkfifo"), {pipe}) == 0);
    // The pipe and /dev/zero get the same refusal, both as a pipe or device.
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        try {
            readItemData(path);
            QFAIL("no error");
        } catch (const ItemDataError& error) {
            QCOMPARE(QString::fromStdString(error.what()),
                path
                    + QStringLiteral(" is not a file of scores but a pipe or a device; such are "
                                     "not read."));
        }
    }
    // Read again for other items after the file changed: said, not mixed.
    for (const char* name : {"changed.csv", "changed.ods"}) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QFile::remove(path);
        QVERIFY(QFile::copy(
            dataFile(name == QByteArrayView("changed.csv") ? "scores.csv" : "scores.ods"), path));
        // The first reading records the file's stamp; its size must match what the file system
        // says.
        const ItemData first = readItemData(path);
        QCOMPARE(first.stamp.size, QFileInfo(path).size());
        ReadControl control;
        // With unchanged set, a later reading compares the file with this stamp before using it.
        control.unchanged = first.stamp;
        // Unchanged, a second reading for two items succeeds: q1 and q2 lack no score, so all 12
        // persons are complete.
        QCOMPARE(readItemData(path, std::vector<std::size_t>{0, 1}, control).complete, 12);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Appending grows the file, so it no longer matches the stamp: a valid new row for the
        // CSV, two stray bytes for the workbook.
        file.write(name == QByteArrayView("changed.csv") ? "p13,1,2,3,4,5\n" : "PK");
        file.close();
        try {
            readItemData(path, std::vector<std::size_t>{0, 1}, control);
            QFAIL("no error");
        } catch (const ItemDataError& error) {
            QCOMPARE(QString::fromStdString(error.what()),
                QLatin1String(name)
                    + QStringLiteral(
                        " has changed since it was read; open it again to read it as it is now."));
        }
    }
}

void TestItemData::sheetsTitlesAndRepeatedRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<std::vector<std::vector<double>>>("rows");

    // scores: the four persons of every file's sheet of scores; second: those of the second sheet
    // in two-sheets.
    const std::vector<std::vector<double>> scores = {{4, 3, 5}, {3, 3, 2}, {5, 4, 4}, {2, 1, 2}};
    const std::vector<std::vector<double>> second = {{1, 1, 2}, {2, 3, 3}, {3, 2, 5}, {5, 5, 4}};
    for (const QString& suffix :
        {QStringLiteral("ods"), QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        // Builds a file name from a base and the current suffix, so one set of cases runs over
        // .ods, .xlsx and .xls.
        const auto name = [&](const char* base) { return QLatin1String(base) + u'.' + suffix; };
        // second-sheet begins with a sheet of notes, which is passed over without a note, and the
        // scores are read from the sheet named Scores.
        QTest::addRow("notes first, %s", qPrintable(suffix))
            << dataFile(qPrintable(name("second-sheet"))) << QString() << "Scores" << QStringList()
            << scores;
        QTest::addRow("a title row, %s", qPrintable(suffix))
            << dataFile(qPrintable(name("title-row"))) << QString() << "Scores"
            << QStringList{name("title-row")
                   + ", row 1: 'Questionnaire of 2023' is taken as a title and passed over."}
            << scores;
        // With no choice the first sheet holding scores is read, here First.
        QTest::addRow("two sheets of scores, %s", qPrintable(suffix))
            << dataFile(qPrintable(name("two-sheets"))) << QString() << "First" << QStringList()
            << scores;
        // Chosen by name, the second sheet gives the other scores.
        QTest::addRow("the second by name, %s", qPrintable(suffix))
            << dataFile(qPrintable(name("two-sheets"))) << "Scores"
            << "Scores" << QStringList() << second;
        QTest::addRow("the second by number, %s", qPrintable(suffix))
            << dataFile(qPrintable(name("two-sheets"))) << "2"
            << "Scores" << QStringList() << second;
    }
    // Titles and notes spread over several cells, then an empty row, above the names.
    QStringList spread{
        QStringLiteral("title-cells.xlsx, row 1: 'Reading survey 2023' is taken as a "
                       "title and passed over.")};
    // Each of the four cells of the second row gets a note of its own.
    for (const char* title : {"Class 7b", "answers as", "the pupils", "gave them"})
        spread << QStringLiteral("title-cells.xlsx, row 2: '%1' is taken as a title and passed "
                                 "over.")
                      .arg(QLatin1String(title));
    QTest::newRow("a title over several cells")
        << dataFile("title-cells.xlsx") << QString() << "title-cells" << spread << scores;
    // In CSV: a title as Gnumeric and Excel save one (its row as wide as the table), and a
    // title line written by hand whose comma is not the separator.
    QTest::newRow("a title row, csv")
        << dataFile("title-row.csv") << QString() << QString()
        << QStringList{QStringLiteral(
               "title-row.csv, line 1: 'Questionnaire of 2023' is taken as a title and passed "
               "over.")}
        << scores;
    QTest::newRow("a title line, semicolons")
        << dataFile("title-line.csv") << QString() << QString()
        << QStringList{QStringLiteral("title-line.csv, line 1: 'Fragebogen, Frühjahr 2023' is "
                                      "taken as a title and passed over.")}
        << scores;
    // A source and a footnote below the scores, after an empty row (which is no person).
    for (const char* file : {"notes-below.csv", "notes-below.xlsx"}) {
        const QString name = QLatin1String(file);
        // Text files speak of lines, workbooks of rows.
        const QString at
            = name.endsWith(QLatin1String("csv")) ? QStringLiteral("line") : QStringLiteral("row");
        QTest::newRow(file)
            << dataFile(file) << QString()
            << (name.endsWith(QLatin1String("csv")) ? QString() : QStringLiteral("notes-below.csv"))
            << QStringList{QStringLiteral("%1, %2 7: 'Source: reading survey, class "
                                          "7b' is taken as a note below the "
                                          "table and passed over.")
                               .arg(name, at),
                   QStringLiteral("%1, %2 8: 'q2 was read aloud' is taken as a "
                                  "note below the table and passed over.")
                       .arg(name, at)}
            << scores;
    }
    // Each of the three repeats counts as a person, so five rows give five persons.
    QTest::newRow("a row repeated three times")
        << dataFile("repeated-row.ods") << QString() << "Sheet1" << QStringList()
        << std::vector<std::vector<double>>{{1, 2, 3}, {2, 3, 3}, {2, 3, 3}, {2, 3, 3}, {5, 4, 4}};
}

void TestItemData::sheetsTitlesAndRepeatedRows()
{
    QFETCH(QString, file);
    QFETCH(QString, choice);
    QFETCH(QString, sheet);
    QFETCH(QStringList, notes);
    QFETCH(std::vector<std::vector<double>>, rows);
    ReadControl control;
    control.sheet = choice;
    const ItemData data = readItemData(file, {}, control);
    // The sheet read, empty for a text file.
    QCOMPARE(data.sheet, sheet);
    // Every sheet is named, the one read among them (a text file has none).
    if (sheet.isEmpty())
        QVERIFY(data.sheets.isEmpty());
    else
        QVERIFY2(data.sheets.contains(sheet), qPrintable(data.sheets.join(u',')));
    // The two-sheets files must list both sheets in file order, whichever one was read.
    if (file.contains(QLatin1String("two-sheets")))
        QCOMPARE(data.sheets, QStringList({QStringLiteral("First"), QStringLiteral("Scores")}));
    QCOMPARE(data.notes, notes);
    QCOMPARE(itemNames(data),
        QStringList({QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3")}));
    // One person for each expected row, repeats included.
    QCOMPARE(data.persons, long(rows.size()));
    compareMoments(data.moments, expectedMoments(rows, {0, 1, 2}));
}

void TestItemData::formulasGiveTheirSavedResults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows"); // each row's cells: a number, text in quotes, or -
    // Each total is its row's sum: 4 + 3 + 5 = 12 for p1.
    const QStringList sums = {R"("id" "q1" "q2" "q3" "total")", R"("p1" 4 3 5 12)",
        R"("p2" 3 3 2 8)", R"("p3" 5 4 4 13)", R"("p4" 2 1 2 5)", R"("p5" 4 4 5 13)"};
    // As LibreOffice and Gnumeric save a column of =SUM(): the results come with their rows.
    QTest::newRow("LibreOffice .xlsx") << dataFile("sum-libreoffice.xlsx") << sums;
    QTest::newRow("LibreOffice .ods") << dataFile("sum-libreoffice.ods") << sums;
    QTest::newRow("Gnumeric .ods") << dataFile("sum-gnumeric.ods") << sums;
    // Gnumeric keeps the text in the cells themselves (inline), which liborcus passes over.
    QTest::newRow("Gnumeric .xlsx") << dataFile("sum-gnumeric.xlsx") << sums;
    // =1/0 and =NA(): error cells are missing (a row may end before its missing cells).
    const QStringList errors = {R"("q1" "q2" "q3")", "4 3 5", "3 - 2", "5 4"};
    QTest::newRow("errors, .xlsx") << dataFile("errors-libreoffice.xlsx") << errors;
    QTest::newRow("errors, .ods") << dataFile("errors-libreoffice.ods") << errors;
}

void TestItemData::formulasGiveTheirSavedResults()
{
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    // readTable needs the reader module named first; the slot sets it itself rather than rely on
    // an earlier reading having done so.
    readers::setTableModule(modulePath(QStringLiteral("readers")));
    QStringList read;
    readers::TableSink sink;
    // Turns each row into one line: numbers as QString::number prints them, text in quotes, empty
    // text and empty cells both as '-'; returning true asks for the next row.
    sink.row = [&](const std::vector<readers::TableCell>& cells, long) {
        QStringList texts;
        for (const readers::TableCell& cell : cells) {
            switch (cell.kind) {
            case readers::TableCell::Kind::Number:
                texts << QString::number(cell.number);
                break;
            case readers::TableCell::Kind::Text:
                texts << (cell.text.isEmpty() ? QStringLiteral("-") : u'"' + cell.text + u'"');
                break;
            case readers::TableCell::Kind::Empty:
                texts << QStringLiteral("-");
                break;
            }
        }
        read << texts.join(u' ');
        return true;
    };
    QString why;
    // why would hold the reason on failure; Done means the table was read to its end.
    QCOMPARE(readers::readTable(file, sink, &why), readers::TableRead::Done);
    QCOMPARE(read, rows);
}

void TestItemData::aWorkbookStopsBeforeItsRowsWhenAsked()
{
    // The passes over formulas and repeats hand on no row: they ask whether to go on, so a
    // cancel does not wait for them.
    readers::setTableModule(modulePath(QStringLiteral("readers")));
    for (const char* name : {"long-text.ods", "sum-libreoffice.xlsx"}) {
        int asked = 0, rows = 0;
        readers::TableSink sink;
        // row counts rows and always asks to go on; carryOn returns false on its first call, since
        // asked is then 1, not above 1000, so a reader that asks stops there.
        sink.row = [&](const std::vector<readers::TableCell>&, long) { return ++rows > 0; };
        sink.carryOn = [&] { return ++asked > 1000; };
        QString why;
        if (QByteArray(name).endsWith(".ods")) {
            // The long .ods asks before any row reaches the sink and stops then, with no row
            // handed on.
            QCOMPARE(readers::readTable(dataFile(name), sink, &why), readers::TableRead::Stopped);
            QCOMPARE(asked, 1);
            QCOMPARE(rows, 0);
        } else {
            // Too small to be asked: read whole.
            QCOMPARE(readers::readTable(dataFile(name), sink, &why), readers::TableRead::Done);
            // Six rows: the names and five persons.
            QCOMPARE(rows, 6);
        }
    }
}

void TestItemData::libraryRejectionsGiveTheirMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("start"); // the message begins so; the library's words follow

    // A folder named like a CSV file, to show the name does not make it a file.
    const QString folder = m_dir.filePath(QStringLiteral("folder.csv"));
    QDir().mkpath(folder);
    // clang-format off
    QTest::newRow("no such file") << m_dir.filePath("missing.csv")
        << QDir::toNativeSeparators(m_dir.filePath("missing.csv")) + ": there is no such file.";
    QTest::newRow("a folder") << folder
        << QDir::toNativeSeparators(folder) + " is a folder, not a file of scores.";
    // Opens, but no byte of it can be read.
    QTest::newRow("unreadable") << QStringLiteral("/proc/self/mem") << "mem cannot be read: ";
    QTest::newRow("not a .sav") << write("bad.sav", "id,q1\n1,2\n") << "bad.sav could not be read: ";
    // The first half of a real .sav file, cut in the middle.
    QTest::newRow("cut .sav") << write("cut.sav", [] {
        QFile file(dataFile("scores.sav"));
        file.open(QIODevice::ReadOnly);
        return file.read(file.size() / 2);
    }()) << "cut.sav could not be read: ";
    QTest::newRow("not an .xlsx") << write("bad.xlsx", "id,q1\n1,2\n") << "bad.xlsx could not be read: ";
    // ReadStat 1.1.8 takes a number of PSPP 1.6.2's portable files for none: its words are
    // given, not "not UTF-8".
    QTest::newRow("PSPP's .por") << dataFile("scores.por") << "scores.por could not be read: ";
    // Starts as a zip file does, then holds junk: 11 bytes in all.
    QTest::newRow("not an .ods") << write("bad.ods", QByteArray("PK\x03\x04garbage", 11))
        << "bad.ods could not be read: ";
    // clang-format on
}

void TestItemData::libraryRejectionsGiveTheirMessage()
{
    QFETCH(QString, path);
    QFETCH(QString, start);
    try {
        readItemData(path);
        QFAIL("no error");
    } catch (const ItemDataError& error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.startsWith(start), qPrintable(message));
        // Where start ends in ': ', the library's reason must follow, more than three characters
        // beyond it.
        if (start.endsWith(QLatin1String(": ")))
            QVERIFY2(message.size() > start.size() + 3, qPrintable(message)); // their reason
    }
}

void TestItemData::aModuleThatCannotLoadIsSaid()
{
    // Points the module at a folder that does not exist; this setting is process-wide, so what
    // follows depends on readItemData setting it again.
    readers::setTableModule(m_dir.filePath(QStringLiteral("missing/readers")));
    QString why;
    readers::TableSink sink;
    sink.row = [](const std::vector<readers::TableCell>&, long) { return true; };
    // A .sav file needs the module: readTable reports Failed and its reason names the module.
    QCOMPARE(readers::readTable(dataFile("scores.sav"), sink, &why), readers::TableRead::Failed);
    QVERIFY2(why.contains(QLatin1String("could not be loaded")), qPrintable(why));
    QVERIFY2(why.contains(QLatin1String("readers")), qPrintable(why));
    // The reading of items names the module beside the program again.
    QCOMPARE(readItemData(dataFile("scores.xlsx")).complete, 9);
}

void TestItemData::columnsThatAreNoItemsAreLeftOut()
{
    // An ID, a column with no cell, a column whose text comes after missing cells, and one
    // whose first score comes after missing cells (an item).
    const QString path = write(QStringLiteral("left.csv"),
        "id,a,empty,late text,b,late score\n"
        "p1,1,,,2,\n"
        "p2,2,,NA,3,\n"
        "p3,3,,later,5,4\n"
        "p4,4,,x,4,2\n"
        "p5,2,,,1,1\n");
    // 'late text' starts with empty cells and then holds NA and text; 'late score' starts empty
    // and then holds numbers, so only the first is left out.
    const ItemData data = readItemData(path);
    QCOMPARE(itemNames(data),
        QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("late score")}));
    QCOMPARE(data.leftOut,
        QStringList({QStringLiteral("id"), QStringLiteral("empty"), QStringLiteral("late text")}));
    QCOMPARE(data.persons, 5);
    // late score is missing for p1 and p2, so 3 of 5 persons are complete over the three items.
    compareMoments(data.moments,
        expectedMoments({{1, 2, NA}, {2, 3, NA}, {3, 5, 4}, {4, 4, 2}, {2, 1, 1}}, {0, 1, 2}));
}

void TestItemData::aColumnDecidedLateReadsInASecondPass()
{
    // More rows than are kept while a column's kind is open: the late column is known only at
    // the end, and the rows are read again.
    for (const bool text : {false, true}) {
        QByteArray content = "a,b,late\n";
        std::vector<std::vector<double>> rows;
        const int count = 400000;
        for (int i = 0; i < count; ++i) {
            // a cycles 0 to 4 and b runs through 7i mod 3, so the two columns vary and their
            // covariance is not trivial.
            const int a = i % 5, b = (i * 7) % 3;
            const bool last = i == count - 1;
            content += QByteArray::number(a) + ',' + QByteArray::number(b) + ','
                + (last ? (text ? "x" : "4") : "") + '\n';
            rows.push_back({double(a), double(b), last ? 4.0 : NA});
        }
        const QString path = write(QStringLiteral("late%1.csv").arg(text), content);
        if (!text) {
            // The late column is an item: one person of 400000 has every item.
            try {
                readItemData(path);
                QFAIL("no error");
            } catch (const ItemDataError& error) {
                // As a number, late becomes an item that only the last person has, so 1 of 400000
                // is complete and the reading fails for too few.
                QVERIFY2(QByteArray(error.what()).contains(": 1 of 400000;"), error.what());
            }
            continue;
        }
        const ItemData data = readItemData(path);
        QCOMPARE(data.persons, count);
        QCOMPARE(data.leftOut, QStringList{QStringLiteral("late")});
        // The tolerance widens to 1e-9 because the sums over 400000 rows carry more rounding.
        compareMoments(data.moments, expectedMoments(rows, {0, 1}), 1e-9);
    }
}

void TestItemData::pendingRowsOverflowGivesTheSameAsOnePass()
{
    // The ID comes only in the sixth row: the first pass gathers over the columns that begin
    // as numbers (x among them), so a second pass over the same rows gathers the items alone.
    const std::string text = "x,a,b\n,1,2\n,2,2\n,3,5\nNA,4,1\n,.,3\nid7,2,2\n,5,4\n";
    // Reads the whole text into a new ScoreTable; with kinds given, the table starts from those
    // column kinds, without them it works them out.
    const auto read = [&](const std::optional<std::vector<ScoreColumnKind>>& kinds) {
        ScoreTableOptions options;
        options.kinds = kinds;
        auto table = std::make_unique<ScoreTable>(options);
        DelimitedText reader(whole(text));
        std::vector<std::string_view> fields;
        while (reader.next(fields))
            table->addFields(fields, reader.fieldLines());
        return table;
    };
    const auto first = read(std::nullopt);
    // finish() is false: the kinds settled only after rows had been gathered under the first
    // guess.
    QVERIFY(!first->finish());
    // kinds() hands the first table's decisions to a fresh table over the same bytes.
    const auto second = read(first->kinds());
    QVERIFY(second->finish());
    QCOMPARE(second->items(), (std::vector<std::size_t>{1, 2}));
    // Seven persons, of whom only the fifth lacks an item ('.' for a), so 6 are complete over a
    // and b.
    QCOMPARE(second->complete(), 6);
    QCOMPARE(second->persons(), 7);
    compareMoments(second->moments(),
        expectedMoments(
            {{NA, 1, 2}, {NA, 2, 2}, {NA, 3, 5}, {NA, 4, 1}, {NA, NA, 3}, {7, 2, 2}, {NA, 5, 4}},
            {1, 2}));
}

void TestItemData::aCountStandsWithOneItemOrFewPersons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::vector<std::size_t>>("only");
    QTest::addColumn<long>("complete");
    // scores.csv: twelve persons, one each without q3, q4 and q5.
    QTest::newRow("one item, all have it") << "scores.csv" << std::vector<std::size_t>{0} << 12L;
    // q3, index 2, lacks person 2's score.
    QTest::newRow("one item, one lacks it") << "scores.csv" << std::vector<std::size_t>{2} << 11L;
    QTest::newRow("one item of a .sav") << "scores.sav" << std::vector<std::size_t>{3} << 11L;
    // The same four rows that fail for too few persons in badInputIsNamedWhereItLies: with
    // countOnly they give a count of 2 instead.
    QTest::newRow("two items, two persons complete")
        << "FEW" << std::vector<std::size_t>{0, 1} << 2L;
    QTest::newRow("one item, two persons have it") << "FEW" << std::vector<std::size_t>{1} << 2L;
}

// Counting the persons complete over the items asked for needs neither two items nor three
// complete persons.
void TestItemData::aCountStandsWithOneItemOrFewPersons()
{
    QFETCH(QString, file);
    QFETCH(std::vector<std::size_t>, only);
    QFETCH(long, complete);
    const QString path = file == QLatin1String("FEW")
        ? write(QStringLiteral("few.csv"), QByteArray("a,b\n1,2\n2,NA\n3,.\n4,5\n"))
        : dataFile(qPrintable(file));
    ItemReadOptions options;
    // countOnly asks for the count of complete persons over the items given; the checks for two
    // items and three complete persons do not refuse these readings.
    options.countOnly = true;
    const ItemData data = readItemData(path, only, {}, options);
    QCOMPARE(data.complete, complete);
    QCOMPARE(data.gathered, only);
    // The moments carry the same count.
    QCOMPARE(data.moments.count(), complete);
}

void TestItemData::listwiseOverTheItemsAskedFor()
{
    // Only q5 and q1, in that order: person 2 (no q3) and 4 (no q4) count now; 8 (no q5) not.
    const ItemData data = readItemData(dataFile("scores.csv"), std::vector<std::size_t>{4, 0});
    QCOMPARE(data.persons, 12);
    QCOMPARE(data.complete, 11);
    // items still holds all five; only gathered and the moments follow the items asked for, in the
    // order asked.
    QCOMPARE(data.items.size(), std::size_t(5));
    QCOMPARE(data.gathered, (std::vector<std::size_t>{4, 0}));
    compareMoments(data.moments, expectedMoments(kScores, {4, 0}));

    const ItemData sav = readItemData(dataFile("scores.sav"), std::vector<std::size_t>{2, 1});
    QCOMPARE(sav.complete, 11);
    compareMoments(sav.moments, expectedMoments(kScores, {2, 1}));

    // A single item is too few; index 5 asks for a sixth item of five, and the message counts from
    // 1.
    for (const auto& only : {std::vector<std::size_t>{3}, std::vector<std::size_t>{1, 5}}) {
        try {
            readItemData(dataFile("scores.csv"), only);
            QFAIL("no error");
        } catch (const ItemDataError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                only.size() == 1
                    ? QStringLiteral("scores.csv: there is only 1 item; at least 2 are needed.")
                    : QStringLiteral("scores.csv: there is no item 6; there are 5."));
        }
    }
}

void TestItemData::namesFromTheFirstRowOrNumbered()
{
    // All numbers or missing: the first row is a person.
    ItemData data = readItemData(write(QStringLiteral("plain.csv"), "1,2,3\n2,,4\n3,3,5\n4,5,5\n"));
    QCOMPARE(data.persons, 4);
    QCOMPARE(itemNames(data),
        QStringList(
            {QStringLiteral("item 1"), QStringLiteral("item 2"), QStringLiteral("item 3")}));
    // Person 2's empty middle cell leaves 3 of 4 complete.
    QCOMPARE(data.complete, 3);
    // One name among numbers makes it a row of names; the others are named by their place.
    data = readItemData(write(QStringLiteral("named.csv"), "1,,x\n1,2,3\n2,1,4\n3,3,5\n4,5,5\n"));
    QCOMPARE(data.persons, 4);
    QCOMPARE(itemNames(data),
        QStringList({QStringLiteral("1"), QStringLiteral("item 2"), QStringLiteral("x")}));
    // Names are taken without the spaces around them, quoted or not.
    data = readItemData(write(QStringLiteral("spaced.csv"), " a ,\" b, c \"\n1,2\n2,3\n4,4\n"));
    QCOMPARE(itemNames(data), QStringList({QStringLiteral("a"), QStringLiteral("b, c")}));
}

// The histogram of the totals as the window labels its bars and says them to a screen reader.
void TestItemData::totalsHistogramInWords()
{
    // Pairs of total and persons, in any order; the labels run through 6 with a bar of 0 persons.
    const TotalsHistogram few({{5, 3}, {3, 1}, {4, 2}, {7, 1}});
    QCOMPARE(few.labels(), QStringList({"3", "4", "5", "6", "7"}));
    QCOMPARE(few.description(),
        QStringLiteral("7 persons' total scores, 3 to 7: 3: 1 person; 4: 2 persons; 5: 3 persons; "
                       "6: 0 persons; 7: 1 person."));
    std::vector<std::pair<double, long>> many;
    // Totals 0 to 50, two persons each but one at 50: 101 persons. The bars are five wide, so 0–4
    // holds five totals of two persons, 10, and 50–54 only the last person.
    for (int total = 0; total <= 50; ++total)
        many.emplace_back(total, total == 50 ? 1 : 2);
    const TotalsHistogram wide(many);
    QCOMPARE(wide.labels().size(), 11);
    QCOMPARE(wide.labels().front(), QStringLiteral("0–4"));
    QCOMPARE(wide.labels().back(), QStringLiteral("50–54"));
    QVERIFY(wide.description().startsWith(
        QStringLiteral("101 persons' total scores, 0 to 50: 0–4: 10 persons; 5–9: 10 persons;")));
    QVERIFY(wide.description().endsWith(QStringLiteral("; 50–54: 1 person.")));
    // Totals of 1.5 and 2 give bars half a unit wide, labelled to two decimals.
    const TotalsHistogram halves({{1.5, 1}, {2, 1}});
    QCOMPARE(halves.labels(), QStringList({"1.50–2.00", "2.00–2.50"}));
    // A default histogram is empty and has no description.
    QVERIFY(TotalsHistogram().isEmpty());
    QCOMPARE(TotalsHistogram().description(), QString());
}

// What the first pass learns of a column, whatever the mix of small whole scores (counted
// apart) and other numbers.
void TestItemData::columnStatisticsOverAllScores_data()
{
    QTest::addColumn<QStringList>("scores"); // of one column, in order
    QTest::addColumn<int>("numbers");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<bool>("full"); // more distinct numbers than are counted
    QTest::addColumn<int>("distinct"); // counted, when not full

    QStringList ids;
    for (int i = 100; i >= 1; --i)
        ids << QString::number(i);
    // 100 down to 1: distinct whole numbers, more than are counted one by one, so counts are full
    // and distinct is not checked.
    QTest::newRow("IDs 100 down to 1") << ids << 100 << 1.0 << 100.0 << false << true << 0;
    // One value again sets repeats although counting is full.
    QTest::newRow("... one small ID twice")
        << (QStringList(ids) << QStringLiteral("7")) << 101 << 1.0 << 100.0 << true << true << 0;
    QTest::newRow("... one large ID twice")
        << (QStringList(ids) << QStringLiteral("70")) << 101 << 1.0 << 100.0 << true << true << 0;
    // NA is missing, leaving 8 numbers; the distinct ones are 3, -9, 4, 99, 2.5, 15 and 16, seven
    // with 3 twice; lowest -9, highest 99.
    QTest::newRow("answers with codes")
        << QStringList{"3", "-9", "4", "99", "2.5", "3", "NA", "15", "16"} << 8 << -9.0 << 99.0
        << true << false << 7;
    // 0 to 9 once each: ten distinct, no repeats.
    QTest::newRow("small scores once each")
        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"} << 10 << 0.0 << 9.0
        << false << false << 10;
}

void TestItemData::columnStatisticsOverAllScores()
{
    QFETCH(QStringList, scores);
    QFETCH(int, numbers);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(bool, repeats);
    QFETCH(bool, full);
    QFETCH(int, distinct);
    ScoreTable table;
    // Names x and y first, then for each score a second cell cycling 1 to 5, so the table has two
    // columns under a row of names.
    std::vector<std::string> texts{"x", "y"};
    for (int i = 0; i < scores.size(); ++i) {
        texts.push_back(scores[i].toStdString());
        texts.push_back(std::to_string(i % 5 + 1));
    }
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        const std::vector<std::string_view> fields{texts[i], texts[i + 1]};
        table.addFields(fields, {long(i / 2 + 1), long(i / 2 + 1)});
    }
    // finish() ends the pass so the statistics are final; its result is not needed here.
    table.finish();
    // Column 0 is x, the column under test.
    const ScoreColumnStats& stats = table.stats()[0];
    QCOMPARE(stats.numbers, long(numbers));
    QCOMPARE(stats.lowest, lowest);
    QCOMPARE(stats.highest, highest);
    QCOMPARE(stats.repeats, repeats);
    QCOMPARE(stats.countsFull, full);
    if (!full)
        QCOMPARE(int(stats.counts.size()), distinct);
}

void TestItemData::cancelStopsTheReading_data()
{
    QTest::addColumn<QString>("file");
    QByteArray content = "a,b,c\n";
    // 300000 rows give a text long enough for progress to be reported.
    for (int i = 0; i < 300000; ++i)
        content += "1,2,3\n";
    QTest::newRow("text") << write(QStringLiteral("long.csv"), content);
    QTest::newRow(".sav") << dataFile("scores.sav");
    QTest::newRow(".xlsx") << dataFile("scores.xlsx");
    // Parsed in a thread of liborcus's own, which must stop too.
    QTest::newRow("long .ods") << dataFile("long-text.ods");
    // Every other reader asks as well.
    for (const char* name :
        {"scores.xls", "scores.dta", "scores.zsav", "scores.sas7bdat", "scores.xpt"})
        QTest::newRow(name) << dataFile(name);
}

void TestItemData::cancelStopsTheReading()
{
    QFETCH(QString, file);
    // Cancelled before the start, and at the first word of progress.
    std::atomic<bool> cancelled = true;
    // {{}, &cancelled}: no progress callback, only the flag.
    QVERIFY_THROWS_EXCEPTION(ReadCancelled, readItemData(file, {}, {{}, &cancelled}));
    cancelled = false;
    std::vector<double> seen;
    // The callback records the share and sets the flag, so the reading must throw at its next
    // check with exactly one share seen.
    ReadControl control{[&](double fraction) {
                            seen.push_back(fraction);
                            cancelled = true;
                        },
        &cancelled};
    // The check before the start ran for spreadsheets too; they report no progress, so the rest
    // cannot run for them.
    if (file.endsWith(QLatin1String(".xlsx")) || file.endsWith(QLatin1String(".ods"))
        || file.endsWith(QLatin1String(".xls")))
        return; // a spreadsheet tells no share read
    QVERIFY_THROWS_EXCEPTION(ReadCancelled, readItemData(file, {}, control));
    QCOMPARE(seen.size(), std::size_t(1));
    // A share in [0, 1): the reading was cut before its end.
    QVERIFY(seen[0] >= 0 && seen[0] < 1);
    // Uncancelled, the progress reaches the whole.
    cancelled = false;
    seen.clear();
    // Without cancelling, the shares may repeat but not go back, and the last one reported is 1.
    control.progress = [&](double fraction) { seen.push_back(fraction); };
    readItemData(file, {}, control);
    QVERIFY(!seen.empty());
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(seen.back(), 1.0);
}

void TestItemData::pastedCellsFromASpreadsheet()
{
    // What a German spreadsheet puts on the clipboard: tabs between cells, decimal commas.
    const ItemData data = readItemText(QStringLiteral("Name\tq1\tq2\nA\t1,5\t2\nB\t2\t2,5\n"
                                                      "C\t3\t3\nD\t4,5\t3\n"));
    // Pasted text has no file, so file stays empty and messages begin with "Pasted cells".
    QVERIFY(data.file.isEmpty());
    QCOMPARE(itemNames(data), QStringList({QStringLiteral("q1"), QStringLiteral("q2")}));
    QCOMPARE(data.leftOut, QStringList{QStringLiteral("Name")});
    compareMoments(data.moments, expectedMoments({{1.5, 2}, {2, 2.5}, {3, 3}, {4.5, 3}}, {0, 1}));
    try {
        // Two items and one person: 1 complete of the 3 needed.
        readItemText(QStringLiteral("q1\tq2\n1\t2\n"));
        QFAIL("no error");
    } catch (const ItemDataError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
            QStringLiteral("Pasted cells: complete persons (with a score on every item): 1 of 1; "
                           "at least 3 are needed."));
    }
}

// Four items of 1 to 5 and one more column: whether it is taken as an item, or left out and
// why; a column of numbers with a typo is an item with a fault at that cell.
void TestItemData::columnsTakenAsItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("cells"); // one for each of the twelve persons
    QTest::addColumn<QString>("why"); // "item", or the reason in left_out
    QTest::addColumn<QString>("error");

    // Splits the twelve cells at spaces, so no cell can hold one; why is the expected kind key, or
    // "item".
    const auto row = [](const char* what, const char* name, const char* cells, const char* why,
                         const char* error = "") {
        QTest::newRow(what) << QString::fromUtf8(name)
                            << QString::fromUtf8(cells).split(u' ', Qt::SkipEmptyParts)
                            << QString::fromLatin1(why) << QString::fromUtf8(error);
    };
    // Left out.
    row("named id", "id", "1 1 2 2 3 3 4 4 5 5 1 2", "id");
    row("named Code, in capitals", "CODE", "3 1 2 5 4 2 1 3 5 4 2 1", "id");
    row("named ID, of text", "ID", "p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11 p12", "id");
    // Twelve distinct whole numbers, 101 to 112, left out as an ID under a name that says nothing.
    row("distinct whole numbers", "nr", "107 103 111 101 112 104 102 110 105 109 106 108", "id");
    // 1 to 12 in order, each person's own number.
    row("numbered persons within the range", "person", "1 2 3 4 5 6 7 8 9 10 11 12", "id");
    row("names", "name", "Ann Bo Cy Di Ed Flo Gus Hal Ida Jo Kim Lu", "text");
    row("text with one number", "remark", "ok ok no 3 ok yes no ok ok no yes ok", "text");
    row("dates", "date",
        "2024-03-01 2024-03-01 2024-03-02 2024-03-02 2024-03-04 2024-03-04 2024-03-05 "
        "2024-03-05 2024-03-06 2024-03-06 2024-03-07 2024-03-07",
        "date");
    row("dates as Germans write them", "Datum",
        "1.3.2024 1.3.2024 2.3.2024 2.3.2024 4.3.2024 4.3.2024 5.3.2024 5.3.2024 6.3.2024 "
        "6.3.2024 7.3.2024 7.3.2024",
        "date");
    row("decimals among whole scores", "weight",
        "61.3 72.8 55.1 80.4 66.6 59.9 70.2 62.5 77.7 58.3 64.8 69.1", "decimals");
    row("mean scores among whole scores", "mean",
        "4.25 3.25 4.5 1.5 4.25 2.75 1.5 4.75 3.5 2.25 3.5 4.75", "decimals");
    // Ages 11 to 16 lie outside the items' 1 to 5.
    row("an age beside answers of 1 to 5", "age", "14 15 13 16 12 14 11 15 13 12 16 14", "range");
    row("years of birth", "born", "1990 1995 1990 2001 1987 1995 2003 1990 1999 2001 1987 1995",
        "range");
    // Each value is its row's a + b + c + d: 4 + 3 + 5 + 4 = 16 for the first person.
    row("a total", "sum", "16 14 18 6 17 11 6 19 14 9 14 19", "total");
    // Items.
    row("another item", "e", "4 3 5 2 4 2 1 5 3 2 4 5", "item");
    row("half points", "e", "4.5 3 5 2 4 2.5 1 5 3 2 3.5 5", "item");
    row("an item of 1 to 7", "e", "6 4 7 2 5 4 1 7 5 3 4 6", "item");
    row("an item of 0 to 4", "e", "3 2 4 0 3 2 0 4 2 1 3 4", "item");
    // -9 and 99 undeclared stay scores, so the column stays an item.
    row("codes nobody declared", "e", "4 3 -9 2 4 2 1 99 3 2 4 5", "item");
    // Values 1 and 2 under the name gender are left out with the key "person".
    row("gender coded 1 and 2", "gender", "1 2 2 1 1 2 1 2 2 1 1 2", "person");
    row("Geschlecht, in German", "Geschlecht", "1 2 2 1 1 2 1 2 2 1 1 2", "person");
    row("education of 1 to 5", "Education", "3 2 5 1 4 4 2 3 5 1 2 4", "person");
    // The same values under the name q5 are taken as an item.
    row("two values, named as an item", "q5", "1 2 2 1 1 2 1 2 2 1 1 2", "item");
    // NA and #N/A are missing words, so the column stays an item.
    row("mostly numbers, one missing word", "e", "4 3 5 NA 4 2 1 5 3 #N/A 4 5", "item");
    // A fault in an item, named where it lies.
    row("a typo in the first person's cell", "e", "3x 3 5 2 4 2 1 5 3 2 4 5", "item",
        "typo.csv, line 2, column 5: '3x' is not a score.");
    row("a typo in a later cell", "e", "4 3 5 2 4 2 1 5 3 2 4 5o", "item",
        "typo.csv, line 13, column 5: '5o' is not a score.");
}

void TestItemData::columnsTakenAsItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, cells);
    QFETCH(QString, why);
    QFETCH(QString, error);
    QCOMPARE(cells.size(), 12);
    // The four items for the twelve persons; column a sums to 41, the mean checked below.
    const int items[12][4]
        = {{4, 3, 5, 4}, {3, 3, 4, 4}, {5, 4, 4, 5}, {2, 1, 2, 1}, {4, 4, 5, 4}, {3, 2, 3, 3},
            {1, 2, 1, 2}, {5, 5, 4, 5}, {4, 3, 4, 3}, {2, 2, 3, 2}, {3, 4, 3, 4}, {5, 4, 5, 5}};
    QByteArray text = "a,b,c,d," + name.toUtf8() + '\n';
    for (int person = 0; person < 12; ++person) {
        for (const int score : items[person])
            text += QByteArray::number(score) + ',';
        text += cells[person].toUtf8() + '\n';
    }
    // The name changes with the case so that an error names typo.csv.
    const QString path
        = write(error.isEmpty() ? QStringLiteral("columns.csv") : QStringLiteral("typo.csv"), text);
    if (!error.isEmpty()) {
        try {
            readItemData(path);
            QFAIL("no error");
        } catch (const ItemDataError& fault) {
            QCOMPARE(QString::fromUtf8(fault.what()), error);
        }
        return;
    }
    const ItemData data = readItemData(path);
    QStringList taken;
    // Only columns of kind Item count as taken; columns left out may still appear in items.
    for (const ItemColumn& item : data.items) {
        if (item.kind == ScoreColumnKind::Item)
            taken << item.name;
    }
    QStringList leftOut;
    for (const LeftOutColumn& column : data.leftOutColumns)
        leftOut << column.name + u':' + columnKindKey(column.why);
    QStringList four{"a", "b", "c", "d"};
    if (why == QLatin1String("item")) {
        QCOMPARE(taken, four << name);
        QCOMPARE(leftOut, QStringList());
        QCOMPARE(data.gathered, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    } else {
        QCOMPARE(taken, four);
        QCOMPARE(leftOut, QStringList{name + u':' + why});
        QCOMPARE(data.leftOut, QStringList{name});
        // Over the four items only.
        QCOMPARE(data.moments.columns(), std::size_t(4));
        QCOMPARE(data.complete, 12);
        // 41/12, a's mean over all twelve persons: the fifth column took nobody out.
        QCOMPARE(data.moments.mean(0), 41.0 / 12);
    }
}

// Every way people write a missing answer, and a spreadsheet's error cells, are missing.
void TestItemData::missingWords_data()
{
    QTest::addColumn<QString>("cell");
    // Fifteen spellings, the empty cell and NA with spaces around it among them.
    for (const char* word : {"", "NA", "N/A", "na", "NaN", ".", "-", "#NULL!", "#N/A", "#DIV/0!",
             "#VALUE!", "#REF!", "#NAME?", "#NUM!", " NA "})
        QTest::newRow(word) << QString::fromLatin1(word);
}

void TestItemData::missingWords()
{
    QFETCH(QString, cell);
    double number = 0;
    // classify alone first, with false as its second argument, then the same cell in a file.
    QCOMPARE(ScoreTable::classify(cell.toStdString(), false, number), ScoreCell::Kind::Missing);
    // In a file: the second person lacks q2, the rest count.
    const ItemData data = readItemData(write(QStringLiteral("missing.csv"),
        "q1,q2,q3\n1,2,2\n2," + cell.toUtf8() + ",3\n3,4,3\n4,4,5\n5,5,4\n"));
    QCOMPARE(data.persons, 5);
    QCOMPARE(data.complete, 4);
    // Only q2 counts a missing score, and no column is left out because of the word.
    QCOMPARE(data.items[1].missing, 1L);
    QCOMPARE(data.items[0].missing, 0L);
    QCOMPARE(data.leftOutColumns.size(), std::size_t(0));
}

// A column left out can be ticked back on: it is read as an item when asked for.
void TestItemData::aColumnLeftOutCanBeChosen()
{
    const ItemData data = readItemData(dataFile("people.csv"));
    QStringList names = itemNames(data);
    const qsizetype age = names.indexOf(QStringLiteral("age"));
    QVERIFY(age >= 0);
    // age is in items with kind OffRange but not in gathered, so the moments do not cover it.
    QCOMPARE(data.items[std::size_t(age)].kind, ScoreColumnKind::OffRange);
    QVERIFY(std::find(data.gathered.begin(), data.gathered.end(), std::size_t(age))
        == data.gathered.end());
    const qsizetype q1 = names.indexOf(QStringLiteral("q1"));
    // Asked for by index, age is read as an item, and gathered follows the order asked.
    const ItemData chosen = readItemData(
        dataFile("people.csv"), std::vector<std::size_t>{std::size_t(q1), std::size_t(age)});
    QCOMPARE(chosen.gathered, (std::vector<std::size_t>{std::size_t(q1), std::size_t(age)}));
    // q1 holds -9 once (undeclared, a score here): every person has both.
    QCOMPARE(chosen.complete, 30);
    // Position 1 among the gathered is age.
    QCOMPARE(chosen.moments.lowest(1), 11.0);
    QCOMPARE(chosen.moments.highest(1), 16.0);
}

// Files shaped as people keep them (tests/data/make_people.sh): an ID, gender, age, a date
// and a total among six items, the codes -9 and 99, q4 keyed the other way. Read with the
// codes missing (declared, or labelled in the .sav), the other columns left out and q4
// reversed on 1 to 5, they give R psych's numbers (tests/data/reference.R).
void TestItemData::peopleFilesReadAsRGivesThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::vector<double>>("declared");
    // Codes declared for the text file; the .sav labels its own.
    QTest::newRow("csv, codes declared") << "people.csv" << std::vector<double>{-9, 99};
    QTest::newRow("sav, codes labelled") << "people.sav" << std::vector<double>{};
    QTest::newRow("sav, codes labelled and declared")
        << "people.sav" << std::vector<double>{-9, 99};
}

void TestItemData::peopleFilesReadAsRGivesThem()
{
    QFETCH(QString, file);
    QFETCH(std::vector<double>, declared);
    const ItemData data = readItemData(
        dataFile(file.toUtf8().constData()), std::nullopt, {}, ItemReadOptions{declared});
    QStringList leftOut;
    for (const LeftOutColumn& column : data.leftOutColumns)
        leftOut << column.name + u':' + columnKindKey(column.why);
    // The .sav holds the date as a number of seconds in a date format; the CSV as text.
    QCOMPARE(
        leftOut, QStringList({"ID:id", "gender:text", "age:range", "date:date", "total:total"}));
    QCOMPARE(data.persons, 30);
    QCOMPARE(data.complete, 24);
    // Whether declared or labelled, -9 and 99 are reported as missing codes and no far value
    // remains.
    QCOMPARE(data.missingCodes, (std::vector<double>{-9, 99}));
    QCOMPARE(data.farValues, std::vector<double>{});
    // With nothing declared, the .sav's labels name the two codes.
    if (declared.empty()) {
        QCOMPARE(data.labelledMissing.size(), std::size_t(2));
        QCOMPARE(data.labelledMissing[0].first, -9.0);
        QCOMPARE(data.labelledMissing[0].second, QStringLiteral("refused"));
        QCOMPARE(data.labelledMissing[1].first, 99.0);
        QCOMPARE(data.labelledMissing[1].second, QStringLiteral("not asked"));
    }
    ItemChoice choice;
    QStringList names;
    for (std::size_t i = 0; i < data.gathered.size(); ++i) {
        const ItemColumn& item = data.items[data.gathered[i]];
        names << item.name;
        // One person in thirty lacks each item: a code, or the empty q4.
        QCOMPARE(item.missing, 1L);
        // choice.columns holds positions within the moments, 0 to 5, not indices into items.
        choice.columns.push_back(i);
        // q4 is the reversed item, matched by name.
        choice.reversed.push_back(item.name == QLatin1String("q4"));
        choice.scale.push_back(item.scale);
        // The .sav's scale runs over its labelled answers, not its codes.
        if (file.endsWith(QLatin1String(".sav")))
            QCOMPARE(item.scale, std::make_optional(std::make_pair(1.0, 5.0)));
    }
    QCOMPARE(names, QStringList({"q1", "q2", "q3", "q4", "q5", "q6"}));
    const ReliabilityReport report = analyseReliability(data.moments, choice);
    // Absolute 1e-9, as the R values are given to about ten digits.
    const auto near
        = [](double value, double expected) { return std::abs(value - expected) < 1e-9; };
    QVERIFY(near(*report.alpha, 0.6069512195));
    QVERIFY(near(*report.alphaStandardized, 0.5981607116));
    const double mean[] = {3.166666667, 3.0, 3.0, 3.291666667, 3.291666667, 2.916666667};
    const double sd[]
        = {0.9168313423, 0.8846517369, 0.9780192938, 0.9078961187, 1.2676293062, 0.9286112430};
    const double rest[] = {
        0.48985440788, 0.39286236268, 0.30944876930, 0.40840441168, 0.54909927435, -0.04869297674};
    const double dropped[]
        = {0.5041881443, 0.5441117363, 0.5747412420, 0.5371393493, 0.4515866558, 0.6969769674};
    for (std::size_t i = 0; i < 6; ++i) {
        const ItemStatistic& item = report.itemStatistics[i];
        QVERIFY2(near(item.mean, mean[i]), qPrintable(names[qsizetype(i)]));
        QVERIFY2(near(item.sd, sd[i]), qPrintable(names[qsizetype(i)]));
        QVERIFY2(near(*item.itemRestR, rest[i]), qPrintable(names[qsizetype(i)]));
        QVERIFY2(near(*item.alphaIfDeleted, dropped[i]), qPrintable(names[qsizetype(i)]));
    }
}

// psych's bfi, the agreeableness items with the ID, gender, education and age beside them
// (tests/data/reference.R): the five items alone, listwise over them, A1 reversed on 1 to 6.
void TestItemData::bfiAgreeablenessAsRGivesIt()
{
    const ItemData data = readItemData(dataFile("bfi_agreeableness.csv"));
    QStringList leftOut;
    for (const LeftOutColumn& column : data.leftOutColumns)
        leftOut << column.name + u':' + columnKindKey(column.why);
    QCOMPARE(leftOut, QStringList({"id:id", "gender:person", "education:person", "age:range"}));
    QCOMPARE(data.persons, 2800);
    QCOMPARE(data.complete, 2709);
    ItemChoice choice;
    for (std::size_t i = 0; i < data.gathered.size(); ++i) {
        choice.columns.push_back(i);
        // Position 0 among the gathered, A1, is reversed.
        choice.reversed.push_back(i == 0);
    }
    QCOMPARE(choice.columns.size(), std::size_t(5));
    const ReliabilityReport report = analyseReliability(data.moments, choice);
    QVERIFY(std::abs(*report.alpha - 0.7037558944) < 1e-9);
    QVERIFY(std::abs(*report.alphaStandardized - 0.7135015526) < 1e-9);
    // 1e-8 for A1's mean, given to fewer digits.
    QVERIFY(std::abs(report.itemStatistics[0].mean - 4.587670727) < 1e-8);
    QVERIFY(std::abs(*report.itemStatistics[0].itemRestR - 0.3114013006) < 1e-9);
    QVERIFY(std::abs(*report.itemStatistics[4].itemRestR - 0.4872408676) < 1e-9);
}

// The persons' lowest and highest total and how many have each, honouring reversal, as R
// gives them (range() and table() of rowSums() over na.omit(), a reversed item as lowest plus
// highest minus it): from the first pass over the file where all its columns of numbers are
// the items, unreversed, else from a reading that asks for them.
void TestItemData::totalsAsRGivesThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ask"); // read again asking for the totals of these items
    QTest::addColumn<QStringList>("items"); // empty: those read
    QTest::addColumn<QStringList>("reversed");
    QTest::addColumn<double>("lowest"); // NaN: none
    QTest::addColumn<double>("highest");
    QTest::addColumn<QList<double>>("counts"); // total, persons, total, persons, ...

    const double none = std::numeric_limits<double>::quiet_NaN();
    // lsat6's columns are all items, so the first reading already holds its totals.
    QTest::newRow("psych lsat6, the first pass")
        << dataFile("lsat6.csv") << false << QStringList{} << QStringList{} << 0.0 << 5.0
        << QList<double>{0, 3, 1, 20, 2, 85, 3, 237, 4, 357, 5, 298};
    QTest::newRow("scores.csv, the first pass past a missing cell")
        << dataFile("scores.csv") << false << QStringList{} << QStringList{} << 7.0 << 23.0
        << QList<double>{7, 1, 11.5, 1, 13, 1, 17, 2, 18.5, 1, 20.5, 1, 22.5, 1, 23, 1};
    // The ID, gender, education and age are columns of numbers too: the first pass's sums
    // take them in, so they give no totals.
    QTest::newRow("psych bfi, not asked")
        << dataFile("bfi_agreeableness.csv") << false << QStringList{} << QStringList{} << none
        << none << QList<double>{};
    // Read again with A1 reversed: totals of five items of 1 to 6 run from 5 to 30.
    QTest::newRow("psych bfi, A1 reversed")
        << dataFile("bfi_agreeableness.csv") << true << QStringList{"A1", "A2", "A3", "A4", "A5"}
        << QStringList{"A1"} << 5.0 << 30.0
        << QList<double>{5, 1, 6, 2, 7, 1, 8, 5, 20, 175, 24, 251, 29, 153, 30, 137};
    // Empty counts: only the range is checked.
    QTest::newRow("items20, q07 reversed") << dataFile("items20.csv") << true << QStringList{}
                                           << QStringList{"q07"} << 28.0 << 91.0 << QList<double>{};
    // With q2 reversed as 1 + 5 − q2, person 7's scores 1, 2, 1, 2, 1 total 1 + 4 + 1 + 2 + 1 = 9,
    // the lowest.
    const QList<double> q2Reversed{9, 1, 13.5, 1, 15, 2, 17, 1, 18.5, 2, 20.5, 1, 21, 1};
    for (const char* name : {"scores.csv", "scores.xlsx", "scores.ods", "scores.sav"}) {
        QTest::addRow("%s, q2 reversed", name) << dataFile(name) << true << QStringList{}
                                               << QStringList{"q2"} << 9.0 << 21.0 << q2Reversed;
    }
}

void TestItemData::totalsAsRGivesThem()
{
    QFETCH(QString, file);
    QFETCH(bool, ask);
    QFETCH(QStringList, items);
    QFETCH(QStringList, reversed);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QList<double>, counts);

    // The plain reading comes first, to find the items by name and build each one's reversal.
    ItemData data = readItemData(file);
    std::vector<std::size_t> chosen = data.gathered;
    if (!items.isEmpty()) {
        chosen.clear();
        for (const QString& name : items) {
            const auto at = std::find_if(data.items.begin(), data.items.end(),
                [&](const ItemColumn& item) { return item.name == name; });
            QVERIFY(at != data.items.end());
            chosen.push_back(std::size_t(at - data.items.begin()));
        }
    }
    std::vector<bool> reversal;
    for (const std::size_t item : chosen)
        reversal.push_back(reversed.contains(data.items[item].name));
    // When asked, the file is read again with totals requested for these items and this reversal.
    if (ask) {
        ItemReadOptions options;
        options.totals = TotalChoice{chosen, reversal};
        data = readItemData(file, chosen, {}, options);
    }
    // Turns the items' indices into positions among the moments.
    const std::optional<std::vector<std::size_t>> columns = gatheredColumns(data, chosen);
    QVERIFY(columns);
    ItemChoice choice{.columns = *columns, .reversed = reversal};
    // totalsFor gives totals only when the reading gathered them for these items and this
    // reversal, as the check with another reversal shows.
    choice.totals = totalsFor(data, chosen, reversal);
    const ReliabilityReport report = analyseReliability(data.moments, choice);
    // NaN marks a case with no totals: neither the choice nor the report may hold any.
    if (std::isnan(lowest)) {
        QVERIFY(!choice.totals);
        QVERIFY(!report.totalLowest);
        QVERIFY(!report.totalHighest);
        return;
    }
    QVERIFY(choice.totals);
    // One total for each complete person.
    QCOMPARE(choice.totals->count(), data.complete);
    QVERIFY(report.totalLowest);
    QVERIFY(std::abs(*report.totalLowest - lowest) < 1e-9);
    QVERIFY(std::abs(*report.totalHighest - highest) < 1e-9);
    // Every person counted once.
    long persons = 0;
    for (const auto& [total, count] : report.totalCounts)
        persons += count;
    QCOMPARE(persons, data.complete);
    // Pairs of total and persons; totals are matched within 1e-9 because some are halves.
    for (qsizetype i = 0; i + 1 < counts.size(); i += 2) {
        const auto at = std::find_if(report.totalCounts.begin(), report.totalCounts.end(),
            [&](const auto& entry) { return std::abs(entry.first - counts[i]) < 1e-9; });
        QVERIFY2(at != report.totalCounts.end(), qPrintable(QString::number(counts[i])));
        QCOMPARE(double(at->second), counts[i + 1]);
    }
    // Another reversal is not what was read.
    std::vector<bool> other = reversal;
    other[0] = !other[0];
    QVERIFY(!totalsFor(data, chosen, other));
}

// -9 and 99 among answers of 1 to 5: scores far outside the shared range, named until
// declared; declared, they are missing and counted so.
void TestItemData::undeclaredCodesAreNamed()
{
    const QByteArray text = "a,b,c\n1,2,2\n2,-9,3\n3,4,3\n4,4,99\n5,5,4\n2,3,3\n4,99,5\n";
    const ItemData plain = readItemData(write(QStringLiteral("codes.csv"), text));
    // Both codes are named as far values, outside the range of 2 to 5 that the columns share.
    QCOMPARE(plain.farValues, (std::vector<double>{-9, 99}));
    QCOMPARE(plain.sharedRange, std::make_pair(2.0, 5.0));
    // Undeclared, the codes are scores, so all 7 persons are complete.
    QCOMPARE(plain.complete, 7);
    QCOMPARE(plain.leftOutColumns.size(), std::size_t(0));
    const ItemData declared
        = readItemData(write(QStringLiteral("codes.csv"), text), std::nullopt, {}, {{-9, 99}});
    QCOMPARE(declared.farValues, std::vector<double>{});
    // Declared, they are missing: rows 2, 4 and 7 drop and 4 remain.
    QCOMPARE(declared.complete, 4);
    QCOMPARE(declared.items[1].missing, 2L);
    QCOMPARE(declared.items[2].missing, 1L);
    // b's range without the codes is 2 to 5.
    QCOMPARE(declared.items[1].lowest, 2.0);
    QCOMPARE(declared.items[1].highest, 5.0);
    compareMoments(
        declared.moments, expectedMoments({{1, 2, 2}, {3, 4, 3}, {5, 5, 4}, {2, 3, 3}}, {0, 1, 2}));
}

// Past the values counted one by one, distinct whole numbers still make an ID, and numbers
// with many decimals beside whole scores are left out as decimals.
void TestItemData::manyDistinctNumbersAreAnId()
{
    QByteArray text = "nr,a,b,c,rt\n";
    for (int person = 0; person < 300; ++person) {
        const int a = 1 + person % 5, b = 1 + (person * 3) % 5, c = 1 + (person / 3) % 5;
        // 7919 shares no factor with 300, so 7919p mod 300 takes every value 0 to 299 once as p
        // does: nr holds 300 distinct numbers, 5000 to 5299.
        text += QByteArray::number(5000 + (person * 7919) % 300) + ',' + QByteArray::number(a) + ','
            + QByteArray::number(b) + ',' + QByteArray::number(c) + ','
            + QByteArray::number(0.2 + 0.001 * ((person * 31) % 997), 'f', 3) + '\n';
    }
    const ItemData data = readItemData(write(QStringLiteral("many.csv"), text));
    QStringList leftOut;
    for (const LeftOutColumn& column : data.leftOutColumns)
        leftOut << column.name + u':' + columnKindKey(column.why);
    QCOMPARE(leftOut, QStringList({"nr:id", "rt:decimals"}));
    QCOMPARE(data.gathered, (std::vector<std::size_t>{1, 2, 3}));
}

// One column looks like an item, two more are left out: the reading stands, so the person can
// tick them on; asked for, they are read as items.
void TestItemData::oneItemBesideColumnsLeftOutStands()
{
    const QString path = write(QStringLiteral("one.csv"),
        "nr,age,q1\n1,14,3\n2,15,4\n3,13,2\n4,16,5\n5,12,1\n6,14,3\n7,15,4\n8,13,2\n"
        "9,16,5\n10,12,1\n");
    const ItemData data = readItemData(path);
    // items lists nr and age too, under their kinds; only q1 is gathered.
    QCOMPARE(itemNames(data), QStringList({"nr", "age", "q1"}));
    QCOMPARE(data.gathered, std::vector<std::size_t>{2});
    QCOMPARE(data.items[0].kind, ScoreColumnKind::Id);
    QCOMPARE(data.items[1].kind, ScoreColumnKind::OffRange);
    // Asked for age and q1, both are read as items; nr stays out.
    const ItemData chosen = readItemData(path, std::vector<std::size_t>{1, 2});
    QCOMPARE(chosen.complete, 10);
    compareMoments(chosen.moments,
        expectedMoments({{14, 3}, {15, 4}, {13, 2}, {16, 5}, {12, 1}, {14, 3}, {15, 4}, {13, 2},
                            {16, 5}, {12, 1}},
            {0, 1}));
    // Without columns to choose from, one item is still too few.
    QVERIFY_THROWS_EXCEPTION(
        ItemDataError, readItemData(write(QStringLiteral("single.csv"), "q1\n1\n2\n3\n")));
}

// Persons dropped listwise are worth a warning once they are more than a tenth.
void TestItemData::listwiseWarningPastATenth_data()
{
    QTest::addColumn<long>("persons");
    QTest::addColumn<long>("complete");
    QTest::addColumn<QString>("warning");
    QTest::newRow("none dropped") << 10L << 10L << QString();
    // One of 10 dropped is exactly a tenth: no warning.
    QTest::newRow("a tenth") << 10L << 9L << QString();
    // 2 of 10 is past a tenth.
    QTest::newRow("past a tenth") << 10L << 8L
                                  << "Listwise deletion leaves out 2 of 10 persons: each misses a "
                                     "score on a chosen item.";
    // 200 of 2000 is exactly a tenth.
    QTest::newRow("a tenth of many") << 2000L << 1800L << QString();
    // 201 of 2000 is one past.
    QTest::newRow("one more") << 2000L << 1799L
                              << "Listwise deletion leaves out 201 of 2000 persons: each misses "
                                 "a score on a chosen item.";
}

void TestItemData::listwiseWarningPastATenth()
{
    QFETCH(long, persons);
    QFETCH(long, complete);
    QFETCH(QString, warning);
    // Only persons is set; the complete count comes as an argument, so no file is needed.
    ItemData data;
    data.persons = persons;
    const QStringList warnings
        = DataReport::dataWarnings(data, complete, DataReport::Words::Source);
    QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

// An item mean of 1.075 (43 over 40) lies just below it as a double: the report rounds
// the decimal the scores give, half up, not the binary value.
void TestItemData::itemMeansRoundHalfUpOnTheirDecimals()
{
    QString text = QStringLiteral("q1\tq2\n");
    // Three persons answer 2 and 2; the other 37 answer 1 on q1 and alternate 1 and 2 on q2, so
    // q1's mean is (3 × 2 + 37) / 40 = 43/40.
    for (int person = 0; person < 40; ++person)
        text += person < 3 ? QStringLiteral("2\t2\n")
                           : QStringLiteral("1\t%1\n").arg(person % 2 + 1);
    const ItemData data = readItemText(text);
    ItemChoice choice;
    for (std::size_t i = 0; i < data.gathered.size(); ++i) {
        choice.columns.push_back(i);
        choice.reversed.push_back(false);
        choice.scale.push_back(std::nullopt);
    }
    const ReliabilityReport report = analyseReliability(data.moments, choice);
    const DataReport shown(data, choice, report);
    QCOMPARE(shown.items().at(1).at(0), QStringLiteral("q1"));
    // Row 0 of items() holds the headers and row 1 is q1, with its mean in the second cell.
    QCOMPARE(shown.items().at(1).at(1), QStringLiteral("1.08"));
}

// What Copy takes past alpha, as shown, with R's psych and lavaan values
// (tests/data/reference_more.R) rounded as the report rounds them.
void TestItemData::reportCopiesWhatRGivesBeyondAlpha_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("firstReversed");
    QTest::addColumn<QStringList>("omega"); // the coefficients' row
    QTest::addColumn<QStringList>("total"); // the summary's rows
    QTest::addColumn<QStringList>("interItemR");
    QTest::addColumn<QString>("sem");
    QTest::addColumn<QString>("difficulty"); // of the first item; empty: no such column
    QTest::addColumn<CellTable>("drops");
    QTest::addColumn<QStringList>("lines"); // each a line of the copied text

    // The header row that each drop table starts with.
    const CellTable dropHeader{{"Drop in turn", "Alpha without"}};
    // Each step drops one item and shows alpha without it; x1 comes last.
    QTest::newRow("lavaan HolzingerSwineford1939")
        << dataFile("holzinger.csv") << false
        << QStringList{"McDonald's omega", ".7381", ".6949", ".7812"}
        << QStringList{"Total score", "37.95", "5.95", "18.54", "58.33"}
        << QStringList{"Inter-item r", ".2607", "", "-.0757", ".7332"}
        << QStringLiteral("SEM: 2.91 (SD × √(1 − alpha))") << QString()
        << CellTable{dropHeader[0], {"x7", ".7664"}, {"x8", ".7690"}, {"x2", ".7749"},
               {"x3", ".7895"}, {"x9", ".8174"}, {"x1", ".8827"}}
        << QStringList{"Drop in turn\tAlpha without", "x1\t.8827"};
    // lsat6 is scored 0 or 1: a Difficulty column appears and the coefficient reads as KR-20.
    QTest::newRow("psych lsat6") << dataFile("lsat6.csv") << false
                                 << QStringList{"McDonald's omega", ".3068", ".2368", ".3767"}
                                 << QStringList{"Total score", "3.82", "1.04", "0.00", "5.00"}
                                 << QStringList{"Inter-item r", ".0766", "", ".0238", ".1148"}
                                 << QStringLiteral("SEM: 0.87 (SD × √(1 − alpha))")
                                 << QStringLiteral(".9240") << dropHeader
                                 << QStringList{"Dropping no item raises alpha.",
                                        "Cronbach's alpha (KR-20)\t.2950\t.2235\t.3618"};
    // No omega: dashes in its row and a line in the copy saying why.
    QTest::newRow("Heywood case") << dataFile("heywood.csv") << false
                                  << QStringList{"McDonald's omega", "–", "–", "–"}
                                  << QStringList{"Total score", "9.00", "2.68", "1.84", "15.39"}
                                  << QStringList{"Inter-item r", ".6999", "", ".4997", ".8001"}
                                  << QStringLiteral("SEM: 0.95 (SD × √(1 − alpha))") << QString()
                                  << CellTable{dropHeader[0], {"c", ".8890"}}
                                  << QStringList{"No omega: the one-factor model gives an item a "
                                                 "negative unique variance (a Heywood case)."};
}

void TestItemData::reportCopiesWhatRGivesBeyondAlpha()
{
    QFETCH(QString, file);
    QFETCH(bool, firstReversed);
    QFETCH(QStringList, omega);
    QFETCH(QStringList, total);
    QFETCH(QStringList, interItemR);
    QFETCH(QString, sem);
    QFETCH(QString, difficulty);
    QFETCH(CellTable, drops);
    QFETCH(QStringList, lines);

    const ItemData data = readItemData(file);
    ItemChoice choice;
    for (std::size_t i = 0; i < data.gathered.size(); ++i) {
        choice.columns.push_back(i);
        // Only the first item can be reversed, as firstReversed says.
        choice.reversed.push_back(i == 0 && firstReversed);
    }
    // Totals for the gathered items under this reversal fill the total score row.
    choice.totals = totalsFor(data, data.gathered, choice.reversed);
    const DataReport shown(data, choice, analyseReliability(data.moments, choice));
    QVERIFY(shown.coefficients().size() >= 5);
    QCOMPARE(shown.coefficients()[4], omega);
    QCOMPARE(shown.summary().at(1), total);
    QCOMPARE(shown.summary().at(2), interItemR);
    QCOMPARE(shown.semText(), sem);
    const qsizetype at = shown.items().front().indexOf(QStringLiteral("Difficulty"));
    // The Difficulty column appears only for some files; its presence must match whether a value
    // is expected.
    QCOMPARE(at >= 0, !difficulty.isEmpty());
    if (at >= 0)
        QCOMPARE(shown.items().at(1).at(at), difficulty);
    QCOMPARE(shown.dropSequence(), drops);
    // The copied text is split at line ends, and each expected line must appear whole.
    const QStringList copied = shown.tabSeparated().split(u'\n');
    for (const QString& line : lines)
        QVERIFY2(copied.contains(line), qPrintable(line + u'\n' + shown.tabSeparated()));
}

// psych's iqitems with the key of score.multiple.choice's example, and a letters version of a
// part of it as text, workbook and SPSS file (tests/data/make_keyed.R): the persons who answered
// each item, the means of the scored items over the complete persons and alpha over them, as
// psych gives them (score.multiple.choice(score = FALSE), then alpha() on complete.cases).
void TestItemData::answersScoredFromAKeyAsPsychScoresThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("keyFile");
    QTest::addColumn<long>("persons");
    QTest::addColumn<long>("complete");
    QTest::addColumn<std::vector<long>>("answered");
    QTest::addColumn<std::vector<double>>("means");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QStringList>("leftOut");

    QTest::newRow("iqitems, numbers")
        << "iqitems.csv"
        << "iqitems-key.csv" << 1525L << 1523L
        << std::vector<long>{1523, 1524, 1523, 1523, 1524, 1523, 1523, 1525, 1523, 1524, 1523, 1524,
               1523, 1523, 1523, 1524}
        << std::vector<double>{0.6401838477, 0.6979645437, 0.6973079448, 0.6152330926, 0.5994747209,
               0.5712409718, 0.6132632961, 0.4438608011, 0.5259356533, 0.5495732108, 0.6139198949,
               0.3742613263, 0.1936966513, 0.2127380171, 0.2994090611, 0.1851608667}
        << 0.8405082971 << QStringList();
    // letters: 60 persons, 56 complete; each item's answered count is 60 less its missing.
    const std::vector<long> answered{59, 59, 59, 58, 58, 59};
    const std::vector<double> means{
        0.6964285714, 0.7678571429, 0.7857142857, 0.6250000000, 0.6964285714, 0.6607142857};
    for (const char* file : {"letters.csv", "letters.xlsx", "letters.sav"}) {
        QTest::newRow(file) << file << "letters-key.tsv" << 60L << 56L << answered << means
                            << 0.6347155963 << QStringList{"id:id"};
    }
}

// psychTools' ability is iqitems scored with the key where an answer of 0 (none given) is
// missing: --missing 0 with the key gives its complete persons, item means and alpha, as R
// gives them (ability[complete.cases(ability), ]).
void TestItemData::iqitemsWithNoAnswerMissingAreAbility()
{
    ItemReadOptions options;
    options.key = AnswerKey::readFile(dataFile("iqitems-key.csv")).answers();
    // 0 stands for no answer; declared missing, it drops 1525 − 1248 = 277 persons.
    options.missingCodes = {0};
    const ItemData data = readItemData(dataFile("iqitems.csv"), std::nullopt, {}, options);
    QCOMPARE(data.persons, 1525L);
    QCOMPARE(data.complete, 1248L);
    QCOMPARE(data.gathered.size(), std::size_t(16));
    ItemChoice choice;
    for (std::size_t i = 0; i < data.gathered.size(); ++i)
        choice.columns.push_back(i);
    const ReliabilityReport report = analyseReliability(data.moments, choice);
    QVERIFY(std::abs(*report.alpha - 0.8279519244) < 1e-9);
    QVERIFY(std::abs(report.itemStatistics[0].mean - 0.6802884615) < 1e-9);
    QVERIFY(std::abs(report.itemStatistics[1].mean - 0.7395833333) < 1e-9);
    QVERIFY(std::abs(report.itemStatistics[2].mean - 0.7395833333) < 1e-9);
}

void TestItemData::answersScoredFromAKeyAsPsychScoresThem()
{
    QFETCH(QString, file);
    QFETCH(QString, keyFile);
    QFETCH(long, persons);
    QFETCH(long, complete);
    QFETCH(std::vector<long>, answered);
    QFETCH(std::vector<double>, means);
    QFETCH(double, alpha);
    QFETCH(QStringList, leftOut);

    ItemReadOptions options;
    options.key = AnswerKey::readFile(dataFile(keyFile.toUtf8().constData())).answers();
    const ItemData data
        = readItemData(dataFile(file.toUtf8().constData()), std::nullopt, {}, options);
    QCOMPARE(data.persons, persons);
    QCOMPARE(data.complete, complete);
    QStringList left;
    for (const LeftOutColumn& column : data.leftOutColumns)
        left << column.name + u':' + columnKindKey(column.why);
    QCOMPARE(left, leftOut);
    QCOMPARE(data.gathered.size(), means.size());
    ItemChoice choice;
    for (std::size_t i = 0; i < data.gathered.size(); ++i) {
        const ItemColumn& item = data.items[data.gathered[i]];
        QVERIFY2(item.keyed, qPrintable(item.name));
        // Each keyed item is scored 1 right and 0 wrong, so its scale and range are 0 to 1.
        QCOMPARE(item.scale, std::make_optional(std::make_pair(0.0, 1.0)));
        QCOMPARE(persons - item.missing, answered[i]);
        QCOMPARE(item.lowest, 0.0);
        QCOMPARE(item.highest, 1.0);
        choice.columns.push_back(i);
        choice.reversed.push_back(false);
        choice.scale.push_back(item.scale);
    }
    const ReliabilityReport report = analyseReliability(data.moments, choice);
    QVERIFY2(std::abs(*report.alpha - alpha) < 1e-9, qPrintable(QString::number(*report.alpha)));
    for (std::size_t i = 0; i < means.size(); ++i)
        QVERIFY2(std::abs(report.itemStatistics[i].mean - means[i]) < 1e-9,
            qPrintable(data.items[data.gathered[i]].name));
    // Exactly one note says the answers were scored from the key.
    QCOMPARE(data.notes.filter(QStringLiteral("scored from the answer key")).size(), 1);

    // Without the key the same file is something else: its answers, or text left out.
    try {
        // Read without a key, either result is accepted: no keyed column and a first column
        // reaching past 1, or an error for too few items.
        const ItemData unscored = readItemData(dataFile(file.toUtf8().constData()));
        QVERIFY(std::none_of(unscored.items.begin(), unscored.items.end(),
            [](const ItemColumn& item) { return item.keyed; }));
        QVERIFY(unscored.items.empty() || unscored.items.front().highest > 1);
    } catch (const ItemDataError& error) {
        QVERIFY2(
            QString::fromUtf8(error.what()).contains(QLatin1String("at least 2")), error.what());
    }
}

// One column scored from its key beside one always right (b, key "Z"), as pasted cells: the
// persons complete over both are those who answered a, and a's mean the share right.
void TestItemData::eachAnswerScoredAgainstTheKey_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<std::vector<double>>("codes");
    QTest::addColumn<long>("answered");
    QTest::addColumn<double>("mean");

    const std::vector<double> none;
    // B, b and ' b ' are right, C wrong: 3 of 4.
    QTest::newRow("letters in either case, spaces around")
        << "B" << QStringList{"B", "b", " b ", "C"} << none << 4L << 0.75;
    // Key b matches both B cells: 2 of 4.
    QTest::newRow("a key in lowercase")
        << "b" << QStringList{"B", "A", "B", "C"} << none << 4L << 0.5;
    // 4, 4.0 and 04 equal 4 as numbers; 5 and A are wrong: 3 of 5.
    QTest::newRow("numbers as numbers")
        << "4" << QStringList{"4", "4.0", "04", "5", "A"} << none << 5L << 0.6;
    // Key 2.0 matches both 2s: 2 of 4.
    QTest::newRow("a number key with a decimal point")
        << "2.0" << QStringList{"2", "3", "2", "1"} << none << 4L << 0.5;
    // Blank, NA and #N/A are missing: of 3 answered, 2 are B.
    QTest::newRow("blanks and missing words are missing")
        << "B" << QStringList{"B", "", "NA", "C", "B", "#N/A"} << none << 3L << 2.0 / 3;
    // Only the exact A is right: 1 of 4.
    QTest::newRow("a letter is not a longer answer")
        << "A" << QStringList{"A", "AB", "BA", "a."} << none << 4L << 0.25;
    // 9 is missing: 3 answered, 2 of them 4.
    QTest::newRow("a declared code is missing, not wrong")
        << "4" << QStringList{"4", "9", "1", "4"} << std::vector<double>{9} << 3L << 2.0 / 3;
    // Codes are looked for among the answers, not among the scores: a code 0 takes no wrong
    // answer, nor a code 1 a right one.
    QTest::newRow("a code of 0 among the answers")
        << "4" << QStringList{"4", "3", "0", "4"} << std::vector<double>{0} << 3L << 2.0 / 3;
    QTest::newRow("a code of 1 among the answers")
        << "4" << QStringList{"4", "1", "4", "5"} << std::vector<double>{1} << 3L << 2.0 / 3;
    // No answer matches E: a mean of 0.
    QTest::newRow("every answer wrong") << "E" << QStringList{"A", "B", "C"} << none << 3L << 0.0;
}

void TestItemData::eachAnswerScoredAgainstTheKey()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, cells);
    QFETCH(std::vector<double>, codes);
    QFETCH(long, answered);
    QFETCH(double, mean);

    // b is Z for everyone and its key is Z, so it scores 1 for each person and takes nobody out.
    QString text = QStringLiteral("a\tb\n");
    for (const QString& cell : cells)
        text += cell + QStringLiteral("\tZ\n");
    ItemReadOptions options;
    options.missingCodes = codes;
    // The key given directly as pairs of item name and answer.
    options.key = {{"a", answer.toStdString()}, {"b", "Z"}};
    const ItemData data = readItemText(text, std::nullopt, {}, options);
    QCOMPARE(itemNames(data), QStringList({"a", "b"}));
    QCOMPARE(data.persons, long(cells.size()));
    QCOMPARE(data.complete, answered);
    // a's missing count is the cells not answered.
    QCOMPARE(data.items[0].missing, long(cells.size()) - answered);
    QVERIFY2(std::abs(data.moments.mean(0) - mean) < 1e-12,
        qPrintable(QString::number(data.moments.mean(0), 'g', 17)));
    QCOMPARE(data.moments.mean(1), 1.0);
}

// A key file's rows, with or without a first row of names, as the row that gives them back.
void TestItemData::keyFilesWithOrWithoutNames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("row");

    QTest::newRow("names first") << QByteArray("item,answer\nq1,B\nq2,C\n") << "q1=B, q2=C";
    // Without a names row the first row is read as an entry.
    QTest::newRow("no names") << QByteArray("q1,B\nq2,C\n") << "q1=B, q2=C";
    QTest::newRow("numbers, tab-separated")
        << QByteArray("Item\tKey\r\nq1\t4\r\nq2\t2\r\n") << "q1=4, q2=2";
    // true and false appear as answers in other rows, so the first row is an entry, not names.
    QTest::newRow("a word given by other rows is an answer")
        << QByteArray("q1,true\nq2,false\nq3,true\n") << "q1=true, q2=false, q3=true";
    // The byte-order mark is dropped, ' B ' trimmed, the empty row skipped, x in a third column
    // ignored, and the inner space of 'q 2' kept.
    QTest::newRow("semicolons, spaces, an empty row and a third column")
        << QByteArray("\xEF\xBB\xBFq1; B ;x\n;;\n q 2 ;c\n") << "q1=B, q 2=c";
    // A name with a comma keeps its quotes in the row so that the row reads back.
    QTest::newRow("names with commas quoted")
        << QByteArray("\"Frage 1, Schule\",B\nq2,C\n") << "\"Frage 1, Schule\"=B, q2=C";
}

void TestItemData::keyFilesWithOrWithoutNames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, row);
    const AnswerKey key = AnswerKey::fromBytes(bytes, QStringLiteral("key.csv"));
    QCOMPARE(key.toRow(), row);
    // The row read back is the same key.
    const AnswerKey again = AnswerKey::fromRow(row);
    QCOMPARE(again.answers().size(), key.answers().size());
    for (std::size_t i = 0; i < key.answers().size(); ++i) {
        QCOMPARE(again.answers()[i].item, key.answers()[i].item);
        QCOMPARE(again.answers()[i].answer, key.answers()[i].answer);
    }
}

// A row typed in: the answers in order go to the file's columns, IDs and a person's
// particulars passed over; or each with its item.
void TestItemData::typedKeyRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<std::vector<double>>("means"); // of q1, q2, q3 over the four persons

    // ID, gender, q1, q2, q3 for four persons: q1 B B C B, q2 D D A d, q3 A B A A.
    QTest::newRow("in order, commas") << "B, D, A" << std::vector<double>{0.75, 0.75, 0.75};
    // C, A, B: one of four right on each item.
    QTest::newRow("in order, semicolons, no spaces")
        << "C;A;B" << std::vector<double>{0.25, 0.25, 0.25};
    // The mark after the leading space is dropped.
    QTest::newRow("in order, a byte-order mark after a space")
        << QStringLiteral(" \uFEFFB, D, A") << std::vector<double>{0.75, 0.75, 0.75};
    // A trailing comma adds no blank answer.
    QTest::newRow("in order, a comma at the end")
        << "B, D, A," << std::vector<double>{0.75, 0.75, 0.75};
    // By name: q1=B gives 3/4, q2=A 1/4, q3=B 1/4, listed in q1, q2, q3 order.
    QTest::newRow("by name, in another order")
        << "q3=B, q1=B, q2=A" << std::vector<double>{0.75, 0.25, 0.25};
    // A quoted name and lower-case answers: q1=c gives 1/4, q2=d 3/4, q3=a 3/4.
    QTest::newRow("by name, quoted")
        << "\"q2\"=d, q1 = c, q3=a" << std::vector<double>{0.25, 0.75, 0.75};
}

void TestItemData::typedKeyRows()
{
    QFETCH(QString, row);
    QFETCH(std::vector<double>, means);
    ItemReadOptions options;
    options.key = AnswerKey::fromRow(row).answers();
    const ItemData data = readItemText(
        QStringLiteral("ID\tgender\tq1\tq2\tq3\n1\tf\tB\tD\tA\n2\tm\tB\tD\tB\n3\tf\tC\tA\tA\n"
                       "4\tm\tB\td\tA\n"),
        std::nullopt, {}, options);
    QStringList gathered;
    for (const std::size_t item : data.gathered)
        gathered << data.items[item].name;
    // ID and gender are passed over, so the three answers go to q1, q2 and q3.
    QCOMPARE(gathered, QStringList({"q1", "q2", "q3"}));
    QCOMPARE(data.complete, 4L);
    for (std::size_t i = 0; i < means.size(); ++i)
        QCOMPARE(data.moments.mean(i), means[i]);
}

// Columns without a name are keyed as reading names them, "item 1", "item 2"; a column the
// key leaves alone stays as it is.
void TestItemData::aFileWithoutNamesIsKeyedByTheNamesReadingGives()
{
    ItemReadOptions options;
    // The key uses the names reading gives to columns without names.
    options.key = AnswerKey::fromRow(QStringLiteral("item 1=1, item 3=2")).answers();
    const ItemData data = readItemText(
        QStringLiteral("1\t4\t2\n1\t5\t3\n2\t3\t2\n3\t4\t2\n"), std::nullopt, {}, options);
    QCOMPARE(itemNames(data), QStringList({"item 1", "item 2", "item 3"}));
    QCOMPARE(data.complete, 4L);
    QVERIFY(data.items[0].keyed);
    QVERIFY(!data.items[1].keyed);
    QVERIFY(data.items[2].keyed);
    // item 1 keyed 1: 1, 1, 2, 3 gives 2/4; item 2 unscored, (4 + 5 + 3 + 4)/4 = 4; item 3 keyed
    // 2: 2, 3, 2, 2 gives 3/4.
    QCOMPARE(data.moments.mean(0), 0.5);
    QCOMPARE(data.moments.mean(1), 4.0);
    QCOMPARE(data.moments.mean(2), 0.75);
}

// Beside answers scored 0 or 1, a column of twelve distinct whole numbers is still the
// persons' numbers, and a column of answers 1 to 5 still an item: neither is measured against
// the scored answers' range.
void TestItemData::numbersBesideKeyedAnswersAreMeasuredAmongThemselves()
{
    QString text = QStringLiteral("nr\ta\tb\tc\n");
    const char* answers[] = {"B", "C", "A", "B"};
    // For persons 1 to 12, a is B when p mod 4 is 0 or 3, b is C only when p mod 4 is 0, and c is
    // 1 + p mod 5.
    for (int person = 1; person <= 12; ++person) {
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(person)
                    .arg(QLatin1String(answers[person % 4]))
                    .arg(QLatin1String(answers[(person + 1) % 4]))
                    .arg(1 + person % 5);
    }
    ItemReadOptions options;
    options.key = AnswerKey::fromRow(QStringLiteral("a=B, b=C")).answers();
    const ItemData data = readItemText(text, std::nullopt, {}, options);
    QStringList left;
    for (const LeftOutColumn& column : data.leftOutColumns)
        left << column.name + u':' + columnKindKey(column.why);
    QCOMPARE(left, QStringList({"nr:id"}));
    QStringList gathered;
    for (const std::size_t item : data.gathered)
        gathered << data.items[item].name;
    QCOMPARE(gathered, QStringList({"a", "b", "c"}));
    // a is B for 6 of the 12 persons, b is C for 3; c sums to 35.
    QCOMPARE(data.moments.mean(0), 0.5);
    QCOMPARE(data.moments.mean(1), 0.25);
    QCOMPARE(data.moments.mean(2), 35.0 / 12);
}

// Each fault of a key, with its words: in the key file, in a typed row, against the data.
void TestItemData::keyFaultsAreNamed_data()
{
    QTest::addColumn<QString>("kind"); // "file", "row" or "data" (a typed row read with data)
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");

    // Messages are compared by their beginning only.
    QTest::newRow("an empty file") << "file"
                                   << ""
                                   << "key.csv: the key holds no answers";
    QTest::newRow("names only") << "file"
                                << "item,answer\n"
                                << "key.csv: the key holds no answers";
    QTest::newRow("an item without its answer") << "file"
                                                << "q1,B\nq2\nq3,C\n"
                                                << "key.csv, line 2: the item 'q2' has no answer";
    QTest::newRow("an answer without its item") << "file"
                                                << "q1,B\n,C\n"
                                                << "key.csv, line 2: the answer has no item's name";
    QTest::newRow("an item twice") << "file"
                                   << "q1,B\nq2,C\nq1,D\n"
                                   << "key.csv: the key names 'q1' twice, on lines 1 and 3.";
    QTest::newRow("an item twice after names")
        << "file"
        << "item,answer\nq1,B\nq1,D\n"
        << "key.csv: the key names 'q1' twice, on lines 2 and 3.";
    // The \xff character becomes a single byte 0xFF in the bytes given, which is not UTF-8.
    QTest::newRow("not text") << "file" << QStringLiteral("q1,B\nq2,\xff\n")
                              << "key.csv, line 2: this is no key of answers";
    QTest::newRow("an open quote in a file") << "file"
                                             << "\"q1,B\n"
                                             << "key.csv, line 1: this is no key of answers";
    // A row of spaces only.
    QTest::newRow("an empty row") << "row"
                                  << "  "
                                  << "The key holds no answers";
    // Named and unnamed entries mixed are refused.
    QTest::newRow("named and not") << "row"
                                   << "q1=B, C"
                                   << "Give every answer with its item (q1=B, q2=D) or none";
    // The empty middle entry is answer 2.
    QTest::newRow("a blank answer") << "row"
                                    << "B, , C"
                                    << "Answer 2 of the key is blank.";
    QTest::newRow("a name without answer") << "row"
                                           << "q1=B, q2="
                                           << "Answer 2 of the key is blank.";
    QTest::newRow("an answer without name") << "row"
                                            << "q1=B, =C"
                                            << "Answer 2 of the key has no item's name";
    QTest::newRow("a quote not closed") << "row"
                                        << "\"q1=B"
                                        << "A quote in the key is not closed.";
    QTest::newRow("an item twice in a row") << "row"
                                            << "q1=B, q1=C"
                                            << "The key names 'q1' twice.";
    // data cases are checked against the columns id, q1 and q2.
    QTest::newRow("an item the file lacks")
        << "data"
        << "q1=B, q9=C"
        << "Pasted cells: the answer key names 'q9', which is no column of the file.";
    // Only the beginning is compared; the rest of the words is not fixed here.
    QTest::newRow("an ID is no answer's column")
        << "data"
        << "ID=1, q1=B"
        << "Pasted cells: the answer key names 'ID', which is";
    // One answer for two answer columns: id is not counted among them.
    QTest::newRow("too few answers in order")
        << "data"
        << "B"
        << "Pasted cells: the answer key gives 1 answers in order, but the file has 2 columns";
    QTest::newRow("too many answers in order") << "data"
                                               << "B, C, D"
                                               << "Pasted cells: the answer key gives 3 answers";
}

void TestItemData::keyFaultsAreNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, message);
    QString said;
    try {
        if (kind == QLatin1String("file")) {
            // The bytes as written, not as UTF-8 from the text.
            QByteArray bytes;
            // Each character's code becomes one byte, so characters up to 0xFF come through as
            // written.
            for (const QChar c : key)
                bytes += char(c.unicode());
            AnswerKey::fromBytes(bytes, QStringLiteral("key.csv"));
        } else if (kind == QLatin1String("row")) {
            AnswerKey::fromRow(key);
        } else {
            ItemReadOptions options;
            options.key = AnswerKey::fromRow(key).answers();
            // The ID has a name of its own, so that a key naming it is refused for another
            // reason than its kind: it names no column.
            readItemText(QStringLiteral("id\tq1\tq2\n1\tB\tC\n2\tB\tC\n3\tA\tC\n"), std::nullopt,
                {}, options);
        }
    } catch (const AnswerKeyError& error) {
        said = QString::fromUtf8(error.what());
    } catch (const ItemDataError& error) {
        said = QString::fromUtf8(error.what());
    }
    // When nothing was thrown, said stays empty and the check on its beginning fails.
    QVERIFY2(said.startsWith(message), qPrintable(said));
}

// Runs the slots under a QCoreApplication; no GUI is needed.
QTEST_GUILESS_MAIN(TestItemData)
#include "tst_itemdata.moc"
