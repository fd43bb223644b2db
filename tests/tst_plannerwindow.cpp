#include "AboutWnd.h"
#include "ControlWnd.h"
#include "Label.h"
#include "LinePlot.h"
#include "LiveRegion.h"
#include "Menu.h"
#include "MenuItems.h"
#include "ModalCatcher.h"
#include "PlannerWnd.h"
#include "TextField.h"
#include "WindowFixture.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The length planner driven as a person drives it: real keys in its fields, the menu
// commands through the calculator and the planner.
class TestPlannerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromCalculatorWithItsCase_data();
    void opensFromCalculatorWithItsCase();
    void oneWindowAtATime();
    void typingUpdatesSentenceAndTables();
    void outOfRangeShowsMessageAndKeepsFields_data();
    void outOfRangeShowsMessageAndKeepsFields();
    void refusedKeysBeep();
    void arrowsMoveTheMarker();
    void tabRunsTopToBottom();
    void copyPutsThreeForms();
    void printsOnePagePdf();
    void menuEnablingFollowsTheWindowInFront();
    void escapeAndCtrlWCloseWithoutQuitting_data();
    void escapeAndCtrlWCloseWithoutQuitting();

private:
    static class PlannerWnd* planner()
    {
        if (!tk::findWindow<class PlannerWnd>())
            ::ControlWnd()->PlannerMenuItem_Action();
        auto* window = ::PlannerWnd();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the planner did not become active");
        return window;
    }
    static void typeInto(QWidget* field, const QString& keys)
    {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    static void retype(tk::TextField* field, const QString& keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }
    static QString cell(QTableView* table, int row, int column)
    {
        return table->model()->index(row, column).data().toString();
    }
    static QString header(QTableView* table, Qt::Orientation orientation, int section)
    {
        return table->model()->headerData(section, orientation).toString();
    }
};

void TestPlannerWindow::initTestCase()
{
    fixture::setUpLikeStartUp();
}

void TestPlannerWindow::init()
{
    AboutWnd()->hide();
    ::ControlWnd()->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(::ControlWnd()));
}

void TestPlannerWindow::cleanup()
{
    fixture::deleteAllWindows();
}

void TestPlannerWindow::opensFromCalculatorWithItsCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<QString>("target");

    QTest::newRow("target") << ".34"
                            << ""
                            << ".51"
                            << ".34"
                            << ".51";
    // A change without its result stands for the reliability it gives.
    QTest::newRow("change") << ".40"
                            << "2"
                            << ""
                            << ".40"
                            << ".5714";
    QTest::newRow("reliability alone") << ".7"
                                       << ""
                                       << ""
                                       << ".7"
                                       << "";
    QTest::newRow("nothing usable") << "1"
                                    << ""
                                    << ".5"
                                    << ""
                                    << "";
}

void TestPlannerWindow::opensFromCalculatorWithItsCase()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ab);
    QFETCH(QString, reliability);
    QFETCH(QString, target);

    auto* calc = ::ControlWnd();
    calc->AFld()->setText(a);
    calc->BFld()->setText(b);
    calc->ABFld()->setText(ab);
    QVERIFY(!tk::findWindow<class PlannerWnd>());
    // Ctrl+L, the menu entry's key, while the calculator is in front.
    calc->updateMenuItems();
    QVERIFY(PlannerMenuItem()->isEnabled());
    PlannerMenuItem()->action()->trigger();
    auto* window = tk::findWindow<class PlannerWnd>();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->RelFld()->text(), reliability);
    QCOMPARE(window->ItemsFld()->text(), QString());
    QCOMPARE(window->TargetFld()->text(), target);
    QCOMPARE(window->SentenceTxt()->isEnabled(), !reliability.isEmpty());
}

void TestPlannerWindow::oneWindowAtATime()
{
    auto* first = planner();
    typeInto(first->ItemsFld(), QStringLiteral("20"));
    ::ControlWnd()->showWindow();
    ::ControlWnd()->PlannerMenuItem_Action();
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 1);
    QCOMPARE(::PlannerWnd(), first);
    // What the person typed stays.
    QCOMPARE(first->ItemsFld()->text(), QStringLiteral("20"));
}

