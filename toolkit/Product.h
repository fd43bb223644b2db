#pragma once

#include <QString>

namespace tk {

// The product's own texts that more than one window shows.
inline const QString kProductName = QStringLiteral("Quendle");
inline const QString kCreditLine = QStringLiteral("\u00A9 2025\u20132026 The Quendle developers");

} // namespace tk
