#pragma once

#include "Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Records every beep and message box, in order, and closes each box as soon as it is up, so
// a handler that shows one returns. A box's text is read from the box itself.
class ModalCatcher : public QObject
{
public:
    ModalCatcher()
    {
        connect(tk::Notifier::instance(), &tk::Notifier::beeped, this,
            [this] { events << QStringLiteral("beep"); });
        connect(tk::Notifier::instance(), &tk::Notifier::messageAboutToShow, this, [this] {
            QTimer::singleShot(0, this, [this] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    events << QStringLiteral("message: ") + box->text();
                else
                    events << QStringLiteral("no box");
                if (modal)
                    modal->close();
            });
        });
    }

    QStringList messages() const
    {
        QStringList shown;
        for (const QString& event : events) {
            if (event.startsWith(QStringLiteral("message: ")))
                shown << event.mid(9);
        }
        return shown;
    }

    // The messages so far; the record starts afresh.
    QStringList takeMessages()
    {
        const QStringList shown = messages();
        events.clear();
        return shown;
    }

    int beeps() const { return int(events.count(QStringLiteral("beep"))); }

    QStringList events;
};
