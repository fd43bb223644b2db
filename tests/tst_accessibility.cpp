#include "AboutWnd.h"
#include "Canvas.h"
#include "ControlWnd.h"
#include "LiveRegion.h"
#include "Menu.h"
#include "MenuBar.h"
#include "ModalCatcher.h"
#include "ProductVersion.h"
#include "TextField.h"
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
    // The names announced: each time the live region's notice appears.
    static QStringList announcements()
    {
        QStringList names;
        for (const Event& event : std::as_const(s_spy->events)) {
            if (event.type == QEvent::Show && event.object == notice())
                names << event.name;
        }
        return names;
    }
    static QObject* notice() { return window()->Announcer()->notice(); }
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
