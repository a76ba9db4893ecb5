/*
 * Reads and writes line-based text files and fixed-length records on POSIX descriptors, turning
 * failures into files::Error through detail::fail. Reading a whole file goes from readLines
 * through splitLines and lineEnd down to findLineBreak, which LineReader also applies to its own
 * buffer. AtomicFile gathers bytes in pending_, moves them to a swap file in flush and renames
 * that file over the target in commit; writing after commit or discard is an error. AppendFile
 * writes straight to the end of the real file. The record functions work at offsets computed from
 * record number and length, and keep nothing open between calls.
 */
#include "platform/files/line_file.h"

#include "platform/files/internal.h"
#include "platform/files/work_copy.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

using detail::fail;

size_t findLineBreak(std::string_view s, size_t from) {
    if (from >= s.size()) return std::string_view::npos;
    // Two memchr passes: find_first_of calls one for every byte it looks at.
    const char* p = s.data() + from;
    const size_t n = s.size() - from;
    const void* lf = std::memchr(p, '\n', n);
    // The CR search stops at the first LF, so a CR after it is never returned and a long text is
    // not scanned to its end for each line. In "ab\rcd\n" the LF is at 5, the CR is found at 2,
    // and 2 is returned.
    const size_t upTo = lf ? static_cast<size_t>(static_cast<const char*>(lf) - p) : n;
    if (const void* cr = std::memchr(p, '\r', upTo)) return from + static_cast<size_t>(static_cast<const char*>(cr) - p);
    return lf ? from + upTo : std::string_view::npos;
}

LineEnd lineEnd(std::string_view s, size_t from) {
    const size_t e = findLineBreak(s, from);
    // Without a break both positions are the size, so a caller stepping by `next` stops there.
    // From 0, "ab\r\ncd" gives {2, 4}; from 4 it gives {6, 6}.
    if (e == std::string_view::npos) return {s.size(), s.size()};
    if (s[e] == '\r' && e + 1 < s.size() && s[e + 1] == '\n') return {e, e + 2};
    return {e, e + 1};
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    // Testing `start` before taking a line means a final line end opens no extra line: "a\r\n"
    // gives one line, "a\n\nb" gives three with an empty one in the middle. `next` lies beyond
    // `start` each time, so the loop ends.
    for (size_t start = 0; start < bytes.size();) {
        const LineEnd e = lineEnd(bytes, start);
        lines.emplace_back(bytes.substr(start, e.end - start));
        start = e.next;
    }
    return lines;
}

std::vector<std::string> readLines(const fs::path& p) { return splitLines(readFile(p)); }

LineReader::LineReader(const fs::path& p) : path_(p), fd_(detail::openFile(p, O_RDONLY, "Impossibile aprire")) {}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Drops the bytes already consumed, then appends up to 65536 more, so the buffer outgrows one
// chunk only while a line spans several. Positions into buffer_ held across a call must be
// recomputed. Once the end is seen, eof_ stays set and bytes added to the file later are not read.
bool LineReader::fill() {
    if (eof_) return false;
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    char chunk[1 << 16];
    size_t n = detail::readSome(fd_, chunk, sizeof chunk, path_);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    buffer_.append(chunk, n);
    return true;
}

bool LineReader::atEnd() {
    // Settles the LF half of a CR LF left open by next(). Without it, a pair split between two
    // chunks would show up as an extra empty line, and a file ending in CR LF would seem to have
    // one more line.
    if (skipLf_) {
        if (pos_ >= buffer_.size() && !fill()) return true;
        if (buffer_[pos_] == '\n') ++pos_;
        skipLf_ = false;
    }
    return pos_ >= buffer_.size() && !fill();
}

bool LineReader::next(std::string& line) {
    if (atEnd()) return false;
    size_t searched = pos_;
    for (;;) {
        size_t end = findLineBreak(buffer_, searched);
        if (end != std::string::npos) {
            line.assign(buffer_, pos_, end - pos_);
            pos_ = end + 1;
            // A CR may be followed by its LF in the next chunk.
            skipLf_ = buffer_[end] == '\r';
            return true;
        }
        // Only the new bytes need searching. With 65536 bytes buffered and pos_ at 65000, the 536
        // unread ones move to the front and the search resumes at 536.
        searched = buffer_.size() - pos_;
        if (!fill()) {
            line.assign(buffer_, pos_, std::string::npos);
            pos_ = buffer_.size();
            return true;
        }
        // fill() moved the unread part to the front.
    }
}

namespace {

fs::path swapName(const fs::path& target) {
    // The counter keeps apart the swap names of two AtomicFiles open on the same target in this
    // process; being atomic, it also serves several threads.
    static std::atomic<unsigned> serial{0};
    return workCopy(target.parent_path(), fromPath(target.filename()) + "." + std::to_string(serial++), "swap");
}

} // namespace

