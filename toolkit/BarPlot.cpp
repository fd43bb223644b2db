/*
 * Draws a bar chart of labelled counts into any painter and rectangle, so the same render() serves
 * both paintEvent and image(). setBars and setAxisTitles store their data and request a repaint.
 * render takes the vertical scale from the tallest count, sets margins for tick labels and titles,
 * then draws the grid, bars, labels and axes. The first plot constructed installs an accessibility
 * factory that presents every BarPlot as a graphic.
 */
#include "BarPlot.h"

#include "LinePlot.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const QColor kBarColor(0x1F, 0x4E, 0x9A);
const QColor kGridColor(0xDD, 0xDD, 0xDD);
const QColor kTextColor(0x33, 0x33, 0x33);
constexpr qreal kGap = 6;

// A picture to screen readers ("image"), with the name and description the owner gives it.
QAccessibleInterface* createForBarPlot(const QString&, QObject* object)
{
    // Other objects get null, so Qt looks elsewhere for them.
    if (auto* plot = qobject_cast<BarPlot*>(object))
        return new QAccessibleWidget(plot, QAccessible::Graphic);
    return nullptr;
}

} // namespace

BarPlot::BarPlot(QWidget* parent)
    : QWidget(parent)
{
    // This is initialised once, on the first construction.
    static const bool installed = [] {
        QAccessible::installFactory(createForBarPlot);
        return true;
    }();
    static_cast<void>(installed);
    setFocusPolicy(Qt::StrongFocus);
    // render fills its whole target white, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarPlot::setBars(std::vector<Bar> bars)
{
    m_bars = std::move(bars);
    update();
}

void BarPlot::setAxisTitles(const QString& x, const QString& y)
{
    m_xTitle = x;
    m_yTitle = y;
    update();
}

QFont BarPlot::plotFont() const
{
    QFont small = font();
    small.setPixelSize(12);
    return small;
}

QSize BarPlot::sizeHint() const
{
    return {360, 160};
}

void BarPlot::render(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont small = plotFont();
    painter.setFont(small);
    const QFontMetricsF metrics(small);
    painter.fillRect(target, Qt::white);
    long most = 0;
    for (const Bar& bar : m_bars)
        most = std::max(most, bar.count);
    // Appending the tallest count when the ticks fall short makes top at least as large as every
    // count, so no bar rises above the area.
    std::vector<double> ticks = LinePlot::ticks(0, double(std::max(most, 1L)), 4);
    if (ticks.empty() || ticks.back() < double(most))
        ticks.push_back(double(std::max(most, 1L)));
    const double top = ticks.back();
    qreal labels = 0;
    for (const double tick : ticks)
        labels = std::max(labels, metrics.horizontalAdvance(QString::number(tick, 'g', 12)));
    // The left margin holds the rotated y title, the tick labels and two gaps. The top margin is
    // half a line, so the top tick label is not clipped. The bottom margin holds two lines, for
    // the bar labels and the x title.
    const QRectF area = target.adjusted(metrics.height() + kGap + labels + kGap,
        metrics.height() / 2 + kGap, -kGap, -(2 * metrics.height() + 2 * kGap));
    // A target that is too small, or no bars, leaves only the white fill; restore balances the
    // save above.
    if (area.width() <= 0 || area.height() <= 0 || m_bars.empty()) {
        painter.restore();
        return;
    }
    // Maps a count of 0 to the area's bottom and top to its top.
    const auto yOf = [&](double count) { return area.bottom() - count / top * area.height(); };
    for (const double tick : ticks) {
        const qreal y = yOf(tick);
        painter.setPen(QPen(kGridColor, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(target.left(), y - metrics.height() / 2,
                             area.left() - kGap - target.left(), metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(tick, 'g', 12));
    }
    // Bars side by side; a label under each where there is room, else under every second or
    // third, so that none overlaps the next.
    const qreal slot = area.width() / qreal(m_bars.size());
    qreal widest = 0;
    for (const Bar& bar : m_bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    // For example, 20-pixel slots and a 30-pixel widest label give ceil(36 / 20) = 2, so every
    // second bar is labelled.
    const auto every = std::max<std::size_t>(1, std::size_t(std::ceil((widest + kGap) / slot)));
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        // One pixel off each side leaves a two-pixel gap between neighbouring bars.
        const QRectF bar(area.left() + qreal(i) * slot + 1, yOf(double(m_bars[i].count)), slot - 2,
            area.bottom() - yOf(double(m_bars[i].count)));
        painter.fillRect(bar, kBarColor);
        if (i % every == 0) {
            painter.setPen(kTextColor);
            const qreal middle = area.left() + (qreal(i) + 0.5) * slot;
            painter.drawText(QRectF(middle - widest / 2 - kGap, area.bottom() + kGap / 2,
                                 widest + 2 * kGap, metrics.height()),
                Qt::AlignCenter, m_bars[i].label);
        }
    }
    painter.setPen(QPen(kTextColor, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawText(QRectF(area.left(), area.bottom() + kGap / 2 + metrics.height(), area.width(),
                         metrics.height() + kGap),
        Qt::AlignCenter, m_xTitle);
    // After the rotation, x runs up the left margin, so a title rectangle centred on 0 sits
    // centred on the area's height.
    painter.translate(target.left(), area.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-area.height() / 2, 0, area.height(), metrics.height()), Qt::AlignCenter, m_yTitle);
    painter.restore();
}

QImage BarPlot::image(QSize size, qreal scale) const
{
    // The image has size times scale pixels (360 by 160 at scale 2 gives 720 by 320), while the
    // device pixel ratio keeps the drawing in logical units.
    QImage picture(size * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

void BarPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    render(painter, rect());
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        // The frame is inset by one pixel so the two-pixel pen stays inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void BarPlot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints to draw or erase the focus frame.
    update();
}

void BarPlot::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tk
