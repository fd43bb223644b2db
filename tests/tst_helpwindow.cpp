/*
 * Drives the calculator's help window through what a user or screen reader can reach, using Qt
 * Test. Each test starts the program as the fixture sets it up, fires the splash timer so the
 * calculator appears, and opens help by pressing the calculator's "?" button. The private helpers
 * share that path: startCalculator builds the default view and hands over from the splash,
 * openHelp clicks the button and looks up the help window, and helpWindowCount counts help windows
 * not yet closed. Other tests check the help text itself against the program's menu items, version
 * and calculate() results. initTestCase must run first so the catcher exists, and cleanup deletes
 * every window after each test so each one starts with none.
 */
#include "AboutWnd.h"
#include "ControlWnd.h"
#include "DataWnd.h"
#include "HelpText.h"
#include "Menu.h"
#include "MenuItems.h"
#include "ModalCatcher.h"
#include "ProductVersion.h"
#include "PushButton.h"
#include "Qwindow.h"
#include "SpearmanBrown.h"
#include "Startup.h"
#include "TextArea.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

// The help window and its text: opened by a press on the calculator's "?" button, one at a
// time, ended by closing it.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void helpTextIsCrLfAscii();
    void itemDataSectionNamesWhatTheProgramShows();
    void helpExamplesAgreeWithTheCalculation();
    void pressOnQuestionMarkOpensOneHelpWindow();
    void otherActivations_data();
    void otherActivations();
    void helpWindowTakesTheKeys();
    void keysCloseHelp_data();
    void keysCloseHelp();
    void editsLastUntilClose();
    void secondCloseRequestMakesNoWindow();
    void titleMenusAndCommands();
    void eventsPassThrough_data();
    void eventsPassThrough();
    void textAreaFillsContent_data();
    void textAreaFillsContent();
    void smallWindowScrollsToTheEnd();
    void rebuiltWindowKeepsScrollBarPalette();

private:
    static qsizetype helpWindowCount();
    static class ControlWnd* startCalculator();
    static tk::Window* openHelp();
    static QString shownHelpText();
    static void resizeContent(tk::Window* window, const QSize& size);

    // Collects messages that would have appeared as modal dialogs; cleanup takes and empties them
    // after each test, so a test fails if it raised any.
    std::unique_ptr<ModalCatcher> m_catcher;
};

qsizetype TestHelpWindow::helpWindowCount()
{
    qsizetype count = 0;
    for (tk::Window* window : fixture::openWindows())
        count += dynamic_cast<class Qwindow*>(window) && !window->isClosed();
    return count;
}

// Starts as the program does and lets the splash hand over to the calculator.
class ControlWnd* TestHelpWindow::startCalculator()
{
    MakeDefaultView();
    // Fires the splash window's timer by hand instead of waiting for it, so the calculator is up
    // at once; callers check the result for null.
    fixture::fireTimer(AboutWnd()->Timer1());
    return tk::findWindow<class ControlWnd>();
}

tk::Window* TestHelpWindow::openHelp()
{
    class ControlWnd* calc = startCalculator();
    if (!calc)
        return nullptr;
    // Clicks the "?" button on the calculator the splash just handed over to; the window found
    // afterwards is returned, or nothing if no calculator came up.
    QTest::mouseClick(calc->Qbtn(), Qt::LeftButton);
    return tk::findWindow<class Qwindow>();
}

// The help text as the text area holds it: one break per line, none after the last.
QString TestHelpWindow::shownHelpText()
{
    QString text = helpText();
    // The area uses LF breaks, and chop(1) drops the LF left from the trailing CRLF that
    // helpTextIsCrLfAscii requires, so "a\r\nb\r\n" becomes "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.chop(1);
    return text;
}

void TestHelpWindow::resizeContent(tk::Window* window, const QSize& size)
{
    // Keeps the frame and menu difference between window and content: a 400x300 window with
    // 400x280 content, asked for 300x200 content, is resized to 300x220.
    window->resize(size + window->size() - window->content()->size());
}

void TestHelpWindow::initTestCase()
{
    fixture::setUpLikeStartUp();
    // Made after the start-up set-up and kept for the whole run, so every test's messages pass
    // through the same catcher.
    m_catcher = std::make_unique<ModalCatcher>();
}

