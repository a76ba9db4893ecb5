/*
 * Finds out whether a room can be given to an allotment and keeps the rooms assigned to one by
 * name. One shared test, occupata, runs three searches for whatever may hold a room; CameraLibera
 * runs it with a database opened per search, primaNotteOccupata inside a transaction the caller
 * holds. AssegnaCamere combines that test with the rows already in the list to pick rooms of a
 * type. registraAssegnazione checks and stores under the allotments' lock in one transaction, so
 * no other desk using that lock can register in between. Dates arrive as dd/mm/yyyy from the desk
 * and are compared as yyyymmdd text, which sorts by day.
 */
#include "programs/Davurivadu/camere_libere.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>

namespace davurivadu {

namespace {

namespace F = archives::file;
namespace P = archives::Scheda_Prenotazione;

// Whether `sql` over archive `file` finds a row.
bool trova(const char* file, const std::string& sql, const std::vector<db::Value>& valori,
           const std::filesystem::path& folder) {
    // The database lives only for this search; a recordset that is at its end as soon as it is
    // opened found no row.
    db::Database d = db::Database::open(file, folder, true);
    return !d.openRecordset(sql, db::RecordsetType::Snapshot, valori).eof();
}

// The free-room test's three searches, in their order, over the nights from `d1` up to the
// day before `d2` (yyyymmdd); `cerca(file, sql, values)` runs each on the archive of its table.
template <class Cerca>
bool occupata(Cerca&& cerca, std::string_view camera, const std::string& d1, const std::string& d2, int hotel,
              int32_t tranne) {
    // The period is half open: with d1 20240510 and d2 20240512 a guest leaving on 20240510 or
    // arriving on 20240512 does not clash, since the comparisons are strict. An out-of-order room
    // is tested with DataFine >= d1, so one ending on 20240510 still blocks that night.
    const db::Value h(hotel), c(camera), primo(d1), fine(d2);
    // The searches stop at the first one that finds a row. Partito may be null, and a plain <>
    // would drop such guests, hence the Is Null branch. Reservation numbers must be above 0, so a
    // tranne of 0 leaves nothing further out.
    return cerca(F::Generico,
                 "SELECT * FROM Camere_Inagibili WHERE NumeroHotel = ? AND NumeroCamera = ? AND DataInizio < ? AND "
                 "DataFine >= ?",
                 {h, c, fine, primo}) ||
           cerca(F::SchedaCliente,
                 "SELECT * FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ? AND "
                 "(Partito Is Null OR Partito <> ?) AND DataArrivo < ? AND DataPartenza > ?",
                 {h, c, db::Value(archives::Scheda_Cliente::kPartito), fine, primo}) ||
           cerca(F::CamerePrenotazione,
                 "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = ? AND NumeroCamera = ? AND NumeroPersone > 0 "
                 "AND TipoPrenotazione IN (?, ?, ?, ?) AND DataArrivo < ? AND DataPartenza > ? AND "
                 "NumeroPrenotazione > 0 AND NumeroPrenotazione <> ?",
                 {h, c, db::Value(P::kConfermata), db::Value(P::kSuAllotment), db::Value(P::kOpzione),
                  db::Value(P::kAllotment), fine, primo, db::Value(tranne)});
}

// The rooms of the type that are in service, in table order.
std::vector<std::string> camereDelTipo(int hotel, std::string_view tipo, const std::filesystem::path& folder) {
    db::Database d = db::Database::open(F::NumeriCamere, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM NumeriCamere WHERE NumeroHotel = ? AND TipoCamera = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(text::Trim(tipo))});
    std::vector<std::string> out;
    // The in-service mark is compared here rather than in the query, so that it can be trimmed
    // first. The room number is handed on trimmed too, and the callers compare and search with
    // that form.
    for (; !rs.eof(); rs.moveNext())
        if (text::Trim(rs.value("Agibile").toText()) != archives::NumeriCamere::kInagibile)
            out.push_back(text::Trim(rs.value("NumeroCamera").toText()));
    return out;
}

// Whatever is not Ditta counts as an agency.
const char* tipoDitta(Intestatario chi) {
    return chi == Intestatario::Ditta ? archives::Riserva::kDitta : archives::Riserva::kAgenzia;
}

// The assignments of the room to the allotment that meet the period, opened for a change.
db::Recordset assegnazioni(db::Database& d, const Assegnazione& a) {
    // Both ends are not treated alike: a stored assignment 20240512-20240515 meets a request for
    // 10/05/2024-12/05/2024, because its start may equal the last day, while one that ends on
    // 20240510 does not. The values follow the placeholders, so al comes before dal.
    return d.openRecordset("SELECT * FROM CamereAssegnate WHERE NumeroHotel = ? AND NumeroPrenotazione = ? AND "
                           "NumeroCamera = ? AND DataArrivo <= ? AND DataPartenza > ?",
                           db::RecordsetType::Dynaset,
                           {db::Value(a.hotel), db::Value(a.numero), db::Value(a.camera),
                            db::Value(text::ddmmyyyyToYyyymmdd(a.al)), db::Value(text::ddmmyyyyToYyyymmdd(a.dal))});
}

} // namespace

