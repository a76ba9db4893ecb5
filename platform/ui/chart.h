#pragma once
// A chart of point series on Qt Charts, driven as the forms drove their graph control:
// series and points numbered from 1, a label per point, a colour number per point, a title,
// the vertical axis automatic or on a user scale. Changes show at redraw().
//
// Each series is drawn in a colour of its own and named in the legend. The point labels are
// drawn under the plot by the chart itself: as many as fit without touching, every Nth one,
// turned upright when that lets more of them stand, each one whole.
#include <QChartView>

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Chart : public QChartView {
public:
    explicit Chart(QWidget* parent = nullptr);

    // n series of m points, every value 0, no labels, no names, colour number 0.
    void setSize(int series, int points);
    int seriesCount() const { return static_cast<int>(values_.size()); }
    int pointCount() const { return points_; }
    void clear();  // every value back to 0

    void setValue(int series, int point, double value);
    double value(int series, int point) const;
    void setLabel(int point, std::string_view cp1252);
    std::string label(int point) const;
    // The series' name in the legend; a chart whose series have no name shows no legend.
    void setSeriesName(int series, std::string_view cp1252);
    std::string seriesName(int series) const;
    // Colour numbers 0-15 of the usual 16-colour palette (0 black, 1 blue, 2 green...). They are
    // kept for the forms that set them; the markers take their series' colour, so that the
    // legend tells the series apart.
    void setPointColour(int point, int colourNumber);
    void setAllColours(int colourNumber);
    int pointColour(int point) const;
    void setTitle(std::string_view cp1252);
    std::string title() const;
    // The vertical axis from `min` to `max`; max not above min gives 0..max (or 0..1).
    void setYScale(double min, double max);
    void setYAutomatic();

    void redraw();

    static QColor paletteColour(int number);
    // Series s (from 1): its line and markers. The colours repeat after kSeriesColours series,
    // then with a dashed line, then dotted.
    static constexpr int kSeriesColours = 12;
    static QPen seriesPen(int series);

    // Which labels stand under a plot `plotWidth` pixels wide: every `step`th point from the
    // first, upright when `turned`. `width` is the widest label's, `height` what a label takes
    // across the axis when upright.
    struct LabelPlan {
        int step = 1;
        bool turned = false;
        bool operator==(const LabelPlan&) const = default;
    };
    static LabelPlan planLabels(int points, double plotWidth, int width, int height);
    // The whole numbers the vertical axis marks between lo and hi: about five, lo first.
    static std::vector<double> wholeTicks(double lo, double hi);

    // What the chart shows now, as laid out.
    struct ShownLabel {
        int point = 0;  // from 1
        QString text;
        QRectF box;     // in the view's coordinates
    };
    std::vector<ShownLabel> shownLabels() const;
    LabelPlan labelPlan() const { return plan_; }
    std::vector<double> yTicks() const { return wholeTicks(yLo_, yHi_); }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int index(int point) const;  // checked, 0-based
    int turnedThickness() const;  // across the axis, of an upright label
    QString shownText(int point) const;
    void fitLabels();  // the plan and the grid for the plot as laid out now

    std::vector<std::vector<double>> values_;
    std::vector<std::string> names_;
    std::vector<std::string> labels_;
    std::vector<int> colours_;
    int points_ = 0;
    std::string title_;
    bool userScale_ = false;
    double yMin_ = 0, yMax_ = 0;
    double yLo_ = 0, yHi_ = 1;  // the axis as last drawn
    LabelPlan plan_;
};

} // namespace ui
