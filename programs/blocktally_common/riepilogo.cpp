/*
 * Reads the archives through a series of queries, counts rooms held and sold per type, month and
 * night, and lays the result out as fixed-width text lines. calcola hands the request to
 * Conteggio, which fills a single Riepilogo in place; its steps run in a fixed order because later
 * queries need the holder's code, the type slots and the lookup maps loaded by earlier ones.
 * Calendario cuts stays down to the nights of the run before they are counted. The period
 * functions turn the typed fields into the month list that calcola and righe both take.
 */
#include "programs/blocktally_common/riepilogo.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace blocktally {

namespace {

namespace A = archives;
namespace P = framework::print;

// Must match the table's columns, counting the vertical bar as one: a 6-wide type code plus 33
// cells of 4 is 6 + 132 = 138. A change to kRighe or to the cell width changes this too.
constexpr int kLarghezza = 138;

// An empty text gives false, which keeps the callers from handing std::stoi an empty string.
bool soloCifre(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Accepts 1000 to 9999 once outer blanks are trimmed. `campo` travels in the exception so that the
// desk can tell which field was refused.
int anno(const std::string& typed, int campo) {
    const std::string s = text::Trim(typed);
    if (s.size() != 4 || !soloCifre(s) || s[0] == '0')
        throw CampoRifiutato(campo, "Anno non valido: scrivere l'anno con quattro cifre (per esempio 2024).");
    return std::stoi(s);
}

int mese(const std::string& typed, int campo) {
    const std::string s = text::Trim(typed);
    // The length test keeps std::stoi within range; any text that fails the tests becomes 0 and is
    // refused below along with real numbers outside 1 to 12. "03" and "3" both give 3.
    const int m = soloCifre(s) && s.size() <= 2 ? std::stoi(s) : 0;
    if (m < 1 || m > 12) throw CampoRifiutato(campo, "Mese non valido: scrivere un numero da 1 a 12.");
    return m;
}

// Null columns read as empty text here and as 0 in numero, so the row handlers need no null test
// of their own unless null must be told apart.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// Adds in 64 bits and checks before storing, so an overflow leaves `a` as it was and stops the
// report instead of wrapping to a false count.
void aggiungi(std::int32_t& a, std::int64_t b) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s > std::numeric_limits<std::int32_t>::max() || s < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("Conteggio fuori misura: il riepilogo non può essere calcolato.");
    a = static_cast<std::int32_t>(s);
}

// The nights of the run: the days from the first of its first month to the last of its last.
class Calendario {
public:
    // Relies on the months being consecutive, since just the first and the last set the bounds.
    // With no months the two dates keep their defaults, so callers test vuoto() before using them.
    explicit Calendario(const std::vector<Mese>& mesi) {
        if (mesi.empty()) return;
        primo_ = *text::Date::fromParts(mesi.front().anno, mesi.front().mese, 1);
        const Mese& u = mesi.back();
        ultimo_ = *text::Date::fromParts(u.anno, u.mese, text::daysInMonth(u.anno, u.mese));
        for (text::Date d = primo_; d <= ultimo_; d = d.addDays(1)) giorni_.push_back({d.month(), d.day()});
    }
    bool vuoto() const { return giorni_.empty(); }
    std::string primo() const { return text::toYyyymmdd(primo_); }
    std::string ultimo() const { return text::toYyyymmdd(ultimo_); }
    // Each night from `arrivo` up to the day before `partenza` that lies in the run.
    void notti(const text::Date& arrivo, const text::Date& partenza,
               const std::function<void(int mese, int giorno)>& notte) const {
        // A night's index in giorni_ is its day number minus that of the first night. The stay is
        // clamped to the run at both ends and the departure day is left out. For a run of March
        // 2024, a stay from 30 March to 2 April is cut at 1 April and yields the nights of the
        // 30th and 31st.
        const long base = primo_.dayNumber();
        const long da = std::max(arrivo.dayNumber(), base);
        const long a = std::min(partenza.dayNumber(), base + static_cast<long>(giorni_.size()));
        for (long n = da; n < a; ++n) {
            const auto& g = giorni_[static_cast<size_t>(n - base)];
            notte(g.first, g.second);
        }
    }
    // Nights of the stay that lie in the run.
    long quante(const text::Date& arrivo, const text::Date& partenza) const {
        const long base = primo_.dayNumber();
        const long da = std::max(arrivo.dayNumber(), base);
        const long a = std::min(partenza.dayNumber(), base + static_cast<long>(giorni_.size()));
        // A stay wholly before or after the run has its clamped end at or before its clamped
        // start, and counts 0 rather than a negative number.
        return a > da ? a - da : 0;
    }

private:
    text::Date primo_, ultimo_;
    // Month and day of each night in date order, without gaps; the index arithmetic in notti
    // depends on that.
    std::vector<std::pair<int, int>> giorni_;
};

class Conteggio {
public:
    // Keeps references to the request, the folder and the result, so all three must outlive this
    // object. calcola uses it as a temporary within one statement.
    Conteggio(const Richiesta& r, const std::filesystem::path& folder, Riepilogo& s)
        : r_(r), folder_(folder), s_(s), calendario_(r.mesi) {}

