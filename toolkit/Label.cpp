#include "Label.h"

#include "Fonts.h"

#include <QFontMetrics>

namespace tk {

Label::Label(QWidget* parent)
    : QLabel(parent)
{ }

void Label::applyProperties(const LabelProperties& properties)
{
    setTextFormat(Qt::PlainText);
    setText(properties.text);
    // A one-line caption that is too wide for its room in the system font here gets a
    // smaller size rather than losing its end.
    QFont font = systemFont(properties.font);
    if (!properties.multiline) {
        while (font.pixelSize() > 6
            && QFontMetrics(font).horizontalAdvance(properties.text) > properties.geometry.width)
            font.setPixelSize(font.pixelSize() - 1);
    }
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, properties.textColor);
    setPalette(palette);
    setAlignment(properties.alignment | Qt::AlignTop);
    setWordWrap(properties.multiline);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace tk