AtomicFile::AtomicFile(const fs::path& target) : target_(target), swap_(swapName(target)) {
    if (target.filename().empty()) fail(52, "Impossibile scrivere", target, "manca il nome del file");
    // A folder that takes no new file is said of the file to write, never of the hidden swap.
    do fd_ = ::open(swap_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) fail("Impossibile scrivere", target_, errno);
    // The new file keeps the permissions of the one it replaces.
    struct stat st;
    if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
}

AtomicFile::~AtomicFile() { discard(); }

// fd_ is the state: -1 means committed, failed or discarded. A second call, or the destructor
// after a commit, therefore does nothing, and the swap is never unlinked twice from here.
void AtomicFile::discard() noexcept {
    pending_.clear();
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(swap_.c_str());
}

void AtomicFile::flush() {
    if (pending_.empty()) return;
    try {
        // The error names the target, since the caller knows nothing of the swap. Part of the
        // bytes may have reached the swap by then, so it is thrown away and later writes fail on
        // the closed fd_.
        detail::writeAll(fd_, pending_, target_);
    } catch (...) {
        discard();
        throw;
    }
    pending_.clear();
}

void AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) fail(75, "Impossibile scrivere", target_, "file già chiuso");
    pending_.append(bytes);
    if (pending_.size() >= (1 << 16)) flush();
}

void AtomicFile::writeLine(std::string_view line) {
    write(line);
    write("\r\n");
}

void AtomicFile::commit() {
    if (fd_ < 0) fail(75, "Impossibile scrivere", target_, "file già chiuso");
    // Bytes still in pending_ must reach the swap before the sync, or the renamed file would lack
    // its last lines.
    flush();
    if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
        int err = errno;
        fd_ = -1;
        ::unlink(swap_.c_str());
        fail("Impossibile scrivere", target_, err);
    }
    fd_ = -1;
    // fd_ is already -1 here, so the destructor would leave the swap behind; a failed rename has
    // to unlink it itself. errno is saved first because unlink may overwrite it.
    if (::rename(swap_.c_str(), target_.c_str()) != 0) {
        int err = errno;
        ::unlink(swap_.c_str());
        fail("Impossibile scrivere", target_, err);
    }
    // The rename is a change to the folder, which the fsync of the file does not cover.
    detail::syncFolder(target_.parent_path());
}

// If a write throws, `out` is destroyed without a commit, which removes the swap and leaves the
// old file in place.
void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
    AtomicFile out(p);
    for (const auto& line : lines) out.writeLine(line);
    out.commit();
}

void appendBytes(const fs::path& p, std::string_view bytes) {
    AppendFile out(p);
    out.write(bytes);
}

void appendLine(const fs::path& p, std::string_view line) {
    AppendFile out(p);
    out.writeLine(line);
}

AppendFile::AppendFile(const fs::path& p)
    : path_(p), fd_(detail::openFile(p, O_WRONLY | O_CREAT | O_APPEND, "Impossibile aprire")) {}

AppendFile::~AppendFile() {
    if (fd_ >= 0) ::close(fd_);
}

void AppendFile::write(std::string_view bytes) {
    // One write call, so that an entry from another workstation never lands inside ours.
    struct stat st;
    // -1 turns the taking back off when the old size is unknown. With a size of 100 and an entry
    // of 40 bytes, a file left at 101 to 139 is cut back to 100; at 140 or more it is left alone.
    off_t before = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
    try {
        detail::writeAll(fd_, bytes, path_);
    } catch (...) {
        // A short write would leave half an entry: take it back when nothing else was added.
        if (before >= 0 && ::fstat(fd_, &st) == 0 && st.st_size > before &&
            st.st_size < before + static_cast<off_t>(bytes.size()))
            (void)::ftruncate(fd_, before);
        throw;
    }
}

void AppendFile::writeLine(std::string_view line) {
    // Text and line end are joined first so that both go out in a single write(); two calls would
    // let another writer's entry fall between them.
    std::string bytes(line);
    bytes += "\r\n";
    write(bytes);
}

void AppendFile::sync() {
    if (::fsync(fd_) != 0) fail("Impossibile scrivere", path_, errno);
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::string itemLine(std::initializer_list<std::string_view> items) {
    std::string out;
    for (auto item : items) {
        if (!out.empty()) out += ',';
        out += item;
    }
    return out;
}

std::vector<std::string> splitItems(std::string_view line) {
    std::vector<std::string> items;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) close = line.size();
            items.emplace_back(line.substr(i + 1, close - i - 1));
            // Skips the closing quote when there is one, then everything up to the next comma.
            // `"a,b" x,2` gives the items a,b and 2. A comma that ends the line leads to another
            // round, which adds an empty item.
            i = close < line.size() ? close + 1 : close;
            size_t comma = line.find(',', i);
            if (comma == std::string_view::npos) break;
            i = comma + 1;
        } else {
            size_t comma = line.find(',', i);
            std::string_view item =
                line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
            items.emplace_back(item);
            if (comma == std::string_view::npos) break;
            i = comma + 1;
        }
    }
    return items;
}

