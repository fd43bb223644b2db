#include "AboutWnd.h"
#include "ControlWnd.h"
#include "Qwindow.h"
#include "Startup.h"
#include "StartupTestMain.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

// How start-up reads its pictures, seen from outside: the window icon's sizes as the first
// window comes on screen, and which image plugins the process has loaded once every window
// has been drawn (pictures read in the format their name gives, so no detection loads them
// all).
class TestStartupImages : public QObject
{
    Q_OBJECT

private slots:
    void largeIconComesAfterTheFirstWindow();
    void drawingEveryWindowLoadsOnlyTheTiffPlugin();
};

namespace {

QList<QSize> sizes(std::initializer_list<int> sides)
{
    QList<QSize> list;
    for (int side : sides)
        list << QSize(side, side);
    return list;
}

QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromLocal8Bit(line.mid(at))))
            plugins << QString::fromLocal8Bit(line.mid(at));
    }
    return plugins;
}

} // namespace

void TestStartupImages::largeIconComesAfterTheFirstWindow()
{
    QCOMPARE(QApplication::windowIcon().availableSizes(), sizes({16, 32, 48}));
    QVERIFY(QTest::qWaitForWindowExposed(AboutWnd()));
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(), sizes({16, 32, 48, 256}));
    QCOMPARE(AboutWnd()->windowIcon().availableSizes(), sizes({16, 32, 48, 256}));
}

void TestStartupImages::drawingEveryWindowLoadsOnlyTheTiffPlugin()
{
    for (QWidget* window : {static_cast<QWidget*>(AboutWnd()), static_cast<QWidget*>(ControlWnd()),
             static_cast<QWidget*>(Qwindow())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->grab().isNull());
    }
    QCOMPARE(loadedImagePlugins(), QStringList{QStringLiteral("/imageformats/libqtiff.so")});
    Qwindow()->close();
}

QUENDLE_STARTUP_TEST_MAIN(TestStartupImages)

#include "tst_startupimages.moc"
