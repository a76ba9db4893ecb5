/*
 * Gathers the rows of the in-house or arrivals list from the hotel's archives, writes them to the
 * work table Preno_Temp and hands the list's report template on for printing. Reserved rooms come
 * from the room lines joined to their reservation headers; the in-house list then adds the guest
 * cards, joined to room types, companies and board lines. Joins are done in memory through maps
 * filled by one pass over each archive, and the first row of a key wins. stampa drives it all
 * under one run lock: take the turn, rebuild the table, hand off.
 */
#include "programs/prenotemp_common/liste.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/tipora/handoff.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace prenotemp {

namespace fs = std::filesystem;
namespace A = archives;

namespace {

// The lists are of the first hotel only, whatever the desk's hotel.
constexpr int kHotel = 1;

// The fields of Preno_Temp in order, and where a row keeps each.
struct Campo {
    const char* nome;
    db::FieldType tipo;
    int size;
    // The pointer to member ties a column to its value in the row, so tabella and scrivi both walk
    // kCampi and the table's definition cannot drift from what is written to it.
    db::Value RigaPreno::*valore;
};
// The order here is the column order of the table. A size is given for text fields only; the other
// types have 0.
constexpr Campo kCampi[] = {
    {"NumeroHotel", db::FieldType::Integer, 0, &RigaPreno::NumeroHotel},
    {"NumeroPrenotazione", db::FieldType::Long, 0, &RigaPreno::NumeroPrenotazione},
    {"TipoCamera", db::FieldType::Text, 6, &RigaPreno::TipoCamera},
    {"NumeroCamera", db::FieldType::Text, 6, &RigaPreno::NumeroCamera},
    {"NomeCliente", db::FieldType::Text, 100, &RigaPreno::NomeCliente},
    {"Ditta", db::FieldType::Text, 100, &RigaPreno::Ditta},
    {"NumeroPersone", db::FieldType::Integer, 0, &RigaPreno::NumeroPersone},
    {"DataArrivo", db::FieldType::Text, 8, &RigaPreno::DataArrivo},
    {"DataPartenza", db::FieldType::Text, 8, &RigaPreno::DataPartenza},
    {"TimeLimit", db::FieldType::Integer, 0, &RigaPreno::TimeLimit},
    {"NoteGenerali", db::FieldType::Text, 100, &RigaPreno::NoteGenerali},
    {"NoteCamera", db::FieldType::Text, 100, &RigaPreno::NoteCamera},
    {"Arrangiamento", db::FieldType::Text, 6, &RigaPreno::Arrangiamento},
    {"Prezzo", db::FieldType::Currency, 0, &RigaPreno::Prezzo},
};

// The arrivals list's table has no arrival date: every row arrives on the date.
bool haCampo(Lista l, const Campo& c) { return l == Lista::Presenti || std::string_view(c.nome) != "DataArrivo"; }

// Both this and scrivi ask haCampo, and they must agree: writing a column the definition left out
// would address a field the table does not have.
db::TableDef tabella(Lista l) {
    db::TableDef t{"Preno_Temp", {}};
    for (const Campo& c : kCampi)
        if (haCampo(l, c)) t.fields.push_back({c.nome, c.tipo, c.size});
    return t;
}

// The day range rule on two date fields; a Null date meets no criterion.
bool copre(const db::Value& dal, const db::Value& al, const std::string& giorno) {
    // The Null checks come first so that only real dates reach the text comparison.
    return !dal.isNull() && !al.isNull() && A::coversDay(dal.toText(), al.toText(), giorno);
}

// Gives none for Null or text, so that callers can leave out a row without a usable key instead of
// joining it under a made-up number. It also serves as the key function of primi.
std::optional<int32_t> numero(const db::Value& v) {
    if (!v.isNumeric()) return std::nullopt;
    return v.toLong();
}

// The header fields a room line takes over, with TipoPrenotazione used only to decide whether the
// line is listed.
struct Testata {
    db::Value TipoPrenotazione, NomeCliente, Ditta, TimeLimit, Commento;
};

// The first header of each reservation number asked for.
std::unordered_map<int32_t, Testata> testate(const fs::path& folder, const std::vector<int32_t>& numeri) {
    std::unordered_map<int32_t, Testata> out;
    // Keeps the IN list and its parameters bounded: 450 numbers are read in three queries of 200,
    // 200 and 50.
    constexpr size_t kPerQuery = 200;
    framework::readArchive(folder, A::file::SchedaPrenotazione, [&](db::Database& d) {
        for (size_t from = 0; from < numeri.size(); from += kPerQuery) {
            const size_t n = std::min(kPerQuery, numeri.size() - from);
            std::string sql =
                "SELECT NumeroPrenotazione, TipoPrenotazione, NomeCliente, Ditta, TimeLimit, Commento "
                "FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione IN (";
            // The parameters must follow the order of the question marks, the hotel first and then
            // one number for each mark added below.
            std::vector<db::Value> params{kHotel};
            for (size_t i = 0; i < n; ++i) {
                sql += i ? ", ?" : "?";
                params.emplace_back(numeri[from + i]);
            }
            sql += ")";
            for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params); !rs.eof();
                 rs.moveNext()) {
                auto k = numero(rs.value("NumeroPrenotazione"));
                if (!k) continue;
                // try_emplace leaves an entry that is already there alone, so a second header with
                // the same number changes nothing.
                out.try_emplace(*k, Testata{rs.value("TipoPrenotazione"), rs.value("NomeCliente"), rs.value("Ditta"),
                                            rs.value("TimeLimit"), rs.value("Commento")});
            }
        }
    });
    return out;
}

