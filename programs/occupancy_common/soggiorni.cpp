/*
 * Reads bookings, guest cards and board arrangements, and walks the stays day by day, calling back
 * for each day. Booking rows go from leggiRigheCamere to percorriRighe; cards go from leggiSchede
 * to percorriSchede, together with the Arrangiamenti loaded for their clients. Both walks rest on
 * percorriGiorni. Dates stay texts in yyyymmdd form, whose alphabetical order is also the order of
 * time, and the queries and sorts rely on that. The readers pick stays that touch a period, but
 * the walks cover each stay whole.
 */
#include "programs/occupancy_common/soggiorni.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <algorithm>

namespace occupancy {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;
namespace NA = archives::NomiArrangiamenti;

db::Recordset leggi(db::Database& d, const std::string& sql, const std::vector<db::Value>& params) {
    return d.openRecordset(sql, db::RecordsetType::Snapshot, params);
}

// Null numbers read as 0 and null texts as empty, so the rows built below need no null state of
// their own.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// Codes and rooms match as the archives compare text: without case.
std::string chiave(std::string_view s) { return text::upper(text::Trim(std::string(s))); }

} // namespace

// The type is compared exactly as stored, with neither trimming nor case folding, unlike the codes
// that go through chiave. Two spellings of half board share position 1, and an unknown type has no
// position.
std::optional<size_t> pianoDaTipo(std::string_view tipo) {
    if (tipo == NA::kCameraColazione) return 0;
    if (tipo == NA::kMezzaPensione || tipo == NA::kMezzaPensione1) return 1;
    if (tipo == NA::kPensioneCompleta) return 2;
    return std::nullopt;
}

// `conAI` is fixed when the object is built, because aggiungi uses it to translate each type as it
// comes in.
PianiArrangiamento PianiArrangiamento::carica(const fs::path& folder, int hotel, bool conAI) {
    PianiArrangiamento p(conAI);
    framework::readArchive(folder, F::Arrangiamenti, [&](db::Database& d) {
        for (db::Recordset rs = leggi(d, "SELECT Sigla, Tipo FROM NomiArrangiamenti WHERE NumeroHotel = ?",
                                      {db::Value(hotel)});
             !rs.eof(); rs.moveNext())
            p.aggiungi(testo(rs.value("Sigla")), testo(rs.value("Tipo")));
    });
    return p;
}

void PianiArrangiamento::aggiungi(std::string_view sigla, std::string_view tipo) {
    // The first row of a code stays, even when its type has no plan. Codes are stored trimmed and
    // in upper case, so " bb" and "BB" are one key.
    piani_.try_emplace(chiave(sigla), conAI_ ? pianoConAI(tipo) : pianoDaTipo(tipo));
}

// No value means either that the code is unknown or that its type belongs to no plan; the caller
// cannot tell the two apart.
std::optional<size_t> PianiArrangiamento::di(std::string_view sigla) const {
    auto it = piani_.find(chiave(sigla));
    return it == piani_.end() ? std::nullopt : it->second;
}

// Adds up the quantities written on the room types instead of counting single rooms; a null
// quantity adds 0.
int CapacitaCamere(const fs::path& folder, int hotel) {
    int r = 0;
    framework::readArchive(folder, F::TipiCamere, [&](db::Database& d) {
        for (db::Recordset rs = leggi(d, "SELECT Quantita FROM TipiCamere WHERE NumeroHotel = ? AND Tipologia = ?",
                                      {db::Value(hotel), db::Value(archives::TipiCamere::kCamera)});
             !rs.eof(); rs.moveNext())
            r += numero(rs.value("Quantita"));
    });
    return r;
}

// Both ends are included: a stay from 20240301 to 20240303 gives three steps, the first marked as
// arrival and the last as departure. Arrival and departure on the same day give one step with both
// marks, and a departure before the arrival gives none.
void percorriGiorni(std::string_view arrivo, std::string_view partenza, const std::function<void(const Passo&)>& passo) {
    const std::optional<text::Date> da = text::parseYyyymmdd(arrivo), a = text::parseYyyymmdd(partenza);
    // A date that cannot be parsed drops the whole stay without a message.
    if (!da || !a) return;
    for (text::Date d = *da; d <= *a; d = d.addDays(1)) {
        const std::string giorno = text::toYyyymmdd(d);
        passo(Passo{giorno, d == *da, d == *a});
    }
}

// The version without a filter accepts each booking of the requested types.
std::vector<RigaCamere> leggiRigheCamere(const fs::path& folder, int hotel, std::string_view dal, std::string_view al,
                                         const std::vector<std::string>& tipi) {
    return leggiRigheCamere(folder, hotel, dal, al, tipi, [](const TestataPrenotazione&) { return true; });
}