void TestPlannerWindow::typingUpdatesSentenceAndTables()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    QCOMPARE(window->SentenceTxt()->text(),
        QString::fromUtf8("A test with reliability .70 gives .8235 at 2.00 × its length."));
    QCOMPARE(window->LengthsTbl()->model()->columnCount(), 1);
    QCOMPARE(cell(window->LengthsTbl(), 3, 0), QStringLiteral(".8235"));

    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral("0.90"));
    QCOMPARE(window->TargetFld()->text(), QStringLiteral(".90"));
    typeInto(window->TargetFld(), QStringLiteral("\b\b\b0,90"));
    QCOMPARE(window->TargetFld()->text(), QStringLiteral(".90"));
    QCOMPARE(window->SentenceTxt()->text(),
        QString::fromUtf8("A 20-item test with reliability .70 needs 78 items (3.86 ×) to reach "
                          ".90; 78 items give .9010."));
    QTableView* lengths = window->LengthsTbl();
    QCOMPARE(header(lengths, Qt::Horizontal, 0), QStringLiteral("Items"));
    QCOMPARE(header(lengths, Qt::Horizontal, 1), QStringLiteral("Reliability"));
    QCOMPARE(header(lengths, Qt::Vertical, 0), QString::fromUtf8("½ ×"));
    QCOMPARE(cell(lengths, 0, 0), QStringLiteral("10"));
    QCOMPARE(cell(lengths, 5, 1), QStringLiteral(".9032"));
    QTableView* targets = window->TargetsTbl();
    QCOMPARE(targets->model()->rowCount(), 6);
    QCOMPARE(header(targets, Qt::Vertical, 5), QStringLiteral(".90 (your target)"));
    QCOMPARE(cell(targets, 5, 1), QStringLiteral("78"));
    QCOMPARE(cell(targets, 5, 2), QStringLiteral(".9010"));

    // Each key counts at once: one more digit in the items field.
    typeInto(window->ItemsFld(), QStringLiteral("0"));
    QVERIFY(window->SentenceTxt()->text().startsWith(
        QStringLiteral("A 200-item test with reliability .70 needs 772 items")));
}

void TestPlannerWindow::outOfRangeShowsMessageAndKeepsFields_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");

    // The masks of the reliability fields let no value of 1 or more be typed (1 gives .1);
    // the count of items is where typing leaves the range.
    const QString items = QStringLiteral("Number of items must range from 1 to 100000.");
    QTest::newRow("no items") << "0" << items;
    QTest::newRow("too many items") << "200000" << items;
}

void TestPlannerWindow::outOfRangeShowsMessageAndKeepsFields()
{
    QFETCH(QString, keys);
    QFETCH(QString, message);

    ModalCatcher catcher;
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".9"));
    QVERIFY(window->MessageTxt()->text().isEmpty());

    // Every key counts: the findings are those of the text before the last key.
    retype(window->ItemsFld(), keys.chopped(1));
    const QString sentence = window->SentenceTxt()->text();
    QTest::keyClicks(window->ItemsFld(), keys.right(1));
    QCOMPARE(window->MessageTxt()->text(), message);
    QVERIFY(window->MessageTxt()->isVisible());
    QCOMPARE(window->Announcer()->text(), message);
    for (QWidget* part : {static_cast<QWidget*>(window->SentenceTxt()),
             static_cast<QWidget*>(window->Curve()), static_cast<QWidget*>(window->LengthsTbl()),
             static_cast<QWidget*>(window->TargetsTbl())})
        QVERIFY(!part->isEnabled());
    // No box, no beep; every field keeps its text; the findings stay, greyed.
    QVERIFY(catcher.events.isEmpty());
    QCOMPARE(window->RelFld()->text(), QStringLiteral(".7"));
    QCOMPARE(window->ItemsFld()->text(), keys);
    QCOMPARE(window->TargetFld()->text(), QStringLiteral(".9"));
    QCOMPARE(window->SentenceTxt()->text(), sentence);

    // Announced as it appears, not again while it stays (a key refused at the limit has the
    // value said instead).
    window->Announcer()->announce(QStringLiteral("-"));
    QTest::keyClick(window->ItemsFld(), Qt::Key_Left);
    QTest::keyClicks(window->ItemsFld(), QStringLiteral("0"));
    QCOMPARE(window->MessageTxt()->text(), message);
    QCOMPARE(window->Announcer()->text(),
        window->ItemsFld()->text() == keys ? keys : QStringLiteral("-"));

    retype(window->ItemsFld(), QStringLiteral("40"));
    QVERIFY(window->MessageTxt()->text().isEmpty());
    QVERIFY(window->SentenceTxt()->isEnabled());
    QVERIFY(window->SentenceTxt()->text().startsWith(QStringLiteral("A 40-item test")));
}

