/*
 * Checks the program's picture files and the way they reach its windows. Each file must decode
 * with the format its content shows, with its size and with alpha, and the icon file must list the
 * expected directory entries. tk::readPicture must go by content, not by file name, and the
 * accessors and windows must share one pixmap per picture. Cases that need a missing picture point
 * pictures() at a temporary copy of the folder through useFolderWithout. initTestCase must run
 * first, because m_folder and m_catcher are set only there, and cleanup restores the folder after
 * every case.
 */
#include "AboutWnd.h"
#include "Canvas.h"
#include "ControlWnd.h"
#include "Label.h"
#include "LeanStyle.h"
#include "Menu.h"
#include "Messages.h"
#include "ModalCatcher.h"
#include "PictureAccessors.h"
#include "PictureCache.h"
#include "PictureReader.h"
#include "ProductTexts.h"
#include "Startup.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The program's pictures: the files themselves, the accessors that read them once for the
// run, and the windows that show them. Each case starts with an empty cache.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pictureFilesDecode_data();
    void pictureFilesDecode();
    void iconListsEverySize();
    void pictureReadByNameOrContent_data();
    void pictureReadByNameOrContent();
    void leanStyleDrawsTheOverflowArrowAsFusion();
    void aboutOpensWithPictureMissing();
    void accessorRetriesThenReadsOnce();
    void reshownAboutKeepsItsPictures();
    void calculatorBannerIsTitlePicture();

private:
    // A copy of the picture folder without that file, made the folder pictures are read from.
    std::unique_ptr<QTemporaryDir> useFolderWithout(const QString& missing) const;

    // Created once for the whole run; cleanup fails any case after which the catcher holds
    // messages, even if that case's own checks passed.
    std::unique_ptr<ModalCatcher> m_catcher;
    // The folder pictures() used right after start-up; cleanup points pictures() back at it after
    // a case has switched to a temporary copy.
    QString m_folder;
};

// Returns null when the temporary folder cannot be made or any copy fails; the folder in use then
// stays unchanged, since setFolder runs only after every file is copied. The caller must keep the
// returned object alive for the whole case, because destroying a QTemporaryDir removes its
// directory while pictures() still points there until cleanup.
std::unique_ptr<QTemporaryDir> TestPictures::useFolderWithout(const QString& missing) const
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    const QDir from(m_folder);
    // Only plain files are copied (QDir::Files); the file named missing is skipped, and the first
    // failed copy ends the loop with null.
    for (const QString& name : from.entryList(QDir::Files)) {
        if (name != missing && !QFile::copy(from.filePath(name), folder->filePath(name)))
            return nullptr;
    }
    pictures()->setFolder(folder->path());
    return folder;
}

// Runs once before all cases; the folder is taken after start-up so that both the copies and the
// restore work from the real folder, and the run fails at once, naming the path, if that folder is
// absent.
void TestPictures::initTestCase()
{
    fixture::setUpLikeStartUp();
    m_catcher = std::make_unique<ModalCatcher>();
    m_folder = pictures()->folder();
    QVERIFY2(QDir(m_folder).exists(), qPrintable(m_folder));
}

// Runs after every case. Windows are deleted and the folder is restored before any check, because
// a failing QVERIFY returns from cleanup and must not leave the next case reading from a removed
// temporary directory.
void TestPictures::cleanup()
{
    fixture::deleteAllWindows();
    pictures()->setFolder(m_folder);
    QVERIFY(fixture::openWindows().isEmpty());
    // The messages are joined one per line into the failure text, so every message shows and not
    // just the first.
    const QStringList messages = m_catcher->takeMessages();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

// Each row gives a file, the format QImageReader must detect, and the pixel size; the loop adds
// the four square PNGs, so side 48 gives a row that expects a 48×48 PNG.
void TestPictures::pictureFilesDecode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    // clang-format off
    QTest::newRow("hat128.png") << QStringLiteral("hat128.png") << QByteArray("png") << QSize(248, 268);
    QTest::newRow("r.tif") << QStringLiteral("r.tif") << QByteArray("tiff") << QSize(46, 64);
    QTest::newRow("Quendle1.tiff") << QStringLiteral("Quendle1.tiff") << QByteArray("tiff") << QSize(166, 68);
    QTest::newRow("SBtitle.tif") << QStringLiteral("SBtitle.tif") << QByteArray("tiff") << QSize(874, 84);
    // clang-format on
    for (int side : {16, 32, 48, 256}) {
        const QString file = QStringLiteral("quendle-%1.png").arg(side);
        QTest::newRow(qPrintable(file)) << file << QByteArray("png") << QSize(side, side);
    }
}