// The kinds of reservation that hold a room for a guest: confirmed, and drawn on an allotment.
bool daElencare(const db::Value& tipo) {
    // The type is tested before textRef, so a header whose kind is Null or not text is simply not
    // listed.
    return tipo.isText() && (tipo.textRef() == A::Scheda_Prenotazione::kConfermata ||
                             tipo.textRef() == A::Scheda_Prenotazione::kSuAllotment);
}

// Reserved rooms: the room lines of the hotel that cover the night (in-house list) or arrive on
// the date (arrivals list), in the archive's order, of a confirmed or allotment reservation.
void camerePrenotate(Lista l, const std::string& data, const fs::path& folder, std::vector<RigaPreno>& righe) {
    // The number is kept as a plain integer beside the row, whose own NumeroPrenotazione is a
    // database value, because sorting and the lookup of the header need the integer.
    struct Linea {
        int32_t numero;
        RigaPreno riga;
    };
    std::vector<Linea> linee;
    framework::readArchive(folder, A::file::CamerePrenotazione, [&](db::Database& d) {
        // Both variants take exactly one date after the hotel, so the same parameter list fits
        // either. A guest leaving on the date does not sleep there that night, hence > and not >=.
        const std::string sql =
            "SELECT NumeroHotel, NumeroPrenotazione, TipoCamera, NumeroCamera, NumeroPersone, DataArrivo, "
            "DataPartenza, Note, Trattamento, Prezzo FROM Camere_Prenotazione WHERE NumeroHotel = ? AND " +
            std::string(l == Lista::Arrivi ? "DataArrivo = ?" : "DataPartenza > ?");
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, {kHotel, data}); !rs.eof();
             rs.moveNext()) {
            // The query has tested only the departure for the in-house list; this adds the arrival
            // side. For arrivals the equality in the query is already the whole criterion.
            if (l == Lista::Presenti && !copre(rs.value("DataArrivo"), rs.value("DataPartenza"), data)) continue;
            auto n = numero(rs.value("NumeroPrenotazione"));
            if (!n) continue;  // no header can be its own
            RigaPreno r;
            r.NumeroHotel = rs.value("NumeroHotel");
            r.NumeroPrenotazione = rs.value("NumeroPrenotazione");
            r.TipoCamera = rs.value("TipoCamera");
            r.NumeroCamera = rs.value("NumeroCamera");
            r.NumeroPersone = rs.value("NumeroPersone");
            r.DataArrivo = rs.value("DataArrivo");
            r.DataPartenza = rs.value("DataPartenza");
            r.NoteCamera = rs.value("Note");
            r.Arrangiamento = rs.value("Trattamento");
            r.Prezzo = rs.value("Prezzo");
            linee.push_back({*n, std::move(r)});
        }
    });
    // With no lines there is nothing to join, and the header archive is not opened at all.
    if (linee.empty()) return;
    std::vector<int32_t> numeri;
    for (const Linea& x : linee) numeri.push_back(x.numero);
    // Several lines can share a reservation, and each number should be asked for once: 7, 3, 7
    // becomes 3, 7. Only this copy is sorted, so linee keeps the archive's order for the output.
    std::sort(numeri.begin(), numeri.end());
    numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
    const auto headers = testate(folder, numeri);
    for (Linea& x : linee) {
        auto h = headers.find(x.numero);
        // A line whose reservation has no header is dropped just like one of another kind, since
        // nothing shows that it holds a room.
        if (h == headers.end() || !daElencare(h->second.TipoPrenotazione)) continue;
        x.riga.NomeCliente = h->second.NomeCliente;
        x.riga.Ditta = h->second.Ditta;
        x.riga.TimeLimit = h->second.TimeLimit;
        x.riga.NoteGenerali = h->second.Commento;
        righe.push_back(std::move(x.riga));
    }
}