    // titolare settles the code bound by the later queries, and tipi the slots that slot()
    // searches. sostituzioni must precede venduteDaPrenotazioni, while camere and prenotazioniD
    // must precede ospiti. The share comes last, from the finished totals. An empty period stops
    // after the name and the room types, before anything asks the calendar or the month list for a
    // first or last entry.
    void esegui() {
        titolare();
        tipi();
        if (calendario_.vuoto()) return;
        sostituzioni();
        camere();
        allotment();
        venduteDaPrenotazioni();
        if (!r_.extra) prenotazioniD();
        ospiti(A::file::SchedaCliente, "DataPartenza", A::file::DittaIntestataria);
        ospiti(A::file::SchedaStoricoClienti, "DataPartenzaReale", A::file::DittaStoricoClienti);
        s_.quota = quota(s_.vendute, s_.allotment);
    }

private:
    // Runs one query and passes its rows to `riga` one at a time. The values fill the question
    // marks by position, so their order must follow the SQL text, including any part appended to
    // it.
    void ogni(const char* file, const std::string& sql, const std::vector<db::Value>& valori,
              const std::function<void(db::Recordset&)>& riga) {
        db::Database d = db::Database::open(file, folder_, true);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, valori);
        for (; !rs.eof(); rs.moveNext()) riga(rs);
    }

    // A bad date ends the whole calculation with the archive's name, rather than dropping the row
    // and leaving the totals short.
    text::Date data(const db::Value& v, const char* file) const {
        const std::string t = testo(v);
        if (auto d = text::parseYyyymmdd(t)) return *d;
        throw std::runtime_error("Data non valida (\"" + t + "\") nell'archivio " + file + ".");
    }

    // "CodiceDitta = K" or "CodiceAgenzia = K" of the reservation headers of the hotel.
    std::string intestazioni(const std::string& tipi) const {
        // Adds two question marks, the hotel and then the holder's code, so callers put those two
        // values last in their list. `tipi` is applied to the header here as well as to the room
        // line in the outer query.
        return " and NumeroPrenotazione In (Select NumeroPrenotazione From Scheda_Prenotazione In "
               "'scheda_prenotazione.mdb' Where NumeroHotel = ? and " +
               tipi + (r_.titolare == Titolare::Ditta ? " and CodiceDitta = ?)" : " and CodiceAgenzia = ?)");
    }

    void titolare() {
        const bool ditta = r_.titolare == Titolare::Ditta;
        ogni(ditta ? A::file::DitteAbituali : A::file::AgenzieAbituali,
             std::string("Select Codice, RagioneSociale From ") + (ditta ? "DitteAbituali" : "AgenzieAbituali") +
                 " Where NumeroHotel = ? and Codice = ?",
             {db::Value(r_.hotel), db::Value(r_.codice)}, [&](db::Recordset& rs) {
                 // The first row found wins; further rows with the same code are ignored.
                 if (trovato_) return;
                 trovato_ = true;
                 s_.codice = numero(rs.field(0).value());
                 s_.nome = testo(rs.field(1).value());
             });
        // The later queries bind s_.codice, not the requested code, so they run with 0 when the
        // holder is not found.
        if (!trovato_) s_.codice = 0;
    }

