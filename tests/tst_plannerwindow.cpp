/*
 * Drives the length planner window the way a person would, through Qt Test: each private slot is a
 * case, and the _data slots feed rows to the case of the same name through QFETCH. Cases reach the
 * planner through planner(), which opens it from the calculator's menu action when none is open,
 * and type into it with real key events so that the window's per-key handling runs. The findings
 * are read back from the fields, the sentence, the tables, the accessible interfaces, the
 * clipboard and printed PDFs. PDFs are inspected with poppler's command-line tools, and a case is
 * skipped when those tools are absent. Locale changes are undone by scope guards, so later cases
 * run in the system locale again.
 */
#include "AboutWnd.h"
#include "ControlWnd.h"
#include "Label.h"
#include "LinePlot.h"
#include "LiveRegion.h"
#include "Menu.h"
#include "MenuItems.h"
#include "ModalCatcher.h"
#include "PlannerWnd.h"
#include "PushButton.h"
#include "TextField.h"
#include "Timer.h"
#include "WholeNumbers.h"
#include "WindowFixture.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QtTest>

#include <clocale>

// The length planner driven as a person drives it: real keys in its fields, the menu
// commands through the calculator and the planner.
class TestPlannerWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before any case, init before each case and cleanup after each,
    // so every case starts with only the calculator in front and no planner open.
    void initTestCase();
    void init();
    void cleanup();

    // Each _data slot builds the table of rows its namesake is run with, one run per newRow, and
    // the case reads each column back through QFETCH by its name.
    void opensFromCalculatorWithItsCase_data();
    void opensFromCalculatorWithItsCase();
    void oneWindowAtATime();
    void reopenedKeepsItsInputsUnlessTheCaseIsNewer_data();
    void reopenedKeepsItsInputsUnlessTheCaseIsNewer();
    void typingUpdatesSentenceAndTables();
    void numbersAreJoinedForTheScreen_data();
    void numbersAreJoinedForTheScreen();
    void sentenceBreaksNowhereInANumber();
    void outOfRangeShowsMessageAndKeepsFields_data();
    void outOfRangeShowsMessageAndKeepsFields();
    void refusedKeysBeepOnce_data();
    void refusedKeysBeepOnce();
    void arrowsMoveTheMarker();
    void tabRunsTopToBottom();
    void tableCellsAreReadWithTheirUnits_data();
    void tableCellsAreReadWithTheirUnits();
    void everyColumnShowsWhole_data();
    void everyColumnShowsWhole();
    void startsWithinTheScreen();
    void resizingGivesTheRoomToTheCurve();
    void copyPutsThreeForms_data();
    void copyPutsThreeForms();
    void printsOnePagePdf();
    void printsOnTheLocalesPaperWithinMargins_data();
    void printsOnTheLocalesPaperWithinMargins();
    void copyAndPrintShowTheCurveWhateverHasTheFocus();
    void ctrlPOpensThePrintDialog();
    void menuEnablingFollowsTheWindowInFront();
    void escapeAndCtrlWCloseWithoutQuitting_data();
    void escapeAndCtrlWCloseWithoutQuitting();
    void keysAfterClosingActOnTheClosingWindow();
    void plansFromDataWithTheInterval_data();
    void plansFromDataWithTheInterval();
    void typingTheReliabilityDropsTheInterval();
    void copyCarriesTheRange_data();
    void copyCarriesTheRange();
    void curveShowsTheBand();
    void printCarriesTheRange();

private:
    // The finding for alpha .7355 over 20 items, interval .6793 to .7859 and target .90. It agrees
    // with the lengthening (Spearman–Brown) arithmetic: the factor is .90 × .2645 / (.7355 × .10)
    // = 3.24, and 20 × 3.24 = 64.7, rounded up to 65. The interval's ends give factors of 2.45 and
    // 4.25, that is 49.0 and 85.0 items, shown as 50 and 85.
    static constexpr const char* kFromData
        = "With alpha .7355 (95 % interval .6793 to .7859), 20 items need 65 items to reach .90 "
          "(50 to 85 over the interval).";
    // The rows of the planner as copied: tab-separated cells, a line a row.
    static QList<QStringList> copiedRows(class PlannerWnd* window)
    {
        // Cleared first, so a copy that puts nothing leaves an empty text rather than the previous
        // copy's rows.
        QGuiApplication::clipboard()->clear();
        // The copy action is called directly rather than through a key, so the result depends
        // neither on which widget has the focus nor on a field's selection.
        window->EditCopy_Action();
        QList<QStringList> rows;
        // Split on newlines, then on tabs. A blank line becomes a one-element list holding an
        // empty string, which is what checks such as copiedRows(window).at(3) == {""} rely on.
        for (const QString& line : QGuiApplication::clipboard()->text().split(u'\n'))
            rows << line.split(u'\t');
        return rows;
    }
    // The rows of a column of pixels in the colour.
    static QList<int> rowsIn(const QImage& image, int x, const QColor& colour)
    {
        // Matches the colour exactly, so anti-aliased edge pixels that only come near it are left
        // out. The rows come out in ascending order, which lets callers take the top and the
        // bottom through first() and last().
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) == colour)
                rows << y;
        }
        return rows;
    }

    static class PlannerWnd* planner()
    {
        // An open planner is reused, so a case that calls this twice gets the same window;
        // otherwise the calculator's menu action builds one. tk::findWindow finds no planner once
        // it is closed (keysAfterClosingActOnTheClosingWindow), so a closed planner leads to a new
        // one.
        if (!tk::findWindow<class PlannerWnd>())
            ::ControlWnd()->PlannerMenuItem_Action();
        auto* window = ::PlannerWnd();
        // Only a warning: QVERIFY returns from the function it is in and so needs a void function,
        // which this pointer-returning helper is not.
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the planner did not become active");
        return window;
    }
    static void typeInto(QWidget* field, const QString& keys)
    {
        // Focus comes first so the keys arrive as a person's would. They pass through the field's
        // own key handling, so its mask can refuse them, and each accepted key updates the
        // findings at once.
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    static void retype(tk::TextField* field, const QString& keys)
    {
        field->setFocus();
        // Select-all followed by one real Backspace empties the field through its own editing. An
        // empty keys string therefore leaves the field edited and empty, which is how
        // curveShowsTheBand clears the target.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }
    static QString cell(QTableView* table, int row, int column)
    {
        // Reads the display role, the text as shown. The text with its unit is read separately
        // through Qt::AccessibleTextRole in plansFromDataWithTheInterval.
        return table->model()->index(row, column).data().toString();
    }
    static QString header(QTableView* table, Qt::Orientation orientation, int section)
    {
        return table->model()->headerData(section, orientation).toString();
    }
    // The headers and cells of a table that do not show whole: out of view, or with their
    // text wider than their room.
    static QStringList cutCells(QTableView* view)
    {
        QStringList cut;
        const QAbstractItemModel* model = view->model();
        const QHeaderView* header = view->horizontalHeader();
        const QRect room = view->viewport()->rect();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString name = model->headerData(column, Qt::Horizontal).toString();
            // A position below zero means the column has scrolled out to the left; a right edge
            // past the viewport's width means it lies out of view to the right. A header name also
            // counts as cut when its text is wider than its section.
            if (view->columnViewportPosition(column) < 0
                || view->columnViewportPosition(column) + view->columnWidth(column) > room.width()
                || QFontMetrics(header->font()).horizontalAdvance(name)
                    > header->sectionSize(column))
                cut << name;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                // A cell may carry its own font through Qt::FontRole; its width is then measured
                // in that font, otherwise in the view's font.
                const QVariant font = index.data(Qt::FontRole);
                const QString text = index.data().toString();
                const QRect cell = view->visualRect(index);
                const QFontMetrics metrics(
                    font.isValid() ? qvariant_cast<QFont>(font) : view->font());
                // The comparison is >=, so a text exactly as wide as its cell also counts as cut:
                // a cell needs at least one pixel to spare.
                if (!room.contains(cell) || metrics.horizontalAdvance(text) >= cell.width())
                    cut << name + u' ' + text;
            }
        }
        return cut;
    }
    static QImage copiedImage(QWidget* focus)
    {
        // Ctrl+C goes to the widget given, so the result shows which handler took the key. With no
        // clipboard data the image is null, and the caller's isNull check fails the case instead
        // of crashing it.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? qvariant_cast<QImage>(data->imageData()) : QImage();
    }
    // The first page of a PDF file as poppler draws it, a pixel a point; null without
    // poppler's pdftoppm.
    static QImage pageImage(const QString& pdf)
    {
        // A null image makes callers QSKIP rather than fail when poppler's tools are not
        // installed.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (tool.isEmpty())
            return {};
        QProcess process;
        // -r 72 renders 72 pixels an inch, one pixel a PostScript point, so a Letter page comes
        // out 612 × 792 pixels. -gray gives a greyscale PGM, and -singlefile with no output name
        // sends the one page to standard output.
        process.start(tool,
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                QStringLiteral("-singlefile"), pdf});
        // waitForFinished waits for its default 30 seconds. A tool that fails to start or hangs
        // gives a null image, which callers treat like a missing tool.
        if (!process.waitForFinished())
            return {};
        return QImage::fromData(process.readAllStandardOutput(), "PGM");
    }
};

