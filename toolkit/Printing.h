#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace tk {

// Draws one page; the rectangle is the printable area in logical units, a page 700 units
// wide, so a page is laid out as a window is.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// Printing lives in a module of its own, loaded on first use, so that Qt Print Support is
// no part of start-up. The owner names the module's file before the first print.
void setPrintModule(const QString& path);

// One page through Qt's print dialog, which also prints to a PDF file. False when the
// person cancels, or when the module cannot be loaded: a message box says so and why. The
// document's name (the title where none is given) names the print job and the PDF, and the
// dialog offers a PDF file of that name.
bool printWithDialog(QWidget* parent, const QString& title, const PagePainter& paint,
    const QString& documentName = QString());

// One page to a PDF file, without a dialog; false as above.
bool printToPdf(const QString& path, const QString& title, const PagePainter& paint,
    const QString& documentName = QString());

} // namespace tk
