#pragma once

#include "MenuItem.h"
#include "Properties.h"

#include <QLineEdit>

#include <functional>
#include <optional>

namespace tk {

// A one-line text field. Its character limit and mask govern typing only: text that the
// program writes is shown whole, however long. Each typed key is offered to the KeyDown
// handler first, which may swallow it.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    using KeyDownHandler = std::function<bool(const QString& key)>;

    explicit TextField(QWidget* parent = nullptr);

    void applyProperties(const TextFieldProperties& properties);
    void setKeyDownHandler(KeyDownHandler handler);

    // Replaces the whole text, past the limit and the mask if need be.
    void setText(const QString& text);

    // The key as the KeyDown handler gets it, or nothing for keys it is not told of:
    // navigation and editing keys, Return and shortcuts with Ctrl, Alt or Meta.
    static std::optional<QString> reportedKey(const QKeyEvent* event);

    // The text as the field would hold it once typed in, mask literals filled in; nothing
    // when the text cannot be typed into this field.
    std::optional<QString> conformed(const QString& text) const;

    // The text with each comma turned into the decimal point when the field takes a decimal
    // comma; otherwise the text as it is. Typed keys and pasted text both pass through here
    // before any other rule.
    QString withDecimalPoint(const QString& text) const;

    // The standard Edit commands: whether the field has something for one to act on, and
    // running it.
    bool canRun(EditCommand command) const;
    void run(EditCommand command);

    // Takes the clipboard's text in as the keyboard would type it, in one edit: each character
    // meets the KeyDown handler, the mask and the limit, and a refused one is left out; what
    // the field can hold is kept, and any refusal beeps once, at the end. Line breaks and
    // spaces around the text are not part of it.
    void pasteAsTyped();

signals:
    // A typed character was refused (it beeped) or went in as something else than itself:
    // a mask literal filled in before it, zeros taken as the whole part. A paste tells it
    // once.
    void keyRefusedOrChanged();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class TypingRules;
    friend class TypingRules;

    // Whether input, an edit of before with the cursor then at pos, can be typed; if so,
    // input and pos become what the field makes of it (mask literals filled in, zeros
    // before the point taken as the whole part).
    bool takesEdit(const QString& before, QString& input, int& pos) const;
    // Whether text holds at least one zero and nothing else but the mask's literals.
    bool onlyZeros(const QString& text) const;

    KeyDownHandler m_keyDown;
    int m_limit = 0;
    QString m_mask;
    QString m_allowedCharacters;
    QChar m_decimalPoint;
    bool m_decimalComma = false;
    bool m_refused = false; // the edit under validation was refused
    QString m_accepted; // the text before the edit under validation
    bool m_takingPaste = false; // the edit under validation is a paste, already typed
};

} // namespace tk
