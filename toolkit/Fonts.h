#pragma once

#include "Properties.h"

#include <QFont>

namespace tk {

// The system font with the given size and style.
QFont systemFont(const FontSpec& style);

} // namespace tk
