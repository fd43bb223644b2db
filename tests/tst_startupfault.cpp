#include "ChildRun.h"
#include "Guarded.h"
#include "MenuEntries.h"
#include "Messages.h"
#include "PushButton.h"
#include "Startup.h"
#include "Window.h"

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>

namespace {

// Records the report's box, whether any window of ours existed when it came up, and
// closes the box.
// The notifier belongs to the application object, so a watch made before start-up begins
// watching once the object exists.
struct ReportWatch
{
    QStringList boxes;
    bool windowSeen = false;
    QMetaObject::Connection connection;

    static inline ReportWatch* s_current = nullptr;

    ReportWatch()
    {
        s_current = this;
        if (QCoreApplication::instance())
            attach();
        else
            qAddPreRoutine([] {
                if (s_current)
                    s_current->attach();
            });
    }

    void attach()
    {
        connection = QObject::connect(
            tk::Notifier::instance(), &tk::Notifier::messageAboutToShow, [this] {
                QTimer::singleShot(0, [this] {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        windowSeen = windowSeen || dynamic_cast<tk::Window*>(widget);
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        boxes << box->text();
                        box->close();
                    }
                });
            });
    }
    ~ReportWatch()
    {
        s_current = nullptr;
        QObject::disconnect(connection);
    }
};

// A window whose button fails, to see what becomes of an error that leaves a handler.
class FailingWindow : public tk::Window
{
public:
protected:
    void Layout() override
    {
        applyProperties({.title = QStringLiteral("Failing"), .size = {200, 100}});
    }
    void CreateControls() override
    {
        const std::array<tk::ControlSpec, 1> controls{{{"FailBtn",
            tk::PushButtonProperties{.geometry = {10, 10, 80, 30}, .caption = "Fail"}}}};
        createControls(controls);
        control<tk::PushButton>(QStringLiteral("FailBtn"))->setActionHandler([] {
            throw std::runtime_error("the button broke");
        });
    }
};

} // namespace

// This test's menu bar table, linked in place of the program's: its Window menu is missing,
// so building the bar meets a missing object, as an error in the real table would.
std::span<const MenuEntry> menuEntries()
{
    static constexpr MenuEntry entries[] = {
        {"UntitledMenu2", "UntitledMenu2", tk::MenuItemKind::Plain, "File", "", false},
        {"UntitledMenu2", "FileQuit", tk::MenuItemKind::Quit, "Quit", "Ctrl+Q", true},
        {"WindowMenu", "AboutMenuItem", tk::MenuItemKind::Plain, "About Quendle", "", false},
    };
    return entries;
}

class TestStartupFault : public QObject
{
    Q_OBJECT

private slots:
    void faultBuildingMenuBarEndsStartUp();
    void errorLeavingHandlerEndsRunWithOne();
};

// Each case runs in a process of its own (the parent reads its standard error), since each
// makes and ends an application object.
void TestStartupFault::faultBuildingMenuBarEndsStartUp()
{
    if (!childrun::inChild()) {
        const childrun::Result run = childrun::runCurrentTest();
        QVERIFY2(run.status == 0, qPrintable(run.output + run.standardError));
        const QStringList lines
            = run.standardError.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("Quendle"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines.first().contains(QStringLiteral("WindowMenu")), qPrintable(run.standardError));
        return;
    }
    ReportWatch watch;
    char name[] = "quendle";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const int status = Main(argc, argv);

    QCOMPARE(status, 1);
    QCOMPARE(watch.boxes.size(), 1);
    QVERIFY2(watch.boxes.first().contains(QStringLiteral("WindowMenu")),
        qPrintable(watch.boxes.first()));
    QVERIFY(!watch.windowSeen);
}

void TestStartupFault::errorLeavingHandlerEndsRunWithOne()
{
    if (!childrun::inChild()) {
        const childrun::Result run = childrun::runCurrentTest();
        QVERIFY2(run.status == 0, qPrintable(run.output + run.standardError));
        QVERIFY2(run.standardError.contains(QStringLiteral("the button broke")),
            qPrintable(run.standardError));
        return;
    }
    char name[] = "quendle";
    char* argv[] = {name, nullptr};
    int argc = 1;
    QApplication app(argc, argv);
    ReportWatch watch;
    auto* window = new FailingWindow;
    window->build();
    QTimer::singleShot(0, window, [window] {
        QTest::mouseClick(
            window->control<tk::PushButton>(QStringLiteral("FailBtn")), Qt::LeftButton);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    const int status = QApplication::exec();
    delete window;

    QCOMPARE(status, 1);
    QCOMPARE(watch.boxes.size(), 1);
    QVERIFY(watch.boxes.first().contains(QStringLiteral("the button broke")));
}

int main(int argc, char** argv)
{
    TestStartupFault test;
    if (childrun::inChild())
        return QTest::qExec(&test, argc, argv);
    QCoreApplication app(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startupfault.moc"