    void tipi() {
        ogni(A::file::TipiCamere,
             "Select Sigla, Quantita From TipiCamere where Tipologia = 'C' and NumeroHotel = ? and Sigla > '' "
             "Order by Sigla",
             {db::Value(r_.hotel)}, [&](db::Recordset& rs) {
                 // Types past the nineteenth get no slot. Without this stop, the twentieth would
                 // write into kTot, the totals' slot.
                 if (s_.sigle.size() >= static_cast<size_t>(kTipi)) return;
                 const int slot = static_cast<int>(s_.sigle.size());
                 s_.sigle.push_back(testo(rs.field(0).value()));
                 const std::int32_t q = numero(rs.field(1).value());
                 // The number of rooms does not depend on the period, so it goes into row 1 of all
                 // twelve months; righe later picks the months it prints.
                 for (int m = 1; m <= 12; ++m) {
                     s_.conti[m][1][slot] = q;
                     aggiungi(s_.conti[m][1][kTot], q);
                 }
             });
    }

    // The links of lines booked as one type to the allotment's type: the first row of each.
    void sostituzioni() {
        const std::filesystem::path base = folder_.empty() ? files::archivesFolder() : folder_;
        // This archive may be absent, so its presence is tested first; opening it through ogni
        // would otherwise be the first sign that it is missing.
        if (!std::filesystem::exists(files::resolve(base, A::file::RifAllotPrenotazione))) return;
        ogni(A::file::RifAllotPrenotazione,
             "Select NumeroPrenotazione, TipoCameraPre, NumeroCamera, TipoCameraAll From RifAllot_Prenotazione "
             "Where NumeroHotel = ?",
             {db::Value(r_.hotel)}, [&](db::Recordset& rs) {
                 // A link lacking any part of its key cannot be matched to a room line and is
                 // passed over.
                 if (rs.field(0).value().isNull() || rs.field(1).value().isNull() || rs.field(2).value().isNull())
                     return;
                 // try_emplace leaves an existing entry alone, which is what makes the first row
                 // win.
                 sostituto_.try_emplace(chiave(numero(rs.field(0).value()), testo(rs.field(1).value()),
                                               testo(rs.field(2).value())),
                                        testo(rs.field(3).value()));
             });
    }
    // The zero characters keep the parts apart: type "A" with room "12" and type "A1" with room
    // "2" would otherwise both end in "A12". Upper case makes the match ignore letter case, so
    // both storing and looking up must go through here.
    static std::string chiave(std::int32_t prenotazione, const std::string& tipo, const std::string& camera) {
        return std::to_string(prenotazione) + '\0' + text::upper(tipo) + '\0' + text::upper(camera);
    }

    // The hotel's rooms and their types, the first row of each room.
    void camere() {
        ogni(A::file::NumeriCamere, "Select NumeroCamera, TipoCamera From NumeriCamere Where NumeroHotel = ?",
             {db::Value(r_.hotel)}, [&](db::Recordset& rs) {
                 tipoCamera_.try_emplace(text::upper(testo(rs.field(0).value())), testo(rs.field(1).value()));
             });
    }

    // Compares exactly, letter case and blanks included. -1 means the type is not counted, and
    // callers must test for it before using it as an index.
    int slot(const std::string& tipo) const {
        for (size_t i = 0; i < s_.sigle.size(); ++i)
            if (s_.sigle[i] == tipo) return static_cast<int>(i);
        return -1;
    }

