#pragma once

#include "Printing.h"

// The one entry of the print module: prints one page to pdfPath, or through the print
// dialog when pdfPath is empty. False when the dialog is cancelled or the page cannot start.
using PrintPageFunction = bool (*)(
    QWidget* parent, const QString& title, const QString& pdfPath, const tk::PagePainter& paint);
inline constexpr char kPrintPageSymbol[] = "tkPrintPage";
