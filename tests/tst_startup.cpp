/*
 * Qt Test checks of the program right after start-up, with its one menu bar shared by every
 * window. The slots all work on the same live application and window objects, so each slot leaves
 * the windows it opened closed or hidden. calculatorInFront brings the calculator to the front,
 * and most slots start with it so that menu enabling is worked out for that window.
 * menuItemsDoWhatTheySay pairs every visible "Menu/Item" caption with an expected shortcut and an
 * effect, then runs each effect from the menu and again by its key. QtTest runs the slots in the
 * order they are declared, which this order relies on.
 */
#include "AboutWnd.h"
#include "CommandLine.h"
#include "ControlWnd.h"
#include "DataWnd.h"
#include "Menu.h"
#include "MenuItems.h"
#include "PlannerWnd.h"
#include "Quendle.h"
#include "Qwindow.h"
#include "Startup.h"
#include "StartupTestMain.h"
#include "TextField.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The program as start-up leaves it: the application object and its menu
// bar, the About window as the first window; then the menu commands.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Comes first: it checks the windows that exist once LateStartup has run, before any other
    // slot shows one.
    void startUpOpensOnlyTheAboutWindow();
    void applicationObjectCarriesVersion();
    void everyWindowCarriesTheIcon();
    void menuBarIsOneSharedObject();
    void menuNamesAreUnique();
    void menuItemsDoWhatTheySay();
    void calculatorInFrontEnablesAboutNotControl();
    void itemsWithoutHandlerAreDisabledInFront();
    void f10OpensTheMenuBar();
    void aboutCommandsShowAboutWindow_data();
    void aboutCommandsShowAboutWindow();
    void printDoesNothing();
    void editShortcutsStillWorkInFields();
    void fileNamedAtStartOpensOverTheCalculator();
    // Declared last because it runs the event loop and quits the program.
    void ctrlQQuitsWithStatusZero();

private:
    static tk::Window* calculatorInFront();
};

// Returns null when the window does not become active in time, so each caller can QVERIFY the
// result before using it.
tk::Window* TestStartup::calculatorInFront()
{
    tk::Window* calculator = ControlWnd();
    calculator->showWindow();
    if (!QTest::qWaitForWindowActive(calculator))
        return nullptr;
    return calculator;
}

void TestStartup::startUpOpensOnlyTheAboutWindow()
{
    // Only tk::Window widgets are counted, so other top-level widgets Qt may keep, such as popup
    // menus, do not change the count.
    LateStartup();
    QList<tk::Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<tk::Window*>(widget))
            windows << window;
    }
    QCOMPARE(windows.size(), 1);
    // Both the type and the identity are checked: the one window must be the very instance
    // AboutWnd() returns.
    QVERIFY(dynamic_cast<class AboutWnd*>(windows.first()));
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(windows.first(), AboutWnd());
}

// The version the platform and the About window are given is the one --version prints; a
// final release.
void TestStartup::applicationObjectCarriesVersion()
{
    QVERIFY(App());
    // App() must be the process's single application object, compared by pointer.
    QCOMPARE(static_cast<QCoreApplication*>(App()), QCoreApplication::instance());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quendle"));

    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    // answer gives an optional status; value_or(-1) makes a missing status fail the comparison
    // with 0, just as a non-zero one would.
    QCOMPARE(CommandLine(QStringList{"quendle", "--version"}).answer(out, err).value_or(-1), 0);
    QCOMPARE(errors, QString());
    // The whole output must be exactly one line, for example "Quendle 1.4.2\n", which captures 1,
    // 4 and 2 and makes shortVersion "1.4".
    const QRegularExpressionMatch numbers
        = QRegularExpression(QStringLiteral("^Quendle (\\d+)\\.(\\d+)\\.(\\d+)\n$")).match(printed);
    QVERIFY2(numbers.hasMatch(), qPrintable(printed));
    const QString shortVersion = numbers.captured(1) + u'.' + numbers.captured(2);

    const VersionData& version = App()->versionData();
    QCOMPARE(version.MajorVersion, numbers.captured(1).toLongLong());
    QCOMPARE(version.MinorVersion, numbers.captured(2).toLongLong());
    QCOMPARE(version.BugVersion, numbers.captured(3).toLongLong());
    QCOMPARE(version.NonReleaseVersion, 0);
    QCOMPARE(version.StageCode, 3);
    QCOMPARE(version.ShortVersion, shortVersion);
    // The platform is given only the major.minor form, so the third number does not appear in
    // applicationVersion.
    QCOMPARE(QCoreApplication::applicationVersion(), shortVersion);
    QCOMPARE(version.PackageInfo, QStringLiteral("Quendle"));
    QCOMPARE(version.LongVersion,
        QStringLiteral("Quendle %1 \u00A9 2025\u20132026 The Quendle developers")
            .arg(shortVersion));
    // What a screen reader says of the About window.
    QCOMPARE(AboutWnd()->accessibleDescription(), printed.chopped(1));
}

