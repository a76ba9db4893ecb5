/*
 * Tests the folder and file lists on a temporary folder, the name patterns, and the chart. The
 * lists are joined by the test itself: the folder list's change hook hands its path to the file
 * list. Chart data is set first, and redraw() then turns it into Qt series and axes, which the
 * tests read back. Where labels are measured, the chart must also be shown and laid out. The label
 * and tick rules are checked as plain functions as well, without drawing.
 */
#include "platform/files/files.h"
#include "platform/ui/chart.h"
#include "platform/ui/choosers.h"
#include "platform/ui/text.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QLegend>
#include <QChart>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <filesystem>

namespace {

using Choosers = testing_support::InTempFolder;

// Names mix capitals and small letters on purpose: sorted by byte, "Nuovi" would come before
// "archivi" and "Scheda_Cliente.MDB" before "contatori.mdb".
TEST_F(Choosers, FolderListOpensFolderAndFileListFollows) {
    std::filesystem::create_directories(folder.path() / "Nuovi");
    std::filesystem::create_directories(folder.path() / "archivi");
    folder.write("Scheda_Cliente.MDB", "");
    folder.write("contatori.mdb", "");
    folder.write("FontStp.txt", "");
    // The suite's own lock, swap and journal files, and a killed upgrade's work folder.
    folder.write(".SCHEDA_CLIENTE.MDB.lock", "");
    folder.write(".contatori.mdb.99-1.swap", "");
    folder.write("contatori.mdb-journal", "");
    std::filesystem::create_directories(folder.path() / ".Nuovi.99");
    ui::FolderList dirs;
    ui::FileList fileList;
    fileList.setPattern("*.mdb");
    // Set before the first setPath, so that this first change already fills the file list.
    dirs.setOnChange([&] { fileList.setPath(dirs.path()); });
    dirs.setPath(files::fromPath(folder.path()));
    EXPECT_EQ(dirs.path(), files::fromPath(folder.path()));
    ASSERT_EQ(fileList.count(), 2);
    EXPECT_EQ(fileList.item(0), "contatori.mdb");
    EXPECT_EQ(fileList.item(1), "Scheda_Cliente.MDB");
    // A filled list has no chosen file until a line is picked.
    EXPECT_EQ(fileList.fileName(), "");
    fileList.setPattern("*.*");
    // "*.*" brings in the text file but none of the names above that start with a dot, nor the
    // journal.
    ASSERT_EQ(fileList.count(), 3);
    EXPECT_EQ(fileList.item(1), "FontStp.txt");
    fileList.setPattern("*.mdb");
    // The last two lines are the subfolders, sorted without regard to case.
    EXPECT_EQ(ui::cp(dirs.item(dirs.count() - 2)->text()).find("archivi") != std::string::npos, true);
    for (int i = 0; i < dirs.count(); ++i) EXPECT_EQ(ui::cp(dirs.item(i)->text()).find(".Nuovi"), std::string::npos);
    // Stands in for the user opening the last line, "Nuovi". That folder is empty, so a count of 0
    // below shows that the file list was reread.
    emit dirs.itemActivated(dirs.item(dirs.count() - 1));
    EXPECT_EQ(dirs.path(), files::fromPath(folder.path() / "Nuovi"));
    EXPECT_EQ(fileList.count(), 0);
}

// A form that reads fileName() would take a line picked by mere focus for the clerk's choice. Only
// setListIndex or a real choice may give a name.
TEST_F(Choosers, TabbingIntoTheFileListChoosesNoFile) {
    folder.write("contatori.mdb", "");
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* fileList = new ui::FileList(&form);
    fileList->move(0, 30);
    fileList->setPath(files::fromPath(folder.path()));
    testing_ui::showActive(form);
    before->setFocus();
    testing_ui::press(form, Qt::Key_Tab);
    ASSERT_TRUE(fileList->hasFocus());
    EXPECT_EQ(fileList->listIndex(), -1);
    EXPECT_EQ(fileList->fileName(), "");
    fileList->setListIndex(0);
    EXPECT_EQ(fileList->fileName(), "contatori.mdb");
}

// The pattern must cover the whole name, so "*.mdb" leaves out "x.mdbx". A semicolon separates
// alternatives, "*.*" also takes a name without a dot, and an empty pattern takes everything.
TEST(FilePatterns, MatchWithoutCase) {
    struct Case { const char* name; const char* pattern; bool match; } cases[] = {
        {"X.MDB", "*.mdb", true}, {"x.mdbx", "*.mdb", false}, {"CKI101", "CKI*", true},
        {"a.doc", "*.txt;*.doc", true}, {"a", "*.*", true}, {"a", "", true},
    };
    for (auto c : cases) EXPECT_EQ(ui::matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(Chart, PointsLabelsColoursAndUserScale) {
    ui::Chart chart;
    chart.resize(640, 360);
    chart.setSize(1, 10);
    for (int i = 1; i <= 10; ++i) {
        // Values run from 23 to 50. Series and points count from 1 here but from 0 in Qt, so point
        // 10 is at(9) below.
        chart.setValue(1, i, 20 + i * 3);
        chart.setLabel(i, (i < 10 ? "0" : "") + std::to_string(i));
    }
    chart.setAllColours(2);
    // Comes after setAllColours, which colours all the points; only point 1 then differs.
    chart.setPointColour(1, 1);
    chart.setTitle("Riepilogo Veviruvizar dal 01/03/2024 al 11/03/2024 *****(01/03/2024)*****");
    chart.setYScale(0, 60);
    chart.redraw();

    auto* series = qobject_cast<QLineSeries*>(chart.chart()->series().at(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->count(), 10);
    EXPECT_EQ(series->at(9).y(), 50);
    EXPECT_EQ(chart.pointColour(1), 1);
    EXPECT_EQ(chart.pointColour(2), 2);
    auto* y = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).at(0));
    // The top is the one given to setYScale, not the highest value, 50.
    EXPECT_EQ(y->max(), 60);
    EXPECT_EQ(chart.label(10), "10");
    EXPECT_EQ(ui::cp(chart.chart()->title()), chart.title());
    chart.clear();
    EXPECT_EQ(chart.value(1, 5), 0);
    // The chart was sized for one series, and a second one is an error rather than a reason to
    // grow.
    EXPECT_THROW(chart.setValue(2, 1, 0), std::out_of_range);
    EXPECT_THROW(chart.setSeriesName(2, "x"), std::out_of_range);
    testing_ui::saveScreenshot(chart, "ui_chart");
}

// A chart as large as the occupancy desks draw theirs, one label per day ("dd").
void dayChart(ui::Chart& chart, int days) {
    chart.resize(760, 360);
    chart.setSize(1, days);
    for (int d = 1; d <= days; ++d) {
        chart.setValue(1, d, d % 40);
        // Two digits throughout: day 1 gives "02", day 9 "10" and day 31 "01".
        chart.setLabel(d, (d % 31 + 1 < 10 ? "0" : "") + std::to_string(d % 31 + 1));
    }
    chart.setYScale(0, 40);
    chart.redraw();
    // Label boxes and the plot area are known only after layout, so the chart is shown and its
    // events are handled before anyone measures.
    testing_ui::showActive(chart);
    testing_ui::settle();
}

TEST(Chart, DayLabelsStandWholeAndApartAtEverySpan) {
    // Up to 30 days each day must have its label; above that, at least 20 labels must remain.
    struct Case { int days; int fewest; } cases[] = {{2, 2}, {7, 7}, {30, 30}, {60, 20}, {90, 20}, {99, 20}, {180, 20}, {366, 20}};
    for (const Case& c : cases) {
        ui::Chart chart;
        dayChart(chart, c.days);
        const std::vector<ui::Chart::ShownLabel> shown = chart.shownLabels();
        // Stops here when too few are shown, so front() below has an element to read.
        ASSERT_GE(static_cast<int>(shown.size()), c.fewest) << c.days;
        EXPECT_EQ(shown.front().point, 1) << c.days;
        const QRectF plot = chart.chart()->plotArea();
        for (size_t i = 0; i < shown.size(); ++i) {
            const ui::Chart::ShownLabel& l = shown[i];
            EXPECT_EQ(ui::cp(l.text), chart.label(l.point)) << c.days << " day " << l.point;  // whole, never elided
            // Each label stands below the plot and wholly inside the chart, so none is cut at the
            // window's edge.
            EXPECT_GE(l.box.top(), plot.bottom()) << c.days;
            EXPECT_LE(l.box.bottom(), chart.height()) << c.days;
            EXPECT_GE(l.box.left(), 0) << c.days;
            EXPECT_LE(l.box.right(), chart.width()) << c.days;
            if (i > 0) {
                // Neighbours keep 2 pixels between them, and from one label to the next there are
                // at most 7 days.
                EXPECT_GE(l.box.left() - shown[i - 1].box.right(), 2) << c.days << " day " << l.point;
                EXPECT_LE(l.point - shown[i - 1].point, 7) << c.days << ": a week without a label";
            }
        }
        if (c.days == 30 || c.days == 366)
            testing_ui::saveScreenshot(chart, "ui_chart_days_" + std::to_string(c.days));
    }
}

TEST(Chart, LabelsTurnUprightOnlyWhenThatShowsMore) {
    // A plan is the step between labelled points and whether they stand upright. With 366 points
    // on 700 pixels, a step of 8 gives 15.3 pixels, enough for an upright label 13 high; a step of
    // 7 gives 13.4, enough for one 10 high but not for 13 and a gap. Upright labels take their
    // height along the axis, flat ones their width. A plot of 0 must not be divided by: the step
    // becomes the number of points.
    struct Case { int points; double plot; int width, height; ui::Chart::LabelPlan plan; } cases[] = {
        {30, 700, 14, 13, {1, false}},   // room for every one
        {366, 700, 14, 13, {8, true}},   // 1.9 pixels a day: upright every 8th, flat every 10th
        {366, 700, 14, 10, {7, true}},   // digits' ink upright: every week
        {366, 700, 40, 13, {8, true}},   // long labels: upright, not every 24th
        {100, 700, 10, 13, {2, false}},  // narrower than tall: flat
        {1, 700, 14, 13, {1, false}},
        {50, 0, 14, 13, {50, false}},    // no plot yet: the first alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::Chart::planLabels(c.points, c.plot, c.width, c.height), c.plan) << c.points << " " << c.width;
}

TEST(Chart, EverySeriesItsOwnColourNamedInTheLegend) {
    ui::Chart chart;
    chart.resize(760, 360);
    chart.setSize(4, 30);
    const char* names[] = {"CC", "MP", "PC", "AI"};
    for (int s = 1; s <= 4; ++s) {
        chart.setSeriesName(s, names[s - 1]);
        // Each series stays in a band of its own, 5 to 7 for the first and 10 to 12 for the
        // second, so the lines do not cross in the picture.
        for (int p = 1; p <= 30; ++p) chart.setValue(s, p, s * 5 + p % 3);
    }
    chart.setPointColour(1, 1);  // the cursor's colour number does not paint another series' markers
    chart.redraw();
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
    const QList<QAbstractSeries*> all = chart.chart()->series();
    ASSERT_EQ(all.size(), 4);
    for (int s = 0; s < 4; ++s) {
        auto* line = qobject_cast<QLineSeries*>(all.at(s));
        EXPECT_EQ(line->name(), QString(names[s]));
        EXPECT_EQ(line->pen().color(), ui::Chart::seriesPen(s + 1).color());
        // An empty configuration means that no point overrides its series' colour.
        EXPECT_TRUE(line->pointConfiguration(0).isEmpty());
    }
    // Forty room types still differ in colour or line, and none fades into the white plot.
    for (int a = 1; a <= 40; ++a) {
        const QPen pa = ui::Chart::seriesPen(a);
        EXPECT_LT(pa.color().lightness(), 200) << a;
        for (int b = a + 1; b <= 40; ++b) {
            const QPen pb = ui::Chart::seriesPen(b);
            // Two series may share a colour if their line styles differ; all 780 pairs are
            // compared.
            EXPECT_FALSE(pa.color() == pb.color() && pa.style() == pb.style()) << a << " " << b;
        }
    }
    testing_ui::saveScreenshot(chart, "ui_chart_series");

    // Series without names: no legend.
    chart.setSize(1, 30);
    chart.redraw();
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
}

// Ticks are multiples of a whole step that lie inside the range, so an end is marked only when it
// is such a multiple: 0 to 105 stops at 100, and -0.5 to 2.5 marks 0, 1 and 2.
TEST(Chart, TheVerticalAxisMarksWholeNumbersOnly) {
    struct Case { double lo, hi; std::vector<double> ticks; } cases[] = {
        {0, 1, {0, 1}},                          // the empty chart: not 1, 0, 0, 0, 0
        {0, 3, {0, 1, 2, 3}},
        {0, 40, {0, 10, 20, 30, 40}},
        {0, 105, {0, 20, 40, 60, 80, 100}},
        {0, 366, {0, 100, 200, 300}},
        {-0.5, 2.5, {0, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::Chart::wholeTicks(c.lo, c.hi), c.ticks) << c.lo << " " << c.hi;

    ui::Chart empty;
    empty.setSize(1, 30);
    // No value was set, and the axis still spans 0 to 1 instead of shrinking to nothing.
    empty.redraw();
    EXPECT_EQ(empty.yTicks(), (std::vector<double>{0, 1}));
    auto* y = qobject_cast<QValueAxis*>(empty.chart()->axes(Qt::Vertical).at(0));
    // Dynamic ticks follow an interval; Qt's fixed kind divides the range by a count and would
    // give fractions.
    EXPECT_EQ(y->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(y->tickInterval(), 1);
}

} // namespace
