/*
 * Supplies the toolbar overflow arrow for the Fusion style in left-to-right layouts by reading its
 * three built-in PNG sizes through readPicture, and caches the icon. Every other icon request, and
 * any right-to-left or non-Fusion case, goes to the proxied style.
 */
#include "LeanStyle.h"

#include "PictureReader.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QStyleOption>

namespace tk {

LeanStyle::LeanStyle() = default;

QIcon LeanStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    const bool rightToLeft
        = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    // Only where the pictures are known: Fusion's left-to-right arrow.
    if (standardIcon != SP_ToolBarHorizontalExtensionButton || rightToLeft
        || baseStyle()->name() != QLatin1String("fusion"))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Built once, on the first request; the member is mutable because standardIcon is const.
    if (m_extensionIcon.isNull()) {
        QIcon icon;
        for (int size : {8, 16, 32}) {
            const QImage picture = readPicture(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png")
                    .arg(size));
            // If any size fails to load, nothing is cached, so the next call tries again and this
            // one falls back to the base style.
            if (picture.isNull())
                return QProxyStyle::standardIcon(standardIcon, option, widget);
            icon.addPixmap(QPixmap::fromImage(picture));
        }
        m_extensionIcon = icon;
    }
    return m_extensionIcon;
}

} // namespace tk