void TestStartup::everyWindowCarriesTheIcon()
{
    // QCOMPARE of two lists also compares order, so the sizes must come in this ascending order.
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {256, 256}};
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    // The 256 px size comes once a window is on screen.
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(), sizes);
    for (tk::Window* window :
        {static_cast<tk::Window*>(AboutWnd()), calculator, static_cast<tk::Window*>(Qwindow())}) {
        QCOMPARE(window->windowIcon().availableSizes(), sizes);
        // Listing a size is not enough; the icon must also render to a non-null pixmap at 32 px.
        QVERIFY(!window->windowIcon().pixmap(32).isNull());
    }
    // The help window is closed so it is not the front window in later slots.
    Qwindow()->close();
}

void TestStartup::menuBarIsOneSharedObject()
{
    // Each window's bar and the application's bar are the same Menu() object, so an item enabled
    // or disabled once is seen in every window.
    QCOMPARE(tk::applicationMenuBar(), static_cast<tk::MenuBar*>(Menu()));
    QCOMPARE(Qwindow()->menuBarModel(), static_cast<tk::MenuBar*>(Menu()));
    QCOMPARE(AboutWnd()->menuBarModel(), static_cast<tk::MenuBar*>(Menu()));
    Qwindow()->close();
}

// Items are found by name: a name given twice would find one entry for both.
void TestStartup::menuNamesAreUnique()
{
    QSet<QString> names;
    for (tk::MenuItem* entry : Menu()->entries()) {
        QVERIFY2(!names.contains(entry->name()), qPrintable(entry->name()));
        names.insert(entry->name());
        // find must return this very entry, not just an entry with the same name.
        QCOMPARE(Menu()->find(entry->name()), entry);
    }
}

