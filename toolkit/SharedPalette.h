#pragma once

#include <QPalette>

namespace tk {

// The palette of the run that equals the given one in every colour. It sets every role, so a
// widget given it keeps this very palette instead of resolving a copy of its own against its
// parent's. The style keys its cached drawings by the palette's cache key: widgets built anew,
// window after window, would otherwise add cache entries of their own each time.
QPalette sharedPalette(const QPalette& palette);

} // namespace tk
