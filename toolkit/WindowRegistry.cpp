/*
 * Keeps a map from class names to factory functions, so windows can be found or created by name. A
 * lookup scans Qt's top-level widgets for a Window whose className() matches and that is not
 * closed. Creation runs the registered factory and builds the new window.
 */
#include "WindowRegistry.h"

#include <QApplication>

#include <map>

namespace tk {

namespace {

std::map<QString, std::function<Window*()>>& factories()
{
    // A function-local static is constructed on first use, so registrations made during static
    // initialization in other files find the map ready.
    static std::map<QString, std::function<Window*()>> registered;
    return registered;
}

} // namespace

Window* findWindow(const QString& className)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* candidate = dynamic_cast<Window*>(widget);
        if (candidate && !candidate->isClosed() && candidate->className() == className)
            return candidate;
    }
    return nullptr;
}

void registerWindowClass(const QString& className, std::function<Window*()> create)
{
    // Registering a name again replaces the earlier factory.
    factories()[className] = std::move(create);
}

Window* window(const QString& className)
{
    // An open window of the class is reused, so each class has at most one open window reached
    // through this function.
    if (Window* open = findWindow(className))
        return open;
    const auto factory = factories().find(className);
    if (factory == factories().end())
        throw NilObjectError(className);
    Window* created = factory->second();
    created->build();
    return created;
}

} // namespace tk
