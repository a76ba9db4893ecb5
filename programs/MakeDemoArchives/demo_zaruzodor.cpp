/*
 * Fills the apartment contracts' archive and the files around it from what the demonstration
 * folder already holds. The tenant is the first regular client, and the apartment is the room that
 * falls free soonest after the last day, found by merging the departures of guests in house with
 * those of the reservations. Two contracts of a year each are then registered back to back for
 * that tenant and room, and the monthly terms are added to the first by a direct update. Clients,
 * rooms, guests, reservations and invoice items must therefore be written before this runs.
 */
#include "programs/MakeDemoArchives/demo_zaruzodor.h"

#include "programs/zaruzodor_common/contratti.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "archives/outside_handover.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace demo {

namespace {

// The outside billing program's counter, above every outside card of the demo, and one extra
// charge of the site for each month handed over.
void writeEsterni(const std::filesystem::path& folder) {
    namespace F = archives::file;
    db::Database cards = db::Database::open(F::ClientiEsterni, folder, true);
    // Max over an empty table still returns one row, holding Null, so the Null test is what gives
    // 0 when there are no outside cards.
    db::Recordset rs = cards.openRecordset("SELECT Max(NumeroProgressivo) AS Ultimo FROM Scheda_Cliente", db::RecordsetType::Snapshot);
    const double ultimo = rs.eof() || rs.value("Ultimo").isNull() ? 0 : rs.value("Ultimo").toDouble();
    files::writeLines(files::resolve(folder, archives::file::Esterni), {"CORVANO", text::PrintText(ultimo)});
    db::Database items = db::Database::open(F::VociFattura, folder, true);
    // Takes the lowest positive code outside department ARR, because ARR items are the ones the
    // contract's own monthly charge uses. With no such item CodContr.txt is not written.
    db::Recordset voce = items.openRecordset("SELECT Codice FROM VociFattura WHERE Codice > 0 AND Reparto <> 'ARR' ORDER BY Codice",
                                             db::RecordsetType::Snapshot);
    if (!voce.eof()) files::writeLines(folder / "CodContr.txt", {text::Str(voce.value("Codice").toDouble()), "1", "25,00"});
}

// The last departure of each room from `dal` on, among the guests in house and the reservations.
void ultimePartenze(const std::filesystem::path& folder, std::string_view file, const char* sql, const std::string& dal,
                    std::map<std::string, std::string>& partenze) {
    // `sql` must take one parameter, the day, and return NumeroCamera and DataPartenza. Calls add
    // to the same map, so a room keeps the latest departure found in any of the archives.
    db::Database d = db::Database::open(file, folder, true);
    for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, {db::Value(dal)}); !rs.eof(); rs.moveNext()) {
        // A room seen for the first time starts as an empty text, which sorts before any date, so
        // its first departure replaces it. Dates are yyyymmdd, so comparing them as text puts them
        // in day order.
        std::string& p = partenze[text::Trim(rs.value("NumeroCamera").toText())];
        p = std::max(p, rs.value("DataPartenza").toText());
    }
}

struct Appartamento {
    std::string camera;
    // This equals the last departure day itself, since the night of that day is no longer taken.
    std::string dal;  // yyyymmdd: the first night nobody holds it any more
};

// The contracts' apartment: the room of a counted type, ready for use, that the guests in house
// and the reservations leave first from `domani` on (the highest number among equals), and that
// day; so the check-in finds it free and paints its nights onto its own type.
std::optional<Appartamento> appartamentoLibero(const std::filesystem::path& folder, const std::string& domani) {
    namespace F = archives::file;
    std::set<std::string> tipi;
    {
        db::Database d = db::Database::open(F::TipiCamere, folder, true);
        for (db::Recordset rs = d.openRecordset("SELECT Sigla FROM TipiCamere WHERE NumeroHotel = 1 AND Tipologia = ?",
                                                db::RecordsetType::Snapshot, {db::Value(archives::TipiCamere::kCamera)});
             !rs.eof(); rs.moveNext())
            tipi.insert(text::Trim(rs.value("Sigla").toText()));
    }
    // Both queries ask for departures strictly after `domani`: a guest leaving on that very day
    // already leaves its night free. A room missing from this map is therefore free from `domani`.
    std::map<std::string, std::string> partenze;
    ultimePartenze(folder, F::SchedaCliente,
                   "SELECT NumeroCamera, DataPartenza FROM Scheda_Cliente WHERE Partito <> 'S' AND DataPartenza > ?", domani,
                   partenze);
    ultimePartenze(folder, F::CamerePrenotazione,
                   "SELECT NumeroCamera, DataPartenza FROM Camere_Prenotazione WHERE DataPartenza > ?", domani, partenze);
    std::optional<Appartamento> scelto;
    long numeroScelto = 0;
    db::Database d = db::Database::open(F::NumeriCamere, folder, true);
    for (db::Recordset rs = d.openRecordset("SELECT NumeroCamera, TipoCamera, Agibile FROM NumeriCamere WHERE NumeroHotel = 1",
                                            db::RecordsetType::Snapshot);
         !rs.eof(); rs.moveNext()) {
        const std::string camera = text::Trim(rs.value("NumeroCamera").toText());
        // The type must be among those collected above and the room marked as usable; both codes
        // are trimmed first so that padding cannot make them differ.
        if (!tipi.count(text::Trim(rs.value("TipoCamera").toText())) ||
            text::Trim(rs.value("Agibile").toText()) != archives::NumeriCamere::kAgibile)
            continue;
        const auto p = partenze.find(camera);
        const std::string dal = p == partenze.end() ? domani : p->second;
        // Rooms are compared by number, not as text, so 1001 ranks above 205.
        const long numero = static_cast<long>(text::Val(camera));
        // The earliest day wins, then the higher number: with 101 free from 20240605 and 205 and
        // 207 from 20240603, the choice is 207. The two variables are assigned together because
        // the next comparison uses both.
        if (!scelto || dal < scelto->dal || (dal == scelto->dal && numero > numeroScelto))
            scelto = Appartamento{camera, dal}, numeroScelto = numero;
    }
    // Empty when no room passes the type and usability test; the caller then registers no
    // contract.
    return scelto;
}

} // namespace

