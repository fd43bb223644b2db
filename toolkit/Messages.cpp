#include "Messages.h"

#include "ApplicationOwned.h"

#include <QApplication>
#include <QMessageBox>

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
    Q_EMIT Notifier::instance()->messageAboutToShow(text);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void Beep()
{
    Q_EMIT Notifier::instance()->beeped();
    QApplication::beep();
}

} // namespace tk
