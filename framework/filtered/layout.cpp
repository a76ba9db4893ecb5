#include "framework/filtered/layout.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

#include <charconv>

namespace framework::filtered {
namespace {

constexpr size_t kFields = 10;

std::string where(std::string_view file, int line) {
    std::string s(file);
    if (line > 0) s += ", riga " + std::to_string(line);
    return s;
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        out.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// A whole number of at most 16 bits, blanks around it allowed; empty reads as 0 when allowed.
int16_t wholeNumber(const std::string& field, bool emptyIsZero, std::string_view file, int line, const char* what) {
    const std::string t = text::Trim(field);
    if (t.empty() && emptyIsZero) return 0;
    int value = 0;
    const char* first = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || value < -32768 || value > 32767)
        throw FileError(file, line, std::string(what) + " non è un numero intero: \"" + t + "\"");
    return static_cast<int16_t>(value);
}

LayoutRecord recordOf(const std::vector<std::string>& f, std::string_view file, int line) {
    LayoutRecord r;
    r.line = line;
    r.Numero = wholeNumber(f[0], true, file, line, "il campo 1");
    r.Titolo = f[1];
    r.Database = text::Trim(f[2]);
    r.Tabella = text::Trim(f[3]);
    r.Campo = text::Trim(f[4]);
    r.Larghezza = wholeNumber(f[5], true, file, line, "la larghezza (campo 6)");
    r.Totale = text::Trim(f[6]);
    r.Ripeti = text::Trim(f[7]);
    r.Chiave = text::Trim(f[8]);
    r.Collegato = text::Trim(f[9]);
    return r;
}

} // namespace

FileError::FileError(std::string_view file, int line, std::string_view what)
    : std::runtime_error(where(file, line) + ": " + std::string(what)), file_(file), line_(line) {}

bool LayoutRecord::lookup() const { return Chiave > " "; }
bool LayoutRecord::euro() const { return Campo.rfind("EURO", 0) == 0; }
bool LayoutRecord::date() const { return Campo.rfind("Data", 0) == 0; }
std::string LayoutRecord::euroField() const { return euro() ? Campo.substr(4) : Campo; }

int Layout::rowWidth() const {
    int w = 1;
    for (const auto& c : columns) w += c.Larghezza + 1;
    return w;
}

Layout parseLayout(std::string_view bytes, std::string_view file) {
    Layout layout;
    layout.file = file;
    const std::vector<std::string> lines = files::splitLines(bytes);
    if (lines.empty()) throw FileError(file, 0, "il file è vuoto");
    const size_t last = std::min<size_t>(lines.size(), 1 + kMaxColumns);
    for (size_t i = 0; i < last; ++i) {
        const int n = static_cast<int>(i) + 1;
        if (i > 0 && blank(lines[i])) break;  // a blank line ends the columns
        const std::vector<std::string> f = splitFields(lines[i]);
        if (f.size() < kFields)
            throw FileError(file, n, std::to_string(f.size()) + " campi invece di 10 (riga incompleta)");
        if (f.size() > kFields) throw FileError(file, n, std::to_string(f.size()) + " campi invece di 10");
        LayoutRecord r = recordOf(f, file, n);
        if (i == 0) {
            if (r.Database.empty()) throw FileError(file, n, "manca l'archivio da stampare (campo 3)");
            if (r.Tabella.empty()) throw FileError(file, n, "manca la tabella da stampare (campo 4)");
            layout.header = std::move(r);
            continue;
        }
        if (blank(r.Titolo)) break;  // the columns end at the first empty title
        if (r.Larghezza < 1 || r.Larghezza > kMaxWidth)
            throw FileError(file, n, "larghezza " + std::to_string(r.Larghezza) + " fuori dai limiti (1-" +
                                         std::to_string(kMaxWidth) + ")");
        if (r.Campo.empty() || (r.euro() && r.euroField().empty()))
            throw FileError(file, n, "manca il campo da stampare (campo 5)");
        if (r.lookup() && (r.Database.empty() || r.Tabella.empty() || r.Collegato.empty()))
            throw FileError(file, n, "colonna collegata senza archivio, tabella o campo collegato (campi 3, 4, 10)");
        layout.columns.push_back(std::move(r));
    }
    if (layout.columns.empty()) throw FileError(file, 2, "il file non descrive alcuna colonna");
    return layout;
}

std::string readWholeFile(const std::filesystem::path& path) {
    try {
        return files::readFile(path);
    } catch (const files::Error& e) {
        throw FileError(files::fromPath(path.filename()), 0, "il file non si può leggere (" + std::string(e.what()) + ")");
    }
}

Layout readLayout(const std::filesystem::path& path) {
    return parseLayout(readWholeFile(path), files::fromPath(path.filename()));
}

} // namespace framework::filtered
