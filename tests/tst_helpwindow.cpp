#include "AboutWnd.h"
#include "ControlWnd.h"
#include "HelpText.h"
#include "Menu.h"
#include "ModalCatcher.h"
#include "PushButton.h"
#include "Qwindow.h"
#include "Startup.h"
#include "TextArea.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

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
    void helpTextLines_data();
    void helpTextLines();
    void pressOnQuestionMarkOpensOneHelpWindow();
    void otherActivations_data();
    void otherActivations();
    void helpWindowTakesTheKeys();
    void keysCloseHelp_data();
    void keysCloseHelp();
    void editsLastUntilClose();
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
    fixture::fireTimer(AboutWnd()->Timer1());
    return tk::findWindow<class ControlWnd>();
}

tk::Window* TestHelpWindow::openHelp()
{
    class ControlWnd* calc = startCalculator();
    if (!calc)
        return nullptr;
    QTest::mouseClick(calc->Qbtn(), Qt::LeftButton);
    return tk::findWindow<class Qwindow>();
}

// The help text as the text area holds it: one break per line, none after the last.
QString TestHelpWindow::shownHelpText()
{
    QString text = kHelpText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.chop(1);
    return text;
}

void TestHelpWindow::resizeContent(tk::Window* window, const QSize& size)
{
    window->resize(size + window->size() - window->content()->size());
}

void TestHelpWindow::initTestCase()
{
    fixture::setUpLikeStartUp();
    m_catcher = std::make_unique<ModalCatcher>();
}

void TestHelpWindow::cleanup()
{
    fixture::deleteAllWindows();
    QVERIFY(fixture::openWindows().isEmpty());
    const QStringList messages = m_catcher->takeMessages();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

void TestHelpWindow::helpTextIsCrLfAscii()
{
    QVERIFY(kHelpText.endsWith(QStringLiteral("\r\n")));
    QString bare = kHelpText;
    bare.remove(QStringLiteral("\r\n"));
    QVERIFY(!bare.contains(QLatin1Char('\r')));
    QVERIFY(!bare.contains(QLatin1Char('\n')));
    for (QChar c : kHelpText)
        QVERIFY2(c.unicode() < 128, qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16)));

    const QStringList lines = kHelpText.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines.last(), QString());

    QVERIFY2(lines.at(0).endsWith(QStringLiteral(
                 "Calculate the modified test reliability by entering the current test "
                 "reliability and proportion of change. Alternatively, calculate the proportion "
                 "of change needed by entering the current and modified test reliability.")),
        qPrintable(lines.at(0)));
    QVERIFY(lines.at(14).startsWith(QStringLiteral("The Length Planner (Window menu, Ctrl+L)")));
    QVERIFY(lines.at(23).contains(QStringLiteral("The Quendle developers")));
    QVERIFY(lines.at(25).contains(QStringLiteral("The Quendle developers")));
    QVERIFY(lines.at(25).contains(QStringLiteral("[Computer software]")));
}

void TestHelpWindow::helpTextLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("line 3") << 3 << QStringLiteral("     Rest = (k * Rxx) / (1 + (k - 1) * Rxx)");
    QTest::newRow("line 4") << 4 << QStringLiteral( "     k = ((Rest) * (1 - Rxx)) / ((Rxx) * (1 - Rest))");
    QTest::newRow("line 5") << 5 << QString();
    QTest::newRow("line 6") << 6 << QStringLiteral("Where:");
    QTest::newRow("line 7") << 7 << QStringLiteral("Rest = Estimated reliability of modified test");
    QTest::newRow("line 8") << 8 << QStringLiteral("Rxx  = Reliability of original test");
    QTest::newRow("line 9") << 9 << QStringLiteral("k      = Proportional change in test length (i.e., 2.0 is double, 0.5 " "is one-half, etc.)");
    QTest::newRow("line 10") << 10 << QString();
    QTest::newRow("line 11") << 11 << QStringLiteral("For example, if the original reliability of a " "test is .40 and the test is doubled in length, " "the estimated new reliability is .5714.");
    QTest::newRow("line 12") << 12 << QString();
    QTest::newRow("line 13") << 13 << QStringLiteral("The Quendle program can also be used to determine how much a test " "much be lengthened given its current reliability and the desired " "reliability. For example, if the current reliability is .34 and the " "desired reliability is .51, then the test much be doubled in length.");
    QTest::newRow("line 14") << 14 << QString();
    QTest::newRow("line 16") << 16 << QString();
    QTest::newRow("line 17") << 17 << QStringLiteral("The reasonableness of this modified reliability estimate depends on " "several assumptions. Review the following references to ensure " "appropriarte use.");
    QTest::newRow("line 23") << 23 << QStringLiteral("********************************************************************" "****************");
    // clang-format on
}