void TestPlannerWindow::initTestCase()
{
    fixture::setUpLikeStartUp();
}

void TestPlannerWindow::init()
{
    // Before each case the about window is hidden and the calculator is shown and made active,
    // because menu enabling and Ctrl shortcuts act on the window in front.
    AboutWnd()->hide();
    ::ControlWnd()->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(::ControlWnd()));
}

void TestPlannerWindow::cleanup()
{
    // Every window is deleted, so what one case typed into a planner never carries into the next,
    // and planner() builds a fresh one.
    fixture::deleteAllWindows();
}

void TestPlannerWindow::opensFromCalculatorWithItsCase_data()
{
    // a, b and ab are the calculator's three fields; reliability and target are what the opened
    // planner's fields must then hold.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<QString>("target");

    // With ab filled, the planner takes it as the target, and b may stay empty.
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
    // The change with its fraction: .2 / .8.
    QTest::newRow("change a fraction") << ".40"
                                       << "1/2"
                                       << ""
                                       << ".40"
                                       << ".2500";
    // A reliability alone leaves the target empty, yet the sentence is still enabled.
    QTest::newRow("reliability alone") << ".7"
                                       << ""
                                       << ""
                                       << ".7"
                                       << "";
    // An a of 1 gives no reliability, and the .5 in ab does not become a target: both fields stay
    // empty and the sentence is disabled.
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
    // Checked first, so the window found after the trigger is one the menu action built, not one
    // left over.
    QVERIFY(!tk::findWindow<class PlannerWnd>());
    // Ctrl+L, the menu entry's key, while the calculator is in front.
    calc->updateMenuItems();
    QVERIFY(PlannerMenuItem()->isEnabled());
    // Triggering the action runs what its shortcut runs, without relying on the platform to
    // deliver Ctrl+L.
    PlannerMenuItem()->action()->trigger();
    auto* window = tk::findWindow<class PlannerWnd>();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->RelFld()->text(), reliability);
    // In no row does the item count come over from the calculator.
    QCOMPARE(window->ItemsFld()->text(), QString());
    QCOMPARE(window->TargetFld()->text(), target);
    // The sentence label is enabled exactly when a reliability came over.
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

void TestPlannerWindow::reopenedKeepsItsInputsUnlessTheCaseIsNewer_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");
    // What the person does in the calculator while the planner is closed.
    QTest::addColumn<QString>("meanwhile");
    // reopened lists the reliability, items and target fields after the planner is opened again.
    QTest::addColumn<QStringList>("reopened");

    // With the calculator's case (a .70, ab .90) unchanged, the 20 and .95 the person typed stay.
    QTest::newRow("nothing") << ".70"
                             << ""
                             << ".90"
                             << "nothing" << QStringList({".70", "20", ".95"});
    QTest::newRow("focus moved") << ".70"
                                 << ""
                                 << ".90"
                                 << "tab" << QStringList({".70", "20", ".95"});
    // The same texts are the same case.
    QTest::newRow("retyped as it was") << ".70"
                                       << ""
                                       << ".90"
                                       << "retype .70" << QStringList({".70", "20", ".95"});
    // An edited reliability makes the calculator's case newer. The planner takes .60 and .90, and
    // the typed 20 is dropped.
    QTest::newRow("reliability edited") << ".70"
                                        << ""
                                        << ".90"
                                        << "retype .60" << QStringList({".60", "", ".90"});
    // Calculating fills ab with .5714 (2 × .40 / 1.40). That result is newer, so it becomes the
    // target.
    QTest::newRow("calculated") << ".40"
                                << "2"
                                << ""
                                << "calculate" << QStringList({".40", "", ".5714"});
}

void TestPlannerWindow::reopenedKeepsItsInputsUnlessTheCaseIsNewer()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ab);
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, reopened);

    // Whatever the catcher records (a refused key shows there as "beep") must stay empty, so
    // reopening raises no box and gives no beep.
    ModalCatcher catcher;
    auto* calc = ::ControlWnd();
    calc->AFld()->setText(a);
    calc->BFld()->setText(b);
    calc->ABFld()->setText(ab);
    auto* first = planner();
    typeInto(first->ItemsFld(), QStringLiteral("20"));
    retype(first->TargetFld(), QStringLiteral(".95"));
    // Escape closes the planner. Sending the posted DeferredDelete then destroys it, so the
    // reopened planner is a new window and must take its inputs from elsewhere than the old
    // widget.
    QTest::keyClick(first->TargetFld(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 0);

    calc->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(calc));
    // Three ways of touching the calculator; the "nothing" row matches none of them and does
    // nothing.
    if (meanwhile == QLatin1String("tab")) {
        calc->AFld()->setFocus();
        QTest::keyClick(calc->AFld(), Qt::Key_Tab);
    } else if (meanwhile.startsWith(QLatin1String("retype "))) {
        // mid(7) drops "retype ", which is seven characters, and leaves the text to type, such as
        // ".70".
        retype(calc->AFld(), meanwhile.mid(7));
    } else if (meanwhile == QLatin1String("calculate")) {
        QTest::mouseClick(calc->CalcBtn(), Qt::LeftButton);
        // Checked before reopening, so the "calculated" row really tests a newer result rather
        // than an unchanged field.
        QCOMPARE(calc->ABFld()->text(), QStringLiteral(".5714"));
    }
    // Ctrl+L, the menu entry's key.
    calc->updateMenuItems();
    PlannerMenuItem()->action()->trigger();
    auto* again = tk::findWindow<class PlannerWnd>();
    QVERIFY(again);
    QCOMPARE(QStringList(
                 {again->RelFld()->text(), again->ItemsFld()->text(), again->TargetFld()->text()}),
        reopened);
    // Every row reopens with a reliability in its field, so the sentence is always enabled.
    QCOMPARE(again->SentenceTxt()->isEnabled(), true);
    QVERIFY(catcher.events.isEmpty());
}

