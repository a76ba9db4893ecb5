#include "testing/ui/pdf_pages.h"

#include "testing/ui/screenshot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace testing_ui {

namespace {

QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + p.readAllStandardError().toStdString());
    return p.readAllStandardOutput().toStdString();
}

} // namespace

std::vector<std::filesystem::path> savePdfPages(const std::filesystem::path& pdf, const std::string& name) {
    const auto folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    const int pages = static_cast<int>(pdfPageSizes(pdf).size());
    std::vector<std::filesystem::path> out;
    for (int n = 1; n <= pages; ++n) {
        // -singlefile names the picture exactly, whatever the page count.
        const auto stem = folder / (name + "-" + std::to_string(n));
        run("pdftoppm", {"-png", "-r", "80", "-f", QString::number(n), "-l", QString::number(n), "-singlefile",
                         qpath(pdf), qpath(stem)});
        out.push_back(stem.string() + ".png");
    }
    return out;
}

std::string pdfText(const std::filesystem::path& pdf) { return run("pdftotext", {"-layout", qpath(pdf), "-"}); }

std::vector<PageSize> pdfPageSizes(const std::filesystem::path& pdf) {
    const QString info = QString::fromStdString(run("pdfinfo", {"-f", "1", "-l", "100000", qpath(pdf)}));
    static const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"),
                                         QRegularExpression::MultilineOption);
    std::vector<PageSize> out;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        out.push_back({qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())});
    }
    return out;
}

PdfPrinters::PdfPrinters(const std::filesystem::path& file, std::string name)
    : name_(std::move(name)), printer_(print::openPdfPrinter(file.string())), previous_(print::setPrinters(this)) {}

PdfPrinters::~PdfPrinters() { print::setPrinters(previous_); }

} // namespace testing_ui