    // Fills two different measures: s_.allotment in room-nights, and row 2 of each month in rooms.
    // The date conditions pick lines that overlap the run, with the departure day not counting as
    // a night.
    void allotment() {
        ogni(A::file::CamerePrenotazione,
             "Select TipoCamera, QuantitàCamere, DataArrivo, DataPartenza From Camere_Prenotazione where "
             "NumeroHotel = ? and TipoPrenotazione = 'R' and DataArrivo <= ? and DataPartenza > ? and "
             "NumeroPrenotazione > 0" +
                 intestazioni("TipoPrenotazione = 'R'"),
             {db::Value(r_.hotel), db::Value(calendario_.ultimo()), db::Value(calendario_.primo()),
              db::Value(r_.hotel), db::Value(s_.codice)},
             [&](db::Recordset& rs) {
                 const std::int32_t q = numero(rs.field(1).value());
                 const text::Date da = data(rs.field(2).value(), A::file::CamerePrenotazione);
                 const text::Date a = data(rs.field(3).value(), A::file::CamerePrenotazione);
                 // Added before the type is looked up, so a line of an uncounted or null type
                 // still enters this total, though it appears in no month's row. The product is
                 // formed in 64 bits so that aggiungi can check it.
                 aggiungi(s_.allotment, static_cast<std::int64_t>(q) * calendario_.quante(da, a));
                 // The rooms held in each month the line has a night of.
                 const int t = rs.field(0).value().isNull() ? -1 : slot(testo(rs.field(0).value()));
                 if (t < 0) return;
                 for (const Mese& m : r_.mesi) {
                     const text::Date inizio = *text::Date::fromParts(m.anno, m.mese, 1);
                     const text::Date fine = inizio.addDays(text::daysInMonth(m.anno, m.mese));
                     // `fine` is the first day of the next month. A line of 5 rooms from 30 April
                     // to 1 May adds 5 to April and nothing to May, because its departure is not
                     // after 1 May.
                     if (da < fine && a > inizio) {
                         aggiungi(s_.conti[m.mese][2][t], q);
                         aggiungi(s_.conti[m.mese][2][kTot], q);
                     }
                 }
             });
    }

    // Shared by room lines and guests, so both follow the same night rule. Day g lies in row g +
    // 2: 2 rooms from 30 March to 1 April add 2 to rows 32 and 33 of March and 4 to s_.vendute. A
    // type without a slot adds nothing, not even to the total.
    void vendi(int t, std::int32_t q, const text::Date& da, const text::Date& a) {
        if (t < 0) return;
        calendario_.notti(da, a, [&](int m, int g) {
            aggiungi(s_.conti[m][g + 2][t], q);
            aggiungi(s_.conti[m][g + 2][kTot], q);
            aggiungi(s_.vendute, q);
        });
    }

    void venduteDaPrenotazioni() {
        // The brackets matter: the text is joined to other conditions with "and", which binds
        // tighter than "or" in SQL.
        const std::string tipi = r_.extra ? "(TipoPrenotazione = 'D' or TipoPrenotazione = 'C')" : "TipoPrenotazione = 'D'";
        ogni(A::file::CamerePrenotazione,
             "Select NumeroPrenotazione, TipoCamera, NumeroCamera, QuantitàCamere, DataArrivo, DataPartenza From "
             "Camere_Prenotazione where NumeroHotel = ? and " +
                 tipi +
                 " and DataArrivo <= ? and DataPartenza > ? and NumeroPersone > 0 and NumeroPrenotazione > 0" +
                 intestazioni(tipi),
             {db::Value(r_.hotel), db::Value(calendario_.ultimo()), db::Value(calendario_.primo()),
              db::Value(r_.hotel), db::Value(s_.codice)},
             [&](db::Recordset& rs) {
                 std::string tipo = testo(rs.field(1).value());
                 // The key uses the type as stored, just as sostituzioni built it; blanks are
                 // trimmed afterwards, when the slot is sought.
                 auto s = sostituto_.find(
                     chiave(numero(rs.field(0).value()), tipo, testo(rs.field(2).value())));
                 if (s != sostituto_.end()) tipo = s->second;
                 vendi(slot(text::Trim(tipo)), numero(rs.field(3).value()),
                       data(rs.field(4).value(), A::file::CamerePrenotazione),
                       data(rs.field(5).value(), A::file::CamerePrenotazione));
             });
    }

    // The reservations with a line drawn on an allotment in the run's calendar years: without
    // extras only their guests count.
    void prenotazioniD() {
        // front() and back() need at least one month, which the early return in esegui ensures.
        // The bounds are texts in yyyymmdd form, whose alphabetical order is also date order.
        const std::string Y1 = std::to_string(r_.mesi.front().anno), Y2 = std::to_string(r_.mesi.back().anno);
        // Takes in the whole hotel regardless of holder; the query in ospiti narrows the guests to
        // the holder.
        ogni(A::file::CamerePrenotazione,
             "Select NumeroPrenotazione From Camere_Prenotazione where NumeroHotel = ? and TipoPrenotazione = 'D' "
             "and DataArrivo <= ? and DataPartenza > ?",
             {db::Value(r_.hotel), db::Value(Y2 + "1231"), db::Value(Y1 + "0101")},
             [&](db::Recordset& rs) { conD_.insert(numero(rs.field(0).value())); });
    }