void TestPlannerWindow::refusedKeysBeep()
{
    ModalCatcher catcher;
    auto* window = planner();
    typeInto(window->ItemsFld(), QStringLiteral("2.x"));
    QCOMPARE(window->ItemsFld()->text(), QStringLiteral("2"));
    QCOMPARE(catcher.beeps(), 2);
    typeInto(window->RelFld(), QStringLiteral(".7a"));
    QCOMPARE(window->RelFld()->text(), QStringLiteral(".7"));
    QCOMPARE(catcher.beeps(), 3);
}

void TestPlannerWindow::arrowsMoveTheMarker()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    tk::LinePlot* curve = window->Curve();
    QVERIFY(!curve->accessibleName().isEmpty());
    QVERIFY(curve->accessibleDescription().contains(QStringLiteral("20 items")));
    QSignalSpy moved(curve, &tk::LinePlot::markerMoved);
    curve->setFocus();
    // The marker starts at the current test; the curve runs to 100 items, a step of one.
    QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 21 items, reliability .7101"));
    QTest::keyClick(curve, Qt::Key_Left);
    QTest::keyClick(curve, Qt::Key_Left);
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 19 items, reliability .6891"));
    QTest::keyClick(curve, Qt::Key_End);
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 100 items, reliability .9211"));
    QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(moved.count(), 5);
    QCOMPARE(moved.last().first().toString(), QStringLiteral("100 items, reliability .9211"));
    QCOMPARE(window->Announcer()->text(), QStringLiteral("100 items, reliability .9211"));

    // The pointer reads the length under it: the middle of the plot lies past the 20 items of
    // the left fifth and short of the 80 of the right one.
    const QPointF middle(curve->width() / 2, curve->height() / 2);
    QMouseEvent move(QEvent::MouseMove, middle, curve->mapToGlobal(middle), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(curve, &move);
    const QRegularExpression reading(QStringLiteral("^(\\d+) items, reliability \\.\\d{4}$"));
    const QRegularExpressionMatch match = reading.match(curve->hoverReading());
    QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("reading: ") + curve->hoverReading()));
    QVERIFY(match.captured(1).toInt() > 20 && match.captured(1).toInt() < 80);
}