// Each menu opens with Alt and its first letter; each item the calculator's bar shows does
// what it says when chosen, and so does the key shown beside it, which is the one a person
// expects. Every item shown is one the test knows what to expect of, so none can come or go
// unseen.
void TestStartup::menuItemsDoWhatTheySay()
{
    // Cast to the calculator's own class to reach its text fields; the pointer is checked on the
    // next line.
    auto* calculator = static_cast<class ControlWnd*>(calculatorInFront());
    QVERIFY(calculator);
    QMenuBar* bar = calculator->menuBar();
    QWindow* handle = calculator->windowHandle();

    // The menus: a caption shown opens with Alt and its first letter.
    QStringList menus;
    // The same filter as the item loop further down: hidden menus and menus without a caption are
    // skipped.
    for (QAction* menu : bar->actions()) {
        if (!menu->isVisible() || menu->iconText().isEmpty())
            continue;
        menus << menu->iconText();
        // For "File" this sends Alt+f to the window, the lowered first letter as a Latin-1
        // character.
        QTest::keyClick(handle, menu->iconText().at(0).toLower().toLatin1(), Qt::AltModifier);
        QTRY_COMPARE(bar->activeAction(), menu);
        // The menu is closed and the bar cleared, and the calculator must be active again, so the
        // next Alt key goes to the window and not to an open menu.
        menu->menu()->close();
        bar->setActiveAction(nullptr);
        QTRY_VERIFY(calculator->isActiveWindow());
    }
    // Both the captions and their order are checked.
    QCOMPARE(menus, QStringList({"File", "Edit", "Window"}));

    // What choosing each item does. choose() chooses it from its menu, or by its key.
    using Choose = std::function<void()>;
    auto* a = calculator->AFld();
    auto* ab = calculator->ABFld();
    // Setting the text directly and selecting all of it makes Copy and Cut act on the whole text.
    const auto typeInto = [](tk::TextField* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        field->selectAll();
    };
    struct Expected
    {
        QKeySequence key;
        std::function<void(const Choose&)> effect;
    };
    // Keyed by "Menu/Item" exactly as the bar shows it; an empty key means the item has no
    // shortcut. Each effect is run once from the menu and, when there is a key, again by that key.
    const std::map<QString, Expected> effects{
        {"File/Print",
            {QKeySequence(QStringLiteral("Ctrl+P")),
                [&](const Choose& choose) {
                    // Nothing to print in the calculator: greyed, and choosing it does nothing.
                    calculator->updateMenuItems();
                    QVERIFY(!Menu()->find(QStringLiteral("FilePrint"))->isEnabled());
                    // Chosen even though greyed, to show that nothing comes up and the calculator
                    // keeps focus.
                    choose();
                    QCoreApplication::processEvents();
                    QVERIFY(!QApplication::activeModalWidget());
                    QVERIFY(calculator->isActiveWindow());
                }}},
        {"File/Open Item Data…",
            {QKeySequence(QStringLiteral("Ctrl+O")),
                [&](const Choose& choose) {
                    // The standard file dialog, for a file of scores; cancelled here once it
                    // is up (building it may run the event loop before it shows).
                    QString shown;
                    // choose() does not return while the modal dialog is open, so this timer polls
                    // every 10 ms, notes the title and rejects the dialog. Stopping the timer
                    // first keeps it from handling the dialog a second time.
                    QTimer closer;
                    QObject::connect(&closer, &QTimer::timeout, [&shown, &closer] {
                        if (auto* dialog
                            = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                            shown = dialog->windowTitle();
                            closer.stop();
                            dialog->reject();
                        }
                    });
                    closer.start(10);
                    choose();
                    QCOMPARE(shown, QStringLiteral("Open Item Data"));
                    // Cancelling must not open a data window.
                    QVERIFY(!tk::findWindow<class DataWnd>());
                    QVERIFY(calculatorInFront());
                }}},
        {"File/Quit",
            {QKeySequence(QStringLiteral("Ctrl+Q")),
                [&](const Choose& choose) {
                    // Quit needs a running event loop, so choose is queued and runs once exec
                    // starts; exec then returns the status the program exits with.
                    QTimer::singleShot(0, calculator, choose);
                    // Should it not end the run, this ends it with another status.
                    QTimer guard;
                    guard.setSingleShot(true);
                    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
                    guard.start(5000);
                    QCOMPARE(QCoreApplication::exec(), 0);
                }}},
        {"Edit/Copy",
            {QKeySequence(QStringLiteral("Ctrl+C")),
                [&](const Choose& choose) {
                    typeInto(a, QStringLiteral(".40"));
                    // The clipboard is cleared first so that a ".40" left from an earlier run
                    // cannot pass the check.
                    QGuiApplication::clipboard()->clear();
                    choose();
                    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".40"));
                    QCOMPARE(a->text(), QStringLiteral(".40"));
                }}},
        {"Edit/Cut",
            {QKeySequence(QStringLiteral("Ctrl+X")),
                [&](const Choose& choose) {
                    // A different value from Copy's, so text Copy left on the clipboard cannot
                    // satisfy this check.
                    typeInto(a, QStringLiteral(".45"));
                    choose();
                    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".45"));
                    QCOMPARE(a->text(), QString());
                }}},
        {"Edit/Paste",
            {QKeySequence(QStringLiteral("Ctrl+V")),
                [&](const Choose& choose) {
                    QGuiApplication::clipboard()->setText(QStringLiteral(".50"));
                    // The field is emptied first, so after the paste it holds the clipboard text
                    // and nothing else.
                    typeInto(ab, QString());
                    choose();
                    QCOMPARE(ab->text(), QStringLiteral(".50"));
                }}},
        {"Edit/Undo",
            {QKeySequence(QStringLiteral("Ctrl+Z")),
                [&](const Choose& choose) {
                    typeInto(ab, QString());
                    // Typed as keystrokes so that undo has steps; undo may take back one or both,
                    // so "" and "." pass and ".6" fails.
                    QTest::keyClicks(ab, QStringLiteral(".6"));
                    choose();
                    QVERIFY2(ab->text().size() < 2 && QStringLiteral(".6").startsWith(ab->text()),
                        qPrintable(ab->text()));
                }}},
        {"Window/Control",
            {QKeySequence(),
                [&](const Choose&) {
                    // The calculator itself is in front: greyed.
                    calculator->updateMenuItems();
                    // The effect ignores choose; it only checks that the item is greyed.
                    QVERIFY(!ControlMenuItem()->isEnabled());
                }}},
        {"Window/Length Planner…",
            {QKeySequence(QStringLiteral("Ctrl+L")),
                [&](const Choose& choose) {
                    choose();
                    auto* planner = tk::findWindow<class PlannerWnd>();
                    QVERIFY(planner);
                    QTRY_VERIFY(planner->isActiveWindow());
                    // Closing the planner hands the front back to the calculator, and the next
                    // line checks that.
                    planner->close();
                    QVERIFY(calculatorInFront());
                }}},
        {"Window/Item Data",
            {QKeySequence(),
                [&](const Choose&) {
                    // No data open yet: greyed.
                    calculator->updateMenuItems();
                    QVERIFY(!DataMenuItem()->isEnabled());
                }}},
        {"Window/About Quendle",
            {QKeySequence(),
                [&](const Choose& choose) {
                    // Hidden first, so only the command can make it visible.
                    AboutWnd()->hide();
                    choose();
                    QVERIFY(AboutWnd()->isVisible());
                    AboutWnd()->hide();
                    QVERIFY(calculatorInFront());
                }}},
    };

    const QString quit = QStringLiteral("File/Quit");
    QSet<QString> seen;
    std::vector<std::pair<QString, QAction*>> items;
    for (QAction* menu : bar->actions()) {
        if (!menu->isVisible() || menu->iconText().isEmpty())
            continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QString name = menu->iconText() + u'/' + item->text();
            // effects.count is 0 or 1; an unknown caption fails here with its name.
            QVERIFY2(effects.count(name),
                qPrintable(QStringLiteral("an item the test does not know: ") + name));
            // Items without a key must have an empty shortcut too, since they are compared with an
            // empty QKeySequence.
            QCOMPARE(item->shortcut(), effects.at(name).key);
            seen.insert(name);
            items.emplace_back(name, item);
        }
    }
    // With every seen name checked against the table above, equal sizes mean each table entry was
    // found in the bar.
    QCOMPARE(seen.size(), qsizetype(effects.size()));
    // Quit ends the run: it goes last, and its key is left to ctrlQQuitsWithStatusZero.
    std::stable_partition(
        items.begin(), items.end(), [&](const auto& item) { return item.first != quit; });

    for (const auto& [name, item] : items) {
        // Chosen from the menu: the menus brought up to date as opening one does, then the
        // action.
        effects.at(name).effect([&, item = item] {
            // Brought up to date first, as opening the menu would do, so the item has its current
            // enabled state when triggered.
            calculator->updateMenuItems();
            item->trigger();
        });
        // A failed QVERIFY inside an effect returns only from that lambda, so failure is checked
        // here and reported with the item's name.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(name + QStringLiteral(" chosen from its menu")));
        const QKeySequence key = effects.at(name).key;
        // Quit's key is not tried here, because Quit has already run; calculatorInFront before the
        // key makes it reach the calculator.
        if (!key.isEmpty() && name != quit) {
            QVERIFY(calculatorInFront());
            effects.at(name).effect([&] { QTest::keySequence(handle, key); });
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(name + QStringLiteral(" by its key, ") + key.toString()));
        }
    }
}

