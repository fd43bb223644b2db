#pragma once

#include "NilObjectError.h"

#include <QCoreApplication>

namespace tk {

// The one Made that lives as long as the application object: made on first use as the
// application's child, so it ends with the application and never outlives it. Found again
// as a child of kind T (a class with Q_OBJECT); Made is T or a class derived from it.
template <typename T, typename Made = T> Made* applicationOwned()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        throw NilObjectError(QStringLiteral("application"));
    for (T* child : app->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* existing = dynamic_cast<Made*>(child))
            return existing;
    }
    return new Made(app);
}

} // namespace tk
