/*
 * Reads charge lines, invoice holders, agencies and guest cards into memory and indexes them, so
 * that lookups by guest, company or agency need no further query. TitolariDitte and SchedeAgenzie
 * also prepare a ClientiScelti, which RigheConto::leggi uses to read the lines of those guests
 * alone. For a report by period, ElencoAgenzie is read first: SchedePeriodo::leggi takes its name
 * bounds and chosen codes, and addebiti later repeats the same card selection inside the account
 * query. Rows returned by a guest or card selection are checked again against the codes already in
 * memory, so a row added between two reads brings in no unknown guest or agency.
 */
#include "programs/turnover_common/turnover_common.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <unordered_set>

namespace turnover {

namespace {

namespace F = archives::file;

const char* fileConti(Archivio a) { return a == Archivio::Storico ? F::ContoStoricoClienti : F::ContoCliente; }
const char* fileDitte(Archivio a) { return a == Archivio::Storico ? F::DittaStoricoClienti : F::DittaIntestataria; }
const char* fileSchede(Archivio a) { return a == Archivio::Storico ? F::SchedaStoricoClienti : F::SchedaCliente; }

// The test on da keeps substr from throwing when the text ends before that position. A text that
// ends inside the part gives what is left of it.
std::string parte(std::string_view s, size_t da, size_t quanti) {
    return da < s.size() ? std::string(s.substr(da, quanti)) : std::string();
}

// The hotel fills the high 32 bits and the guest the low ones: hotel 1 and guest 7 give 4294967296
// + 7 = 4294967303. The cast to uint32_t keeps the sign bits of a negative code out of the hotel's
// half.
int64_t chiaveCliente(int hotel, int32_t cliente) {
    return (static_cast<int64_t>(hotel) << 32) | static_cast<uint32_t>(cliente);
}

// The key under which the archives see two texts as equal: case never counts.
std::string chiaveTesto(std::string_view ragioneSociale, std::string_view localita) {
    // The separator keeps the two texts apart: without it "AB" with "C" and "A" with "BC" would
    // share one key.
    return text::upper(ragioneSociale) + '\x1F' + text::upper(localita);
}

// An empty text passes, so two empty dates compare as equal by bytes.
bool soloCifre(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Archive dates in the archives' text order; two yyyymmdd texts compare byte by byte.
int confrontaDate(const std::string& a, const std::string& b) {
    // The byte comparison needs equal lengths and digits alone: 20250301 comes before 20250310 at
    // the seventh character. Any other pair goes through collate.
    if (a.size() == b.size() && soloCifre(a) && soloCifre(b)) return a.compare(b);
    return text::collate(a, b);
}

// The regular agencies (of any hotel) whose RagioneSociale lies between two names.
constexpr char kAgenzieScelte[] = "SELECT Codice FROM AgenzieAbituali WHERE RagioneSociale >= ? AND RagioneSociale <= ?";

} // namespace

// Only positions count and the separators are not looked at, so day and month need two digits
// each.
std::string chiaveData(std::string_view d) { return parte(d, 6, 4) + parte(d, 3, 2) + parte(d, 0, 2); }

// Works in three steps: select the lines of the period, list them by guest, then sort each list.
RigheConto RigheConto::leggi(const std::filesystem::path& folder, Archivio archivio, std::string_view dal,
                             std::string_view al, const ClientiScelti* clienti) {
    RigheConto r;
    // A selection that names no guest has no lines to find, so the archive is not even opened. A
    // null clienti is the other case: no limit on guests.
    if (clienti && clienti->codici.empty()) return r;
    framework::readArchive(folder, fileConti(archivio), [&](db::Database& d) {
        std::string sql = "SELECT NumeroHotel, CodiceCliente, DataAddebito, VoceAddebito, Importo, Quantità FROM "
                          "Conto_Cliente WHERE ";
        std::vector<db::Value> parametri;
        if (clienti && !clienti->sql.empty()) {
            // The guest selection names tables of these archives, so they are attached before the
            // query that contains it is opened.
            for (const std::string& a : clienti->archivi) d.attach(a);
            sql += "CodiceCliente IN (" + clienti->sql + ") AND ";
            // Values are bound by position and the guest selection stands before the dates, so its
            // values go first. With the selection of TitolariDitte these are six values, and the
            // two dates come seventh and eighth.
            parametri = clienti->parametri;
        }
        sql += "DataAddebito >= ? AND DataAddebito <= ?";
        parametri.emplace_back(dal);
        parametri.emplace_back(al);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            RigaConto riga;
            riga.CodiceCliente = rs.field(1).value().toLong();
            // This test runs even when the query has already filtered, because the selection may
            // find guests that codici does not hold. It comes before the other fields are read, so
            // a rejected line costs one field.
            if (clienti && !clienti->codici.count(riga.CodiceCliente)) continue;
            riga.NumeroHotel = rs.field(0).value().toInt();
            riga.DataAddebito = rs.field(2).value().textRef();
            riga.VoceAddebito = rs.field(3).value().toInt();
            riga.Importo = rs.field(4).value().toCurrency();
            riga.Quantita = rs.field(5).value().toInt();
            r.righe_.push_back(std::move(riga));
        }
    });
    // Pointers are taken only once righe_ is complete, since a push_back that reallocates would
    // leave earlier ones dangling. Moving the whole object out keeps the vector's buffer, so they
    // stay valid for the caller.
    for (const RigaConto& riga : r.righe_)
        r.perCliente_[chiaveCliente(riga.NumeroHotel, riga.CodiceCliente)].push_back(&riga);
    // Each guest's lines in the selection's order; sorting them one guest at a time costs less
    // than sorting the whole period.
    for (auto& [chiave, righe] : r.perCliente_)
        std::stable_sort(righe.begin(), righe.end(), [](const RigaConto* a, const RigaConto* b) {
            // A date difference decides alone; on equal dates the charge code does, so 20250301
            // with code 4 precedes 20250301 with code 9. Lines equal in both keep their table
            // order through the stable sort.
            if (const int c = confrontaDate(a->DataAddebito, b->DataAddebito)) return c < 0;
            return a->VoceAddebito < b->VoceAddebito;
        });
    return r;
}

// Looks up with find, so asking for an unknown guest adds no entry. The shared empty list gives
// the returned reference something to refer to.
const std::vector<const RigaConto*>& RigheConto::diCliente(int hotel, int32_t cliente) const {
    static const std::vector<const RigaConto*> nessuna;
    auto it = perCliente_.find(chiaveCliente(hotel, cliente));
    return it == perCliente_.end() ? nessuna : it->second;
}

// Reads the holder rows, groups their guests by company and town, and prepares a narrower
// selection for RigheConto::leggi to run beside the accounts.
TitolariDitte TitolariDitte::leggi(const std::filesystem::path& folder, Archivio archivio, int hotel,
                                   std::string_view dalNome, std::string_view alNome) {
    struct Riga {
        std::string ragioneSociale, localita;
        int32_t cliente;
    };
    // One criterion serves both the read here and the selection handed on, so the two cannot drift
    // apart. Its values are the hotel, the first name and the last name, in that order.
    constexpr char kCriterio[] = " FROM Ditta_Intestataria WHERE NumeroHotel = ? AND RagioneSociale >= ? AND "
                                 "RagioneSociale <= ?";
    const std::vector<db::Value> parametri{db::Value(hotel), db::Value(dalNome), db::Value(alNome)};
    std::vector<Riga> righe;
    framework::readArchive(folder, fileDitte(archivio), [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(std::string("SELECT RagioneSociale, Località, CodiceCliente") + kCriterio,
                                           db::RecordsetType::Snapshot, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            // A holder without a town is equal to no company's town.
            if (rs.field(1).value().isNull()) continue;
            righe.push_back({rs.field(0).value().toText(), rs.field(1).value().toText(), rs.field(2).value().toLong()});
        }
    });
    // The guest lists built below take over this order, and rows with equal names stay in table
    // order.
    std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
        return text::collate(a.ragioneSociale, b.ragioneSociale) < 0;
    });
    TitolariDitte t;
    // Counts rows before repeats are dropped: a guest with two rows for one company counts twice
    // here and once in clienti.
    t.righe_ = righe.size();
    // Only a holder of a regular company of the hotel is ever asked for: the selection leaves out
    // the others by name, case apart.
    t.tutti_.archivi = {fileDitte(archivio), F::DitteAbituali};
    // This selection and codici are different sets. codici takes the guests of all the rows read
    // above, regular company or not, while this one keeps the regular companies alone;
    // RigheConto::leggi applies both.
    t.tutti_.sql = std::string("SELECT CodiceCliente") + kCriterio +
                   " AND Località IS NOT NULL AND UCase(RagioneSociale) IN (SELECT UCase(RagioneSociale) FROM "
                   "DitteAbituali WHERE NumeroHotel = ? AND RagioneSociale >= ? AND RagioneSociale <= ? AND "
                   "Localita IS NOT NULL)";
    t.tutti_.parametri = parametri;
    // The inner selection has the same three conditions in the same order, so the values are bound
    // twice: hotel, from, to, hotel, from, to.
    t.tutti_.parametri.insert(t.tutti_.parametri.end(), parametri.begin(), parametri.end());
    std::unordered_set<std::string> visti;
    for (const Riga& r : righe) {
        std::string chiave = chiaveTesto(r.ragioneSociale, r.localita);
        // The guest is part of the key, so a second row of the same guest for the same company and
        // town is dropped, while a guest of two companies stays in both lists.
        if (!visti.insert(chiave + '\x1F' + std::to_string(r.cliente)).second) continue;
        t.perDitta_[std::move(chiave)].push_back(r.cliente);
        t.tutti_.codici.insert(r.cliente);
    }
    return t;
}

