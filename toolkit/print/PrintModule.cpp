#include "PrintModule.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT bool tkPrintPage(
    QWidget* parent, const QString& title, const QString& pdfPath, const tk::PagePainter& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFullPage(false);
    if (pdfPath.isEmpty()) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scale = area.width() / 700.0;
    painter.scale(scale, scale);
    paint(painter, QRectF(0, 0, 700, area.height() / scale));
    return painter.end();
}

// The function's type is the header's, so a change of either shows at compile time.
[[maybe_unused]] static constexpr PrintPageFunction kChecked = &tkPrintPage;
