/*
 * Works out the expected cash of a period day by day and prints it as a register. The figures are
 * gathered in a map from day to amounts, to which each archive adds its share, and are then laid
 * out as text lines and handed on for writing and display. Dates arrive as dd/mm/yyyy and are
 * turned into yyyymmdd for the queries, where comparing text then follows the calendar.
 * Reservations have to be read before guests, because whether a guest's main account counts
 * depends on them.
 */
#include "programs/CashFlow/flusso.h"

#include "programs/till_common/importi.h"
#include "programs/till_common/lettura.h"

#include "archives/definitions.h"
#include "framework/print/day_register.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"

#include <unordered_map>

namespace cashflow {

namespace {

namespace A = archives;
using text::Currency;

constexpr const char kImporto[] = "#,##0.00";
// Must equal the width of the amount columns in registro().
constexpr size_t kCella = 12;
constexpr int kContoPrincipale = 1;  // NumeroConto of a guest's main account

const framework::print::Register& registro() {
    // Built once and shared. After the date, the titles must follow the order of the elements in
    // Figure, because celle() fills the columns by position.
    static const framework::print::Register r({{10, "DATA      "},
                                               {12, " In Hotel   "},
                                               {12, "Da Sospesi  "},
                                               {12, "Confermate  "},
                                               {12, "Opzionate   "},
                                               {12, "Scadenziario"},
                                               {12, "   TOTALE   "}});
    return r;
}

// Keeps Totale equal to the sum of the other columns: 40 in InHotel and 10 in DaSospesi give 50.
// Passing Totale itself as the column would add the amount twice.
void aggiungi(Figure& f, Colonna c, Currency importo) {
    f[c] += importo;
    f[Totale] += importo;
}

// The first reservation of each number among those with a room ending in the period: its
// kind, and whether its stay counts.
struct Prenotazione {
    std::string TipoPrenotazione;
    std::string Pagamento;
    // "S" in any case: the look-ups compare as the archives compare text.
    bool paga() const { return text::equalsNoCase(Pagamento, archives::kSi); }
};

// One object serves one reading: the amounts pile up in giorni_, so a second leggi() would count
// everything again.
class Lettura {
public:
    Lettura(const std::filesystem::path& folder, const std::string& dal, const std::string& al)
        : folder_(folder), periodo_{db::Value(dal), db::Value(al)} {}

    // Only the last two readings depend on each other; the first three just add amounts and could
    // run in any order.
    std::map<std::string, Figure> leggi() {
        documenti();
        sospesi();
        scadenze();
        prenotazioni();
        ospiti();
        return giorni_;
    }

private:
    // Puts the other values first and the two period bounds last, so a query that uses it must
    // have its date placeholders at the end. In documenti() the list becomes kSi, first day, last
    // day.
    std::vector<db::Value> periodoE(std::initializer_list<db::Value> altri) const {
        std::vector<db::Value> v(altri);
        v.insert(v.end(), periodo_.begin(), periodo_.end());
        return v;
    }
    // A day enters the map when it is first asked for. Callers therefore decide whether a row
    // counts before calling this, or days without figures would be created.
    Figure& giorno(db::Recordset& rs, const char* campo) { return giorni_[rs.value(campo).toText()]; }

    // In Hotel: the part paid at issue of the documents not cancelled, and the outside takings.
    void documenti() {
        // The same open archive serves both queries, since DatiFattura and Incassi are tables of
        // one file.
        till::Archivio fatture(A::file::Fatture, folder_);
        fatture.ogniRiga("SELECT DataEmissione, CorrPagato FROM DatiFattura WHERE Annullato <> ? AND CorrPagato > 0 "
                         "AND DataEmissione >= ? AND DataEmissione <= ?",
                         periodoE({db::Value(A::kSi)}), [&](db::Recordset& rs) {
            aggiungi(giorno(rs, "DataEmissione"), InHotel, till::importoDi(rs.value("CorrPagato")));
        });
        fatture.ogniRiga("SELECT DataEmissione, Importo FROM Incassi WHERE TipoDocumento = ? AND DataEmissione >= ? "
                         "AND DataEmissione <= ?",
                         periodoE({db::Value("ESTERNI")}), [&](db::Recordset& rs) {
            aggiungi(giorno(rs, "DataEmissione"), InHotel, till::importoDi(rs.value("Importo")));
        });
    }