void TestPlannerWindow::numbersAreJoinedForTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Each row gives a text as the planner words it, then the same text as shown: U+2060 WORD
    // JOINER follows a decimal separator that starts a number with no whole part, so no line can
    // break between the point and its digits.
    QTest::newRow("a reliability") << "gives .9010."
                                   << "gives .\u20609010.";
    QTest::newRow("below zero") << "from -.0412 to .9010"
                                << "from -.\u20600412 to .\u20609010";
    QTest::newRow("in brackets") << "(.40)"
                                 << "(.\u206040)";
    QTest::newRow("at the start") << ".5714"
                                  << ".\u20605714";
    QTest::newRow("a decimal comma") << "von ,40"
                                     << "von ,\u206040";
    // A point after a whole part gets no joiner, and neither does a point that ends a sentence:
    // "3.86" and "It is. 20" stay as written.
    QTest::newRow("a whole part") << "3.86 and 0.5"
                                  << "3.86 and 0.5";
    QTest::newRow("a sentence's end") << "It is. 20 items, 3 sets."
                                      << "It is. 20 items, 3 sets.";
}

void TestPlannerWindow::numbersAreJoinedForTheScreen()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // A round trip: removing the joiners from the shown text gives back the text, so copies and
    // screen readers can be handed the plain sentence.
    QCOMPARE(withNumbersKeptWhole(text), shown);
    QCOMPARE(withoutJoins(shown), text);
}

// Qt would break a line between a point and the digits after it: the sentence as shown gives
// it no chance, and what is copied from it is the sentence itself.
void TestPlannerWindow::sentenceBreaksNowhereInANumber()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    // For .70, 20 items and .90, the factor is .90 × .30 / (.70 × .10) = 3.857 and 20 × 3.857 =
    // 77.1, rounded up to 78. Those 78 items are 3.9 × the length, giving 3.9 × .70 / (1 + 2.9 ×
    // .70) = 2.73 / 3.03 = .9010.
    const QString sentence = QString::fromUtf8(
        "A 20-item test with reliability .70 needs 78 items (3.86 ×) to reach .90; 78 items "
        "give .9010.");
    QCOMPARE(window->SentenceTxt()->text(), sentence);

    // QLabel::text is not virtual, so calling it through the QLabel base gives the text held for
    // display, joiners included. The call above it gives the plain sentence.
    const QString shown = static_cast<QLabel*>(window->SentenceTxt())->text();
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    int breaks = 0;
    // Walks the line-break opportunities. at > 0 and at < size leave out the string's start and
    // end, and toNextBoundary gives -1 once past the end, which stops the loop.
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < shown.size();
         at = lines.toNextBoundary()) {
        ++breaks;
        // A failure prints the text with a bar at the offending break.
        QVERIFY2(!(shown.at(at - 1) == u'.' && shown.at(at).isDigit()),
            qPrintable(shown.left(at) + u'|' + shown.mid(at)));
    }
    // It still breaks between its words.
    QVERIFY2(breaks >= 10, qPrintable(QString::number(breaks)));
    // A screen reader hears the sentence itself.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->SentenceTxt())->text(QAccessible::Name),
        sentence);

    // Selected and copied as the label copies it.
    window->SentenceTxt()->setFocus();
    // QTRY_VERIFY keeps processing events until focus has arrived, or its default timeout passes.
    QTRY_VERIFY(window->SentenceTxt()->hasFocus());
    // The selection spans the whole shown text, joiners included, yet selectedText must hand back
    // the sentence without them.
    window->SentenceTxt()->setSelection(0, int(shown.size()));
    QGuiApplication::clipboard()->setText(window->SentenceTxt()->selectedText());
    QCOMPARE(QGuiApplication::clipboard()->text(), sentence);
}

void TestPlannerWindow::typingUpdatesSentenceAndTables()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    // .8235 is 2 × .70 / (1 + .70) = 1.40 / 1.70. With no count of items, the lengths table has
    // only two columns: the length and the reliability.
    QCOMPARE(window->SentenceTxt()->text(),
        QString::fromUtf8("A test with reliability .70 gives .8235 at 2.00 × its length."));
    QCOMPARE(window->LengthsTbl()->model()->columnCount(), 2);
    QCOMPARE(cell(window->LengthsTbl(), 3, 0), QStringLiteral("2 ×"));
    QCOMPARE(cell(window->LengthsTbl(), 3, 1), QStringLiteral(".8235"));

    typeInto(window->ItemsFld(), QStringLiteral("20"));
    // "0.90" typed key by key ends up as ".90": the field keeps its own form, without the leading
    // zero.
    typeInto(window->TargetFld(), QStringLiteral("0.90"));
    QCOMPARE(window->TargetFld()->text(), QStringLiteral(".90"));
    // \b is Backspace. Three of them remove ".90", and "0,90", typed with a decimal comma, also
    // ends up as ".90".
    typeInto(window->TargetFld(), QStringLiteral("\b\b\b0,90"));
    QCOMPARE(window->TargetFld()->text(), QStringLiteral(".90"));
    QCOMPARE(window->SentenceTxt()->text(),
        QString::fromUtf8("A 20-item test with reliability .70 needs 78 items (3.86 ×) to reach "
                          ".90; 78 items give .9010."));
    QTableView* lengths = window->LengthsTbl();
    // The rows' labels are the first column, which the header row names.
    QCOMPARE(header(lengths, Qt::Horizontal, 0), QStringLiteral("Length"));
    QCOMPARE(header(lengths, Qt::Horizontal, 1), QStringLiteral("Items"));
    QCOMPARE(header(lengths, Qt::Horizontal, 2), QStringLiteral("Reliability"));
    QVERIFY(!lengths->verticalHeader()->isVisible());
    // Half of 20 items is 10. Row 5 is 4 ×, 80 items, giving 4 × .70 / (1 + 3 × .70) = 2.80 / 3.10
    // = .9032.
    QCOMPARE(cell(lengths, 0, 0), QString::fromUtf8("½ ×"));
    QCOMPARE(cell(lengths, 0, 1), QStringLiteral("10"));
    QCOMPARE(cell(lengths, 5, 2), QStringLiteral(".9032"));
    QTableView* targets = window->TargetsTbl();
    // Six target rows, with the typed target last, marked as the person's.
    QCOMPARE(targets->model()->rowCount(), 6);
    QCOMPARE(header(targets, Qt::Horizontal, 0), QStringLiteral("Target"));
    QCOMPARE(cell(targets, 5, 0), QStringLiteral(".90 (your target)"));
    QCOMPARE(cell(targets, 5, 2), QStringLiteral("78"));
    QCOMPARE(cell(targets, 5, 3), QStringLiteral(".9010"));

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
    // The keys go in split: "0" is typed as "" and then "0", and "200000" as "20000" and then "0",
    // so the last key is the one that leaves the range.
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
    // The sentence is taken before the last key and compared after it, which shows the findings
    // still belong to the text before that key.
    const QString sentence = window->SentenceTxt()->text();
    QTest::keyClicks(window->ItemsFld(), keys.right(1));
    QCOMPARE(window->MessageTxt()->text(), message);
    QVERIFY(window->MessageTxt()->isVisible());
    QCOMPARE(window->Announcer()->text(), message);
    // The sentence, curve and both tables are disabled while the message shows.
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
    // Either outcome is allowed. If the field refused the key, its text still equals keys and the
    // announcer must have said the value; if the key was taken, the message is unchanged and the
    // "-" must remain.
    QCOMPARE(window->Announcer()->text(),
        window->ItemsFld()->text() == keys ? keys : QStringLiteral("-"));

    // A count back in range clears the message and enables the findings again.
    retype(window->ItemsFld(), QStringLiteral("40"));
    QVERIFY(window->MessageTxt()->text().isEmpty());
    QVERIFY(window->SentenceTxt()->isEnabled());
    QVERIFY(window->SentenceTxt()->text().startsWith(QStringLiteral("A 40-item test")));
}

