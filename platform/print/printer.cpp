/*
 * Prints lines, rectangles and pictures through Qt, on an installed printer or into PDF files.
 * QtPrinter opens its job at the first output and keeps it open until endJob(); an active painter
 * is what marks a job as open. Settings made between outputs are only stored, and are applied by
 * the next line, page or job. QtPrinters keeps the one current printer and opens the default when
 * none was chosen, while printers() gives callers either that set or the one put in by
 * setPrinters().
 */
#include "platform/print/printer.h"

#include "platform/text/box_codes.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <utility>

namespace print {

namespace {

QString qs(const std::string& s) { return QString::fromStdU16String(text::cp1252ToUtf16(s)); }
std::string cp(const QString& s) { return text::utf16ToCp1252(s.toStdU16String()); }

// Code page 437 from 179 to 218: the single and double frame lines, corners and junctions.
constexpr char16_t kBoxCodes[] = u"\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510\u2514"
                                 u"\u2534\u252C\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C"
                                 u"\u2567\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C";
// Forty codes, 179 to 218, and the terminating zero: 41 units.
static_assert(sizeof kBoxCodes / sizeof kBoxCodes[0] == 218 - 179 + 1 + 1);

// The drawn pieces as their lines; every other byte is the Windows-1252 letter it is.
QString shown(const std::string& s) {
    QString out = qs(s);
    if (static_cast<size_t>(out.size()) != s.size()) return out;  // one unit a byte, always
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char c = s[static_cast<size_t>(i)];
        // The table starts at 179, so byte 196 takes entry 17, the horizontal line U+2500.
        if (text::isDrawn(c)) out[i] = QChar(kBoxCodes[static_cast<unsigned char>(text::boxByte(c)) - 179]);
    }
    return out;
}

// One output, either a device or a PDF file, reused for job after job. Positions are kept in
// device pixels from the corner of the printable area, and are converted from the caller's units
// as they come in.
class QtPrinter : public Printer {
public:
    // `pdfFile` empty: the print device `device` ("" when none is installed).
    QtPrinter(const std::string& device, const std::string& pdfFile)
        : printer_(QPrinter::HighResolution), device_(device), pdfFile_(pdfFile) {
        if (!pdfFile_.empty()) printer_.setOutputFormat(QPrinter::PdfFormat);
        else if (!device_.empty()) printer_.setPrinterName(qs(device_));
        printer_.setFullPage(false);
        font_.setFamily(QStringLiteral("Courier New"));
        font_.setPointSizeF(10);
    }
    ~QtPrinter() override {
        if (painter_.isActive()) painter_.end();
    }

    std::string deviceName() const override { return pdfFile_.empty() ? device_ : pdfFile_; }
    void setOrientation(Orientation o) override { orientation_ = o; }
    void setFontName(const std::string& name) override {
        QFont f = font_;
        f.setFamily(qs(name));
        setFont(f);
    }
    void setFontSize(double points) override {
        QFont f = font_;
        // Qt refuses a size of zero or less, so anything under 1 point becomes 1.
        f.setPointSizeF(std::max(1.0, points));
        setFont(f);
    }
    void setBold(bool on) override {
        QFont f = font_;
        f.setBold(on);
        setFont(f);
    }

    void printLine(const std::string& text) override {
        start();
        painter_.setFont(font_);
        QFontMetricsF fm(font_, &printer_);
        // At the top of a page the line is printed even if it is taller than the page, since a new
        // page would give it no more room.
        if (y_ > 0 && y_ + fm.height() > pageHeight()) nextPage();
        if (!text.empty()) draw(fm, shown(text));
        y_ += fm.lineSpacing();
        x_ = 0;
    }

    void newPage() override {
        start();
        nextPage();
    }

    // Without an open job nothing is sent or counted, so a repeated call does not use up a PDF
    // file number.
    void endJob() override {
        if (!painter_.isActive()) return;
        painter_.end();
        ++jobs_;
    }

    void setUserScale(double width, double height) override {
        scaleWidth_ = width;
        scaleHeight_ = height;
    }
    void setPosition(double x, double y) override {
        // Converted at once, so a later setUserScale() does not move a position already set.
        x_ = toX(x);
        y_ = toY(y);
    }
    void setLineWidth(int pixels) override { lineWidth_ = std::max(1, pixels); }

    void rectangle(double x1, double y1, double x2, double y2) override {
        start();
        // The width is given in pixels of 1/96 inch: 2 pixels at 1200 dots per inch make a pen of
        // 25 dots.
        painter_.setPen(QPen(Qt::black, lineWidth_ * printer_.resolution() / 96.0));
        painter_.setBrush(Qt::NoBrush);
        // normalized() lets the two corners come in either order.
        painter_.drawRect(QRectF(QPointF(toX(x1), toY(y1)), QPointF(toX(x2), toY(y2))).normalized());
    }

    void picture(const std::string& file, double x, double y, double width, double height) override {
        QImage image(qs(file));
        // Checked before start(), so that an unreadable picture does not open a job by itself.
        if (image.isNull()) throw Error("Immagine non leggibile: " + file);
        start();
        painter_.drawImage(QRectF(toX(x), toY(y), toX(width), toY(height)), image);
    }

private:
    void setFont(const QFont& f) {
        // Setting the font already in use must not reset the narrowing, or the rows of one table
        // would come out in different widths.
        if (f == font_) return;
        font_ = f;
        fit_ = 1;
    }

