#pragma once

#include <QWidget>

namespace tk {

// A status control that screen readers speak from without the focus moving there: each
// announce() is read once. It draws nothing.
//
// Screen readers on Linux read a notification as it appears, and leave out the word
// "notification" when it sits in a status bar; so the region is a status bar holding one
// notice that appears anew, named with the text, for every announcement.
class LiveRegion : public QWidget
{
    Q_OBJECT

public:
    explicit LiveRegion(QWidget* parent = nullptr);

    void announce(const QString& text);

    // The text of the last announcement.
    QString text() const;

    // The notice whose appearance is read out; for tests.
    QWidget* notice() const;

private:
    QWidget* m_notice;
};

} // namespace tk
