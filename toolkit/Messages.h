#pragma once

#include <QObject>
#include <QString>

namespace tk {

// Shows a modal message box with the text alone, and returns once the user dismisses it.
void MsgBox(const QString& text);

// The system's alert sound.
void Beep();

// From holdBeeps() to releaseBeeps(), Beep() counts instead of sounding: refusals that make
// one act (a paste) beep once, at its end. releaseBeeps() gives the count.
void holdBeeps();
int releaseBeeps();

// One place that sees every message box, beep and picture read, so tests can observe them.
// The application owns it.
class Notifier : public QObject
{
    Q_OBJECT
public:
    explicit Notifier(QObject* parent);

    static Notifier* instance();

Q_SIGNALS:
    void messageAboutToShow(const QString& text);
    void beeped();
    void pictureRead(const QString& fileName);
};

} // namespace tk