std::vector<std::string> readItems(const fs::path& p) {
    std::vector<std::string> items;
    for (const auto& line : readLines(p))
        for (auto& item : splitItems(line)) items.push_back(std::move(item));
    return items;
}

std::vector<std::string> splitFields(std::string_view line, char delimiter) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t end = line.find(delimiter, start);
        if (end == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
}

namespace {

void checkLength(size_t len, const fs::path& p) {
    // Divisions by `len` follow in the callers, so a zero length has to be refused before them.
    if (len == 0) fail(52, "Impossibile usare", p, "lunghezza del record nulla");
}

// Owns a descriptor and closes it on every way out, including the exceptions thrown by fail(). It
// must be given an open one.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

off_t sizeOf(int fd, const fs::path& p) {
    struct stat st;
    if (::fstat(fd, &st) != 0) fail("Impossibile leggere", p, errno);
    return st.st_size;
}

// Pads the record with blanks to `len` and writes it at its offset: with len 10, record 3 starts
// at byte 20. Callers must have refused n == 0, since n - 1 would wrap. A record written beyond
// the end leaves a gap that reads as zero bytes.
void putRecord(int fd, const fs::path& p, size_t len, size_t n, std::string_view record) {
    if (record.size() > len)
        fail(75, "Impossibile scrivere", p,
             "record di " + std::to_string(record.size()) + " caratteri, ne sono ammessi " + std::to_string(len));
    std::string bytes(record);
    bytes.resize(len, ' ');
    off_t before = sizeOf(fd, p);
    off_t at = static_cast<off_t>(len * (n - 1));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            // A record past the old end that did not fit is taken back whole.
            if (at >= before) (void)::ftruncate(fd, before);
            fail("Impossibile scrivere", p, err);
        }
        done += static_cast<size_t>(w);
    }
    if (::fsync(fd) != 0) fail("Impossibile scrivere", p, errno);
}

} // namespace

size_t recordCount(const fs::path& p, size_t len) {
    checkLength(len, p);
    return static_cast<size_t>(length(p) / len);
}

std::string readRecord(const fs::path& p, size_t len, size_t n) {
    checkLength(len, p);
    Fd fd(detail::openFile(p, O_RDONLY, "Impossibile leggere"));
    off_t size = sizeOf(fd.get(), p);
    // The division drops a short tail: 25 bytes with len 10 hold two records, and record 3 is
    // refused. Passing this test also keeps the offset below within the file size, so it cannot
    // overflow.
    if (n == 0 || n > static_cast<size_t>(size) / len)
        fail(62, "Impossibile leggere", p, "il record " + std::to_string(n) + " è oltre la fine del file");
    std::string out(len, '\0');
    size_t done = 0;
    while (done < len) {
        ssize_t r = ::pread(fd.get(), out.data() + done, len - done, static_cast<off_t>(len * (n - 1) + done));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) fail("Impossibile leggere", p, errno);
        if (r == 0) fail(62, "Impossibile leggere", p, "il file si è accorciato durante la lettura");
        done += static_cast<size_t>(r);
    }
    return out;
}

void writeRecord(const fs::path& p, size_t len, size_t n, std::string_view record) {
    checkLength(len, p);
    if (n == 0) fail(63, "Impossibile scrivere", p, "numero di record non valido");
    Fd fd(detail::openFile(p, O_RDWR | O_CREAT, "Impossibile scrivere"));
    putRecord(fd.get(), p, len, n, record);
}

size_t appendRecord(const fs::path& p, size_t len, std::string_view record) {
    checkLength(len, p);
    Fd fd(detail::openFile(p, O_RDWR | O_CREAT, "Impossibile scrivere"));
    // The size read and the record written under one lock of the file: two writers at once
    // would otherwise both take the same number and one record would be lost.
    struct flock fl {};
    // l_start and l_len stay zero, which locks the whole file however far it grows. The lock goes
    // when `fd` is closed on return, after putRecord has synced the record.
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd.get(), F_OFD_SETLKW, &fl) != 0)
        if (errno != EINTR) break;  // no such lock here: written as before
    // A short tail is overwritten: 25 bytes with len 10 give n = 3, written at byte 20.
    size_t n = static_cast<size_t>(sizeOf(fd.get(), p)) / len + 1;
    putRecord(fd.get(), p, len, n, record);
    return n;
}

} // namespace files
