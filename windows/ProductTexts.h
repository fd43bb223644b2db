#pragma once

#include <QString>

// The product's own texts that more than one part of the program shows.
inline const QString kProductName = QStringLiteral("Quendle");
inline const QString kCreditLine = QStringLiteral("\u00A9 2025\u20132026 The Quendle developers");
