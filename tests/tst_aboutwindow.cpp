#include "AboutWnd.h"
#include "Canvas.h"
#include "ControlWnd.h"
#include "Label.h"
#include "Menu.h"
#include "Messages.h"
#include "ModalCatcher.h"
#include "Startup.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// The ways a person can send the About window away.
enum class Dismissal
{
    Key,
    Mouse,
    Activation,
};
Q_DECLARE_METATYPE(Dismissal)

// The About window, which is also the start-up splash: shown by start-up, handed over to
// the calculator by its one-shot timer or by the first key or mouse press, and only ever
// hidden, never ended.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void splashIsTheOnlyWindow();
    void splashShowsItsPicturesApart();
    void splashHandsOverWhenItsTimeIsUp();
    void inputHandsOverAtOnce_data();
    void inputHandsOverAtOnce();
    void inputIsNotConsumed_data();
    void inputIsNotConsumed();
    void timerStillFiresOnceAfterEarlyDismissal_data();
    void timerStillFiresOnceAfterEarlyDismissal();
    void timerLeavesTheWindowInFront_data();
    void timerLeavesTheWindowInFront();
    void calculatorActivationHidesAbout();
    void aboutSurvivesEveryHide();
    void reopenedAboutStaysUntilDismissed_data();
    void reopenedAboutStaysUntilDismissed();
    void modifierAloneIsNoKeyPress_data();
    void modifierAloneIsNoKeyPress();
    void aboutBoxHasAVisibleEdge();

private:
    static tk::Window* calculator() { return tk::findWindow<class ControlWnd>(); }
    static void dismiss(class AboutWnd* about, Dismissal how);
    static void addDismissalRows(bool withActivation);

    std::unique_ptr<ModalCatcher> m_catcher;
};

void TestAboutWindow::dismiss(class AboutWnd* about, Dismissal how)
{
    switch (how) {
    case Dismissal::Key:
        QTest::keyClick(about, Qt::Key_A);
        break;
    case Dismissal::Mouse:
        QTest::mouseClick(about->Canvas1(), Qt::LeftButton);
        break;
    case Dismissal::Activation: {
        tk::Window* calc = ::ControlWnd();
        calc->activateWindow();
        QTRY_VERIFY(calc->isActiveWindow());
        break;
    }
    }
}

void TestAboutWindow::addDismissalRows(bool withActivation)
{
    QTest::addColumn<Dismissal>("how");
    // clang-format off
    QTest::newRow("key") << Dismissal::Key;
    QTest::newRow("mouse") << Dismissal::Mouse;
    // clang-format on
    if (withActivation)
        QTest::newRow("calculator activated") << Dismissal::Activation;
}

void TestAboutWindow::initTestCase()
{
    fixture::setUpLikeStartUp();
    m_catcher = std::make_unique<ModalCatcher>();
}

void TestAboutWindow::cleanup()
{
    fixture::deleteAllWindows();
    QVERIFY(fixture::openWindows().isEmpty());
    const QStringList messages = m_catcher->takeMessages();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

void TestAboutWindow::splashIsTheOnlyWindow()
{
    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    QCOMPARE(fixture::openWindows(), QList<tk::Window*>{about});
    QVERIFY(about->isVisible());

    QCOMPARE(about->content()->size(), QSize(391, 250));
    QCOMPARE(about->windowType(), Qt::Dialog);

    const QColor background(0xFE, 0xFE, 0xFF);
    QCOMPARE(about->content()->palette().color(QPalette::Window), background);
    const QImage shown = about->content()->grab().toImage();
    QCOMPARE(shown.pixelColor(1, 1), background);
    QCOMPARE(shown.pixelColor(389, 200), background);

    // Not resizable: the size is fixed and a resize changes nothing.
    QCOMPARE(about->content()->minimumSize(), QSize(391, 250));
    QCOMPARE(about->content()->maximumSize(), QSize(391, 250));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    about->resize(about->size() + QSize(200, 150));
    QCoreApplication::processEvents();
    QCOMPARE(about->content()->size(), QSize(391, 250));

    tk::Label* credit = about->StaticText5();
    QVERIFY(credit->isVisible());
    QVERIFY2(credit->text().contains(QStringLiteral("The Quendle developers")),
        qPrintable(credit->text()));
    QVERIFY(credit->alignment() & Qt::AlignHCenter);

    tk::Timer* timer = about->Timer1();
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 4000);
    QVERIFY(timer->isActive());
}

