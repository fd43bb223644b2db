#include "AboutWnd.h"
#include "Canvas.h"
#include "ChildRun.h"
#include "ControlWnd.h"
#include "Label.h"
#include "Messages.h"
#include "ModalCatcher.h"
#include "PictureAccessors.h"
#include "PictureCache.h"
#include "ProductTexts.h"
#include "PushButton.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Picture files that cannot be read: each one missing, empty or cut in half, and (in a run of
// its own, with QUENDLE_TEST_NO_IMAGE_PLUGINS set) no image format plugins at all, as where
// Qt's image format plugins are not installed. The windows open with the unreadable pictures'
// canvases empty and all else in place, nothing is shown to the user, standard error holds at
// most the image library's own complaint, once, and a good file put in place later is read
// for the next window. A picture whose content does not match its name is read all the same.
// Each case runs in a process of its own, whose standard error the test reads.
class TestPictureFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowsOpenWithoutUnreadablePictures_data();
    void windowsOpenWithoutUnreadablePictures();

private:
    std::unique_ptr<ModalCatcher> m_catcher;
    QString m_goodFolder;
};

namespace {

struct PictureSpot
{
    const char* file;
    bool onAbout;
    const char* canvas;
};

const PictureSpot kSpots[] = {
    {"hat128.png", true, "Canvas1"},
    {"r.tif", true, "Canvas4"},
    {"Quendle1.tiff", true, "Canvas3"},
    {"SBtitle.tif", false, "Canvas2"},
};

enum class Fault
{
    Missing,
    Empty,
    CutInHalf,
    OtherFormat,
    NoPlugins,
};

bool noImagePlugins()
{
    return qEnvironmentVariableIsSet("QUENDLE_TEST_NO_IMAGE_PLUGINS");
}

struct OpenedWindows
{
    class AboutWnd* about;
    bool aboutShown;
    class ControlWnd* calculator;
};

// The About window as start-up opens it, then the calculator window (which hides it).
OpenedWindows openWindows()
{
    class AboutWnd* about = AboutWnd();
    QCoreApplication::processEvents();
    const bool aboutShown = about->isVisible();
    class ControlWnd* calculator = ControlWnd();
    QCoreApplication::processEvents();
    return {about, aboutShown, calculator};
}

tk::Canvas* canvasOf(const OpenedWindows& windows, const PictureSpot& spot)
{
    const QString name = QString::fromLatin1(spot.canvas);
    return spot.onAbout ? windows.about->control<tk::Canvas>(name)
                        : windows.calculator->control<tk::Canvas>(name);
}

} // namespace

Q_DECLARE_METATYPE(Fault)

void TestPictureFaults::initTestCase()
{
    fixture::setUpLikeStartUp();
    m_catcher = std::make_unique<ModalCatcher>();
    m_goodFolder = pictures()->folder();
    QVERIFY2(QDir(m_goodFolder).exists(), qPrintable(m_goodFolder));
    // Anything Qt warns about while the windows open fails the test, offscreen chatter aside.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
}

void TestPictureFaults::cleanup()
{
    fixture::deleteAllWindows();
    pictures()->setFolder(m_goodFolder);
}

void TestPictureFaults::windowsOpenWithoutUnreadablePictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");

    if (noImagePlugins()) {
        QTest::newRow("no image format plugins") << QString() << Fault::NoPlugins;
        return;
    }
    const std::pair<const char*, Fault> faults[]
        = {{"missing", Fault::Missing}, {"empty", Fault::Empty}, {"cut in half", Fault::CutInHalf}};
    for (const PictureSpot& spot : kSpots) {
        for (const auto& [name, fault] : faults)
            QTest::addRow("%s %s", spot.file, name) << QString::fromLatin1(spot.file) << fault;
    }
    QTest::newRow("SBtitle.tif holding a PNG")
        << QStringLiteral("SBtitle.tif") << Fault::OtherFormat;
}