void TestHelpWindow::cleanup()
{
    fixture::deleteAllWindows();
    // Every test must end with no windows, so the next test's findWindow calls see only what that
    // test built.
    QVERIFY(fixture::openWindows().isEmpty());
    const QStringList messages = m_catcher->takeMessages();
    // All messages caught during the test are joined, one per line, into the failure text.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

void TestHelpWindow::helpTextIsCrLfAscii()
{
    QVERIFY(helpText().endsWith(QStringLiteral("\r\n")));
    QString bare = helpText();
    // With every CRLF pair removed, no lone CR or LF may remain, so each line break is exactly
    // CRLF.
    bare.remove(QStringLiteral("\r\n"));
    QVERIFY(!bare.contains(QLatin1Char('\r')));
    QVERIFY(!bare.contains(QLatin1Char('\n')));
    for (QChar c : helpText())
        QVERIFY2(c.unicode() < 128, qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16)));

    // The formula and the way to cite the program, with the version a reader has.
    QVERIFY(helpText().contains(QStringLiteral("Rest = (k * Rxx) / (1 + (k - 1) * Rxx)")));
    const QString citation = QStringLiteral("Quendle (Version %1) [Computer software]")
                                 .arg(QString::fromLatin1(product::kShortVersion));
    QVERIFY2(helpText().contains(citation), qPrintable(citation));
}

// The help's item data section names the menu item, its key and the data window's parts as
// the program shows them (in ASCII: three points for the ellipsis).
void TestHelpWindow::itemDataSectionNamesWhatTheProgramShows()
{
    QString item = FileOpenData()->text();
    // The menu item's text uses the single ellipsis character, which the ASCII-only help spells as
    // three points.
    item.replace(QStringLiteral("…"), QStringLiteral("..."));
    const QString named
        = QStringLiteral("%1 (File menu, %2)").arg(item, FileOpenData()->commandKey());
    QVERIFY2(helpText().contains(named), qPrintable(named));
    QVERIFY(helpText().contains(QStringLiteral("Ctrl+V in the data window")));
    // The leading :: calls the global accessor, not the class of the same name; the window it
    // gives is closed at the end and deleted by cleanup.
    auto* window = ::DataWnd();
    QVERIFY(helpText().contains(
        window->PlanBtn()->text() + QStringLiteral(" opens the Length Planner")));
    window->close();
}

void TestHelpWindow::helpExamplesAgreeWithTheCalculation()
{
    // The lengthening the examples put in words, as the factor typed into the change field.
    const std::map<QString, QString> factors{{QStringLiteral("doubled"), QStringLiteral("2")},
        {QStringLiteral("tripled"), QStringLiteral("3")},
        {QStringLiteral("halved"), QStringLiteral(".5")}};
    const auto factorOf = [&factors](const QString& words) {
        const auto found = factors.find(words);
        // Returns an empty string for words not in the map, which the following QVERIFY2 reports
        // by printing the words.
        return found == factors.end() ? QString() : found->second;
    };

    // A reliability and a change in length give the new reliability.
    const QRegularExpressionMatch forward
        = QRegularExpression(QStringLiteral("reliability of a test is (\\.\\d+) and the test is "
                                            "(\\w+) in length, the estimated new reliability is "
                                            "(\\.\\d+)"))
              .match(helpText());
    QVERIFY2(forward.hasMatch(), "the first worked example is not in the help text");
    const QString factor = factorOf(forward.captured(2));
    QVERIFY2(!factor.isEmpty(), qPrintable(forward.captured(2)));
    const CalcOutcome estimated
        = calculate(forward.captured(1).toStdString(), factor.toStdString(), "");
    QCOMPARE(estimated.field, ResultField::ABFld);
    QCOMPARE(QString::fromStdString(estimated.text), forward.captured(3));

    // Two reliabilities give the change in length needed; the help says it in words, so the
    // factor shown must round to the one the words name.
    const QRegularExpressionMatch backward
        = QRegularExpression(QStringLiteral("current reliability is (\\.\\d+) and the desired "
                                            "reliability is (\\.\\d+), then the test \\w+ be "
                                            "(\\w+) in length"))
              .match(helpText());
    QVERIFY2(backward.hasMatch(), "the second worked example is not in the help text");
    const QString needed = factorOf(backward.captured(3));
    QVERIFY2(!needed.isEmpty(), qPrintable(backward.captured(3)));
    const CalcOutcome change
        = calculate(backward.captured(1).toStdString(), "", backward.captured(2).toStdString());
    QCOMPARE(change.field, ResultField::BFld);
    bool number = false;
    const double shown = QString::fromStdString(change.text).toDouble(&number);
    QVERIFY2(number, change.text.c_str());
    // The shown factor must lie within 0.05 of the named one: 1.98 passes for "doubled", 2.06
    // fails.
    QVERIFY2(qAbs(shown - needed.toDouble()) < 0.05, change.text.c_str());
}

