// The demonstration's rows and files for the departed-guest statement: the rate of the lire
// column, and a deposit received on every fifth booked stay of the history, credited to its
// first guest's card, so that BillSheet2 prints the whole trailer.
#include "programs/MakeDemoArchives/demo_BillSheet2.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"

#include <vector>

namespace demo {

void addBillSheet2(const std::filesystem::path& folder, const Options&) {
    namespace F = archives::file;
    files::writeLines(folder / "Euro.txt", {"1936,27"});
    std::vector<std::vector<db::Value>> rows;
    {
        db::Database cards = db::Database::open(F::SchedaStoricoClienti, folder, true);
        db::Recordset rs = cards.openRecordset(
            "SELECT NumeroProgressivo, NumeroPrenotazione, DataArrivo FROM Scheda_Cliente WHERE NumeroHotel = 1 "
            "AND NumeroComponente = 1 AND NumeroPrenotazione > 0 ORDER BY NumeroProgressivo",
            db::RecordsetType::Snapshot);
        for (int i = 0; !rs.eof(); rs.moveNext(), ++i) {
            if (i % 5 != 0) continue;
            const auto arrival = text::parseYyyymmdd(rs.value("DataArrivo").toText());
            if (!arrival) continue;
            const text::Currency amount = text::Currency::fromUnits(50);
            rows.push_back({db::Value::integer(1), rs.value("NumeroPrenotazione"), rs.value("NumeroProgressivo"),
                            db::Value::integer(1), amount, amount, text::toYyyymmdd(arrival->addDays(-15)),
                            text::toYyyymmdd(arrival->addDays(-18))});
        }
    }
    db::Database d = db::Database::open(F::CaparrePrenotazione, folder);
    d.beginTrans();
    for (const auto& r : rows)
        d.execute("INSERT INTO Caparre_Prenotazione (NumeroHotel, NumeroPrenotazione, CodiceCliente, NumeroConto, Importo, "
                  "ImportoRicevuto, DataScadenza, DataRicevimento) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  r);
    d.commitTrans();
}

} // namespace demo