void TestPictureFaults::windowsOpenWithoutUnreadablePictures()
{
    QFETCH(QString, file);
    QFETCH(Fault, fault);

    if (!childrun::inChild()) {
        const childrun::Result run = childrun::runCurrentTest();
        QVERIFY2(run.status == 0, qPrintable(run.output + run.standardError));
        const QStringList lines = run.standardError.split(u'\n', Qt::SkipEmptyParts);
        if (fault != Fault::CutInHalf) {
            QCOMPARE(lines, QStringList());
            return;
        }
        // The library's own words, each once: the file was decoded once.
        const QString library = file.endsWith(QLatin1String(".png")) ? QStringLiteral("libpng")
                                                                     : QStringLiteral("TIFF");
        for (const QString& line : lines) {
            QVERIFY2(line.startsWith(library), qPrintable(run.standardError));
            QVERIFY2(lines.count(line) == 1, qPrintable(run.standardError));
        }
        return;
    }

    // Without image format plugins only PNG, built into Qt, is read.
    QStringList unreadable;
    if (fault == Fault::NoPlugins) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        QVERIFY(formats.contains("png"));
        QVERIFY(!formats.contains("tiff"));
        unreadable = QStringList{QStringLiteral("r.tif"), QStringLiteral("Quendle1.tiff"),
            QStringLiteral("SBtitle.tif")};
    } else if (fault != Fault::OtherFormat) {
        unreadable << file;
    }

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir good(m_goodFolder);
    for (const QString& name : good.entryList(QDir::Files)) {
        const QString target = folder.filePath(name);
        if (name != file) {
            QVERIFY(QFile::copy(good.filePath(name), target));
            continue;
        }
        QFile original(
            good.filePath(fault == Fault::OtherFormat ? QStringLiteral("hat128.png") : name));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        QFile damaged(target);
        switch (fault) {
        case Fault::Missing:
        case Fault::NoPlugins:
            break;
        case Fault::Empty:
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            break;
        case Fault::CutInHalf:
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(bytes.left(bytes.size() / 2));
            break;
        case Fault::OtherFormat:
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(bytes);
            break;
        }
    }
    pictures()->setFolder(folder.path());

    const OpenedWindows windows = openWindows();
    QVERIFY(windows.aboutShown);
    QVERIFY(windows.calculator->isVisible());
    QCOMPARE(m_catcher->events, QStringList());

    for (const PictureSpot& spot : kSpots) {
        const bool expectEmpty = unreadable.contains(QString::fromLatin1(spot.file));
        QVERIFY2(canvasOf(windows, spot)->backdrop().isNull() == expectEmpty, spot.file);
    }
    if (fault == Fault::OtherFormat)
        QCOMPARE(windows.calculator->Canvas2()->backdrop().size(), QSize(248, 268));
    // All else in place.
    QCOMPARE(windows.about->content()->size(), QSize(391, 250));
    QCOMPARE(windows.about->Canvas1()->geometry(), QRect(133, 24, 124, 134));
    QCOMPARE(windows.about->Canvas4()->geometry(), QRect(150, 154, 23, 32));
    QCOMPARE(windows.about->Canvas3()->geometry(), QRect(167, 160, 83, 34));
    QCOMPARE(windows.about->StaticText5()->text(), creditLine());
    QVERIFY(windows.about->Timer1()->isActive());
    QCOMPARE(windows.calculator->Canvas2()->geometry(), QRect(29, 10, 437, 42));
    QCOMPARE(windows.calculator->CalcBtn()->text(), QStringLiteral("Calculate"));
    QVERIFY(windows.calculator->AFld()->isVisible());
    // Painting an empty canvas is harmless.
    QVERIFY(!windows.about->grab().isNull());
    QVERIFY(!windows.calculator->grab().isNull());

    if (fault == Fault::NoPlugins || fault == Fault::OtherFormat)
        return;

    // A good file put in place is read for the next window; the pictures that did load stay.
    QFile::remove(folder.filePath(file));
    QVERIFY(QFile::copy(good.filePath(file), folder.filePath(file)));
    QList<QPointer<tk::Window>> closing;
    for (tk::Window* window : fixture::openWindows())
        closing << window;
    qDeleteAll(closing);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSignalSpy reads(tk::Notifier::instance(), &tk::Notifier::pictureRead);
    const OpenedWindows next = openWindows();
    for (const PictureSpot& spot : kSpots)
        QVERIFY2(!canvasOf(next, spot)->backdrop().isNull(), spot.file);
    QStringList read;
    for (const QList<QVariant>& arguments : reads)
        read << arguments.at(0).toString();
    QCOMPARE(read, QStringList{file});
    QCOMPARE(m_catcher->events, QStringList());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt finds plugins in its library paths; with only an empty folder there, no image format
    // plugin is found when the first picture is read.
    QTemporaryDir noPlugins;
    if (noImagePlugins())
        QCoreApplication::setLibraryPaths({noPlugins.path()});
    TestPictureFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturefaults.moc"
