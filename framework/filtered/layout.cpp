#include "framework/filtered/layout.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>

namespace framework::filtered {
namespace {

constexpr size_t kFields = 10;

// The fields of a line as the layouts have always been read: fields 1 to 9 at the commas and the text
// after the last comma always field 10; the fields a short line does not reach stay unset.
struct Fields {
    std::array<std::optional<std::string>, kFields> at;
    size_t given = 0;  // how many fields the line holds
};

Fields fieldsOf(std::string_view line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        parts.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    Fields f;
    f.given = parts.size();
    const size_t taken = std::min(parts.size() - 1, kFields - 1);
    for (size_t i = 0; i < taken; ++i) f.at[i] = std::move(parts[i]);
    f.at[kFields - 1] = std::move(parts.back());
    return f;
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The number the leading characters spell (Val), rounded half to even into 16 bits; a number
// beyond 16 bits fails to be stored, so the field keeps its 0.
int16_t leadingNumber(const std::string& field) {
    try {
        return text::CInt(text::Val(field));
    } catch (const text::OverflowError&) {
        return 0;
    }
}

// Whether the field holds just the whole number `n`, blanks around it allowed.
bool isJust(const std::string& field, int16_t n) {
    const std::string t = text::Trim(field);
    int value = 0;
    const char* first = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size() && value == n;
}

// How a line with other than ten fields was read.
std::string fieldCountNote(size_t given) {
    const std::string n = std::to_string(given);
    std::string s = "la riga ha " + n + (given == 1 ? " campo" : " campi") + " invece di 10: ";
    if (given < kFields)
        s += given + 1 == kFields ? "il campo 9 resta al valore predefinito"
                                  : "i campi da " + n + " a 9 restano ai valori predefiniti";
    else
        s += given == kFields + 1 ? "il campo 10 è ignorato"
                                  : "i campi da 10 a " + std::to_string(given - 1) + " sono ignorati";
    return s + " e l'ultimo vale come campo 10";
}

LayoutRecord recordOf(const Fields& f, int line) {
    LayoutRecord r;
    r.line = line;
    auto take = [&](size_t i, std::string& to, bool trim) {
        if (f.at[i]) to = trim ? text::Trim(*f.at[i]) : *f.at[i];
    };
    if (f.at[0]) r.Numero = leadingNumber(*f.at[0]);
    take(1, r.Titolo, false);
    take(2, r.Database, true);
    take(3, r.Tabella, true);
    take(4, r.Campo, true);
    if (f.at[5]) r.Larghezza = leadingNumber(*f.at[5]);
    take(6, r.Totale, true);
    take(7, r.Ripeti, true);
    take(8, r.Chiave, true);
    take(9, r.Collegato, true);
    return r;
}

using Warn = std::function<void(const std::string&)>;

// What is malformed in a printed column; what it cannot show prints blank. Field 1 is never
// used, so what it holds is not worth a word.
void checkColumn(LayoutRecord& r, const Fields& f, const Warn& warn) {
    const char* empty = ": la colonna resta vuota";
    const std::string width = text::Trim(f.at[5].value_or(""));
    if (width.empty())
        warn(std::string("manca la larghezza (campo 6)") + empty);
    else if (!isJust(width, r.Larghezza))
        warn("la larghezza (campo 6) \"" + width + "\" non è un numero intero, letta come " +
             std::to_string(std::max<int>(0, r.Larghezza)) + (r.Larghezza <= 0 ? empty : ""));
    else if (r.Larghezza <= 0)
        warn("larghezza " + std::to_string(r.Larghezza) + (r.Larghezza < 0 ? " letta come 0" : "") + empty);
    if (r.Larghezza < 0) r.Larghezza = 0;
    if (r.Campo.empty() || (r.euro() && r.euroField().empty()))
        warn("manca il campo da stampare (campo 5): la colonna resta vuota");
    else if (r.lookup() && (r.Database.empty() || r.Tabella.empty() || r.Collegato.empty()))
        warn("colonna collegata senza archivio, tabella o campo collegato (campi 3, 4, 10): la colonna resta vuota");
}

} // namespace

std::string fileMessage(std::string_view file, int line, std::string_view what) {
    std::string s(file);
    if (line > 0) s += ", riga " + std::to_string(line);
    return s + ": " + std::string(what);
}

FileError::FileError(std::string_view file, int line, std::string_view what)
    : std::runtime_error(fileMessage(file, line, what)), file_(file), line_(line) {}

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
        const Warn warn = [&](const std::string& what) { layout.warnings.push_back(fileMessage(file, n, what)); };
        const Fields f = fieldsOf(lines[i]);
        LayoutRecord r = recordOf(f, n);
        if (i == 0) {
            const std::string note = f.given == kFields ? "" : " (" + fieldCountNote(f.given) + ")";
            if (r.Database.empty()) throw FileError(file, n, "manca l'archivio da stampare (campo 3)" + note);
            if (r.Tabella.empty()) throw FileError(file, n, "manca la tabella da stampare (campo 4)" + note);
            if (f.given != kFields) warn(fieldCountNote(f.given));
            layout.header = std::move(r);
            continue;
        }
        // The end of the columns comes first: a closing line needs nothing but its empty title.
        if (blank(r.Titolo)) break;
        if (f.given != kFields) warn(fieldCountNote(f.given));
        checkColumn(r, f, warn);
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
