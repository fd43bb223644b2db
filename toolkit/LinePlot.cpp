/*
 * Draws a single-curve line plot with QPainter into any rectangle, both for the widget's paint
 * events and for off-screen images. Each render first builds a Frame from the target and the
 * 12-pixel plot font: it holds the tick values, margins sized from the labels, and the
 * data-to-pixel mapping. Mouse hover builds the same frame to turn the pointer's x into a data x.
 * Setters only store state and schedule a repaint. The keyboard marker steps from an origin fixed
 * by setMarker and halts at listed stops; each key move emits markerMoved with the reading that
 * the owner's callback returns.
 */
#include "LinePlot.h"

#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const QColor kCurveColor(0x1F, 0x4E, 0x9A);
const QColor kLineColor(0xB0, 0x30, 0x30);
// Opaque, so the grid does not show through and the band reads as one area.
const QColor kBandColor(0xD4, 0xDF, 0xF0);
const QColor kGridColor(0xDD, 0xDD, 0xDD);
const QColor kTextColor(0x33, 0x33, 0x33);
// Spacing in pixels between labels, axes and the target's edges, used throughout the layout.
constexpr qreal kGap = 6;

// The default tick text: at most six significant digits, so 0.30000000000000004 shows as 0.3 and
// 1234567 as 1.23457e+06.
QString plainNumber(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// Where the parts of the plot go inside a target rectangle.
struct LinePlot::Frame
{
    QRectF area; // the plotting area, inside the axes
    QRectF readingLine; // above the area
    std::vector<double> xTicks, yTicks;
    // Copies of the plot's ranges at the time the frame was built.
    double xLow, xHigh, yLow, yHigh;

    // A zero or inverted range puts every point on the area's left or bottom edge. For an x range
    // of 0 to 10 on an area spanning pixels 50 to 250, x = 5 maps to 150.
    QPointF map(QPointF p) const
    {
        const double fx = xHigh > xLow ? (p.x() - xLow) / (xHigh - xLow) : 0;
        const double fy = yHigh > yLow ? (p.y() - yLow) / (yHigh - yLow) : 0;
        return {area.left() + fx * area.width(), area.bottom() - fy * area.height()};
    }
    // The inverse of map's x; hover only calls it for pointers inside the area, so the area's
    // width is positive there.
    double xAt(qreal px) const { return xLow + (px - area.left()) / area.width() * (xHigh - xLow); }
};

// StrongFocus lets Tab and clicks give the plot the keyboard marker. Mouse tracking delivers
// pointer moves with no button held, for hover readings. The opaque-paint attribute fits render,
// which fills the whole rectangle white.
LinePlot::LinePlot(QWidget* parent)
    : QWidget(parent)
    , m_xTickText(plainNumber)
    , m_yTickText(plainNumber)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// interpolated and the polyline both take the points in the order given.
void LinePlot::setPoints(std::vector<QPointF> points)
{
    m_points = std::move(points);
    update();
}

void LinePlot::setBand(std::vector<QPointF> lower, std::vector<QPointF> upper)
{
    m_bandLower = std::move(lower);
    m_bandUpper = std::move(upper);
    update();
}

void LinePlot::clearBand()
{
    m_bandLower.clear();
    m_bandUpper.clear();
    update();
}

QColor LinePlot::bandColor()
{
    return kBandColor;
}

// The marker is not clamped to the new range here; that happens at its next set or move.
void LinePlot::setRanges(double xLow, double xHigh, double yLow, double yHigh)
{
    m_xLow = xLow;
    m_xHigh = xHigh;
    m_yLow = yLow;
    m_yHigh = yHigh;
    update();
}

void LinePlot::setAxisTitles(const QString& x, const QString& y)
{
    m_xTitle = x;
    m_yTitle = y;
    update();
}

// An empty function restores plainNumber, so frame and render can always call both tick texts.
void LinePlot::setTickText(TickText x, TickText y)
{
    m_xTickText = x ? std::move(x) : TickText(plainNumber);
    m_yTickText = y ? std::move(y) : TickText(plainNumber);
    update();
}

void LinePlot::setMark(QPointF at, const QString& label)
{
    m_mark = at;
    m_markLabel = label;
    update();
}

void LinePlot::clearMark()
{
    m_mark.reset();
    update();
}

// The label also widens the right margin in frame, so it fits beside the line's end.
void LinePlot::setHorizontalLine(double y, const QString& label)
{
    m_line = y;
    m_lineLabel = label;
    update();
}

void LinePlot::clearHorizontalLine()
{
    m_line.reset();
    update();
}

void LinePlot::setCrossing(QPointF at, const QString& label)
{
    m_crossing = at;
    m_crossingLabel = label;
    update();
}

void LinePlot::clearCrossing()
{
    m_crossing.reset();
    update();
}

// No repaint: the reading is asked for at the next paint, hover or key move.
void LinePlot::setReading(Reading reading)
{
    m_reading = std::move(reading);
}

// Also resets the step origin to the clamped x, so later arrow steps are counted from here.
void LinePlot::setMarker(double x, double step)
{
    m_markerX = std::clamp(x, m_xLow, m_xHigh);
    m_markerOrigin = m_markerX;
    m_markerStep = step;
    update();
}

// No repaint, and no order is needed: nextMarkerX scans the whole list at each move.
void LinePlot::setMarkerStops(std::vector<double> stops)
{
    m_markerStops = std::move(stops);
}

double LinePlot::nextMarkerX(int direction) const
{
    // Steps are counted from where the marker was set, so a stop between two of them leaves
    // the steps after it where they were.
    const double tolerance = 1e-9 * std::max(1.0, m_xHigh - m_xLow);
    double next = m_markerX + direction * m_markerStep;
    if (m_markerStep > 0) {
        const double steps = (m_markerX - m_markerOrigin) / m_markerStep;
        // With origin 0, step 0.5 and the marker at 1.2 after a stop, steps is 2.4: Right gives 3
        // (x = 1.5) and Left gives 2 (x = 1.0). From 1.0, the 1e-9 keeps rounding from skipping a
        // step. With a zero step, next stays at x and no stop can qualify, so the marker does not
        // move.
        const double whole
            = direction > 0 ? std::floor(steps + 1e-9) + 1 : std::ceil(steps - 1e-9) - 1;
        next = m_markerOrigin + whole * m_markerStep;
    }
    for (double stop : m_markerStops) {
        if (direction > 0 && stop > m_markerX + tolerance && stop < next)
            next = stop;
        if (direction < 0 && stop < m_markerX - tolerance && stop > next)
            next = stop;
    }
    // The result may fall outside the range; moveMarker clamps it.
    return next;
}

QString LinePlot::markerReading() const
{
    return m_reading ? m_reading(m_markerX) : QString();
}

std::vector<double> LinePlot::ticks(double low, double high, int most)
{
    std::vector<double> result;
    // !(high > low) also rejects NaN bounds.
    if (!(high > low) || most < 2)
        return result;
    const double raw = (high - low) / (most - 1);
    // The step is the first of 1, 2, 2.5 or 5 times a power of ten that is at least raw, else 10
    // times it. For 0 to 7 with most = 6, raw is 1.4 and the step is 2, giving ticks 0, 2, 4, 6.
    // For 0 to 1, the step is 0.2.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double multiple : {1.0, 2.0, 2.5, 5.0}) {
        if (multiple * power >= raw * (1 - 1e-9)) {
            step = multiple * power;
            break;
        }
    }
    // Starts at the first multiple of the step at or above low. The relative tolerances keep ends
    // that lie on a multiple despite rounding, such as 1.0 = 5 × 0.2.
    for (double index = std::ceil(low / step - 1e-9); index * step <= high * (1 + 1e-9); ++index)
        result.push_back(index * step);
    return result;
}

