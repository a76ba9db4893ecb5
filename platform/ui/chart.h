#pragma once
// A chart of point series on Qt Charts, driven as the forms drove their graph control:
// series and points numbered from 1, a label per point, a colour number per point, a title,
// the vertical axis automatic or on a user scale. Changes show at redraw().
#include <QChartView>

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Chart : public QChartView {
public:
    explicit Chart(QWidget* parent = nullptr);

    // n series of m points, every value 0, no labels, colour number 0.
    void setSize(int series, int points);
    int seriesCount() const { return static_cast<int>(values_.size()); }
    int pointCount() const { return points_; }
    void clear();  // every value back to 0

    void setValue(int series, int point, double value);
    double value(int series, int point) const;
    void setLabel(int point, std::string_view cp1252);
    std::string label(int point) const;
    // Colour numbers 0-15 of the usual 16-colour palette (0 black, 1 blue, 2 green...).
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

private:
    int index(int point) const;  // checked, 0-based
    std::vector<std::vector<double>> values_;
    std::vector<std::string> labels_;
    std::vector<int> colours_;
    int points_ = 0;
    std::string title_;
    bool userScale_ = false;
    double yMin_ = 0, yMax_ = 0;
};

} // namespace ui
