/*
 * Loads and saves the settings of the call logger, brings typed dates and times into a fixed form,
 * and reads or cleans the log by a span of time. Loading passes the items of the file through
 * Lettore into Valori, the texts and choices of the form; saving turns Valori into Impostazioni
 * and writes the settings file, then the state file. For the log, momento builds twelve-digit
 * stamps that are compared as text with the start of each line. The two functions that change the
 * log hold a named lock while they work.
 */
#include "programs/ExchangeSetup/setup_files.h"

#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

// The environment of the process: an array of "NAME=value" strings closed by a null pointer.
extern char** environ;

namespace exchange_setup {

using namespace telefonia;

namespace {

constexpr auto kAttesaLock = std::chrono::seconds(20);

std::string n(long v) { return std::to_string(v); }

// Thrown inside Lettore and carica and caught in carica, which returns the number to its caller.
struct FineLettura {
    int numero;
};

// The items of the file read in order; the first that fails ends the load with its number.
class Lettore {
public:
    explicit Lettore(std::vector<std::string> v) : v_(std::move(v)) {}
    // The reference points into v_, so it is good only while this reader exists; carica copies the
    // text at once.
    const std::string& testo() {
        if (i_ >= v_.size()) throw FineLettura{62};
        return v_[i_++];
    }
    // Accepts an optional sign, digits and a fraction after a dot, with no spaces. The fraction is
    // checked but then dropped by valoreNumerico: "2.7" gives 2.
    long numero() {
        const std::string& t = testo();
        size_t i = 0;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        const size_t cifre = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i < t.size() && t[i] == '.')
            for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9';) ++i;
        // An empty item, a lone sign and leftover characters, as in "12a", end the load here
        // instead of being read as 0 or 12.
        if (i == cifre || i != t.size()) throw FineLettura{13};
        return valoreNumerico(t);
    }
    bool spunta() {
        const long v = numero();
        if (v != 0 && v != 1) throw FineLettura{380};
        return v == 1;
    }
    // Steps over an item without looking at it, but still ends the load when no item is left.
    void salta() { testo(); }

private:
    std::vector<std::string> v_;
    size_t i_ = 0;
};

// The length is tested first, so a short text gives false and is not read past its end.
// giornoSettimana relies on this before calling std::stoi, which throws on text without digits.
bool cifre(std::string_view s, size_t i, size_t n) {
    if (i + n > s.size()) return false;
    for (size_t k = i; k < i + n; ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    return true;
}

// Up to three numbers separated by one of `separatori`; none when anything else is there.
std::optional<std::vector<int>> numeri(std::string_view t, std::string_view separatori, size_t quanti) {
    std::vector<int> v;
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    while (true) {
        // A group stops at five digits, so std::stoi cannot overflow. A sixth digit is then met
        // where a separator is due and refuses the text.
        size_t j = i;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9' && j - i < 5) ++j;
        if (j == i) return std::nullopt;
        v.push_back(std::stoi(std::string(t.substr(i, j - i))));
        i = j;
        if (i == t.size() || t.substr(i).find_first_not_of(' ') == std::string_view::npos) break;
        // Once `quanti` numbers are read only spaces may follow, so "1/2/3/" is refused. "1/2/"
        // fails on the next turn, where no digit is found.
        if (separatori.find(t[i]) == std::string_view::npos || v.size() == quanti) return std::nullopt;
        ++i;
    }
    return v;
}

// 29 becomes 2029 and 30 becomes 1930.
int anno4(int yy) { return yy < 30 ? 2000 + yy : 1900 + yy; }

// The month is checked before it is used as an index. 29/02 passes in 2024 and 2000, not in 1900
// or 2025.
bool giornoValido(int g, int m, int a) {
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || g < 1) return false;
    const bool bisestile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return g <= giorni[m - 1] + (m == 2 && bisestile ? 1 : 0);
}

} // namespace