    // Payments count on the day they were made, with no condition other than the period.
    void sospesi() {
        till::Archivio(A::file::Sospesi, folder_)
            .ogniRiga("SELECT DataPagamento, ImportoPagamento FROM Pagamenti WHERE DataPagamento >= ? AND "
                      "DataPagamento <= ?",
                      periodo_, [&](db::Recordset& rs) {
            aggiungi(giorno(rs, "DataPagamento"), DaSospesi, till::importoDi(rs.value("ImportoPagamento")));
        });
    }

    // What is not marked as paid counts on its due day.
    void scadenze() {
        till::Archivio(A::file::Scadenze, folder_)
            .ogniRiga("SELECT DataScadenza, Importo FROM Scheda_Scadenze WHERE Pagato <> ? AND DataScadenza >= ? AND "
                      "DataScadenza <= ?",
                      periodoE({db::Value(A::Scheda_Scadenze::kPagato)}), [&](db::Recordset& rs) {
            aggiungi(giorno(rs, "DataScadenza"), Scadenziario, till::importoDi(rs.value("Importo")));
        });
    }

    // The reservations with a room ending in the period, then each room line by itself.
    void prenotazioni() {
        // The room lines are in another file, which the inner query names. A reservation qualifies
        // as soon as one of its rooms ends in the period.
        till::Archivio(A::file::SchedaPrenotazione, folder_)
            .ogniRiga("SELECT NumeroPrenotazione, TipoPrenotazione, Pagamento FROM Scheda_Prenotazione WHERE "
                      "NumeroPrenotazione In (SELECT NumeroPrenotazione FROM Camere_Prenotazione In "
                      "'Camere_Prenotazione.mdb' WHERE DataPartenza >= ? AND DataPartenza <= ?)",
                      periodo_, [&](db::Recordset& rs) {
            const std::int32_t n = rs.value("NumeroPrenotazione").isNull() ? 0 : rs.value("NumeroPrenotazione").toLong();
            Prenotazione p{rs.value("TipoPrenotazione").toText(), rs.value("Pagamento").toText()};
            // emplace keeps the entry already there, so the first record of a number wins in each
            // map. If number 7 comes first without payment and then with "S", prime_ holds the
            // first record and paganti_ the second: the room lines of 7 count, while the main
            // accounts of its guests do not.
            prime_.emplace(n, p);
            if (p.paga()) paganti_.emplace(n, p);
        });
        till::Archivio(A::file::CamerePrenotazione, folder_)
            .ogniRiga("SELECT DataPartenza, NumeroPrenotazione, Totale FROM Camere_Prenotazione WHERE DataPartenza >= ? "
                      "AND DataPartenza <= ?",
                      periodo_, [&](db::Recordset& rs) {
            if (rs.value("NumeroPrenotazione").isNull()) return;
            auto p = paganti_.find(rs.value("NumeroPrenotazione").toLong());
            // Rooms of a reservation that is not marked for payment add nothing.
            if (p == paganti_.end()) return;
            const std::string& tipo = p->second.TipoPrenotazione;
            const Currency totale = till::importoDi(rs.value("Totale"));
            // Allotment stays are counted as confirmed. A kind that matches neither branch adds
            // nothing and creates no day.
            if (tipo == A::Scheda_Prenotazione::kConfermata || tipo == A::Scheda_Prenotazione::kSuAllotment)
                aggiungi(giorno(rs, "DataPartenza"), Confermate, totale);
            else if (tipo == A::Scheda_Prenotazione::kOpzione)
                aggiungi(giorno(rs, "DataPartenza"), Opzionate, totale);
        });
    }