// What a guest's row shows of the board: one code, but the sum of the amounts.
struct Pensione {
    db::Value Arrangiamento;  // of the first line in force
    text::Currency Prezzo;    // every line in force, whatever its account
};

// The board lines of the hotel's guests in force on the date, by guest code. A reservation's
// own lines (room "*...") carry a reservation number, never a guest's.
std::unordered_map<int32_t, Pensione> pensioni(const std::string& data, const fs::path& folder) {
    std::unordered_map<int32_t, Pensione> out;
    framework::readArchive(folder, A::file::Arrangiamento, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(
                 "SELECT CodiceCliente, NumeroCamera, Arrangiamento, ImportoTotale, DataInizio, DataFine "
                 "FROM Arrangiamento WHERE NumeroHotel = ? AND DataFine > ?",
                 db::RecordsetType::Snapshot, {kHotel, data});
             !rs.eof(); rs.moveNext()) {
            // The query checks the end date only; a line that starts after the date is left out
            // here.
            if (!copre(rs.value("DataInizio"), rs.value("DataFine"), data)) continue;
            if (rs.value("NumeroCamera").toText().starts_with(A::Arrangiamento::kRigaPrenotazione)) continue;
            auto codice = numero(rs.value("CodiceCliente"));
            if (!codice) continue;
            // The code comes from the line that creates the entry and the amounts add up over all
            // of them: lines of 50 and 12 give the first line's code and a price of 62. A line
            // without a numeric amount adds nothing to the price but can still supply the code.
            auto [it, nuova] = out.try_emplace(*codice);
            if (nuova) it->second.Arrangiamento = rs.value("Arrangiamento");
            const db::Value& importo = rs.value("ImportoTotale");
            if (importo.isNumeric()) it->second.Prezzo += importo.toCurrency();
        }
    });
    return out;
}

// The first value of `campo` for each key of the hotel's rows of one table.
template <class Key, class KeyOf>
std::map<Key, db::Value> primi(const fs::path& folder, const char* archivio, const std::string& sql, const char* chiave,
                               const char* campo, KeyOf keyOf) {
    // Rows whose key function gives none are skipped, and later rows of a key already present are
    // ignored, so the result depends on the order in which the query returns them.
    std::map<Key, db::Value> out;
    framework::readArchive(folder, archivio, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, {kHotel}); !rs.eof(); rs.moveNext())
            if (auto k = keyOf(rs.value(chiave))) out.try_emplace(*k, rs.value(campo));
    });
    return out;
}

// Guests in house: the hotel's cards that cover the night and have not left, by room and number.
void ospiti(const std::string& data, const fs::path& folder, std::vector<RigaPreno>& righe) {
    // The lookups are all loaded before the cards are read, so each card below costs a few map
    // searches and no further query.
    const auto pensione = pensioni(data, folder);
    // Rooms compare as the archives' criteria do, without regard to case.
    auto stanza = [](const db::Value& v) -> std::optional<std::string> {
        if (v.isNull()) return std::nullopt;
        return text::upper(v.toText());
    };
    // The keys are upper-cased here and again when a card's room is looked up; both sides must go
    // through stanza, or a card in room 12a would miss the type stored for 12A.
    const auto tipi = primi<std::string>(folder, A::file::NumeriCamere,
                                         "SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = ?",
                                         "NumeroCamera", "TipoCamera", stanza);
    // The company is keyed by guest code: CodiceCliente here matches the card's NumeroProgressivo,
    // as it does in the board lines.
    const auto ditte = primi<int32_t>(
        folder, A::file::DittaIntestataria,
        "SELECT CodiceCliente, RagioneSociale FROM Ditta_Intestataria WHERE NumeroHotel = ?", "CodiceCliente",
        "RagioneSociale", numero);
    const db::Value vuoto(A::kVuoto);
    framework::readArchive(folder, A::file::SchedaCliente, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(
                 "SELECT NumeroHotel, NumeroProgressivo, NumeroPrenotazione, NumeroCamera, NomeCliente, DataArrivo, "
                 "DataPartenza, Partito, Commento FROM Scheda_Cliente WHERE NumeroHotel = ? AND DataPartenza > ? "
                 "ORDER BY NumeroCamera, NumeroProgressivo",
                 db::RecordsetType::Snapshot, {kHotel, data});
             !rs.eof(); rs.moveNext()) {
            if (!copre(rs.value("DataArrivo"), rs.value("DataPartenza"), data)) continue;
            // A card can still have a later departure date after the guest has gone, so the
            // departed mark is checked apart from the dates.
            if (rs.value("Partito").toText() == A::Scheda_Cliente::kPartito) continue;
            RigaPreno r;
            r.NumeroHotel = rs.value("NumeroHotel");
            r.NumeroPrenotazione = rs.value("NumeroPrenotazione");
            r.NumeroCamera = rs.value("NumeroCamera");
            r.NomeCliente = rs.value("NomeCliente");
            // A card stands for a single guest, so a room with three cards gives three rows of one
            // person each.
            r.NumeroPersone = db::Value::integer(1);
            r.DataArrivo = rs.value("DataArrivo");
            r.DataPartenza = rs.value("DataPartenza");
            r.TimeLimit = db::Value::integer(0);
            r.NoteGenerali = rs.value("Commento");
            r.NoteCamera = vuoto;
            // A card without a room cannot be searched for; end() stands in for a failed search,
            // so that a Null room and an unknown one both get the kVuoto value. Company and board
            // below work the same way with the guest code.
            auto room = stanza(r.NumeroCamera);
            auto tipo = room ? tipi.find(*room) : tipi.end();
            r.TipoCamera = tipo != tipi.end() ? tipo->second : vuoto;
            auto codice = numero(rs.value("NumeroProgressivo"));
            auto ditta = codice ? ditte.find(*codice) : ditte.end();
            r.Ditta = ditta != ditte.end() ? ditta->second : vuoto;
            auto p = codice ? pensione.find(*codice) : pensione.end();
            r.Arrangiamento = p != pensione.end() ? p->second.Arrangiamento : vuoto;
            // A guest with no board line in force gets a price of zero, not a Null.
            r.Prezzo = db::Value::currency(p != pensione.end() ? p->second.Prezzo : text::Currency());
            righe.push_back(std::move(r));
        }
    });
}

