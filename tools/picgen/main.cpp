// picgen draws Quendle's pictures: the cap, the letter r, the wordmark, the
// title banner and the application icons (PNG files, a Windows ICO file and a
// scalable SVG file).
//
// Usage: picgen <output directory>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QTextStream>

#include <algorithm>

namespace {

const QColor Navy(0x1F, 0x3A, 0x5F);
const QColor NavyDark(0x14, 0x28, 0x44);
const QColor NavyLight(0x35, 0x58, 0x86);
const QColor Teal(0x2A, 0x7F, 0x8F);
const QColor Gold(0xC9, 0x9A, 0x2E);
const QColor GoldDark(0x9C, 0x74, 0x1C);
const QColor GoldLight(0xE6, 0xC2, 0x63);
const QColor Paper(0xFA, 0xFB, 0xFD);

// Pictures are drawn in the logical units they occupy on screen and stored
// at twice that size, so they stay sharp on high density displays.
constexpr int PictureScale = 2;

// Icons are drawn on a 256 unit square and scaled to each size.
constexpr qreal IconUnits = 256;

QFont makeFont(const QStringList& families, QFont::StyleHint hint, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint, QFont::PreferOutline);
    font.setWeight(weight);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QFont serifFont(QFont::Weight weight = QFont::Bold)
{
    return makeFont(
        {"DejaVu Serif", "Nimbus Roman", "Liberation Serif", "serif"}, QFont::Serif, weight);
}

struct TextRun
{
    QString text;
    QBrush brush;
};

// Draws the runs one after another, scaled as a whole so that their ink fits
// into box, and placed in it according to alignment.
void paintTextRuns(QPainter& painter, const QFont& font, const QList<TextRun>& runs,
    const QRectF& box, Qt::Alignment alignment = Qt::AlignCenter)
{
    const QFontMetricsF metrics(font);
    QList<QPainterPath> paths;
    QRectF ink;
    qreal x = 0;
    for (const TextRun& run : runs) {
        QPainterPath path;
        path.addText(x, 0, font, run.text);
        x += metrics.horizontalAdvance(run.text);
        ink = ink.united(path.boundingRect());
        paths.append(path);
    }
    if (ink.isEmpty())
        return;

    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    const QSizeF size = ink.size() * scale;
    QPointF origin = box.topLeft();
    if (alignment & Qt::AlignHCenter)
        origin.rx() += (box.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight)
        origin.rx() += box.width() - size.width();
    if (alignment & Qt::AlignVCenter)
        origin.ry() += (box.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        origin.ry() += box.height() - size.height();

    QTransform transform;
    transform.translate(origin.x(), origin.y());
    transform.scale(scale, scale);
    transform.translate(-ink.left(), -ink.top());

    painter.save();
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        painter.setBrush(runs.at(i).brush);
        painter.drawPath(transform.map(paths.at(i)));
    }
    painter.restore();
}

// A mortarboard seen slightly from above, with its tassel hanging on the right.
void paintHat(QPainter& painter, const QSizeF&)
{
    painter.setPen(Qt::NoPen);

    // Soft shadow on the ground.
    QRadialGradient shadow(QPointF(62, 124), 40);
    shadow.setColorAt(0, QColor(0, 0, 0, 40));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(62, 124);
    painter.scale(1, 0.18);
    painter.translate(-62, -124);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(62, 124), 40, 40);
    painter.restore();

    // The skull cap below the board.
    QPainterPath skull;
    skull.moveTo(32, 52);
    skull.lineTo(32, 88);
    skull.cubicTo(44, 104, 80, 104, 92, 88);
    skull.lineTo(92, 52);
    skull.closeSubpath();
    QLinearGradient skullShade(32, 0, 92, 0);
    skullShade.setColorAt(0, NavyDark);
    skullShade.setColorAt(0.45, NavyLight);
    skullShade.setColorAt(1, NavyDark);
    painter.setBrush(skullShade);
    painter.drawPath(skull);

    // The board: its front edges, then its top.
    const QPointF left(4, 44), top(62, 16), right(120, 44), front(62, 72);
    const QPointF thickness(0, 5);
    const QPolygonF edge{
        left, front, right, right + thickness, front + thickness, left + thickness};
    painter.setBrush(NavyDark);
    painter.drawPolygon(edge);

    QLinearGradient boardShade(top, front);
    boardShade.setColorAt(0, NavyLight);
    boardShade.setColorAt(1, Navy);
    painter.setBrush(boardShade);
    painter.drawPolygon(QPolygonF{left, top, right, front});