    // Serves both guest archives, which share the table name but differ in the departure column
    // and in the file of company holders. NumeroComponente = 1 takes one row of a party, so that
    // its room is sold once and not once per person.
    void ospiti(const char* file, const char* partenza, const char* intestatari) {
        const bool ditta = r_.titolare == Titolare::Ditta;
        ogni(file,
             std::string("Select NumeroCamera, DataArrivo, ") + partenza +
                 ", NumeroPrenotazione From Scheda_Cliente where NumeroHotel = ? and NumeroHotel > 0 and "
                 "NumeroComponente = 1 and DataArrivo <= ? and " +
                 partenza + " > ?" +
                 (ditta ? std::string(" and NumeroProgressivo In (Select CodiceCliente From Ditta_Intestataria In '") +
                              intestatari + "' Where NumeroHotel = ? and CodiceDittaAbituale = ?)"
                        : std::string(" and CodiceAgenzia = ?")),
             ditta ? std::vector<db::Value>{db::Value(r_.hotel), db::Value(calendario_.ultimo()),
                                            db::Value(calendario_.primo()), db::Value(r_.hotel), db::Value(s_.codice)}
                   : std::vector<db::Value>{db::Value(r_.hotel), db::Value(calendario_.ultimo()),
                                            db::Value(calendario_.primo()), db::Value(s_.codice)},
             [&](db::Recordset& rs) {
                 if (!r_.extra && !conD_.count(numero(rs.field(3).value()))) return;
                 auto c = tipoCamera_.find(text::upper(testo(rs.field(0).value())));
                 // A room missing from the hotel's list gets a placeholder type. Unless a counted
                 // type bears that very code, slot gives -1 and the stay is not counted.
                 const std::string tipo = c == tipoCamera_.end() ? std::string("???") : c->second;
                 vendi(slot(text::Trim(tipo)), 1, data(rs.field(1).value(), file), data(rs.field(2).value(), file));
             });
    }

    // Returns 0 without an allotment, which also avoids dividing by zero. With 37 sold of 120 the
    // quotient is about 30.8333, times 100 rounds to 3083, and the result is 30.83. It passes 100
    // when more is sold than held.
    static double quota(std::int32_t vendute, std::int32_t allotment) {
        if (allotment < 1) return 0;
        const float q = static_cast<float>(vendute) / static_cast<float>(allotment) * 100.0f;
        return std::round(static_cast<double>(q) * 100.0) / 100.0;
    }

    const Richiesta& r_;
    const std::filesystem::path& folder_;
    Riepilogo& s_;
    Calendario calendario_;
    bool trovato_ = false;
    // From reservation, booked type and room, joined by chiave, to the allotment's type.
    std::unordered_map<std::string, std::string> sostituto_;
    // From the room number in upper case to its type, as stored.
    std::unordered_map<std::string, std::string> tipoCamera_;
    // Reservation numbers that ospiti lets through without extras; left unfilled when extras are
    // included.
    std::unordered_set<std::int32_t> conD_;
};

// One table cell: three columns and the bar. Blank zeros keep the type rows readable, while the
// total rows show them.
std::string cella(std::int64_t n, bool zeroVuoto) { return P::figure(zeroVuoto && n == 0 ? std::string() : std::to_string(n), 3) + P::box::V; }

} // namespace

std::vector<Mese> mesiDelPeriodo(const std::string& Y1, const std::string& M1, const std::string& Y2,
                                 const std::string& M2) {
    // The fields are checked from left to right, so the first bad one is the one reported.
    const int a1 = anno(Y1, 0), m1 = mese(M1, 1), a2 = anno(Y2, 2), m2 = mese(M2, 3);
    const int quanti = (a2 - a1) * 12 + (m2 - m1) + 1;
    // Conti is indexed by month number without the year, so a thirteenth month would share its
    // counts with the first.
    if (quanti > 12) throw CampoRifiutato(2, "Il periodo non può superare i 12 mesi.");
    std::vector<Mese> out;
    // Counts months from zero so that the division carries the year. From 11/2023 to 2/2024,
    // `quanti` is 12 - 9 + 1 = 4, and the steps 10, 11, 12, 13 give 11/2023, 12/2023, 1/2024,
    // 2/2024. A start after the end makes `quanti` zero or less, and the list stays empty.
    for (int i = 0; i < quanti; ++i) out.push_back({a1 + (m1 - 1 + i) / 12, (m1 - 1 + i) % 12 + 1});
    return out;
}

