#pragma once
// Text files as the programs read and write them: Windows-1252 bytes, lines ended by CR LF,
// quoted items, delimited fields and fixed-length records.
#include "platform/files/files.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// --- Reading lines. A line ends at CR LF, LF or a lone CR (the old runtime's rule); the end
// is not part of the line. A last line without end is kept; an empty file has no lines.
std::vector<std::string> splitLines(std::string_view bytes);
std::vector<std::string> readLines(const fs::path& p);
// The first CR or LF at or after `from`; npos when none.
size_t findLineBreak(std::string_view s, size_t from);
// Where the line beginning at `from` ends, and where the next one begins.
struct LineEnd {
    size_t end, next;
};
LineEnd lineEnd(std::string_view s, size_t from);

// A file read line by line while it stays open (a preview that fetches blocks).
class LineReader {
public:
    explicit LineReader(const fs::path& p);  // Error when it cannot be opened
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line into `line`; false at the end of the file.
    bool next(std::string& line);
    bool atEnd();
    const fs::path& path() const { return path_; }

private:
    bool fill();
    fs::path path_;
    int fd_ = -1;
    std::string buffer_;
    size_t pos_ = 0;
    bool eof_ = false;
    bool skipLf_ = false;
};

// --- Writing whole files. A file is written beside its target under a hidden name, synced,
// then renamed over the target: a crash leaves the old file or the new one, never half.
class AtomicFile {
public:
    explicit AtomicFile(const fs::path& target);  // Error when the folder refuses the swap file
    ~AtomicFile();                                 // without commit(): the target is untouched
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    void writeLine(std::string_view line);  // line + CR LF
    // Syncs and puts the new content in place. Error when it cannot; the old file then stays.
    void commit();
    void discard() noexcept;
    const fs::path& target() const { return target_; }

private:
    fs::path target_;
    fs::path swap_;
    int fd_ = -1;
    std::string pending_;  // written in large pieces, not a system call per line
    void flush();
};

// Each line followed by CR LF, replacing the file through a swap.
void writeLines(const fs::path& p, const std::vector<std::string>& lines);

// --- Appending (a log opened and closed for each entry, a report appended to).
// Creates the file when missing.
void appendBytes(const fs::path& p, std::string_view bytes);
void appendLine(const fs::path& p, std::string_view line);  // line + CR LF

// A file kept open for appending (a raw copy of a serial line).
class AppendFile {
public:
    explicit AppendFile(const fs::path& p);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    void write(std::string_view bytes);
    void writeLine(std::string_view line);
    void sync();

private:
    fs::path path_;
    int fd_ = -1;
};

// --- Quoted items (the old "Write #" / "Input #" form). A text item is written between
// double quotes with nothing escaped, so a text holding a double quote does not read back
// whole, exactly as before; a number is written bare. Items of a line are joined by ",".
std::string quoted(std::string_view text);
std::string itemLine(std::initializer_list<std::string_view> items);  // items as written
// The items of one line: blanks before an item are skipped; a quoted item runs to the next
// double quote (or the line end) and what follows it up to the next comma is dropped; a bare
// item ends at a comma and loses trailing blanks. An empty line holds one empty item.
std::vector<std::string> splitItems(std::string_view line);
// The items of every line in order.
std::vector<std::string> readItems(const fs::path& p);

// --- Plain delimited fields (";", tab, "|", ","): no quoting; n delimiters give n + 1 fields.
std::vector<std::string> splitFields(std::string_view line, char delimiter);

// --- Fixed-length records without line end; record n (from 1) holds bytes
// len*(n-1) .. len*n-1. A short tail that is not a whole record is not a record.
size_t recordCount(const fs::path& p, size_t len);
std::string readRecord(const fs::path& p, size_t len, size_t n);  // Error 62 past the end
// Writes record n, blanks filling a shorter one (a longer one is an Error, nothing written);
// the file is created when missing. A failed write leaves the file as it was.
void writeRecord(const fs::path& p, size_t len, size_t n, std::string_view record);
// Writes at floor(size / len) + 1 and returns that number; writers of the file at the same
// moment take one number each.
size_t appendRecord(const fs::path& p, size_t len, std::string_view record);

} // namespace files
