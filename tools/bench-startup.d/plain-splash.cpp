// Quendle's splash written the obvious way: a frameless main window with the three menus,
// the three pictures, the credit line and a four-size window icon.
// Usage: plain-splash <folder with the pictures>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace {

// Draws a picture file scaled to fit its geometry, kept in proportion and centred.
class Picture : public QWidget
{
public:
    Picture(const QString& file, const QRect& geometry, QWidget* parent)
        : QWidget(parent)
        , m_picture(file)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = m_picture.size();
        // Example: a 200 by 100 picture in a 124 by 134 widget scales to 124 by 62 and is drawn 36
        // pixels down from the top.
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
        painter.drawPixmap(
            QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size),
            m_picture, QRectF(m_picture.rect()));
    }

private:
    QPixmap m_picture;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // With no argument, the pictures and icons are looked up in the current directory.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    QIcon icon;
    // These are the same four sizes that picgen writes as quendle-<size>.png.
    for (int size : {16, 32, 48, 256})
        icon.addFile(folder.filePath(QStringLiteral("quendle-%1.png").arg(size)));
    app.setWindowIcon(icon);

    // The window lives on the stack. It owns the menu bar and, once set, the central widget, so
    // everything built below goes when main returns.
    QMainWindow window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Print"))->setEnabled(false);
    file->addAction(
        QStringLiteral("Quit"), QKeySequence(QStringLiteral("Ctrl+Q")), &app, &QApplication::quit);
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    // Each entry is label|shortcut. An entry with no bar splits into a single part and becomes a
    // separator, as "-" does.
    for (const char* entry : {"Undo|Ctrl+Z", "-", "Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V"}) {
        const QStringList parts = QString::fromLatin1(entry).split(QLatin1Char('|'));
        if (parts.size() == 1)
            edit->addSeparator();
        else
            edit->addAction(parts[0], QKeySequence(parts[1]))->setEnabled(false);
    }
    QMenu* windows = window.menuBar()->addMenu(QStringLiteral("Window"));
    windows->addAction(QStringLiteral("Control"))->setEnabled(false);
    windows->addAction(QStringLiteral("About Quendle"))->setEnabled(false);

    auto* content = new QWidget;
    // This is the 391 by 250 size that AboutWnd lays out, and the credit line and three pictures
    // below use the same geometries as its controls.
    content->setFixedSize(391, 250);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0xFE, 0xFE, 0xFF));
    content->setPalette(palette);
    // Without auto-fill, the palette's Window colour would not be painted behind the children.
    content->setAutoFillBackground(true);
    window.setCentralWidget(content);

    auto* credit
        = new QLabel(QStringLiteral("\u00A9 2025\u20132026 The Quendle developers"), content);
    credit->setGeometry(3, 224, 385, 20);
    QFont font = credit->font();
    font.setPixelSize(10);
    credit->setFont(font);
    palette = credit->palette();
    palette.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    credit->setPalette(palette);
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The pictures are parented to content, which owns them, so the pointers need not be kept.
    new Picture(folder.filePath(QStringLiteral("hat128.png")), {133, 24, 124, 134}, content);
    new Picture(folder.filePath(QStringLiteral("r.tif")), {150, 154, 23, 32}, content);
    new Picture(folder.filePath(QStringLiteral("Quendle1.tiff")), {167, 160, 83, 34}, content);

    window.show();
    return app.exec();
}
