#include "AboutWnd.h"
#include "Canvas.h"
#include "ControlWnd.h"
#include "Label.h"
#include "LinePlot.h"
#include "LiveRegion.h"
#include "Menu.h"
#include "MenuBar.h"
#include "ModalCatcher.h"
#include "PlannerWnd.h"
#include "ProductVersion.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

// What screen readers get: the text fields' interface, the announcements of results and of
// clearing, the About window's names, the Edit items that the fields serve, and the way out
// of the menu bar.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textAttributesCoverTheWholeText_data();
    void textAttributesCoverTheWholeText();
    void keyRefusedOrChangedIsFollowedByTheValue_data();
    void keyRefusedOrChangedIsFollowedByTheValue();
    void plannerSpeaksItsFindingOnceTypingPauses();
    void plannerCopyIsConfirmed();
    void markerStopsWhereTheTargetIsReached_data();
    void markerStopsWhereTheTargetIsReached();
    void resultIsAnnouncedOnce_data();
    void resultIsAnnouncedOnce();
    void clearingIsHeard_data();
    void clearingIsHeard();
    void aboutWindowIsNamed();
    void editItemsFollowTheFocusedField_data();
    void editItemsFollowTheFocusedField();
    void editItemsActOnTheField();
    void escapeLeavesTheMenuBarForTheField();
    void menuItemsBelongToTheirWindow();

private:
    // What leaves the program for screen readers, in order: Qt tells them of a widget that
    // appears or takes the focus (ObjectShow, Focus) as it shows or focuses it, and of a
    // field's text as it changes. (Offscreen, Qt has no bridge to send the events through.)
    struct Event
    {
        QEvent::Type type; // Show, FocusIn, or None for a text change
        QObject* object;
        QString name;
    };
    class Spy : public QObject
    {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn) {
                if (auto* field = qobject_cast<QLineEdit*>(watched))
                    textAtFocus = field->text();
            }
            if (event->type() == QEvent::Show || event->type() == QEvent::FocusIn) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
                events << Event{event->type(), watched,
                    accessible ? accessible->text(QAccessible::Name) : QString()};
            }
            return false;
        }
        QList<Event> events;
        QString textAtFocus;
    };
    static inline Spy* s_spy = nullptr;
    // The names announced: each time the live region's notice appears (the calculator's, or
    // another window's).
    static QStringList announcements(QObject* from = notice())
    {
        QStringList names;
        for (const Event& event : std::as_const(s_spy->events)) {
            if (event.type == QEvent::Show && event.object == from)
                names << event.name;
        }
        return names;
    }
    static QObject* notice() { return window()->Announcer()->notice(); }
    static class PlannerWnd* planner()
    {
        window()->PlannerMenuItem_Action();
        auto* planner = ::PlannerWnd();
        if (!QTest::qWaitForWindowActive(planner))
            qWarning("the planner did not become active");
        s_spy->events.clear();
        return planner;
    }
    static void retype(tk::TextField* field, const QString& keys)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }
    static class ControlWnd* window() { return ::ControlWnd(); }
    static void typeInto(tk::TextField* field, const QString& keys)
    {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    static tk::MenuItem* item(const char* name)
    {
        return tk::menuItem(QString::fromLatin1(name), tk::MenuItemKind::Plain);
    }
};

void TestAccessibility::initTestCase()
{
    fixture::setUpLikeStartUp();
    s_spy = new Spy;
    qApp->installEventFilter(s_spy);
}

void TestAccessibility::init()
{
    AboutWnd()->hide();
    window()->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QGuiApplication::clipboard()->clear();
    s_spy->events.clear();
}

void TestAccessibility::cleanup()
{
    fixture::deleteAllWindows();
}

void TestAccessibility::textAttributesCoverTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("result") << ".5714";
    QTest::newRow("one character") << "2";
    QTest::newRow("longer than typing allows") << "9801.00";
}