void TestPlannerWindow::tabRunsTopToBottom()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    window->RelFld()->setFocus();
    const QList<QWidget*> order{window->ItemsFld(), window->TargetFld(), window->SentenceTxt(),
        window->Curve(), window->LengthsTbl(), window->TargetsTbl(), window->RelFld()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestPlannerWindow::copyPutsThreeForms()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    // A field with a selection copies that, as fields do.
    window->ItemsFld()->selectAll();
    QTest::keyClick(window->ItemsFld(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));
    // With nothing selected, Ctrl+C in a field copies the planner, as anywhere else in it.
    QGuiApplication::clipboard()->clear();
    window->updateMenuItems();
    QVERIFY(EditCopy()->isEnabled());
    window->ItemsFld()->deselect();
    QTest::keyClick(window->ItemsFld(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);

    const QStringList lines = data->text().split(u'\n');
    QList<QStringList> rows;
    for (const QString& line : lines)
        rows << line.split(u'\t');
    QCOMPARE(rows.at(0), QStringList({"Reliability of current test", ".70"}));
    QCOMPARE(rows.at(1), QStringList({"Number of items", "20"}));
    QCOMPARE(rows.at(2), QStringList({"Target reliability", ".90"}));
    QCOMPARE(rows.at(4).join(QString()), window->SentenceTxt()->text());
    QCOMPARE(rows.at(6), QStringList({"Length", "Items", "Reliability"}));
    QCOMPARE(rows.at(7), QStringList({QString::fromUtf8("½ ×"), "10", ".5385"}));
    QCOMPARE(rows.at(12), QStringList({QString::fromUtf8("4 ×"), "80", ".9032"}));
    QCOMPARE(rows.at(14), QStringList({"Target", "Factor", "Items", "Reliability", "Length"}));
    QCOMPARE(rows.at(15), QStringList({".70", "1.00", "20", ".7000", "as is"}));
    QCOMPARE(rows.at(20), QStringList({".90 (your target)", "3.86", "78", ".9010", "longer"}));

    const QString html = data->html();
    QVERIFY(
        html.contains(QStringLiteral("<th>.90 (your target)</th><td align=\"right\">3.86</td>")));
    QVERIFY(html.contains(window->SentenceTxt()->text().toHtmlEscaped()));
    QCOMPARE(html.count(QStringLiteral("<table")), 3);

    const QImage image = qvariant_cast<QImage>(data->imageData());
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(1440, 560));
    // Not blank: the curve's blue is somewhere in it.
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; y += 2) {
        for (int x = 0; x < image.width() && !blue; x += 2)
            blue = image.pixelColor(x, y) == QColor(0x1F, 0x4E, 0x9A);
    }
    QVERIFY(blue);
}

void TestPlannerWindow::printsOnePagePdf()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("planner.pdf"));
    QVERIFY(window->printToPdf(pdf));

    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString text = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (info.isEmpty() || text.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils, tools/deps test) are needed");
    QProcess process;
    process.start(info, {pdf});
    QVERIFY(process.waitForFinished());
    const QString details = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(
        details.contains(QRegularExpression(QStringLiteral("\nPages: +1\n"))), qPrintable(details));
    process.start(text, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString words = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    QVERIFY2(words.contains(window->SentenceTxt()->text()), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral(".90 (your target) 3.86 78 .9010 longer")),
        qPrintable(words));
    QVERIFY(words.contains(QStringLiteral("Test length (items)")));
}

void TestPlannerWindow::menuEnablingFollowsTheWindowInFront()
{
    auto* calc = ::ControlWnd();
    calc->updateMenuItems();
    QVERIFY(PlannerMenuItem()->isEnabled());
    QVERIFY(!FilePrint()->isEnabled());
    QVERIFY(!EditCopy()->isEnabled());
    QVERIFY(!ControlMenuItem()->isEnabled());

    auto* window = planner();
    window->updateMenuItems();
    QVERIFY(PlannerMenuItem()->isEnabled());
    QVERIFY(FilePrint()->isEnabled());
    QVERIFY(EditCopy()->isEnabled());
    QVERIFY(ControlMenuItem()->isEnabled());

    calc->updateMenuItems();
    QVERIFY(!FilePrint()->isEnabled());
    QVERIFY(!EditCopy()->isEnabled());
}

void TestPlannerWindow::escapeAndCtrlWCloseWithoutQuitting_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestPlannerWindow::escapeAndCtrlWCloseWithoutQuitting()
{
    QFETCH(QKeySequence, key);

    auto* window = planner();
    QVERIFY(QTest::qWaitForWindowActive(window));
    typeInto(window->RelFld(), QStringLiteral(".7"));
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
    QTest::keySequence(window->RelFld(), key);
    QVERIFY(window->isClosed());
    QVERIFY(!tk::findWindow<class PlannerWnd>());
    QVERIFY(::ControlWnd()->isVisible());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(quit.count(), 0);
    // The next opening builds it afresh.
    QVERIFY(planner() != nullptr);
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 1);
}

QTEST_MAIN(TestPlannerWindow)
#include "tst_plannerwindow.moc"