void TestPlannerWindow::refusedKeysBeepOnce_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");

    // Each row names a field, the text typed into it first, and one key that field refuses.
    QTest::newRow("letter in the reliability") << "RelFld"
                                               << ".7"
                                               << "a";
    QTest::newRow("second point") << "RelFld"
                                  << ".7"
                                  << ".";
    // Four decimals are the most the reliability field takes, so a fifth is refused.
    QTest::newRow("fifth decimal") << "RelFld"
                                   << ".7777"
                                   << "7";
    QTest::newRow("minus in the target") << "TargetFld"
                                         << ".9"
                                         << "-";
    QTest::newRow("space in the target") << "TargetFld"
                                         << ""
                                         << " ";
    QTest::newRow("point in the items") << "ItemsFld"
                                        << "2"
                                        << ".";
    QTest::newRow("letter in the items") << "ItemsFld"
                                         << "2"
                                         << "x";
    // 100000 is the top of the range, and a seventh digit is refused.
    QTest::newRow("seventh digit") << "ItemsFld"
                                   << "100000"
                                   << "0";
}

void TestPlannerWindow::refusedKeysBeepOnce()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, key);

    ModalCatcher catcher;
    auto* window = planner();
    // The field is looked up by the name given in the row.
    auto* target = window->control<tk::TextField>(field);
    typeInto(target, before);
    QCOMPARE(target->text(), before);
    // No beep before the refused key, so the single beep afterwards comes from that key alone.
    QCOMPARE(catcher.beeps(), 0);
    QTest::keyClicks(target, key);
    QCOMPARE(target->text(), before);
    // Exactly one event, a beep: no message box comes with it.
    QCOMPARE(catcher.events, QStringList({"beep"}));
}

void TestPlannerWindow::arrowsMoveTheMarker()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    tk::LinePlot* curve = window->Curve();
    QVERIFY(!curve->accessibleName().isEmpty());
    // The description mentions the current count, so a screen reader hears which test the curve
    // starts from.
    QVERIFY(curve->accessibleDescription().contains(QStringLiteral("20 items")));
    QSignalSpy moved(curve, &tk::LinePlot::markerMoved);
    curve->setFocus();
    // The marker starts at the current test; the curve runs to 100 items, a step of one.
    QTest::keyClick(curve, Qt::Key_Right);
    // 21 items is 1.05 × 20: 1.05 × .70 / (1 + .05 × .70) = .735 / 1.035 = .7101. For 19 items it
    // is .665 / .965 = .6891, and for 100 items 3.50 / 3.80 = .9211.
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 21 items, reliability .7101"));
    QTest::keyClick(curve, Qt::Key_Left);
    QTest::keyClick(curve, Qt::Key_Left);
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 19 items, reliability .6891"));
    QTest::keyClick(curve, Qt::Key_End);
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 100 items, reliability .9211"));
    QTest::keyClick(curve, Qt::Key_Right);
    // Five keys gave five signals. The Right at 100 items, with no room left to move, still
    // reports the marker, so its reading is said again.
    QCOMPARE(moved.count(), 5);
    QCOMPARE(moved.last().first().toString(), QStringLiteral("100 items, reliability .9211"));
    QCOMPARE(window->Announcer()->text(), QStringLiteral("100 items, reliability .9211"));

    // The pointer reads the length under it: the middle of the plot lies past the 20 items of
    // the left fifth and short of the 80 of the right one.
    const QPointF middle(curve->width() / 2, curve->height() / 2);
    // sendEvent delivers the move straight to the plot's handler without passing through the
    // window system. No button is held.
    QMouseEvent move(QEvent::MouseMove, middle, curve->mapToGlobal(middle), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(curve, &move);
    // Only the form of the reading is checked; the count under the pointer depends on the plot's
    // pixels, so just its range is asserted.
    const QRegularExpression reading(QStringLiteral("^(\\d+) items, reliability \\.\\d{4}$"));
    const QRegularExpressionMatch match = reading.match(curve->hoverReading());
    QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("reading: ") + curve->hoverReading()));
    QVERIFY(match.captured(1).toInt() > 20 && match.captured(1).toInt() < 80);
}

void TestPlannerWindow::tableCellsAreReadWithTheirUnits_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("firstHeader");
    QTest::addColumn<QStringList>("spoken");

    // A reliability of .70 and a target of .90 throughout.
    QTest::newRow("lengths, 3 ×") << "20"
                                  << "LengthsTbl" << 4 << "Length"
                                  << QStringList({"3 ×", "60 items", ".8750"});
    // In the targets table the factor is heard as times and the items with their unit; the last
    // cell says whether the test gets longer.
    QTest::newRow("targets, .90") << "20"
                                  << "TargetsTbl" << 3 << "Target"
                                  << QStringList(
                                         {".90", "3.86 times", "78 items", ".9010", "longer"});
    // Half of 1 item rounds up to 1 item, read in the singular. Its reliability is that of the 1
    // item actually kept, .7000, not that of half the length (.5385).
    QTest::newRow("one item") << "1"
                              << "LengthsTbl" << 0 << "Length"
                              << QStringList({"½ ×", "1 item", ".7000"});
    // With no count, the items and reliability columns are absent, so the row has three cells.
    QTest::newRow("no count") << ""
                              << "TargetsTbl" << 3 << "Target"
                              << QStringList({".90", "3.86 times", "longer"});
    // .95 needs .95 × .30 / (.70 × .05) = 8.14 times the length; 100000 × 8.14 is past the most
    // items allowed, so the items cell says so and the reliability cell is empty.
    QTest::newRow("beyond the most items")
        << "100000"
        << "TargetsTbl" << 4 << "Target"
        << QStringList({".95", "8.14 times", "more than 100000 items", "", "longer"});
}

void TestPlannerWindow::tableCellsAreReadWithTheirUnits()
{
    QFETCH(QString, items);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, firstHeader);
    QFETCH(QStringList, spoken);

    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), items);
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    auto* view = window->control<QTableView>(table);
    // As a screen reader finds the cells: through the table's accessible interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QVERIFY(accessible);
    QAccessibleTableInterface* cells = accessible->tableInterface();
    QVERIFY(cells);
    // The accessible column count must match the spoken list, so a missing or extra column fails
    // here first.
    QCOMPARE(cells->columnCount(), spoken.size());
    QStringList heard;
    for (int column = 0; column < cells->columnCount(); ++column) {
        QAccessibleInterface* cell = cells->cellAt(row, column);
        QVERIFY(cell);
        heard << cell->text(QAccessible::Name);
    }
    QCOMPARE(heard, spoken);
    // The row's label is a cell like the others, under a header of its own.
    const QList<QAccessibleInterface*> headers
        = cells->cellAt(row, 0)->tableCellInterface()->columnHeaderCells();
    // The header's name is read before the loop below may delete its interface.
    const QString header = headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
    // Qt 6.4 makes header cells afresh for each call and leaves them to the caller; those the
    // cache keeps (an id of their own) are the cache's.
    for (QAccessibleInterface* made : headers) {
        // A uniqueId of 0 means the interface was never registered. Registering hands it to the
        // cache, and deleting it by that id frees it, so each one made afresh is freed once.
        if (QAccessible::uniqueId(made) == 0)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
    }
    QCOMPARE(headers.size(), 1);
    QCOMPARE(header, firstHeader);
}

