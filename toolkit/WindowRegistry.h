#pragma once

#include "Window.h"

#include <functional>

namespace tk {

// The open window of that class, hidden ones included, or nullptr. A window that has been
// closed is no longer open.
Window* findWindow(const QString& className);

// Lets windows reach a class they do not link against, by name.
void registerWindowClass(const QString& className, std::function<Window*()> create);

// The window-instance rule: the open window of that class, or else a new one, built (and so
// shown). Throws NilObjectError for a class nobody registered.
Window* window(const QString& className);

// The same rule for a class the caller knows.
template <typename T> T* instance(const QString& className)
{
    if (Window* open = findWindow(className))
        return static_cast<T*>(open);
    auto* created = new T;
    created->build();
    return created;
}

} // namespace tk
