/*
 * Exercises the spinner, the picture box and the colour and printer pickers. The picture test
 * writes its own JPEG into a temporary folder; the picker test queues answers, then checks both
 * what the pickers return and which starting values they were given.
 */
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/pickers.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_pickers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace {

using PictureBox = testing_support::InTempFolder;

TEST(Spinner, StaysInItsRangeAndReportsEachValue) {
    ui::Spinner nc;
    std::vector<int> seen;
    nc.setOnChange([&](int v) { seen.push_back(v); });
    // With a range of 0 to 9, 4 is kept, 12 becomes 9 and -3 becomes 0. The step at 0 changes
    // nothing, so seen gets no fourth value.
    nc.setValue(4);
    nc.setValue(12);
    nc.setValue(-3);
    nc.triggerAction(QAbstractSlider::SliderSingleStepSub);  // the upper arrow
    EXPECT_EQ(seen, (std::vector<int>{4, 9, 0}));
    EXPECT_EQ(nc.value(), 0);
    nc.setValue(9);
    nc.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(nc.value(), 8) << "the upper arrow goes towards the minimum";
}

TEST_F(PictureBox, ShowsAJpegScaledToItsSize) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(200, 30, 30));
    auto file = (folder.path() / "logo1.jpg").string();
    ASSERT_TRUE(logo.save(QString::fromStdString(file), "JPEG"));

    ui::PictureBox box;
    box.resize(150, 75);
    ASSERT_TRUE(box.load(file));
    EXPECT_EQ(box.picture().size(), QSize(40, 20));
    EXPECT_EQ(box.pixmap().size(), QSize(150, 75));
    QColor middle = box.pixmap().toImage().pixelColor(75, 37);
    // JPEG is lossy, so the colour is compared with a margin of 8 rather than exactly.
    EXPECT_NEAR(middle.red(), 200, 8);
    EXPECT_NEAR(middle.green(), 30, 8);

    // logo2.jpg was not written, so this load fails, and a failed load also drops the picture
    // shown before.
    EXPECT_FALSE(box.load((folder.path() / "logo2.jpg").string()));
    EXPECT_TRUE(box.picture().isNull());
    EXPECT_TRUE(box.pixmap().isNull());
}

TEST(Colours, StoredValuesAndTheScriptedDialog) {
    // Red is in the lowest byte, green in the next and blue in the third: 255 + 256 * 128 gives
    // red 255 and green 128, while blue alone is 255 * 65536 = 16711680.
    EXPECT_EQ(ui::colourOf(255 + 256 * 128), QColor(255, 128, 0));
    EXPECT_EQ(ui::colourValue(QColor(0, 0, 255)), 16711680);
    EXPECT_EQ(ui::ButtonFace, -2147483633);
    EXPECT_EQ(ui::colourOf(ui::ButtonFace), QApplication::palette().color(QPalette::Button));

    testing_ui::ScriptedPickers pickers;
    pickers.pickColour(QColor(10, 20, 30)).cancelColour();
    EXPECT_EQ(ui::pickers().chooseColour(Qt::white), QColor(10, 20, 30));
    EXPECT_EQ(ui::pickers().chooseColour(QColor(10, 20, 30)), std::nullopt);
    EXPECT_EQ(pickers.colourStarts(), (std::vector<QColor>{Qt::white, QColor(10, 20, 30)}));
    // The first answer keeps the proposed printer, the second replaces it and the third gives no
    // printer.
    pickers.confirmPrint().confirmPrint("Laser").cancelPrint();
    EXPECT_EQ(ui::pickers().printDialog("Ufficio"), "Ufficio");
    EXPECT_EQ(ui::pickers().printDialog("Ufficio"), "Laser");
    EXPECT_EQ(ui::pickers().printDialog(""), std::nullopt);
    EXPECT_EQ(pickers.printStarts(), (std::vector<std::string>{"Ufficio", "Ufficio", ""}));
}

} // namespace