void TestPlannerWindow::everyColumnShowsWhole_data()
{
    QTest::addColumn<QString>("items");
    QTest::newRow("no count") << "";
    QTest::newRow("20 items") << "20";
    // Three counts: none, a usual one, and the most allowed, whose cells hold the longer "more
    // than 100000 items".
    QTest::newRow("100000 items") << "100000";
}

void TestPlannerWindow::everyColumnShowsWhole()
{
    QFETCH(QString, items);

    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), items);
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    // Layout requests are posted. Sending them now lets the tables settle their column widths
    // before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QTableView* view : {window->LengthsTbl(), window->TargetsTbl()})
        QCOMPARE(cutCells(view), QStringList());
}

void TestPlannerWindow::startsWithinTheScreen()
{
    // Also run on a screen of 1920 x 1080 at a scale of 1.5: 720 lines of room.
    auto* window = planner();
    // availableGeometry leaves out task bars and docks, while frameGeometry includes the title bar
    // and borders, so the whole window must fit on the screen.
    const QRect room = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    QVERIFY2(frame.width() <= room.width() && frame.height() <= room.height(),
        qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(room.width())
                       .arg(room.height())));
    // The window starts at least at its minimum size hint, so nothing starts squeezed.
    QVERIFY(window->width() >= window->minimumSizeHint().width());
    QVERIFY(window->height() >= window->minimumSizeHint().height());
    // Maximize is offered, as the window can use the room.
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

void TestPlannerWindow::resizingGivesTheRoomToTheCurve()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    // The sizes are taken after the pending layout has run, so they are the settled ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize curve = window->Curve()->size();
    const int lengths = window->LengthsTbl()->height();
    const QPoint field = window->RelFld()->pos();

    // All 120 × 90 extra pixels must go to the curve: it grows by exactly that, while the tables'
    // height and the field's position stay as they were.
    window->resize(window->size() + QSize(120, 90));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window->Curve()->size(), curve + QSize(120, 90));
    QCOMPARE(window->LengthsTbl()->height(), lengths);
    QCOMPARE(window->RelFld()->pos(), field);

    // Not below what the rest needs: the curve shrinks, the tables keep their rows.
    window->resize(window->minimumSizeHint());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(window->Curve()->height() < curve.height());
    QCOMPARE(window->LengthsTbl()->height(), lengths);
    for (QTableView* view : {window->LengthsTbl(), window->TargetsTbl()})
        QCOMPARE(cutCells(view), QStringList());
}