namespace {

// Where a canvas's picture shows in the content area, drawn alone: the picture's own
// transparency, nothing of what lies under it.
QImage drawnAlone(tk::Canvas* canvas, QSize contentSize)
{
    QImage image(contentSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    canvas->render(&painter, canvas->pos(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixels a person sees of it: those that are more than a faint fringe.
bool seen(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 64;
}

QRect seenBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen(image, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

// What a person sees of the splash: each picture whole inside the window, none over another,
// the cap in the middle with the name under it, and the credit line whole and centred below.
void TestAboutWindow::splashShowsItsPicturesApart()
{
    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    const QSize content = about->content()->size();
    const QRect area(QPoint(0, 0), content);

    struct Shown
    {
        tk::Canvas* canvas;
        QImage alone;
        QRect bounds;
    };
    std::vector<Shown> pictures;
    for (tk::Canvas* canvas : {about->Canvas1(), about->Canvas4(), about->Canvas3()}) {
        QCOMPARE(canvas->parentWidget(), about->content());
        QVERIFY(canvas->isVisible());
        // Drawn whole: its room lies inside the window, and something of it shows.
        QVERIFY2(area.contains(canvas->geometry()), qPrintable(canvas->objectName()));
        QImage alone = drawnAlone(canvas, content);
        const QRect bounds = seenBounds(alone);
        QVERIFY2(!bounds.isEmpty(), qPrintable(canvas->objectName()));
        QVERIFY(canvas->geometry().contains(bounds));
        pictures.push_back({canvas, std::move(alone), bounds});
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const QRect common = pictures[i].bounds & pictures[j].bounds;
            for (int y = common.top(); y <= common.bottom(); ++y) {
                for (int x = common.left(); x <= common.right(); ++x) {
                    QVERIFY2(!seen(pictures[i].alone, x, y) || !seen(pictures[j].alone, x, y),
                        qPrintable(QStringLiteral("%1 over %2 at %3, %4")
                                       .arg(pictures[j].canvas->objectName(),
                                           pictures[i].canvas->objectName())
                                       .arg(x)
                                       .arg(y)));
                }
            }
        }
    }

    // The cap in the middle, the name (the r, then the word) under it.
    const QRect cap = pictures[0].bounds;
    const QRect r = pictures[1].bounds;
    const QRect word = pictures[2].bounds;
    QVERIFY2(qAbs(cap.center().x() * 2 + 1 - content.width()) <= 2,
        qPrintable(QString::number(cap.center().x())));
    QVERIFY(r.top() > cap.bottom());
    QVERIFY(word.top() > cap.bottom());
    QVERIFY(r.left() < word.left());
    QVERIFY(r.bottom() >= word.top() && word.bottom() >= r.top()); // on one line

    // The credit line whole, centred, under the pictures.
    tk::Label* credit = about->StaticText5();
    QVERIFY(credit->isVisible());
    QVERIFY(area.contains(credit->geometry()));
    const QFontMetrics metrics(credit->font());
    const int textWidth = metrics.horizontalAdvance(credit->text());
    QVERIFY2(textWidth <= credit->contentsRect().width(), qPrintable(credit->text()));
    QVERIFY(metrics.height() <= credit->contentsRect().height());
    QVERIFY(credit->alignment() & Qt::AlignHCenter);
    QVERIFY(qAbs(credit->geometry().center().x() * 2 + 1 - content.width()) <= 2);
    QVERIFY(credit->geometry().top() > std::max({cap.bottom(), r.bottom(), word.bottom()}));
}

void TestAboutWindow::splashHandsOverWhenItsTimeIsUp()
{
    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    QSignalSpy timeouts(about->Timer1(), &QTimer::timeout);

    // Nothing but the timer (four seconds, single shot: splashIsTheOnlyWindow) ends the splash.
    QCoreApplication::processEvents();
    QVERIFY(about->isVisible());
    QVERIFY(!calculator());
    QVERIFY(about->Timer1()->isActive());
    fixture::fireTimer(about->Timer1());
    QVERIFY(!about->isVisible());
    QVERIFY(calculator());
    QTRY_VERIFY(calculator()->isVisible());
    QCOMPARE(timeouts.count(), 1);
    QVERIFY(!about->Timer1()->isActive());
    QCOMPARE(AboutWnd(), about);
}

void TestAboutWindow::inputHandsOverAtOnce_data()
{
    addDismissalRows(false);
}

void TestAboutWindow::inputHandsOverAtOnce()
{
    QFETCH(Dismissal, how);

    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    QVERIFY(about->isVisible());
    QVERIFY(!calculator());

    // The press alone hands over, before any release and without waiting for events.
    if (how == Dismissal::Key)
        QTest::keyPress(about, Qt::Key_A);
    else
        QTest::mousePress(about->Canvas1(), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(calculator());
    QVERIFY(calculator()->isVisible());
    if (how == Dismissal::Key)
        QTest::keyRelease(about, Qt::Key_A);
    else
        QTest::mouseRelease(about->Canvas1(), Qt::LeftButton);

    QTRY_VERIFY(calculator()->isActiveWindow());
    QVERIFY(!about->isVisible());
    QCOMPARE(AboutWnd(), about);
}

void TestAboutWindow::inputIsNotConsumed_data()
{
    addDismissalRows(false);
}

void TestAboutWindow::inputIsNotConsumed()
{
    QFETCH(Dismissal, how);

    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    QVERIFY(about->isVisible());

    bool accepted = true;
    if (how == Dismissal::Key) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(about, &press);
        accepted = press.isAccepted();
    } else {
        const QPoint at = about->content()->mapTo(about, QPoint(10, 10));
        QMouseEvent press(QEvent::MouseButtonPress, at, about->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(about, &press);
        accepted = press.isAccepted();
    }
    // The window saw the event and acted on it, then let it go on.
    QVERIFY(!about->isVisible());
    QVERIFY(calculator());
    QVERIFY(!accepted);
}

void TestAboutWindow::timerStillFiresOnceAfterEarlyDismissal_data()
{
    addDismissalRows(true);
}

void TestAboutWindow::timerStillFiresOnceAfterEarlyDismissal()
{
    QFETCH(Dismissal, how);

    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    tk::Timer* timer = about->Timer1();
    QSignalSpy timeouts(timer, &QTimer::timeout);

    dismiss(about, how);
    QVERIFY(!about->isVisible());
    tk::Window* calc = calculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());
    QCOMPARE(timeouts.count(), 0);
    QVERIFY(timer->isActive());

    // Put the calculator out of sight with another window in front; the timer's hand-over
    // brings it back to the front.
    calc->hide();
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(!calc->isVisible());
    fixture::fireTimer(timer);
    QCOMPARE(timeouts.count(), 1);
    QVERIFY(!timer->isActive());
    QCOMPARE(calculator(), calc);
    QVERIFY(calc->isVisible());
    QTRY_VERIFY(calc->isActiveWindow());
    QVERIFY(!about->isVisible());
    QCOMPARE(AboutWnd(), about);
    QCOMPARE(fixture::openWindows().size(), 2);
}

void TestAboutWindow::timerLeavesTheWindowInFront_data()
{
    QTest::addColumn<QKeySequence>("keys"); // pressed in the calculator within the 4 s
    QTest::addColumn<QString>("typed"); // then typed, after the 4 s

    // clang-format off
    QTest::newRow("planner, Ctrl+L") << QKeySequence(Qt::CTRL | Qt::Key_L) << QStringLiteral(".70");
    QTest::newRow("help, F1")        << QKeySequence(Qt::Key_F1)           << QString();
    // Only another program's window in front: the calculator comes to the front as ever.
    QTest::newRow("another program") << QKeySequence()                     << QString();
    // clang-format on
}

// The splash sent away by a key, another window of ours opened from the calculator before the
// 4 s are up: when they are, that window keeps the front and what is typed goes on into it.
void TestAboutWindow::timerLeavesTheWindowInFront()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);

    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    QTest::keyClick(about, Qt::Key_A);
    tk::Window* calc = calculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());
    QWidget otherProgram;
    if (keys.isEmpty()) {
        otherProgram.show();
        otherProgram.activateWindow();
    } else {
        QTest::keySequence(calc->windowHandle(), keys);
    }
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != calc);
    QWidget* front = keys.isEmpty() ? calc : QApplication::activeWindow();
    QVERIFY(dynamic_cast<tk::Window*>(front));
    QVERIFY(about->Timer1()->isActive());

    fixture::fireTimer(about->Timer1());
    QCoreApplication::processEvents();
    QVERIFY(!about->Timer1()->isActive());
    QVERIFY(!about->isVisible());
    QVERIFY(calc->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), front);
    QCOMPARE(QGuiApplication::focusWindow(), front->windowHandle());

