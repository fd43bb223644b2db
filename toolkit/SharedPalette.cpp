#include "SharedPalette.h"

#include <vector>

namespace tk {

QPalette sharedPalette(const QPalette& palette)
{
    // A handful of distinct palettes at most: those of the controls that share theirs.
    static std::vector<QPalette> shared;
    for (const QPalette& known : shared) {
        if (known == palette)
            return known;
    }
    QPalette full = palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            full.setBrush(g, r, full.brush(g, r));
        }
    }
    shared.push_back(full);
    return full;
}

} // namespace tk