void TestAccessibility::textAttributesCoverTheWholeText()
{
    QFETCH(QString, text);

    tk::TextField* field = window()->ABFld();
    field->setText(text);
    QAccessibleTextInterface* accessible
        = QAccessible::queryAccessibleInterface(field)->textInterface();
    QVERIFY(accessible);
    QCOMPARE(accessible->characterCount(), text.size());
    QCOMPARE(accessible->text(0, accessible->characterCount()), text);
    // A screen reader reads the runs of attributes; one run holds all of the text, wherever
    // it asks, the end included.
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -1;
        int end = -1;
        accessible->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
    // The rest is the line edit's: the last character, the caret, the selection.
    int start = -1;
    int end = -1;
    QCOMPARE(
        accessible->textAtOffset(int(text.size()) - 1, QAccessible::CharBoundary, &start, &end),
        text.right(1));
    field->setSelection(0, int(text.size()));
    QCOMPARE(accessible->selectionCount(), 1);
    accessible->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
    QCOMPARE(accessible->cursorPosition(), field->cursorPosition());
}

void TestAccessibility::keyRefusedOrChangedIsFollowedByTheValue_data()
{
    QTest::addColumn<QString>("window"); // "calculator" or "planner"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted"); // pasted after the keys
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<int>("beeps");

    // 1 under the mask .#### goes in as .1; the point after it is refused.
    QTest::newRow("planner: 1.5") << "planner"
                                  << "RelFld"
                                  << "1.5"
                                  << ""
                                  << ".15" << QStringList{".1", ".1"} << 1;
    QTest::newRow("planner: refused in the items") << "planner"
                                                   << "ItemsFld"
                                                   << "2.x"
                                                   << ""
                                                   << "2" << QStringList{"2", "2"} << 2;
    QTest::newRow("planner: typed as it is") << "planner"
                                             << "TargetFld"
                                             << ".90"
                                             << ""
                                             << ".90" << QStringList() << 0;
    // The comma is the decimal point: typed as the person means it.
    QTest::newRow("planner: comma") << "planner"
                                    << "TargetFld"
                                    << ",9"
                                    << ""
                                    << ".9" << QStringList() << 0;
    // A paste is said once, at its end: 0. became the point alone.
    QTest::newRow("planner: paste") << "planner"
                                    << "TargetFld"
                                    << ""
                                    << "0.90"
                                    << ".90" << QStringList{".90"} << 0;
    QTest::newRow("calculator: 1.5") << "calculator"
                                     << "AFld"
                                     << "1.5"
                                     << ""
                                     << ".15" << QStringList{".1", ".1"} << 1;
    QTest::newRow("calculator: refused by the key filter") << "calculator"
                                                           << "BFld"
                                                           << "2x"
                                                           << ""
                                                           << "2" << QStringList{"2"} << 1;
    // An empty field has no value to say: the beep is all.
    QTest::newRow("calculator: nothing to say") << "calculator"
                                                << "ABFld"
                                                << "x"
                                                << ""
                                                << "" << QStringList() << 1;
}

void TestAccessibility::keyRefusedOrChangedIsFollowedByTheValue()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QStringList, heard);
    QFETCH(int, beeps);

    tk::Window* owner = ::ControlWnd();
    QObject* from = notice();
    if (window == QStringLiteral("planner")) {
        owner = planner();
        from = ::PlannerWnd()->Announcer()->notice();
    }
    auto* input = owner->control<tk::TextField>(field);
    input->setFocus();
    QTRY_VERIFY(input->hasFocus());
    s_spy->events.clear();
    ModalCatcher catcher;
    QTest::keyClicks(input, keys);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(input, QKeySequence::Paste);
    }
    QCOMPARE(input->text(), text);
    QCOMPARE(announcements(from), heard);
    QCOMPARE(catcher.beeps(), beeps);
    QCOMPARE(QApplication::focusWidget(), input);
}

