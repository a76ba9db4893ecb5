/*
 * Keeps a chart's values, names, labels and scale in plain vectors and fields, and builds the Qt
 * Charts objects from them. setSize() comes first, because the setters for points and series check
 * their numbers against it; redraw() then replaces all series and axes. fitLabels() chooses which
 * point labels stand and reserves the margin under the plot, again whenever the plot area changes.
 * drawForeground() paints those labels itself at the places shownLabels() works out from the
 * current plot.
 */
#include "platform/ui/chart.h"

#include "platform/ui/text.h"

#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {

constexpr int kLabelGap = 4;       // pixels between two labels, and between the plot and them
constexpr int kUprightGap = 2;     // between two upright labels, whose ink fills their boxes
constexpr int kMarkedPoints = 62;  // more points than this (two months) are drawn as lines alone
constexpr int kBottomMargin = 10;  // the chart's own margin under the labels

// Null until the first redraw() has added axes, which fitLabels() allows for, as a resize can come
// earlier.
QValueAxis* axisOf(QChart* c, Qt::Orientation o) {
    const auto axes = c->axes(o);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

} // namespace

Chart::Chart(QWidget* parent) : QChartView(new QChart(), parent) {
    setRenderHint(QPainter::Antialiasing);
    // A view switch replaces every series: the whole picture is painted again, else pieces of
    // the old markers stay where nothing new covers them.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    chart()->legend()->hide();
    chart()->legend()->setAlignment(Qt::AlignTop);
    // A title, a legend or wider axis numbers can move the plot without a resize, so the label
    // plan follows the plot area itself.
    QObject::connect(chart(), &QChart::plotAreaChanged, this, [this] { fitLabels(); });
}

// Drops the old values, names, labels and colours even when the size is unchanged; the title and
// the vertical scale stay. Negative counts become 0.
void Chart::setSize(int series, int points) {
    series = std::max(0, series);
    points_ = std::max(0, points);
    values_.assign(static_cast<size_t>(series), std::vector<double>(static_cast<size_t>(points_), 0.0));
    names_.assign(static_cast<size_t>(series), std::string());
    labels_.assign(static_cast<size_t>(points_), std::string());
    colours_.assign(static_cast<size_t>(points_), 0);
}

void Chart::clear() {
    for (auto& s : values_) std::fill(s.begin(), s.end(), 0.0);
}

// Turns a caller's point number into a vector index, 1 into 0, and throws before anything is read
// or written when it is out of range.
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

void Chart::setSeriesName(int series, std::string_view cp1252) {
    if (series < 1 || series > seriesCount()) throw std::out_of_range("chart series " + std::to_string(series));
    names_[static_cast<size_t>(series - 1)] = std::string(cp1252);
}

std::string Chart::seriesName(int series) const {
    if (series < 1 || series > seriesCount()) throw std::out_of_range("chart series " + std::to_string(series));
    return names_[static_cast<size_t>(series - 1)];
}

void Chart::setPointColour(int point, int colourNumber) { colours_[static_cast<size_t>(index(point))] = colourNumber; }

void Chart::setAllColours(int colourNumber) { std::fill(colours_.begin(), colours_.end(), colourNumber); }

int Chart::pointColour(int point) const { return colours_[static_cast<size_t>(index(point))]; }

void Chart::setTitle(std::string_view cp1252) { title_ = std::string(cp1252); }

std::string Chart::title() const { return title_; }

// (2, 8) is taken as it is; (5, 3) becomes 0 to 3, and (5, -2) becomes 0 to 1, so the range never
// has zero or negative height.
void Chart::setYScale(double min, double max) {
    userScale_ = true;
    yMin_ = max > min ? min : 0;
    yMax_ = max > yMin_ ? max : yMin_ + 1;
}

void Chart::setYAutomatic() { userScale_ = false; }

QColor Chart::paletteColour(int number) {
    static const QRgb palette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                     0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // The remainder of a negative number is negative in C++, hence the added 16: -1 gives 15 and
    // 17 gives 1.
    return QColor(palette[((number % 16) + 16) % 16]);
}