void TestStartup::calculatorInFrontEnablesAboutNotControl()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    // Showing the calculator alone has already set these states.
    QVERIFY(!ControlMenuItem()->isEnabled());
    QVERIFY(AboutMenuItem()->isEnabled());
    QVERIFY(AboutOstrel()->isEnabled());

    // Opening the Window menu brings the items up to date again.
    ControlMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(false);
    AboutOstrel()->setEnabled(false);
    // The Window menu is found by its object name, "WindowMenu".
    QMenu* windowMenu = calculator->menuBar()->findChild<QMenu*>(QStringLiteral("WindowMenu"));
    QVERIFY(windowMenu);
    Q_EMIT windowMenu->aboutToShow();
    QVERIFY(!ControlMenuItem()->isEnabled());
    QVERIFY(AboutMenuItem()->isEnabled());
    QVERIFY(AboutOstrel()->isEnabled());
    QVERIFY(!Menu()->find(QStringLiteral("FilePrint"))->isEnabled());
    QVERIFY(Menu()->find(QStringLiteral("FileQuit"))->isEnabled());
}

void TestStartup::itemsWithoutHandlerAreDisabledInFront()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    QVERIFY(AboutMenuItem()->isEnabled());
    QVERIFY(AboutOstrel()->isEnabled());

    // The help window handles neither About command: they are grey while it is in front.
    Qwindow()->showWindow();
    QTRY_VERIFY(Qwindow()->isActiveWindow());
    QVERIFY(!AboutMenuItem()->isEnabled());
    QVERIFY(!AboutOstrel()->isEnabled());
    QVERIFY(!ControlMenuItem()->isEnabled());
    QVERIFY(Menu()->find(QStringLiteral("FileQuit"))->isEnabled());

    // The About box handles one of them.
    AboutWnd()->showWindow();
    QTRY_VERIFY(AboutWnd()->isActiveWindow());
    // Only AboutOstrel must be greyed here; AboutMenuItem is not checked while the About box is in
    // front.
    QVERIFY(!AboutOstrel()->isEnabled());
    QVERIFY(Menu()->find(QStringLiteral("FileQuit"))->isEnabled());

    // Back with the calculator, both are enabled again.
    Qwindow()->close();
    QVERIFY(calculatorInFront());
    QVERIFY(AboutMenuItem()->isEnabled());
    QVERIFY(AboutOstrel()->isEnabled());
}