void TestPlannerWindow::tabRunsTopToBottom()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    // Focus is put back on the reliability field. Each Tab goes to whatever is focused now, so the
    // chain is followed one step at a time, and the last Tab wraps round to the reliability field.
    window->RelFld()->setFocus();
    const QList<QWidget*> order{window->ItemsFld(), window->TargetFld(), window->SentenceTxt(),
        window->Curve(), window->LengthsTbl(), window->TargetsTbl(), window->RelFld()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestPlannerWindow::copyPutsThreeForms_data()
{
    QTest::addColumn<QLocale>("locale");
    // A locale with a decimal point and one with a decimal comma.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void TestPlannerWindow::copyPutsThreeForms()
{
    QFETCH(QLocale, locale);
    // Numbers go out in the locale's form, for a spreadsheet to read; the window keeps its own.
    QLocale::setDefault(locale);
    // The guard restores the system locale even when a failed check returns early from the case.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    // local(".70") gives ",70" under de_DE and ".70" under en_US.
    auto local = [&locale](QString number) { return number.replace(u'.', locale.decimalPoint()); };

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
    // Ctrl+C with nothing selected must copy the planner, not the field's empty selection.
    QTest::keyClick(window->ItemsFld(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);

    const QStringList lines = data->text().split(u'\n');
    QList<QStringList> rows;
    for (const QString& line : lines)
        rows << line.split(u'\t');
    // The copied rows: 0 to 2 hold the inputs and 4 the sentence; 6 is the lengths header with its
    // six rows, ½ × to 4 ×, in 7 to 12; 14 is the targets header with its six rows in 15 to 20.
    // Rows 3, 5 and 13 are blank.
    QCOMPARE(rows.at(0), QStringList({"Reliability of current test", local(".70")}));
    QCOMPARE(rows.at(1), QStringList({"Number of items", "20"}));
    QCOMPARE(rows.at(2), QStringList({"Target reliability", local(".90")}));
    // Texts go as written.
    QCOMPARE(rows.at(4).join(QString()), window->SentenceTxt()->text());
    QCOMPARE(rows.at(6), QStringList({"Length", "Items", "Reliability"}));
    // .5385 is ½ × .70 / (1 − ½ × .70) = .35 / .65.
    QCOMPARE(rows.at(7), QStringList({QString::fromUtf8("½ ×"), "10", local(".5385")}));
    QCOMPARE(rows.at(12), QStringList({QString::fromUtf8("4 ×"), "80", local(".9032")}));
    QCOMPARE(rows.at(14), QStringList({"Target", "Factor", "Items", "Reliability", "Length"}));
    QCOMPARE(
        rows.at(15), QStringList({local(".70"), local("1.00"), "20", local(".7000"), "as is"}));
    // "(your target)" makes this cell a label rather than a number, so its point stays as written
    // in either locale.
    QCOMPARE(rows.at(20),
        QStringList({".90 (your target)", local("3.86"), "78", local(".9010"), "longer"}));

    // The HTML says its encoding; one table holds every block, so spreadsheets put them on
    // one grid of cells; a number carries its value for LibreOffice.
    const QString html = data->html();
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QCOMPARE(html.count(QStringLiteral("<table")), 1);
    QVERIFY(html.contains(
        QStringLiteral("<tr><td>%1</td></tr>").arg(window->SentenceTxt()->text().toHtmlEscaped())));
    // Row labels, such as the 1½ × length, go out as <th> cells.
    QVERIFY(html.contains(QString::fromUtf8("<th>1½ ×</th>")));
    QVERIFY(html.contains(QStringLiteral("<th>.90 (your target)</th><td align=\"right\" "
                                         "sdval=\"3.86\" sdnum=\"1033;\">%1</td>")
                              .arg(local("3.86"))));
    // sdval always holds the value with a leading zero and a point, whatever the locale, while the
    // cell text is localized.
    QVERIFY(
        html.contains(QStringLiteral("<td align=\"right\" sdval=\"0.5385\" sdnum=\"1033;\">%1</td>")
                          .arg(local(".5385"))));
    // The window itself keeps its own form, .5385, even under de_DE.
    QCOMPARE(cell(window->LengthsTbl(), 0, 2), QStringLiteral(".5385"));

    const QImage image = qvariant_cast<QImage>(data->imageData());
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(1440, 560));
    // Not blank: the curve's blue is somewhere in it.
    bool blue = false;
    // Every second row and column is sampled, to keep the scan short.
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
    // printToPdf writes the page without showing a dialog.
    QVERIFY(window->printToPdf(pdf));

    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString text = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (info.isEmpty() || text.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils, tools/deps test) are needed");
    QProcess process;
    process.start(info, {pdf});
    QVERIFY(process.waitForFinished());
    const QString details = QString::fromUtf8(process.readAllStandardOutput());
    // Newlines on both sides of the count, so a count of 10 or more fails the match.
    QVERIFY2(
        details.contains(QRegularExpression(QStringLiteral("\nPages: +1\n"))), qPrintable(details));
    process.start(text, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    // simplified folds the spacing from -layout into single spaces, so each table row reads as
    // words with one space between them.
    const QString words = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    QVERIFY2(words.contains(window->SentenceTxt()->text()), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral(".90 (your target) 3.86 78 .9010 longer")),
        qPrintable(words));
    // The curve's axis title shows the curve is on the page.
    QVERIFY(words.contains(QStringLiteral("Test length (items)")));
}

void TestPlannerWindow::printsOnTheLocalesPaperWithinMargins_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSize>("points");

    // Letter is 8.5 × 11 inches, 612 × 792 points; A4 is 210 × 297 mm, which rounds to 595 × 842
    // points.
    const QSize letter(612, 792);
    const QSize a4(595, 842);
    QTest::newRow("en_US") << "en_US.UTF-8" << QString() << letter;
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QString() << a4;
    // The paper category alone decides, as LC_PAPER set apart from the rest does.
    QTest::newRow("de_DE, en_US paper") << "de_DE.UTF-8"
                                        << "en_US.UTF-8" << letter;
    QTest::newRow("en_US, de_DE paper") << "en_US.UTF-8"
                                        << "de_DE.UTF-8" << a4;
}

void TestPlannerWindow::printsOnTheLocalesPaperWithinMargins()
{
    QFETCH(QString, all);
    QFETCH(QString, paper);
    QFETCH(QSize, points);

    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (info.isEmpty())
        QSKIP("pdfinfo (poppler-utils, tools/deps test) is needed");
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".90"));

    // The locale as the environment would give it to the program at its start.
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    // Restores the C library's locale categories as they were, even when a check returns early.
    const auto restore = qScopeGuard([&] { std::setlocale(LC_ALL, before.constData()); });
    // setlocale gives null when the locale is not installed, and the case then fails naming it.
    QVERIFY2(std::setlocale(LC_ALL, all.toLatin1().constData()), qPrintable(all));
    if (!paper.isEmpty())
        QVERIFY2(std::setlocale(LC_PAPER, paper.toLatin1().constData()), qPrintable(paper));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("planner.pdf"));
    QVERIFY(window->printToPdf(pdf));

    QProcess process;
    process.start(info, {pdf});
    QVERIFY(process.waitForFinished());
    const QString details = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("\nPage size: +([\\d.]+) x ([\\d.]+) pts"))
              .match(details);
    QVERIFY2(size.hasMatch(), qPrintable(details));
    // pdfinfo may print fractional points (A4 is 595.28 × 841.89), so each side is rounded before
    // comparing.
    QCOMPARE(
        QSize(qRound(size.captured(1).toDouble()), qRound(size.captured(2).toDouble())), points);

    // Nothing drawn nearer an edge than 15 mm (42.5 points, a pixel each here).
    const QImage page = pageImage(pdf);
    if (page.isNull())
        QSKIP("pdftoppm (poppler-utils, tools/deps test) is needed");
    QCOMPARE(page.size(), points);
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Grey below 250 counts as ink, so near-white anti-aliasing does not widen the inked
            // area.
            if (qGray(page.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!ink.isEmpty());
    // The right and bottom margins count from the last inked pixel: width − 1 − ink.right().
    const QMargins margins(
        ink.left(), ink.top(), page.width() - 1 - ink.right(), page.height() - 1 - ink.bottom());
    for (int margin : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        QVERIFY2(margin >= 42, qPrintable(QStringLiteral("%1 points").arg(margin)));
}

void TestPlannerWindow::copyAndPrintShowTheCurveWhateverHasTheFocus()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    window->TargetFld()->deselect();
    const QImage fromField = copiedImage(window->TargetFld());
    QVERIFY(!fromField.isNull());
    QTemporaryDir folder;
    const QString fromFieldPdf = folder.filePath(QStringLiteral("field.pdf"));
    QVERIFY(window->printToPdf(fromFieldPdf));

    // The curve in the focus, its marker moved and the pointer over it: the screen shows
    // the marker and a reading, a page and a picture show the plot alone.
    tk::LinePlot* curve = window->Curve();
    // Grabbed before the curve has the focus, as the picture to compare against.
    const QImage unfocused = curve->grab().toImage();
    curve->setFocus();
    QTest::keyClick(curve, Qt::Key_Right);
    QTest::keyClick(curve, Qt::Key_Right);
    QVERIFY(window->MarkerTxt()->text().startsWith(QStringLiteral("Marker: 22 items")));
    // Focus and a moved marker must change what the screen shows.
    QVERIFY(curve->grab().toImage() != unfocused);
    const QImage fromCurve = copiedImage(curve);
    // A copy made from the curve equals one made from a field: the copied plot carries no focus,
    // marker or reading.
    QCOMPARE(fromCurve, fromField);
    const QPointF middle(curve->width() / 2, curve->height() / 2);
    QMouseEvent move(QEvent::MouseMove, middle, curve->mapToGlobal(middle), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(curve, &move);
    QVERIFY(!curve->hoverReading().isEmpty());
    QCOMPARE(copiedImage(curve), fromField);
    const QString fromCurvePdf = folder.filePath(QStringLiteral("curve.pdf"));
    QVERIFY(window->printToPdf(fromCurvePdf));

    const QImage fieldPage = pageImage(fromFieldPdf);
    if (fieldPage.isNull())
        QSKIP("pdftoppm (poppler-utils, tools/deps test) is needed");
    // The pages printed from both focus states match pixel for pixel.
    QCOMPARE(pageImage(fromCurvePdf), fieldPage);
}

void TestPlannerWindow::ctrlPOpensThePrintDialog()
{
    // Records each dialog that comes up and cancels it.
    QStringList dialogs;
    QTimer watch;
    // Polls every 10 ms. A modal dialog runs its own event loop, in which the timer still fires,
    // so the dialog is recorded and closed and the key click that opened it returns.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            const bool print = modal->inherits("QAbstractPrintDialog");
            dialogs << (print ? QStringLiteral("print: ") : QStringLiteral("other: "))
                    + modal->windowTitle();
            modal->close();
        }
    });
    watch.start(10);

    // The calculator has nothing to print: the key does nothing there.
    auto* calc = ::ControlWnd();
    QTest::keyClick(calc->AFld(), Qt::Key_P, Qt::ControlModifier);
    // Lets any dialog the key would open come up before the list is checked.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs, QStringList());

    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    QTest::keyClick(window->RelFld(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs, QStringList({"print: Length Planner"}));
    // Cancelling the dialog leaves the planner open.
    QVERIFY(tk::findWindow<class PlannerWnd>() == window);
}

void TestPlannerWindow::menuEnablingFollowsTheWindowInFront()
{
    auto* calc = ::ControlWnd();
    // With the calculator in front, the planner entry is on, while print, copy and the control
    // entry are off.
    calc->updateMenuItems();
    QVERIFY(PlannerMenuItem()->isEnabled());
    QVERIFY(!FilePrint()->isEnabled());
    QVERIFY(!EditCopy()->isEnabled());
    QVERIFY(!ControlMenuItem()->isEnabled());

    auto* window = planner();
    // With the planner in front, all four entries are on.
    window->updateMenuItems();
    QVERIFY(PlannerMenuItem()->isEnabled());
    QVERIFY(FilePrint()->isEnabled());
    QVERIFY(EditCopy()->isEnabled());
    QVERIFY(ControlMenuItem()->isEnabled());

    // Enabling is worked out again for each window, so the calculator's call turns print and copy
    // off again.
    calc->updateMenuItems();
    QVERIFY(!FilePrint()->isEnabled());
    QVERIFY(!EditCopy()->isEnabled());
}