int CameraLibera(std::string_view camera, std::string_view dal, std::string_view al, int hotel,
                 const std::filesystem::path& folder) {
    // Each search names its own archive file, and trova opens that file in the given folder.
    const auto cerca = [&](const char* file, const std::string& sql, const std::vector<db::Value>& valori) {
        return trova(file, sql, valori, folder);
    };
    // The desk's dates are turned into yyyymmdd here, and no reservation is left out (0).
    return occupata(cerca, camera, text::ddmmyyyyToYyyymmdd(dal), text::ddmmyyyyToYyyymmdd(al), hotel, 0) ? 0 : 1;
}

std::optional<std::string> primaNotteOccupata(db::Database& d, std::string_view camera, std::string_view dal,
                                              std::string_view al, int hotel, int32_t tranne,
                                              const std::function<bool(const std::string&)>& daVedere) {
    // The file name is ignored because every table is reached through d; the searches therefore
    // belong to the caller's transaction.
    const auto cerca = [&](const char*, const std::string& sql, const std::vector<db::Value>& valori) {
        return !d.openRecordset(sql, db::RecordsetType::Snapshot, valori).eof();
    };
    // The whole period first: night by night only to name the night, when it is not free.
    if (!occupata(cerca, camera, std::string(dal), std::string(al), hotel, tranne)) return std::nullopt;
    // The dates must be real yyyymmdd days, as the parsed value is used without a test. From
    // 20240510 to 20240512 the loop tries 10-11 and then 11-12, so the night returned is the
    // earliest one.
    for (text::Date n = *text::parseYyyymmdd(dal); text::toYyyymmdd(n) < al; n = n.addDays(1)) {
        const std::string notte = text::toYyyymmdd(n);
        // The filter is asked first, which spares the three searches on nights the caller does not
        // care about.
        if ((!daVedere || daVedere(notte)) &&
            occupata(cerca, camera, notte, text::toYyyymmdd(n.addDays(1)), hotel, tranne))
            return notte;
    }
    // Reached when every occupied night was turned down by daVedere, or when dal equals al and
    // there is no night to name.
    return std::nullopt;
}

std::string cameraNonDisponibile(std::string_view camera, std::string_view notte) {
    // The night comes in as yyyymmdd and is shown as dd/mm/yyyy; callers append their own closing
    // sentence.
    return "Camera Non Disponibile!\r\nLa camera " + text::Trim(camera) + " non è libera la notte del " +
           text::yyyymmddToDdmmyyyy(notte) + ".";
}

bool CameraInLista(std::string_view camera, std::string_view dal, std::string_view al,
                   const std::vector<RigaPeriodo>& lista) {
    // Both ends are inclusive here, unlike the archive test: a row 10/05/2024-12/05/2024 meets a
    // request starting on 12/05/2024. The room is trimmed on both sides, so padding does not hide
    // a match.
    const std::string inizio = text::ddmmyyyyToYyyymmdd(dal), fine = text::ddmmyyyyToYyyymmdd(al);
    const std::string cercata = text::Trim(camera);
    return std::any_of(lista.begin(), lista.end(), [&](const RigaPeriodo& r) {
        return text::Trim(r.NumeroCamera) == cercata && text::ddmmyyyyToYyyymmdd(r.Dal) <= fine &&
               text::ddmmyyyyToYyyymmdd(r.Al) >= inizio;
    });
}

bool AggiungiSeAssente(ui::ListBox& lista, std::string_view linea) {
    // The comparison is exact, blanks included, so lines must be laid out by the same code to be
    // recognised as equal.
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i) == linea) return false;
    lista.addItem(linea);
    return true;
}