// Rows are appended in the order they were gathered. The fields are addressed by name, so the
// value lands in its column even where the arrivals table has one column fewer.
void scrivi(db::Database& d, Lista l, const std::vector<RigaPreno>& righe) {
    db::Recordset rs = d.openRecordset("Preno_Temp");
    for (const RigaPreno& r : righe) {
        rs.addNew();
        for (const Campo& c : kCampi)
            if (haCampo(l, c)) rs[c.nome] = r.*c.valore;
        rs.update();
    }
}

} // namespace

const db::TableDef& prenoTempDef(Lista l) {
    // Both definitions are built once, on the first call, and live until the program ends, so the
    // returned reference stays valid and CreaPrenoTemp can take its address.
    static const db::TableDef presenti = tabella(Lista::Presenti), arrivi = tabella(Lista::Arrivi);
    return l == Lista::Presenti ? presenti : arrivi;
}

const char* modello(Lista l) { return l == Lista::Presenti ? "in_house_list.st2" : "arrivals_list.st2"; }

std::vector<RigaPreno> leggiRighe(Lista l, const std::string& DataRif, const fs::path& folder) {
    std::vector<RigaPreno> righe;
    // The desk hands over the date as typed, while the archives compare yyyymmdd text. Input that
    // is no day gives an empty list before any archive is opened.
    const std::string data = text::ddmmyyyyToYyyymmdd(DataRif);
    if (!text::parseYyyymmdd(data)) return righe;
    // Reserved rooms come first and the guests in house after them; the arrivals list has reserved
    // rooms only.
    camerePrenotate(l, data, folder, righe);
    if (l == Lista::Presenti) ospiti(data, folder, righe);
    return righe;
}

// Asking for the lock as a parameter means the table can only be rebuilt by a caller that holds
// its turn. The fill callback receives the database with the definition of this list.
void CreaPrenoTemp(const framework::RunLock& turno, Lista l, const std::function<void(db::Database&)>& fill) {
    framework::rebuildWorkDatabase(turno, kPrenoTemp, {&prenoTempDef(l)}, fill);
}

void stampa(Lista l, const std::string& DataRif, const fs::path& folder, std::chrono::milliseconds attesa) {
    // The lock is a local that lives until the function returns, so it covers both the rebuild and
    // the hand-off. Letting it go between the two would allow another run to replace the rows
    // before this list is handed over.
    const framework::RunLock turno = framework::tipora::takeTurn(folder, attesa);
    // With a date that is no day leggiRighe gives no rows, so the table is rebuilt empty and the
    // hand-off still takes place. The archives are read from the folder of the lock.
    CreaPrenoTemp(turno, l, [&](db::Database& d) { scrivi(d, l, leggiRighe(l, DataRif, turno.folder())); });
    // The template receives the date as the user typed it, not the yyyymmdd form used for the
    // search.
    framework::tipora::handOff(turno, modello(l), {1L, DataRif}, shell::WindowStyle::Normal);
}

} // namespace prenotemp
