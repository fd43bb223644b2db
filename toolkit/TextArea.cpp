#include "TextArea.h"

#include "Fonts.h"
#include "SharedPalette.h"

#include <QEvent>
#include <QScrollBar>

namespace tk {

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // A bar's palette is set from what it inherits once its parent has its new palette.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        bar->parentWidget()->installEventFilter(this);
    shareScrollBarPalettes();
}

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

bool TextArea::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll area watches its bars too; only their parents' changes matter here.
    if (event->type() == QEvent::PaletteChange
        && (watched == verticalScrollBar()->parentWidget()
            || watched == horizontalScrollBar()->parentWidget()))
        shareScrollBarPalettes();
    return QPlainTextEdit::eventFilter(watched, event);
}

// The style caches the scroll bar's arrows under the palette's cache key. A text area built in
// a new window would inherit a palette copy of its own, and a new key, each time; the palette
// shared by the run keeps the key, and the colours are the ones the bar would inherit.
void TextArea::shareScrollBarPalettes()
{
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setPalette(QPalette());
        bar->setPalette(sharedPalette(bar->palette()));
    }
}

} // namespace tk
