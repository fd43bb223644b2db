#include "AboutWnd.h"
#include "BarPlot.h"
#include "CoMoments.h"
#include "ControlWnd.h"
#include "DataCommand.h"
#include "DataWnd.h"
#include "Label.h"
#include "LiveRegion.h"
#include "MenuItems.h"
#include "ModalCatcher.h"
#include "NumberText.h"
#include "PlannerWnd.h"
#include "PushButton.h"
#include "Reliability.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// Item scores as the tests write them into files, and as they work out what to expect.
struct Scores
{
    QStringList names;
    std::vector<std::vector<double>> rows; // persons; NaN where a cell is empty
};

// Five items; q5 is keyed the other way, so its item-rest correlation is negative.
const Scores kClean{{"q1", "q2", "q3", "q4", "q5"},
    {
        {1, 2, 2, 3, 5},
        {2, 2, 3, 3, 4},
        {3, 4, 3, 4, 2},
        {4, 3, 5, 4, 2},
        {5, 5, 4, 5, 1},
        {2, 1, 2, 2, 4},
        {3, 3, 4, 2, 3},
    }};

// Four items; two persons miss a cell of q2, one of them q4 as well.
const Scores kMissingCells{{"a", "b", "c", "d"},
    {
        {1, 2, 2, 1},
        {2, kMissing, 3, 2},
        {3, 4, 3, 4},
        {4, 3, 5, 3},
        {5, 5, 4, 5},
        {2, kMissing, 2, kMissing},
        {4, 4, 3, 3},
    }};

// The scores as a CSV file with an ID column in front, which is no item.
QString csvText(const Scores& scores)
{
    QString text = QStringLiteral("id,") + scores.names.join(u',') + u'\n';
    for (std::size_t r = 0; r < scores.rows.size(); ++r) {
        QStringList cells{QStringLiteral("P%1").arg(r + 1)};
        for (const double score : scores.rows[r])
            cells << (std::isnan(score) ? QString() : QString::number(score));
        text += cells.join(u',') + u'\n';
    }
    return text;
}

// What the analysis gives for the chosen items (indexes into the scores), listwise over them.
ReliabilityReport expected(
    const Scores& scores, const std::vector<std::size_t>& chosen, std::vector<bool> reversed = {})
{
    CoMoments moments(chosen.size());
    std::vector<double> row(chosen.size());
    for (const std::vector<double>& person : scores.rows) {
        bool complete = true;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            row[i] = person[chosen[i]];
            complete = complete && !std::isnan(row[i]);
        }
        if (complete)
            moments.add(row.data());
    }
    ItemChoice choice;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        choice.columns.push_back(i);
    reversed.resize(chosen.size(), false);
    choice.reversed = reversed;
    return analyseReliability(moments, choice);
}

QString four(const std::optional<double>& value)
{
    return value ? QString::fromStdString(formatWithMask(*value, ".0000")) : QStringLiteral("–");
}

QString two(double value)
{
    return QString::fromStdString(formatWithMask(value, "0.00"));
}

QString cell(QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// The row of the items table that shows the named item, wherever sorting put it.
int itemRow(QTableView* table, const QString& name)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (cell(table, row, 0) == name)
            return row;
    }
    return -1;
}

// A translation as a .qm file brings it, for the texts it knows: a form for one and one for
// many, with the placeholders in an order of their own, as a whole sentence in another
// language puts them.
class Translation : public QTranslator
{
public:
    struct Forms
    {
        QString one;
        QString many;
    };
    void add(const char* context, const char* source, Forms forms)
    {
        m_texts[{context, source}] = std::move(forms);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
        int n) const override
    {
        const auto text = m_texts.find({context, source});
        if (text == m_texts.end())
            return {};
        return n == 1 ? text->second.one : text->second.many;
    }

private:
    std::map<std::pair<QByteArray, QByteArray>, Forms> m_texts;
};

} // namespace

// The data window driven as a person drives it: files opened, dropped and pasted, keys and
// clicks in its tables, Copy, Print and Plan Length.
class TestDataWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsWhatTheAnalysisGives();
    void choosingAndReversingRecompute_data();
    void choosingAndReversingRecompute();
    void anotherChoiceReadsAgainListwise();
    void fewerThanTwoItemsSaySo();
    void aConstantItemIsNamedAndCounts();
    void sortsByEachHeaderAndKeepsRowsWhole_data();
    void sortsByEachHeaderAndKeepsRowsWhole();
    void cellsAreHeardWithItemAndColumn();
    void keyboardReachesAndTogglesTheTable();
    void copyPutsTextAndHtml_data();
    void copyPutsTextAndHtml();
    void printsOnePagePdf();
    void manyItemsPrintOnOnePage();
    void pastedCellsOpen();
    void dropOpensTheFile_data();
    void dropOpensTheFile();
    void badFileShowsItsMessageAndKeepsWhatWasShown_data();
    void badFileShowsItsMessageAndKeepsWhatWasShown();
    void badFileInAFreshWindowLeavesNoWindow();
    void slowReadShowsProgressAndCancels();
    void closingWhileReadingLetsTheWindowGo_data();
    void closingWhileReadingLetsTheWindowGo();
    void totalsHistogramAndDropSequence();
    void planLengthReachesThePlanner();
    void planLengthWaitsForAlphaTheFieldCanHold();
    void menuItemsFollowTheData();
    void sentencesComeWholeFromATranslation();
    void jsonKeepsItsWordsUnderATranslation();
    void copyPastePrintKeysActFromEveryControl();
    void columnsKeepTheirWidthAndTheWholeCellToggles();
    void manyWarningsScrollAndTheTableStays();
    void copyAndPrintNameTheChoice();
    void plannerFollowsTheChoice();
    void planFromOmega();
    void oneItemIsCountedListwise();
    void savVariableLabelsShowBesideTheNames();
    void checkBoxesSayTheirStateToScreenReaders();
    void sheetAndNotesShowBesideTheFile();
    void aFileChangedOnDiskIsSaidAndTheWindowKeepsWhatItShows_data();
    void aFileChangedOnDiskIsSaidAndTheWindowKeepsWhatItShows();
    void aWorkbooksSheetIsChosenInTheWindow_data();
    void aWorkbooksSheetIsChosenInTheWindow();
    void aSheetWithoutScoresLeavesTheSheetShown();
    void missingCodesAndScaleFieldsApply();
    void fieldsRefuseWhatIsNoList_data();
    void fieldsRefuseWhatIsNoList();
    void leftOutColumnsSayWhyAndCanBeTickedBack();
    void oneItemFewPersonsAreCounted_data();
    void oneItemFewPersonsAreCounted();
    void answersAreScoredFromAKeyFileOrARow();
    void aKeyTypedBeforeTheDataScoresItsLetters();

private:
    QString write(const QString& name, const QString& text)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(text.toUtf8());
        return path;
    }
    // The data window with the file read and shown.
    class DataWnd* opened(const QString& path)
    {
        auto* window = ::DataWnd();
        window->openFile(path);
        if (!QTest::qWaitFor([window] { return !window->isReading(); }, 20000))
            qWarning("the read did not end");
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the data window did not become active");
        return window;
    }
    // Compares what the window shows with the analysis.
    static void compareShown(class DataWnd* window, const Scores& scores,
        const std::vector<std::size_t>& chosen, const ReliabilityReport& report)
    {
        QTableView* coefficients = window->CoefficientsTbl();
        QCOMPARE(cell(coefficients, 0, 1), four(report.alpha));
        QVERIFY(report.alphaInterval.has_value());
        QCOMPARE(cell(coefficients, 0, 2), four(report.alphaInterval->first));
        QCOMPARE(cell(coefficients, 0, 3), four(report.alphaInterval->second));
        QCOMPARE(cell(coefficients, 1, 1), four(report.alphaStandardized));
        QCOMPARE(cell(coefficients, 2, 1), four(report.lambda2));
        QTableView* halves = window->HalvesTbl();
        int row = 0;
        for (const SplitHalf& half : {report.oddEven, report.firstSecond}) {
            QCOMPARE(cell(halves, row, 1), four(half.r));
            QCOMPARE(cell(halves, row, 2), four(half.spearmanBrown));
            QCOMPARE(cell(halves, row, 3), four(half.spearmanBrownUnequal));
            QCOMPARE(cell(halves, row, 4), four(half.guttman));
            ++row;
        }
        QTableView* items = window->ItemsTbl();
        QCOMPARE(report.itemStatistics.size(), chosen.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const QString name = scores.names[qsizetype(chosen[i])];
            const int at = itemRow(items, name);
            QVERIFY2(at >= 0, qPrintable(name));
            const ItemStatistic& statistic = report.itemStatistics[i];
            QCOMPARE(cell(items, at, 1), two(statistic.mean));
            QCOMPARE(cell(items, at, 2), two(statistic.sd));
            QCOMPARE(cell(items, at, 3), four(statistic.itemRestR));
            QCOMPARE(cell(items, at, 4), four(statistic.alphaIfDeleted));
        }
    }
    // Space on the check box of the item's column, with the table's focus on that cell.
    static void toggle(QTableView* items, const QString& name, int column)
    {
        const int row = itemRow(items, name);
        QVERIFY2(row >= 0, qPrintable(name));
        items->setFocus();
        items->setCurrentIndex(items->model()->index(row, column));
        QTest::keyClick(items, Qt::Key_Space);
    }
    static Qt::CheckState checkState(QTableView* items, const QString& name, int column)
    {
        return Qt::CheckState(
            items->model()->index(itemRow(items, name), column).data(Qt::CheckStateRole).toInt());
    }

    // The words of a PDF that must be one page, through poppler's pdfinfo and pdftotext.
    static void onePageWords(const QString& pdf, QString& words)
    {
        const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString text = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (info.isEmpty() || text.isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils, tools/deps test) are needed");
        QProcess process;
        process.start(info, {pdf});
        QVERIFY(process.waitForFinished());
        const QString details = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(details.contains(QRegularExpression(QStringLiteral("\nPages: +1\n"))),
            qPrintable(details));
        process.start(text, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        words = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

    QTemporaryDir m_folder;
};

void TestDataWindow::initTestCase()
{
    QVERIFY(m_folder.isValid());
    fixture::setUpLikeStartUp();
}

void TestDataWindow::init()
{
    AboutWnd()->hide();
    ::ControlWnd()->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(::ControlWnd()));
}

void TestDataWindow::cleanup()
{
    fixture::deleteAllWindows();
}