QPen Chart::seriesPen(int series) {
    // Strong colours that differ in hue and stand out on white; no yellow, no light grey.
    static const QRgb colours[kSeriesColours] = {0x1F5FBF, 0xD62728, 0x2CA02C, 0xFF7F0E, 0x9467BD, 0x8C564B,
                                                 0xE377C2, 0x17A2B8, 0x505050, 0x9A9A00, 0x000080, 0x800000};
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    // Series 13 has i = 12: the first colour again, dashed. Series 61 has i = 60 and is back to
    // the first colour with a solid line. Numbers below 1 count as 1.
    const int i = std::max(series, 1) - 1;
    const QColor colour(colours[i % kSeriesColours]);
    QPen pen(colour, 2);
    pen.setStyle(styles[(i / kSeriesColours) % std::size(styles)]);
    return pen;
}

// With 30 points on 600 pixels the spacing is 20. Labels 36 wide and 12 high need (36 + 4) / 20 =
// 2 points flat but only one upright, 14 / 20 rounded up, so they are turned. On a tie they stay
// flat. With no width to share out, the step equals the point count and only the first label is
// left.
Chart::LabelPlan Chart::planLabels(int points, double plotWidth, int width, int height) {
    if (points <= 1) return {1, false};
    if (plotWidth <= 0) return {points, false};
    const double spacing = plotWidth / points;
    const auto stepFor = [&](int extent, int gap) {
        return std::max(1, static_cast<int>(std::ceil((extent + gap) / spacing)));
    };
    const int flat = stepFor(width, kLabelGap), turned = stepFor(height, kUprightGap);
    return turned < flat ? LabelPlan{turned, true} : LabelPlan{flat, false};
}

// For 0 to 37, wanted is about 6.2, so the step goes past 1, 2 and 5 to 10 and the ticks are 0,
// 10, 20, 30. Steps start at 1, so narrow ranges get no fractions. A range holding fewer than two
// whole numbers gives a single tick; the result is never empty, and redraw() relies on that for
// its anchor.
std::vector<double> Chart::wholeTicks(double lo, double hi) {
    const double first = std::ceil(lo), last = std::floor(hi);
    if (last <= first) return {first};
    // The smallest of 1, 2, 5 times a power of ten that leaves at most six intervals.
    const double wanted = (last - first) / 6;
    double step = 1;
    for (double power = 1; step < wanted; power *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            step = m * power;
            if (step >= wanted) break;
        }
    }
    std::vector<double> ticks;
    for (double t = first; t <= last + 1e-9; t += step) ticks.push_back(t);
    return ticks;
}

// Takes a 0-based index and does not check it, unlike label().
QString Chart::shownText(int point) const { return qs(labels_[static_cast<size_t>(point)]); }

int Chart::turnedThickness() const {
    // Upright, a label takes across only the height of its letters' ink, not the line's: day
    // numbers are digits, as tall as capitals, so a year of days keeps a label every week.
    const QFontMetrics fm(font());
    int ink = 0;
    for (int p = 0; p < points_; ++p) ink = std::max(ink, fm.tightBoundingRect(shownText(p)).height());
    return std::min(fm.height(), ink + 1);
}

std::vector<Chart::ShownLabel> Chart::shownLabels() const {
    std::vector<ShownLabel> out;
    if (points_ == 0) return out;
    const QFontMetrics fm(font());
    const QRectF plot = chart()->plotArea();
    const double top = plot.bottom() + kLabelGap;
    const int thickness = plan_.turned ? turnedThickness() : fm.height();
    for (int p = 0; p < points_; p += std::max(1, plan_.step)) {
        const QString text = shownText(p);
        // Each point owns an equal slice of the plot and sits in its middle, matching the
        // horizontal range set in redraw(): 30 points on 600 pixels stand at 10, 30, 50 and so on
        // from the left edge.
        const double x = plot.left() + (p + 0.5) * plot.width() / points_;
        const double w = fm.horizontalAdvance(text), h = thickness;
        // An upright label swaps its sides: the text's length runs downwards and the ink's
        // thickness goes across.
        const QRectF box = plan_.turned ? QRectF(x - h / 2, top, h, w) : QRectF(x - w / 2, top, w, h);
        out.push_back({p + 1, text, box});
    }
    return out;
}

