#include "AboutWnd.h"
#include "ControlWnd.h"
#include "Menu.h"
#include "MenuItems.h"
#include "Quendle.h"
#include "Qwindow.h"
#include "Startup.h"
#include "StartupTestMain.h"
#include "TextField.h"

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// The program as start-up leaves it: the application object and its menu
// bar, the About window as the first window; then the menu commands.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startUpOpensOnlyTheAboutWindow();
    void applicationObjectCarriesVersion();
    void everyWindowCarriesTheIcon();
    void menuBarIsOneSharedObject();
    void menuNamesAreUnique();
    void windowsShowFileEditAndWindowMenus();
    void calculatorInFrontEnablesAboutNotControl();
    void itemsWithoutHandlerAreDisabledInFront();
    void f10OpensTheMenuBar();
    void aboutCommandsShowAboutWindow_data();
    void aboutCommandsShowAboutWindow();
    void printDoesNothing();
    void editShortcutsStillWorkInFields();
    void ctrlQQuitsWithStatusZero();

private:
    static tk::Window* calculatorInFront();
};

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
    LateStartup();
    QList<tk::Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<tk::Window*>(widget))
            windows << window;
    }
    QCOMPARE(windows.size(), 1);
    QVERIFY(dynamic_cast<class AboutWnd*>(windows.first()));
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(windows.first(), AboutWnd());
}

void TestStartup::applicationObjectCarriesVersion()
{
    QVERIFY(App());
    QCOMPARE(App(), App());
    QCOMPARE(static_cast<QCoreApplication*>(App()), QCoreApplication::instance());
    const VersionData& version = App()->versionData();
    QCOMPARE(version.MajorVersion, 3);
    QCOMPARE(version.MinorVersion, 0);
    QCOMPARE(version.BugVersion, 0);
    QCOMPARE(version.NonReleaseVersion, 0);
    QCOMPARE(version.StageCode, 3);
    QCOMPARE(version.ShortVersion, QStringLiteral("3.0"));
    QCOMPARE(version.PackageInfo, QStringLiteral("Quendle"));
    QCOMPARE(version.LongVersion,
        QStringLiteral("Quendle 3.0 \u00A9 2025\u20132026 The Quendle developers"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.0"));
}

void TestStartup::everyWindowCarriesTheIcon()
{
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {256, 256}};
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    // The 256 px size comes once a window is on screen.
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(), sizes);
    for (tk::Window* window :
        {static_cast<tk::Window*>(AboutWnd()), calculator, static_cast<tk::Window*>(Qwindow())}) {
        QCOMPARE(window->windowIcon().availableSizes(), sizes);
        QVERIFY(!window->windowIcon().pixmap(32).isNull());
    }
    Qwindow()->close();
}

void TestStartup::menuBarIsOneSharedObject()
{
    QCOMPARE(Menu(), Menu());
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
        QCOMPARE(Menu()->find(entry->name()), entry);
    }
}

void TestStartup::windowsShowFileEditAndWindowMenus()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    QMenuBar* bar = calculator->menuBar();
    QStringList titles;
    QList<QKeySequence> mnemonics;
    QMap<QString, QStringList> items;
    for (QAction* action : bar->actions()) {
        // The caption reads as written; its first letter opens it with Alt.
        const QString title = action->iconText();
        titles << title;
        mnemonics << QKeySequence::mnemonic(action->text());
        for (QAction* item : action->menu()->actions()) {
            if (item->isSeparator()) {
                // Drawn and read as a separator only, without a caption of its own.
                QVERIFY2(item->text().isEmpty(), qPrintable(item->text()));
                items[title] << QStringLiteral("-");
            } else {
                const QString key = item->shortcut().toString();
                items[title] << (key.isEmpty() ? item->text() : item->text() + u' ' + key);
            }
        }
    }
    QCOMPARE(titles, QStringList({"File", "Edit", "Window"}));
    QCOMPARE(mnemonics,
        (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_F), QKeySequence(Qt::ALT | Qt::Key_E),
            QKeySequence(Qt::ALT | Qt::Key_W)}));
    QCOMPARE(items["File"], QStringList({"Print Ctrl+P", "Quit Ctrl+Q"}));
    QCOMPARE(items["Edit"],
        QStringList({"Undo Ctrl+Z", "-", "Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V"}));
    QCOMPARE(items["Window"],
        QStringList({"Control", "Length Planner… Ctrl+L", "About Quendle", "About Quendle"}));
}

void TestStartup::calculatorInFrontEnablesAboutNotControl()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    QVERIFY(!ControlMenuItem()->isEnabled());
    QVERIFY(AboutMenuItem()->isEnabled());
    QVERIFY(AboutOstrel()->isEnabled());

    // Opening the Window menu brings the items up to date again.
    ControlMenuItem()->setEnabled(true);
    AboutMenuItem()->setEnabled(false);
    AboutOstrel()->setEnabled(false);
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
    QTest::keyClick(calculator->windowHandle(), Qt::Key_F10);
    QMenuBar* bar = calculator->menuBar();
    QTRY_VERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->iconText(), QStringLiteral("File"));
    QVERIFY(bar->hasFocus() || bar->activeAction()->menu()->isVisible());
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void TestStartup::aboutCommandsShowAboutWindow_data()
{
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
    Menu()->find(item)->action()->trigger();
    QVERIFY(AboutWnd()->isVisible());

    AboutWnd()->hide();
    QVERIFY(calculatorInFront());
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
    QCOMPARE(calculator->runMenuHandler(QStringLiteral("FilePrint")), std::nullopt);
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
    QTest::keyClicks(calculator->AFld(), QStringLiteral(".40"));
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(handle, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".40"));
    QTest::keyClick(handle, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(calculator->AFld()->text(), QString());
    QTest::keyClick(handle, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calculator->AFld()->text(), QStringLiteral(".40"));

    calculator->ABFld()->setFocus();
    QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(calculator->ABFld()->text(), QStringLiteral(".40"));
}

void TestStartup::ctrlQQuitsWithStatusZero()
{
    tk::Window* calculator = calculatorInFront();
    QVERIFY(calculator);
    QTimer::singleShot(0, calculator, [calculator] {
        QTest::keyClick(calculator->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QUENDLE_STARTUP_TEST_MAIN(TestStartup)

#include "tst_startup.moc"