// QImageReader::imageFormat(path) looks at the file's content, so a file whose content is not its
// listed format fails here even if reading would succeed; every listed picture must also carry an
// alpha channel.
void TestPictures::pictureFilesDecode()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    // A missing image format plugin is a broken installation, not a reason to skip.
    QVERIFY2(QImageReader::supportedImageFormats().contains(format),
        qPrintable(QStringLiteral("no reader for %1 pictures").arg(QString::fromLatin1(format))));

    const QString path = QDir(m_folder).filePath(file);
    QCOMPARE(QImageReader::imageFormat(path), format);
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

// source is the picture copied under name, so a PNG stored as hat.tif must still read as the PNG;
// an empty source means a null image is expected, with a text file written for text.png and
// nothing created for missing.tif.
void TestPictures::pictureReadByNameOrContent_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");

    QTest::newRow("tiff named .tif") << QStringLiteral("r.tif") << QStringLiteral("r.tif");
    QTest::newRow("tiff named .tiff")
        << QStringLiteral("Quendle1.tiff") << QStringLiteral("Quendle1.tiff");
    QTest::newRow("png named .png") << QStringLiteral("hat128.png") << QStringLiteral("hat.png");
    QTest::newRow("png named .tif") << QStringLiteral("hat128.png") << QStringLiteral("hat.tif");
    QTest::newRow("tiff named .png") << QStringLiteral("r.tif") << QStringLiteral("r.png");
    QTest::newRow("png named .PNG") << QStringLiteral("quendle-16.png") << QStringLiteral("i.PNG");
    QTest::newRow("png without suffix") << QStringLiteral("quendle-32.png") << QStringLiteral("i");
    QTest::newRow("text named .png") << QString() << QStringLiteral("text.png");
    QTest::newRow("missing file") << QString() << QStringLiteral("missing.tif");
}

// expected is read from the original with QImageReader, so matching it shows that the name of the
// copy changes nothing; for the empty-source rows expected stays a null QImage, and readPicture
// must return null too.
void TestPictures::pictureReadByNameOrContent()
{
    QFETCH(QString, source);
    QFETCH(QString, name);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    QImage expected;
    if (!source.isEmpty()) {
        const QString original = QDir(m_folder).filePath(source);
        QVERIFY(QFile::copy(original, path));
        expected = QImageReader(original).read();
        QVERIFY(!expected.isNull());
    } else if (name.startsWith(QLatin1String("text"))) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
    }

    // A file whose content does not match its name is read all the same, as what it is.
    const QImage image = tk::readPicture(path);
    // Null state and pixel format are compared first, so a mismatch names its kind before the bare
    // image comparison.
    QCOMPARE(image.isNull(), expected.isNull());
    QCOMPARE(image.format(), expected.format());
    QCOMPARE(image, expected);
}

// Compares LeanStyle's toolbar overflow icon with Fusion's, pixel for pixel, at eight sizes, two
// device pixel ratios and three modes; the case is skipped unless LeanStyle's base style is
// Fusion. The unique_ptr owns the style made by QStyleFactory.
void TestPictures::leanStyleDrawsTheOverflowArrowAsFusion()
{
    tk::LeanStyle lean;
    if (lean.baseStyle()->name() != QLatin1String("fusion"))
        QSKIP("the short cut is taken under Fusion only");
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QVERIFY(fusion);
    const QIcon ours = lean.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon theirs = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(ours.availableSizes(), theirs.availableSizes());
    for (int side : {5, 8, 10, 16, 20, 24, 32, 64}) {
        for (qreal ratio : {1.0, 2.0}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                const QSize size(side, side);
                const QImage a = ours.pixmap(size, ratio, mode).toImage();
                const QImage b = theirs.pixmap(size, ratio, mode).toImage();
                QVERIFY(!a.isNull());
                // The failure text names the combination, e.g. "16 px at 2, mode 1" for a Disabled
                // pixmap at ratio 2.0.
                QVERIFY2(a == b && a.devicePixelRatio() == b.devicePixelRatio(),
                    qPrintable(
                        QStringLiteral("%1 px at %2, mode %3").arg(side).arg(ratio).arg(mode)));
            }
        }
    }
    // Other icons come from the platform's style unchanged.
    QCOMPARE(lean.standardIcon(QStyle::SP_TitleBarCloseButton).availableSizes(),
        fusion->standardIcon(QStyle::SP_TitleBarCloseButton).availableSizes());
}

