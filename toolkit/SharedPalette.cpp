/*
 * Hands out one palette for each distinct set of colours, from the SharedPalettes that
 * applicationOwned returns.
 */
#include "SharedPalette.h"

#include "ApplicationOwned.h"

namespace tk {

SharedPalettes::SharedPalettes(QObject* parent)
    : QObject(parent)
{ }

QPalette SharedPalettes::palette(const QPalette& colours)
{
    for (const QPalette& known : m_palettes) {
        if (known == colours)
            return known;
    }
    QPalette full = colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // Setting each brush to itself marks the role as set, so the palette resolves nothing
            // against a parent's.
            full.setBrush(g, r, full.brush(g, r));
        }
    }
    m_palettes.push_back(full);
    return full;
}

QPalette sharedPalette(const QPalette& colours)
{
    return applicationOwned<SharedPalettes>()->palette(colours);
}

} // namespace tk
