#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DataWnd;

// A file named on the command line, opened in the data window once the splash has handed over
// to the calculator and the calculator has the front, so the data window comes up in front of
// it rather than behind. The file is read once the data window itself is active: what the
// window announces when the scores are in then comes from the active window, which is where
// screen readers listen. Goes once the file is opened.
class StartupFile : public QObject
{
public:
    StartupFile(QString path, QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWindow();
    void open();

    QString m_path;
    QPointer<class DataWnd> m_window;
    bool m_opened = false;
};