// Reads the icon file from the source tree by hand in little-endian order: a six-byte header
// (reserved 0, type 1 for an icon, entry count), then one 16-byte directory entry per image giving
// size, colours, planes, bit depth, byte count and offset.
void TestPictures::iconListsEverySize()
{
    QFile file(QStringLiteral(QUENDLE_SOURCE_RESOURCES "/quendle.ico"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();

    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0;
    quint16 type = 0;
    quint16 count = 0;
    in >> reserved >> type >> count;
    QCOMPARE(reserved, quint16(0));
    QCOMPARE(type, quint16(1));
    // Seven entries: 16, 32 and 48 pixels, each at 8 and 32 bits per pixel, plus 256 pixels at 32.
    QCOMPARE(count, quint16(7));

    QStringList entries;
    for (int i = 0; i < count; ++i) {
        quint8 width = 0;
        quint8 height = 0;
        quint8 colours = 0;
        quint8 zero = 0;
        quint16 planes = 0;
        quint16 bitCount = 0;
        quint32 bytes = 0;
        quint32 offset = 0;
        in >> width >> height >> colours >> zero >> planes >> bitCount >> bytes >> offset;
        QCOMPARE(in.status(), QDataStream::Ok);
        // A width or height byte of 0 stands for 256, which does not fit in one byte.
        const int side = width == 0 ? 256 : width;
        QCOMPARE(height == 0 ? 256 : height, side);
        // The offset is widened to qint64 so that offset plus byte count cannot wrap in 32 bits
        // before it is compared with the file size.
        QVERIFY(qint64(offset) + bytes <= data.size());
        entries << QStringLiteral("%1x%1 %2 bpp").arg(side).arg(bitCount);

        // Each entry's image is a PNG or a bitmap that agrees with its directory entry.
        const QByteArray image = data.mid(offset, bytes);
        // The PNG signature marks an embedded PNG; anything else is read as a bitmap info header,
        // whose size field must be 40.
        if (image.startsWith("\x89PNG")) {
            QImage png;
            QVERIFY(png.loadFromData(image, "PNG"));
            QCOMPARE(png.size(), QSize(side, side));
        } else {
            QDataStream header(image);
            header.setByteOrder(QDataStream::LittleEndian);
            quint32 headerSize = 0;
            qint32 bitmapWidth = 0;
            qint32 bitmapHeight = 0;
            quint16 bitmapPlanes = 0;
            quint16 bitmapBits = 0;
            header >> headerSize >> bitmapWidth >> bitmapHeight >> bitmapPlanes >> bitmapBits;
            QCOMPARE(headerSize, quint32(40));
            QCOMPARE(bitmapWidth, side);
            QCOMPARE(bitmapHeight, 2 * side); // the picture and its mask
            QCOMPARE(bitmapBits, bitCount);
        }
    }
    // Sorting both lists makes the check independent of the order of entries in the file.
    entries.sort();
    QStringList expected;
    for (int side : {16, 32, 48})
        expected << QStringLiteral("%1x%1 8 bpp").arg(side)
                 << QStringLiteral("%1x%1 32 bpp").arg(side);
    expected << QStringLiteral("256x256 32 bpp");
    expected.sort();
    QCOMPARE(entries, expected);
}

// With hat128.png absent, the About window still opens: the spy shows the read was tried, Canvas1
// keeps its geometry without a backdrop, the other two canvases have theirs, and the text, timer
// and content size are as checked.
void TestPictures::aboutOpensWithPictureMissing()
{
    const auto folder = useFolderWithout(QStringLiteral("hat128.png"));
    QVERIFY(folder);

    QSignalSpy reads(tk::Notifier::instance(), &tk::Notifier::pictureRead);
    // The class keyword is needed because the function AboutWnd hides the class name here; the
    // window it returns must already be visible.
    class AboutWnd* about = AboutWnd();
    QVERIFY(about->isVisible());
    QVERIFY(reads.contains(QVariantList{QStringLiteral("hat128.png")}));

    QVERIFY(about->Canvas1()->backdrop().isNull());
    QVERIFY(!about->Canvas4()->backdrop().isNull());
    QVERIFY(!about->Canvas3()->backdrop().isNull());
    QCOMPARE(about->Canvas1()->geometry(), QRect(133, 24, 124, 134));
    QCOMPARE(about->StaticText5()->text(), creditLine());
    QVERIFY(about->Timer1()->isActive());
    QCOMPARE(about->content()->size(), QSize(391, 250));
    // Painting an empty canvas is harmless.
    QVERIFY(!about->content()->grab().isNull());
}

// A failed read is not remembered: the first hat128() call tries the file again and gets nothing.
// Once the file is copied in, the next call reads it, and the call after that returns the same
// pixmap (same cacheKey) without another pictureRead.
void TestPictures::accessorRetriesThenReadsOnce()
{
    const auto folder = useFolderWithout(QStringLiteral("hat128.png"));
    QVERIFY(folder);
    QSignalSpy reads(tk::Notifier::instance(), &tk::Notifier::pictureRead);

    // Still missing: tried again, still nothing.
    QVERIFY(hat128().isNull());
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.at(0).at(0).toString(), QStringLiteral("hat128.png"));

    QVERIFY(QFile::copy(QDir(m_folder).filePath(QStringLiteral("hat128.png")),
        folder->filePath(QStringLiteral("hat128.png"))));
    // Clearing the spy leaves only the reads made after the file appears.
    reads.clear();
    const QPixmap first = hat128();
    const QPixmap second = hat128();
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(248, 268));
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.at(0).at(0).toString(), QStringLiteral("hat128.png"));
}

