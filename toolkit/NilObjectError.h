#pragma once

#include <QString>

#include <stdexcept>

namespace tk {

// Raised when a lookup by name or class finds nothing: the toolkit's nil-object error.
class NilObjectError : public std::runtime_error
{
public:
    explicit NilObjectError(const QString& what);
};

} // namespace tk
