#pragma once
// What a printed PDF looks like: its pages as PNG pictures beside the screenshots, its text
// and its page sizes as the poppler tools read them, and an installed printer writing PDFs.
#include "platform/print/printer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_ui {

// Renders every page of `pdf` at 80 dpi as <screenshot folder>/<name>-<n>.png (n from 1) and
// returns the files written; throws when the PDF cannot be rendered.
std::vector<std::filesystem::path> savePdfPages(const std::filesystem::path& pdf, const std::string& name);

// The text of the whole PDF as pdftotext -layout reads it (UTF-8).
std::string pdfText(const std::filesystem::path& pdf);

// The size in points of each page, width then height: a landscape page is wider than high.
struct PageSize {
    int width = 0, height = 0;
};
std::vector<PageSize> pdfPageSizes(const std::filesystem::path& pdf);

// One installed printer, named `name`, whose jobs go to `file`, <stem>-2.pdf...; installs
// itself as the program's printers for its lifetime.
class PdfPrinters : public print::Printers {
public:
    explicit PdfPrinters(const std::filesystem::path& file, std::string name = "Laser");
    ~PdfPrinters() override;
    std::vector<std::string> names() override { return {name_}; }
    void makeCurrent(const std::string&) override {}
    print::Printer& current() override { return *printer_; }

private:
    std::string name_;
    std::unique_ptr<print::Printer> printer_;
    print::Printers* previous_;
};

} // namespace testing_ui
