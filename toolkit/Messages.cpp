/*
 * Reports each message box and beep through the application-owned Notifier first. Between
 * holdBeeps() and releaseBeeps(), beeps are counted in file-level state instead of sounded.
 */
#include "Messages.h"

#include "ApplicationOwned.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace tk {

Notifier::Notifier(QObject* parent)
    : QObject(parent)
{ }

Notifier* Notifier::instance()
{
    return applicationOwned<Notifier>();
}

void MsgBox(const QString& text)
{
    // Emitted before exec(), which blocks until the box is dismissed.
    Q_EMIT Notifier::instance()->messageAboutToShow(text);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

namespace {

bool s_holding = false;
int s_held = 0;

} // namespace

void Beep()
{
    if (s_holding) {
        ++s_held;
        return;
    }
    Q_EMIT Notifier::instance()->beeped();
    QApplication::beep();
}

void holdBeeps()
{
    s_holding = true;
    // A second hold before a release restarts the count, and one release ends every hold.
    s_held = 0;
}

int releaseBeeps()
{
    s_holding = false;
    return std::exchange(s_held, 0);
}

} // namespace tk
