#include "programs/Davurivadu/camere_libere.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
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
    db::Database d = db::Database::open(file, folder, true);
    return !d.openRecordset(sql, db::RecordsetType::Snapshot, valori).eof();
}

// The rooms of the type that are in service, in table order.
std::vector<std::string> camereDelTipo(int hotel, std::string_view tipo, const std::filesystem::path& folder) {
    db::Database d = db::Database::open(F::NumeriCamere, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM NumeriCamere WHERE NumeroHotel = ? AND TipoCamera = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(text::Trim(tipo))});
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext())
        if (text::Trim(rs.value("Agibile").toText()) != archives::NumeriCamere::kInagibile)
            out.push_back(text::Trim(rs.value("NumeroCamera").toText()));
    return out;
}

const char* tipoDitta(Intestatario chi) {
    return chi == Intestatario::Ditta ? archives::Riserva::kDitta : archives::Riserva::kAgenzia;
}

// The assignments of the room to the allotment that meet the period, opened for a change.
db::Recordset assegnazioni(db::Database& d, const Assegnazione& a) {
    return d.openRecordset("SELECT * FROM CamereAssegnate WHERE NumeroHotel = ? AND NumeroPrenotazione = ? AND "
                           "NumeroCamera = ? AND DataArrivo <= ? AND DataPartenza > ?",
                           db::RecordsetType::Dynaset,
                           {db::Value(a.hotel), db::Value(a.numero), db::Value(a.camera),
                            db::Value(text::ddmmyyyyToYyyymmdd(a.al)), db::Value(text::ddmmyyyyToYyyymmdd(a.dal))});
}

} // namespace

int CameraLibera(std::string_view camera, std::string_view dal, std::string_view al, int hotel,
                 const std::filesystem::path& folder) {
    const std::string d1 = text::ddmmyyyyToYyyymmdd(dal), d2 = text::ddmmyyyyToYyyymmdd(al);
    const db::Value h(hotel), c(camera), primo(d1), fine(d2);
    if (trova(F::Generico,
              "SELECT * FROM Camere_Inagibili WHERE NumeroHotel = ? AND NumeroCamera = ? AND DataInizio < ? AND "
              "DataFine >= ?",
              {h, c, fine, primo}, folder))
        return 0;
    if (trova(F::SchedaCliente,
              "SELECT * FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ? AND "
              "(Partito Is Null OR Partito <> ?) AND DataArrivo < ? AND DataPartenza > ?",
              {h, c, db::Value(archives::Scheda_Cliente::kPartito), fine, primo}, folder))
        return 0;
    if (trova(F::CamerePrenotazione,
              "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = ? AND NumeroCamera = ? AND NumeroPersone > 0 AND "
              "TipoPrenotazione IN (?, ?, ?, ?) AND DataArrivo < ? AND DataPartenza > ? AND NumeroPrenotazione > 0",
              {h, c, db::Value(P::kConfermata), db::Value(P::kSuAllotment), db::Value(P::kOpzione),
               db::Value(P::kAllotment), fine, primo},
              folder))
        return 0;
    return 1;
}

bool CameraInLista(std::string_view camera, std::string_view dal, std::string_view al,
                   const std::vector<RigaPeriodo>& lista) {
    const std::string inizio = text::ddmmyyyyToYyyymmdd(dal), fine = text::ddmmyyyyToYyyymmdd(al);
    const std::string cercata = text::Trim(camera);
    return std::any_of(lista.begin(), lista.end(), [&](const RigaPeriodo& r) {
        return text::Trim(r.NumeroCamera) == cercata && text::ddmmyyyyToYyyymmdd(r.Dal) <= fine &&
               text::ddmmyyyyToYyyymmdd(r.Al) >= inizio;
    });
}

bool AggiungiSeAssente(ui::ListBox& lista, std::string_view linea) {
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i) == linea) return false;
    lista.addItem(linea);
    return true;
}

bool AggiungiSeAssente(RigheLista<RigaPeriodo>& lista, const RigaPeriodo& riga) {
    const std::string linea = lineaPeriodo(riga);
    for (int i = 0; i < lista.lista().count(); ++i)
        if (lista.lista().item(i) == linea) return false;
    lista.aggiungi(riga, linea);
    return true;
}

int AssegnaCamere(int richieste, std::string_view tipo, std::string_view dal, std::string_view al,
                  RigheLista<RigaPeriodo>& lista, const std::array<bool, 7>& giorni, int hotel,
                  framework::MonthTable& GiorniMese, const std::filesystem::path& folder) {
    int restanti = richieste;
    for (const std::string& camera : camereDelTipo(hotel, tipo, folder)) {
        if (restanti <= 0) break;
        if (CameraLibera(camera, dal, al, hotel, folder) != 1 || CameraInLista(camera, dal, al, lista.righe()))
            continue;
        --restanti;  // taken, whether or not a weekday gives it a line
        for (const RigaPeriodo& r : periodiSettimanali(dal, al, giorni, tipo, 1, camera, GiorniMese))
            AggiungiSeAssente(lista, r);
    }
    return restanti;
}

std::string fileListaCamere() { return "book" + files::workstation() + ".pss"; }

std::optional<std::string> rigaListaCamere(std::string_view riga) {
    std::vector<std::string_view> campi;
    size_t inizio = 0;
    while (campi.size() < 4) {
        const size_t virgola = riga.find(',', inizio);
        if (virgola == std::string_view::npos) return std::nullopt;
        campi.push_back(riga.substr(inizio, virgola - inizio));
        inizio = virgola + 1;
    }
    const std::string_view partenza = riga.substr(inizio, riga.find(',', inizio) - inizio);
    return text::padLeft(text::Trim(campi[2]), 6) + " " + std::string(campi[3]) + " " + std::string(partenza) + " " +
           std::string(campi[1]) + " " + std::string(campi[0]);
}

std::optional<ListaCamere> leggiListaCamere(const std::filesystem::path& folder) {
    const std::filesystem::path p = files::resolve(folder, fileListaCamere());
    if (!files::exists(p)) return std::nullopt;
    ListaCamere l;
    for (const std::string& riga : files::readLines(p)) {
        if (text::Trim(riga).empty()) continue;
        const auto linea = rigaListaCamere(riga);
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
    if (rs.eof()) return std::nullopt;
    return text::Trim(rs.value("TipoCamera").toText());
}

bool registraAssegnazione(const Assegnazione& a, const std::filesystem::path& folder) {
    db::Database d = archives::apriAllotments({archives::CamereAssegnate::kTable}, folder);
    db::Recordset rs = assegnazioni(d, a);
    if (!rs.eof()) return false;
    rs.addNew();
    rs["NumeroHotel"] = db::Value::integer(static_cast<int16_t>(a.hotel));
    rs["NumeroPrenotazione"] = db::Value::longValue(a.numero);
    rs["TipoDitta"] = db::Value(tipoDitta(a.chi));
    rs["CodiceDitta"] = db::Value::longValue(a.codice);
    rs["DataArrivo"] = db::Value(text::ddmmyyyyToYyyymmdd(a.dal));
    rs["DataPartenza"] = db::Value(text::ddmmyyyyToYyyymmdd(a.al));
    rs["NumeroCamera"] = db::Value(a.camera);
    rs.update();
    return true;
}

bool cancellaAssegnazione(const Assegnazione& a, const std::filesystem::path& folder) {
    db::Database d = archives::apriAllotments({archives::CamereAssegnate::kTable}, folder);
    db::Recordset rs = assegnazioni(d, a);
    if (rs.eof()) return false;
    rs.remove();
    return true;
}

} // namespace davurivadu
