#include "testing/ui/recording_printer.h"

#include <sstream>

namespace testing_ui {

namespace {

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

std::vector<std::vector<std::vector<std::string>>> RecordingPrinter::jobs() const {
    std::vector<std::vector<std::vector<std::string>>> out;
    bool open = false;
    auto ensure = [&] {
        if (!open) out.push_back({{}});
        open = true;
    };
    for (const auto& c : calls_) {
        if (c.rfind("line ", 0) == 0) {
            ensure();
            out.back().back().push_back(c.substr(5));
        } else if (c == "page") {
            ensure();
            out.back().push_back({});
        } else if (c == "end") {
            open = false;
        }
    }
    return out;
}

void RecordingPrinter::setOrientation(print::Orientation o) {
    calls_.push_back("orientation " + std::to_string(static_cast<int>(o)));
}
void RecordingPrinter::setFontName(const std::string& name) { calls_.push_back("font " + name); }
void RecordingPrinter::setFontSize(double points) { calls_.push_back("size " + number(points)); }
void RecordingPrinter::setBold(bool on) { calls_.push_back(on ? "bold 1" : "bold 0"); }
// The printer of a machine without printers fails as Qt's does.
void RecordingPrinter::output(std::string call) {
    if (name_.empty()) throw print::Error("Nessuna stampante installata");
    calls_.push_back(std::move(call));
}
void RecordingPrinter::printLine(const std::string& text) { output("line " + text); }
void RecordingPrinter::newPage() { output("page"); }
void RecordingPrinter::endJob() { calls_.push_back("end"); }
void RecordingPrinter::setUserScale(double width, double height) {
    calls_.push_back("scale " + number(width) + " " + number(height));
}
void RecordingPrinter::setPosition(double x, double y) { calls_.push_back("at " + number(x) + " " + number(y)); }
void RecordingPrinter::setLineWidth(int pixels) { calls_.push_back("width " + std::to_string(pixels)); }
void RecordingPrinter::rectangle(double x1, double y1, double x2, double y2) {
    output("rect " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
}
void RecordingPrinter::picture(const std::string& file, double x, double y, double width, double height) {
    output("picture " + file + " " + number(x) + " " + number(y) + " " + number(width) + " " + number(height));
}

RecordingPrinters::RecordingPrinters(std::vector<std::string> names)
    : names_(std::move(names)), currentName_(names_.empty() ? "" : names_.front()),
      previous_(print::setPrinters(this)) {
    for (const auto& n : names_) printers_.emplace_back(n);
}

RecordingPrinters::~RecordingPrinters() { print::setPrinters(previous_); }

void RecordingPrinters::makeCurrent(const std::string& name) {
    if (!installed(name)) throw print::notInstalled(name);
    currentName_ = name;
}

RecordingPrinter& RecordingPrinters::printer(const std::string& name) {
    for (auto& p : printers_)
        if (p.deviceName() == name) return p;
    return none_;
}

} // namespace testing_ui
