#pragma once

#include "Properties.h"

#include <QPlainTextEdit>

namespace tk {

// A multi-line text area; long lines wrap.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextArea(QWidget* parent = nullptr);

    void applyProperties(const TextAreaProperties& properties);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shareScrollBarPalettes();
};

} // namespace tk