// The settings file stores the position of a choice, so reordering a list changes the meaning of
// saved files. The lists must also stay in the order of the numbers Porta to Handshake, and
// `casella` must be below kCaselle, since it is not checked.
const std::vector<std::string>& scelte(int casella) {
    static const std::vector<std::string> liste[kCaselle] = {
        {"COM1", "COM2", "COM3", "COM4"},
        {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200"},
        {"Even", "Mark", "None", "Odd", "Space"},
        {"4", "5", "6", "7", "8"},
        {"1", "1.5", "2"},
        {"Nessuno", "XON/XOFF", "RTS/CTS", "entrambi"}};
    return liste[casella];
}

// The first entry that starts with HOTEL, in capitals, wins: "HOTEL = /dati" gives "/dati". An
// entry with nothing after the sign gives an empty string, which differs from no value, the result
// when there is no such entry. An empty entry ends the search.
std::optional<std::string> cartellaDaAmbiente(const std::vector<std::string>& voci) {
    for (const std::string& v : voci) {
        if (v.empty()) break;
        if (v.compare(0, 5, "HOTEL") != 0) continue;
        const size_t i = v.find_first_not_of(" =", 5);
        return i == std::string::npos ? std::string() : v.substr(i);
    }
    return std::nullopt;
}

std::optional<std::string> cartellaDaAmbiente() {
    std::vector<std::string> voci;
    for (char** e = environ; e && *e; ++e) voci.emplace_back(*e);
    return cartellaDaAmbiente(voci);
}

// Reads the whole number at the start and ignores the rest: "12abc" gives 12, "abc" gives 0.
// Nothing is refused, which is why Lettore checks the form beforehand.
long valoreNumerico(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool meno = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) meno = t[i++] == '-';
    long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        if (v < 1000000000) v = v * 10 + (t[i] - '0');
    // Digits are no longer added once v reaches 1000000000, and the result is cut to that, so
    // "99999999999" gives 1000000000 and still fits the int that impostazioni casts it to.
    if (v > 1000000000) v = 1000000000;
    return meno ? -v : v;
}

// Returns 0, or the number of the first failure. v is filled while reading, so after a failure it
// holds the new values up to that point and the old ones beyond it.
int carica(const fs::path& ini, Valori& v) {
    std::vector<std::string> items;
    try {
        if (ini.empty() || !files::exists(ini) || files::isFolder(ini)) return 53;
        items = files::readItems(ini);
    } catch (const files::Error&) {
        return 53;
    }
    Lettore r(std::move(items));
    try {
        for (int c = 0; c < kCaselle; ++c) {
            r.salta();
            const long i = r.numero();
            // impostazioni later uses this index on the list without a check, so a position
            // outside it has to be stopped here.
            if (i < 0 || i >= static_cast<long>(scelte(c).size())) throw FineLettura{380};
            v.indici[static_cast<size_t>(c)] = static_cast<int>(i);
        }
        r.salta();
        v.presStringa = r.spunta();
        // Read even when the box is not ticked. The items have no names to find them by, just
        // their order, so leaving one unread would shift the ones after it.
        v.stringa = r.testo();
        r.salta();
        v.posizione = r.testo();
        r.salta();
        v.lunghLinea = r.spunta();
        v.lunghezza = r.testo();
        // One skipped item, then two texts: the start and the length of the field.
        for (size_t c = 0; c < kCampi; ++c) {
            r.salta();
            v.inizi[c] = r.testo();
            v.lunghezze[c] = r.testo();
        }
        r.salta();
        v.righeDati = r.testo();
        r.salta();
        v.fineRiga = r.spunta();
        v.codiciFine = r.testo();
        r.salta();
        v.timeout = r.spunta();
        v.millisecondi = r.testo();
        r.salta();
        v.buffer = r.testo();
        for (bool& b : v.registra) {
            r.salta();
            b = r.spunta();
        }
        r.salta();
        v.controllaData = r.spunta();
    } catch (const FineLettura& f) {
        return f.numero;
    }
    return 0;
}

