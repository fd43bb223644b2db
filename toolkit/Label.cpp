#include "Label.h"

#include "Fonts.h"
#include "WholeNumbers.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>

namespace tk {

Label::Label(QWidget* parent)
    : QLabel(parent)
{ }

void Label::focusInEvent(QFocusEvent* event)
{
    // Selected text copied (Ctrl+C, the context menu, or the selection itself under X11)
    // reaches the clipboard with the joins shown on screen: they are taken out there. Only a
    // label that takes the focus can have text selected, so the clipboard is watched from then.
    if (!m_watchingClipboard) {
        m_watchingClipboard = true;
        QClipboard* clipboard = QGuiApplication::clipboard();
        const auto takeOutJoins = [this, clipboard](QClipboard::Mode mode) {
            if (!hasSelectedText())
                return;
            const QString copied = clipboard->text(mode);
            const QString plain = withoutJoins(copied);
            if (plain != copied && QLabel::text().contains(copied))
                clipboard->setText(plain, mode);
        };
        connect(clipboard, &QClipboard::dataChanged, this,
            [takeOutJoins] { takeOutJoins(QClipboard::Clipboard); });
        connect(clipboard, &QClipboard::selectionChanged, this,
            [takeOutJoins] { takeOutJoins(QClipboard::Selection); });
    }
    QLabel::focusInEvent(event);
}

void Label::setText(const QString& text)
{
    m_text = text;
    const QString shown = withNumbersKeptWhole(text);
    // A screen reader takes a label's name from its text: it is given the text without the
    // joins, unless the label has a name of its own.
    if (shown != text && (m_namedAfterText || accessibleName().isEmpty())) {
        setAccessibleName(text);
        m_namedAfterText = true;
    } else if (shown == text && m_namedAfterText) {
        setAccessibleName(QString());
        m_namedAfterText = false;
    }
    QLabel::setText(shown);
}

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