    if (!typed.isEmpty()) {
        auto* field = qobject_cast<tk::TextField*>(QApplication::focusWidget());
        QVERIFY(field);
        QCOMPARE(field->window(), front);
        for (const QChar c : typed)
            QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
        QCOMPARE(field->text(), typed);
        QCOMPARE(QApplication::activeWindow(), front);
    }
}

void TestAboutWindow::calculatorActivationHidesAbout()
{
    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    fixture::fireTimer(about->Timer1());
    tk::Window* calc = calculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());

    // The About command of the calculator shows the window and leaves the command unhandled.
    QCOMPARE(calc->runMenuHandler(QStringLiteral("AboutMenuItem")), std::optional<bool>(false));
    QCOMPARE(AboutWnd(), about);
    QVERIFY(about->isVisible());
    QTRY_VERIFY(about->isActiveWindow());

    calc->activateWindow();
    QTRY_VERIFY(calc->isActiveWindow());
    QVERIFY(!about->isVisible());
    QCOMPARE(AboutWnd(), about);
}

void TestAboutWindow::aboutSurvivesEveryHide()
{
    MakeDefaultView();
    QPointer<class AboutWnd> about = AboutWnd();
    const QPointer<tk::Canvas> canvas = about->Canvas1();
    tk::Timer* timer = about->Timer1();
    fixture::fireTimer(timer);
    QVERIFY(!about->isVisible());
    tk::Window* calc = calculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());

    QSignalSpy reads(tk::Notifier::instance(), &tk::Notifier::pictureRead);
    QSignalSpy timeouts(timer, &QTimer::timeout);

    const Dismissal dismissals[] = {Dismissal::Key, Dismissal::Mouse, Dismissal::Activation};
    for (Dismissal how : dismissals) {
        QCOMPARE(calc->runMenuHandler(QStringLiteral("AboutMenuItem")), std::optional<bool>(false));
        QCOMPARE(AboutWnd(), about.data());
        QVERIFY(about->isVisible());
        // A second About command while it is up shows the same window again.
        QCOMPARE(
            about->runMenuHandler(QStringLiteral("AboutMenuItem")), std::optional<bool>(false));
        QCOMPARE(AboutWnd(), about.data());
        QCOMPARE(fixture::countWindows<class AboutWnd>(), 1);
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(about->isActiveWindow());

        dismiss(about, how);
        QVERIFY(!about.isNull());
        QVERIFY(!about->isVisible());
        QTRY_VERIFY(calc->isActiveWindow());
        QCOMPARE(AboutWnd(), about.data());
    }

    // A close request only hides it as well.
    about->showWindow();
    QVERIFY(about->isVisible());
    QVERIFY(!about->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about.isNull());
    QVERIFY(!about->isVisible());
    QVERIFY(!about->isClosed());
    QCOMPARE(AboutWnd(), about.data());

    QVERIFY(!canvas.isNull());
    QCOMPARE(about->Canvas1(), canvas.data());
    QCOMPARE(reads.count(), 0);
    QCOMPARE(timeouts.count(), 0);
    QVERIFY(!timer->isActive());
}

