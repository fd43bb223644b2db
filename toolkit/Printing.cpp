#include "Printing.h"

#include "NilObjectError.h"
#include "print/PrintModule.h"

#include <QLibrary>

namespace tk {

namespace {

QString& modulePath()
{
    static QString path;
    return path;
}

PrintPageFunction printPage()
{
    static PrintPageFunction function = nullptr;
    if (!function) {
        QLibrary module(modulePath());
        function = reinterpret_cast<PrintPageFunction>(module.resolve(kPrintPageSymbol));
        if (!function)
            throw NilObjectError(modulePath());
    }
    return function;
}

} // namespace

void setPrintModule(const QString& path)
{
    modulePath() = path;
}

bool printWithDialog(QWidget* parent, const QString& title, const PagePainter& paint)
{
    return printPage()(parent, title, QString(), paint);
}

bool printToPdf(const QString& path, const QString& title, const PagePainter& paint)
{
    return printPage()(nullptr, title, path, paint);
}

} // namespace tk