// Headings and room rows are read from two archives in turn and joined in memory: the first read
// collects the accepted booking numbers, the second keeps the rows that belong to them.
std::vector<RigaCamere> leggiRigheCamere(const fs::path& folder, int hotel, std::string_view dal, std::string_view al,
                                         const std::vector<std::string>& tipi,
                                         const std::function<bool(const TestataPrenotazione&)>& accetta) {
    std::unordered_set<int32_t> prenotazioni;
    // With no types the condition would be an empty pair of brackets, which is not valid SQL.
    if (tipi.empty()) return {};
    framework::readArchive(folder, F::SchedaPrenotazione, [&](db::Database& d) {
        std::string sql = "SELECT NumeroPrenotazione, TipoPrenotazione, Ditta, CodiceDitta, Agenzia, CodiceAgenzia, "
                          "TipoCliente FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND (";
        std::vector<db::Value> params{db::Value(hotel)};
        // Two types give "TipoPrenotazione = ? OR TipoPrenotazione = ?". The values are added in
        // step with the question marks, after the hotel; the closing bracket is added when the
        // query is opened.
        for (size_t i = 0; i < tipi.size(); ++i) {
            sql += i ? " OR TipoPrenotazione = ?" : "TipoPrenotazione = ?";
            params.emplace_back(tipi[i]);
        }
        for (db::Recordset rs = leggi(d, sql + ")", params); !rs.eof(); rs.moveNext()) {
            TestataPrenotazione t;
            // Fields are read by position, so the order of the SELECT list and of these lines must
            // change together.
            t.numero = numero(rs.field(0).value());
            t.tipo = testo(rs.field(1).value());
            t.ditta = testo(rs.field(2).value());
            t.codiceDitta = numero(rs.field(3).value());
            t.agenzia = testo(rs.field(4).value());
            t.codiceAgenzia = numero(rs.field(5).value());
            t.tipoCliente = testo(rs.field(6).value());
            if (accetta(t)) prenotazioni.insert(t.numero);
        }
    });
    std::vector<RigaCamere> righe;
    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
        // Two spans overlap when each starts no later than the other ends, hence `al` is bound to
        // the arrival and `dal` to the departure. For a period from 20240310 to 20240320, a stay
        // from 20240305 to 20240310 is still read, because it leaves on the first day.
        for (db::Recordset rs = leggi(d, "SELECT NumeroPrenotazione, DataArrivo, DataPartenza, NumeroPersone, "
                                         "[QuantitàCamere], Prezzo, Trattamento, NumeroCamera, GiorniTariffa FROM "
                                         "Camere_Prenotazione WHERE NumeroHotel = ? AND DataArrivo <= ? AND "
                                         "DataPartenza >= ?",
                                      {db::Value(hotel), db::Value(std::string(al)), db::Value(std::string(dal))});
             !rs.eof(); rs.moveNext()) {
            RigaCamere r;
            r.prenotazione = numero(rs.field(0).value());
            if (!prenotazioni.count(r.prenotazione)) continue;
            r.arrivo = testo(rs.field(1).value());
            r.partenza = testo(rs.field(2).value());
            r.persone = numero(rs.field(3).value());
            r.camere = numero(rs.field(4).value());
            r.prezzo = rs.field(5).value().isNull() ? text::Currency() : rs.field(5).value().toCurrency();
            r.trattamento = testo(rs.field(6).value());
            r.numeroCamera = testo(rs.field(7).value());
            r.giorniTariffa = numero(rs.field(8).value());
            righe.push_back(std::move(r));
        }
    });
    // Rows with the same arrival keep the order in which they were read.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaCamere& a, const RigaCamere& b) { return a.arrivo < b.arrivo; });
    return righe;
}

// Goes row by row, so the days start again with each stay instead of running once through the
// calendar. Days before or after the period used for reading are passed too, and `passo` has to
// skip those it does not want.
void percorriRighe(const std::vector<RigaCamere>& righe,
                   const std::function<void(const Passo&, const RigaCamere&)>& passo) {
    for (const RigaCamere& r : righe) percorriGiorni(r.arrivo, r.partenza, [&](const Passo& p) { passo(p, r); });
}

// The head of the room comes before the head of the family, and that before the head of the group.
// With 0, 12 and 40 the result is 12; with three zeros, which is also how nulls are read, the card
// answers for itself.
int32_t titolare(const Scheda& s) {
    if (s.capoCamera > 0) return s.capoCamera;
    if (s.capoFamiglia > 0) return s.capoFamiglia;
    if (s.capoGruppo > 0) return s.capoGruppo;
    return s.progressivo;
}