    // A thin highlight along the back edges.
    painter.setPen(
        QPen(QColor(255, 255, 255, 60), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        QPolygonF{left + QPointF(2, 0), top + QPointF(0, 1), right - QPointF(2, 0)});

    // The cord runs from the button over the front right edge and hangs down.
    QPainterPath cord;
    cord.moveTo(62, 44);
    cord.cubicTo(78, 45, 96, 48, 106, 52);
    cord.cubicTo(108, 53, 108, 56, 108, 60);
    cord.lineTo(108, 96);
    painter.setPen(QPen(GoldDark, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cord);
    painter.setPen(QPen(Gold, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cord);

    // The button on top.
    QRadialGradient buttonShade(QPointF(61, 42), 5);
    buttonShade.setColorAt(0, GoldLight);
    buttonShade.setColorAt(1, GoldDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(buttonShade);
    painter.drawEllipse(QPointF(62, 44), 4.5, 3.2);

    // The tassel: a knot and a fringe of threads.
    QPainterPath fringe;
    fringe.moveTo(105, 100);
    fringe.lineTo(100, 124);
    fringe.quadTo(108, 128, 116, 124);
    fringe.lineTo(111, 100);
    fringe.closeSubpath();
    QLinearGradient fringeShade(100, 0, 116, 0);
    fringeShade.setColorAt(0, GoldDark);
    fringeShade.setColorAt(0.4, GoldLight);
    fringeShade.setColorAt(1, GoldDark);
    painter.setBrush(fringeShade);
    painter.drawPath(fringe);

    painter.setPen(QPen(GoldDark, 0.7));
    for (const qreal bottom : {102.5, 105.5, 108.0, 110.5, 113.5}) {
        const qreal topX = 105.8 + (bottom - 102.5) * 0.4;
        painter.drawLine(QPointF(topX, 103), QPointF(bottom, 124.5));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawRoundedRect(QRectF(103.5, 95, 9, 7), 2.5, 2.5);
    painter.setBrush(GoldDark);
    painter.drawRect(QRectF(103.8, 100, 8.4, 1.2));
}

// A lowercase r drawn with a pen: a straight stem and a shoulder that ends
// in a round gold drop.
void paintLetterR(QPainter& painter, const QSizeF&)
{
    painter.setBrush(Qt::NoBrush);

    QPainterPath stem;
    stem.moveTo(3.5, 10.5);
    stem.lineTo(8, 9);
    stem.lineTo(8, 29);
    painter.setPen(QPen(Navy, 4.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(stem);

    // A foot serif gives the stem a firm base.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Navy);
    painter.drawRoundedRect(QRectF(2.5, 27.5, 11, 2.8), 0.8, 0.8);

    QPainterPath shoulder;
    shoulder.moveTo(8, 17);
    shoulder.cubicTo(10, 11.5, 13.5, 9, 17.5, 9.3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Navy, 3.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(shoulder);

    QRadialGradient drop(QPointF(17.8, 11.3), 3.4);
    drop.setColorAt(0, GoldLight);
    drop.setColorAt(1, Gold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(drop);
    painter.drawEllipse(QPointF(18, 12), 3.3, 3.3);
}

void paintWordmark(QPainter& painter, const QSizeF& size)
{
    const QRectF box(2, 3, size.width() - 4, size.height() - 6);
    paintTextRuns(painter, serifFont(), {{"Q", Teal}, {"uendle", Navy}}, box);
}

void paintTitle(QPainter& painter, const QSizeF& size)
{
    // A light wash that fades out towards the bottom, where a credit line
    // is drawn over the banner.
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0, QColor(0x1F, 0x3A, 0x5F, 26));
    wash.setColorAt(0.62, QColor(0x1F, 0x3A, 0x5F, 8));
    wash.setColorAt(1, QColor(0x1F, 0x3A, 0x5F, 0));
    painter.fillRect(QRectF(QPointF(0, 0), size), wash);

    // A short rule under the title, bright in the middle and fading to the sides.
    QLinearGradient rule(0, 0, size.width(), 0);
    rule.setColorAt(0, QColor(0xC9, 0x9A, 0x2E, 0));
    rule.setColorAt(0.5, Gold);
    rule.setColorAt(1, QColor(0xC9, 0x9A, 0x2E, 0));
    painter.fillRect(QRectF(16, 26.2, size.width() - 32, 0.8), rule);

    paintTextRuns(painter, serifFont(), {{"Spearman-Brown Reliability Calculator", Navy}},
        QRectF(8, 4, size.width() - 16, 19.5));
}

// The application icon: a Q on a rounded square, its tail a gold curve
// rising to the right. Small sizes keep to flat colours.
void paintIcon(QPainter& painter, bool detailed)
{
    // Sizes are multiples of 16 units, so that at 16, 32 and 48 pixels the
    // tile edges and the ring fall on whole pixels.
    const QRectF tile(16, 16, 224, 224);
    if (detailed) {
        QLinearGradient shade(tile.topLeft(), tile.bottomRight());
        shade.setColorAt(0, Teal);
        shade.setColorAt(0.55, Navy);
        shade.setColorAt(1, NavyDark);
        painter.setBrush(shade);
    } else {
        painter.setBrush(Navy);
    }
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(tile, 48, 48);

    QPainterPath tail;
    tail.moveTo(130, 136);
    tail.cubicTo(164, 196, 200, 214, 216, 164);

    // The ring leaves a narrow gap around the tail where they cross.
    QPainterPath circle;
    circle.addEllipse(QPointF(112, 112), 64, 64);
    QPainterPathStroker stroker;
    stroker.setWidth(32);
    QPainterPath ring = stroker.createStroke(circle);
    stroker.setWidth(56);
    stroker.setCapStyle(Qt::RoundCap);
    ring = ring.subtracted(stroker.createStroke(tail));
    painter.setBrush(Paper);
    painter.drawPath(ring);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Gold, 32, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
}

QImage newCanvas(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void setupPainter(QPainter& painter)
{
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QImage renderIcon(int size)
{
    QImage image = newCanvas(QSize(size, size));
    QPainter painter(&image);
    setupPainter(painter);
    painter.scale(size / IconUnits, size / IconUnits);
    paintIcon(painter, size >= 128);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

using PaintFunction = void (*)(QPainter&, const QSizeF&);

struct Picture
{
    const char* fileName;
    const char* format;
    QSize canvas;
    PaintFunction paint;
};

const Picture pictures[] = {
    {"hat128.png", "png", {124, 134}, paintHat},
    {"r.tif", "tiff", {23, 32}, paintLetterR},
    {"Quendle1.tiff", "tiff", {83, 34}, paintWordmark},
    {"SBtitle.tif", "tiff", {437, 42}, paintTitle},
};

const int iconSizes[] = {16, 32, 48, 256};

QImage renderPicture(const Picture& picture)
{
    QImage image = newCanvas(picture.canvas * PictureScale);
    QPainter painter(&image);
    setupPainter(painter);
    painter.scale(PictureScale, PictureScale);
    picture.paint(painter, QSizeF(picture.canvas));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool saveImage(const QImage& image, const QString& fileName, const char* format)
{
    QImageWriter writer(fileName, format);
    if (qstrcmp(format, "tiff") == 0)
        writer.setCompression(1); // LZW
    if (!writer.write(image)) {
        QTextStream(stderr) << "picgen: cannot write " << fileName << ": " << writer.errorString()
                            << '\n';
        return false;
    }
    return true;
}

// Windows icon files. Each entry is a device independent bitmap whose header
// states twice the real height: the colour (XOR) rows come first, bottom-up,
// then a one bit AND mask in which set bits mark transparent pixels. Rows of
// both are padded to a multiple of four bytes. Large entries hold a PNG file.

struct IcoEntry
{
    int size;
    int bitCount;
    bool png;
};

const IcoEntry icoEntries[] = {
    {16, 8, false},
    {32, 8, false},
    {48, 8, false},
    {16, 32, false},
    {32, 32, false},
    {48, 32, false},
    {256, 32, true},
};

constexpr int BitmapInfoHeaderSize = 40;
constexpr int IconDirSize = 6;
constexpr int IconDirEntrySize = 16;
constexpr int PaletteSize = 256;
constexpr int OpaqueAlpha = 128;

int rowBytes(int width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

QByteArray andMask(const QImage& image)
{
    const int width = image.width();
    const int stride = rowBytes(width, 1);
    QByteArray mask(stride * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uchar*>(mask.data()) + (image.height() - 1 - y) * stride;
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(pixels[x]) < OpaqueAlpha)
                row[x / 8] |= uchar(0x80 >> (x % 8));
        }
    }
    return mask;
}

void writeBitmapInfoHeader(QDataStream& out, const QImage& image, int bitCount, int imageBytes)
{
    out << quint32(BitmapInfoHeaderSize) << qint32(image.width()) << qint32(image.height() * 2)
        << quint16(1) << quint16(bitCount) << quint32(0) // BI_RGB
        << quint32(imageBytes) << qint32(0) << qint32(0) << quint32(bitCount == 8 ? PaletteSize : 0)
        << quint32(0);
}

QByteArray bitmap32(const QImage& image)
{
    const QByteArray mask = andMask(image);
    const int stride = rowBytes(image.width(), 32);

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeBitmapInfoHeader(out, image, 32, stride * image.height() + mask.size());
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << quint32(pixels[x]); // Little endian 0xAARRGGBB is B, G, R, A.
    }
    out.writeRawData(mask.constData(), int(mask.size()));
    return data;
}

// Edge pixels are either opaque or masked out; masked pixels are black in
// the colour bitmap, so that the screen shows through unchanged.
QByteArray bitmap8(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = qAlpha(in[x]) < OpaqueAlpha ? qRgb(0, 0, 0) : (in[x] | 0xff000000);
    }
    QImage indexed
        = flat.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> palette = indexed.colorTable();
    qsizetype black = palette.indexOf(qRgb(0, 0, 0));
    if (black < 0) {
        if (palette.size() < PaletteSize) {
            palette.append(qRgb(0, 0, 0));
            black = palette.size() - 1;
        } else {
            black = 0;
            palette[black] = qRgb(0, 0, 0);
        }
    }
    palette.resize(PaletteSize, qRgb(0, 0, 0));
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(in[x]) < OpaqueAlpha)
                out[x] = uchar(black);
        }
    }

    const QByteArray mask = andMask(image);
    const int stride = rowBytes(image.width(), 8);
    const QByteArray padding(stride - image.width(), '\0');

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeBitmapInfoHeader(out, image, 8, stride * image.height() + mask.size());
    for (const QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    for (int y = image.height() - 1; y >= 0; --y) {
        out.writeRawData(reinterpret_cast<const char*>(indexed.constScanLine(y)), image.width());
        out.writeRawData(padding.constData(), int(padding.size()));
    }
    out.writeRawData(mask.constData(), int(mask.size()));
    return data;
}

QByteArray pngData(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return data;
}

bool writeIco(const QString& fileName)
{
    QList<QByteArray> images;
    for (const IcoEntry& entry : icoEntries) {
        const QImage icon = renderIcon(entry.size);
        if (entry.png)
            images.append(pngData(icon));
        else
            images.append(entry.bitCount == 8 ? bitmap8(icon) : bitmap32(icon));
    }

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // ICONDIR, type 1 is icon
    quint32 offset = IconDirSize + IconDirEntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IcoEntry& entry = icoEntries[i];
        const quint8 side = entry.size >= 256 ? 0 : quint8(entry.size); // 0 means 256
        out << side << side << quint8(0) << quint8(0) // colour count 0: 256 or more colours
            << quint16(1) << quint16(entry.bitCount) << quint32(images.at(i).size()) << offset;
        offset += images.at(i).size();
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), int(image.size()));

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        QTextStream(stderr) << "picgen: cannot write " << fileName << ": " << file.errorString()
                            << '\n';
        return false;
    }
    return true;
}

// The icon as SVG, for desktops that draw icons at any size.
bool writeSvgIcon(const QString& fileName)
{
    QSvgGenerator generator;
    generator.setFileName(fileName);
    generator.setSize(QSize(IconUnits, IconUnits));
    generator.setViewBox(QRectF(0, 0, IconUnits, IconUnits));
    generator.setTitle(QStringLiteral("Quendle"));
    generator.setDescription(QStringLiteral("The Quendle application icon"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        QTextStream(stderr) << "picgen: cannot write " << fileName << '\n';
        return false;
    }
    setupPainter(painter);
    paintIcon(painter, true);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: picgen <output directory>\n";
        return 2;
    }
    const QDir dir(arguments.at(1));
    if (!dir.mkpath(".")) {
        QTextStream(stderr) << "picgen: cannot create " << dir.path() << '\n';
        return 1;
    }

    bool ok = true;
    for (const Picture& picture : pictures)
        ok &= saveImage(renderPicture(picture), dir.filePath(picture.fileName), picture.format);
    for (const int size : iconSizes) {
        const QString fileName = QStringLiteral("quendle-%1.png").arg(size);
        ok &= saveImage(renderIcon(size), dir.filePath(fileName), "png");
    }
    ok &= writeIco(dir.filePath("quendle.ico"));
    ok &= writeSvgIcon(dir.filePath("quendle.svg"));
    return ok ? 0 : 1;
}