void TestPlannerWindow::escapeAndCtrlWCloseWithoutQuitting_data()
{
    // Both ways of closing the planner must leave the program running.
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestPlannerWindow::escapeAndCtrlWCloseWithoutQuitting()
{
    QFETCH(QKeySequence, key);

    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    const QPointer<class PlannerWnd> closing = window;
    // The key comes from the running event loop, as a person's does. The loop ends with a
    // code of this case's own once the closed planner is gone: a quit asked for on the way
    // would have ended it before, with another.
    QTimer::singleShot(0, window, [&] { QTest::keySequence(window->RelFld(), key); });
    // destroyed fires during the deletion itself; the zero timer exits only after that deletion
    // event has finished.
    connect(window, &QObject::destroyed, this,
        [] { QTimer::singleShot(0, [] { QCoreApplication::exit(7); }); });
    QTimer guard;
    guard.setSingleShot(true);
    // Exits with 99 after five seconds if the planner is never destroyed, so a hang fails the case
    // instead of blocking it.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(closing.isNull());
    auto* calc = tk::findWindow<class ControlWnd>();
    QVERIFY(calc);
    // The calculator is still there and visible, which shows that closing the planner did not quit
    // the program.
    QVERIFY(calc->isVisible());
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 0);
    // The next opening builds it afresh.
    QVERIFY(planner() != nullptr);
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 1);
}

void TestPlannerWindow::keysAfterClosingActOnTheClosingWindow()
{
    // Escape and a quick key: the key is on its way before the closed planner is deleted. It
    // acts on that planner, as does a marker key, and no new planner is built.
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".7"));
    typeInto(window->ItemsFld(), QStringLiteral("2"));
    const QPointer<class PlannerWnd> closing = window;
    QTest::keyClick(window->ItemsFld(), Qt::Key_Escape);
    // isClosed turns true at once, but the widget lives on until its deferred deletion.
    QVERIFY(window->isClosed());
    QTest::keyClicks(window->ItemsFld(), QStringLiteral("5"));
    // The "2" typed earlier and this "5" make 25.
    QCOMPARE(window->ItemsFld()->text(), QStringLiteral("25"));
    QVERIFY(window->SentenceTxt()->text().startsWith(QStringLiteral("A 25-item test")));
    QTest::keyClick(window->Curve(), Qt::Key_Right);
    // 26 items is 1.04 × 25: 1.04 × .70 / (1 + .04 × .70) = .728 / 1.028 = .7082.
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: 26 items, reliability .7082"));
    // findWindow skips the closed planner while countWindows still counts it, so planner() called
    // here would build a new one.
    QVERIFY(!tk::findWindow<class PlannerWnd>());
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 1);
    // Sending the deferred delete now destroys the closed planner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());
    QCOMPARE(fixture::countWindows<class PlannerWnd>(), 0);
}

void TestPlannerWindow::plansFromDataWithTheInterval_data()
{
    QTest::addColumn<QString>("typedTarget");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("sentence");

    // The finding needs a target: none typed, .90.
    QTest::newRow("no target typed") << ""
                                     << ".90" << kFromData;
    // The .75 row's numbers: the factor is .75 × .2645 / (.7355 × .25) = 1.079, 21.6 rounded up to
    // 22. The lower end gives 1.416, 28.3 up to 29. The upper end, .7859, already exceeds .75, and
    // its factor .817 needs 17 items, fewer than the 20 the test has.
    QTest::newRow("target kept")
        << ".75"
        << ".75"
        << "With alpha .7355 (95 % interval .6793 to .7859), 20 items need 22 items to reach .75 "
           "(17 to 29 over the interval; at its upper end the 20 items already reach it).";
}

void TestPlannerWindow::plansFromDataWithTheInterval()
{
    QFETCH(QString, typedTarget);
    QFETCH(QString, target);
    QFETCH(QString, sentence);

    auto* window = planner();
    // Different values are typed first, so the checks show that planFromData overwrites the
    // reliability and the items.
    typeInto(window->RelFld(), QStringLiteral(".5"));
    typeInto(window->ItemsFld(), QStringLiteral("7"));
    typeInto(window->TargetFld(), typedTarget);
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    QCOMPARE(window->RelFld()->text(), QStringLiteral(".7355"));
    QCOMPARE(window->ItemsFld()->text(), QStringLiteral("20"));
    QCOMPARE(window->TargetFld()->text(), target);
    QVERIFY(window->hasInterval());
    QCOMPARE(window->SentenceTxt()->text(), sentence);
    QVERIFY(window->SentenceTxt()->isEnabled());

    // The targets table carries the range after the items, each end heard as items.
    QTableView* targets = window->TargetsTbl();
    QCOMPARE(header(targets, Qt::Horizontal, 3), QStringLiteral("From"));
    QCOMPARE(header(targets, Qt::Horizontal, 4), QStringLiteral("To"));
    QCOMPARE(cell(targets, 3, 0), QStringLiteral(".90"));
    // 65 items come from 3.24 × 20, and 50 and 85 from the interval's ends, as in kFromData.
    QCOMPARE(cell(targets, 3, 2), QStringLiteral("65"));
    QCOMPARE(cell(targets, 3, 3), QStringLiteral("50"));
    QCOMPARE(cell(targets, 3, 4), QStringLiteral("85"));
    // The accessible text adds the unit that the display leaves off.
    QCOMPARE(targets->model()->index(3, 3).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("50 items"));
    // The lengths table: the reliabilities at the interval's ends, no unit.
    QTableView* lengths = window->LengthsTbl();
    QCOMPARE(header(lengths, Qt::Horizontal, 3), QStringLiteral("From"));
    // Both ends are on the 2 × row: 2 × .6793 / 1.6793 = .8090 and 2 × .7859 / 1.7859 = .8801.
    QCOMPARE(cell(lengths, 3, 3), QStringLiteral(".8090"));
    QCOMPARE(cell(lengths, 3, 4), QStringLiteral(".8801"));
    QCOMPARE(lengths->model()->index(3, 4).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral(".8801"));
    QVERIFY(cutCells(targets).isEmpty());
    QVERIFY(cutCells(lengths).isEmpty());

    // Once the window has come up, a screen reader hears the finding with its range.
    QVERIFY(window->FindingTimer()->isActive());
    window->FindingTimer_Action();
    QCOMPARE(window->Announcer()->text(), sentence);

    // Without a count of items, the range is in factors, heard as times.
    window->planFromData(
        QStringLiteral(".7355"), 0, QStringLiteral(".6793"), QStringLiteral(".7859"));
    QCOMPARE(window->ItemsFld()->text(), QString());
    QCOMPARE(header(targets, Qt::Horizontal, 2), QStringLiteral("From"));
    QCOMPARE(cell(targets, 3, 2), QStringLiteral("2.45"));
    QCOMPARE(targets->model()->index(3, 3).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("4.25 times"));
}