std::vector<Mese> mesiDellAnno(const std::string& Y) {
    const int a = anno(Y, 0);
    std::vector<Mese> out;
    for (int m = 1; m <= 12; ++m) out.push_back({a, m});
    return out;
}

std::optional<std::int32_t> numeroIniziale(const std::string& t) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::int64_t n = 0;
    size_t cifre = 0;
    // Stops after nine digits, so the largest value is 999999999 and the cast to 32 bits cannot
    // overflow.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && cifre < 9; ++i, ++cifre) n = n * 10 + (t[i] - '0');
    if (cifre == 0) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

Riepilogo calcola(const Richiesta& r, const std::filesystem::path& folder) {
    Riepilogo s;
    Conteggio(r, folder, s).esegui();
    return s;
}

std::string intestazionePeriodo(const std::string& nome, const std::string& Y1, const std::string& M1,
                                const std::string& Y2, const std::string& M2) {
    return nome + "       Periodo dal " + M1 + "/" + Y1 + " al " + M2 + "/" + Y2;
}

std::string intestazioneAnno(const std::string& nome, const std::string& Y) { return nome + "       Anno : " + Y; }

std::vector<std::string> righe(const Riepilogo& s, const std::vector<Mese>& mesi, const std::string& intestazione) {
    static const char* const nomi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const std::string tratto(kLarghezza, '-');
    const std::string dieci(10, ' ');
    std::vector<std::string> out{"", std::string(40, ' ') + intestazione, "", dieci, ""};
    out.push_back(" Totale Camere in Allotment : " + text::Format(s.allotment, "#,###,##0"));
    out.push_back(" Totale Camere Vendute      : " + text::Format(s.vendute, "#,###,##0") + "     " +
                  text::Format(s.quota, "##0.00") + " %");
    out.push_back(" Totale Camere non Vendute  : " + text::Format(s.nonVendute(), "#,###,##0"));
    out.insert(out.end(), {"", dieci, ""});

    // The first heading spans the 6 columns of the type code and the 3 of the room count, and the
    // blank one stands over the allotment, so day 1 begins at row 3 of the counts.
    std::string testata = std::string("Tipo cam.") + P::box::V + "   " + P::box::V;
    for (int g = 1; g <= 31; ++g) testata += text::padLeft(std::to_string(g), 3) + P::box::V;

    for (const Mese& m : mesi) {
        const auto& c = s.conti[m.mese];
        // The month must lie in 1 to 12, as both period functions guarantee; it indexes the names
        // here and the counts above.
        out.push_back(nomi[m.mese - 1]);
        out.insert(out.end(), {tratto, testata, tratto});
        const auto riga = [&](const std::string& sigla, int slot, bool zeroVuoto) {
            // Cut and padded to 6 columns, so a longer code cannot push the cells out of line.
            std::string l = text::padRight(sigla.substr(0, 6), 6);
            for (int r = 1; r <= kRighe; ++r) l += cella(c[r][slot], zeroVuoto);
            out.push_back(l);
        };
        for (size_t t = 0; t < s.sigle.size(); ++t) riga(s.sigle[t], static_cast<int>(t), true);
        out.push_back(tratto);
        riga(kSiglaTotale, kTot, false);
        out.push_back(tratto);
        // The blank start takes the place of the code, rooms and allotment columns, which keeps
        // the days under their headings. Each figure is the month's allotment total minus the
        // rooms sold that night: 10 held and 7 sold give 3, while 12 sold give -2.
        std::string residuo = std::string(9, ' ') + P::box::V + "   " + P::box::V;
        for (int g = 1; g <= 31; ++g)
            residuo += cella(static_cast<std::int64_t>(c[2][kTot]) - c[g + 2][kTot], false);
        out.push_back(residuo);
        out.insert(out.end(), {tratto, "", ""});
    }
    return out;
}

} // namespace blocktally
