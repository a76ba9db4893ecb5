#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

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
    // Under a real X server with a window manager, SUITE_SCREENSHOT_SCREEN=1 takes the whole
    // screen, title bars and frames included, as the clerk sees them.
    QPixmap picture = w.grab();
    if (const char* s = std::getenv("SUITE_SCREENSHOT_SCREEN"); s && *s == '1' && w.screen()) {
        QThread::msleep(300);  // the window manager's frame is drawn by another process
        QApplication::processEvents();
        picture = w.screen()->grabWindow(0);
    }
    if (!picture.save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write the screenshot " + file.string());
    return file;
}

} // namespace testing_ui
