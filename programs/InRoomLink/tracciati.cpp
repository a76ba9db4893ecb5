/*
 * Builds fixed-width records by padding and joining fields, and cuts received lines back into
 * fields by character position. Each reader first checks the line's length through almeno, then
 * takes its pieces with caratteri, so a short line ends in std::runtime_error and not in a
 * half-filled result. Purchase fields also pass through pulito, because rigaPayTv joins them with
 * commas on a single line.
 */
#include "programs/InRoomLink/tracciati.h"

#include "platform/text/vb.h"

#include <algorithm>
#include <stdexcept>

namespace inroomlink {

namespace {

// Accepts one leading sign, digits and at most one point, with at least one digit: "-7.50" and
// ".5" pass, while "", "+", "." and "7,50" do not.
bool numero(std::string_view s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    bool cifre = false, punto = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            cifre = true;
        else if (s[i] == '.' && !punto)
            punto = true;
        else
            return false;
    }
    return cifre;
}

// Replaces one character for one, so a field keeps its length.
std::string pulito(std::string s) {
    std::replace_if(s.begin(), s.end(), [](char c) { return c == ',' || c == '\r' || c == '\n'; }, ' ');
    return s;
}

void almeno(std::string_view riga, size_t n, const char* che) {
    if (riga.size() < n)
        throw std::runtime_error(std::string(che) + " più corto di " + std::to_string(n) + " caratteri");
}

} // namespace

std::string campo(const Formato& f, std::string_view valore) {
    std::string v(valore);
    const size_t w = static_cast<size_t>(f.larghezza);
    // A value kept whole makes the record longer and moves the fields after it, so such a field
    // belongs at the end.
    if (v.size() > w) return f.taglia ? v.substr(0, w) : v;
    return f.lato == Lato::Destra ? v + std::string(w - v.size(), ' ') : std::string(w - v.size(), ' ') + v;
}

std::string record(const std::vector<Campo>& campi) {
    std::string r;
    for (const Campo& c : campi) r += campo(c.formato, c.valore);
    return r;
}

std::string dataIdea(std::string_view d) {
    return caratteri(d, 1, 4) + "/" + caratteri(d, 5, 6) + "/" + caratteri(d, 7, 8);
}

// `da` must be at least 1, since da - 1 would wrap at 0. An end past the line is cut: 73 to 79 of
// a 75-character line gives three characters.
std::string caratteri(std::string_view riga, size_t da, size_t a) {
    if (da > riga.size() || a < da) return {};
    return std::string(riga.substr(da - 1, a - da + 1));
}

Ricevuto leggiRicevuto(std::string_view riga) {
    if (riga.empty()) throw std::runtime_error("file vuoto");
    almeno(riga, 14, "record");
    Ricevuto r{caratteri(riga, 1, 2), text::Trim(caratteri(riga, 3, 14))};
    if (r.camera.empty()) throw std::runtime_error("record senza camera");
    return r;
}

Acquisto leggiAcquisto(std::string_view riga) {
    // 73 is the first character of the amount, so an amount shorter than its seven characters is
    // accepted.
    almeno(riga, 73, "acquisto");
    const std::string data = caratteri(riga, 25, 34), ora = caratteri(riga, 36, 43);
    Acquisto a{pulito(text::Trim(caratteri(riga, 3, 14))),
               pulito(caratteri(data, 3, 4) + caratteri(data, 6, 7) + caratteri(data, 9, 10)),
               pulito(caratteri(ora, 1, 2) + caratteri(ora, 4, 5)),
               pulito(caratteri(riga, 43, 72)),
               text::Trim(pulito(caratteri(riga, 73, 79)))};
    if (!numero(a.importo)) throw std::runtime_error("importo non numerico: " + a.importo);
    return a;
}

std::string rigaPayTv(const Acquisto& a) {
    return "1," + pulito(a.camera) + "," + pulito(a.data) + "," + pulito(a.ora) + "," + pulito(a.titolo) + "," +
           pulito(a.importo);
}

Messaggio leggiMessaggio(std::string_view riga) {
    almeno(riga, 291, "messaggio");
    std::string t = caratteri(riga, 33, 287);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return {caratteri(riga, 288, 290), caratteri(riga, 291, 291), t};
}

} // namespace inroomlink
