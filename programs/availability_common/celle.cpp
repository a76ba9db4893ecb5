/*
 * Builds and reads the fixed-width texts of the availability tables, splits date ranges by month
 * and picks the colour of a cell. Numbers that do not fit their field, and dates that are not real
 * days, come back as an empty optional, so the caller must test before it writes. A stay goes from
 * archive text through giornoArchivio to notti, which leaves the splitting to tratti; chiaveMese
 * makes a key from a year, a month and a code. Only Etichetta keeps state between calls, and only
 * cercaColore reads a database.
 */
#include "programs/availability_common/celle.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cstdio>

namespace disponibilita {

namespace {

// `cifre` must not be longer than `larghezza`: the subtraction is unsigned and would wrap to a
// huge length, so both callers check the range first.
std::string allineato(const std::string& cifre, int larghezza, bool aDestra) {
    const std::string blanks(larghezza - cifre.size(), ' ');
    return aDestra ? blanks + cifre : cifre + blanks;
}

std::optional<std::string> codice(long numero, bool aDestra) {
    if (numero < 0 || numero > 99999) return std::nullopt;
    return allineato(std::to_string(numero), kLarghezzaCodice, aDestra);
}

} // namespace

std::optional<std::string> cellaContatore(long valore) {
    if (valore < kContatoreMinimo || valore > kContatoreMassimo) return std::nullopt;
    return allineato(std::to_string(valore), kLarghezzaContatore, true);
}

long leggiContatore(std::string_view cella) {
    // The test is negated so that a NaN fails it too, and it comes before the cast because
    // converting an out-of-range double to long is undefined.
    const double v = text::Val(cella);
    // Five characters cannot spell more than this; anything else is not a counter.
    if (!(v > -100000.0 && v < 1000000.0)) return 0;
    return static_cast<long>(v);
}

std::optional<std::string> codiceDestra(long numero) { return codice(numero, true); }
std::optional<std::string> codiceSinistra(long numero) { return codice(numero, false); }

std::string componente(int valore) {
    char out[8];
    // Clamping keeps the text at three digits: 7 gives "007", 300 gives "255", -5 gives "000".
    std::snprintf(out, sizeof out, "%03d", std::clamp(valore, 0, 255));
    return out;
}

Cella cellaTolta() {
    Cella c;
    c.Codice = kCodiceTolto;
    c.Cliente = "   ";
    return c;
}

std::string chiaveMese(int anno, int mese, std::string_view codice) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d%02d", anno, mese);
    // Trimming drops the code's padding, so the key does not depend on its alignment: 2024, 3 and
    // "  12" give "20240312".
    return out + text::Trim(codice);
}

Etichetta::Etichetta(std::string testo, std::optional<std::string> seguito)
    : testo_(std::move(testo)), seguito_(std::move(seguito)) {}

// Each call returns the next slice, padded with blanks, and moves on. With slices of three,
// "ROSSI" gives "ROS", "SI ", then starts again at "ROS", or goes on with `seguito_`, which
// repeats from there. An empty text gives a blank slice.
std::string Etichetta::prossima() {
    std::string fetta = posizione_ < testo_.size() ? testo_.substr(posizione_, kLarghezzaNome) : std::string();
    fetta.resize(kLarghezzaNome, ' ');
    posizione_ += kLarghezzaNome;
    if (posizione_ >= testo_.size()) {
        posizione_ = 0;
        if (seguito_) testo_ = *seguito_;
    }
    return fetta;
}

std::optional<Giorno> giornoArchivio(std::string_view s) {
    if (s.size() != 8) return std::nullopt;
    // Digits only, so the std::stoi calls below cannot throw.
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    // The dd/mm/yyyy form through the date boxes' own check, so both accept the same days.
    std::string box = std::string(s.substr(6, 2)) + "/" + std::string(s.substr(4, 2)) + "/" + std::string(s.substr(0, 4));
    if (framework::ControllaData(box) != 1) return std::nullopt;
    Giorno g;
    g.anno = std::stoi(std::string(s.substr(0, 4)));
    g.mese = std::stoi(std::string(s.substr(4, 2)));
    g.giorno = std::stoi(std::string(s.substr(6, 2)));
    return g;
}

std::string testoArchivio(Giorno g) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d%02d%02d", g.anno, g.mese, g.giorno);
    return out;
}

int giorniMese(int anno, int mese) {
    static constexpr int kLunghezze[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mese == 2) return framework::Bisestile(anno) ? 29 : 28;
    // `mese` must be 1 to 12; it indexes the table unchecked.
    return kLunghezze[mese - 1];
}

Giorno giornoPrima(Giorno g) {
    if (g.giorno > 1) return {g.anno, g.mese, g.giorno - 1};
    if (g.mese > 1) return {g.anno, g.mese - 1, giorniMese(g.anno, g.mese - 1)};
    return {g.anno - 1, 12, 31};
}

Giorno giornoDopo(Giorno g) {
    if (g.giorno < giorniMese(g.anno, g.mese)) return {g.anno, g.mese, g.giorno + 1};
    if (g.mese < 12) return {g.anno, g.mese + 1, 1};
    return {g.anno + 1, 1, 1};
}

std::vector<Tratto> tratti(Giorno primo, Giorno ultimo) {
    std::vector<Tratto> out;
    // Needed for the loop to end: it stops only on reaching the month of `ultimo`, which a
    // reversed range would never meet.
    if (ultimo < primo) return out;
    int anno = primo.anno, mese = primo.mese, dal = primo.giorno;
    for (;;) {
        const bool finale = anno == ultimo.anno && mese == ultimo.mese;
        // Both ends are included: 28 January to 3 March 2024 gives 28-31, 1-29 and 1-3.
        out.push_back({anno, mese, dal, finale ? ultimo.giorno : giorniMese(anno, mese)});
        if (finale) return out;
        dal = 1;
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
}

// The departure day is not a night: 30 January to 2 February gives 30-31 January and 1 February.
// Arrival and departure on one day give no stretch.
std::vector<Tratto> notti(Giorno arrivo, Giorno partenza) {
    if (!(arrivo < partenza)) return {};
    return tratti(arrivo, giornoPrima(partenza));
}

Colore cercaColore(db::Database& colori, int hotel, std::string_view Tipo, const std::optional<Titolare>& titolare,
                   Colore fisso) {
    namespace C = archives::Colori;
    db::Recordset rs = colori.openRecordset("SELECT * FROM Colori WHERE NumeroHotel = ? AND Tipo = ?",
                                            db::RecordsetType::Snapshot,
                                            {db::Value::integer(static_cast<int16_t>(hotel)), db::Value(std::string(Tipo))});
    std::optional<Colore> proprio, generale;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string utente = text::Trim(rs.value(C::Utente).toText());
        const long codice = rs.value(C::Codice).toLong();
        const Colore c{rs.value(C::Rosso).toInt(), rs.value(C::Verde).toInt(), rs.value(C::Blu).toInt()};
        // The first matching row wins, and the scan goes on after a general row because the
        // holder's own may follow it.
        if (titolare && !proprio && text::equalsNoCase(utente, titolare->Utente) && codice == titolare->Codice)
            proprio = c;
        if (!generale && utente.empty() && codice == 0) generale = c;
    }
    return proprio ? *proprio : generale ? *generale : fisso;
}

} // namespace disponibilita