void TestAccessibility::plannerSpeaksItsFindingOnceTypingPauses()
{
    auto* window = planner();
    QObject* from = window->Announcer()->notice();
    QTimer* pause = window->FindingTimer();
    QVERIFY(!pause->isActive());
    struct Step
    {
        const char* field;
        const char* keys; // retyped whole; empty: the field emptied
        const char* heard; // once the pause runs out: the sentence on screen, which holds this,
                           // or else this text; nothing when null
        bool sentence;
        const char* atOnce; // heard as the key is typed; nothing when null
    };
    const char* enter = "Enter the reliability of the current test.";
    const Step steps[] = {
        {"RelFld", ".70", "A test with reliability .70 gives .8235", true, nullptr},
        {"ItemsFld", "20", "A 20-item test", true, nullptr},
        {"TargetFld", ".90", "needs 78 items", true, nullptr},
        {"TargetFld", ".95", "needs 163 items", true, nullptr},
        // Back to the text last spoken: nothing new to say.
        {"TargetFld", ".95", nullptr, false, nullptr},
        // Greyed findings say why: the message line, heard as it appears and not again.
        {"ItemsFld", "0", nullptr, false, "Number of items must range from 1 to 100000."},
        {"ItemsFld", "20", "needs 163 items", true, nullptr},
        {"RelFld", "", enter, false, nullptr},
        {"RelFld", ".70", "needs 163 items", true, nullptr},
        {"RelFld", ".00", enter, false, nullptr},
    };
    for (const Step& step : steps) {
        const QString what = QString::fromLatin1(step.field) + u' ' + QString::fromUtf8(step.keys);
        auto* field = window->control<tk::TextField>(QString::fromLatin1(step.field));
        s_spy->events.clear();
        retype(field, QString::fromUtf8(step.keys));
        // Nothing more while the person types.
        const QStringList atOnce
            = step.atOnce ? QStringList{QString::fromUtf8(step.atOnce)} : QStringList();
        QVERIFY2(announcements(from) == atOnce, qPrintable(what));
        QVERIFY2(pause->isActive(), qPrintable(what));
        fixture::fireTimer(pause);
        QStringList heard = atOnce;
        if (step.heard) {
            const QString text = QString::fromUtf8(step.heard);
            if (step.sentence) {
                QVERIFY2(window->SentenceTxt()->isEnabled(), qPrintable(what));
                QVERIFY2(window->SentenceTxt()->text().contains(text), qPrintable(what));
                heard << window->SentenceTxt()->text();
            } else {
                heard << text;
            }
        }
        QVERIFY2(announcements(from) == heard,
            qPrintable(what + u'\n' + announcements(from).join(u'\n')));
        QCOMPARE(QApplication::focusWidget(), field);
    }
    // What the program writes is no typing.
    window->RelFld()->setText(QStringLiteral(".80"));
    QVERIFY(!pause->isActive());
}

void TestAccessibility::plannerCopyIsConfirmed()
{
    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    s_spy->events.clear();
    QTest::keyClick(window->RelFld(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    QCOMPARE(announcements(window->Announcer()->notice()), QStringList{"Planner copied"});
    QCOMPARE(QApplication::focusWidget(), window->RelFld());
}

void TestAccessibility::markerStopsWhereTheTargetIsReached_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("presses"); // Right, to the step before the crossing
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<QString>("after");

    // Reliability .70, target .90: 3.857 times the length. 20 items: steps of one item, and
    // 78 the first count to reach it; 200 items: steps of ten, 772 between 770 and 780;
    // without items, steps of .05 from 1, the crossing between 3.85 and 3.90 (read as the
    // factor shown, 3.86).
    QTest::newRow("a step of one item") << "20" << 57 << "77 items, reliability .8998"
                                        << "78 items, reliability .9010, target .90 reached"
                                        << "79 items, reliability .9021";
    QTest::newRow("steps of ten items") << "200" << 57 << "770 items, reliability .8998"
                                        << "772 items, reliability .9001, target .90 reached"
                                        << "780 items, reliability .9010";
    QTest::newRow("the length as a factor")
        << "" << 57 << QString::fromUtf8("3.85 ×, reliability .8998")
        << QString::fromUtf8("3.86 ×, reliability .9001, target .90 reached")
        << QString::fromUtf8("3.90 ×, reliability .9010");
}

void TestAccessibility::markerStopsWhereTheTargetIsReached()
{
    QFETCH(QString, items);
    QFETCH(int, presses);
    QFETCH(QString, before);
    QFETCH(QString, reached);
    QFETCH(QString, after);

    auto* window = planner();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), items);
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    tk::LinePlot* curve = window->Curve();
    curve->setFocus();
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(window->Announcer()->text(), before);
    s_spy->events.clear();
    QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(window->Announcer()->text(), reached);
    QCOMPARE(window->MarkerTxt()->text(), QStringLiteral("Marker: ") + reached);
    QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(window->Announcer()->text(), after);
    // Back again: the stop holds both ways, and the steps keep their places.
    QTest::keyClick(curve, Qt::Key_Left);
    QCOMPARE(window->Announcer()->text(), reached);
    QTest::keyClick(curve, Qt::Key_Left);
    QCOMPARE(window->Announcer()->text(), before);
    QCOMPARE(announcements(window->Announcer()->notice()),
        QStringList({reached, after, reached, before}));
}

