/*
 * Reads the small text files of the archives folder into typed values and gives defaults for
 * missing files and unusable lines. The readers share linesOf, which tells a missing file
 * (nothing) from an empty one (no lines), and numbers then pass through leadingNumber and inRange.
 * Nothing is cached, so each call reads its file again.
 */
#include "programs/billsheet_common/settings_files.h"

#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/errors.h"
#include "platform/text/vb.h"

#include <limits>
#include <vector>

namespace billsheet {

namespace {

std::filesystem::path where(const std::filesystem::path& folder) {
    return folder.empty() ? files::archivesFolder() : folder;
}

// The lines of a settings file; nothing when it is missing.
std::optional<std::vector<std::string>> linesOf(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path p = files::resolve(where(folder), name);
    // A folder that happens to bear the file's name counts as a missing file.
    if (!files::exists(p) || files::isFolder(p)) return std::nullopt;
    return files::readLines(p);
}

// Both bounds are inclusive and are tested on the 64-bit value before the cast, so 70000 meant for
// an int16_t gives `otherwise` instead of a wrapped number.
template <class T>
T inRange(std::optional<long long> v, long long lo, long long hi, T otherwise) {
    return v && *v >= lo && *v <= hi ? static_cast<T>(*v) : otherwise;
}

} // namespace

std::optional<long long> leadingNumber(std::string_view s) {
    size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    const bool minus = s[i] == '-';
    if (minus) ++i;
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return std::nullopt;
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Tested before multiplying, with room left for a last digit of 9, so the next line cannot
        // overflow.
        if (v > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return minus ? -v : v;
}

std::string contoFileName() { return "Conto" + files::workstation(); }

Consegna LeggiConto(const std::filesystem::path& folder) {
    Consegna c;
    auto lines = linesOf(folder, contoFileName());
    if (!lines) return c;
    auto number = [&](size_t i) -> std::optional<long long> {
        if (i >= lines->size()) return std::nullopt;
        return leadingNumber(framework::Sistema(std::string_view((*lines)[i]), 1, sistemaForm()));
    };
    c.hotel = inRange<int16_t>(number(0), INT16_MIN, INT16_MAX, 0);
    c.cliente = inRange<int32_t>(number(1), INT32_MIN, INT32_MAX, 0);
    c.conto = inRange<int16_t>(number(2), 0, 9, 0);
    return c;
}

std::string LeggiParametro(int n, const std::filesystem::path& folder) {
    auto lines = linesOf(folder, "Parametri.txt");
    if (!lines) return "N";
    if (lines->empty()) return "";
    // Clamps both ends: n = 0 gives the first line, n = 5 in a file of 3 lines gives index 2. The
    // empty file must have returned already, or the subtraction would wrap around.
    const size_t i = n < 1 ? 0 : std::min(static_cast<size_t>(n), lines->size()) - 1;
    return text::Trim((*lines)[i]);
}

bool offreCheckOut(const std::filesystem::path& folder) { return LeggiParametro(1, folder) == "S"; }

Impostazione LeggiEstratto(const std::filesystem::path& folder, int lines) {
    Impostazione s;
    auto text = linesOf(folder, "estratto.txt");
    if (!text) return s;
    int16_t* values[] = {&s.F, &s.P, &s.W, &s.M};
    // The order of `values` is the order of the lines in the file. With `lines` 3 the loop ends
    // before M, which keeps its default.
    for (size_t i = 0; i < 4 && i < static_cast<size_t>(lines) && i < text->size(); ++i)
        *values[i] = inRange<int16_t>(leadingNumber((*text)[i]), 0, INT16_MAX, *values[i]);
    return s;
}

std::optional<text::Currency> LeggiEuro(const std::filesystem::path& folder) {
    auto lines = linesOf(folder, "Euro.txt");
    if (!lines) return std::nullopt;
    const std::string first = lines->empty() ? std::string() : (*lines)[0];
    try {
        return text::CCur(framework::Sistema(std::string_view(first), 1, sistemaForm()));
    } catch (const text::TypeMismatchError&) {
        return text::Currency();  // "1,2,3" or "-": no number
    } catch (const text::OverflowError&) {
        return text::Currency();  // beyond any rate
    }
}

} // namespace billsheet