void TestDataWindow::showsWhatTheAnalysisGives()
{
    const QString path = write(QStringLiteral("clean.csv"), csvText(kClean));
    auto* window = opened(path);
    QVERIFY(window->hasData());
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("clean.csv"));
    QCOMPARE(window->FileTxt()->accessibleName(), QStringLiteral("File: clean.csv"));
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("7 persons, 7 complete")),
        qPrintable(window->CountsTxt()->text()));
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("Left out (not item scores): id")),
        qPrintable(window->CountsTxt()->text()));
    const std::vector<std::size_t> all{0, 1, 2, 3, 4};
    const ReliabilityReport report = expected(kClean, all);
    compareShown(window, kClean, all, report);
    // Heard once the window has settled after opening, the focus staying where it is.
    QVERIFY(window->Announcer()->text().isEmpty());
    QTRY_COMPARE(window->Announcer()->text(),
        QStringLiteral("clean.csv: 7 persons, 5 items, alpha %1, 95 % interval %2 to %3; "
                       "1 warning")
            .arg(four(report.alpha), four(report.alphaInterval->first),
                four(report.alphaInterval->second)));
    // q5 runs against the rest: named, with the suggestion to reverse it.
    QVERIFY2(window->WarningsTxt()->text().contains(QStringLiteral("q5 correlates negatively")),
        qPrintable(window->WarningsTxt()->text()));
    QVERIFY(window->WarningsTxt()->text().contains(QStringLiteral("reverse it")));
    QVERIFY(window->NotesTxt()->text().contains(QStringLiteral("tau-equivalent")));
    QVERIFY(window->NotesTxt()->text().contains(QStringLiteral("parallel")));
}

void TestDataWindow::choosingAndReversingRecompute_data()
{
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("reversed");
    QTest::addColumn<std::vector<std::size_t>>("chosen");
    QTest::addColumn<std::vector<bool>>("reversedChosen");

    QTest::newRow("q5 left out") << QStringList{"q5"} << QStringList()
                                 << std::vector<std::size_t>{0, 1, 2, 3} << std::vector<bool>{};
    QTest::newRow("q5 reversed") << QStringList() << QStringList{"q5"}
                                 << std::vector<std::size_t>{0, 1, 2, 3, 4}
                                 << std::vector<bool>{false, false, false, false, true};
    QTest::newRow("q2 left out, q5 reversed")
        << QStringList{"q2"} << QStringList{"q5"} << std::vector<std::size_t>{0, 2, 3, 4}
        << std::vector<bool>{false, false, false, true};
}

void TestDataWindow::choosingAndReversingRecompute()
{
    QFETCH(QStringList, included);
    QFETCH(QStringList, reversed);
    QFETCH(std::vector<std::size_t>, chosen);
    QFETCH(std::vector<bool>, reversedChosen);

    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    for (const QString& name : included)
        toggle(window->ItemsTbl(), name, 5);
    for (const QString& name : reversed)
        toggle(window->ItemsTbl(), name, 6);
    // Complete data: the moments at hand answer, no second read.
    QVERIFY(!window->isReading());
    for (const QString& name : included)
        QCOMPARE(checkState(window->ItemsTbl(), name, 5), Qt::Unchecked);
    for (const QString& name : reversed)
        QCOMPARE(checkState(window->ItemsTbl(), name, 6), Qt::Checked);
    const ReliabilityReport report = expected(kClean, chosen, reversedChosen);
    compareShown(window, kClean, chosen, report);
    // Said with the box toggled last, its item and its new state.
    const QString last = reversed.isEmpty()
        ? included.last() + QStringLiteral(", include, not checked")
        : reversed.last() + QStringLiteral(", reverse, checked");
    QCOMPARE(window->Announcer()->text(),
        QStringLiteral("%1; %2 items: alpha %3")
            .arg(last)
            .arg(chosen.size())
            .arg(four(report.alpha)));
    // Reversed, q5 runs with the rest: no warning is left.
    if (reversed.contains(QStringLiteral("q5")))
        QVERIFY2(
            window->WarningsTxt()->text().isEmpty(), qPrintable(window->WarningsTxt()->text()));
    // A left-out item keeps the figures it had among all five, greyed; the chosen are not.
    const ReliabilityReport before = expected(kClean, {0, 1, 2, 3, 4});
    QTableView* items = window->ItemsTbl();
    for (const QString& name : kClean.names) {
        const int row = itemRow(items, name);
        const bool leftOut = included.contains(name);
        if (leftOut) {
            const ItemStatistic& kept
                = before.itemStatistics[std::size_t(kClean.names.indexOf(name))];
            QCOMPARE(cell(items, row, 1), two(kept.mean));
            QCOMPARE(cell(items, row, 3), four(kept.itemRestR));
            QCOMPARE(cell(items, row, 4), four(kept.alphaIfDeleted));
        }
        for (int column = 1; column <= 4; ++column) {
            const QVariant colour = items->model()->index(row, column).data(Qt::ForegroundRole);
            QCOMPARE(
                colour.isValid() && colour.value<QBrush>().color() != QColor(Qt::black), leftOut);
        }
    }
}

void TestDataWindow::anotherChoiceReadsAgainListwise()
{
    auto* window = opened(write(QStringLiteral("missing.csv"), csvText(kMissingCells)));
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("7 persons, 5 complete")),
        qPrintable(window->CountsTxt()->text()));
    compareShown(window, kMissingCells, {0, 1, 2, 3}, expected(kMissingCells, {0, 1, 2, 3}));

    // b out and in again before the read for the first change is back: the moments at hand
    // answer the second, and the first read is dropped.
    toggle(window->ItemsTbl(), QStringLiteral("b"), 5);
    QVERIFY(window->isReading());
    toggle(window->ItemsTbl(), QStringLiteral("b"), 5);
    QVERIFY(!window->isReading());
    QTest::qWait(100);
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("7 persons, 5 complete")),
        qPrintable(window->CountsTxt()->text()));
    compareShown(window, kMissingCells, {0, 1, 2, 3}, expected(kMissingCells, {0, 1, 2, 3}));

    // Without b, the person who missed only b is complete again.
    toggle(window->ItemsTbl(), QStringLiteral("b"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("7 persons, 6 complete")),
        qPrintable(window->CountsTxt()->text()));
    compareShown(window, kMissingCells, {0, 2, 3}, expected(kMissingCells, {0, 2, 3}));

    // And without d as well, everyone.
    toggle(window->ItemsTbl(), QStringLiteral("d"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("7 persons, 7 complete")),
        qPrintable(window->CountsTxt()->text()));
    // Two items: alpha still, without items to delete.
    const ReliabilityReport two = expected(kMissingCells, {0, 2});
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), four(two.alpha));

    // b back in: read again over the three.
    toggle(window->ItemsTbl(), QStringLiteral("b"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("7 persons, 5 complete")),
        qPrintable(window->CountsTxt()->text()));
    compareShown(window, kMissingCells, {0, 1, 2}, expected(kMissingCells, {0, 1, 2}));
}

void TestDataWindow::fewerThanTwoItemsSaySo()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    for (const char* name : {"q1", "q2", "q3", "q4"})
        toggle(window->ItemsTbl(), QString::fromLatin1(name), 5);
    QVERIFY(window->WarningsTxt()->text().contains(QStringLiteral("Choose at least two items.")));
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral("–"));
    QVERIFY(!window->PlanBtn()->isEnabled());
    QCOMPARE(window->Announcer()->text(),
        QStringLiteral("q4, include, not checked; Choose at least two items."));
    toggle(window->ItemsTbl(), QStringLiteral("q1"), 5);
    QVERIFY(window->PlanBtn()->isEnabled() == (expected(kClean, {0, 4}).alpha.value_or(0) > 0));
    QVERIFY(!window->WarningsTxt()->text().contains(QStringLiteral("Choose at least two items.")));
}

void TestDataWindow::aConstantItemIsNamedAndCounts()
{
    const Scores constant{{"x", "y", "same", "z"},
        {{1, 2, 3, 2}, {2, 2, 3, 3}, {4, 3, 3, 4}, {3, 5, 3, 4}, {5, 4, 3, 5}}};
    auto* window = opened(write(QStringLiteral("constant.csv"), csvText(constant)));
    const std::vector<std::size_t> all{0, 1, 2, 3};
    const ReliabilityReport report = expected(constant, all);
    // It stays among the items: k is four.
    QCOMPARE(report.items, std::size_t(4));
    compareShown(window, constant, all, report);
    QVERIFY2(window->WarningsTxt()->text().contains(QStringLiteral("same does not vary")),
        qPrintable(window->WarningsTxt()->text()));
    const int row = itemRow(window->ItemsTbl(), QStringLiteral("same"));
    QCOMPARE(cell(window->ItemsTbl(), row, 3), QStringLiteral("–"));
    QCOMPARE(window->ItemsTbl()->model()->index(row, 3).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("same, item-rest r undefined"));
    QTRY_COMPARE(window->Announcer()->text(),
        QStringLiteral("constant.csv: 5 persons, 4 items, alpha %1, 95 % interval %2 to %3; "
                       "1 warning")
            .arg(four(report.alpha), four(report.alphaInterval->first),
                four(report.alphaInterval->second)));
}

void TestDataWindow::sortsByEachHeaderAndKeepsRowsWhole_data()
{
    QTest::addColumn<int>("column");
    for (const auto& [name, column] : {std::pair{"Item", 0}, std::pair{"Mean", 1},
             std::pair{"SD", 2}, std::pair{"Item-rest r", 3}, std::pair{"Alpha if deleted", 4}})
        QTest::newRow(name) << column;
}

void TestDataWindow::sortsByEachHeaderAndKeepsRowsWhole()
{
    QFETCH(int, column);
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTableView* items = window->ItemsTbl();
    const std::vector<std::size_t> all{0, 1, 2, 3, 4};
    const ReliabilityReport report = expected(kClean, all);
    // The value each item sorts by, as the analysis gives it (the file's order for the names).
    const ReliabilityReport* sortedBy = &report;
    auto key = [&](const QString& name) -> double {
        const auto i = std::size_t(kClean.names.indexOf(name));
        const ItemStatistic& statistic = sortedBy->itemStatistics[i];
        switch (column) {
        case 1:
            return statistic.mean;
        case 2:
            return statistic.sd;
        case 3:
            return statistic.itemRestR.value_or(-1e9);
        case 4:
            return statistic.alphaIfDeleted.value_or(-1e9);
        default:
            return double(i);
        }
    };
    QHeaderView* header = items->horizontalHeader();
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        // A click on the header sorts by it; a second click turns the order.
        if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2));
        }
        if (header->sortIndicatorOrder() != order) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2));
        }
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), order);
        for (int row = 1; row < items->model()->rowCount(); ++row) {
            const double before = key(cell(items, row - 1, 0));
            const double here = key(cell(items, row, 0));
            QVERIFY2(order == Qt::AscendingOrder ? before <= here : before >= here,
                qPrintable(cell(items, row - 1, 0) + u' ' + cell(items, row, 0)));
        }
        // Each row still shows its own item's values.
        compareShown(window, kClean, all, report);
    }
    // A change keeps the order chosen, by the new values.
    toggle(items, QStringLiteral("q5"), 6);
    const ReliabilityReport reversed = expected(kClean, all, {false, false, false, false, true});
    compareShown(window, kClean, all, reversed);
    sortedBy = &reversed;
    for (int row = 1; row < items->model()->rowCount(); ++row) {
        QVERIFY2(key(cell(items, row - 1, 0)) >= key(cell(items, row, 0)),
            qPrintable(cell(items, row - 1, 0) + u' ' + cell(items, row, 0)));
    }
}