bool AggiungiSeAssente(RigheLista<RigaPeriodo>& lista, const RigaPeriodo& riga) {
    // Rows are duplicates when their shown text is the same, not when their fields are; a
    // difference the layout does not show would not count.
    const std::string linea = lineaPeriodo(riga);
    for (int i = 0; i < lista.lista().count(); ++i)
        if (lista.lista().item(i) == linea) return false;
    lista.aggiungi(riga, linea);
    return true;
}

int AssegnaCamere(int richieste, std::string_view tipo, std::string_view dal, std::string_view al,
                  RigheLista<RigaPeriodo>& lista, const std::array<bool, 7>& giorni, int hotel,
                  framework::MonthTable& GiorniMese, const std::filesystem::path& folder) {
    // Counts down from the request: with 3 asked and 2 found the result is 1. A request of 0 or
    // less adds nothing and comes back unchanged.
    int restanti = richieste;
    for (const std::string& camera : camereDelTipo(hotel, tipo, folder)) {
        if (restanti <= 0) break;
        // The rows are read again for every room, so lines added earlier in this same call are
        // taken into account. The archives are asked first, then the list.
        if (CameraLibera(camera, dal, al, hotel, folder) != 1 || CameraInLista(camera, dal, al, lista.righe()))
            continue;
        --restanti;  // taken, whether or not a weekday gives it a line
        // Each line names a single room, hence quantity 1.
        for (const RigaPeriodo& r : periodiSettimanali(dal, al, giorni, tipo, 1, camera, GiorniMese))
            AggiungiSeAssente(lista, r);
    }
    return restanti;
}

std::string fileListaCamere() { return "book" + files::workstation() + ".pss"; }

std::optional<std::string> rigaListaCamere(std::string_view riga) {
    std::vector<std::string_view> campi;
    size_t inizio = 0;
    // Collects the four fields that must end with a comma; a line that runs out of commas sooner
    // is refused whole.
    while (campi.size() < 4) {
        const size_t virgola = riga.find(',', inizio);
        if (virgola == std::string_view::npos) return std::nullopt;
        campi.push_back(riga.substr(inizio, virgola - inizio));
        inizio = virgola + 1;
    }
    // The fifth field ends at the next comma or at the end of the line. Without a further comma
    // find gives npos, and substr cuts the huge length down to what is left.
    const std::string_view partenza = riga.substr(inizio, riga.find(',', inizio) - inizio);
    // A line "a,b,12,01/05/2024,03/05/2024" becomes "    12 01/05/2024 03/05/2024 b a". A room
    // longer than 6 characters or a date of another length would shift the columns read by
    // position.
    return text::padLeft(text::Trim(campi[2]), 6) + " " + std::string(campi[3]) + " " + std::string(partenza) + " " +
           std::string(campi[1]) + " " + std::string(campi[0]);
}

std::optional<ListaCamere> leggiListaCamere(const std::filesystem::path& folder) {
    const std::filesystem::path p = files::resolve(folder, fileListaCamere());
    // A missing file gives no value, an empty one a ListaCamere without lines, so the caller can
    // tell them apart.
    if (!files::exists(p)) return std::nullopt;
    ListaCamere l;
    for (const std::string& riga : files::readLines(p)) {
        if (text::Trim(riga).empty()) continue;
        const auto linea = rigaListaCamere(riga);
        // A malformed line is counted and skipped; it does not stop the rest from being read.
        if (!linea) {
            ++l.scartate;
            continue;
        }
        l.righe.push_back(*linea);
    }
    return l;
}

std::string rigaAssegnata(std::string_view camera, std::string_view arrivo, std::string_view partenza) {
    return text::padLeft(text::Trim(camera), 6) + " " + std::string(arrivo) + "  " + std::string(partenza);
}

