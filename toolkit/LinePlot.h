#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tk {

// What a drawing of a line plot shows besides the plot itself. A page or a picture shows the
// plot alone; the screen adds the keyboard marker while the plot has the focus, and the
// pointer's reading.
struct LinePlotRenderOptions
{
    bool marker = false;
    bool hover = false;
};

// A line plot drawn with QPainter: one curve through points, axes with titles, ticks at round
// numbers and grid lines, a filled band between two more series, a mark, a horizontal line and
// a labelled crossing. A marker moves
// along the x axis with Left and Right (Home and End: the ends); the mouse shows a reading
// wherever it hovers. What a reading says is the owner's business: the plot asks for it.
class LinePlot : public QWidget
{
    Q_OBJECT

public:
    using Reading = std::function<QString(double x)>;
    using TickText = std::function<QString(double value)>;

    explicit LinePlot(QWidget* parent = nullptr);

    void setPoints(std::vector<QPointF> points);
    void setRanges(double xLow, double xHigh, double yLow, double yHigh);
    void setAxisTitles(const QString& x, const QString& y);
    void setTickText(TickText x, TickText y);
    // A band filled between two series (e.g. the curves of an interval's ends), under the
    // curve and the lines; each series runs left to right.
    void setBand(std::vector<QPointF> lower, std::vector<QPointF> upper);
    void clearBand();
    bool hasBand() const { return !m_bandLower.empty() && !m_bandUpper.empty(); }
    static QColor bandColor();
    // A dot with a label, e.g. where the data stands today; no label, no mark.
    void setMark(QPointF at, const QString& label);
    void clearMark();
    // A dashed line across the plot at height y, labelled at its right end.
    void setHorizontalLine(double y, const QString& label);
    void clearHorizontalLine();
    // A ring where the curve meets the line, with its label.
    void setCrossing(QPointF at, const QString& label);
    void clearCrossing();

    void setReading(Reading reading);
    // The keyboard marker: its x, the step of one arrow key, and its reading. The arrows move
    // it to the next x that lies a whole number of steps from where it was set.
    void setMarker(double x, double step);
    // Values of x that the arrows never step over: the marker stops there on its way.
    void setMarkerStops(std::vector<double> stops);
    double markerX() const { return m_markerX; }
    QString markerReading() const;
    QString hoverReading() const { return m_hoverReading; }

    using RenderOptions = LinePlotRenderOptions;

    // Draws the plot into target with what options ask for.
    void render(QPainter& painter, const QRectF& target, RenderOptions options = {}) const;
    // The plot alone as an image of the given logical size, drawn at scale.
    QImage image(QSize size, qreal scale) const;

    static std::vector<double> ticks(double low, double high, int most = 6);

signals:
    // The marker moved by a key; the text is its reading.
    void markerMoved(const QString& reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Frame;
    Frame frame(const QRectF& target, const QFont& font) const;
    QFont plotFont() const;
    double interpolated(double x) const;
    void moveMarker(double x);
    double nextMarkerX(int direction) const;

    std::vector<QPointF> m_points;
    std::vector<QPointF> m_bandLower, m_bandUpper;
    double m_xLow = 0, m_xHigh = 1, m_yLow = 0, m_yHigh = 1;
    QString m_xTitle, m_yTitle;
    TickText m_xTickText, m_yTickText;
    std::optional<QPointF> m_mark;
    QString m_markLabel;
    std::optional<double> m_line;
    QString m_lineLabel;
    std::optional<QPointF> m_crossing;
    QString m_crossingLabel;
    Reading m_reading;
    double m_markerX = 0;
    double m_markerStep = 0;
    double m_markerOrigin = 0;
    std::vector<double> m_markerStops;
    bool m_markerShown = false;
    std::optional<double> m_hoverX;
    QString m_hoverReading;
};

} // namespace tk