void TestAccessibility::resultIsAnnouncedOnce_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QString>("heard"); // empty: nothing announced

    QTest::newRow("forward") << ".40"
                             << "2"
                             << ""
                             << "Reliability of modified test .5714";
    QTest::newRow("backward") << ".40"
                              << ""
                              << ".5714"
                              << "Proportional change in test length 2.00";
    QTest::newRow("message instead") << ""
                                     << ""
                                     << ""
                                     << "";
}

void TestAccessibility::resultIsAnnouncedOnce()
{
    QFETCH(QString, original);
    QFETCH(QString, change);
    QFETCH(QString, modified);
    QFETCH(QString, heard);

    typeInto(window()->AFld(), original);
    typeInto(window()->ABFld(), modified);
    typeInto(window()->BFld(), change);
    QWidget* focused = QApplication::focusWidget();
    s_spy->events.clear();
    ModalCatcher catcher;
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(announcements(), heard.isEmpty() ? QStringList() : QStringList{heard});
    QCOMPARE(catcher.messages().size(), heard.isEmpty() ? 1 : 0);
    if (heard.isEmpty())
        return;
    QCOMPARE(QApplication::focusWidget(), focused);
    // Read as a notification in a status bar, which screen readers speak without its role.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice());
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->parent()->role(), QAccessible::StatusBar);
    // Calculate again: one announcement again (a backward result now calculates forward).
    s_spy->events.clear();
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(announcements().size(), 1);
}

void TestAccessibility::clearingIsHeard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("heard");

    const QStringList first{QStringLiteral("Reliability of original test")};
    // Moving to the first field is heard as the focus; staying there, from the region.
    QTest::newRow("from the change field") << "BFld" << true << QStringList();
    QTest::newRow("in the first field") << "AFld" << true << first;
    QTest::newRow("nothing to clear") << "AFld" << false << QStringList();
}

void TestAccessibility::clearingIsHeard()
{
    QFETCH(QString, focus);
    QFETCH(bool, filled);
    QFETCH(QStringList, heard);

    if (filled) {
        typeInto(window()->AFld(), QStringLiteral(".40"));
        typeInto(window()->BFld(), QStringLiteral("2"));
    }
    auto* focused = window()->control<tk::TextField>(focus);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    s_spy->events.clear();
    QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(announcements(), heard);
    QCOMPARE(QApplication::focusWidget(), window()->AFld());
    QCOMPARE(window()->AFld()->text(), QString());
    QCOMPARE(window()->BFld()->text(), QString());
    // A screen reader takes the first field's caret moving for the focus: the focus comes
    // first, while the field still holds its text.
    if (focus != QStringLiteral("AFld")) {
        const auto focusIn = std::find_if(s_spy->events.begin(), s_spy->events.end(),
            [](const Event& e) { return e.type == QEvent::FocusIn; });
        QVERIFY(focusIn != s_spy->events.end());
        QCOMPARE(focusIn->object, window()->AFld());
        QCOMPARE(s_spy->textAtFocus, QStringLiteral(".40"));
    }
}

void TestAccessibility::aboutWindowIsNamed()
{
    class AboutWnd* about = AboutWnd();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("About Quendle"));
    QCOMPARE(accessible->text(QAccessible::Description),
        QStringLiteral("Quendle ") + QString::fromLatin1(product::kVersion));
    QCOMPARE(about->windowTitle(), QString());
    for (tk::Canvas* picture : about->content()->findChildren<tk::Canvas*>()) {
        QVERIFY2(!QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name).isEmpty(),
            qPrintable(picture->objectName()));
    }
    QVERIFY(!QAccessible::queryAccessibleInterface(window()->Canvas2())
                 ->text(QAccessible::Name)
                 .isEmpty());
}

