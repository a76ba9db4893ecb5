#pragma once
// A printer that records every call as a line of text ("line Totale", "page", "end"), and a
// set of installed printers made of such, for tests of what the programs print.
#include "platform/print/printer.h"

#include <string>
#include <vector>

namespace testing_ui {

class RecordingPrinter : public print::Printer {
public:
    // An empty name stands for "no printer installed": output throws print::Error.
    explicit RecordingPrinter(std::string name = "Recorder") : name_(std::move(name)) {}

    // Every call in order: "orientation 2", "font Courier New", "size 10", "bold 1",
    // "line <text>" (frame pieces as drawn), "page", "end", "scale 115 80", "at 10 20", "width 2",
    // "rect 1 2 3 4", "picture <file> 1 2 3 4".
    const std::vector<std::string>& calls() const { return calls_; }
    // The printed lines of each page of each job: jobs()[job][page][line].
    std::vector<std::vector<std::vector<std::string>>> jobs() const;
    void clear() { calls_.clear(); }

    std::string deviceName() const override { return name_; }
    void setOrientation(print::Orientation o) override;
    void setFontName(const std::string& name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void printLine(const std::string& text) override;
    void newPage() override;
    void endJob() override;
    void setUserScale(double width, double height) override;
    void setPosition(double x, double y) override;
    void setLineWidth(int pixels) override;
    void rectangle(double x1, double y1, double x2, double y2) override;
    void picture(const std::string& file, double x, double y, double width, double height) override;

private:
    void output(std::string call);
    std::string name_;
    std::vector<std::string> calls_;
};

// Installed printers with the given names, each a RecordingPrinter; installs itself for its
// lifetime. `current()` is the default printer (the first name) until another is made current.
class RecordingPrinters : public print::Printers {
public:
    explicit RecordingPrinters(std::vector<std::string> names = {"Recorder"});
    ~RecordingPrinters() override;

    std::vector<std::string> names() override { return names_; }
    void makeCurrent(const std::string& name) override;
    print::Printer& current() override { return printer(currentName_); }

    const std::string& currentName() const { return currentName_; }
    RecordingPrinter& printer(const std::string& name);

private:
    std::vector<std::string> names_;
    std::vector<RecordingPrinter> printers_;
    std::string currentName_;
    RecordingPrinter none_{""};
    print::Printers* previous_;
};

} // namespace testing_ui
