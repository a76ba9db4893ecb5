/*
 * Lists the rooms arriving on a date and marks those whose booker has no consent note, or one
 * dated before the threshold. The notes, the rooms and the reservation headers are read one
 * archive after the other into memory and joined there: room to header by reservation number,
 * header to note by client code. The rooms drive the last loop, so their query sets the order of
 * the list. The report file is written after all the reading is done, so a failed read leaves the
 * old one in place.
 */
#include "programs/ConsentCheck/consenso.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <unordered_map>

namespace consentcheck {

namespace {

namespace F = archives::file;

struct Intestatario {
    std::string NomeCliente;
    std::int64_t CodiceCliente = 0;  // 0: no regular client
};

// Null becomes 0, the value that stands for no regular client. All keys of both maps pass through
// here, so that numbers from different archives compare alike.
std::int64_t codice(const db::Value& v) { return v.isNull() ? 0 : static_cast<std::int64_t>(v.toDouble()); }

} // namespace

std::string sogliaConsenso(text::Date today) {
    char buf[16];
    // The zero padding makes text order the same as date order, which the comparison with the
    // notes relies on.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", today.year() - 1, today.month(), today.day());
    return buf;
}

bool consensoScaduto(std::string_view nota, std::string_view soglia) {
    // The comparison is strict, so a consent given on the threshold day still holds: against
    // "20240615", 14/06/2024 becomes "20240614" and has expired, 15/06/2024 has not.
    return text::ddmmyyyyToYyyymmdd(text::Left(nota, 10)) < soglia;
}

std::vector<std::string> righeVerifica(const std::filesystem::path& folder, const std::string& DataRif,
                                       text::Date today) {
    const std::string A = text::ddmmyyyyToYyyymmdd(DataRif);

    // The consent notes, the first of each client in table order.
    std::unordered_map<std::int64_t, std::string> consensi;
    {
        db::Database d = db::Database::open(F::NoteAbituali, folder, true);
        db::Recordset rs = d.openRecordset("SELECT CodiceCliente, Nota FROM Note_Abituali WHERE Tipo = ? AND "
                                           "NumeroNota = ?",
                                           db::RecordsetType::Snapshot,
                                           {db::Value(archives::Note_Abituali::kTipoConsenso),
                                            db::Value(archives::Note_Abituali::kNotaConsenso)});
        // `emplace` leaves an existing entry alone, which is what keeps the first note. Notes
        // without a client gather under 0, a key the list below does not look up.
        for (; !rs.eof(); rs.moveNext()) consensi.emplace(codice(rs.value("CodiceCliente")), rs.value("Nota").toText());
    }
    // The reservation number stays a `db::Value` so that null can still be told from 0 in the
    // join.
    struct Camera { db::Value prenotazione; std::string NumeroCamera, NumeroPersone; };
    std::vector<Camera> camere;
    {
        db::Database d = db::Database::open(F::CamerePrenotazione, folder, true);
        db::Recordset rs = d.openRecordset("SELECT NumeroPrenotazione, NumeroCamera, NumeroPersone FROM "
                                           "Camere_Prenotazione WHERE DataArrivo = ? ORDER BY NumeroCamera",
                                           db::RecordsetType::Snapshot, {db::Value(A)});
        for (; !rs.eof(); rs.moveNext())
            camere.push_back({rs.value("NumeroPrenotazione"), rs.value("NumeroCamera").toText(),
                              rs.value("NumeroPersone").toText()});
    }
    // The confirmed, drawn and optional reservations among those arriving: the headers'
    // archive asks the room lines' archive.
    std::unordered_map<std::int64_t, Intestatario> intestatari;
    {
        db::Database d = db::Database::open(F::SchedaPrenotazione, folder, true);
        // The inner query takes the same date text as the rooms above, so the headers match them.
        // The sort by name does not reach the printed list; it decides which header stays if a
        // number comes twice.
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroPrenotazione, NomeCliente, CodiceCliente FROM Scheda_Prenotazione WHERE TipoPrenotazione IN "
            "('C', 'D', 'O') AND NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM Camere_Prenotazione IN "
            "'Camere_Prenotazione.mdb' WHERE DataArrivo = ?) ORDER BY NomeCliente",
            db::RecordsetType::Snapshot, {db::Value(A)});
        for (; !rs.eof(); rs.moveNext())
            intestatari.emplace(codice(rs.value("NumeroPrenotazione")),
                                Intestatario{rs.value("NomeCliente").toText(), codice(rs.value("CodiceCliente"))});
    }

    const std::string soglia = sogliaConsenso(today);
    std::vector<std::string> out = {
        "ELENCO ARRIVI PER RICHIESTA CONSENSO AL TRATTAMENTO DEI DATI PERSONALI DEL " + DataRif,
        "",
        "Camera Nome Cliente                   Pax Data Ult.  Note",
        "",
    };
    for (const Camera& c : camere) {
        // Without this test a room with no reservation would turn into key 0 in `codice` and could
        // pick up a header filed under 0.
        if (c.prenotazione.isNull()) continue;
        auto h = intestatari.find(codice(c.prenotazione));
        if (h == intestatari.end()) continue;  // a reservation of another kind
        // The columns before the note take 7 + 30 + 1 + 3 + 1 = 42 characters when the room and
        // the guest count fit theirs.
        std::string riga = text::padRight(c.NumeroCamera, 7) + text::fitLeft(h->second.NomeCliente, 30) + " " +
                           text::padLeft(c.NumeroPersone, 3) + " ";
        auto nota = h->second.CodiceCliente > 0 ? consensi.find(h->second.CodiceCliente) : consensi.end();
        if (nota == consensi.end()) {
            // Eleven blanks stand for the ten characters of the date and the space after it, so
            // the mark starts at column 53 with or without a date.
            riga += std::string(11, ' ') + kRichiedereFirma;
        } else {
            riga += text::Left(nota->second, 10) + " ";
            if (consensoScaduto(nota->second, soglia)) riga += kRichiedereFirma;
        }
        out.push_back(riga);
    }
    return out;
}

void StampaVerificaConsenso(const std::filesystem::path& folder, const std::string& DataRif, text::Date today,
                            const framework::print::PrintMenu& menu) {
    // The lines are complete before `writeReport` is entered, so an exception from the reading
    // skips both the writing and the menu. An empty `menu` is allowed.
    framework::print::writeReport(righeVerifica(folder, DataRif, today), folder);
    if (menu) menu();
}

} // namespace consentcheck