    // A line wider than the room left on the page is narrowed to fit it, at the height of its
    // font, rather than cut at the edge. The narrowing then holds for the following lines of
    // the same font on the page, so that a table's columns and frames stay in line.
    void draw(const QFontMetricsF& fm, const QString& line) {
        const double width = fm.horizontalAdvance(line);
        const double room = pageWidth() - x_;
        if (width * fit_ > room && width > 0 && room > 0) fit_ = room / width;
        // drawText() places the baseline, so the ascent is added to keep y_ the top of the line.
        const QPointF at(x_, y_ + fm.ascent());
        if (fit_ >= 1) {
            painter_.drawText(at, line);
            return;
        }
        painter_.save();
        // Moved first and scaled after, so that the narrowing pulls the text towards its own start
        // and not towards the page's left edge.
        painter_.translate(at);
        painter_.scale(fit_, 1);
        painter_.drawText(QPointF(0, 0), line);
        painter_.restore();
    }

    double pageWidth() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()).width(); }
    double pageHeight() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()).height(); }
    // Without a user scale the value is in twips, 1440 to the inch. With a scale width of 100, the
    // value 25 lands a quarter of the way across the printable area. There is no offset, so widths
    // can be converted as well as positions.
    double toX(double v) const { return scaleWidth_ > 0 ? v * pageWidth() / scaleWidth_ : v * printer_.resolution() / 1440.0; }
    double toY(double v) const { return scaleHeight_ > 0 ? v * pageHeight() / scaleHeight_ : v * printer_.resolution() / 1440.0; }

    QPageLayout::Orientation qtOrientation() const {
        return orientation_ == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }

    void start() {
        // What follows runs once per job. The file name and the orientation must be set before
        // begin(), which opens the output and its first page.
        if (painter_.isActive()) return;
        if (pdfFile_.empty() && device_.empty())
            throw Error(QPrinterInfo::availablePrinterNames().isEmpty() ? "Nessuna stampante installata"
                                                                         : "Nessuna stampante predefinita");
        if (!pdfFile_.empty()) printer_.setOutputFileName(qs(jobFile()));
        printer_.setPageOrientation(qtOrientation());
        if (!painter_.begin(&printer_)) throw Error("Impossibile stampare su '" + deviceName() + "'");
        x_ = y_ = 0;
        fit_ = 1;
    }

    void nextPage() {
        // Set before newPage(), so that it holds for the page being started and not only for the
        // one after.
        printer_.setPageOrientation(qtOrientation());
        printer_.newPage();
        x_ = y_ = 0;
        fit_ = 1;
    }

    std::string jobFile() const {
        // The first job takes the name as given. After one finished job "fd1.pdf" becomes
        // "fd1-2.pdf"; completeBaseName() drops only the last suffix, so "a.b.pdf" becomes
        // "a.b-2.pdf".
        if (jobs_ == 0) return pdfFile_;
        QFileInfo info(qs(pdfFile_));
        return cp(info.path() + '/' + info.completeBaseName() + '-' + QString::number(jobs_ + 1) + QStringLiteral(".pdf"));
    }

    // Declared before painter_, so it is destroyed after the painter that draws on it.
    QPrinter printer_;
    QPainter painter_;
    std::string device_;
    std::string pdfFile_;
    QFont font_;
    Orientation orientation_ = Orientation::Portrait;
    double x_ = 0, y_ = 0;
    double scaleWidth_ = 0, scaleHeight_ = 0;
    int lineWidth_ = 1;
    double fit_ = 1;  // the narrowing of the lines of the current font on this page
    int jobs_ = 0;
};

// Not owned: whoever installs a set must keep it alive until another is put in its place.
Printers* installedPrinters = nullptr;

} // namespace

Error notInstalled(const std::string& name) { return Error("La stampante '" + name + "' non è installata"); }

bool Printers::installed(const std::string& name) {
    auto all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

Printers& printers() {
    static QtPrinters qt;
    return installedPrinters ? *installedPrinters : qt;
}

Printers* setPrinters(Printers* p) { return std::exchange(installedPrinters, p); }

QtPrinters::QtPrinters() = default;
QtPrinters::~QtPrinters() = default;

std::vector<std::string> QtPrinters::names() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(cp(n));
    return out;
}

void QtPrinters::makeCurrent(const std::string& name) {
    // Checked before anything changes, so an unknown name leaves the current printer and its open
    // job as they were.
    if (!installed(name)) throw notInstalled(name);
    if (current_) current_->endJob();
    current_ = openQtPrinter(name);
}

Printer& QtPrinters::current() {
    if (!current_) current_ = openQtPrinter("");
    return *current_;
}

std::unique_ptr<Printer> openQtPrinter(const std::string& deviceName) {
    std::string device = deviceName;
    // With no default printer the name stays empty. Opening still succeeds, and the error comes
    // from start() at the first output.
    if (device.empty()) device = cp(QPrinterInfo::defaultPrinterName());
    return std::make_unique<QtPrinter>(device, std::string());
}

std::unique_ptr<Printer> openPdfPrinter(const std::string& file) { return std::make_unique<QtPrinter>(std::string(), file); }

} // namespace print