void TestHelpWindow::pressOnQuestionMarkOpensOneHelpWindow()
{
    class ControlWnd* calc = startCalculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());
    // No help window exists before the press.
    QVERIFY(!tk::findWindow<class Qwindow>());

    // The press alone opens it; the release comes after.
    QTest::mousePress(calc->Qbtn(), Qt::LeftButton);
    // Looked up before the release, so the press alone must have built and shown it.
    tk::Window* help = tk::findWindow<class Qwindow>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QTest::mouseRelease(calc->Qbtn(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // After the release and any pending events there is still exactly one help window.
    QCOMPARE(helpWindowCount(), 1);
    QTRY_VERIFY(help->isActiveWindow());

    // Another click brings the same window back to the front.
    calc->activateWindow();
    QTRY_VERIFY(calc->isActiveWindow());
    QTest::mouseClick(calc->Qbtn(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The same pointer is found, so the click reused the open window rather than building a
    // second.
    QCOMPARE(tk::findWindow<class Qwindow>(), help);
    QCOMPARE(helpWindowCount(), 1);
    QVERIFY(help->isVisible());
    QTRY_VERIFY(help->isActiveWindow());
}

void TestHelpWindow::otherActivations_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("opens");
    // clang-format off
    QTest::newRow("space key")           << QStringLiteral("space")      << false;
    QTest::newRow("click()")             << QStringLiteral("click")      << false;
    QTest::newRow("animateClick()")      << QStringLiteral("animate")    << false;
    QTest::newRow("accessibility press") << QStringLiteral("accessible") << true;
    QTest::newRow("F1")                  << QStringLiteral("F1")         << true;
    // clang-format on
}

void TestHelpWindow::otherActivations()
{
    QFETCH(QString, way);
    QFETCH(bool, opens);

    class ControlWnd* calc = startCalculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());
    tk::PushButton* button = calc->Qbtn();
    // Counts clicked signals so every way except F1 can be checked to complete exactly one click.
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    if (way == QLatin1String("space")) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else if (way == QLatin1String("click")) {
        button->click();
    } else if (way == QLatin1String("accessible")) {
        // What a screen reader or switch user gets: the button named Help, with a press.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Help"));
        QCOMPARE(
            accessible->text(QAccessible::Description), QStringLiteral("Opens the help window"));
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Performs the accessibility framework's press action, as an assistive tool would, after
        // checking the role, name and description it would announce.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (way == QLatin1String("F1")) {
        // F1 goes to the calculator's window handle, not the button, so the button need not have
        // focus; its click count is not checked.
        QTest::keyClick(calc->windowHandle(), Qt::Key_F1);
    } else {
        // The remaining row, "animate", lands here; animateClick emits clicked after a short
        // delay, which the QTRY_COMPARE below waits out.
        button->animateClick();
    }
    QCOMPARE(button->text(), QStringLiteral("?"));
    // The button completes its click whichever way it is pressed.
    if (way != QLatin1String("F1"))
        QTRY_COMPARE(clicks.count(), 1);
    QCoreApplication::processEvents();
    // Zero or one help window according to the row's opens column.
    QCOMPARE(helpWindowCount(), opens ? 1 : 0);
    if (opens)
        QVERIFY(tk::findWindow<class Qwindow>()->isVisible());
}

void TestHelpWindow::helpWindowTakesTheKeys()
{
    auto* help = static_cast<class Qwindow*>(openHelp());
    QVERIFY(help);
    QTRY_VERIFY(help->isActiveWindow());
    tk::TextArea* area = help->StaticText2();
    // The text area has focus as soon as the window is active, with no click needed.
    QCOMPARE(QApplication::focusWidget(), area);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Quendle Information"));

    // Scrolling keys work at once.
    resizeContent(help, QSize(300, 200));
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(area, Qt::Key_PageDown);
    const int paged = bar->value();
    // Page Down must move off the top, and Ctrl+End must then go further, to the very end of the
    // text.
    QVERIFY(paged > 0);
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(area->textCursor().atEnd());
    QVERIFY(bar->value() > paged);
}

void TestHelpWindow::keysCloseHelp_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestHelpWindow::keysCloseHelp()
{
    QFETCH(QKeySequence, key);

    const QPointer<tk::Window> help = openHelp();
    QVERIFY(help);
    QTRY_VERIFY(help->isActiveWindow());
    // Sent to the window handle, as a real key press from the platform would arrive.
    QTest::keySequence(help->windowHandle(), key);
    // The window may be deleted at once or only marked closed; after deferred deletions run, the
    // pointer must be null either way.
    QVERIFY(help.isNull() || help->isClosed());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull());
    QCOMPARE(helpWindowCount(), 0);
    // The calculator stays.
    QVERIFY(tk::findWindow<class ControlWnd>());
}

