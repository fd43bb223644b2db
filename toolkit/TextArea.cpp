#include "TextArea.h"

#include "Fonts.h"

namespace tk {

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{ }

void TextArea::applyProperties(const TextAreaProperties& properties)
{
    setFont(systemFont(properties.font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, properties.textColor);
    palette.setColor(QPalette::Base, properties.backgroundColor);
    setPalette(palette);
    setVerticalScrollBarPolicy(
        properties.hasVerticalScrollbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(
        properties.hasHorizontalScrollbar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(properties.hasHorizontalScrollbar ? NoWrap : WidgetWidth);
    setFrameShape(properties.hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
    setReadOnly(properties.readOnly);
    setTabChangesFocus(!properties.allowTabs);
    setFocusPolicy(properties.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    setAccessibleName(properties.accessibleName);
    // Line ends are CR LF in the text; the document keeps one break per line.
    QString value = properties.value;
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (value.endsWith(u'\n'))
        value.chop(1);
    setPlainText(value);
}

} // namespace tk
