#include "Guarded.h"

#include "Messages.h"

#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>

namespace tk {

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void reportUnhandled(const QString& what)
{
    const QString name = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: unhandled error: %s\n", qPrintable(name), qPrintable(what));
    std::fflush(stderr);
    if (QCoreApplication::instance())
        MsgBox(name + QStringLiteral(" met an error it cannot recover from and will close.\n\n")
            + what);
    // A failure is never reported as success.
    QCoreApplication::exit(1);
}

} // namespace tk