void TestHelpWindow::editsLastUntilClose()
{
    tk::Window* first = openHelp();
    QVERIFY(first);
    tk::TextArea* area = static_cast<class Qwindow*>(first)->StaticText2();
    QCOMPARE(area->toPlainText(), shownHelpText());

    area->setFocus();
    // The area accepts typing: "Noted" adds exactly five characters, checked next.
    QTest::keyClicks(area, QStringLiteral("Noted"));
    QVERIFY(area->toPlainText().contains(QStringLiteral("Noted")));
    QCOMPARE(area->toPlainText().size(), shownHelpText().size() + 5);

    // The QPointer turns null when the window is destroyed, which is checked after deferred
    // deletions run.
    const QPointer<tk::Window> closed = first;
    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(!tk::findWindow<class Qwindow>());

    auto* calc = tk::findWindow<class ControlWnd>();
    QVERIFY(calc);
    QTest::mouseClick(calc->Qbtn(), Qt::LeftButton);
    auto* again = tk::findWindow<class Qwindow>();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    // The reopened window shows the original text again, so the typed edit is gone with the closed
    // window.
    QCOMPARE(again->StaticText2()->toPlainText(), shownHelpText());
    QCOMPARE(helpWindowCount(), 1);
}

void TestHelpWindow::secondCloseRequestMakesNoWindow()
{
    // Closed (Ctrl+W), with the window manager's close request from the title bar's button
    // on its way: the request reaches the window before its deletion, acts on it and builds
    // none.
    const QPointer<tk::Window> help = openHelp();
    QVERIFY(help);
    QWindow* handle = help->windowHandle();
    QVERIFY(handle);
    QVERIFY(help->close());
    QVERIFY(help->isClosed());
    // A QCloseEvent sent straight to the platform window stands for the title bar's close request.
    QCloseEvent request;
    QCoreApplication::sendEvent(handle, &request);
    QCOMPARE(helpWindowCount(), 0);
    // helpWindowCount ignores the closed window, while countWindows still sees the one object
    // awaiting deletion, so the request built no new window.
    QCOMPARE(fixture::countWindows<class Qwindow>(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull());
    // After deferred deletion no help window object remains at all.
    QCOMPARE(fixture::countWindows<class Qwindow>(), 0);
}

void TestHelpWindow::titleMenusAndCommands()
{
    auto* help = static_cast<class Qwindow*>(openHelp());
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Quendle Information"));
    // The help window shows the application's shared menu bar model, not one of its own.
    QCOMPARE(help->menuBarModel(), static_cast<tk::MenuBar*>(Menu()));
    QVERIFY(help->menuWidget());
    QVERIFY(help->menuWidget()->isVisible());

    // Copy is taken as handled, and does nothing: neither the text nor the clipboard change.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString before = QStringLiteral("on the clipboard before Copy");
    clipboard->setText(before);
    tk::TextArea* area = help->StaticText2();
    area->selectAll();
    QVERIFY(area->textCursor().hasSelection());
    // runMenuHandler gives an optional result; the value true means the window reports EditCopy as
    // handled.
    QCOMPARE(help->runMenuHandler(QStringLiteral("EditCopy")), std::optional<bool>(true));
    // Lets any queued clipboard change arrive before the clipboard is compared.
    QCoreApplication::processEvents();
    QCOMPARE(area->toPlainText(), shownHelpText());
    QCOMPARE(clipboard->text(), before);
}

void TestHelpWindow::eventsPassThrough_data()
{
    // A true key column sends a key press to the window, false a mouse press.
    QTest::addColumn<bool>("key");
    // clang-format off
    QTest::newRow("key press") << true;
    QTest::newRow("mouse press") << false;
    // clang-format on
}

void TestHelpWindow::eventsPassThrough()
{
    QFETCH(bool, key);

    tk::Window* help = openHelp();
    QVERIFY(help);
    bool accepted = true;
    if (key) {
        // A plain "b" sent to the window itself, not the text area, must come back unaccepted and
        // change no text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QApplication::sendEvent(help, &press);
        accepted = press.isAccepted();
    } else {
        // A point 5,5 inside the content area, mapped into window coordinates, with its global
        // position taken from the same point.
        const QPoint at = help->content()->mapTo(help, QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, at, help->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(help, &press);
        accepted = press.isAccepted();
    }
    QVERIFY(!accepted);
    QVERIFY(help->isVisible());
    QCOMPARE(static_cast<class Qwindow*>(help)->StaticText2()->toPlainText(), shownHelpText());
}

void TestHelpWindow::textAreaFillsContent_data()
{
    QTest::addColumn<QSize>("size");
    // clang-format off
    QTest::newRow("smallest") << QSize(64, 64);
    QTest::newRow("large") << QSize(1200, 900);
    QTest::newRow("wide and low") << QSize(900, 120);
    // clang-format on
}

void TestHelpWindow::textAreaFillsContent()
{
    QFETCH(QSize, size);

    auto* help = static_cast<class Qwindow*>(openHelp());
    QVERIFY(help);
    tk::TextArea* area = help->StaticText2();
    // The area sits one pixel above and left of the content's origin at the content's full size;
    // the same must hold after each resize.
    QCOMPARE(area->geometry(), QRect(QPoint(-1, -1), help->content()->size()));

    resizeContent(help, size);
    QTRY_COMPARE(help->content()->size(), size);
    QCOMPARE(area->geometry(), QRect(QPoint(-1, -1), size));

    // The vertical bar always shows and the horizontal never does, with lines wrapped at the
    // widget width, so long lines wrap rather than scroll sideways.
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestHelpWindow::smallWindowScrollsToTheEnd()
{
    auto* help = static_cast<class Qwindow*>(openHelp());
    QVERIFY(help);
    tk::TextArea* area = help->StaticText2();
    resizeContent(help, QSize(64, 64));
    QTRY_COMPARE(help->content()->size(), QSize(64, 64));
    QCoreApplication::processEvents();

    // A cursor at the document's end; endShown tests whether its rectangle meets the visible
    // viewport.
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    const auto endShown
        = [&] { return area->viewport()->rect().intersects(area->cursorRect(end)); };

    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->minimum());
    // At the minimum the end is out of view, so the maximum check below shows the scroll, not a
    // text that already fits.
    QVERIFY(!endShown());
    bar->setValue(bar->maximum());
    QTRY_VERIFY(endShown());
    // The middle of the end cursor's rectangle must map back to the last block, so scrolling
    // reached the real last line.
    QCOMPARE(area->cursorForPosition(area->cursorRect(end).center()).block(),
        area->document()->lastBlock());
}

void TestHelpWindow::rebuiltWindowKeepsScrollBarPalette()
{
    // The style caches the scroll bar's drawing under its palette's key: each help window built
    // anew must bring the same key, and the colours the bar would inherit.
    auto* first = static_cast<class Qwindow*>(openHelp());
    QVERIFY(first);
    QScrollBar* bar = first->StaticText2()->verticalScrollBar();
    // A fresh scroll bar under the same parent takes only inherited colours; the help's bar must
    // match it exactly.
    std::unique_ptr<QScrollBar> inheriting(new QScrollBar(Qt::Vertical, bar->parentWidget()));
    QCOMPARE(bar->palette(), inheriting->palette());
    // Deleted at once so the extra bar does not stay in the window being tested.
    inheriting.reset();
    const qint64 key = bar->palette().cacheKey();

    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* calc = tk::findWindow<class ControlWnd>();
    QVERIFY(calc);
    QTest::mouseClick(calc->Qbtn(), Qt::LeftButton);
    auto* second = tk::findWindow<class Qwindow>();
    QVERIFY(second);
    QScrollBar* secondBar = second->StaticText2()->verticalScrollBar();
    // The rebuilt window's bar must carry the same palette cache key as the first one.
    QCOMPARE(secondBar->palette().cacheKey(), key);

    // Other colours given to the text area still reach the bar.
    tk::TextArea* area = second->StaticText2();
    QPalette changed = area->palette();
    // A Base colour set on the area must reach the bar, while the bar's Window colour stays white
    // and its cache key changes.
    changed.setColor(QPalette::Base, QColor(0x20, 0x60, 0x20));
    area->setPalette(changed);
    QCOMPARE(secondBar->palette().color(QPalette::Base), QColor(0x20, 0x60, 0x20));
    QCOMPARE(secondBar->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(secondBar->palette().cacheKey() != key);
}

// QTEST_MAIN builds a main that creates the application object and runs each private slot as a
// test, with cleanup after each.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