void TestDataWindow::cellsAreHeardWithItemAndColumn()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTableView* items = window->ItemsTbl();
    const ReliabilityReport report = expected(kClean, {0, 1, 2, 3, 4});
    const int row = itemRow(items, QStringLiteral("q3"));
    auto heard = [&](int column) {
        return items->model()->index(row, column).data(Qt::AccessibleTextRole).toString();
    };
    QCOMPARE(heard(3),
        QStringLiteral("q3, item-rest r %1").arg(four(report.itemStatistics[2].itemRestR)));
    QCOMPARE(heard(1), QStringLiteral("q3, mean %1").arg(two(report.itemStatistics[2].mean)));
    QCOMPARE(heard(5), QStringLiteral("q3, include"));
    QCOMPARE(heard(6), QStringLiteral("q3, reverse"));
    QCOMPARE(
        window->CoefficientsTbl()->model()->index(0, 2).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Cronbach's alpha, lower 95 % %1").arg(four(report.alphaInterval->first)));
}

void TestDataWindow::keyboardReachesAndTogglesTheTable()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTableView* items = window->ItemsTbl();
    // Tab runs through the tables to Plan Length.
    window->CoefficientsTbl()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->HalvesTbl());
    // Then the total score, its SEM and its histogram, each with something to say.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->SummaryTbl());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->SemTxt());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->HistogramPlt());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), items);
    // Arrows move to the include box of q5; Space leaves it out and the focus stays.
    items->setCurrentIndex(items->model()->index(0, 0));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(items, Qt::Key_Right);
    for (int i = 0; i < itemRow(items, QStringLiteral("q5")); ++i)
        QTest::keyClick(items, Qt::Key_Down);
    QCOMPARE(items->currentIndex().column(), 5);
    // Rows in their order are not sorted again: a change of layout loses a screen reader's cell.
    QSignalSpy layout(items->model(), &QAbstractItemModel::layoutChanged);
    QTest::keyClick(items, Qt::Key_Space);
    QCOMPARE(layout.count(), 0);
    QCOMPARE(checkState(items, QStringLiteral("q5"), 5), Qt::Unchecked);
    QCOMPARE(QApplication::focusWidget(), items);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), four(expected(kClean, {0, 1, 2, 3}).alpha));
    QTest::keyClick(items, Qt::Key_Space);
    QCOMPARE(checkState(items, QStringLiteral("q5"), 5), Qt::Checked);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), four(expected(kClean, {0, 1, 2, 3, 4}).alpha));
    QCOMPARE(window->Announcer()->text(),
        QStringLiteral("q5, include, checked; 5 items: alpha %1")
            .arg(four(expected(kClean, {0, 1, 2, 3, 4}).alpha)));
    // The cell stays current after the toggles, so Where Am I finds it.
    QCOMPARE(items->currentIndex(), items->model()->index(itemRow(items, QStringLiteral("q5")), 5));
    // Then the warnings, and Plan Length; Tab comes round to the file and the counts.
    QTest::keyClick(items, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->WarningsTxt());
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("1 warning"));
    // The drop sequence in words, and its button where dropping helps.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->DropTxt());
    QVERIFY(!window->DropTxt()->text().isEmpty());
    if (window->DropBtn()->isEnabled()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->DropBtn());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->PlanOmegaBtn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->PlanBtn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->FileTxt());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->CountsTxt());
    // The fields for missing codes and the scale, the answer key and its file, then the
    // tables.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->MissingFld());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->ScaleFld());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->KeyFld());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->KeyBtn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->CoefficientsTbl());
}

void TestDataWindow::copyPutsTextAndHtml_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void TestDataWindow::copyPutsTextAndHtml()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    auto local = [&locale](QString number) {
        number.replace(u'.', locale.decimalPoint());
        if (number.startsWith(u'-'))
            number.replace(0, 1, locale.negativeSign());
        return number;
    };

    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    const ReliabilityReport report = expected(kClean, {0, 1, 2, 3, 4});
    QGuiApplication::clipboard()->clear();
    window->updateMenuItems();
    QVERIFY(EditCopy()->isEnabled());
    QTest::keyClick(window->ItemsTbl(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(window->Announcer()->text(), QStringLiteral("Item data copied"));

    QList<QStringList> rows;
    for (const QString& line : data->text().split(u'\n'))
        rows << line.split(u'\t');
    auto rowNamed = [&rows](const QString& name) {
        for (const QStringList& row : rows) {
            if (row.first() == name)
                return row;
        }
        return QStringList();
    };
    QCOMPARE(rowNamed(QStringLiteral("Cronbach's alpha")),
        QStringList({"Cronbach's alpha", local(four(report.alpha)),
            local(four(report.alphaInterval->first)), local(four(report.alphaInterval->second))}));
    const ItemStatistic& q5 = report.itemStatistics[4];
    QCOMPARE(rowNamed(QStringLiteral("q5")),
        QStringList({"q5", local(two(q5.mean)), local(two(q5.sd)), local(four(q5.itemRestR)),
            local(four(q5.alphaIfDeleted)), local(QStringLiteral("0.0")), QString()}));
    QVERIFY(rowNamed(QStringLiteral("Item")).contains(QStringLiteral("Item-rest r")));

    // One table, its encoding declared; each number with its value for LibreOffice.
    const QString html = data->html();
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QCOMPARE(html.count(QStringLiteral("<table")), 1);
    QString value = four(q5.itemRestR);
    value.replace(QStringLiteral("-."), QStringLiteral("-0."));
    QVERIFY2(html.contains(QStringLiteral("sdval=\"%1\" sdnum=\"1033;\">%2<")
                               .arg(value, local(four(q5.itemRestR)))),
        qPrintable(html));
}

void TestDataWindow::printsOnePagePdf()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    const ReliabilityReport report = expected(kClean, {0, 1, 2, 3, 4});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("data.pdf"));
    QVERIFY(window->printToPdf(pdf));
    QString words;
    onePageWords(pdf, words);
    if (QTest::currentTestFailed() || words.isEmpty())
        return;
    QVERIFY2(words.contains(QStringLiteral("Cronbach's alpha %1 %2 %3")
                                .arg(four(report.alpha), four(report.alphaInterval->first),
                                    four(report.alphaInterval->second))),
        qPrintable(words));
    const ItemStatistic& q2 = report.itemStatistics[1];
    QVERIFY2(words.contains(
                 QStringLiteral("q2 %1 %2 %3 %4")
                     .arg(two(q2.mean), two(q2.sd), four(q2.itemRestR), four(q2.alphaIfDeleted))),
        qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("7 persons, 7 complete")), qPrintable(words));
    // The total score, its SEM and omega beside the coefficients.
    QVERIFY2(
        words.contains(
            QStringLiteral("Total score %1 %2").arg(two(report.totalMean), two(*report.totalSd))),
        qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("SEM: %1").arg(two(*report.sem))), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("McDonald's omega")), qPrintable(words));
}

// A page holds what it can of many items, smaller, and counts the rest.
void TestDataWindow::manyItemsPrintOnOnePage()
{
    constexpr int kItems = 300;
    QString text;
    for (int i = 1; i <= kItems; ++i)
        text += QStringLiteral("i%1").arg(i, 3, 10, QChar(u'0')) + (i < kItems ? u',' : u'\n');
    for (int person = 0; person < 40; ++person) {
        QStringList row;
        for (int i = 0; i < kItems; ++i)
            row << QString::number(person % 5 + (person + i) % 2);
        text += row.join(u',') + u'\n';
    }
    auto* window = opened(write(QStringLiteral("many.csv"), text));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("many.pdf"));
    QVERIFY(window->printToPdf(pdf));
    QString words;
    onePageWords(pdf, words);
    if (QTest::currentTestFailed() || words.isEmpty())
        return;
    // The rows drawn and the items counted make every item, the first ones drawn.
    const qsizetype rows = words.count(QRegularExpression(QStringLiteral("\\bi\\d{3} \\d")));
    const QRegularExpressionMatch more
        = QRegularExpression(QStringLiteral("and (\\d+) more items; Copy takes them all"))
              .match(words);
    QVERIFY2(more.hasMatch(), qPrintable(words));
    QVERIFY2(rows > 20, qPrintable(words));
    QCOMPARE(rows + more.captured(1).toInt(), kItems);
    QVERIFY(words.contains(QStringLiteral("i001 ")));
    QVERIFY(words.contains(QStringLiteral("tau-equivalent")));
}

void TestDataWindow::pastedCellsOpen()
{
    // Cells as a spreadsheet copies them: tab-separated, names first.
    QString cells = kClean.names.join(u'\t') + u'\n';
    for (const std::vector<double>& person : kClean.rows) {
        QStringList row;
        for (const double score : person)
            row << QString::number(score);
        cells += row.join(u'\t') + u'\n';
    }
    QGuiApplication::clipboard()->setText(cells);
    auto* window = ::DataWnd();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->updateMenuItems();
    QVERIFY(EditPaste()->isEnabled());
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(window->hasData() && !window->isReading(), 20000);
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("Pasted cells"));
    const std::vector<std::size_t> all{0, 1, 2, 3, 4};
    compareShown(window, kClean, all, expected(kClean, all));
}

void TestDataWindow::dropOpensTheFile_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("on the data window") << "data";
    QTest::newRow("on the calculator") << "calculator";
    // A field takes dropped text, but a file is the window's.
    QTest::newRow("on a field of the calculator") << "field";
}

void TestDataWindow::dropOpensTheFile()
{
    QFETCH(QString, where);
    const QString path = write(QStringLiteral("dropped.csv"), csvText(kClean));
    QWidget* target = ::ControlWnd();
    if (where == QStringLiteral("data"))
        target = ::DataWnd();
    else if (where == QStringLiteral("field"))
        target = ::ControlWnd()->AFld();
    QVERIFY(QTest::qWaitForWindowExposed(target->window()));
    QMimeData mime;
    // As file managers give it: the file's address, and its path as text.
    mime.setUrls({QUrl::fromLocalFile(path)});
    mime.setText(path);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    auto* window = tk::findWindow<class DataWnd>();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->hasData() && !window->isReading(), 20000);
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("dropped.csv"));
    QCOMPARE(::ControlWnd()->AFld()->text(), QString());

    // Text that names no file is not the window's; a field takes it as typed.
    QMimeData words;
    words.setText(QStringLiteral(".40"));
    QDragEnterEvent other(at, Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &other);
    QCOMPARE(other.isAccepted(), where == QStringLiteral("field"));
}

void TestDataWindow::badFileShowsItsMessageAndKeepsWhatWasShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("ragged row") << "ragged.csv"
                                << "a,b,c\n1,2,3\n4,5\n6,7,8\n7,8,9\n";
    QTest::newRow("a header only") << "header.csv"
                                   << "a,b,c\n";
    QTest::newRow("one item") << "one.csv"
                              << "a\n1\n2\n3\n4\n";
    QTest::newRow("empty") << "empty.csv"
                           << "";
    QTest::newRow("a folder") << "folder" << QString();
    QTest::newRow("no such file") << "absent.csv" << QString();
}

