#include "Guarded.h"
#include "ModalCatcher.h"
#include "Printing.h"

#include <QLibraryInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// Printing that cannot start, because its module cannot be loaded, says so in a box and the
// program goes on; the next print tries the module again.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void moduleThatCannotLoadIsSaidInABox_data();
    void moduleThatCannotLoadIsSaidInABox();
};

namespace {

const tk::PagePainter kPage
    = [](QPainter& painter, const QRectF& page) { painter.drawText(page, QStringLiteral("Page")); };

} // namespace

void TestPrinting::moduleThatCannotLoadIsSaidInABox_data()
{
    QTest::addColumn<QString>("module"); // in the scratch folder, or a full path
    QTest::addColumn<QString>("reason"); // a part of the load error the box names

    const QString minimal = QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + QStringLiteral("/platforms/libqminimal.so");
    // clang-format off
    QTest::newRow("no such file") << QStringLiteral("missing/tkprint")
                                  << QStringLiteral("No such file or directory");
    QTest::newRow("not a library") << QStringLiteral("tkprint") << QStringLiteral("tkprint");
    QTest::newRow("a library without the entry") << minimal << QStringLiteral("tkPrintPage");
    // clang-format on
}

void TestPrinting::moduleThatCannotLoadIsSaidInABox()
{
    QFETCH(QString, module);
    QFETCH(QString, reason);

    QTemporaryDir scratch;
    QFile notALibrary(scratch.filePath(QStringLiteral("tkprint.so")));
    QVERIFY(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a library\n");
    notALibrary.close();
    const QString path = QFileInfo(module).isAbsolute() ? module : scratch.filePath(module);
    const QString pdf = scratch.filePath(QStringLiteral("page.pdf"));

    QWidget window;
    window.show();
    ModalCatcher catcher;
    bool withDialog = true;
    bool toPdf = true;
    // As a menu command runs: from the event loop, through the guarded call. The loop is
    // ended with a status of the test's own once the command is over; a report of an
    // unhandled error would have ended it with 1 before.
    QTimer::singleShot(0, &window, [&] {
        tk::guarded([&] {
            tk::setPrintModule(path);
            withDialog = tk::printWithDialog(&window, QStringLiteral("Page"), kPage);
            toPdf = tk::printToPdf(pdf, QStringLiteral("Page"), kPage);
        });
        QTimer::singleShot(1, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QCoreApplication::exec(), 7);

    QVERIFY(!withDialog);
    QVERIFY(!toPdf);
    QVERIFY(!QFile::exists(pdf));
    const QStringList messages = catcher.takeMessages();
    QCOMPARE(messages.size(), 2);
    for (const QString& message : messages) {
        QVERIFY2(
            message.startsWith(QStringLiteral("Printing is not available")), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
    QVERIFY(window.isVisible());

    // With the module where it belongs, the next print goes through.
    tk::setPrintModule(QStringLiteral(QUENDLE_PRINT_MODULE));
    QVERIFY(tk::printToPdf(pdf, QStringLiteral("Page"), kPage));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(catcher.takeMessages().isEmpty());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
