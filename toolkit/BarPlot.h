#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

namespace tk {

// A bar plot drawn with QPainter (a histogram): one bar per labelled interval, its height the
// count, with axes, their titles and round ticks on the counts. The same drawing goes on the
// screen, a page and a picture. What it shows in words is the owner's: the plot takes the
// focus, so a screen reader reaches it and reads its accessible name and description.
class BarPlot : public QWidget
{
    Q_OBJECT

public:
    struct Bar
    {
        QString label; // under the bar: "10" or "10-14"
        long count = 0;
    };

    explicit BarPlot(QWidget* parent = nullptr);

    void setBars(std::vector<Bar> bars);
    const std::vector<Bar>& bars() const { return m_bars; }
    void setAxisTitles(const QString& x, const QString& y);

    // Draws the plot into target.
    void render(QPainter& painter, const QRectF& target) const;
    // The plot alone as an image of the given logical size, drawn at scale.
    QImage image(QSize size, qreal scale) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QFont plotFont() const;

    std::vector<Bar> m_bars;
    QString m_xTitle, m_yTitle;
};

} // namespace tk