void TestDataWindow::badFileShowsItsMessageAndKeepsWhatWasShown()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    const QString alpha = cell(window->CoefficientsTbl(), 0, 1);
    QString path = m_folder.filePath(name);
    if (name == QStringLiteral("folder"))
        QVERIFY(QDir(m_folder.path()).mkpath(name));
    else if (!text.isNull() || name == QStringLiteral("empty.csv"))
        path = write(name, text);

    ModalCatcher catcher;
    window->openFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(catcher.messages().size(), 1);
    QVERIFY2(!catcher.messages().first().trimmed().isEmpty(), "the message says nothing");
    // What was shown before stays.
    QVERIFY(tk::findWindow<class DataWnd>() == window);
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("clean.csv"));
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), alpha);
    // And it still works as before.
    toggle(window->ItemsTbl(), QStringLiteral("q5"), 5);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), four(expected(kClean, {0, 1, 2, 3}).alpha));
}

void TestDataWindow::badFileInAFreshWindowLeavesNoWindow()
{
    ModalCatcher catcher;
    ::DataWnd()->openFile(m_folder.filePath(QStringLiteral("nothing-here.csv")));
    QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), 1, 20000);
    QTRY_VERIFY(!tk::findWindow<class DataWnd>());
    QVERIFY(::ControlWnd()->isVisible());
}

void TestDataWindow::slowReadShowsProgressAndCancels()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    const QString alpha = cell(window->CoefficientsTbl(), 0, 1);

    // Many items make every person's row a long sum: a read of some seconds at any speed.
    const QString big = m_folder.filePath(QStringLiteral("big.csv"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        constexpr int kItems = 1000;
        constexpr int kPersons = 5000;
        QByteArray line;
        for (int i = 0; i < kItems; ++i)
            line += (i ? ",i" : "i") + QByteArray::number(i);
        file.write(line + '\n');
        for (int person = 0; person < kPersons; ++person) {
            line.clear();
            for (int i = 0; i < kItems; ++i) {
                line += char('1' + (person * 7 + i * 3) % 5);
                line += i + 1 < kItems ? ',' : '\n';
            }
            file.write(line);
        }
    }
    window->openFile(big);
    QVERIFY(window->isReading());
    QVERIFY(!window->ReadProgress()->isVisible());
    // The time for the progress is up.
    fixture::fireTimer(window->ProgressTimer());
    QVERIFY(window->ReadProgress()->isVisible());
    QVERIFY(window->CancelBtn()->isVisible());
    // The window answers while it reads.
    QTest::keyClick(window->ItemsTbl(), Qt::Key_Down);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), alpha);
    QTest::mouseClick(window->CancelBtn(), Qt::LeftButton);
    QVERIFY(!window->isReading());
    QVERIFY(!window->ReadProgress()->isVisible());
    QCOMPARE(window->Announcer()->text(), QStringLiteral("Reading cancelled"));
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("clean.csv"));
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), alpha);
    // The cancelled read leaves nothing behind that shows later.
    QTest::qWait(200);
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("clean.csv"));
}

void TestDataWindow::closingWhileReadingLetsTheWindowGo_data()
{
    QTest::addColumn<QString>("file");
    // One of each reader; the .ods is parsed on a thread of liborcus's own, which must stop too.
    for (const char* name :
        {"long-text.ods", "scores.xlsx", "scores.xls", "scores.sav", "scores.dta", "title-row.csv"})
        QTest::newRow(name) << QStringLiteral(QUENDLE_TEST_DATA "/") + QLatin1String(name);
}

// Closing the window while it reads stops the reading: the window goes, and nothing waits on
// a reader that does not listen (a hang fails the test by its time limit).
void TestDataWindow::closingWhileReadingLetsTheWindowGo()
{
    QFETCH(QString, file);
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    window->openFile(file);
    QVERIFY(window->isReading());
    const QPointer<class DataWnd> held = window;
    QElapsedTimer clock;
    clock.start();
    window->close();
    // Deleted once the reading thread has been waited for.
    QTRY_VERIFY(held.isNull());
    QVERIFY(!tk::findWindow<class DataWnd>());
    qInfo("closed while reading %s in %lld ms", qPrintable(QFileInfo(file).fileName()),
        clock.elapsed());
    QVERIFY(::ControlWnd()->isVisible());
}

// Four items that hang together and one that does not (alpha .7778, .9658 without q5, as
// --data and R's psych give it): the totals' histogram and its words, and the drop sequence
// taken with one button.
void TestDataWindow::totalsHistogramAndDropSequence()
{
    auto* window = opened(write(QStringLiteral("drop.csv"),
        QStringLiteral("q1,q2,q3,q4,q5\n1,1,2,1,3\n2,2,2,3,1\n3,3,4,3,5\n4,5,4,4,2\n5,4,5,5,"
                       "4\n2,1,1,2,5\n")));
    // Totals 8, 10, 11, 18, 19 and 23: a bar for each total from 8 to 23.
    const tk::BarPlot* plot = window->HistogramPlt();
    QCOMPARE(plot->bars().size(), std::size_t(16));
    QCOMPARE(plot->bars().front().label, QStringLiteral("8"));
    QCOMPARE(plot->bars().back().label, QStringLiteral("23"));
    QCOMPARE(plot->accessibleName(), QStringLiteral("Histogram of the total scores"));
    QVERIFY2(plot->accessibleDescription().startsWith(QStringLiteral(
                 "6 persons' total scores, 8 to 23: 8: 1 person; 9: 0 persons; 10: 1 person;")),
        qPrintable(plot->accessibleDescription()));
    QCOMPARE(window->SemTxt()->text(), QStringLiteral("SEM: 2.44 (SD × √(1 − alpha))"));
    QCOMPARE(
        window->DropTxt()->text(), QStringLiteral("Dropping in turn raises alpha: q5 (.9658)"));
    QVERIFY(window->DropBtn()->isEnabled());

    // Copy takes the histogram as a picture and in words.
    QTest::keyClick(window->ItemsTbl(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasImage());
    QVERIFY(copied->text().contains(QStringLiteral("6 persons' total scores, 8 to 23:")));

    QTest::mouseClick(window->DropBtn(), Qt::LeftButton);
    QCOMPARE(checkState(window->ItemsTbl(), QStringLiteral("q5"), 5), Qt::Unchecked);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".9658"));
    QCOMPARE(window->Announcer()->text(), QStringLiteral("Dropped q5; 4 items: alpha .9658"));
    QCOMPARE(window->DropTxt()->text(), QStringLiteral("Dropping no item raises alpha."));
    QVERIFY(!window->DropBtn()->isEnabled());
    // The totals of the new choice come from a read in the background: 5, 6, 9, 13, 17, 19.
    QTRY_COMPARE(plot->bars().size(), std::size_t(15));
    QCOMPARE(plot->bars().front().label, QStringLiteral("5"));
    QVERIFY2(plot->accessibleDescription().startsWith(
                 QStringLiteral("6 persons' total scores, 5 to 19: 5: 1 person; 6: 1 person;")),
        qPrintable(plot->accessibleDescription()));
    // Reversing an item reads them again too: q1 as 6 - q1 gives 9, 11, 13, 15, 15 and 8.
    toggle(window->ItemsTbl(), QStringLiteral("q1"), 6);
    QTRY_VERIFY2(plot->accessibleDescription().startsWith(
                     QStringLiteral("6 persons' total scores, 8 to 15: 8: 1 person; 9: 1 person; "
                                    "10: 0 persons; 11: 1 person;")),
        qPrintable(plot->accessibleDescription()));
}

void TestDataWindow::planLengthReachesThePlanner()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    toggle(window->ItemsTbl(), QStringLiteral("q5"), 6);
    const ReliabilityReport report = expected(kClean, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 1});
    QVERIFY(window->PlanBtn()->isEnabled());
    QTest::mouseClick(window->PlanBtn(), Qt::LeftButton);
    auto* planner = tk::findWindow<class PlannerWnd>();
    QVERIFY(planner);
    QTRY_VERIFY(planner->isActiveWindow());
    QCOMPARE(planner->RelFld()->text(), four(report.alpha));
    QCOMPARE(planner->ItemsFld()->text(), QStringLiteral("5"));
    // The interval comes along: the sentence gives the range of items over it.
    QVERIFY(planner->hasInterval());
    const QString sentence = planner->SentenceTxt()->text();
    const QString start = QStringLiteral("With alpha %1 (95 % interval %2 to %3), 5 items need ")
                              .arg(four(report.alpha), four(report.alphaInterval->first),
                                  four(report.alphaInterval->second));
    QVERIFY2(sentence.startsWith(start), qPrintable(sentence));
    QVERIFY2(sentence.contains(QStringLiteral(" over the interval")), qPrintable(sentence));
}

// Two items of 60 persons: the scores 1 to 60, and the same with two neighbours swapped. They
// correlate 1 - 12 / (60 (60² - 1)), so alpha is 2r / (1 + r) = .99997, shown as 1.0000, which
// the planner's reliability field cannot hold.
void TestDataWindow::planLengthWaitsForAlphaTheFieldCanHold()
{
    QString csv = QStringLiteral("a,b\n");
    for (int person = 1; person <= 60; ++person) {
        const int swapped = person == 1 ? 2 : person == 2 ? 1 : person;
        csv += QStringLiteral("%1,%2\n").arg(person).arg(swapped);
    }
    auto* window = opened(write(QStringLiteral("near_one.csv"), csv));
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral("1.0000"));
    QVERIFY(!window->PlanBtn()->isEnabled());
}

void TestDataWindow::menuItemsFollowTheData()
{
    auto* calculator = ::ControlWnd();
    calculator->updateMenuItems();
    QVERIFY(FileOpenData()->isEnabled());
    QVERIFY(!DataMenuItem()->isEnabled());

    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    window->updateMenuItems();
    QVERIFY(FileOpenData()->isEnabled());
    QVERIFY(DataMenuItem()->isEnabled());
    QVERIFY(FilePrint()->isEnabled());
    QVERIFY(EditCopy()->isEnabled());

    // From the calculator and the planner, Window > Item Data brings the window back.
    for (tk::Window* other :
        {static_cast<tk::Window*>(calculator), static_cast<tk::Window*>(::PlannerWnd())}) {
        other->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        other->updateMenuItems();
        QVERIFY(FileOpenData()->isEnabled());
        QVERIFY(DataMenuItem()->isEnabled());
        DataMenuItem()->action()->trigger();
        QTRY_VERIFY(window->isActiveWindow());
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    calculator->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    calculator->updateMenuItems();
    QVERIFY(!DataMenuItem()->isEnabled());
}

void TestDataWindow::sentencesComeWholeFromATranslation()
{
    Translation translation;
    translation.add("DataWnd", "%1 persons, %2 complete; %n of %3 items chosen",
        {"Gewählt: %n Item von %3 (%1 Personen, %2 vollständig)",
            "Gewählt: %n Items von %3 (%1 Personen, %2 vollständig)"});
    translation.add("DataWnd",
        "%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings",
        {"%1: Alpha %4 (%5 bis %6; %2 Personen, %3 Items), eine Warnung",
            "%1: Alpha %4 (%5 bis %6; %2 Personen, %3 Items), %n Warnungen"});
    translation.add("DataReport", "%1 persons, %2 complete, %n items",
        {"%n Item: %1 Personen, %2 vollständig", "%n Items: %1 Personen, %2 vollständig"});
    QVERIFY(QCoreApplication::installTranslator(&translation));
    const auto removed
        = qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });

    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    const ReliabilityReport all = expected(kClean, {0, 1, 2, 3, 4});
    const QString alpha = four(all.alpha);
    QCOMPARE(window->CountsTxt()->text().section(u'\n', 0, 0),
        QStringLiteral("Gewählt: 5 Items von 5 (7 Personen, 7 vollständig)"));
    QTRY_COMPARE(window->Announcer()->text(),
        QStringLiteral("clean.csv: Alpha %1 (%2 bis %3; 7 Personen, 5 Items), eine Warnung")
            .arg(alpha, four(all.alphaInterval->first), four(all.alphaInterval->second)));
    QVERIFY2(window->report()->plainText().contains(
                 QStringLiteral("\n5 Items: 7 Personen, 7 vollständig\n")),
        qPrintable(window->report()->plainText()));

    // One item left: the translation's form for one.
    for (const char* name : {"q1", "q2", "q3", "q4"})
        toggle(window->ItemsTbl(), QString::fromLatin1(name), 5);
    QCOMPARE(window->CountsTxt()->text().section(u'\n', 0, 0),
        QStringLiteral("Gewählt: 1 Item von 5 (7 Personen, 7 vollständig)"));
}

