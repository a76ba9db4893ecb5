#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <stdexcept>

namespace testing_ui {

std::filesystem::path screenshotFolder() {
    if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR"); dir && *dir) return dir;
    return SUITE_SCREENSHOT_DIR_DEFAULT;
}

std::filesystem::path saveScreenshot(QWidget& w, const std::string& name) {
    if (!w.isVisible()) w.show();
    QApplication::processEvents();
    auto folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    auto file = folder / (name + ".png");
    if (!w.grab().save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write the screenshot " + file.string());
    return file;
}

} // namespace testing_ui