// The key must be built by chiaveTesto, as it was when the lists were filled, or a difference of
// case would miss.
std::vector<int32_t> TitolariDitte::clienti(std::string_view ragioneSociale, std::string_view localita) const {
    auto it = perDitta_.find(chiaveTesto(ragioneSociale, localita));
    return it == perDitta_.end() ? std::vector<int32_t>{} : it->second;
}

// Reads twice: first the codes of the agencies in the name range, then the hotel's cards that
// carry one of them.
SchedeAgenzie SchedeAgenzie::leggi(const std::filesystem::path& folder, Archivio archivio, int hotel,
                                   std::string_view dalNome, std::string_view alNome) {
    std::unordered_set<int32_t> agenzie;
    framework::readArchive(folder, F::AgenzieAbituali, [&](db::Database& d) {
        db::Recordset rs =
            d.openRecordset(kAgenzieScelte, db::RecordsetType::Snapshot, {db::Value(dalNome), db::Value(alNome)});
        for (; !rs.eof(); rs.moveNext()) agenzie.insert(rs.field(0).value().toLong());
    });
    SchedeAgenzie s;
    // tutti_ stays empty here, and RigheConto::leggi reads no lines for an empty guest set.
    if (agenzie.empty()) return s;
    // The cards of the agencies only: most cards name none.
    const std::string criterio =
        std::string(" FROM Scheda_Cliente WHERE CodiceAgenzia IN (") + kAgenzieScelte + ") AND NumeroHotel = ?";
    s.tutti_.archivi = {fileSchede(archivio), F::AgenzieAbituali};
    s.tutti_.sql = "SELECT NumeroProgressivo" + criterio;
    // The agency selection is nested ahead of the hotel test, so both names are bound before the
    // hotel.
    s.tutti_.parametri = {db::Value(dalNome), db::Value(alNome), db::Value(hotel)};
    std::unordered_set<int64_t> visti;
    framework::readArchive(folder, fileSchede(archivio), [&](db::Database& d) {
        // The agencies are in another archive than the cards, so it has to be attached before the
        // nested selection can run.
        d.attach(F::AgenzieAbituali);
        db::Recordset rs = d.openRecordset("SELECT NumeroProgressivo, CodiceAgenzia" + criterio,
                                           db::RecordsetType::Snapshot, s.tutti_.parametri);
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t agenzia = rs.field(1).value().toLong();
            // The query reads the agencies anew; a code that was not there at the first read is
            // left out.
            if (!agenzie.count(agenzia)) continue;
            const int32_t cliente = rs.field(0).value().toLong();
            ++s.righe_;
            // The agency takes the hotel's place in the key. A guest with two cards for one agency
            // is listed once, and with cards for two agencies it stands under both, while righe_
            // has counted each card.
            if (visti.insert(chiaveCliente(agenzia, cliente)).second) s.perAgenzia_[agenzia].push_back(cliente);
            s.tutti_.codici.insert(cliente);
        }
    });
    return s;
}