// The report's words follow the translation; what --json gives scripts does not.
void TestDataWindow::jsonKeepsItsWordsUnderATranslation()
{
    Translation translation;
    translation.add("DataReport",
        "%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, "
        "reverse it.",
        {{}, "Trennschärfe von %1 negativ (%2): umpolen, falls andersherum gepolt."});
    QVERIFY(QCoreApplication::installTranslator(&translation));
    const auto removed
        = qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
    const QString path = write(QStringLiteral("clean.csv"), csvText(kClean));
    const QString rest = four(expected(kClean, {0, 1, 2, 3, 4}).itemStatistics[4].itemRestR);

    const auto answer = [&path](bool json) {
        DataRequest request;
        request.file = path;
        request.json = json;
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status
            = DataCommand(QStringLiteral("quendle"), request).run(outStream, errStream);
        return status == 0 ? out : err;
    };
    const QString plain = answer(false);
    QVERIFY2(plain.contains(QStringLiteral("Trennschärfe von q5 negativ (%1): umpolen").arg(rest)),
        qPrintable(plain));
    const QString json = answer(true);
    QVERIFY2(json.contains(
                 QStringLiteral("\"q5 correlates negatively with the rest (item-rest r %1): if it "
                                "is keyed the other way, reverse it.\"")
                     .arg(rest)),
        qPrintable(json));
}

// Ctrl+C, Ctrl+V and Ctrl+P as typed, with the focus in any of the window's controls, as the
// menus offer them: the menu items follow the data and the clipboard without a menu opened.
void TestDataWindow::copyPastePrintKeysActFromEveryControl()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    for (QWidget* focus : std::initializer_list<QWidget*>{window->ItemsTbl(),
             window->CoefficientsTbl(), window->HalvesTbl(), window->PlanBtn(), window->FileTxt(),
             window->CountsTxt(), window->WarningsTxt()}) {
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("Cronbach's alpha")), qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("q5\t")), qPrintable(copied));
    }

    // Ctrl+P brings up the print dialog; it is closed unprinted.
    QStringList dialogs;
    QTimer closer;
    closer.setInterval(50);
    connect(&closer, &QTimer::timeout, &closer, [&dialogs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogs << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    closer.start();
    window->ItemsTbl()->setFocus();
    QTest::keyClick(window->ItemsTbl(), Qt::Key_P, Qt::ControlModifier);
    closer.stop();
    QCOMPARE(dialogs, QStringList{QStringLiteral("QPrintDialog")});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Cells copied once the window is up are pasted with the focus in the item table.
    QString cells = QStringLiteral("x1\tx2\tx3\n");
    for (const std::vector<double>& person : kClean.rows)
        cells += QStringLiteral("%1\t%2\t%3\n").arg(person[0]).arg(person[1]).arg(person[2]);
    QGuiApplication::clipboard()->setText(cells);
    window->ItemsTbl()->setFocus();
    QTest::keyClick(window->ItemsTbl(), Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(
        window->FileTxt()->text() == QStringLiteral("Pasted cells") && !window->isReading(), 20000);
    QCOMPARE(itemRow(window->ItemsTbl(), QStringLiteral("x3")), 2);
}

// Ticking items off and on changes no column's width, and a click anywhere in a check box's
// cell toggles it, once.
void TestDataWindow::columnsKeepTheirWidthAndTheWholeCellToggles()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTableView* items = window->ItemsTbl();
    // Wide enough that the cell reaches well past its box.
    items->setColumnWidth(5, 120);
    std::vector<int> widths;
    for (int column = 0; column < items->model()->columnCount(); ++column)
        widths.push_back(items->columnWidth(column));
    const auto click = [&](const QString& name, int column, int fromRight) {
        const QRect cellRect
            = items->visualRect(items->model()->index(itemRow(items, name), column));
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
            QPoint(cellRect.right() - fromRight, cellRect.center().y()));
    };
    for (const char* name : {"q5", "q4", "q3", "q2"}) {
        click(QString::fromLatin1(name), 5, 10);
        QCOMPARE(checkState(items, QString::fromLatin1(name), 5), Qt::Unchecked);
    }
    for (const char* name : {"q2", "q3", "q4"})
        click(QString::fromLatin1(name), 5, 10);
    QCOMPARE(checkState(items, QStringLiteral("q4"), 5), Qt::Checked);
    QCOMPARE(checkState(items, QStringLiteral("q5"), 5), Qt::Unchecked);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), four(expected(kClean, {0, 1, 2, 3}).alpha));
    for (int column = 0; column < items->model()->columnCount(); ++column)
        QCOMPARE(items->columnWidth(column), widths[std::size_t(column)]);

    // On the box itself: one toggle, not two.
    const QRect box = items->visualRect(items->model()->index(itemRow(items, "q5"), 6));
    QTest::mouseClick(
        items->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    QCOMPARE(checkState(items, QStringLiteral("q5"), 6), Qt::Checked);
    // A double click is two clicks' toggles at most, never more.
    QTest::mouseDClick(
        items->viewport(), Qt::LeftButton, {}, QPoint(box.right() - 4, box.center().y()));
    QCOMPARE(checkState(items, QStringLiteral("q5"), 6), Qt::Checked);
}

// Forty warnings scroll in an area of a few lines: the item table keeps its room.
void TestDataWindow::manyWarningsScrollAndTheTableStays()
{
    QStringList names{QStringLiteral("a"), QStringLiteral("b")};
    for (int i = 1; i <= 40; ++i)
        names << QStringLiteral("same%1").arg(i);
    QString csv = names.join(u',') + u'\n';
    for (int person = 0; person < 8; ++person) {
        QStringList row{QString::number(1 + person % 5), QString::number(1 + (person * 3) % 5)};
        for (int i = 1; i <= 40; ++i)
            row << QStringLiteral("3");
        csv += row.join(u',') + u'\n';
    }
    auto* window = opened(write(QStringLiteral("constant.csv"), csv));
    QVERIFY(window->report());
    QVERIFY2(window->report()->warnings().size() >= 40,
        qPrintable(window->report()->warnings().join(u'\n')));
    QVERIFY(window->WarningsTxt()->text().contains(QStringLiteral("same40 does not vary")));
    QScrollArea* area = window->WarningsArea();
    const int line = window->WarningsTxt()->fontMetrics().lineSpacing();
    QVERIFY2(area->height() <= 6 * line, qPrintable(QString::number(area->height())));
    // Laid out once the events have run: the lines past the area's room scroll.
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    QTableView* items = window->ItemsTbl();
    QVERIFY2(
        items->height() >= items->minimumHeight(), qPrintable(QString::number(items->height())));
    const QRect shown(items->mapTo(window, QPoint(0, 0)), items->size());
    QVERIFY(window->rect().contains(shown));
    QVERIFY(window->screen()->availableGeometry().height() >= window->frameGeometry().height());
}

// Copy and Print say when, how many items of how many are chosen, which are left out and
// which reversed; the PDF is named after the data file.
void TestDataWindow::copyAndPrintNameTheChoice()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    toggle(window->ItemsTbl(), QStringLiteral("q2"), 5);
    toggle(window->ItemsTbl(), QStringLiteral("q3"), 5);
    toggle(window->ItemsTbl(), QStringLiteral("q5"), 6);
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    window->ItemsTbl()->setFocus();
    QTest::keyClick(window->ItemsTbl(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(
        copied.filter(
                  QRegularExpression(QStringLiteral("^Date: ") + QRegularExpression::escape(today)))
                .size()
            == 1,
        qPrintable(copied.join(u'\n')));
    QVERIFY2(
        copied.contains(QStringLiteral("3 of 5 items chosen")), qPrintable(copied.join(u'\n')));
    QVERIFY(copied.contains(QStringLiteral("Left out (not chosen): q2, q3")));
    QVERIFY(copied.contains(QStringLiteral("Reversed: q5")));
    QVERIFY(copied.contains(QStringLiteral("Left out (not item scores): id (an ID)")));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QVERIFY(window->printToPdf(pdf));
    QString words;
    onePageWords(pdf, words);
    if (QTest::currentTestFailed() || words.isEmpty())
        return;
    for (const QString& line :
        {QStringLiteral("3 of 5 items chosen"), QStringLiteral("Left out (not chosen): q2, q3"),
            QStringLiteral("Reversed: q5"), QStringLiteral("Date: ") + today})
        QVERIFY2(words.contains(line), qPrintable(words));
    // The document's name, which Qt's dialog also offers as the PDF's file name (clean.pdf).
    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    QVERIFY(info.waitForFinished());
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(details.contains(QRegularExpression(QStringLiteral("(^|\n)Title: +clean\\.csv\n"))),
        qPrintable(details));
}

// Plan from Omega takes omega as shown with its interval; the sentence names omega.
void TestDataWindow::planFromOmega()
{
    auto* window = opened(QStringLiteral(QUENDLE_TEST_DATA "/items20.csv"));
    QCOMPARE(cell(window->CoefficientsTbl(), 3, 0), QStringLiteral("McDonald's omega"));
    const QString omega = cell(window->CoefficientsTbl(), 3, 1);
    const QString lower = cell(window->CoefficientsTbl(), 3, 2);
    const QString upper = cell(window->CoefficientsTbl(), 3, 3);
    // psych's bfi-like items20: lavaan's omega, as the coefficient tests check it.
    QCOMPARE(omega, QStringLiteral(".8684"));
    QVERIFY(window->PlanOmegaBtn()->isEnabled());
    QTest::mouseClick(window->PlanOmegaBtn(), Qt::LeftButton);
    auto* planner = tk::findWindow<class PlannerWnd>();
    QVERIFY(planner);
    QTRY_VERIFY(planner->isActiveWindow());
    QCOMPARE(planner->RelFld()->text(), omega);
    QCOMPARE(planner->ItemsFld()->text(), QStringLiteral("20"));
    QVERIFY2(planner->SentenceTxt()->text().startsWith(
                 QStringLiteral("With omega %1 (95 % interval %2 to %3), 20 items ")
                     .arg(omega, lower, upper)),
        qPrintable(planner->SentenceTxt()->text()));
    // It follows the choice with omega too, naming the item left out.
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    toggle(window->ItemsTbl(), QStringLiteral("q07"), 5);
    // Persons missing only q07 come back: the file is read again first.
    QTRY_VERIFY(!window->isReading());
    QTRY_VERIFY2(planner->SentenceTxt()->text().startsWith(
                     QStringLiteral("Without q07, omega %1 with 19 items: ")
                         .arg(cell(window->CoefficientsTbl(), 3, 1))),
        qPrintable(planner->SentenceTxt()->text()));
}

// The planner that took alpha from the window follows the window's choice; with no alpha to
// plan from it says the data changed; once the person types her own reliability, it stays.
void TestDataWindow::plannerFollowsTheChoice()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    toggle(window->ItemsTbl(), QStringLiteral("q5"), 6);
    QTest::mouseClick(window->PlanBtn(), Qt::LeftButton);
    auto* planner = tk::findWindow<class PlannerWnd>();
    QVERIFY(planner);
    QTRY_VERIFY(planner->isActiveWindow());
    QCOMPARE(
        planner->RelFld()->text(), four(expected(kClean, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 1}).alpha));

    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    toggle(window->ItemsTbl(), QStringLiteral("q1"), 5);
    const ReliabilityReport four_ = expected(kClean, {1, 2, 3, 4}, {0, 0, 0, 1});
    QCOMPARE(planner->RelFld()->text(), four(four_.alpha));
    QCOMPARE(planner->ItemsFld()->text(), QStringLiteral("4"));
    // The items kept plan with alpha's interval, and the sentence says which were left out.
    QVERIFY(planner->hasInterval());
    QVERIFY2(planner->SentenceTxt()->text().startsWith(
                 QStringLiteral("Without q1, alpha %1 with 4 items: ").arg(four(four_.alpha))),
        qPrintable(planner->SentenceTxt()->text()));
    QVERIFY(!planner->isActiveWindow());

    for (const char* name : {"q2", "q3", "q4"})
        toggle(window->ItemsTbl(), QString::fromLatin1(name), 5);
    QVERIFY2(planner->MessageTxt()->text().contains(QStringLiteral("data window changed")),
        qPrintable(planner->MessageTxt()->text()));
    QVERIFY(!planner->SentenceTxt()->isEnabled());
    toggle(window->ItemsTbl(), QStringLiteral("q1"), 5);
    QCOMPARE(planner->RelFld()->text(), four(expected(kClean, {0, 4}, {0, 1}).alpha));
    QVERIFY(planner->MessageTxt()->text().isEmpty());

    // The person's own reliability: the planner no longer follows.
    planner->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(planner));
    planner->RelFld()->setFocus();
    planner->RelFld()->selectAll();
    QTest::keyClicks(planner->RelFld(), QStringLiteral(".70"));
    QCOMPARE(planner->RelFld()->text(), QStringLiteral(".70"));
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    toggle(window->ItemsTbl(), QStringLiteral("q2"), 5);
    QCOMPARE(planner->RelFld()->text(), QStringLiteral(".70"));
}