void TestStartup::f10OpensTheMenuBar()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    // Sent to the calculator's window handle, so it goes through Qt's key handling as a real key
    // press would.
    QTest::keyClick(calculator->windowHandle(), Qt::Key_F10);
    QMenuBar* bar = calculator->menuBar();
    QTRY_VERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->iconText(), QStringLiteral("File"));
    // Either check passes: the bar may take focus or open its first menu.
    QVERIFY(bar->hasFocus() || bar->activeAction()->menu()->isVisible());
    // Any open popup is closed so that it cannot catch keys meant for later slots.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void TestStartup::aboutCommandsShowAboutWindow_data()
{
    // Each row names an item as Menu()->find knows it.
    QTest::addColumn<QString>("item");
    // clang-format off
    QTest::newRow("AboutMenuItem") << "AboutMenuItem";
    QTest::newRow("AboutOstrel") << "AboutOstrel";
    // clang-format on
}

void TestStartup::aboutCommandsShowAboutWindow()
{
    QFETCH(QString, item);

    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    AboutWnd()->hide();
    // Triggered through the item's action, as choosing it would do.
    Menu()->find(item)->action()->trigger();
    QVERIFY(AboutWnd()->isVisible());

    AboutWnd()->hide();
    QVERIFY(calculatorInFront());
    // Calling the handler directly by name must show the About window too, and it must return
    // exactly false.
    QCOMPARE(calculator->runMenuHandler(item), std::optional<bool>(false));
    QVERIFY(AboutWnd()->isVisible());
    AboutWnd()->hide();
}