void TestAccessibility::editItemsFollowTheFocusedField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("cutCopy");
    QTest::addColumn<bool>("paste");

    QTest::newRow("empty field, empty clipboard") << "" << false << "" << false << false << false;
    QTest::newRow("typed, nothing selected") << ".40" << false << "" << true << false << false;
    QTest::newRow("typed and selected") << ".40" << true << "" << true << true << false;
    QTest::newRow("something to paste") << "" << false << ".25" << false << false << true;
}

void TestAccessibility::editItemsFollowTheFocusedField()
{
    QFETCH(QString, typed);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(bool, undo);
    QFETCH(bool, cutCopy);
    QFETCH(bool, paste);

    typeInto(window()->AFld(), typed);
    if (selectAll)
        window()->AFld()->selectAll();
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    window()->updateMenuItems();
    QCOMPARE(item("EditUndo")->isEnabled(), undo);
    QCOMPARE(item("EditCut")->isEnabled(), cutCopy);
    QCOMPARE(item("EditCopy")->isEnabled(), cutCopy);
    QCOMPARE(item("EditPaste")->isEnabled(), paste);

    // The focus on a button-only window part: nothing to act on.
    window()->AFld()->clearFocus();
    window()->updateMenuItems();
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
        QVERIFY2(!item(name)->isEnabled(), name);
}

void TestAccessibility::editItemsActOnTheField()
{
    typeInto(window()->AFld(), QStringLiteral(".40"));
    typeInto(window()->BFld(), QStringLiteral("2"));
    window()->AFld()->setFocus();
    window()->AFld()->selectAll();
    window()->updateMenuItems();
    item("EditCopy")->action()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".40"));
    item("EditCut")->action()->trigger();
    QCOMPARE(window()->AFld()->text(), QString());
    window()->updateMenuItems();
    item("EditUndo")->action()->trigger();
    QCOMPARE(window()->AFld()->text(), QStringLiteral(".40"));

    // Paste from the menu is typing too: into the modified field it empties the change field.
    QGuiApplication::clipboard()->setText(QStringLiteral("0.5x"));
    window()->ABFld()->setFocus();
    window()->updateMenuItems();
    ModalCatcher catcher;
    item("EditPaste")->action()->trigger();
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".5"));
    QCOMPARE(window()->BFld()->text(), QString());
    QCOMPARE(catcher.beeps(), 1);
}

void TestAccessibility::escapeLeavesTheMenuBarForTheField()
{
    typeInto(window()->AFld(), QStringLiteral(".40"));
    typeInto(window()->ABFld(), QStringLiteral(".5714"));
    auto* bar = qobject_cast<QMenuBar*>(window()->menuWidget());
    QVERIFY(bar);
    QTest::keyClick(window()->ABFld(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), window()->ABFld());
    QCOMPARE(window()->AFld()->text(), QStringLiteral(".40"));
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".5714"));

    // Escape on a bar that has the focus never clears the calculator.
    bar->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(window()->AFld()->text(), QStringLiteral(".40"));
}

void TestAccessibility::menuItemsBelongToTheirWindow()
{
    // A screen reader that finds an item of the open menu under another window takes the
    // window that the menu belongs to as newly activated, and names it again.
    const QList<tk::Window*> owners{AboutWnd(), window()};
    for (tk::Window* owner : owners) {
        auto* bar = qobject_cast<QMenuBar*>(owner->menuWidget());
        QVERIFY(bar);
        for (QAction* title : bar->actions()) {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(title->menu());
            QVERIFY(menu && menu->childCount() > 0);
            for (int i = 0; i < menu->childCount(); ++i) {
                QAccessibleInterface* up = menu->child(i);
                const QString item = up->text(QAccessible::Name);
                for (int depth = 0; up && up->object() != owner && depth < 10; ++depth)
                    up = up->parent();
                QVERIFY2(up && up->object() == owner,
                    qPrintable(
                        QString::fromLatin1(owner->metaObject()->className()) + u' ' + item));
            }
        }
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