void Chart::fitLabels() {
    const QFontMetrics fm(font());
    int widest = 0;
    // Measured over all labels, not just those shown, since which ones are shown depends on this
    // width.
    for (int p = 0; p < points_; ++p) widest = std::max(widest, fm.horizontalAdvance(shownText(p)));
    const QRectF plot = chart()->plotArea();
    // Before the first layout the plot is about the view less the vertical axis.
    const double plotWidth = plot.width() > 0 ? plot.width() : width() - 80;
    plan_ = planLabels(points_, plotWidth, widest, turnedThickness());
    if (QValueAxis* x = axisOf(chart(), Qt::Horizontal)) {
        // Anchored at 0 with the plan's step, the vertical grid lines fall on the labelled points.
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(plan_.step);
    }
    QMargins m = chart()->margins();
    const int bottom = kBottomMargin + kLabelGap + (plan_.turned ? widest : fm.height());
    // Setting the margin moves the plot, whose signal calls this method again; the test ends that
    // round once the margin is right.
    if (m.bottom() != bottom) {
        m.setBottom(bottom);
        chart()->setMargins(m);
    }
    // The labels are painted in the foreground and are no scene items, so Qt would not repaint
    // them by itself.
    viewport()->update();
}

void Chart::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    fitLabels();
}

void Chart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::WindowText));
    for (const ShownLabel& l : shownLabels()) {
        if (!plan_.turned) {
            painter->drawText(l.box, Qt::AlignCenter, l.text);
            continue;
        }
        // Upright, read from the bottom, its end next to the plot, its ink in the middle of its box.
        painter->save();
        // After the turn, the text's x runs up the screen and its y runs to the right. Starting at
        // minus its length puts its end at the top of the box. With ink from -9 to 0 in a box 10
        // wide, the baseline is 5 + 4.5 = 9.5, which leaves half a pixel on both sides.
        painter->translate(l.box.left(), l.box.top());
        painter->rotate(-90);
        const QFontMetrics fm(font());
        const QRect ink = fm.tightBoundingRect(l.text);
        const double baseline = l.box.width() / 2 - (ink.top() + ink.height() / 2.0);
        painter->drawText(QPointF(-fm.horizontalAdvance(l.text), baseline), l.text);
        painter->restore();
    }
    painter->restore();
}

void Chart::redraw() {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        // removeAxis() hands the axis back to the caller, so it has to be deleted here;
        // removeAllSeries() deletes the series itself.
        c->removeAxis(a);
        delete a;
    }
    c->setTitle(qs(title_));
    auto* x = new QValueAxis();
    // Half a step of room on either side: 30 points give -0.5 to 29.5. An empty chart still gets a
    // valid range, -0.5 to 0.5.
    x->setRange(-0.5, std::max(points_, 1) - 0.5);
    x->setLabelsVisible(false);
    x->setGridLineVisible(points_ > 0);
    auto* y = new QValueAxis();
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // The automatic scale starts from 0 to 1 and only widens, so zero stays in view: values 3 to 8
    // give 0 to 8, and all zeros still give a range with height.
    double lo = 0, hi = 1;
    bool named = false;
    for (size_t s = 0; s < values_.size(); ++s) {
        auto* series = new QLineSeries();
        series->setName(qs(names_[s]));
        named = named || !names_[s].empty();
        series->setPen(seriesPen(static_cast<int>(s) + 1));
        series->setPointsVisible(points_ <= kMarkedPoints);
        series->setMarkerSize(5);
        for (int p = 0; p < points_; ++p) {
            double v = values_[s][static_cast<size_t>(p)];
            series->append(p, v);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // A series must belong to the chart before it can be attached to the chart's axes.
        c->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    c->legend()->setVisible(named);
    if (userScale_) {
        lo = yMin_;
        hi = yMax_;
    }
    // Kept so that yTicks() reports the axis as drawn, even if the scale is set anew before the
    // next redraw().
    yLo_ = lo;
    yHi_ = hi;
    y->setRange(lo, hi);
    const std::vector<double> ticks = wholeTicks(lo, hi);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(ticks.front());
    // A single tick has no distance to measure, so the interval falls back to 1.
    y->setTickInterval(ticks.size() > 1 ? ticks[1] - ticks[0] : 1);
    y->setLabelFormat(QStringLiteral("%d"));
    // Called directly, since the new horizontal axis needs its tick interval even when the plot
    // area has not changed and no signal comes.
    fitLabels();
}

} // namespace ui
