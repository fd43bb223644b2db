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
        return QCoreApplication::translate("tk::Guarded", "unknown error");
    }
}

void reportUnhandled(const QString& what)
{
    const QString name = QCoreApplication::applicationName();
    //: %1 is the program's name, %2 the error's own words.
    const QString line
        = QCoreApplication::translate("tk::Guarded", "%1: unhandled error: %2").arg(name, what);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    if (QCoreApplication::instance())
        //: %1 is the program's name; the error's own words follow below.
        MsgBox(QCoreApplication::translate(
                   "tk::Guarded", "%1 met an error it cannot recover from and will close.")
                   .arg(name)
            + QStringLiteral("\n\n") + what);
    // A failure is never reported as success.
    QCoreApplication::exit(1);
}

} // namespace tk
