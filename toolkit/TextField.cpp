#include "TextField.h"

#include "AccessibleTextField.h"
#include "Fonts.h"
#include "Guarded.h"
#include "Messages.h"
#include "Window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QValidator>

namespace tk {

namespace {

// Whether after is before with one run of characters taken out.
bool isDeletion(const QString& before, const QString& after)
{
    if (after.size() >= before.size())
        return false;
    qsizetype prefix = 0;
    while (prefix < after.size() && after.at(prefix) == before.at(prefix))
        ++prefix;
    return QStringView(before).right(after.size() - prefix) == QStringView(after).mid(prefix);
}

// Qt selects the whole text of a field that Tab brings the focus to, and drops the selection of
// the field the focus leaves, and tells screen readers of both before it tells them where the
// focus has gone. A reader then reads the value out before the field's name, and says "Text
// unselected" after every exit. What is selected in the field that has the focus, it reads
// with the focus anyway: these changes are kept from it.
QObject* s_untold = nullptr; // the field whose selection changes are not told
QAccessible::UpdateHandler s_outer = nullptr; // the handler this one stands in for

void tellAllButSelection(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::TextSelectionChanged && event->object() == s_untold)
        return;
    // Anything else goes the usual way. (Qt would hand a table's model change to the table's
    // interface a second time; no table changes while a field takes or loses the focus.)
    QAccessible::installUpdateHandler(s_outer);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellAllButSelection);
}

template <typename Change> void withSelectionUntold(QObject* field, Change change)
{
    // Qt asks the handler only while a screen reader listens.
    if (s_untold || !QAccessible::isActive()) {
        change();
        return;
    }
    s_untold = field;
    s_outer = QAccessible::installUpdateHandler(tellAllButSelection);
    change();
    QAccessible::installUpdateHandler(s_outer);
    s_untold = nullptr;
}

} // namespace

// Judges every edit that does not come from setText(): typing, pasting, dropping. A text
// that could not be typed is refused whole; taking characters away is always allowed, so
// a long result written by the program can still be deleted.
class TextField::TypingRules : public QValidator
{
public:
    explicit TypingRules(TextField* field)
        : QValidator(field)
        , m_field(field)
    { }

    State validate(QString& input, int& pos) const override
    {
        // A paste arrives already typed, character by character.
        if (m_field->m_takingPaste || m_field->takesEdit(m_field->m_accepted, input, pos))
            return Acceptable;
        m_field->m_refused = true;
        return Invalid;
    }

private:
    TextField* m_field;
};

bool TextField::takesEdit(const QString& before, QString& input, int& pos) const
{
    if (input == before || isDeletion(before, input))
        return true;
    input = withDecimalPoint(input);
    // People write a reliability as 0.40 as often as .40: a point after nothing but zeros
    // makes those zeros the whole part, which the field does not show.
    if (!m_decimalPoint.isNull() && input == before + m_decimalPoint && onlyZeros(before)) {
        input = m_decimalPoint;
        pos = 1;
    }
    const std::optional<QString> typed = conformed(input);
    if (!typed || (m_limit > 0 && typed->size() > m_limit)
        || (!m_decimalPoint.isNull() && typed->count(m_decimalPoint) > 1))
        return false;
    pos += int(typed->size() - input.size());
    input = *typed;
    return true;
}

bool TextField::onlyZeros(const QString& text) const
{
    bool zero = false;
    for (QChar c : text) {
        if (c == u'0')
            zero = true;
        else if (!m_mask.contains(c) || c == u'#')
            return false;
    }
    return zero;
}

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    AccessibleTextField::install();
    setValidator(new TypingRules(this));
    connect(
        this, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text; });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (auto* owner = dynamic_cast<Window*>(window()))
            owner->pressDefaultButton();
    });
}

void TextField::applyProperties(const TextFieldProperties& properties)
{
    m_limit = properties.maximumCharactersAllowed;
    m_mask = properties.mask;
    m_allowedCharacters = properties.allowedCharacters;
    m_decimalPoint = properties.decimalPoint;
    m_decimalComma = properties.decimalComma;
    setText(properties.text);
    setFont(systemFont(properties.font));
    setAlignment(properties.alignment);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, properties.textColor);
    palette.setColor(QPalette::Base, properties.backgroundColor);
    setPalette(palette);
    setFrame(properties.hasBorder);
    setFocusPolicy(Qt::StrongFocus);
}

void TextField::setKeyDownHandler(KeyDownHandler handler)
{
    m_keyDown = std::move(handler);
}

void TextField::setText(const QString& text)
{
    m_accepted = text;
    QLineEdit::setText(text);
}

std::optional<QString> TextField::reportedKey(const QKeyEvent* event)
{
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (command)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t code = text.at(0).unicode();
    if (code < 32 || code == 127)
        return std::nullopt;
    return text.left(1);
}

std::optional<QString> TextField::conformed(const QString& text) const
{
    if (!m_allowedCharacters.isEmpty()) {
        for (QChar c : text) {
            if (!m_allowedCharacters.contains(c))
                return std::nullopt;
        }
    }
    if (m_mask.isEmpty())
        return text;
    // "#" takes one digit; any other mask character is a literal, filled in when the
    // typed character belongs further on.
    QString out;
    qsizetype slot = 0;
    for (QChar c : text) {
        for (;;) {
            if (slot >= m_mask.size())
                return std::nullopt;
            const QChar m = m_mask.at(slot++);
            if (m == u'#') {
                if (c < u'0' || c > u'9')
                    return std::nullopt;
                out += c;
                break;
            }
            out += m;
            if (c == m)
                break;
        }
    }
    return out;
}

