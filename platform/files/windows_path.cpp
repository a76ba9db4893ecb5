/*
 * Turns a path text in Windows form into a local file path, or reports it as a device or a network
 * share without touching either. The text is sorted by its last component first, then by its
 * beginning, which picks the root: a drive folder, the system root or the given base. The rest is
 * cleaned of "." and ".." as text and handed to resolve(), and file() is the gate that lets only
 * real file paths through.
 */
#include "platform/files/windows_path.h"

#include "platform/files/internal.h"
#include "platform/text/casefold.h"

#include <cstdlib>
#include <vector>

namespace files {

const fs::path& WindowsPath::file() const {
    if (kind == PathKind::File) return path;
    std::string message = kind == PathKind::Device ? "\"" + name + "\" è una periferica, non un file"
                                                   : "\"" + name + "\" è un percorso di rete, non un file locale";
    throw Error(75, message);
}

std::string deviceName(std::string_view component) {
    while (!component.empty() && (component.back() == ' ' || component.back() == ':')) component.remove_suffix(1);
    // Only the part before the first dot counts, so "nul.txt" gives "NUL" and is a device too.
    std::string base = text::upper(component.substr(0, component.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (base == "PRN" || base == "AUX" || base == "NUL" || base == "CON") return base;
    // The length check keeps "COM10" and "LPT10" out, and makes base[3] valid to read.
    if (base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
        base[3] <= '9')
        return base;
    return {};
}

fs::path driveFolder(char letter) {
    fs::path root;
    // A variable that is set but empty counts as not set, and the next choice is tried.
    if (const char* set = std::getenv("SUITE_DRIVE_ROOT"); set && *set)
        root = set;
    else if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        root = fs::path(data) / "ostrivo" / "drives";
    else if (const char* home = std::getenv("HOME"); home && *home)
        root = fs::path(home) / ".local" / "share" / "ostrivo" / "drives";
    else
        root = fs::temp_directory_path() / "ostrivo-drives";
    fs::path folder = root / std::string(1, static_cast<char>(text::lowerChar(static_cast<unsigned char>(letter))));
    std::error_code ec;
    // A failure is not reported here: the path is returned all the same, and the error is left to
    // whoever uses it.
    fs::create_directories(folder, ec);
    return folder;
}

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The components of `rest`, with ".." taken back inside it: a drive or an absolute path never
// climbs above its root; a relative one may climb above its base.
fs::path resolveBelow(const fs::path& root, std::string_view rest, bool clamp) {
    std::vector<std::string_view> parts;
    size_t ups = 0;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view c = rest.substr(start, end - start);
        start = end + 1;
        if (c.empty() || c == ".") continue;
        // Worked on the text alone, before the disk is looked at. Unclamped, "a\..\..\b" drops
        // "a", counts one step up and ends as "../b/"; clamped, the second ".." is ignored and
        // "b/" is left.
        if (c == "..") {
            if (!parts.empty())
                parts.pop_back();
            else if (!clamp)
                ++ups;
            continue;
        }
        parts.push_back(c);
    }
    std::string joined;
    for (size_t i = 0; i < ups; ++i) joined += "../";
    for (auto c : parts) {
        joined += c;
        joined += '/';
    }
    return resolve(root, joined);
}

} // namespace

WindowsPath windowsPath(std::string_view text) { return windowsPath(text, archivesFolder()); }

WindowsPath windowsPath(std::string_view text, const fs::path& base) {
    WindowsPath out;
    // The last component decides whether the text names a device ("LPT1", "c:\prn.txt").
    size_t last = text.find_last_of("\\/");
    std::string_view tail = last == std::string_view::npos ? text : text.substr(last + 1);
    // In "c:prn" no separator cuts the drive off, so it is removed here to leave "prn" for the
    // device check.
    if (tail.size() >= 2 && isLetter(tail[0]) && tail[1] == ':' && last == std::string_view::npos)
        tail.remove_prefix(2);
    if (std::string dev = deviceName(tail); !dev.empty()) {
        out.kind = PathKind::Device;
        out.name = dev;
        return out;
    }
    if (text.size() >= 2 && isSeparator(text[0]) && isSeparator(text[1])) {
        out.kind = PathKind::Share;
        out.name = std::string(text);
        return out;
    }
    if (text.size() >= 2 && isLetter(text[0]) && text[1] == ':') {
        // "c:cont.txt" and "c:\cont.txt" give the same file: the empty component before the
        // backslash is skipped, and no current folder is kept per drive.
        out.path = resolveBelow(driveFolder(text[0]), text.substr(2), true);
    } else if (!text.empty() && text[0] == '\\') {
        out.path = resolveBelow(driveFolder('c'), text.substr(1), true);
    } else if (!text.empty() && text[0] == '/') {
        out.path = resolveBelow("/", text.substr(1), true);
    } else {
        out.path = resolveBelow(base, text, false);
    }
    return out;
}

// Returns a copy, since file() refers into a WindowsPath that is gone when this line ends.
fs::path filePath(std::string_view text) { return windowsPath(text).file(); }

} // namespace files
