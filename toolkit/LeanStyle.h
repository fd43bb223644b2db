#pragma once

#include <QProxyStyle>

namespace tk {

// The platform's style, less one cost at start-up: every menu bar asks for the overflow
// button's icon, and the plain way of building it reads its pictures with format detection,
// which loads every installed image plugin. Here they are read as the PNGs they are.
class LeanStyle : public QProxyStyle
{
public:
    LeanStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    mutable QIcon m_extensionIcon;
};

} // namespace tk