const std::vector<int32_t>& SchedeAgenzie::clienti(int32_t codiceAgenzia) const {
    static const std::vector<int32_t> nessuno;
    auto it = perAgenzia_.find(codiceAgenzia);
    return it == perAgenzia_.end() ? nessuno : it->second;
}

// Two passes over one archive: the names of all agencies, then the codes of those in the range. A
// report can thus name an agency that was not chosen.
ElencoAgenzie ElencoAgenzie::leggi(const std::filesystem::path& folder, std::string_view dalNome,
                                   std::string_view alNome) {
    ElencoAgenzie e;
    // The bounds are kept because SchedePeriodo puts the agency selection into its own queries and
    // has to bind the same names.
    e.dalNome_ = dalNome;
    e.alNome_ = alNome;
    framework::readArchive(folder, F::AgenzieAbituali, [&](db::Database& d) {
        db::Recordset tutte = d.openRecordset("SELECT Codice, RagioneSociale FROM AgenzieAbituali",
                                              db::RecordsetType::Snapshot);
        for (; !tutte.eof(); tutte.moveNext()) {
            const db::Value& nome = tutte.field(1).value();
            // try_emplace keeps the first row of a code. A null name is stored as an empty text,
            // so nome tells it apart from an unknown code, which gives nullptr.
            e.nomi_.try_emplace(tutte.field(0).value().toLong(), nome.isNull() ? std::string() : nome.toText());
        }
        db::Recordset rs =
            d.openRecordset(kAgenzieScelte, db::RecordsetType::Snapshot, {db::Value(dalNome), db::Value(alNome)});
        for (; !rs.eof(); rs.moveNext()) e.scelte_.insert(rs.field(0).value().toLong());
    });
    return e;
}

