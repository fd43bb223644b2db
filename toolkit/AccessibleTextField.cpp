/*
 * Exposes a QLineEdit-based field to Qt's accessibility layer as editable text. It reads text,
 * selection, caret and character geometry from the widget on every call, so nothing is cached
 * between calls. Whether the text is shown (normal echo) gates each method that returns text, so a
 * masked field reports stars or nothing. An edit from an assistive tool is built as a whole new
 * string and passed to edit(), which applies the field's validator before setting it. install()
 * registers a factory once, and that factory makes an interface only for TextField objects.
 */
#include "AccessibleTextField.h"

#include "TextField.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace tk {

namespace {

// Returns null for any object that is not a TextField, so Qt goes on to its other factories or to
// its own interface for that object.
QAccessibleInterface* createForTextField(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<TextField*>(object))
        return new AccessibleTextField(field);
    return nullptr;
}

} // namespace

AccessibleTextField::AccessibleTextField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
    // These signals are registered with QAccessibleWidget so that objects connected to them can be
    // reported as controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleTextField::field() const
{
    // The cast holds because the only constructor takes a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

bool AccessibleTextField::shown() const
{
    return field()->echoMode() == QLineEdit::Normal;
}

void* AccessibleTextField::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is cast to its own base, because with multiple inheritance each base
    // subobject can sit at a different address from this.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextField::text(QAccessible::Text t) const
{
    QString result;
    // Password echo gives one star per character, so "abc" becomes "***"; NoEcho gives nothing,
    // which hides the length too.
    if (t == QAccessible::Value) {
        if (shown())
            result = field()->text();
        else if (field()->echoMode() != QLineEdit::NoEcho)
            result = QString(field()->text().size(), u'*');
    }
    // An empty value, and every other kind of text, falls back to the base, which reads the
    // widget's accessible name and description.
    if (result.isEmpty())
        result = QAccessibleWidget::text(t);
    // With no description set, the placeholder serves as one.
    if (result.isEmpty() && t == QAccessible::Description)
        result = field()->placeholderText();
    return result;
}

void AccessibleTextField::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Only the value goes through edit(), so a new value from a screen reader must pass the
    // validator.
    edit(text);
}

QAccessible::State AccessibleTextField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Exactly one of readOnly and editable is set.
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    if (!shown())
        state.passwordEdit = true;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleTextField::relations(
    QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // A name given to the field is the one to read: screen readers prefer a label's text
    // ("Name:", read with its colon) over the name once the label says it names the field.
    if (!field()->accessibleName().isEmpty()) {
        found.removeIf(
            [](const auto& relation) { return relation.second.testFlag(QAccessible::Label); });
    }
    return found;
}

void AccessibleTextField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The field has at most one selection, so any index but 0 reports the empty range 0..0.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int AccessibleTextField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextField::addSelection(int startOffset, int endOffset)
{
    // A new selection replaces the field's current one, since the field cannot hold two.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void AccessibleTextField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleTextField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleTextField::text(int startOffset, int endOffset) const
{
    // Masked text yields nothing, the same as a reversed range.
    if (startOffset > endOffset || !shown())
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

QString AccessibleTextField::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    // Both offsets set to -1 with empty text tell the caller there is nothing to read.
    if (!shown()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // -2 is taken as the caret and resolved here, before the base's boundary search sees it.
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextField::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (!shown()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString AccessibleTextField::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (!shown()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AccessibleTextField::characterCount() const
{
    return int(field()->text().size());
}

QRect AccessibleTextField::characterRect(int offset) const
{
    // displayText is what is drawn, stars included, so the widths match the screen even under
    // password echo.
    const QString text = field()->displayText();
    if (offset < 0 || offset >= text.size())
        return {};
    // Measured from the caret, the one place on the line that Qt reports.
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = field()->cursorPosition();
    // Offsets are measured from the caret's x. With the caret at x 40 after 5 characters of 7
    // pixels each, offset 2 lands at 40 + 14 - 35 = 19.
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset))
        - metrics.horizontalAdvance(text.left(caretAt));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
    // The result is in screen coordinates, as given by mapToGlobal.
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleTextField::offsetAtPoint(const QPoint& point) const
{
    // The point arrives in screen coordinates and is mapped into the field first.
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void AccessibleTextField::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving to the end first and then to the start makes the field scroll the substring into view
    // where it fits, and leaves the caret at its start.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString AccessibleTextField::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of plain text from start to end.
    const int count = characterCount();
    // An offset equal to count, just past the last character, still falls in the run.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    // An empty string means no attributes. The run 0..count covers the whole text, and is 0..0 for
    // an empty field.
    return {};
}

void AccessibleTextField::edit(QString text)
{
    if (const QValidator* validator = field()->validator()) {
        int pos = 0;
        // Only Invalid rejects the edit; Intermediate and Acceptable text is set, just as partial
        // typing would be.
        if (validator->validate(text, pos) == QValidator::Invalid)
            return;
    }
    // A TextField gets its own setText; any other line edit gets QLineEdit's.
    if (auto* own = qobject_cast<TextField*>(field()))
        own->setText(text);
    else
        field()->setText(text);
}

void AccessibleTextField::deleteText(int startOffset, int endOffset)
{
    // Each edit builds the whole new text and hands it to edit(), so a rejected change leaves the
    // field as it was. Deleting 1..3 from "abcd" proposes "ad".
    edit(field()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleTextField::insertText(int offset, const QString& text)
{
    edit(field()->text().insert(offset, text));
}

void AccessibleTextField::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit(field()->text().replace(startOffset, endOffset - startOffset, text));
}

void AccessibleTextField::install()
{
    // The static's initializer runs only on the first call, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(createForTextField);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tk