void TestPlannerWindow::typingTheReliabilityDropsTheInterval()
{
    auto* window = planner();
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    QCOMPARE(window->SentenceTxt()->text(), QString::fromLatin1(kFromData));
    // The items and the target typed anew keep it: alpha is still the data's.
    retype(window->ItemsFld(), QStringLiteral("20"));
    retype(window->TargetFld(), QStringLiteral(".90"));
    QVERIFY(window->hasInterval());
    QCOMPARE(window->SentenceTxt()->text(), QString::fromLatin1(kFromData));
    // The same case again from the data window keeps it too.
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    QCOMPARE(window->SentenceTxt()->text(), QString::fromLatin1(kFromData));

    // One key in the reliability makes it a typed value: no interval, and the finding, the
    // tables and the curve as without one.
    window->RelFld()->setFocus();
    // End, then Backspace, removes the last digit: .7355 becomes .735.
    QTest::keyClick(window->RelFld(), Qt::Key_End);
    QTest::keyClick(window->RelFld(), Qt::Key_Backspace);
    QCOMPARE(window->RelFld()->text(), QStringLiteral(".735"));
    QVERIFY(!window->hasInterval());
    // .90 × .265 / (.735 × .10) = 3.245, shown as 3.24, and 20 × 3.245 = 64.9, rounded up to 65.
    // Those 65 items are 3.25 ×, giving 2.389 / 2.654 = .9001.
    QCOMPARE(window->SentenceTxt()->text(),
        QString::fromUtf8("A 20-item test with reliability .735 needs 65 items (3.24 ×) to "
                          "reach .90; 65 items give .9001."));
    // Without the interval, the targets table has 5 columns and the lengths table 3; with it, the
    // copied headers show 7 and 5.
    QCOMPARE(window->TargetsTbl()->model()->columnCount(), 5);
    QCOMPARE(window->LengthsTbl()->model()->columnCount(), 3);
    QVERIFY(!window->Curve()->hasBand());
    // Typing the same value back is still typed.
    QTest::keyClick(window->RelFld(), Qt::Key_5);
    QVERIFY(!window->hasInterval());
    QVERIFY(window->SentenceTxt()->text().startsWith(QStringLiteral("A 20-item test")));
    // Row 3 is blank because no interval rows are copied.
    QCOMPARE(copiedRows(window).at(3), QStringList{QString()});
    // Planned from the data again with the texts the fields already hold: the interval again.
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    QCOMPARE(window->SentenceTxt()->text(), QString::fromLatin1(kFromData));
}

void TestPlannerWindow::copyCarriesTheRange_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void TestPlannerWindow::copyCarriesTheRange()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    auto local = [&locale](QString number) { return number.replace(u'.', locale.decimalPoint()); };

    auto* window = planner();
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    const QList<QStringList> rows = copiedRows(window);
    // The interval rows take rows 3 and 4, which moves every later row down by two compared with
    // copyPutsThreeForms.
    QCOMPARE(rows.at(0), QStringList({"Reliability of current test", local(".7355")}));
    QCOMPARE(rows.at(3), QStringList({"Lower end of 95 % interval", local(".6793")}));
    QCOMPARE(rows.at(4), QStringList({"Upper end of 95 % interval", local(".7859")}));
    QCOMPARE(rows.at(6).join(QString()), QString::fromLatin1(kFromData));
    QCOMPARE(rows.at(8), QStringList({"Length", "Items", "Reliability", "From", "To"}));
    // The 2 × row: 40 items and 2 × .7355 / 1.7355 = .8476.
    QCOMPARE(rows.at(12),
        QStringList(
            {QString::fromUtf8("2 ×"), "40", local(".8476"), local(".8090"), local(".8801")}));
    QCOMPARE(rows.at(16),
        QStringList({"Target", "Factor", "Items", "From", "To", "Reliability", "Length"}));
    // 65 items are 3.25 ×, and 3.25 × .7355 / (1 + 2.25 × .7355) = 2.390 / 2.655 = .9004.
    QCOMPARE(rows.at(22),
        QStringList(
            {".90 (your target)", local("3.24"), "65", "50", "85", local(".9004"), "longer"}));

    // In the HTML the ends are numbers with their values, a minus kept.
    QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY(
        html.contains(QStringLiteral("<td align=\"right\" sdval=\"65\" sdnum=\"1033;\">65</td>"
                                     "<td align=\"right\" sdval=\"50\" sdnum=\"1033;\">50</td>"
                                     "<td align=\"right\" sdval=\"85\" sdnum=\"1033;\">85</td>")));
    QVERIFY(html.contains(
        QStringLiteral("<td>Upper end of 95 % interval</td><td align=\"right\" sdval=\"0.7859\" "
                       "sdnum=\"1033;\">%1</td>")
            .arg(local(".7859"))));
    // A lower end below zero: t(1 − r) / (r(1 − t)) is negative when r is below zero, so no length
    // reaches the target, and a "never" cell is expected.
    window->planFromData(
        QStringLiteral(".20"), 10, QStringLiteral("-.0412"), QStringLiteral(".39"));
    QCOMPARE(
        copiedRows(window).at(3), QStringList({"Lower end of 95 % interval", local("-.0412")}));
    html = QGuiApplication::clipboard()->mimeData()->html();
    // sdval gives the value with a zero after the minus: "-0.0412".
    QVERIFY(html.contains(
        QStringLiteral("sdval=\"-0.0412\" sdnum=\"1033;\">%1</td>").arg(local("-.0412"))));
    QVERIFY(html.contains(QStringLiteral("<td>never</td>")));
}

void TestPlannerWindow::curveShowsTheBand()
{
    auto* window = planner();
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    const QColor band = tk::LinePlot::bandColor();
    // The same curve colour that copyPutsThreeForms looks for in the copied image.
    const QColor curve(0x1F, 0x4E, 0x9A);
    QVERIFY(window->Curve()->accessibleDescription().contains(
        QStringLiteral("A band spans the curves of the 95 % interval, .6793 to .7859.")));
    // Without a target no line or label lies over the band (the band does not depend on the
    // target).
    retype(window->TargetFld(), QString());
    QVERIFY(window->hasInterval());
    // Rendered off screen at a fixed size, so the column positions below always fall on the same
    // scale.
    const QImage with = window->Curve()->image(QSize(720, 280), 1);
    // Columns right of the current test's label: where the curve is drawn, the band lies
    // above and below it.
    int columns = 0;
    // Thirteen columns, 300 to 600 in steps of 25; a column without curve pixels is skipped.
    for (int x = 300; x <= 600; x += 25) {
        const QList<int> line = rowsIn(with, x, curve);
        const QList<int> filled = rowsIn(with, x, band);
        if (line.isEmpty())
            continue;
        ++columns;
        QVERIFY2(!filled.isEmpty(), qPrintable(QString::number(x)));
        // Image rows count downwards, so band pixels with a smaller row lie above the topmost
        // curve pixel and those with a larger row lie below the lowest one.
        QVERIFY2(filled.first() < line.first() && filled.last() > line.last(),
            qPrintable(QString::number(x)));
    }
    QVERIFY(columns > 0);

    // Typed, there is no interval and no band.
    retype(window->RelFld(), QStringLiteral(".7355"));
    const QImage without = window->Curve()->image(QSize(720, 280), 1);
    // Every column of the image is checked for band pixels.
    for (int x = 0; x < without.width(); ++x)
        QVERIFY2(rowsIn(without, x, band).isEmpty(), qPrintable(QString::number(x)));
    QVERIFY(!window->Curve()->accessibleDescription().contains(QStringLiteral("band")));
}

void TestPlannerWindow::printCarriesTheRange()
{
    auto* window = planner();
    window->planFromData(
        QStringLiteral(".7355"), 20, QStringLiteral(".6793"), QStringLiteral(".7859"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("planner.pdf"));
    QVERIFY(window->printToPdf(pdf));
    const QString text = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils, tools/deps test) is needed");
    QProcess process;
    process.start(text, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    const QString words = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    QVERIFY2(words.contains(QString::fromLatin1(kFromData)), qPrintable(words));
    // The printed inputs list the interval's ends, each after a colon.
    QVERIFY2(
        words.contains(QStringLiteral("Lower end of 95 % interval: .6793")), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("Target Factor Items From To Reliability Length")),
        qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral(".90 (your target) 3.24 65 50 85 .9004 longer")),
        qPrintable(words));
    // The 2 × row as printed: its reliability, then the reliabilities at the interval's two ends.
    QVERIFY2(words.contains(QStringLiteral("40 .8476 .8090 .8801")), qPrintable(words));
}

// QTEST_MAIN supplies main: it makes the application object and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestPlannerWindow)
#include "tst_plannerwindow.moc"