// Hiding and showing the About window again must reuse the same window, canvases and pixmaps. A
// QPointer becomes null if its canvas is deleted in between, which would fail the comparison, and
// no pictureRead may be emitted.
void TestPictures::reshownAboutKeepsItsPictures()
{
    class AboutWnd* about = AboutWnd();
    const QList<QPointer<tk::Canvas>> canvases{
        about->Canvas1(), about->Canvas4(), about->Canvas3()};
    QList<qint64> keys;
    for (tk::Canvas* canvas : canvases) {
        QVERIFY(!canvas->backdrop().isNull());
        keys << canvas->backdrop().cacheKey();
    }

    QSignalSpy reads(tk::Notifier::instance(), &tk::Notifier::pictureRead);
    about->hide();
    // On the hidden window AboutMenuItem_Action returns false and shows it again; the window is
    // then hidden once more so that showWindow is tested as a second way back.
    QCOMPARE(about->AboutMenuItem_Action(), false);
    QVERIFY(about->isVisible());
    about->hide();
    AboutWnd()->showWindow();
    QCOMPARE(AboutWnd(), about);
    QVERIFY(about->isVisible());

    const QList<tk::Canvas*> shown{about->Canvas1(), about->Canvas4(), about->Canvas3()};
    for (qsizetype i = 0; i < canvases.size(); ++i) {
        QCOMPARE(shown.at(i), canvases.at(i).data());
        QCOMPARE(shown.at(i)->backdrop().cacheKey(), keys.at(i));
    }
    QCOMPARE(reads.count(), 0);

    // And they are the accessors' pictures.
    QCOMPARE(keys, (QList<qint64>{hat128().cacheKey(), r().cacheKey(), Quendle1().cacheKey()}));
}

// The ControlWnd banner must hold the same pixmap as SBtitle(), at the 874×84 size that the decode
// case also expects for that file.
void TestPictures::calculatorBannerIsTitlePicture()
{
    tk::Canvas* banner = ControlWnd()->Canvas2();
    QVERIFY(!banner->backdrop().isNull());
    QCOMPARE(banner->backdrop().cacheKey(), SBtitle().cacheKey());
    QCOMPARE(banner->backdrop().size(), QSize(874, 84));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
