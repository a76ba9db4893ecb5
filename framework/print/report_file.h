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
// The lines of an open reader of a report file, with the frame pieces this program drew
// (text::drawn) back in the lines it wrote; every other byte is a letter.
LineSource linesOf(files::LineReader& reader);

// What the report file's bytes cannot say: which of them the report drew. The writer keeps,
// for each report file it wrote in this run, its lines as built; a reader gets the pieces back
// into line `index` when that line is still the one written, else the line stays all letters
// (a preview saved over the report, a file another run wrote).
void restoreFrames(const fs::path& report, size_t index, std::string& line);
// Keeps `built`, the lines just written into `report` as they were built, for the readers;
// for a writer of its own, as the report engine's preview file is.
void keepFrames(const fs::path& report, const std::vector<std::string>& built);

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

    void line(std::string_view text);  // text + CR LF, each drawn piece as its CP437 byte
    void formFeed() { line("\x0C"); }
    void close();                      // a replaced report takes its place now
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    Mode mode_;
    std::unique_ptr<files::AtomicFile> replace_;
    std::string pending_;  // appended lines, written by close()
    std::vector<std::string> built_;  // the lines as built, kept for the print once closed
};

// Writes the report file "fd" + the text of `PCLocal` anew in `folder` (empty: the archives
// folder), each line ended by CR LF; a failure leaves the previous report whole.
void writeReport(const std::vector<std::string>& lines, const fs::path& folder = {});

// The print menu a report routine shows once its report file is written and closed. The
// program passes the real menu; tests pass a recorder.
using PrintMenu = std::function<void()>;

} // namespace framework::print