// The pointer leads into nomi_, so it must not outlive this object.
const std::string* ElencoAgenzie::nome(int32_t codice) const {
    auto it = nomi_.find(codice);
    return it == nomi_.end() ? nullptr : &it->second;
}

namespace {

// The `campi` of the cards whose stay touches a period, on the departure field of the archive's
// cards, and whose agency is among the chosen: the agency is tested first, as most cards name
// none. Its values: the first and the last name of the agencies, the last and the first date.
std::string schedeScelte(Archivio a, const char* campi) {
    // For the period 20250301 to 20250331, a departure on 20250301 fails and one on 20250302
    // passes, as does an arrival on 20250331. The last date is bound before the first because the
    // arrival is tested first.
    return std::string("SELECT ") + campi + " FROM Scheda_Cliente WHERE CodiceAgenzia IN (" + kAgenzieScelte +
           ") AND DataArrivo <= ? AND " + (a == Archivio::Storico ? "DataPartenzaReale" : "DataPartenza") + " > ?";
}

} // namespace

SchedePeriodo SchedePeriodo::leggi(const std::filesystem::path& folder, Archivio archivio,
                                   const ElencoAgenzie& agenzie, std::string_view dal, std::string_view al) {
    SchedePeriodo s;
    // Archive, dates and names are kept so that addebiti can repeat this card selection without
    // asking the caller for them again.
    s.archivio_ = archivio;
    s.dal_ = dal;
    s.al_ = al;
    s.dalNome_ = agenzie.dalNome_;
    s.alNome_ = agenzie.alNome_;
    if (agenzie.scelte().empty()) return s;
    framework::readArchive(folder, fileSchede(archivio), [&](db::Database& d) {
        d.attach(F::AgenzieAbituali);
        db::Recordset rs = d.openRecordset(schedeScelte(archivio, "NumeroProgressivo, CodiceAgenzia"),
                                           db::RecordsetType::Snapshot,
                                           {db::Value(s.dalNome_), db::Value(s.alNome_), db::Value(al), db::Value(dal)});
        for (; !rs.eof(); rs.moveNext()) {
            const int32_t agenzia = rs.field(1).value().toLong();
            // Guests are keyed by number without the hotel, so of several cards with the same
            // number the first one read gives the agency.
            if (agenzie.scelte().count(agenzia)) s.agenzie_.try_emplace(rs.field(0).value().toLong(), agenzia);
        }
    });
    return s;
}

