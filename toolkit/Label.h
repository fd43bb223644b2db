#pragma once

#include "Properties.h"

#include <QLabel>

namespace tk {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void applyProperties(const LabelProperties& properties);

    // Shows the text with its numbers kept whole (withNumbersKeptWhole); text() gives it back
    // as it was set, and what a person copies from the label has no joins either.
    void setText(const QString& text);
    QString text() const { return m_text; }
    void clear() { setText(QString()); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_text;
    bool m_watchingClipboard = false;
    bool m_namedAfterText = false; // the accessible name is the text without its joins
};

} // namespace tk
