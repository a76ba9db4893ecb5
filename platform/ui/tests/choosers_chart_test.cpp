#include "platform/files/files.h"
#include "platform/ui/chart.h"
#include "platform/ui/choosers.h"
#include "platform/ui/text.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <filesystem>

namespace {

using Choosers = testing_support::InTempFolder;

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
    dirs.setOnChange([&] { fileList.setPath(dirs.path()); });
    dirs.setPath(files::fromPath(folder.path()));
    EXPECT_EQ(dirs.path(), files::fromPath(folder.path()));
    ASSERT_EQ(fileList.count(), 2);
    EXPECT_EQ(fileList.item(0), "contatori.mdb");
    EXPECT_EQ(fileList.item(1), "Scheda_Cliente.MDB");
    EXPECT_EQ(fileList.fileName(), "");
    fileList.setPattern("*.*");
    ASSERT_EQ(fileList.count(), 3);
    EXPECT_EQ(fileList.item(1), "FontStp.txt");
    fileList.setPattern("*.mdb");
    // The last two lines are the subfolders, sorted without regard to case.
    EXPECT_EQ(ui::cp(dirs.item(dirs.count() - 2)->text()).find("archivi") != std::string::npos, true);
    for (int i = 0; i < dirs.count(); ++i) EXPECT_EQ(ui::cp(dirs.item(i)->text()).find(".Nuovi"), std::string::npos);
    emit dirs.itemActivated(dirs.item(dirs.count() - 1));
    EXPECT_EQ(dirs.path(), files::fromPath(folder.path() / "Nuovi"));
    EXPECT_EQ(fileList.count(), 0);
}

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
        chart.setValue(1, i, 20 + i * 3);
        chart.setLabel(i, (i < 10 ? "0" : "") + std::to_string(i));
    }
    chart.setAllColours(2);
    chart.setPointColour(1, 1);
    chart.setTitle("Riepilogo Veviruvizar dal 01/03/2024 al 11/03/2024 *****(01/03/2024)*****");
    chart.setYScale(0, 60);
    chart.redraw();

    auto* series = qobject_cast<QLineSeries*>(chart.chart()->series().at(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->count(), 10);
    EXPECT_EQ(series->at(9).y(), 50);
    EXPECT_EQ(series->pointConfiguration(0).value(QXYSeries::PointConfiguration::Color).value<QColor>(),
              ui::Chart::paletteColour(1));
    auto* y = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).at(0));
    EXPECT_EQ(y->max(), 60);
    auto* x = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).at(0));
    EXPECT_EQ(x->at(9), QString("10"));
    EXPECT_EQ(ui::cp(chart.chart()->title()), chart.title());
    chart.clear();
    EXPECT_EQ(chart.value(1, 5), 0);
    EXPECT_THROW(chart.setValue(2, 1, 0), std::out_of_range);
    testing_ui::saveScreenshot(chart, "ui_chart");
}

} // namespace
