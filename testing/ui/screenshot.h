#pragma once
// Renders a form offscreen to a PNG so that a reviewer can see what a clerk sees.
#include <QWidget>

#include <filesystem>
#include <string>

namespace testing_ui {

// The folder screenshots go to: $SUITE_SCREENSHOT_DIR, else <build folder>/screenshots.
std::filesystem::path screenshotFolder();

// Shows `w` if needed, lets it lay out and paint, and saves it as <folder>/<name>.png.
// Returns the file written; throws when it cannot be written.
std::filesystem::path saveScreenshot(QWidget& w, const std::string& name);

} // namespace testing_ui
