/*
 * Sets up the housekeeping data of hotel 1: headings, tidying times, chambermaids, recurring
 * services and one change of room. Room types, rooms, reservations and guest cards are read from
 * the hotel's archives, which have to be filled first. The list of rooms of the first section,
 * read once in number order, feeds all the later steps. A hotel too small for a step ends the work
 * there and keeps what was written before.
 */
#include "programs/MakeDemoArchives/demo_floorrota.h"

#include "programs/FloorRota/archivi_lavoro.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <string>
#include <vector>

namespace demo {

void writeFloorRota(const std::filesystem::path& folder, const Options& options) {
    namespace F = archives::file;
    // Has to come before the inserts, which open the floorrota archives by name.
    floorrota::CreaArchiviLavoro(folder);
    // The first hotel's fault and check headings, for the faults-and-checks list.
    {
        const char* titoli[] = {"LUCI", "TV", "FRIGO", "BAGNO", "CLIMA", "TENDE", "TAPP.", "ACQUA"};
        db::Database gc = db::Database::open(floorrota::kColonneGC, folder);
        // The column number stored is the index plus one: LUCI is column 1 and ACQUA column 8.
        for (int i = 0; i < 8; ++i)
            gc.execute("INSERT INTO ColonneGC (NumeroHotel, NumeroColonna, Intestazione) VALUES (1, ?, ?)",
                       {db::Value(i + 1), db::Value(titoli[i])});
    }
    // The first hotel's counted room types take longer after a departure than for a stay-on.
    {
        std::vector<std::string> tipi;
        db::Database types = db::Database::open(F::TipiCamere, folder, true);
        db::Recordset rs = types.openRecordset("SELECT Sigla FROM TipiCamere WHERE NumeroHotel = 1 AND Tipologia = ? "
                                               "ORDER BY Sigla",
                                               db::RecordsetType::Snapshot, {db::Value(archives::TipiCamere::kCamera)});
        for (; !rs.eof(); rs.moveNext()) tipi.push_back(rs.value("Sigla").toText());
        db::Database c = db::Database::open(floorrota::kCameriere, folder);
        for (size_t i = 0; i < tipi.size(); ++i) {
            // Times rise by five minutes along the sorted types: the third gets 25 minutes for a
            // stay-on and 40 after a departure.
            const int fermata = 15 + 5 * static_cast<int>(i);
            c.execute("INSERT INTO TempiRiassetto (NumeroHotel, TipoCamera, MinutiF, MinutiP) VALUES (1, ?, ?, ?)",
                      {db::Value(tipi[i]), db::Value(fermata), db::Value(fermata + 15)});
        }
    }
    const std::string last = options.lastDay;
    // Both ends belong to the span, hence the plus one: 30 days ending on the 30th start on the
    // 1st.
    const std::string first = dayText(dayNumber(last) - options.days + 1);

    std::vector<std::string> camere;
    {
        db::Database rooms = db::Database::open(F::NumeriCamere, folder, true);
        db::Recordset rs = rooms.openRecordset(
            "SELECT NumeroCamera FROM NumeriCamere WHERE NumeroHotel = 1 AND NumeroTableau = 1 ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) camere.push_back(rs.value("NumeroCamera").toText());
    }
    // The services below index the first three rooms directly. The headings and the tidying times
    // are already in place at this point.
    if (camere.size() < 3) return;

    // Two chambermaids of the first hotel share the first section, its middle room on both pages.
    {
        db::Database c = db::Database::open(floorrota::kCameriere, folder);
        for (const char* riga : {"(1, 'MARIA', 'MARIA ESPOSITO', 'TURNO MATTINA')", "(1, 'LUCIA', 'LUCIA FERRARI', ' ')"})
            c.execute(std::string("INSERT INTO Cameriere (NumeroHotel, Sigla, Descrizione, NotePersonali) VALUES ") + riga);
        // With 10 rooms this is index 5: MARIA gets 0 to 5 and LUCIA 5 to 9. Both tests in the
        // loop include the middle, which is what puts that room on both pages.
        const size_t meta = camere.size() / 2;
        auto assegna = [&](const char* chi, const std::string& camera) {
            c.execute("INSERT INTO CamereAssegnate (NumeroHotel, CodiceOp, NumeroCamera) VALUES (1, ?, ?)",
                      {db::Value(chi), db::Value(camera)});
        };
        for (size_t i = 0; i < camere.size(); ++i) {
            if (i <= meta) assegna("MARIA", camere[i]);
            if (i >= meta) assegna("LUCIA", camere[i]);
        }
    }

    // Every day in one room, Mondays in another, every other day from the start in a third.
    struct Servizio {
        // Seven flags, S or N, starting from Monday: SNNNNNN leaves Monday alone.
        const char* giorni;
        // Interval in days: 2 with all the flags on S gives every other day, counted from the
        // first day of the span.
        int ogni;
        const char* descrizione;
    } servizi[] = {{"SSSSSSS", 1, "FRIGOBAR DA CONTROLLARE"},
                   {"SNNNNNN", 7, "CAMBIO TENDE E COPRILETTO"},
                   {"SSSSSSS", 2, "FIORI FRESCHI"}};
    db::Database s = db::Database::open(floorrota::kServiziCamere, folder);
    // Service i goes to room i, so the three services never share a room entry; all run over the
    // whole span.
    for (size_t i = 0; i < 3; ++i)
        s.execute("INSERT INTO ServiziCamere (NumeroHotel, DataInizio, DataFine, GiorniSettimana, Ogni, Descrizione, "
                  "NumeroCamera) VALUES (1, ?, ?, ?, ?, ?, ?)",
                  {db::Value(first), db::Value(last), db::Value(servizi[i].giorni), db::Value(servizi[i].ogni),
                   db::Value(servizi[i].descrizione), db::Value(camere[i])});
    s.close();

    // A guest of the first section who leaves his room on the last day moves into one booked for
    // him from that day, a reservation still to come.
    std::string lascia, entra;
    {
        db::Database lines = db::Database::open(F::CamerePrenotazione, folder, true);
        // The reservation lines and their headers are in two archives; the In clause with a file
        // name lets the subquery read the second one. Types C and D are required in both, and the
        // line must arrive on the last day.
        db::Recordset rs = lines.openRecordset(
            "SELECT NumeroCamera FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND DataArrivo = ? "
            "AND TipoPrenotazione In ('C', 'D') AND NumeroPrenotazione In (SELECT NumeroPrenotazione "
            "FROM Scheda_Prenotazione In 'Scheda_Prenotazione.mdb' WHERE TipoPrenotazione In ('C', 'D')) ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot, {db::Value(last)});
        // Stops at the lowest room that belongs to the first section; arrivals in other rooms are
        // passed over.
        for (; !rs.eof() && entra.empty(); rs.moveNext())
            for (const std::string& c : camere)
                if (c == rs.value("NumeroCamera").toText()) entra = c;
        db::Database cards = db::Database::open(F::SchedaCliente, folder, true);
        // Guest cards that leave on the same day, again in room order. This search comes second
        // because it has to know the room already chosen for the arrival.
        db::Recordset partenze = cards.openRecordset(
            "SELECT NumeroCamera FROM Scheda_Cliente WHERE NumeroHotel = 1 AND DataPartenza = ? ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot, {db::Value(last)});
        for (; !partenze.eof() && lascia.empty(); partenze.moveNext())
            for (const std::string& c : camere)
                if (c == partenze.value("NumeroCamera").toText() && c != entra) lascia = c;
    }
    // Without both rooms there is no move to record, and the change archive is not opened.
    if (lascia.empty() || entra.empty()) return;
    db::Database::open(F::CambioPrenotazione, folder)
        .execute("INSERT INTO Cambio_Prenotazione (DataCambio, NumeroCameraP, NumeroCameraD) VALUES (?, ?, ?)",
                 {db::Value(last), db::Value(lascia), db::Value(entra)});
}

} // namespace demo