// Turns the form's texts into typed settings. Texts that hold no number become 0 without an error,
// and the indices in v must lie within their lists, as carica makes sure.
Impostazioni impostazioni(const Valori& v) {
    Impostazioni s;
    auto voce = [&](int c) { return scelte(c)[static_cast<size_t>(v.indici[static_cast<size_t>(c)])]; };
    auto num = [](const std::string& t) { return static_cast<int>(valoreNumerico(t)); };
    s.porta = voce(Porta), s.indicePorta = v.indici[Porta];
    s.velocita = voce(Velocita), s.indiceVelocita = v.indici[Velocita];
    s.parita = voce(Parita), s.indiceParita = v.indici[Parita];
    s.bitDati = voce(BitDati), s.indiceBitDati = v.indici[BitDati];
    s.bitStop = voce(BitStop), s.indiceBitStop = v.indici[BitStop];
    s.handshake = voce(Handshake), s.indiceHandshake = v.indici[Handshake];
    s.is_stringa = v.presStringa;
    s.stringa = v.stringa;
    s.posizione = num(v.posizione);
    s.is_linea = v.lunghLinea;
    s.lunghezza = num(v.lunghezza);
    for (size_t c = 0; c < kCampi; ++c) s.campi[c] = {num(v.inizi[c]), num(v.lunghezze[c])};
    // This one stays text but is brought to a plain number first: "007 x" is stored as "7".
    s.righeDati = n(valoreNumerico(v.righeDati));
    s.is_fineriga = v.fineRiga;
    s.c_fineriga = v.codiciFine;
    s.is_timeout = v.timeout;
    s.s_timeout = num(v.millisecondi);
    s.bufferRicezione = num(v.buffer);
    s.telefonate = v.registra[0];
    s.connessioni = v.registra[1];
    s.interruzioni = v.registra[2];
    s.controllaData = v.controllaData;
    return s;
}

// Returns an empty string when both files were written, otherwise a message for the user naming
// the file that failed.
std::string salva(const Percorsi& p, const Valori& v) {
    auto scrivi = [](const FileTelefonia& f, auto&& fai) -> std::string {
        try {
            // Thrown inside the try on purpose: a missing path ends in the same message as a
            // failed write.
            if (f.percorso.empty()) throw files::Error(52, "nome non valido");
            fai(f.percorso);
            return {};
        } catch (const std::exception& e) {
            return "Impossibile scrivere il file " + f.testo + " (" + e.what() + ")";
        }
    };
    const Impostazioni s = impostazioni(v);
    std::string errore = scrivi(p.ini, [&](const fs::path& f) { scriviImpostazioni(f, s); });
    // The state file is written only after the settings went through, so a failed save leaves it
    // as it was.
    if (errore.empty()) errore = scrivi(p.chk, [](const fs::path& f) { scriviStato(f, false); });
    return errore;
}

// "5/3/24" gives "05/03/2024"; "31/02/2024" and a year of three digits give no value. The fixed
// width is what momento and giornoSettimana count on when they cut by position.
std::optional<std::string> dataBreve(std::string_view testo) {
    const auto v = numeri(testo, "/-.", 3);
    if (!v || v->size() != 3) return std::nullopt;
    const int g = (*v)[0], m = (*v)[1];
    int a = (*v)[2];
    if (a < 100) a = anno4(a);
    else if (a < 1000 || a > 9999) return std::nullopt;
    if (!giornoValido(g, m, a)) return std::nullopt;
    char s[40];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", g % 100, m % 100, a);
    return std::string(s);
}

// Seconds may be left out: "9.5" gives "09:05:00". A single number is refused.
std::optional<std::string> oraBreve(std::string_view testo) {
    const auto v = numeri(testo, ":.", 3);
    if (!v || v->size() < 2) return std::nullopt;
    const int h = (*v)[0], m = (*v)[1], s = v->size() == 3 ? (*v)[2] : 0;
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    char t[40];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", h % 100, m % 100, s % 100);
    return std::string(t);
}

// Expects the forms made by dataBreve and oraBreve: "16/06/2025" and "09:05:00" give
// "250616090500". A date or time shorter than eight characters gives twelve zeros.
std::string momento(std::string_view data, std::string_view ora) {
    const std::string d(data), o(ora);
    if (d.size() < 8 || o.size() < 8) return std::string(12, '0');
    // The stamp keeps the year's last two digits, whether the box shows two or four.
    return d.substr(d.size() - 2, 2) + d.substr(3, 2) + d.substr(0, 2) + o.substr(0, 2) + o.substr(3, 2) +
           o.substr(6, 2);
}

