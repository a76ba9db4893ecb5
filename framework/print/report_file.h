#pragma once
// The workstation's report file: "fd" followed by the workstation number (`PCLocal`), in the
// archives folder. Each report program writes it anew, then shows the print menu, which
// prints or shows it line by line. A line holding only the form feed (12) ends a page.
#include "platform/files/files.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace files {
class AtomicFile;
class LineReader;
}

namespace framework::print {

namespace fs = std::filesystem;

// How a window names the report file: most by the numeric value of `PCLocal` ("FD1" for
// "01"), the older forms by its text unchanged ("fd01"). Names match without regard to case.
enum class ReportName { Number, Text };

// "FD" + number or "fd" + text. A `PCLocal` that is not a workstation number is a files::Error.
std::string reportFileName(ReportName naming);
// The file in `folder` (empty: the archives folder), whatever the case of its name on disk.
fs::path reportFilePath(ReportName naming, const fs::path& folder = {});

// A per-workstation work file in the archives folder: `prefix` followed by the text of
// `PCLocal` ("FA1"), whatever the case of an existing file's name.
fs::path workFilePath(std::string_view prefix);

inline bool isFormFeedLine(std::string_view line) { return line.size() == 1 && line[0] == '\x0C'; }

// The next line into the argument; false when there is none. The print paths read through it,
// so a report file and a preview's list print alike.
using LineSource = std::function<bool(std::string&)>;
// The lines of an open reader.
LineSource linesOf(files::LineReader& reader);

// Writes a report program's report file: anew (through a swap, so the previous report stays
// whole until close() puts the new one in place) or appended to, as the statements of a
// family append one member after the other.
class ReportWriter {
public:
    enum class Mode { Replace, Append };
    // `name` empty: "fd" + the text of `PCLocal`, as the report programs name it.
    explicit ReportWriter(Mode mode = Mode::Replace, const fs::path& folder = {}, std::string_view name = {});
    ~ReportWriter();
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    void line(std::string_view text);  // text + CR LF
    void formFeed() { line("\x0C"); }
    void close();                      // a replaced report takes its place now
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    Mode mode_;
    std::unique_ptr<files::AtomicFile> replace_;
    std::string pending_;  // appended lines, written by close()
};

// Writes the report file "fd" + the text of `PCLocal` anew in `folder` (empty: the archives
// folder), each line ended by CR LF; a failure leaves the previous report whole.
void writeReport(const std::vector<std::string>& lines, const fs::path& folder = {});

// The print menu a report routine shows once its report file is written and closed. The
// program passes the real menu; tests pass a recorder.
using PrintMenu = std::function<void()>;

} // namespace framework::print
