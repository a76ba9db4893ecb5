/*
 * Names and writes report files and remembers, for the length of the run, how their lines were
 * built. ReportWriter::line files the plain bytes and keeps the built form; close() puts the file
 * in place and then hands the kept lines to DrawnReports, one mutex-guarded store for the whole
 * process. Readers go the other way: linesOf counts the lines as it reads and asks the store to
 * restore each by its index. The kept lines must therefore stay in step with the file's lines, one
 * entry for each.
 */
#include "framework/print/report_file.h"

#include "platform/files/environment.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"

#include <map>
#include <mutex>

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

namespace {

// The lines as built of the report files written in this run, by file.
class DrawnReports {
public:
    static DrawnReports& instance() {
        static DrawnReports d;
        return d;
    }
    void replace(const fs::path& report, std::vector<std::string> lines) {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_[key(report)] = std::move(lines);
    }
    bool has(const fs::path& report) {
        std::lock_guard<std::mutex> lock(mutex_);
        return reports_.count(key(report)) != 0;
    }
    // `before`: the lines already in a file this run did not write, which keep no pieces.
    void append(const fs::path& report, std::vector<std::string> lines, size_t before = 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& kept = reports_[key(report)];
        // Blank entries stand for the lines already in the file. With 3 lines there before and 2
        // appended, the new ones sit at indexes 3 and 4, where a reader will ask for them.
        if (kept.empty()) kept.resize(before);
        kept.insert(kept.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    }
    void restore(const fs::path& report, size_t index, std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = reports_.find(key(report));
        // An unknown file or an index past the kept lines leaves `line` as it was read.
        if (it == reports_.end() || index >= it->second.size()) return;
        text::restoreDrawn(it->second[index], line);
    }

private:
    static std::string key(const fs::path& p) {
        std::error_code ec;
        // Different spellings of one path must reach the same entry; when the path cannot be made
        // canonical, it is used as given.
        const fs::path k = fs::weakly_canonical(fs::absolute(p), ec);
        return (ec ? p : k).string();
    }
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> reports_;
};

// A line without a drawn piece is kept as nothing: it reads back as it is.
std::string kept(std::string_view built) { return text::hasDrawn(built) ? std::string(built) : std::string(); }

} // namespace

void restoreFrames(const fs::path& report, size_t index, std::string& line) {
    DrawnReports::instance().restore(report, index, line);
}

void keepFrames(const fs::path& report, const std::vector<std::string>& built) {
    std::vector<std::string> lines;
    lines.reserve(built.size());
    // Lines without pieces still take an empty entry, since dropping them would shift the index of
    // those after.
    for (const auto& l : built) lines.push_back(kept(l));
    DrawnReports::instance().replace(report, std::move(lines));
}

LineSource linesOf(files::LineReader& reader) {
    // The count starts at 0, so `reader` must stand at its first line, and it must outlive the
    // source, which holds it by reference.
    return [&reader, index = size_t(0)](std::string& line) mutable {
        if (!reader.next(line)) return false;
        restoreFrames(reader.path(), index++, line);
        return true;
    };
}

ReportWriter::ReportWriter(Mode mode, const fs::path& folder, std::string_view name)
    : path_(files::resolve(folder.empty() ? files::archivesFolder() : folder,
                           name.empty() ? reportFileName(ReportName::Text) : std::string(name))),
      mode_(mode) {
    if (mode_ == Mode::Replace) replace_ = std::make_unique<files::AtomicFile>(path_);
}

// Defined here because the header only declares files::AtomicFile, and unique_ptr needs the full
// type to delete it.
ReportWriter::~ReportWriter() = default;

void ReportWriter::line(std::string_view built) {
    const std::string filed = text::fileForm(built);
    built_.push_back(kept(built));
    if (replace_) {
        replace_->writeLine(filed);
    } else {
        // Append mode touches no file until close(), so the line ends are added here by hand.
        pending_.append(filed);
        pending_.append("\r\n");
    }
}

void ReportWriter::close() {
    if (replace_) {
        // Commit comes first: if it throws, the store still describes the previous report.
        replace_->commit();
        replace_.reset();
        DrawnReports::instance().replace(path_, std::move(built_));
    } else if (mode_ == Mode::Append) {
        DrawnReports& drawn = DrawnReports::instance();
        // Counted before the append, or the new lines would be counted too. A file the store
        // already knows needs no blanks, nor does one that does not exist yet.
        const size_t before = drawn.has(path_) || !files::exists(path_) ? 0 : files::readLines(path_).size();
        files::appendBytes(path_, pending_);
        pending_.clear();
        drawn.append(path_, std::move(built_), before);
    }
    built_.clear();
}

void writeReport(const std::vector<std::string>& lines, const fs::path& folder) {
    ReportWriter fd(ReportWriter::Mode::Replace, folder);
    for (const auto& l : lines) fd.line(l);
    fd.close();
}

} // namespace framework::print