LinePlot::Frame LinePlot::frame(const QRectF& target, const QFont& font) const
{
    Frame f{.xLow = m_xLow, .xHigh = m_xHigh, .yLow = m_yLow, .yHigh = m_yHigh};
    f.xTicks = ticks(m_xLow, m_xHigh);
    f.yTicks = ticks(m_yLow, m_yHigh);
    const QFontMetricsF metrics(font);
    qreal yLabels = 0;
    for (double tick : f.yTicks)
        yLabels = std::max(yLabels, metrics.horizontalAdvance(m_yTickText(tick)));
    // Room for the rotated y title (one line high), then the widest y tick label, with a gap after
    // each.
    const qreal left = metrics.height() + kGap + yLabels + kGap;
    // Wide enough for the horizontal line's label beside the area's right end, or for half of the
    // last x tick label, which is centred on that edge.
    const qreal right = std::max(metrics.horizontalAdvance(m_lineLabel) + 2 * kGap,
        metrics.horizontalAdvance(m_xTickText(m_xHigh)) / 2 + kGap);
    const qreal top = metrics.height() + 2 * kGap;
    // Two lines below the area: the x tick labels, then the x title.
    const qreal bottom = 2 * metrics.height() + 2 * kGap;
    f.area = target.adjusted(left, top, -right, -bottom);
    // The reading text sits in the top margin, over the area's width, ending kGap above the area.
    f.readingLine = QRectF(f.area.left(), target.top(), f.area.width(), top - kGap);
    return f;
}