QString TextField::withDecimalPoint(const QString& text) const
{
    if (!m_decimalComma || m_decimalPoint.isNull())
        return text;
    QString out = text;
    return out.replace(u',', m_decimalPoint);
}

bool TextField::canRun(EditCommand command) const
{
    const bool shown = echoMode() == Normal;
    switch (command) {
    case EditCommand::Undo:
        return !isReadOnly() && isUndoAvailable();
    case EditCommand::Cut:
        return shown && !isReadOnly() && hasSelectedText();
    case EditCommand::Copy:
        return shown && hasSelectedText();
    case EditCommand::Paste:
        return !isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty();
    case EditCommand::None:
        break;
    }
    return false;
}

void TextField::run(EditCommand command)
{
    if (!canRun(command))
        return;
    switch (command) {
    case EditCommand::Undo:
        undo();
        break;
    case EditCommand::Cut:
        cut();
        break;
    case EditCommand::Copy:
        copy();
        break;
    case EditCommand::Paste:
        pasteAsTyped();
        break;
    case EditCommand::None:
        break;
    }
}

void TextField::pasteAsTyped()
{
    if (isReadOnly())
        return;
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    const QPointer<TextField> self(this);
    // The characters are typed into a copy of the text by the rules the keys meet, and the
    // field takes the outcome as one edit: a key event for each character kept the window
    // busy for seconds over a long paste, beeping all the while.
    QString typedText = text();
    int cursor = cursorPosition();
    qsizetype selectionLength = hasSelectedText() ? selectedText().size() : 0;
    if (selectionLength > 0)
        cursor = selectionStart();
    bool refused = false;
    bool otherwise = false;
    bool taken = false;
    holdBeeps();
    for (qsizetype at = 0; at < pasted.size(); ++at) {
        const QChar c = pasted.at(at);
        if (c.unicode() < 32 || c.unicode() == 127) {
            // A control character typed would act (Tab moves on, Return calculates).
            refused = true;
            continue;
        }
        // The comma key types the point (withDecimalPoint, for one character).
        const QString typed(
            m_decimalComma && !m_decimalPoint.isNull() && c == u',' ? m_decimalPoint : c);
        if (m_keyDown) {
            const bool swallowed = guarded([&] { return m_keyDown(typed); });
            // A handler may close the window under us.
            if (!self) {
                releaseBeeps();
                return;
            }
            if (swallowed) {
                otherwise = true;
                continue;
            }
        }
        QString edited = typedText;
        edited.replace(cursor, selectionLength, typed);
        const QString asTyped = edited;
        int pos = int(cursor + typed.size());
        if (!takesEdit(typedText, edited, pos)) {
            refused = true;
            continue;
        }
        otherwise = otherwise || edited != asTyped;
        typedText = edited;
        cursor = pos;
        selectionLength = 0;
        taken = true;
        // Once the field is full no key can change it (but the point after zeros): what is
        // left is refused as a whole.
        if (m_limit > 0 && typedText.size() >= m_limit && !onlyZeros(typedText)
            && at + 1 < pasted.size()) {
            refused = true;
            break;
        }
    }
    const int heldBeeps = releaseBeeps();
    if (taken) {
        if (typedText != text()) {
            m_takingPaste = true;
            selectAll();
            insert(typedText);
            m_takingPaste = false;
        }
        setCursorPosition(cursor);
    }
    if (refused || heldBeeps > 0)
        Beep();
    if (refused || otherwise)
        emit keyRefusedOrChanged();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    withSelectionUntold(this, [&] { QLineEdit::focusInEvent(event); });
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    withSelectionUntold(this, [&] { QLineEdit::focusOutEvent(event); });
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste pastes as the keys do.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteAsTyped(); });
    }
    menu->popup(event->globalPos());
}

bool TextField::event(QEvent* event)
{
    // With nothing selected there is nothing of the field's to copy: Ctrl+C goes to the
    // window's own Copy, if it has one.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->matches(QKeySequence::Paste)) {
        pasteAsTyped();
        event->accept();
        return true;
    }
    // The comma key types the point: the KeyDown handler and the field's rules see the point.
    const QString typed = withDecimalPoint(keyEvent->text());
    if (typed != keyEvent->text()) {
        QKeyEvent point(QEvent::KeyPress, Qt::Key(m_decimalPoint.toUpper().unicode()),
            keyEvent->modifiers(), typed, keyEvent->isAutoRepeat(), keyEvent->count());
        const bool handled = this->event(&point);
        event->setAccepted(point.isAccepted());
        return handled;
    }
    const auto key = reportedKey(keyEvent);
    const bool character = key && *key != QStringLiteral("\t") && *key != QStringLiteral("\b");
    // Before QLineEdit sees the key, and before Tab moves the focus.
    if (key && m_keyDown && guarded([&] { return m_keyDown(*key); })) {
        event->accept();
        if (character)
            emit keyRefusedOrChanged();
        return true;
    }
    // What the key would make of the text, typed as it is.
    QString asTyped = text();
    if (hasSelectedText())
        asTyped.replace(selectionStart(), selectedText().size(), typed);
    else
        asTyped.insert(cursorPosition(), typed);
    // A character that the limit or the mask refuses beeps, as one the filter refuses does;
    // deleting and moving never do.
    m_refused = false;
    const bool handled = QLineEdit::event(event);
    if (character && m_refused)
        Beep();
    if (character && !isReadOnly() && (m_refused || text() != asTyped))
        emit keyRefusedOrChanged();
    return handled;
}

} // namespace tk