std::vector<std::string> righeAssegnate(int hotel, int32_t numero, const std::filesystem::path& folder) {
    db::Database d = archives::apriAllotments({archives::CamereAssegnate::kTable}, folder, true);
    // The number 0 is a valid key here: it finds the rooms registraAssegnazione stored before the
    // allotment was numbered.
    db::Recordset rs = d.openRecordset("SELECT * FROM CamereAssegnate WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(numero)});
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back(rigaAssegnata(rs.value("NumeroCamera").toText(),
                                    text::yyyymmddToDdmmyyyy(text::Trim(rs.value("DataArrivo").toText())),
                                    text::yyyymmddToDdmmyyyy(text::Trim(rs.value("DataPartenza").toText()))));
    return out;
}

std::optional<std::string> tipoDellaCamera(int hotel, std::string_view camera, const std::filesystem::path& folder) {
    db::Database d = db::Database::open(F::NumeriCamere, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM NumeriCamere WHERE NumeroHotel = ? AND NumeroCamera = ?",
                                       db::RecordsetType::Snapshot,
                                       {db::Value(hotel), db::Value(text::Trim(camera))});
    // No row means an unknown room, which differs from a known room whose type is blank.
    if (rs.eof()) return std::nullopt;
    return text::Trim(rs.value("TipoCamera").toText());
}

EsitoAssegnazione registraAssegnazione(const Assegnazione& a, const std::filesystem::path& folder,
                                       std::chrono::milliseconds attesa) {
    constexpr const char kTitoloCamere[] = "Camere Davurivadu";
    // RegistraAllotment and CancellaAllotment take the lock of this same name. It is declared
    // before the database, so it is destroyed after it.
    files::NamedLock blocco(folder.empty() ? files::archivesFolder() : folder, kBloccoAllotment);
    if (!framework::takeShortLock(blocco, attesa))
        return {false, "Un'altra postazione sta registrando un allotment o le sue camere.\r\n"
                       "Riprovare fra qualche istante: la camera non è stata assegnata.",
                kTitoloCamere};
    db::Database d = archives::apriAllotments({archives::CamereAssegnate::kTable}, folder);
    // The room's freedom is read in the transaction that stores the assignment.
    if (!a.ancheOccupata) {
        // The free-room searches need these archives attached, and that is done before the
        // transaction begins. With ancheOccupata the searches are not run, so nothing more is
        // attached.
        d.attach(F::CamerePrenotazione);
        for (const char* f : kArchiviCameraLibera) d.attach(f);
    }
    d.beginTrans();
    try {
        db::Recordset rs = assegnazioni(d, a);
        // This refusal holds even when ancheOccupata is set: the clerk can override an occupied
        // room, not a repeated assignment.
        if (!rs.eof()) {
            d.rollback();
            return {false, "La camera è già stata assegnata!", kTitoloCamere};
        }
        if (!a.ancheOccupata)
            if (const auto notte = primaNotteOccupata(d, a.camera, text::ddmmyyyyToYyyymmdd(a.dal),
                                                      text::ddmmyyyyToYyyymmdd(a.al), a.hotel)) {
                d.rollback();
                return {false, cameraNonDisponibile(a.camera, *notte) + "\r\nLa camera non è stata assegnata.",
                        "Inserimento Allotment"};
            }
        // The recordset that was found empty is used to add the row, so test and insertion share
        // one transaction.
        rs.addNew();
        // The field takes 16 bits, so the hotel number must fit in them.
        rs["NumeroHotel"] = db::Value::integer(static_cast<int16_t>(a.hotel));
        rs["NumeroPrenotazione"] = db::Value::longValue(a.numero);
        rs["TipoDitta"] = db::Value(tipoDitta(a.chi));
        rs["CodiceDitta"] = db::Value::longValue(a.codice);
        rs["DataArrivo"] = db::Value(text::ddmmyyyyToYyyymmdd(a.dal));
        rs["DataPartenza"] = db::Value(text::ddmmyyyyToYyyymmdd(a.al));
        rs["NumeroCamera"] = db::Value(a.camera);
        rs.update();
        d.commitTrans();
        return {};
    } catch (...) {
        // The failure may come when the transaction is already closed, so its depth is tested
        // before rolling back. The exception then goes on to the caller.
        if (d.transactionDepth() > 0) d.rollback();
        throw;
    }
}

EsitoAssegnazione cancellaAssegnazione(const Assegnazione& a, const std::filesystem::path& folder) {
    db::Database d = archives::apriAllotments({archives::CamereAssegnate::kTable}, folder);
    db::Recordset rs = assegnazioni(d, a);
    if (rs.eof()) return {false, "La camera non è stata assegnata!", "Camere Davurivadu"};
    // Opening leaves the recordset on its first row, and that row alone is deleted even if several
    // meet the period.
    rs.remove();
    return {};
}

} // namespace davurivadu