// One item chosen: no alpha, but the persons with that item are counted, listwise.
void TestDataWindow::oneItemIsCountedListwise()
{
    auto* window = opened(write(QStringLiteral("missing.csv"), csvText(kMissingCells)));
    for (const char* name : {"a", "c", "d"})
        toggle(window->ItemsTbl(), QString::fromLatin1(name), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(
        window->CountsTxt()->text().startsWith(QStringLiteral("7 persons, 5 complete; 1 of 4")),
        qPrintable(window->CountsTxt()->text()));
    QVERIFY(window->report()->countsText().contains(QStringLiteral("5 complete")));
    toggle(window->ItemsTbl(), QStringLiteral("b"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(
        window->CountsTxt()->text().startsWith(QStringLiteral("7 persons, 7 complete; 0 of 4")),
        qPrintable(window->CountsTxt()->text()));
    toggle(window->ItemsTbl(), QStringLiteral("d"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(
        window->CountsTxt()->text().startsWith(QStringLiteral("7 persons, 6 complete; 1 of 4")),
        qPrintable(window->CountsTxt()->text()));
}

// A .sav variable's label is the name cell's tooltip and its description for screen readers.
void TestDataWindow::savVariableLabelsShowBesideTheNames()
{
    const QString pspp = QStandardPaths::findExecutable(QStringLiteral("pspp"));
    if (pspp.isEmpty())
        QSKIP("pspp (tools/deps test) is needed to write the .sav file");
    const QString sav = m_folder.filePath(QStringLiteral("labelled.sav"));
    const QString syntax = write(QStringLiteral("labelled.sps"),
        QStringLiteral("DATA LIST LIST /q1 q2 q3.\nBEGIN DATA\n1 2 2\n2 2 3\n3 4 3\n4 3 5\n"
                       "5 5 4\n2 1 2\nEND DATA.\n"
                       "VARIABLE LABELS q1 'I enjoy meeting new people' q3 'Ich plane "
                       "voraus, ständig'.\nSAVE OUTFILE='%1'.\n")
            .arg(sav));
    QProcess process;
    process.start(pspp, {syntax});
    QVERIFY(process.waitForFinished());
    QVERIFY2(QFile::exists(sav), process.readAllStandardOutput().constData());

    auto* window = opened(sav);
    QTableView* items = window->ItemsTbl();
    const auto nameCell = [&](const char* name) {
        return items->model()->index(itemRow(items, QString::fromLatin1(name)), 0);
    };
    QCOMPARE(nameCell("q1").data(Qt::ToolTipRole).toString(),
        QStringLiteral("I enjoy meeting new people"));
    QCOMPARE(nameCell("q1").data(Qt::AccessibleDescriptionRole).toString(),
        QStringLiteral("I enjoy meeting new people"));
    QCOMPARE(nameCell("q3").data(Qt::AccessibleDescriptionRole).toString(),
        QStringLiteral("Ich plane voraus, ständig"));
    // As a screen reader gets it.
    QAccessibleInterface* cell
        = QAccessible::queryAccessibleInterface(items)->tableInterface()->cellAt(
            nameCell("q1").row(), 0);
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("I enjoy meeting new people"));
    // Without a label, nothing.
    QVERIFY(nameCell("q2").data(Qt::ToolTipRole).toString().isEmpty());
}

// What a screen reader gets of the item table's cells: a check box's cell is checkable, says
// whether it is checked and offers "toggle" (the lower-case name Orca takes a check box by);
// after Space the same cell is the focused one, checked; the other cells offer no toggle.
void TestDataWindow::checkBoxesSayTheirStateToScreenReaders()
{
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTableView* items = window->ItemsTbl();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(items);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(table->tableInterface());
    const int row = itemRow(items, QStringLiteral("q4"));
    const int columns = items->model()->columnCount();
    const auto cellOf = [&](int column) { return table->tableInterface()->cellAt(row, column); };

    QAccessibleInterface* reverse = cellOf(6);
    QVERIFY(reverse);
    // Numbered as the view numbers the cell in its focus events.
    QCOMPARE(table->child((row + 1) * (columns + 1) + 6 + 1), reverse);
    QCOMPARE(table->indexOfChild(reverse), (row + 1) * (columns + 1) + 6 + 1);
    QCOMPARE(reverse->text(QAccessible::Name), QStringLiteral("q4, reverse"));
    QVERIFY(reverse->actionInterface());
    QCOMPARE(reverse->actionInterface()->actionNames().value(0), QStringLiteral("toggle"));
    QVERIFY(!reverse->actionInterface()->actionNames().contains(QStringLiteral("Toggle")));
    QVERIFY(reverse->state().checkable);
    QVERIFY(!reverse->state().checked);
    QVERIFY(cellOf(5)->state().checked);
    QCOMPARE(cellOf(5)->actionInterface()->actionNames().value(0), QStringLiteral("toggle"));

    // A figure's cell is no check box.
    QAccessibleInterface* mean = cellOf(1);
    QVERIFY(!mean->state().checkable);
    QVERIFY(!mean->actionInterface()->actionNames().contains(QStringLiteral("toggle")));
    QCOMPARE(mean->text(QAccessible::Name),
        QStringLiteral("q4, mean %1")
            .arg(two(expected(kClean, {0, 1, 2, 3, 4}).itemStatistics[3].mean)));

    // Space on the box as typed: the focused cell is still that box, checked now.
    items->setFocus();
    items->setCurrentIndex(items->model()->index(row, 6));
    QTest::keyClick(items, Qt::Key_Space);
    QAccessibleInterface* focused = table->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->tableCellInterface()->rowIndex(), itemRow(items, QStringLiteral("q4")));
    QCOMPARE(focused->tableCellInterface()->columnIndex(), 6);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("q4, reverse"));
    QVERIFY(focused->state().checked);
    QVERIFY(focused->state().focused);
    QVERIFY2(window->Announcer()->text().startsWith(
                 QStringLiteral("q4, reverse, checked; 5 items: alpha ")),
        qPrintable(window->Announcer()->text()));

    // The action does what Space does.
    focused->actionInterface()->doAction(QStringLiteral("toggle"));
    QCOMPARE(checkState(items, QStringLiteral("q4"), 6), Qt::Unchecked);
    QVERIFY(!table->focusChild()->state().checked);
    QCOMPARE(window->Announcer()->text(),
        QStringLiteral("q4, reverse, not checked; 5 items: alpha %1")
            .arg(four(expected(kClean, {0, 1, 2, 3, 4}).alpha)));
}

// The workbook's sheet read is named beside the file, and a title row passed over is noted;
// Copy and Print say both.
void TestDataWindow::sheetAndNotesShowBesideTheFile()
{
    const QString note = QStringLiteral(
        "title-row.xlsx, row 1: 'Questionnaire of 2023' is taken as a title and passed over.");
    auto* window = opened(QStringLiteral(QUENDLE_TEST_DATA "/title-row.xlsx"));
    QVERIFY(window->hasData());
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("title-row.xlsx, sheet Scores"));
    QCOMPARE(
        window->FileTxt()->accessibleName(), QStringLiteral("File: title-row.xlsx, sheet Scores"));
    QVERIFY2(window->CountsTxt()->text().split(u'\n').contains(note),
        qPrintable(window->CountsTxt()->text()));

    window->ItemsTbl()->setFocus();
    QTest::keyClick(window->ItemsTbl(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(copied.contains(QStringLiteral("Sheet\tScores")), qPrintable(copied.join(u'\n')));
    QVERIFY2(copied.contains(note), qPrintable(copied.join(u'\n')));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QVERIFY(window->printToPdf(pdf));
    QString words;
    onePageWords(pdf, words);
    if (QTest::currentTestFailed() || words.isEmpty())
        return;
    QVERIFY2(words.contains(QStringLiteral("Sheet: Scores")), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("'Questionnaire of 2023' is taken as a title")),
        qPrintable(words));

    // A text file names no sheet.
    window->openFile(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("clean.csv"));
    QVERIFY(!window->CountsTxt()->text().contains(QStringLiteral("title")));
}

void TestDataWindow::aFileChangedOnDiskIsSaidAndTheWindowKeepsWhatItShows_data()
{
    QTest::addColumn<QString>("rewritten");
    // The same names, other scores: only the file's size and time tell.
    QTest::newRow("other scores") << "a,b,c,d\n5,4,4,5\n1,2,1,1\n2,1,2,1\n3,3,3,3\n";
    // A column lost: the window must not read past the columns it has.
    QTest::newRow("a column lost") << "a,b,c\n1,2,2\n2,,3\n3,4,3\n4,3,5\n5,5,4\n";
}

// A file rewritten between opening and unticking an item: the read for the new choice says
// so, and the window keeps the scores and the choice it showed.
void TestDataWindow::aFileChangedOnDiskIsSaidAndTheWindowKeepsWhatItShows()
{
    QFETCH(QString, rewritten);
    // Incomplete persons: another choice is read again, listwise.
    const QString path = write(QStringLiteral("changing.csv"), csvText(kMissingCells));
    auto* window = opened(path);
    const QString alpha = cell(window->CoefficientsTbl(), 0, 1);
    QCOMPARE(alpha, four(expected(kMissingCells, {0, 1, 2, 3}).alpha));
    const QString counts = window->CountsTxt()->text();
    write(QStringLiteral("changing.csv"), rewritten);

    ModalCatcher catcher;
    toggle(window->ItemsTbl(), QStringLiteral("a"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(catcher.messages().size(), 1);
    QVERIFY2(catcher.messages().first().contains(
                 QStringLiteral("changing.csv has changed since it was read")),
        qPrintable(catcher.messages().first()));
    QVERIFY(tk::findWindow<class DataWnd>() == window);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), alpha);
    QCOMPARE(window->CountsTxt()->text(), counts);
    QCOMPARE(checkState(window->ItemsTbl(), QStringLiteral("a"), 5), Qt::Checked);
    QCOMPARE(window->ItemsTbl()->model()->rowCount(), 4);
}

void TestDataWindow::aWorkbooksSheetIsChosenInTheWindow_data()
{
    QTest::addColumn<QString>("file");
    for (const char* suffix : {"xlsx", "ods", "xls"})
        QTest::addRow("%s", suffix) << QStringLiteral("two-sheets.%1").arg(QLatin1String(suffix));
}

// A workbook with two sheets of scores offers both beside the file's name; choosing the
// second by the keyboard reads it. A text file, or a workbook of one sheet, offers none.
void TestDataWindow::aWorkbooksSheetIsChosenInTheWindow()
{
    QFETCH(QString, file);
    auto* window = opened(QStringLiteral(QUENDLE_TEST_DATA "/") + file);
    QVERIFY(window->hasData());
    QComboBox* sheets = window->SheetBox();
    QVERIFY(sheets->isVisible());
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(sheets->itemText(0), QStringLiteral("First"));
    QCOMPARE(sheets->itemText(1), QStringLiteral("Scores"));
    QCOMPARE(sheets->currentText(), QStringLiteral("First"));
    QCOMPARE(sheets->accessibleName(), QStringLiteral("Sheet"));
    // R psych's alpha() of each sheet's scores.
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".8963"));

    // Tab from the file's name reaches the choice.
    window->FileTxt()->setFocus();
    QTest::keyClick(window->FileTxt(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sheets);
    QTest::keyClick(sheets, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".8510"));
    QCOMPARE(window->FileTxt()->text(), file + QStringLiteral(", sheet Scores"));
    QCOMPARE(sheets->currentText(), QStringLiteral("Scores"));
    QVERIFY(window->report()->plainText().contains(QStringLiteral("\nSheet: Scores\n")));

    // A sheet of one workbook and a text file offer no choice.
    window->openFile(QStringLiteral(QUENDLE_TEST_DATA "/title-row.xlsx"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY(window->FileTxt()->text().startsWith(QStringLiteral("title-row.xlsx")));
    QVERIFY(!sheets->isVisible());
    QVERIFY(!window->SheetLbl()->isVisible());
    window->openFile(write(QStringLiteral("clean.csv"), csvText(kClean)));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("clean.csv"));
    QVERIFY(!sheets->isVisible());
}

// Codes typed in the field are read as missing (the file read again, the choice kept); the
// scale typed is the one items are reversed on. Copy names both.
void TestDataWindow::missingCodesAndScaleFieldsApply()
{
    // kMissingCells with its empty cells written as codes.
    QString text = QStringLiteral("a,b,c,d\n1,2,2,1\n2,-9,3,2\n3,4,3,4\n4,3,5,3\n5,5,4,5\n"
                                  "2,99,2,-9\n4,4,3,3\n");
    auto* window = opened(write(QStringLiteral("codes.csv"), text));
    QVERIFY(window->hasData());
    QVERIFY2(window->CountsTxt()->text().startsWith(QStringLiteral("7 persons, 7 complete")),
        qPrintable(window->CountsTxt()->text()));
    toggle(window->ItemsTbl(), QStringLiteral("d"), 6);
    QCOMPARE(checkState(window->ItemsTbl(), QStringLiteral("d"), 6), Qt::Checked);

    QCOMPARE(window->MissingFld()->accessibleName(), QStringLiteral("Missing codes"));
    QCOMPARE(window->ScaleFld()->accessibleName(), QStringLiteral("Scale"));
    window->MissingFld()->setFocus();
    QTest::keyClicks(window->MissingFld(), QStringLiteral("-9, 99"));
    QTest::keyClick(window->MissingFld(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_VERIFY2(window->CountsTxt()->text().startsWith(QStringLiteral("7 persons, 5 complete")),
        qPrintable(window->CountsTxt()->text()));
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("Missing codes: -9, 99")),
        qPrintable(window->CountsTxt()->text()));
    // The choice stays: d still reversed.
    QCOMPARE(checkState(window->ItemsTbl(), QStringLiteral("d"), 6), Qt::Checked);
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1),
        four(expected(kMissingCells, {0, 1, 2, 3}, {0, 0, 0, 1}).alpha));
    QVERIFY(window->FieldMsgTxt()->text().isEmpty());

    // d's mean over the five complete persons is 3.20: reversed over the scores met (1 to 5)
    // 2.80, on a scale of 1 to 9 given, 6.80.
    const int d = itemRow(window->ItemsTbl(), QStringLiteral("d"));
    QCOMPARE(cell(window->ItemsTbl(), d, 1), QStringLiteral("2.80"));
    window->ScaleFld()->setFocus();
    QTest::keyClicks(window->ScaleFld(), QStringLiteral("1-9"));
    QTest::keyClick(window->ScaleFld(), Qt::Key_Tab);
    QCOMPARE(cell(window->ItemsTbl(), d, 1), QStringLiteral("6.80"));
    // A scale moves no correlation.
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1),
        four(expected(kMissingCells, {0, 1, 2, 3}, {0, 0, 0, 1}).alpha));

    window->ItemsTbl()->setFocus();
    QTest::keyClick(window->ItemsTbl(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(copied.contains(QStringLiteral("Scale: 1 to 9")), qPrintable(copied.join(u'\n')));
    QVERIFY2(
        copied.contains(QStringLiteral("Missing codes: -9, 99")), qPrintable(copied.join(u'\n')));

    // The field emptied: no codes, every person complete again.
    window->MissingFld()->setFocus();
    window->MissingFld()->selectAll();
    QTest::keyClick(window->MissingFld(), Qt::Key_Backspace);
    QTest::keyClick(window->MissingFld(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_VERIFY2(window->CountsTxt()->text().startsWith(QStringLiteral("7 persons, 7 complete")),
        qPrintable(window->CountsTxt()->text()));
}

void TestDataWindow::fieldsRefuseWhatIsNoList_data()
{
    QTest::addColumn<bool>("scale"); // else the missing codes
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString codes = QStringLiteral("Missing codes are numbers separated by commas, such as "
                                         "-9, 99.");
    const QString range = QStringLiteral("The scale is the lowest and highest score, such as 1-5.");
    QTest::newRow("a word among the codes") << false << "-9, x" << codes;
    QTest::newRow("an empty code") << false << "9,,9" << codes;
    QTest::newRow("a decimal comma") << false << "1,5;2" << codes;
    QTest::newRow("a scale upside down") << true << "5-1" << range;
    QTest::newRow("one number") << true << "5" << range;
    QTest::newRow("a word") << true << "low-high" << range;
}

// A field's text that is no list is said beside the fields and to screen readers; nothing is
// read again and what is shown stays.
void TestDataWindow::fieldsRefuseWhatIsNoList()
{
    QFETCH(bool, scale);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    auto* window = opened(write(QStringLiteral("clean.csv"), csvText(kClean)));
    const QString alpha = cell(window->CoefficientsTbl(), 0, 1);
    tk::TextField* field = scale ? window->ScaleFld() : window->MissingFld();
    field->setFocus();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(window->FieldMsgTxt()->text(), message);
    QCOMPARE(window->Announcer()->text(), message);
    QVERIFY(!window->isReading());
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), alpha);
    // Put right, the message goes.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, scale ? QStringLiteral("1 to 5") : QStringLiteral("-9"));
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY(window->FieldMsgTxt()->text().isEmpty());
}

// A column of numbers that does not look like an item is listed unticked with why, seen and
// heard; each column's share missing shows; the person can tick a column left out back.
void TestDataWindow::leftOutColumnsSayWhyAndCanBeTickedBack()
{
    const QString text = QStringLiteral("name,years,q1,q2,q3,q4\nAnn,12,1,2,2,1\nBen,14,2,,3,2\n"
                                        "Cy,11,3,4,3,4\nDi,16,4,3,5,3\nEd,13,5,5,4,5\n"
                                        "Flo,15,2,1,2,2\nGus,12,4,4,3,3\nHal,14,3,3,4,4\n");
    auto* window = opened(write(QStringLiteral("people.csv"), text));
    QVERIFY(window->hasData());
    QTableView* items = window->ItemsTbl();
    QCOMPARE(items->model()->rowCount(), 5); // the text column is not among them
    const int years = itemRow(items, QStringLiteral("years"));
    QVERIFY(years >= 0);
    QCOMPARE(checkState(items, QStringLiteral("years"), 5), Qt::Unchecked);
    const QString why = QStringLiteral("a range far from the items'");
    QCOMPARE(
        items->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Left out as"));
    QCOMPARE(cell(items, years, 8), why);
    QCOMPARE(items->model()->index(years, 0).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("years, left out: ") + why);
    QCOMPARE(items->model()->index(years, 0).data(Qt::ToolTipRole).toString(),
        QStringLiteral("years, left out: ") + why);
    QCOMPARE(cell(items, itemRow(items, QStringLiteral("q1")), 8), QString());
    // The share missing: one of eight persons has no q2.
    QCOMPARE(items->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Missing %"));
    QCOMPARE(cell(items, itemRow(items, QStringLiteral("q2")), 7), QStringLiteral("12.5"));
    QCOMPARE(cell(items, itemRow(items, QStringLiteral("q1")), 7), QStringLiteral("0.0"));
    QCOMPARE(items->model()
                 ->index(itemRow(items, QStringLiteral("q2")), 7)
                 .data(Qt::AccessibleTextRole)
                 .toString(),
        QStringLiteral("q2, missing % 12.5"));
    // The text column is named in the counts' left-out line.
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral(
                 "Left out (not item scores): name (text), years (a range far from the items')")),
        qPrintable(window->CountsTxt()->text()));
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("4 of 5 items chosen")),
        qPrintable(window->CountsTxt()->text()));

    // Ticked back, it is an item like the others.
    toggle(items, QStringLiteral("years"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QCOMPARE(checkState(items, QStringLiteral("years"), 5), Qt::Checked);
    QVERIFY2(window->CountsTxt()->text().contains(QStringLiteral("5 of 5 items chosen")),
        qPrintable(window->CountsTxt()->text()));
    QVERIFY(window->report()->plainText().contains(QStringLiteral("\nyears ")));
}

void TestDataWindow::oneItemFewPersonsAreCounted_data()
{
    QTest::addColumn<QStringList>("e"); // the cells of a column few persons answered
    QTest::addColumn<QString>("counts");
    QTest::newRow("two persons") << QStringList{"40", "", "", "50", "", "", ""}
                                 << "7 persons, 2 complete; 1 of 4 items chosen";
    QTest::newRow("one person") << QStringList{"", "", "", "", "", "45", ""}
                                << "7 persons, 1 complete; 1 of 4 items chosen";
}

// The one item chosen is counted however few persons answered it: fewer than three are no
// fault, and the count is theirs, not none.
void TestDataWindow::oneItemFewPersonsAreCounted()
{
    QFETCH(QStringList, e);
    QFETCH(QString, counts);
    // e lies far from the others' range, so it is left out at first and the rest open.
    QString text = QStringLiteral("a,b,c,e\n");
    const QStringList rows{"1,2,2", "2,2,3", "3,4,3", "4,3,5", "5,5,4", "2,1,2", "3,3,4"};
    for (qsizetype r = 0; r < rows.size(); ++r)
        text += rows[r] + u',' + e[r] + u'\n';
    ModalCatcher catcher;
    auto* window = opened(write(QStringLiteral("sparse.csv"), text));
    QVERIFY(window->hasData());
    QTableView* items = window->ItemsTbl();
    QCOMPARE(checkState(items, QStringLiteral("e"), 5), Qt::Unchecked);
    for (const char* name : {"a", "b", "c"})
        toggle(items, QString::fromLatin1(name), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(window->CountsTxt()->text().startsWith(
                 QStringLiteral("7 persons, 7 complete; 0 of 4 items chosen")),
        qPrintable(window->CountsTxt()->text()));
    toggle(items, QStringLiteral("e"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QCOMPARE(checkState(items, QStringLiteral("e"), 5), Qt::Checked);
    QVERIFY2(
        window->CountsTxt()->text().startsWith(counts), qPrintable(window->CountsTxt()->text()));
    QVERIFY(window->report()->countsText().endsWith(counts.section(u';', 0, 0).section(u',', 1)));
    QCOMPARE(catcher.messages(), QStringList());
    // Back to a single item answered by all: every person counts again.
    toggle(items, QStringLiteral("e"), 5);
    toggle(items, QStringLiteral("a"), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(window->CountsTxt()->text().startsWith(
                 QStringLiteral("7 persons, 7 complete; 1 of 4 items chosen")),
        qPrintable(window->CountsTxt()->text()));
    QCOMPARE(catcher.messages(), QStringList());
}

// Notes first, scores second: the scores are shown; choosing the sheet of notes says why it
// cannot be read, and the window keeps the scores and names their sheet again.
void TestDataWindow::aSheetWithoutScoresLeavesTheSheetShown()
{
    auto* window = opened(QStringLiteral(QUENDLE_TEST_DATA "/second-sheet.xlsx"));
    QVERIFY(window->hasData());
    QComboBox* sheets = window->SheetBox();
    QVERIFY(sheets->isVisible());
    QCOMPARE(sheets->currentText(), QStringLiteral("Scores"));
    QCOMPARE(sheets->currentIndex(), 1);
    const QString alpha = cell(window->CoefficientsTbl(), 0, 1);
    const QString counts = window->CountsTxt()->text();

    ModalCatcher catcher;
    sheets->setFocus();
    QTest::keyClick(sheets, Qt::Key_Up);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(catcher.messages().size(), 1);
    QVERIFY2(catcher.messages().first().contains(QStringLiteral("second-sheet.xlsx")),
        qPrintable(catcher.messages().first()));
    QCOMPARE(sheets->currentText(), QStringLiteral("Scores"));
    QCOMPARE(window->FileTxt()->text(), QStringLiteral("second-sheet.xlsx, sheet Scores"));
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), alpha);
    QCOMPARE(window->CountsTxt()->text(), counts);
}

// psych's iqitems (tests/data/make_keyed.R) as answers 0 to 8, alpha .7525 over the 1523
// complete persons; scored from the key of score.multiple.choice's example, .8405 with
// reason.4 right for 0.64 of them. The key comes from a file through the button's dialog, or
// typed in the field; one that does not fit is said and the key shown stays.
void TestDataWindow::answersAreScoredFromAKeyFileOrARow()
{
    auto* window = opened(QStringLiteral(QUENDLE_TEST_DATA "/iqitems.csv"));
    QVERIFY(window->hasData());
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".7525"));
    QCOMPARE(window->KeyFld()->accessibleName(), QStringLiteral("Answer key"));
    QCOMPARE(window->KeyBtn()->text(), QStringLiteral("Key File…"));
    QVERIFY(!window->KeyBtn()->accessibleDescription().isEmpty());

    // Tab from the scale reaches the key's field, then its button.
    window->ScaleFld()->setFocus();
    QTest::keyClick(window->ScaleFld(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->KeyFld());
    QTest::keyClick(window->KeyFld(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->KeyBtn());

    // The button asks for the file with the standard dialog; cancelled, nothing changes.
    QString asked;
    QTimer answerer;
    answerer.setInterval(20);
    connect(&answerer, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            asked = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    answerer.start();
    QTest::mouseClick(window->KeyBtn(), Qt::LeftButton);
    answerer.stop();
    QCOMPARE(asked, QStringLiteral("Open Answer Key"));
    QVERIFY(!window->isReading());
    QVERIFY(window->KeyFld()->text().isEmpty());
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".7525"));

    // The file chosen, as the dialog hands it on: its key in the field, the answers scored.
    const QString keyFile = QStringLiteral(QUENDLE_TEST_DATA "/iqitems-key.csv");
    QVERIFY(window->openKeyFile(keyFile));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".8405"));
    QVERIFY2(window->KeyFld()->text().startsWith(QStringLiteral("reason.4=4, reason.16=4, ")),
        qPrintable(window->KeyFld()->text()));
    QCOMPARE(cell(window->ItemsTbl(), itemRow(window->ItemsTbl(), QStringLiteral("reason.4")), 1),
        QStringLiteral("0.64"));
    QVERIFY2(window->CountsTxt()->text().split(u'\n').contains(
                 QStringLiteral("16 items scored from the answer key: the key's answer 1, any "
                                "other 0, a blank missing.")),
        qPrintable(window->CountsTxt()->text()));

    // A row that is no key is said beside the fields; nothing is read again.
    window->KeyFld()->setFocus();
    window->KeyFld()->selectAll();
    QTest::keyClicks(window->KeyFld(), QStringLiteral("4, , 4"));
    QTest::keyClick(window->KeyFld(), Qt::Key_Return);
    QCOMPARE(window->FieldMsgTxt()->text(), QStringLiteral("Answer 2 of the key is blank."));
    QVERIFY(!window->isReading());
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".8405"));

    // The same key typed in the columns' order; then one right answer other (rotate.8 takes 6,
    // not 7): reason.4 stays, alpha moves.
    const QString inOrder = QStringLiteral("4, 4, 4, 6, 6, 3, 4, 4, 5, 2, 2, 4, 3, 2, 6, ");
    for (const QString& last : {QStringLiteral("7"), QStringLiteral("6")}) {
        window->KeyFld()->selectAll();
        QTest::keyClicks(window->KeyFld(), inOrder + last);
        QTest::keyClick(window->KeyFld(), Qt::Key_Return);
        QVERIFY(window->FieldMsgTxt()->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
        if (last == QLatin1String("7"))
            QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".8405"));
        else
            QTRY_VERIFY(cell(window->CoefficientsTbl(), 0, 1) != QStringLiteral(".8405"));
        QCOMPARE(
            cell(window->ItemsTbl(), itemRow(window->ItemsTbl(), QStringLiteral("reason.4")), 1),
            QStringLiteral("0.64"));
    }

    // A key naming no column: the reader's message, and the key and scores shown stay.
    ModalCatcher catcher;
    const QString before = cell(window->CoefficientsTbl(), 0, 1);
    window->KeyFld()->selectAll();
    QTest::keyClicks(window->KeyFld(), QStringLiteral("q1=B"));
    QTest::keyClick(window->KeyFld(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), 1, 20000);
    QCOMPARE(catcher.messages().first(),
        QStringLiteral("iqitems.csv: the answer key names 'q1', which is no column of the file."));
    QTRY_COMPARE(window->KeyFld()->text(), inOrder + QStringLiteral("6"));
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), before);

    // Emptied, the answers are read as they are again.
    window->KeyFld()->setFocus();
    window->KeyFld()->selectAll();
    QTest::keyClick(window->KeyFld(), Qt::Key_Backspace);
    QTest::keyClick(window->KeyFld(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".7525"));
    QVERIFY(!window->CountsTxt()->text().contains(QStringLiteral("answer key")));
}

