#include "platform/files/files.h"

#include "platform/text/cp1252.h"

#include <system_error>

namespace files {

fs::path toPath(std::string_view cp1252Name) { return fs::path(text::cp1252ToUtf8(cp1252Name)); }

std::string fromPath(const fs::path& p) { return text::utf8ToCp1252(p.string()); }

namespace {

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        auto up = [](unsigned char c) -> unsigned char {
            if (c >= 'a' && c <= 'z') return c - 32;
            if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
            return c;
        };
        if (up(x) != up(y)) return false;
    }
    return true;
}

} // namespace

fs::path resolve(const fs::path& folder, std::string_view name) {
    fs::path current = folder;
    std::string component;
    std::string rest(name);
    for (char& c : rest)
        if (c == '\\') c = '/';
    size_t start = 0;
    while (start <= rest.size()) {
        size_t slash = rest.find('/', start);
        component = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? rest.size() + 1 : slash + 1;
        if (component.empty() || component == ".") continue;
        fs::path exact = current / toPath(component);
        std::error_code ec;
        if (!fs::exists(exact, ec)) {
            for (const auto& entry : fs::directory_iterator(current, ec)) {
                if (sameNameIgnoringCase(fromPath(entry.path().filename()), component)) {
                    exact = entry.path();
                    break;
                }
            }
        }
        current = exact;
    }
    return current;
}

fs::path archivesFolder() { return fs::current_path(); }

} // namespace files
