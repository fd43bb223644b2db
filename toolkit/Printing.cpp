#include "Printing.h"

#include "Messages.h"
#include "ModuleEntry.h"
#include "print/PrintModule.h"

#include <QCoreApplication>

namespace tk {

namespace {

QString& modulePath()
{
    static QString path;
    return path;
}

// The entry of the module named last, loaded on first use. When it cannot be loaded the
// person is told why and nothing prints; the program goes on, and the next print tries again.
PrintPageFunction printPage()
{
    static PrintPageFunction function = nullptr;
    static QString loadedPath;
    if (!function || loadedPath != modulePath()) {
        QString why;
        function = reinterpret_cast<PrintPageFunction>(
            moduleEntry(modulePath(), kPrintPageSymbol, &why));
        loadedPath = modulePath();
        if (!function) {
            MsgBox(QCoreApplication::translate(
                "tk::Printing", "Printing is not available: its module could not be loaded.\n\n%1")
                       .arg(why));
        }
    }
    return function;
}

} // namespace

void setPrintModule(const QString& path)
{
    modulePath() = path;
}

bool printWithDialog(
    QWidget* parent, const QString& title, const PagePainter& paint, const QString& documentName)
{
    const PrintPageFunction print = printPage();
    return print && print(parent, title, documentName, QString(), paint);
}

bool printToPdf(const QString& path, const QString& title, const PagePainter& paint,
    const QString& documentName)
{
    const PrintPageFunction print = printPage();
    return print && print(nullptr, title, documentName, path, paint);
}

} // namespace tk
