#pragma once
// Windows printers: the program's current printer, chosen by device name, printed on line by
// line like a page of fixed-pitch lines, with the few drawing calls the vouchers need.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace print {

// A failure the caller can show the clerk as it stands.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "La stampante '<name>' non è installata".
Error notInstalled(const std::string& name);

enum class Orientation { Portrait = 1, Landscape = 2 };

// Calls take effect as on the original printer object: orientation at the next page start,
// font changes on the next line. The first output starts a job; endJob() sends it, and the
// next output starts another. Positions are in twips, or in the units of setUserScale().
class Printer {
public:
    virtual ~Printer() = default;
    virtual std::string deviceName() const = 0;
    virtual void setOrientation(Orientation o) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    // Prints at the current position and moves down one line of the current font; a line that
    // would not fit starts a new page. The text is Windows-1252, and the frame pieces a report
    // drew (text::drawn) are drawn as the lines they are.
    virtual void printLine(const std::string& text) = 0;
    virtual void newPage() = 0;
    virtual void endJob() = 0;

    // Drawing: the page as `width` x `height` user units, the current position, a rectangle
    // outline, a picture file scaled into a box.
    virtual void setUserScale(double width, double height) = 0;
    virtual void setPosition(double x, double y) = 0;
    virtual void setLineWidth(int pixels) = 0;
    virtual void rectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void picture(const std::string& file, double x, double y, double width, double height) = 0;
};

// The installed printers and the one the program prints on.
class Printers {
public:
    virtual ~Printers() = default;
    // Device names in the system's order; empty when none is installed.
    virtual std::vector<std::string> names() = 0;
    // Makes current the printer whose device name equals `name` (letter case included);
    // an Error when none does, and the current printer stays.
    virtual void makeCurrent(const std::string& name) = 0;
    // The current printer: the system's default until another is made current.
    virtual Printer& current() = 0;

    bool installed(const std::string& name);
};

// The printers the programs use: Qt's, unless a test installed others.
Printers& printers();
// Installs `p` (nullptr puts Qt's back) and returns the previous one.
Printers* setPrinters(Printers* p);

// Qt's printers (CUPS on Linux).
class QtPrinters : public Printers {
public:
    QtPrinters();
    ~QtPrinters() override;
    std::vector<std::string> names() override;
    void makeCurrent(const std::string& name) override;
    Printer& current() override;

private:
    std::unique_ptr<Printer> current_;
};

// A printer on a Qt print device: the installed printer `deviceName` ("" the default one).
std::unique_ptr<Printer> openQtPrinter(const std::string& deviceName);

// A printer that writes each job to a PDF file: the first to `file`, the next ones to
// <stem>-2.pdf, <stem>-3.pdf... beside it. For tests and print-to-file.
std::unique_ptr<Printer> openPdfPrinter(const std::string& file);

} // namespace print
