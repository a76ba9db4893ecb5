/*
 * Stores the chart colours of hotel 1, then passes the reservations still to come through the two
 * availability routines. The colours come first, because their archive is opened again as one of
 * the sources those routines read. All updates go through one session, which is confirmed only at
 * the end; the first failure throws and skips that step, though the colours are committed by then.
 */
#include "programs/MakeDemoArchives/demo_availability.h"

#include "programs/availability_common/aggiornamenti.h"

#include "archives/allotments.h"
#include "archives/availability.h"
#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace demo {

namespace {

namespace F = archives::file;

// The site's colours: one per kind, and the first company's confirmed reservations in its own.
void scriviColori(const std::filesystem::path& folder) {
    db::Database colori = archives::openOrCreate(archives::archive(F::Colori), folder);
    db::Database ditte = db::Database::open(F::DitteAbituali, folder, true);
    db::Recordset d = ditte.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1 ORDER BY Codice",
                                          db::RecordsetType::Snapshot);
    // General colours have a blank utente and codice 0; a company's own has "D" and the company's
    // code.
    struct Riga {
        const char *tipo, *utente;
        int32_t codice;
        int16_t r, g, b;
    };
    std::vector<Riga> righe{{"CONFE", " ", 0, 144, 238, 144},
                            {"OPZIO", " ", 0, 255, 255, 128},
                            {"ALLOT", " ", 0, 135, 206, 250},
                            {"OCCUP", " ", 0, 255, 160, 122}};
    // The query sorts by Codice, so this is the company with the lowest code. With no companies
    // just the four general colours are stored.
    if (!d.eof()) righe.push_back({"CONFE", "D", d.value("Codice").toLong(), 221, 160, 221});
    colori.beginTrans();
    for (const Riga& r : righe)
        colori.execute("INSERT INTO Colori (NumeroHotel, Tipo, Utente, Codice, Rosso, Verde, Blu) VALUES (1, ?, ?, ?, ?, ?, ?)",
                       {db::Value(r.tipo), db::Value(r.utente), db::Value::longValue(r.codice), db::Value::integer(r.r),
                        db::Value::integer(r.g), db::Value::integer(r.b)});
    colori.commitTrans();
}

} // namespace

void addAvailability(const std::filesystem::path& folder, const Options& options) {
    scriviColori(folder);
    disponibilita::Contesto c;
    c.cartella = folder;
    c.postazione = "1";
    disponibilita::Fonti fonti;
    fonti.prenotazioni = db::Database::open(F::SchedaPrenotazione, folder, true);
    fonti.camere = db::Database::open(F::CamerePrenotazione, folder, true);
    fonti.tipi = db::Database::open(F::TipiCamere, folder, true);
    fonti.allotments = archives::apriAllotments({"Riserva"}, folder, true);
    fonti.colori = archives::apriColori(folder);
    // The reservations still to come on the demonstration's last day, the ones the front office charts.
    std::vector<int32_t> numeri;
    // A reservation qualifies when at least one of its rooms leaves after the last day; leaving on
    // that very day is not enough. The subquery reads the rooms from their own archive, and In
    // returns a reservation once however many of its rooms match.
    db::Recordset rs = fonti.prenotazioni.openRecordset(
        "SELECT NumeroPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND NumeroPrenotazione In "
        "(SELECT NumeroPrenotazione FROM Camere_Prenotazione IN 'Camere_Prenotazione.mdb' WHERE NumeroHotel = 1 "
        "AND DataPartenza > ?) ORDER BY NumeroPrenotazione",
        db::RecordsetType::Snapshot, {db::Value(options.lastDay)});
    // The numbers are collected in full before the session makes its first update.
    for (; !rs.eof(); rs.moveNext()) numeri.push_back(rs.value("NumeroPrenotazione").toLong());
    disponibilita::Sessione s(folder);
    // Both routines run, in this order, before either result is looked at, so the second is called
    // even when the first has failed. Mind the arguments: the reservation number comes before the
    // 1 in one call and after it in the other.
    for (int32_t n : numeri)
        for (const disponibilita::Esito& e :
             {disponibilita::AggiornaMonitor(s, c, n, 1, fonti), disponibilita::AggiornaTipi(s, c, 1, n, fonti)})
            if (!e.ok())
                throw std::runtime_error("disponibilità della prenotazione " + std::to_string(n) + ": " + e.messaggio);
    s.conferma();
}

} // namespace demo
