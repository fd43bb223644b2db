#pragma once

#include <QAccessibleWidget>

namespace tk {

class PushButton;

// What a screen reader or a switch sees of a push button. Its press action is a whole press
// as the mouse makes it, MouseDown handler included, so a button that acts on the press
// acts for them too.
class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(PushButton* button);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Makes Qt use this class for every PushButton; idempotent.
    static void install();

private:
    PushButton* button() const;
};

} // namespace tk
