#include "Fonts.h"

#include <QApplication>

namespace tk {

QFont systemFont(const FontSpec& spec)
{
    QFont font = QApplication::font();
    // Sizes are given as on a 72 dpi screen: one point is one logical pixel.
    if (spec.size > 0)
        font.setPixelSize(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace tk