void TestHelpWindow::helpTextLines()
{
    QFETCH(int, number);
    QFETCH(QString, expected);

    const QStringList lines = kHelpText.split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > number);
    QCOMPARE(lines.at(number - 1), expected);
}

void TestHelpWindow::pressOnQuestionMarkOpensOneHelpWindow()
{
    class ControlWnd* calc = startCalculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());
    QVERIFY(!tk::findWindow<class Qwindow>());

    // The press alone opens it; the release comes after.
    QTest::mousePress(calc->Qbtn(), Qt::LeftButton);
    tk::Window* help = tk::findWindow<class Qwindow>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QTest::mouseRelease(calc->Qbtn(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(helpWindowCount(), 1);
    QTRY_VERIFY(help->isActiveWindow());

    // Another click brings the same window back to the front.
    calc->activateWindow();
    QTRY_VERIFY(calc->isActiveWindow());
    QTest::mouseClick(calc->Qbtn(), Qt::LeftButton);
    QCoreApplication::processEvents();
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
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (way == QLatin1String("F1")) {
        QTest::keyClick(calc->windowHandle(), Qt::Key_F1);
    } else {
        button->animateClick();
    }
    QCOMPARE(button->text(), QStringLiteral("?"));
    // The button completes its click whichever way it is pressed.
    if (way != QLatin1String("F1"))
        QTRY_COMPARE(clicks.count(), 1);
    QCoreApplication::processEvents();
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
    QTest::keySequence(help->windowHandle(), key);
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
    QTest::keyClicks(area, QStringLiteral("Noted"));
    QVERIFY(area->toPlainText().contains(QStringLiteral("Noted")));
    QCOMPARE(area->toPlainText().size(), shownHelpText().size() + 5);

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
    QCOMPARE(again->StaticText2()->toPlainText(), shownHelpText());
    QCOMPARE(helpWindowCount(), 1);
}

void TestHelpWindow::titleMenusAndCommands()
{
    auto* help = static_cast<class Qwindow*>(openHelp());
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Quendle Information"));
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
    QCOMPARE(help->runMenuHandler(QStringLiteral("EditCopy")), std::optional<bool>(true));
    QCoreApplication::processEvents();
    QCOMPARE(area->toPlainText(), shownHelpText());
    QCOMPARE(clipboard->text(), before);
}

void TestHelpWindow::eventsPassThrough_data()
{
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
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QApplication::sendEvent(help, &press);
        accepted = press.isAccepted();
    } else {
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
    QCOMPARE(area->geometry(), QRect(QPoint(-1, -1), help->content()->size()));

    resizeContent(help, size);
    QTRY_COMPARE(help->content()->size(), size);
    QCOMPARE(area->geometry(), QRect(QPoint(-1, -1), size));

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

    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    const auto endShown
        = [&] { return area->viewport()->rect().intersects(area->cursorRect(end)); };

    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->minimum());
    QVERIFY(!endShown());
    bar->setValue(bar->maximum());
    QTRY_VERIFY(endShown());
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
    std::unique_ptr<QScrollBar> inheriting(new QScrollBar(Qt::Vertical, bar->parentWidget()));
    QCOMPARE(bar->palette(), inheriting->palette());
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
    QCOMPARE(secondBar->palette().cacheKey(), key);

    // Other colours given to the text area still reach the bar.
    tk::TextArea* area = second->StaticText2();
    QPalette changed = area->palette();
    changed.setColor(QPalette::Base, QColor(0x20, 0x60, 0x20));
    area->setPalette(changed);
    QCOMPARE(secondBar->palette().color(QPalette::Base), QColor(0x20, 0x60, 0x20));
    QCOMPARE(secondBar->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(secondBar->palette().cacheKey() != key);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