std::vector<Scheda> leggiSchede(const fs::path& folder, std::string_view file, int hotel,
                                std::string_view campoPartenza, std::string_view dal, std::string_view al) {
    std::vector<Scheda> schede;
    framework::readArchive(folder, file, [&](db::Database& d) {
        const std::string partenza(campoPartenza);
        // A column name cannot be bound as a parameter, so it is written into the text twice, once
        // to be read and once in the condition. It must name a column of Scheda_Cliente.
        const std::string sql = "SELECT NumeroProgressivo, NumeroCamera, DataArrivo, " + partenza +
                                ", CodiceCapoCamera, CodiceCapoFamiglia, CodiceCapoGruppo, TipoCliente FROM "
                                "Scheda_Cliente WHERE "
                                "NumeroHotel = ? AND DataArrivo <= ? AND " + partenza + " >= ?";
        for (db::Recordset rs = leggi(d, sql, {db::Value(hotel), db::Value(std::string(al)), db::Value(std::string(dal))});
             !rs.eof(); rs.moveNext()) {
            Scheda s;
            s.progressivo = numero(rs.field(0).value());
            s.camera = testo(rs.field(1).value());
            s.arrivo = testo(rs.field(2).value());
            s.partenza = testo(rs.field(3).value());
            s.capoCamera = numero(rs.field(4).value());
            s.capoFamiglia = numero(rs.field(5).value());
            s.capoGruppo = numero(rs.field(6).value());
            s.tipoCliente = testo(rs.field(7).value());
            schede.push_back(std::move(s));
        }
    });
    // The order matters beyond display: percorriSchede compares the room of each card with that of
    // the card before it.
    std::stable_sort(schede.begin(), schede.end(), [](const Scheda& a, const Scheda& b) { return a.arrivo < b.arrivo; });
    return schede;
}

Arrangiamenti Arrangiamenti::carica(const fs::path& folder, std::string_view file, int hotel,
                                    const std::unordered_set<int32_t>& clienti) {
    Arrangiamenti a;
    // With no clients the archive is not opened at all.
    if (clienti.empty()) return a;
    framework::readArchive(folder, file, [&](db::Database& d) {
        for (db::Recordset rs = leggi(d, "SELECT CodiceCliente, Arrangiamento, ImportoTotale, DataInizio, DataFine "
                                         "FROM Arrangiamento WHERE NumeroHotel = ?",
                                      {db::Value(hotel)});
             !rs.eof(); rs.moveNext()) {
            const int32_t cliente = numero(rs.field(0).value());
            // The query takes all rows of the hotel and the choice of clients is made here. For
            // percorriSchede to find a holder's arrangement, the holder's number must be in
            // `clienti` too, not just that of the guest.
            if (!clienti.count(cliente)) continue;
            const db::Value importo = rs.field(2).value();
            a.aggiungi(cliente, {testo(rs.field(1).value()), importo.isNull() ? text::Currency() : importo.toCurrency(),
                                 testo(rs.field(3).value()), testo(rs.field(4).value())});
        }
    });
    return a;
}

// The rows of a client stay in the order they were added, and valida depends on it.
void Arrangiamenti::aggiungi(int32_t cliente, RigaArrangiamento riga) { righe_[cliente].push_back(std::move(riga)); }

// When several rows cover the day, the first one added wins. The pointer leads into this object's
// own list, so it must not be kept after the object is gone or after another row is added for the
// client.
const RigaArrangiamento* Arrangiamenti::valida(int32_t cliente, std::string_view d) const {
    auto it = righe_.find(cliente);
    if (it == righe_.end()) return nullptr;
    for (const RigaArrangiamento& r : it->second)
        if (r.valida(d)) return &r;
    return nullptr;
}

// Unlike valida this adds up all rows that cover the day: with two rows of 50 and 10 the result is
// 60, while valida returns the first. An unknown client gives 0.
text::Currency Arrangiamenti::importo(int32_t cliente, std::string_view d) const {
    text::Currency totale;
    auto it = righe_.find(cliente);
    if (it == righe_.end()) return totale;
    for (const RigaArrangiamento& r : it->second)
        if (r.valida(d)) totale += r.importo;
    return totale;
}

void percorriSchede(const std::vector<Scheda>& schede, const Arrangiamenti& arrangiamenti,
                    const std::function<void(const PassoScheda&)>& passo) {
    // No room before the first card: even a card without a room number counts one.
    std::optional<std::string> precedente;
    for (const Scheda& s : schede) {
        const std::string camera = chiave(s.camera);
        // True when the room differs from that of the previous card, not when it appears for the
        // first time: rooms 101, 102, 101 are new three times. The value is the same on all days
        // of the card.
        const bool nuova = precedente != camera;
        const int32_t chi = titolare(s);
        const bool proprio = chi == s.progressivo;
        percorriGiorni(s.arrivo, s.partenza, [&](const Passo& p) {
            const bool notte = p.notte();
            // The arrangement is looked up under the holder, so a guest who depends on someone
            // else gets that person's board. The amount is given just to cards that are their own
            // holder, otherwise a sum over the cards would count it again for each companion. When
            // notte() is false there is neither.
            passo(PassoScheda{p, s, nuova, notte ? arrangiamenti.valida(chi, p.giorno) : nullptr, proprio,
                              notte && proprio ? arrangiamenti.importo(s.progressivo, p.giorno) : text::Currency()});
        });
        // Set even if the card's dates gave no step, so such a card still counts as the previous
        // one.
        precedente = camera;
    }
}

// All inclusive takes position 3, after the three plans of pianoDaTipo, whose positions stay the
// same in both versions.
std::optional<size_t> pianoConAI(std::string_view tipo) {
    if (tipo == NA::kAllInclusive) return 3;
    return pianoDaTipo(tipo);
}

} // namespace occupancy
