/*
 * Checks how tk looks things up by name. control<T>(name) returns a control only when its name and
 * kind both match and otherwise throws tk::NilObjectError, menuItem(name, kind) behaves the same
 * way, and instance<T>() builds a class's window once and then finds it. initTestCase sets up like
 * start-up, and cleanup deletes every window after each slot, so each one starts with fresh
 * windows. BrittleWindow makes building fail partway, to show that a failed build leaves no window
 * behind.
 */
#include "AboutWnd.h"
#include "Canvas.h"
#include "ControlWnd.h"
#include "Label.h"
#include "MenuItems.h"
#include "NilObjectError.h"
#include "PushButton.h"
#include "RoundRectangle.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QPointer>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

// A window whose building fails while the switch is on, after it has made some controls.
class BrittleWindow : public tk::Window
{
public:
    // Static, so the test sets it before instance<BrittleWindow>() builds a window.
    static inline bool s_fail = false;

protected:
    void Layout() override
    {
        applyProperties({.title = QStringLiteral("Brittle"), .size = {200, 100}});
    }
    void CreateControls() override
    {
        const std::array<tk::ControlSpec, 1> controls{
            {{"Field", tk::TextFieldProperties{.geometry = {10, 10, 80, 22}}}}};
        // The throw comes after this call, so the window already holds a control when its building
        // fails.
        createControls(controls);
        if (s_fail)
            throw std::runtime_error("no room for the second control");
    }
};

} // namespace

// Windows are found by their class, controls by their name and kind, menu items by their
// name and kind; asking for anything else is the nil-object error.
class TestLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controlOfTheWrongKindIsNil_data();
    void controlOfTheWrongKindIsNil();
    void windowWhoseBuildingFailsIsNotLeftBehind();
    void menuItemOfTheWrongKindIsNil();
};

void TestLookup::initTestCase()
{
    fixture::setUpLikeStartUp();
}

void TestLookup::cleanup()
{
    // Each slot builds its windows again, so counts and lookups never see windows left by an
    // earlier slot.
    fixture::deleteAllWindows();
}

void TestLookup::controlOfTheWrongKindIsNil_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<QObject*(const tk::Window*, const QString&)>>("askAs");
    QTest::addColumn<bool>("found");

    using Ask = std::function<QObject*(const tk::Window*, const QString&)>;
    // Each lambda asks for one fixed kind, so a row pairs a name with the kind it is asked as.
    const Ask asLabel
        = [](const tk::Window* w, const QString& n) { return w->control<tk::Label>(n); };
    const Ask asCanvas
        = [](const tk::Window* w, const QString& n) { return w->control<tk::Canvas>(n); };
    const Ask asField
        = [](const tk::Window* w, const QString& n) { return w->control<tk::TextField>(n); };
    const Ask asButton
        = [](const tk::Window* w, const QString& n) { return w->control<tk::PushButton>(n); };
    const Ask asShape
        = [](const tk::Window* w, const QString& n) { return w->control<tk::RoundRectangle>(n); };

    // clang-format off
    QTest::newRow("label as label")       << "StaticText1"     << asLabel  << true;
    QTest::newRow("label as canvas")      << "StaticText1"     << asCanvas << false;
    QTest::newRow("label as field")       << "StaticText1"     << asField  << false;
    QTest::newRow("canvas as label")      << "Canvas2"         << asLabel  << false;
    // A label that is not a direct child is found too, so the lookup reaches nested controls.
    QTest::newRow("nested label")         << "copyright"       << asLabel  << true;
    QTest::newRow("field as button")      << "AFld"            << asButton << false;
    QTest::newRow("button as field")      << "CalcBtn"         << asField  << false;
    QTest::newRow("rule as canvas")       << "RoundRectangle1" << asCanvas << false;
    QTest::newRow("rule as rule")         << "RoundRectangle1" << asShape  << true;
    // A name with no control throws the same error as a wrong kind.
    QTest::newRow("no such control")      << "DFld"            << asField  << false;
    // clang-format on
}

void TestLookup::controlOfTheWrongKindIsNil()
{
    QFETCH(QString, name);
    QFETCH(std::function<QObject*(const tk::Window*, const QString&)>, askAs);
    QFETCH(bool, found);

    const tk::Window* calculator = ControlWnd();
    if (found) {
        QObject* control = askAs(calculator, name);
        QVERIFY(control);
        QCOMPARE(control->objectName(), name);
    } else {
        QVERIFY_THROWS_EXCEPTION(tk::NilObjectError, askAs(calculator, name));
    }

    // Every kind of control in both windows is found as its own kind, and only so.
    QCOMPARE(calculator->content()->findChildren<tk::PushButton*>().size(), 3);
    QCOMPARE(calculator->content()->findChildren<tk::TextField*>().size(), 3);
    QCOMPARE(calculator->content()->findChildren<tk::Label*>().size(), 4);
    QCOMPARE(calculator->content()->findChildren<tk::Canvas*>().size(), 1);
    // The class keyword is needed because AboutWnd also names the function called on the right.
    class AboutWnd* about = AboutWnd();
    QCOMPARE(about->content()->findChildren<tk::Canvas*>().size(), 3);
    QCOMPARE(about->content()->findChildren<tk::Label*>().size(), 1);
    QCOMPARE(about->content()->findChildren<tk::Timer*>().size(), 1);
    // Timer1 exists but is a timer, so asking for it as a canvas throws.
    QVERIFY_THROWS_EXCEPTION(
        tk::NilObjectError, about->control<tk::Canvas>(QStringLiteral("Timer1")));
}

void TestLookup::windowWhoseBuildingFailsIsNotLeftBehind()
{
    BrittleWindow::s_fail = true;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, tk::instance<BrittleWindow>());
    // Flushes pending deferred deletes so that the count sees the failed window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fixture::countWindows<BrittleWindow>(), 0);
    QVERIFY(!tk::findWindow<BrittleWindow>());

    // The next call builds a fresh, whole window, and later calls find it.
    BrittleWindow::s_fail = false;
    BrittleWindow* built = tk::instance<BrittleWindow>();
    QVERIFY(built);
    QVERIFY(built->isVisible());
    QVERIFY(built->control<tk::TextField>(QStringLiteral("Field")));
    // A second call returns the same window instead of building another.
    QCOMPARE(tk::instance<BrittleWindow>(), built);
    QCOMPARE(fixture::countWindows<BrittleWindow>(), 1);
}

void TestLookup::menuItemOfTheWrongKindIsNil()
{
    QCOMPARE(AboutOstrel()->kind(), tk::MenuItemKind::Apple);
    QCOMPARE(AboutMenuItem()->kind(), tk::MenuItemKind::Plain);
    // AboutOstrel exists only as an Apple item, so asking for it as a Plain item throws.
    QVERIFY_THROWS_EXCEPTION(
        tk::NilObjectError, tk::menuItem(QStringLiteral("AboutOstrel"), tk::MenuItemKind::Plain));
    QVERIFY_THROWS_EXCEPTION(
        tk::NilObjectError, tk::menuItem(QStringLiteral("FileQuit"), tk::MenuItemKind::Plain));
    QVERIFY_THROWS_EXCEPTION(
        tk::NilObjectError, tk::menuItem(QStringLiteral("NoSuchItem"), tk::MenuItemKind::Plain));
}

QTEST_MAIN(TestLookup)
#include "tst_lookup.moc"