// A fixed 12-pixel size in the widget's family. mouseMoveEvent must use this same font as render,
// or hover x would not match the drawn axis.
QFont LinePlot::plotFont() const
{
    QFont small = font();
    small.setPixelSize(12);
    return small;
}

// Linear interpolation along the points in order, holding the first and last y beyond the ends;
// where two points share an x, the later y is used. Points (0,0) and (2,4) give 3 at x = 1.5. With
// no points it returns yLow, which puts the marker on the x axis.
double LinePlot::interpolated(double x) const
{
    if (m_points.empty())
        return m_yLow;
    if (x <= m_points.front().x())
        return m_points.front().y();
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const QPointF& a = m_points[i - 1];
        const QPointF& b = m_points[i];
        if (x <= b.x())
            return b.x() > a.x() ? a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()) : b.y();
    }
    return m_points.back().y();
}

void LinePlot::render(QPainter& painter, const QRectF& target, RenderOptions options) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont small = plotFont();
    painter.setFont(small);
    const Frame f = frame(target, small);
    const QFontMetricsF metrics(small);
    painter.fillRect(target, Qt::white);
    // The target is still filled white when it is too small for a plotting area.
    if (f.area.width() <= 0 || f.area.height() <= 0) {
        painter.restore();
        return;
    }

    // Grid and tick labels.
    painter.setPen(QPen(kGridColor, 1));
    for (double tick : f.xTicks) {
        const qreal x = f.map({tick, f.yLow}).x();
        painter.drawLine(QPointF(x, f.area.top()), QPointF(x, f.area.bottom()));
    }
    for (double tick : f.yTicks) {
        const qreal y = f.map({f.xLow, tick}).y();
        painter.drawLine(QPointF(f.area.left(), y), QPointF(f.area.right(), y));
    }
    painter.setPen(kTextColor);
    for (double tick : f.xTicks) {
        const QString text = m_xTickText(tick);
        const qreal x = f.map({tick, f.yLow}).x();
        const qreal width = metrics.horizontalAdvance(text);
        painter.drawText(
            QRectF(x - width / 2 - 2, f.area.bottom() + kGap / 2, width + 4, metrics.height()),
            Qt::AlignCenter, text);
    }
    for (double tick : f.yTicks) {
        const QString text = m_yTickText(tick);
        const qreal y = f.map({f.xLow, tick}).y();
        painter.drawText(QRectF(target.left(), y - metrics.height() / 2,
                             f.area.left() - kGap - target.left(), metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, text);
    }

    // Axes and their titles.
    painter.setPen(QPen(kTextColor, 1));
    painter.drawLine(f.area.bottomLeft(), f.area.bottomRight());
    painter.drawLine(f.area.bottomLeft(), f.area.topLeft());
    painter.drawText(QRectF(f.area.left(), f.area.bottom() + kGap / 2 + metrics.height(),
                         f.area.width(), metrics.height() + kGap),
        Qt::AlignCenter, m_xTitle);
    painter.save();
    painter.translate(target.left(), f.area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-f.area.height() / 2, 0, f.area.height(), metrics.height()),
        Qt::AlignCenter, m_yTitle);
    painter.restore();

    painter.save();
    // The clip is slightly wider than the area, so dots and the 6-pixel ring at an edge are not
    // cut. The band is clipped to the area itself.
    painter.setClipRect(f.area.adjusted(-6, -6, 6, 6));
    if (hasBand()) {
        // Along the lower series and back along the upper one.
        QPolygonF band;
        for (const QPointF& p : m_bandLower)
            band << f.map(p);
        for (auto p = m_bandUpper.rbegin(); p != m_bandUpper.rend(); ++p)
            band << f.map(*p);
        painter.save();
        painter.setClipRect(f.area);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBandColor);
        painter.drawPolygon(band);
        painter.restore();
    }
    if (m_line) {
        QPen dashed(kLineColor, 1.5, Qt::DashLine);
        painter.setPen(dashed);
        const qreal y = f.map({f.xLow, *m_line}).y();
        painter.drawLine(QPointF(f.area.left(), y), QPointF(f.area.right(), y));
    }
    if (m_points.size() > 1) {
        QPolygonF line;
        for (const QPointF& p : m_points)
            line << f.map(p);
        painter.setPen(QPen(kCurveColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    if (m_mark) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kCurveColor);
        painter.drawEllipse(f.map(*m_mark), 4.5, 4.5);
    }
    if (m_crossing) {
        painter.setPen(QPen(kLineColor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(f.map(*m_crossing), 6, 6);
    }
    // Hover takes precedence: while the pointer is over the area, the keyboard marker is hidden
    // and the hover reading is shown.
    const std::optional<double> hoverX = options.hover ? m_hoverX : std::nullopt;
    const bool showMarker = options.marker && m_reading && !hoverX;
    if (showMarker || hoverX) {
        const double x = hoverX.value_or(m_markerX);
        // The dot is placed on the interpolated curve at that x, not on the nearest data point.
        const QPointF at = f.map({x, interpolated(x)});
        painter.setPen(QPen(kTextColor, 1, Qt::DotLine));
        painter.drawLine(QPointF(at.x(), f.area.top()), QPointF(at.x(), f.area.bottom()));
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(at, 4, 4);
    }
    painter.restore();

    // Labels last, over the lines, each on a white ground.
    auto label = [&](QPointF at, const QString& text, Qt::Alignment side, const QColor& color) {
        // The extra 4 leaves two pixels of white on each side of the text.
        const qreal width = metrics.horizontalAdvance(text) + 4;
        QRectF box(0, 0, width, metrics.height());
        // By default the box sits above and to the right of the point; AlignLeft moves it to the
        // left, and AlignBottom moves it below.
        box.moveBottomLeft(at + QPointF(kGap, -kGap / 2));
        if (side & Qt::AlignLeft)
            box.moveRight(at.x() - kGap);
        if (side & Qt::AlignBottom)
            box.moveTop(at.y() + kGap / 2);
        // The box is then kept right of the y axis, inside the target's right and top edges, and
        // above the x axis.
        box.moveLeft(std::clamp(box.left(), f.area.left() + 1, target.right() - box.width()));
        box.moveTop(std::clamp(box.top(), target.top(), f.area.bottom() - box.height()));
        painter.fillRect(box, QColor(255, 255, 255, 220));
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    if (m_line && !m_lineLabel.isEmpty())
        label({f.area.right() - kGap, f.map({f.xLow, *m_line}).y()}, m_lineLabel, {}, kLineColor);
    if (m_mark && !m_markLabel.isEmpty())
        label(f.map(*m_mark), m_markLabel, Qt::AlignBottom, kCurveColor);
    if (m_crossing && !m_crossingLabel.isEmpty())
        label(f.map(*m_crossing), m_crossingLabel, Qt::AlignLeft, kLineColor);

    // The same precedence as the marker: hover reading first, then the marker's reading when it is
    // shown.
    const QString reading = hoverX ? m_hoverReading : (showMarker ? markerReading() : QString());
    if (!reading.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(f.readingLine, Qt::AlignLeft | Qt::AlignVCenter, reading);
    }
    painter.restore();
}

QImage LinePlot::image(QSize size, qreal scale) const
{
    // The pixel size is scaled, while the device pixel ratio keeps drawing in logical units. A
    // 400×300 size at scale 2 gives an 800×600 image drawn as 400×300. Default options leave out
    // the marker and hover.
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

void LinePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The marker is asked for only while the plot has focus, so it shows just then, inside a
    // dotted highlight-coloured frame.
    render(painter, QRectF(rect()), {.marker = hasFocus(), .hover = true});
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void LinePlot::keyPressEvent(QKeyEvent* event)
{
    // Keys with Ctrl, Alt or Meta go to the base class, which passes them on rather than moving
    // the marker.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveMarker(nextMarkerX(-1));
        break;
    case Qt::Key_Right:
        moveMarker(nextMarkerX(1));
        break;
    case Qt::Key_Home:
        moveMarker(m_xLow);
        break;
    case Qt::Key_End:
        moveMarker(m_xHigh);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Clamps x to the range and drops any hover so the marker shows. The step origin is kept, so
// arrows stay on the grid set by setMarker.
void LinePlot::moveMarker(double x)
{
    m_markerX = std::clamp(x, m_xLow, m_xHigh);
    m_hoverX.reset();
    update();
    emit markerMoved(markerReading());
}

void LinePlot::mouseMoveEvent(QMouseEvent* event)
{
    // The frame is rebuilt for the widget's rect with the plot font, as paintEvent uses, so the
    // pointer's x maps to the data x drawn under it. Outside the area, or without a reading
    // callback, the hover is cleared.
    const Frame f = frame(QRectF(rect()), plotFont());
    const QPointF at = event->position();
    if (f.area.contains(at) && m_reading) {
        m_hoverX = f.xAt(at.x());
        m_hoverReading = m_reading(*m_hoverX);
    } else {
        m_hoverX.reset();
        m_hoverReading.clear();
    }
    update();
}

// Clears the hover so the marker, if focused, shows again.
void LinePlot::leaveEvent(QEvent*)
{
    m_hoverX.reset();
    m_hoverReading.clear();
    update();
}

void LinePlot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the marker and focus frame appear; focusOutEvent repaints to remove them.
    update();
}

void LinePlot::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tk
