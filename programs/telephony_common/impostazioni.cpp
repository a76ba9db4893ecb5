/*
 * Converts between the settings structure and the positional lines of its file, and derives the
 * port strings and end marks from the values. Reader and writer agree only through line numbers
 * and order, so a change to one has to be made in the other. Numbers go through numero, which
 * yields some value for whatever text it gets, so a damaged item does not stop the reading.
 */
#include "programs/telephony_common/impostazioni.h"

#include "platform/files/line_file.h"

#include <iterator>

namespace telefonia {

namespace {

// Lines 13, 16, 18, 54, 56, 59, 62, 64, 66, 68, 70: the setup's own captions.
constexpr const char* kPresenza = "Presenza stringa";
constexpr const char* kAllaPosizione = "alla posizione";
constexpr const char* kLunghezzaLinea = "Lunghezza linea:";
constexpr const char* kRigheDati = "Righe dati:";
constexpr const char* kCaratteri = "Caratteri:";
constexpr const char* kTimeout = "Timeout (ms):";
constexpr const char* kBuffer = "Dimensione Buffer:";
constexpr const char* kTelefonate = "Telefonate";
constexpr const char* kConnessioni = "Connessioni/Disconnessioni";
constexpr const char* kInterruzioni = "Interruzioni di linea";
constexpr const char* kControllaData = "Controlla correttezza data";

// A number item as the old input read it into a whole number: sign, leading digits, the rest
// ignored; out of range is held at the limit rather than wrapped.
int numero(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool meno = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) meno = s[i++] == '-';
    long long v = 0;
    // Once v reaches 1000000000 further digits are read but not added, so it cannot overflow:
    // 12345678901 stops at 1234567890 and is then held at 1000000000.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v < 1000000000) v = v * 10 + (s[i] - '0');
    if (v > 1000000000) v = 1000000000;
    return static_cast<int>(meno ? -v : v);
}

std::string n(int v) { return std::to_string(v); }

// Lines 1-12: six pairs of a name shown and the index chosen in the setup's list.
struct Coppia {
    // Pointers to members let the reader and the writer walk the same table; its order is the
    // order of the lines in the file.
    std::string Impostazioni::*nome;
    int Impostazioni::*indice;
};
constexpr Coppia kCoppie[] = {{&Impostazioni::porta, &Impostazioni::indicePorta},
                              {&Impostazioni::velocita, &Impostazioni::indiceVelocita},
                              {&Impostazioni::parita, &Impostazioni::indiceParita},
                              {&Impostazioni::bitDati, &Impostazioni::indiceBitDati},
                              {&Impostazioni::bitStop, &Impostazioni::indiceBitStop},
                              {&Impostazioni::handshake, &Impostazioni::indiceHandshake}};
std::string b(bool v) { return v ? "1" : "0"; }

} // namespace

Impostazioni leggiImpostazioni(const fs::path& ini) {
    Impostazioni s;
    std::vector<std::string> v;
    try {
        v = files::readItems(ini);
    } catch (const files::Error&) {
        return s;
    }
    // Line numbers count from 1, as in the header; a line past the end gives an empty text, which
    // num turns into 0.
    auto text = [&](size_t line) -> std::string { return line <= v.size() ? v[line - 1] : std::string(); };
    auto num = [&](size_t line) { return numero(text(line)); };
    for (size_t i = 0; i < std::size(kCoppie); ++i) {
        s.*kCoppie[i].nome = text(1 + 2 * i);
        s.*kCoppie[i].indice = num(2 + 2 * i);
    }
    s.is_stringa = num(14) != 0;
    s.stringa = text(15);
    s.posizione = num(17);
    s.is_linea = num(19) != 0;
    s.lunghezza = num(20);
    for (size_t c = 0; c < kCampi; ++c) {
        s.campi[c].inizio = num(22 + 3 * c);
        s.campi[c].lunghezza = num(23 + 3 * c);
    }
    s.righeDati = text(55);
    s.is_fineriga = num(57) != 0;
    s.c_fineriga = text(58);
    s.is_timeout = num(60) != 0;
    s.s_timeout = num(61);
    s.bufferRicezione = num(63);
    s.telefonate = num(65) != 0;
    s.connessioni = num(67) != 0;
    s.interruzioni = num(69) != 0;
    s.controllaData = num(71) != 0;
    return s;
}

// The order of the pushes is the file format: 12 + 8 + 33 + 18 items make the 71 that
// leggiImpostazioni finds by number, so an item added or moved here shifts those after it.
std::vector<std::string> righeImpostazioni(const Impostazioni& s) {
    auto quoted = [](std::string_view t) { return files::quoted(t); };
    std::vector<std::string> r;
    for (const Coppia& c : kCoppie) {
        r.push_back(quoted(s.*c.nome));
        r.push_back(n(s.*c.indice));
    }
    for (const std::string& item : std::vector<std::string>{
        quoted(kPresenza),   b(s.is_stringa),    quoted(s.stringa),   quoted(kAllaPosizione),
        n(s.posizione),      quoted(kLunghezzaLinea), b(s.is_linea),  n(s.lunghezza)})
        r.push_back(item);
    for (size_t c = 0; c < kCampi; ++c) {
        r.push_back(quoted(kNomiCampi[c]));
        r.push_back(n(s.campi[c].inizio));
        r.push_back(n(s.campi[c].lunghezza));
    }
    // This text is written bare, so an empty one needs a digit to hold its line; it reads back as
    // "0".
    const std::string righe = s.righeDati.empty() ? "0" : s.righeDati;
    for (const std::string& item : std::vector<std::string>{quoted(kRigheDati), righe, quoted(kCaratteri), b(s.is_fineriga), quoted(s.c_fineriga), quoted(kTimeout),
          b(s.is_timeout), n(s.s_timeout), quoted(kBuffer), n(s.bufferRicezione), quoted(kTelefonate),
          b(s.telefonate), quoted(kConnessioni), b(s.connessioni), quoted(kInterruzioni), b(s.interruzioni),
          quoted(kControllaData), b(s.controllaData)})
        r.push_back(item);
    return r;
}

void scriviImpostazioni(const fs::path& ini, const Impostazioni& s) { files::writeLines(ini, righeImpostazioni(s)); }

std::string fineRiga(std::string_view testo) {
    std::string out, codice;
    // The loop goes one step past the last character so that the end closes the last code: "13 10"
    // closes one at i = 2 and one at i = 5.
    for (size_t i = 0; i <= testo.size(); ++i) {
        if (i < testo.size() && testo[i] != ' ') {
            codice.push_back(testo[i]);
            continue;
        }
        // numero stops at the first character that is no digit, so "13x" counts as 13 and "x" as
        // 0.
        const int v = numero(codice);
        if (v < 0 || v > 255)
            throw files::Error(5, "Codice di fine riga non valido: " + codice);
        out.push_back(static_cast<char>(v));
        codice.clear();
    }
    return out;
}

std::string letteraParita(int indice) {
    static const char* lettere[] = {"E", "M", "N", "O", "S"};
    return indice >= 0 && indice < 5 ? lettere[indice] : "";
}

std::string impostazioniPorta(const Impostazioni& s) {
    // The letter comes from the list index, not from the text in parita; the other three values go
    // in as read.
    return s.velocita + "," + letteraParita(s.indiceParita) + "," + s.bitDati + "," + s.bitStop;
}

std::string riepilogoPorta(const Impostazioni& s) {
    return s.porta + " a " + s.velocita + "\r" + " parità " + s.parita + "\r" + s.bitDati + " bit di dati e " +
           s.bitStop + " di stop handshake " + s.handshake;
}

} // namespace telefonia
