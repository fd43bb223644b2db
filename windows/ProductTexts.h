#pragma once

#include <QCoreApplication>
#include <QString>

// The product's own texts that more than one part of the program shows. The name is the same
// in every language.
inline const QString kProductName = QStringLiteral("Quendle");

// The credit line under the calculator's banner and on the About window, in the person's
// language; made when asked for, since the translation is installed after start.
inline QString creditLine()
{
    //: %1 is the program's name.
    return QCoreApplication::translate("ProductTexts", "© 2025–2026 The %1 developers")
        .arg(kProductName);
}
