#include "framework/print/report_file.h"

#include "platform/files/environment.h"
#include "platform/files/line_file.h"

namespace framework::print {

std::string reportFileName(ReportName naming) {
    if (naming == ReportName::Text) return "fd" + files::workstation();
    return "FD" + std::to_string(files::workstationNumber());
}

fs::path reportFilePath(ReportName naming, const fs::path& folder) {
    return files::resolve(folder.empty() ? files::archivesFolder() : folder, reportFileName(naming));
}

fs::path workFilePath(std::string_view prefix) {
    return files::resolve(files::archivesFolder(), std::string(prefix) + files::workstation());
}

LineSource linesOf(files::LineReader& reader) {
    return [&reader](std::string& line) { return reader.next(line); };
}

ReportWriter::ReportWriter(Mode mode, const fs::path& folder, std::string_view name)
    : path_(files::resolve(folder.empty() ? files::archivesFolder() : folder,
                           name.empty() ? reportFileName(ReportName::Text) : std::string(name))),
      mode_(mode) {
    if (mode_ == Mode::Replace) replace_ = std::make_unique<files::AtomicFile>(path_);
}

ReportWriter::~ReportWriter() = default;

void ReportWriter::line(std::string_view text) {
    if (replace_) {
        replace_->writeLine(text);
    } else {
        pending_.append(text);
        pending_.append("\r\n");
    }
}

void ReportWriter::close() {
    if (replace_) {
        replace_->commit();
        replace_.reset();
    } else if (mode_ == Mode::Append) {
        files::appendBytes(path_, pending_);
        pending_.clear();
    }
}

void writeReport(const std::vector<std::string>& lines, const fs::path& folder) {
    ReportWriter fd(ReportWriter::Mode::Replace, folder);
    for (const auto& l : lines) fd.line(l);
    fd.close();
}

} // namespace framework::print
