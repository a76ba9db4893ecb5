#include "platform/ui/chart.h"

#include "platform/ui/text.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <stdexcept>

namespace ui {

Chart::Chart(QWidget* parent) : QChartView(new QChart(), parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
}

void Chart::setSize(int series, int points) {
    series = std::max(0, series);
    points_ = std::max(0, points);
    values_.assign(static_cast<size_t>(series), std::vector<double>(static_cast<size_t>(points_), 0.0));
    labels_.assign(static_cast<size_t>(points_), std::string());
    colours_.assign(static_cast<size_t>(points_), 0);
}

void Chart::clear() {
    for (auto& s : values_) std::fill(s.begin(), s.end(), 0.0);
}

int Chart::index(int point) const {
    if (point < 1 || point > points_) throw std::out_of_range("chart point " + std::to_string(point));
    return point - 1;
}

void Chart::setValue(int series, int point, double value) {
    if (series < 1 || series > seriesCount()) throw std::out_of_range("chart series " + std::to_string(series));
    values_[static_cast<size_t>(series - 1)][static_cast<size_t>(index(point))] = value;
}

double Chart::value(int series, int point) const {
    if (series < 1 || series > seriesCount()) throw std::out_of_range("chart series " + std::to_string(series));
    return values_[static_cast<size_t>(series - 1)][static_cast<size_t>(index(point))];
}

void Chart::setLabel(int point, std::string_view cp1252) { labels_[static_cast<size_t>(index(point))] = std::string(cp1252); }

std::string Chart::label(int point) const { return labels_[static_cast<size_t>(index(point))]; }

void Chart::setPointColour(int point, int colourNumber) { colours_[static_cast<size_t>(index(point))] = colourNumber; }

void Chart::setAllColours(int colourNumber) { std::fill(colours_.begin(), colours_.end(), colourNumber); }

int Chart::pointColour(int point) const { return colours_[static_cast<size_t>(index(point))]; }

void Chart::setTitle(std::string_view cp1252) { title_ = std::string(cp1252); }

std::string Chart::title() const { return title_; }

void Chart::setYScale(double min, double max) {
    userScale_ = true;
    yMin_ = max > min ? min : 0;
    yMax_ = max > yMin_ ? max : yMin_ + 1;
}

void Chart::setYAutomatic() { userScale_ = false; }

QColor Chart::paletteColour(int number) {
    static const QRgb palette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                     0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(palette[((number % 16) + 16) % 16]);
}

void Chart::redraw() {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    c->setTitle(qs(title_));
    auto* x = new QBarCategoryAxis();
    QStringList categories;
    for (int p = 0; p < points_; ++p) {
        // Categories must differ: a repeated label gets invisible trailing blanks.
        QString l = qs(labels_[static_cast<size_t>(p)]);
        while (categories.contains(l)) l += QChar(0x00A0);
        categories << l;
    }
    x->append(categories);
    auto* y = new QValueAxis();
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    double lo = 0, hi = 1;
    for (size_t s = 0; s < values_.size(); ++s) {
        auto* series = new QLineSeries();
        series->setPointsVisible(true);
        series->setColor(paletteColour(static_cast<int>(s) + 1));
        for (int p = 0; p < points_; ++p) {
            double v = values_[s][static_cast<size_t>(p)];
            series->append(p, v);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        c->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        for (int p = 0; p < points_; ++p)
            series->setPointConfiguration(p, {{QXYSeries::PointConfiguration::Color, paletteColour(colours_[static_cast<size_t>(p)])},
                                              {QXYSeries::PointConfiguration::Size, 5.0}});
    }
    if (userScale_) y->setRange(yMin_, yMax_);
    else y->setRange(lo, hi);
    y->setLabelFormat(QStringLiteral("%d"));
}

} // namespace ui