void TestStartup::printDoesNothing()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    tk::MenuItem* print = Menu()->find(QStringLiteral("FilePrint"));
    QVERIFY(!print->isEnabled());
    // The calculator's handler returns nullopt for Print, and the item stays greyed even after its
    // menu's aboutToShow.
    QCOMPARE(calculator->runMenuHandler(QStringLiteral("FilePrint")), std::nullopt);
    // The File menu's object name is "UntitledMenu2"; it is used as it stands.
    QMenu* fileMenu = calculator->menuBar()->findChild<QMenu*>(QStringLiteral("UntitledMenu2"));
    QVERIFY(fileMenu);
    Q_EMIT fileMenu->aboutToShow();
    QVERIFY(!print->isEnabled());
}

void TestStartup::editShortcutsStillWorkInFields()
{
    auto* calculator = static_cast<class ControlWnd*>(calculatorInFront());
    QVERIFY(calculator);
    QWindow* handle = calculator->windowHandle();
    calculator->AFld()->setFocus();
    // Typed as keystrokes, so undo later has something to restore.
    QTest::keyClicks(calculator->AFld(), QStringLiteral(".40"));
    // Each shortcut goes to the window handle and must still reach the focused field: Ctrl+A
    // selects, Ctrl+C copies, Ctrl+X cuts and Ctrl+Z brings ".40" back.
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(handle, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".40"));
    QTest::keyClick(handle, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(calculator->AFld()->text(), QString());
    QTest::keyClick(handle, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calculator->AFld()->text(), QStringLiteral(".40"));

    calculator->ABFld()->setFocus();
    // The clipboard still holds ".40" from the copy and cut above.
    QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(calculator->ABFld()->text(), QStringLiteral(".40"));
}

// quendle FILE: the data window opens once the splash has handed over, in front of the
// calculator the hand-over brings up, not behind it.
void TestStartup::fileNamedAtStartOpensOverTheCalculator()
{
    // As at start-up: the splash up, the calculator not yet shown.
    if (QWidget* calculator = tk::findWindow<class ControlWnd>())
        calculator->hide();
    // Shown with the calculator hidden, as the state before the splash hands over.
    AboutWnd()->showWindow();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scores.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Five data rows under the header, each with all three values, which gives the "5 persons, 5
    // complete" checked below.
    file.write("a,b,c\n1,2,2\n2,2,3\n3,4,4\n4,3,5\n5,5,4\n");
    file.close();

    OpenStartupFile(path);
    QCoreApplication::processEvents();
    QVERIFY2(!tk::findWindow<class DataWnd>(), "nothing opens while the splash is up");
    // Called directly instead of waiting for the splash's timer, so the hand-over happens now.
    AboutWnd()->Timer1_Action();
    QTRY_VERIFY(tk::findWindow<class DataWnd>());
    class DataWnd* data = tk::findWindow<class DataWnd>();
    QTRY_VERIFY(data->hasData());
    QTRY_COMPARE(QApplication::activeWindow(), data);
    // The data window is active and in front, and the calculator the hand-over brought up is
    // visible behind it.
    QVERIFY(tk::findWindow<class ControlWnd>()->isVisible());
    QCOMPARE(data->report()->countsText(), QStringLiteral("5 persons, 5 complete"));
    data->close();
}

void TestStartup::ctrlQQuitsWithStatusZero()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    // The key is queued so it arrives after exec starts, because quitting needs a running loop;
    // the 5000 ms timer ends a run that does not quit with status 99.
    QTimer::singleShot(0, calculator, [calculator] {
        QTest::keyClick(calculator->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QUENDLE_STARTUP_TEST_MAIN(TestStartup)

#include "tst_startup.moc"
