/*
 * Gives the region and its hidden notice their accessible interfaces through a factory installed
 * once per process. The notice is exposed as a notification named by its stored text, and the
 * region as a status bar. announce() hides the notice, stores the text, reports the name change,
 * then shows the notice again.
 */
#include "LiveRegion.h"

#include <QAccessibleWidget>

namespace tk {

namespace {

class Notice : public QWidget
{
public:
    using QWidget::QWidget;
    QString text;
};

class AccessibleNotice : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Notice*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

class AccessibleLiveRegion : public QAccessibleWidget
{
public:
    explicit AccessibleLiveRegion(LiveRegion* region)
        : QAccessibleWidget(region, QAccessible::StatusBar)
    { }
};

QAccessibleInterface* createAccessible(const QString&, QObject* object)
{
    // Notice declares no meta-object of its own, so it is told apart by dynamic_cast rather than
    // qobject_cast.
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new AccessibleNotice(notice);
    if (auto* region = qobject_cast<LiveRegion*>(object))
        return new AccessibleLiveRegion(region);
    return nullptr;
}

} // namespace

LiveRegion::LiveRegion(QWidget* parent)
    : QWidget(parent)
    , m_notice(new Notice(this))
{
    // The function-local static runs the installation once, however many regions are built.
    static const bool installed = [] {
        QAccessible::installFactory(createAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
    m_notice->resize(1, 1);
    m_notice->hide();
}

void LiveRegion::announce(const QString& text)
{
    auto* notice = static_cast<Notice*>(m_notice);
    // Hiding first makes the later show a new appearance even when the notice is already visible
    // from the previous announcement.
    notice->hide();
    notice->text = text;
    // Tells the bridge's cache of names; readers speak a name change only at the focus.
    QAccessibleEvent nameChanged(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    notice->show();
}

QString LiveRegion::text() const
{
    return static_cast<Notice*>(m_notice)->text;
}

QWidget* LiveRegion::notice() const
{
    return m_notice;
}

} // namespace tk
