/*
 * Prefixes the text with "NilObjectException: " as a std::string.
 */
#include "NilObjectError.h"

namespace tk {

NilObjectError::NilObjectError(const QString& what)
    : std::runtime_error("NilObjectException: " + what.toStdString())
{ }

} // namespace tk