// Letters are no scores until a key scores them: the key typed before the file is opened
// goes with it (the ID passed over), as psych gives it for these six items (.6347); another
// file is read without it.
void TestDataWindow::aKeyTypedBeforeTheDataScoresItsLetters()
{
    ModalCatcher catcher;
    // The window as Window > Item Data shows it before any data.
    auto* window = ::DataWnd();
    window->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->KeyFld()->setFocus();
    QTest::keyClicks(window->KeyFld(), QStringLiteral("e, E, E, G, G, D"));
    QTest::keyClick(window->KeyFld(), Qt::Key_Return);
    QVERIFY(window->FieldMsgTxt()->text().isEmpty());
    QVERIFY(!window->isReading());
    window->openFile(QStringLiteral(QUENDLE_TEST_DATA "/letters.csv"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QVERIFY2(catcher.messages().isEmpty(), qPrintable(catcher.messages().join(u'\n')));
    QVERIFY(window->hasData());
    QCOMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".6347"));
    QVERIFY2(window->CountsTxt()->text().startsWith(QStringLiteral("60 persons, 56 complete")),
        qPrintable(window->CountsTxt()->text()));
    QCOMPARE(cell(window->ItemsTbl(), itemRow(window->ItemsTbl(), QStringLiteral("letter.33")), 1),
        QStringLiteral("0.66"));

    window->openFile(QStringLiteral(QUENDLE_TEST_DATA "/iqitems.csv"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_COMPARE(cell(window->CoefficientsTbl(), 0, 1), QStringLiteral(".7525"));
    QVERIFY(window->KeyFld()->text().isEmpty());
}

QTEST_MAIN(TestDataWindow)
#include "tst_datawindow.moc"
