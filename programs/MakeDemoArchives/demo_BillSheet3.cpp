// The demonstration's rows and files for the guest statement: departments, translated item
// descriptions, reservation deposits, the site's parameters and page set-up, and a hand-over
// file naming an in-house guest, so that BillSheet3 opens on a guest with a full statement.
#include "programs/MakeDemoArchives/demo_BillSheet3.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"

#include <algorithm>
#include <string>
#include <vector>

namespace demo {

namespace {

namespace F = archives::file;
using text::Currency;

struct Department { const char* sigla; const char* name; };
const Department kDepartments[] = {
    {"ARR", "ALLOGGIO E PENSIONE"}, {"BAR", "BAR E MINIBAR"}, {"RIS", "RISTORANTE"}, {"VAR", "SERVIZI VARI"}};

struct Translation { int code; const char* en; const char* de; const char* fr; };
const Translation kTranslations[] = {
    {1, "OVERNIGHT STAY", "UEBERNACHTUNG", "NUITEE"},
    {2, "BREAKFAST", "FRUEHSTUECK", "PETIT DEJEUNER"},
    {3, "HALF BOARD", "HALBPENSION", "DEMI-PENSION"},
    {4, "FULL BOARD", "VOLLPENSION", "PENSION COMPLETE"},
    {5, "SINGLE ROOM SUPPLEMENT", "EINZELZIMMERZUSCHLAG", "SUPPLEMENT SINGLE"},
    {10, "BAR", "BAR", "BAR"},
    {11, "RESTAURANT", "RESTAURANT", "RESTAURANT"},
    {12, "MINIBAR", "MINIBAR", "MINIBAR"},
    {13, "TELEPHONE", "TELEFON", "TELEPHONE"},
    {14, "LAUNDRY", "WAESCHEREI", "BLANCHISSERIE"},
    {15, "GARAGE", "GARAGE", "GARAGE"},
    {16, "WELLNESS CENTRE", "WELLNESSBEREICH", "CENTRE DE BIEN-ETRE"},
    {20, "CITY TAX", "KURTAXE", "TAXE DE SEJOUR"},
};

std::string daysBefore(const std::string& yyyymmdd, long days) {
    auto d = text::parseYyyymmdd(yyyymmdd);
    return d ? text::toYyyymmdd(d->addDays(-days)) : yyyymmdd;
}

// Inserts every row in one transaction.
void fill(const std::filesystem::path& folder, const char* file, const std::string& sql,
          const std::vector<std::vector<db::Value>>& rows) {
    db::Database d = db::Database::open(file, folder);
    d.beginTrans();
    for (const auto& r : rows) d.execute(sql, r);
    d.commitTrans();
}

db::Value hotel1() { return db::Value::integer(1); }

} // namespace

void addBillSheet3(const std::filesystem::path& folder, const Options& options) {
    std::vector<std::vector<db::Value>> rows;
    for (const auto& d : kDepartments) rows.push_back({hotel1(), d.sigla, d.name});
    fill(folder, F::Reparti, "INSERT INTO Reparti (NumeroHotel, Sigla, Descrizione) VALUES (?, ?, ?)", rows);

    rows.clear();
    for (const auto& t : kTranslations)
        for (auto [lingua, text] : {std::pair{"EN", t.en}, std::pair{"DE", t.de}, std::pair{"FR", t.fr}})
            rows.push_back({hotel1(), lingua, db::Value::integer(static_cast<int16_t>(t.code)), text});
    fill(folder, F::TraduzioneVoci,
         "INSERT INTO TraduzioneVoci (NumeroHotel, Lingua, Codice, Descrizione) VALUES (?, ?, ?, ?)", rows);

    // A deposit received on every fourth booked room in house, credited to its first guest's
    // main account; and deposits asked for on every fifth booking to come, every other one of
    // them received already.
    rows.clear();
    long handOver = 0;
    {
        db::Database cards = db::Database::open(F::SchedaCliente, folder, true);
        db::Recordset rs = cards.openRecordset(
            "SELECT NumeroProgressivo, NumeroPrenotazione, DataArrivo FROM Scheda_Cliente WHERE NumeroHotel = 1 "
            "AND NumeroComponente = 1 AND Partito <> 'S' AND NumeroPrenotazione > 0 ORDER BY NumeroProgressivo",
            db::RecordsetType::Snapshot);
        for (int i = 0; !rs.eof(); rs.moveNext(), ++i) {
            if (i % 4 != 0) continue;
            const int32_t card = rs.value("NumeroProgressivo").toLong();
            const std::string arrival = rs.value("DataArrivo").toText();
            if (!handOver) handOver = card;
            const Currency amount = Currency::fromUnits(100);
            rows.push_back({hotel1(), rs.value("NumeroPrenotazione"), db::Value::longValue(card), db::Value::integer(1),
                            amount, amount, daysBefore(arrival, 15), daysBefore(arrival, 20)});
        }
    }
    {
        db::Database lines = db::Database::open(F::CamerePrenotazione, folder, true);
        db::Recordset rs = lines.openRecordset(
            "SELECT NumeroPrenotazione, DataArrivo FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND "
            "TipoPrenotazione = 'C' AND DataArrivo > ? ORDER BY NumeroPrenotazione",
            db::RecordsetType::Snapshot, {db::Value(options.lastDay)});
        for (int i = 0; !rs.eof(); rs.moveNext(), ++i)
            if (i % 5 == 0) {
                const std::string arrival = rs.value("DataArrivo").toText();
                const bool received = i % 10 == 0;
                rows.push_back({hotel1(), rs.value("NumeroPrenotazione"), db::Value::longValue(0), db::Value::integer(1),
                                Currency::fromUnits(150), received ? Currency::fromUnits(150) : Currency(),
                                daysBefore(arrival, 15),
                                received ? std::min(daysBefore(arrival, 20), options.lastDay) : std::string(" ")});
            }
    }
    fill(folder, F::CaparrePrenotazione,
         "INSERT INTO Caparre_Prenotazione (NumeroHotel, NumeroPrenotazione, CodiceCliente, NumeroConto, Importo, "
         "ImportoRicevuto, DataScadenza, DataRicevimento) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
         rows);

    // The site offers the check-out order; the page set-up is the statements' own default.
    files::writeLines(folder / "Parametri.txt", {"S"});
    files::writeLines(folder / "estratto.txt", {"1", "66", "80", "0"});
    // The front office's hand-over for workstation 1: the guest with the first deposit.
    if (handOver) files::writeLines(folder / "Conto1", {"1", std::to_string(handOver), "1"});
}

} // namespace demo