void TestAboutWindow::reopenedAboutStaysUntilDismissed_data()
{
    addDismissalRows(true);
}

void TestAboutWindow::reopenedAboutStaysUntilDismissed()
{
    QFETCH(Dismissal, how);

    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    fixture::fireTimer(about->Timer1());
    tk::Window* calc = calculator();
    QVERIFY(calc);
    QTRY_VERIFY(calc->isActiveWindow());

    calc->runMenuHandler(QStringLiteral("AboutMenuItem"));
    QVERIFY(about->isVisible());
    // Nothing is left to end it by itself.
    QVERIFY(!about->Timer1()->isActive());
    QCoreApplication::processEvents();
    QVERIFY(about->isVisible());

    dismiss(about, how);
    QVERIFY(!about->isVisible());
    QVERIFY(calc->isVisible());
    QTRY_VERIFY(calc->isActiveWindow());
}

void TestAboutWindow::modifierAloneIsNoKeyPress_data()
{
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("Shift")     << int(Qt::Key_Shift);
    QTest::newRow("Ctrl")      << int(Qt::Key_Control);
    QTest::newRow("Alt")       << int(Qt::Key_Alt);
    QTest::newRow("AltGr")     << int(Qt::Key_AltGr);
    QTest::newRow("Meta")      << int(Qt::Key_Meta);
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock);
    // clang-format on
}