// The archive is created first because the contracts are registered in it. If there is no regular
// client, no valid last day or no suitable room, the function returns early: the template and the
// counter files are in place, but no contract, note or print list.
void writeZaruzodor(const std::filesystem::path& folder, const Options& options) {
    using namespace zaruzodor;
    namespace F = archives::file;
    CreaArchivioZaruzodor(folder);
    files::writeLines(folder / "ContrattoI.st2", {"CONTRATTO DI LOCAZIONE DI APPARTAMENTO", "Contratto n. [1]"});
    writeEsterni(folder);

    Contratto c;
    {
        db::Database clients = db::Database::open(F::ClientiAbituali, folder, true);
        db::Recordset rs = clients.openRecordset(
            "SELECT Codice, CognomeNome, Localita, Provincia, Nazione, Indirizzo, CAP FROM ClientiAbituali "
            "WHERE NumeroHotel = 1 ORDER BY Codice", db::RecordsetType::Snapshot);
        if (rs.eof()) return;
        c.ClienteAbitualeCorrente = rs.value("Codice").toLong();
        c.Text1[0] = rs.value("CognomeNome").toText();
        c.Text1[3] = rs.value("Localita").toText();
        c.Text1[4] = rs.value("Provincia").toText();
        c.Text1[5] = "I";
        c.Text1[26] = rs.value("Nazione").toText();
        c.Text1[6] = rs.value("Indirizzo").toText();
        c.Text1[24] = rs.value("CAP").toText();
    }
    const auto today = text::parseYyyymmdd(options.lastDay);
    if (!today) return;
    const std::optional<Appartamento> appartamento = appartamentoLibero(folder, text::toYyyymmdd(today->addDays(1)));
    if (!appartamento) return;
    const auto inizio = text::parseYyyymmdd(appartamento->dal);
    if (!inizio) return;
    // Both boxes hold the same room number.
    c.Text1[18] = c.Text1[21] = appartamento->camera;
    c.Text1[19] = dataCasella(appartamento->dal);
    // The end is the last day included, so 364 days after the start make a contract of 365 days:
    // from 20250602 to 20260601.
    c.Text1[20] = dataCasella(text::toYyyymmdd(inizio->addDays(364)));
    c.Text1[22] = "1250";
    c.Text1[23] = "20480";
    // The number is needed before registering and again below, where it picks the row to update.
    c.ContrattoCorrente = nuovoNumero(folder);
    registraContratto(c, folder);

    // The terms of contract 1, charged under the first lodging item; and a second contract of
    // the same tenant for the following year, so a search by the name lists two.
    {
        db::Database items = db::Database::open(F::VociFattura, folder, true);
        db::Recordset rs = items.openRecordset(
            "SELECT Codice FROM VociFattura WHERE Reparto = 'ARR' AND Codice > 0 ORDER BY Codice", db::RecordsetType::Snapshot);
        db::Database contracts = db::Database::open(kArchivio, folder);
        // Matching on the number keeps the terms to the first contract. The item code falls back
        // to 0 when there is no lodging item.
        contracts.execute("UPDATE Zaruzodor SET ImportoMensile = 850, Cauzione = 1700, CodiceVoce = ? WHERE NumeroProgressivo = ?",
                          {db::Value::longValue(rs.eof() ? 0 : rs.value("Codice").toLong()),
                           db::Value::longValue(static_cast<int32_t>(c.ContrattoCorrente))});
    }
    // Copies tenant and room and changes only the dates, the number and the row flag. The second
    // contract starts the day after the first ends and also lasts 365 days: days 365 to 729 from
    // the start.
    Contratto seguente = c;
    seguente.Text1[19] = dataCasella(text::toYyyymmdd(inizio->addDays(365)));
    seguente.Text1[20] = dataCasella(text::toYyyymmdd(inizio->addDays(729)));
    seguente.ContrattoCorrente = nuovoNumero(folder);
    // Reset because the copy brings along whatever value the first contract holds.
    seguente.rigaPropria = false;
    registraContratto(seguente, folder);

    // The note is tied to the tenant by the client code, the same one the contracts carry.
    db::Database notes = archives::openOrCreate(*archives::findArchive(F::Note), folder);
    notes.execute("INSERT INTO [Note] (NumeroHotel, Tipo, CodiceCliente, NumeroNota, Urgente, Nota) VALUES (1, 1, ?, 1, 1, ?)",
                  {db::Value::longValue(static_cast<int32_t>(c.ClienteAbitualeCorrente)),
                   db::Value("Chiede la fattura entro il 5 del mese")});

    // The desk's "Stampe Gen." list: a report layout and the contract template; the operations log.
    files::writeLines(folder / "OVUtils7.txt", {"Carte di credito ,Carte_Credito.stp", "Modello del contratto,ContrattoI.st2"});
    // The returned database is dropped at once: all that is wanted is that the archive exists.
    archives::openOrCreate(*archives::findArchive(F::Storico), folder);
}

} // namespace demo
