#pragma once

#include <QObject>
#include <QString>

// A file named on the command line: opened in the data window once the splash has handed over
// to the calculator, so that the data window comes up in front of it rather than behind.
// Watches the application's events until then, and goes once the file is opened.
class StartupFile : public QObject
{
public:
    StartupFile(QString path, QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();

    QString m_path;
    bool m_opening = false;
};