const int32_t* SchedePeriodo::agenzia(int32_t cliente) const {
    auto it = agenzie_.find(cliente);
    return it == agenzie_.end() ? nullptr : &it->second;
}

// Selects lines through three nested levels: accounts by guest, guests by card, cards by agency.
// The values follow the text of the query: two names, last and first date for the cards, then the
// two charge codes, then first and last date for the lines.
std::vector<RigaDescritta> SchedePeriodo::addebiti(const std::filesystem::path& folder, double dallaVoce,
                                                   int16_t allaVoce) const {
    std::vector<RigaDescritta> righe;
    // Without a chosen guest no line can qualify, so the accounts are not opened.
    if (agenzie_.empty()) return righe;
    framework::readArchive(folder, fileConti(archivio_), [&](db::Database& d) {
        // Cards and agencies are both attached, since the nested selections read from each.
        d.attach(fileSchede(archivio_));
        d.attach(F::AgenzieAbituali);
        // The guests as the cards were chosen; each line still finds its card in memory. The guest
        // test comes first: most lines are other guests', and it needs the fewest fields read.
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroHotel, CodiceCliente, DataAddebito, VoceAddebito, Importo, Quantità, Descrizione "
            "FROM Conto_Cliente WHERE CodiceCliente IN (" + schedeScelte(archivio_, "NumeroProgressivo") +
                ") AND NumeroHotel > 0 AND VoceAddebito >= ? AND VoceAddebito <= ? AND DataAddebito >= ? AND "
                "DataAddebito <= ?",
            db::RecordsetType::Snapshot,
            {db::Value(dalNome_), db::Value(alNome_), db::Value(al_), db::Value(dal_), db::Value(dallaVoce),
             db::Value(static_cast<int>(allaVoce)), db::Value(dal_), db::Value(al_)});
        for (; !rs.eof(); rs.moveNext()) {
            RigaDescritta riga;
            riga.CodiceCliente = rs.field(1).value().toLong();
            // Drops a line whose guest was not among the cards when leggi ran.
            if (!agenzia(riga.CodiceCliente)) continue;
            riga.NumeroHotel = rs.field(0).value().toInt();
            riga.DataAddebito = rs.field(2).value().textRef();
            riga.VoceAddebito = rs.field(3).value().toInt();
            riga.Importo = rs.field(4).value().toCurrency();
            riga.Quantita = rs.field(5).value().toInt();
            const db::Value& descrizione = rs.field(6).value();
            // A null description leaves the text empty.
            if (!descrizione.isNull()) riga.Descrizione = descrizione.toText();
            righe.push_back(std::move(riga));
        }
    });
    return righe;
}

} // namespace turnover
