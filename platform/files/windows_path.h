#pragma once
// Path texts written the Windows way ("c:\cont.txt", "..\dati\x.mdb", "LPT1", "\\srv\q")
// mapped onto this machine.
#include "platform/files/files.h"

#include <string>
#include <string_view>

namespace files {

enum class PathKind {
    File,    // a file or folder on this machine: `path`
    Device,  // a device name (PRN, LPT1..9, COM1..9, AUX, NUL, CON): `name` upper-case, no ":"
    Share,   // a network name "\\server\share\...": `name` as written
};

struct WindowsPath {
    PathKind kind = PathKind::File;
    fs::path path;
    std::string name;
    // The local path; an Error naming the text for a device or a share.
    const fs::path& file() const;
};

// Maps a path text:
// - "c:\x", "C:x": under driveFolder('c'), each component matched without regard to case;
//   ".." never climbs above the drive;
// - "\x": the current drive, taken as C;
// - "/x" (a path set on this machine): the absolute path, matched without regard to case;
// - anything else: relative to `base` (default the archives folder), matched without regard
//   to case.
// A last component that is a device name ("LPT1", "c:\prn.txt", "COM2:") gives a Device.
WindowsPath windowsPath(std::string_view text);
WindowsPath windowsPath(std::string_view text, const fs::path& base);

// windowsPath(text).file(): the usual call for a file.
fs::path filePath(std::string_view text);

// The folder that stands for the root of a drive letter: $SUITE_DRIVE_ROOT/<letter>, where the
// variable defaults to $XDG_DATA_HOME/ostrivo/drives (~/.local/share/ostrivo/drives). The
// letter's folder is made when missing, as a drive root always exists.
fs::path driveFolder(char letter);

// The device a name stands for ("lpt1", "PRN.txt", "COM1:") upper-case, else "".
std::string deviceName(std::string_view component);

} // namespace files
