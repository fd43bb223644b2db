#pragma once

#include "Printing.h"

// The one entry of the print module: prints one page to pdfPath, or through the print
// dialog when pdfPath is empty. False when the dialog is cancelled or the page cannot start.
// The document's name (the title where empty) names the job, the PDF and the dialog's file.
using PrintPageFunction = bool (*)(QWidget* parent, const QString& title,
    const QString& documentName, const QString& pdfPath, const tk::PagePainter& paint);
inline constexpr char kPrintPageSymbol[] = "tkPrintPage";
