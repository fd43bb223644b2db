#include "PrintModule.h"

#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace {

// No printed text or line comes nearer an edge of the paper than this.
constexpr qreal kLeastMarginMm = 15;

// The paper of the person's locale: Letter in the United States, A4 in Germany. Qt's own
// default is A4 wherever no printer says otherwise.
QPageSize localePaper()
{
#if defined(__GLIBC__)
    // glibc keeps the paper of LC_PAPER in whole millimetres, as a number in the place of
    // the string.
    union {
        const char* string;
        unsigned int word;
    } width{}, height{};
    width.string = nl_langinfo(_NL_PAPER_WIDTH);
    height.string = nl_langinfo(_NL_PAPER_HEIGHT);
    if (width.word > 0 && height.word > 0 && width.word < 10000 && height.word < 10000) {
        // A near size is taken as the standard one (216 x 279 mm as Letter).
        return QPageSize(QSizeF(width.word, height.word), QPageSize::Millimeter);
    }
#endif
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
}

void setLeastMargins(QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    printer.setPageMargins(
        QMarginsF(std::max(kLeastMarginMm, least.left()), std::max(kLeastMarginMm, least.top()),
            std::max(kLeastMarginMm, least.right()), std::max(kLeastMarginMm, least.bottom())),
        QPageLayout::Millimeter);
}

} // namespace

extern "C" Q_DECL_EXPORT bool tkPrintPage(QWidget* parent, const QString& title,
    const QString& documentName, const QString& pdfPath, const tk::PagePainter& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialog offers to print to a file named after the document ("scores.csv" gives
    // scores.pdf).
    printer.setDocName(documentName.isEmpty() ? title : documentName);
    printer.setFullPage(false);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    // A printer set up as the default has its own paper; a file takes the locale's.
    if (!pdfPath.isEmpty() || QPrinterInfo::defaultPrinterName().isEmpty())
        printer.setPageSize(localePaper());
    setLeastMargins(printer);
    if (pdfPath.isEmpty()) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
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
