// The floor of any Qt Widgets program: one label in a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quendle"));
    label.show();
    return app.exec();
}
