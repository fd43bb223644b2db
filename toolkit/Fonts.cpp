#include "Fonts.h"

#include <QApplication>

namespace tk {

QFont systemFont(const FontSpec& style)
{
    QFont font = QApplication::font();
    // Sizes are given as on a 72 dpi screen: one point is one logical pixel.
    if (style.size > 0)
        font.setPixelSize(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

} // namespace tk