void TestAboutWindow::modifierAloneIsNoKeyPress()
{
    QFETCH(int, key);

    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    const auto pressAlone = [about, key] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(about, &press);
        QApplication::sendEvent(about, &release);
    };
    pressAlone();
    QVERIFY(about->isVisible());
    QVERIFY(!calculator());

    // Alt+F4 is the modifier, then the window manager's close request: that only hides the
    // splash, which gives way to the calculator when its time is up.
    QVERIFY(!about->close());
    QVERIFY(!about->isVisible());
    QVERIFY(!calculator());
    fixture::fireTimer(about->Timer1());
    QVERIFY(calculator());
    QVERIFY(calculator()->isVisible());

    // The same on the About box over the calculator: the program goes on.
    QTRY_VERIFY(calculator()->isActiveWindow());
    calculator()->runMenuHandler(QStringLiteral("AboutMenuItem"));
    QTRY_VERIFY(about->isActiveWindow());
    pressAlone();
    QVERIFY(about->isVisible());
    QVERIFY(!about->close());
    QVERIFY(!about->isVisible());
    QVERIFY(calculator()->isVisible());
    QCOMPARE(AboutWnd(), about);
}

void TestAboutWindow::aboutBoxHasAVisibleEdge()
{
    MakeDefaultView();
    class AboutWnd* about = AboutWnd();
    QCOMPARE(about->content()->size(), QSize(391, 250));
    const QImage shown = about->grab().toImage();
    const QRect all = shown.rect();
    const QColor background(0xFE, 0xFE, 0xFF);
    // A line of one grey at every outermost pixel, distinct from the off-white and from the
    // white of a calculator behind.
    const QColor edge = shown.pixelColor(0, 0);
    QVERIFY2(qGray(edge.rgb()) < 200, qPrintable(edge.name()));
    for (int x = 0; x < all.width(); ++x) {
        QCOMPARE(shown.pixelColor(x, 0), edge);
        QCOMPARE(shown.pixelColor(x, all.height() - 1), edge);
    }
    for (int y = 0; y < all.height(); ++y) {
        QCOMPARE(shown.pixelColor(0, y), edge);
        QCOMPARE(shown.pixelColor(all.width() - 1, y), edge);
    }
    // Inside the edge the content is as before.
    const QPoint content = about->content()->mapTo(about, QPoint(0, 0));
    QCOMPARE(shown.pixelColor(content + QPoint(1, 200)), background);
    QCOMPARE(shown.pixelColor(content + QPoint(389, 248)), background);
    // The cap shows through, where it shows when drawn alone.
    const QImage cap = drawnAlone(about->Canvas1(), about->content()->size());
    const QRect capBounds = seenBounds(cap);
    QVERIFY(!capBounds.isEmpty());
    for (int y = capBounds.top(); y <= capBounds.bottom(); y += 4) {
        for (int x = capBounds.left(); x <= capBounds.right(); x += 4) {
            if (qAlpha(cap.pixel(x, y)) == 255)
                QCOMPARE(shown.pixel(content + QPoint(x, y)), cap.pixel(x, y));
        }
    }
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
