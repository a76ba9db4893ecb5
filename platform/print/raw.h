#pragma once
// Raw output to a port or file destination: the destination's line ("LPT1", "COM2",
// "\\server\queue", "c:\stampe\out.txt", "fd1.prn") opened as a file and written byte for byte.
//
// Where a line writes on this machine:
// - a device name: $SUITE_PORT_<NAME> when set (SUITE_PORT_LPT1=/dev/usb/lp0), else
//   LPTn -> /dev/lp<n-1>, COMn -> /dev/ttyS<n-1>, PRN -> as LPT1, AUX -> as COM1,
//   NUL -> /dev/null, CON -> /dev/tty;
// - a network name \\server\share\rest: $SUITE_SHARE_ROOT/server/share/rest (a mounted share);
//   without the variable it is an error, never a silent file somewhere else;
// - any other text: a file, as files::windowsPath() maps it (relative to the archives folder).
// A file is written beside its final name and put in place by close(), so a failed or
// abandoned print leaves the old file as it was. A device is written as the bytes go.
#include "platform/print/printer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace files {
class AtomicFile;
}

namespace print {

// The line of a destination: the environment variable named like the destination when it is
// set and not empty, else `line`.
std::string destinationLine(std::string_view destination, std::string_view line);

// The path `line` writes to; an Error when it names nothing on this machine.
std::filesystem::path rawTarget(std::string_view line);

class RawOutput {
public:
    // Opens the destination; an Error naming it when it cannot be opened.
    explicit RawOutput(std::string_view line);
    ~RawOutput();
    RawOutput(const RawOutput&) = delete;
    RawOutput& operator=(const RawOutput&) = delete;

    void write(std::string_view bytes);
    // The line and CR LF.
    void writeLine(std::string_view line);
    // Finishes the output: a file takes its place now. An Error when that fails.
    void close();

private:
    [[noreturn]] void fail(const std::string& what, const std::string& why);
    std::string line_;
    std::filesystem::path target_;
    std::unique_ptr<files::AtomicFile> file_;  // a file
    int fd_ = -1;                              // a device
};

} // namespace print
