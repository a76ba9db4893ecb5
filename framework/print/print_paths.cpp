#include "framework/print/print_paths.h"

#include "platform/print/raw.h"
#include "platform/text/box_codes.h"

namespace framework::print {

namespace {

const char kHeadFont[] = "Times New Roman";

// With K the lines go unconverted: a printer draws the report's frame pieces as lines, a port
// or file gets their code page 437 bytes; the letters beside them stay letters.
std::string& prepared(std::string& line, const PrintJob& job) {
    return job.convert ? converti(line, job.conversion) : line;
}

std::string& preparedForPort(std::string& line, const PrintJob& job) {
    return text::toFileForm(prepared(line, job));
}

} // namespace

void printOnPrinter(::print::Printer& p, const PrintJob& job, const LineSource& lines) {
    std::string line;
    bool have = lines(line);
    if (!have && job.emptyPrintsNothing) return;

    auto margin = [&] {
        for (int i = 0; i < job.topMargin; ++i) p.printLine(" ");
    };
    if (job.orientation) p.setOrientation(*job.orientation);
    p.setFontName(kHeadFont);
    p.setFontSize(job.headSize);
    p.printLine(" ");
    p.setFontName(job.fontName);
    margin();  // still at the head size on the first page
    int count = job.topMargin;
    p.setFontSize(job.bodySize);

    auto nextPage = [&] {
        if (job.jobPerPage) {
            p.endJob();
            if (job.orientation && job.orientationEachPage) p.setOrientation(*job.orientation);
        } else {
            if (job.orientation && job.orientationEachPage) p.setOrientation(*job.orientation);
            p.newPage();
        }
        p.setFontName(kHeadFont);
        p.setFontSize(job.headSize);
        p.printLine(" ");
        p.setFontName(job.fontName);
        p.setFontSize(job.bodySize);
        margin();
        count = job.topMargin;
    };

    for (; have; have = lines(line)) {
        prepared(line, job);
        if (isFormFeedLine(line)) {
            nextPage();
            continue;
        }
        p.printLine(line);
        ++count;
        if (job.pageLength > 0 && count >= job.pageLength) nextPage();
    }
    p.endJob();
    if (job.portraitAtEnd) p.setOrientation(::print::Orientation::Portrait);
}

void printOnPort(const ByteSink& out, const PrintJob& job, const LineSource* lines) {
    out(job.controlBytes);
    if (!lines) return;
    int count = 0;
    auto margin = [&] {
        for (int i = 0; i < job.topMargin; ++i) out(" \r\n");
        count = job.topMargin;
    };
    // With U the page is filled with empty lines to the physical length; a page already past
    // it is filled to the next whole physical page, so that every page still ends.
    auto endPage = [&] {
        if (job.fillPages && job.physicalLength > 0) {
            while (count < job.physicalLength || count % job.physicalLength != 0) {
                out("\r\n");
                ++count;
            }
        } else {
            out("\x0C");
        }
    };
    margin();
    std::string line;
    while ((*lines)(line)) {
        preparedForPort(line, job);
        if (isFormFeedLine(line)) {
            endPage();
            margin();
        } else {
            out(line);
            out("\r\n");
            ++count;
        }
        if (job.pageLength > 0 && count == job.pageLength) {
            endPage();
            margin();
        }
    }
    if (count > 0) endPage();
}

void printOnPort(const PrintJob& job, const LineSource* lines) {
    ::print::RawOutput raw(job.line);
    printOnPort([&raw](std::string_view bytes) { raw.write(bytes); }, job, lines);
    raw.close();
}

} // namespace framework::print