    // In Hotel: the accounts of the guests in house who leave in the period; the main account
    // only when the stay counts.
    void ospiti() {
        struct Conti {
            Currency principale, extra;
        };
        // The accounts are summed per guest first, because the day and the reservation are known
        // only from the guest's own record, read in the second query. Both queries select guests
        // by the same condition and must be changed together.
        std::unordered_map<std::int32_t, Conti> conti;
        till::Archivio(A::file::ContoCliente, folder_)
            .ogniRiga("SELECT CodiceCliente, NumeroConto, Importo FROM Conto_Cliente WHERE CodiceCliente In (SELECT "
                      "NumeroProgressivo FROM Scheda_Cliente In 'Scheda_Cliente.mdb' WHERE Partito <> ? AND "
                      "DataPartenza >= ? AND DataPartenza <= ?)",
                      periodoE({db::Value(A::Scheda_Cliente::kPartito)}), [&](db::Recordset& rs) {
            if (rs.value("CodiceCliente").isNull() || rs.value("NumeroConto").isNull()) return;
            const int conto = rs.value("NumeroConto").toLong();
            Conti& c = conti[rs.value("CodiceCliente").toLong()];
            // Account 1 is the main one and higher numbers are extras; a number below 1 goes into
            // neither sum.
            if (conto == kContoPrincipale) c.principale += till::importoDi(rs.value("Importo"));
            else if (conto > kContoPrincipale) c.extra += till::importoDi(rs.value("Importo"));
        });
        till::Archivio(A::file::SchedaCliente, folder_)
            .ogniRiga("SELECT DataPartenza, NumeroPrenotazione, NumeroProgressivo FROM Scheda_Cliente WHERE Partito <> ? "
                      "AND DataPartenza >= ? AND DataPartenza <= ?",
                      periodoE({db::Value(A::Scheda_Cliente::kPartito)}), [&](db::Recordset& rs) {
            if (rs.value("NumeroProgressivo").isNull()) return;
            auto c = conti.find(rs.value("NumeroProgressivo").toLong());
            // A guest without account rows is left before giorno() is called, so no day is created
            // for them.
            if (c == conti.end()) return;
            // The main account counts unless a reservation found in prime_ says otherwise. A guest
            // with no reservation number, or whose reservation has no room ending in the period,
            // keeps it. With 200 on the main account and 35 of extras, a paying stay adds 235 and
            // a non-paying one only 35.
            bool principale = true;
            if (!rs.value("NumeroPrenotazione").isNull()) {
                auto p = prime_.find(rs.value("NumeroPrenotazione").toLong());
                principale = p == prime_.end() || p->second.paga();
            }
            Figure& f = giorno(rs, "DataPartenza");
            if (principale) aggiungi(f, InHotel, c->second.principale);
            aggiungi(f, InHotel, c->second.extra);
        });
    }

    // A reference, so the caller's path must outlive the object.
    const std::filesystem::path& folder_;
    std::vector<db::Value> periodo_;
    std::unordered_map<std::int32_t, Prenotazione> prime_, paganti_;
    std::map<std::string, Figure> giorni_;
};

// Gives the cells in the element order of Figure, total included, each made for a column of kCella
// characters.
std::vector<std::string> celle(const Figure& f) {
    std::vector<std::string> out;
    for (const Currency& c : f) out.push_back(till::cellaImporto(c, kCella, kImporto));
    return out;
}

} // namespace

std::map<std::string, Figure> figureFlusso(const std::filesystem::path& folder, const std::string& DataDal,
                                           const std::string& DataAl) {
    // The object lasts until the end of this statement and leggi() returns a copy of the map, so
    // nothing returned refers to it.
    return Lettura(folder, text::ddmmyyyyToYyyymmdd(DataDal), text::ddmmyyyyToYyyymmdd(DataAl)).leggi();
}

std::vector<std::string> righeFlusso(const std::map<std::string, Figure>& figure, const std::string& DataDal,
                                     const std::string& DataAl) {
    // The heading and the day range take the dates as typed, while the keys of `figure` are
    // yyyymmdd.
    return registro().dayReport<Figure>("STAMPA FLUSSO DI CASSA DAL " + DataDal + " AL " + DataAl, figure, DataDal, DataAl, celle);
}

void StampaFlusso(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                  const framework::print::PrintMenu& menu) {
    // All the figures are read and laid out before scriviEMostra is called, so an exception while
    // reading means it is never reached.
    till::scriviEMostra(folder, righeFlusso(figureFlusso(folder, DataDal, DataAl), DataDal, DataAl), menu);
}

} // namespace cashflow