std::string giornoSettimana(std::string_view data) {
    static const char* nomi[] = {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
    // Ten characters or more mean a four-digit year, fewer a two-digit one that anno4 completes.
    const size_t cifreAnno = data.size() >= 10 ? 4 : 2;
    if (!cifre(data, 0, 2) || !cifre(data, 3, 2) || !cifre(data, 6, cifreAnno)) return {};
    int g = std::stoi(std::string(data.substr(0, 2))), m = std::stoi(std::string(data.substr(3, 2)));
    int a = std::stoi(std::string(data.substr(6, cifreAnno)));
    if (cifreAnno == 2) a = anno4(a);
    // Zeller's rule counted from Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so that the leap day falls at its end. For
    // 16/06/2025: 2025 + 506 - 20 + 5 + 3 + 16 = 2535, which leaves 1 when divided by 7: Lunedì.
    if (m < 3) a -= 1;
    return nomi[(a + a / 4 - a / 100 + a / 400 + t[m - 1] + g) % 7];
}

namespace {

// The quoted item of a line, or the whole line when it holds none.
std::string_view testoDi(std::string_view riga) {
    // The result is a view into `riga`, which must outlive it. When the closing quote is missing,
    // the rest of the line is taken.
    if (riga.empty() || riga[0] != '"') return riga;
    const size_t q = riga.find('"', 1);
    return riga.substr(1, q == std::string_view::npos ? std::string_view::npos : q - 1);
}

bool entro(std::string_view testo, std::string_view da, std::string_view a) {
    // Stamps run from year to second in fixed widths, so text order is time order. Both ends of
    // the span belong to it, and what follows the twelfth character plays no part.
    const std::string_view t = testo.substr(0, 12);
    return t >= da && t <= a;
}

} // namespace

Voce voce(std::string riga) {
    Voce v;
    // The text is copied before `riga` is moved away; the other way round testoDi would look into
    // an emptied string.
    v.testo = std::string(testoDi(riga));
    v.riga = std::move(riga);
    return v;
}

std::vector<Voce> leggiRegistro(const fs::path& log) {
    std::vector<Voce> out;
    for (std::string& r : files::splitLines(files::readFile(log))) out.push_back(voce(std::move(r)));
    return out;
}

// Applies the same test as pulisci, so the entries marked for a span are the ones a cleaning of
// that span removes.
bool selezionata(const Voce& v, std::string_view da, std::string_view a) { return entro(v.testo, da, a); }

std::string dataOra(std::string_view t) {
    std::string s(t.substr(0, 12));
    // Padding to twelve characters keeps the substr calls below within the string for a short
    // line. "250616090500" becomes "16/06/25 ore 09.05.00".
    s.resize(12, ' ');
    return s.substr(4, 2) + "/" + s.substr(2, 2) + "/" + s.substr(0, 2) + " ore " + s.substr(6, 2) + "." +
           s.substr(8, 2) + "." + s.substr(10, 2);
}

namespace {

// Waits up to kAttesaLock and then throws, so a caller that gets a result holds the lock. It must
// keep the returned object for as long as it works on the log.
std::unique_ptr<files::NamedLock> presa(const fs::path& log) {
    auto lock = std::make_unique<files::NamedLock>(log.parent_path(), kLockRegistro);
    if (!lock->lock(kAttesaLock))
        throw files::Error(70, "Il registro " + files::fromPath(log) + " è occupato", log);
    return lock;
}

} // namespace

EsitoPulizia pulisci(const fs::path& log, std::string_view da, std::string_view a) {
    // Taken before the read: a line added to the log between reading and replacing it would
    // otherwise be lost.
    const auto lock = presa(log);
    EsitoPulizia e;
    const std::string tutto = files::readFile(log);
    std::string resta;
    resta.reserve(tutto.size());
    // Lines as splitLines cuts them (CR LF, CR or LF), looked at in place.
    const std::string_view v(tutto);
    for (size_t inizio = 0; inizio < v.size();) {
        const files::LineEnd fine = files::lineEnd(v, inizio);
        const std::string_view riga = v.substr(inizio, fine.end - inizio);
        // Moved on before the test below, since its `continue` would otherwise meet the same line
        // forever.
        inizio = fine.next;
        const std::string_view testo = testoDi(riga);
        if (entro(testo, da, a)) {
            // Counts the text of the removed lines without quotes or line ends, so it can be less
            // than the shrinkage of the file.
            e.liberati += testo.size();
            continue;
        }
        resta.append(riga);
        // Kept lines get CR LF whatever ended them before, the last one included.
        resta.append("\r\n");
    }
    files::AtomicFile copia(log);
    copia.write(resta);
    copia.commit();
    // Measured after the commit, so it is the size of the cleaned log.
    e.dimensione = files::length(log);
    return e;
}

unsigned long long eliminaRegistro(const fs::path& log) {
    const auto lock = presa(log);
    // The size has to be taken before the file is deleted; a log that does not exist gives 0 and
    // is no error.
    const unsigned long long n = files::exists(log) ? files::length(log) : 0;
    if (files::exists(log)) files::kill(log);
    return n;
}

} // namespace exchange_setup
