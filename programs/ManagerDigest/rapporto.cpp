/*
 * Builds the daily report as a list of text lines and hands it to the print framework in one call.
 * righeRapporto sums three whole-number totals (occupied rooms, counted rooms, revenue) through
 * somma, which feeds the kept rows of a query into a Totale, then derives the percentage and the
 * average rate from those totals. The headings come from a text file, with fixed texts standing in
 * for lines it lacks. Nothing is stored between calls.
 */
#include "programs/ManagerDigest/rapporto.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"

#include <cstdint>

namespace managerdigest {

namespace {

namespace F = archives::file;
using text::Currency;

const char* const kTestiFissi[] = {"Titolo stampa (ManagerDigest.txt - prima riga)",
                                   "Intestazione Hotel (ManagerDigest.txt - seconda riga)",
                                   "Quarvex Code (ManagerDigest.txt - terza riga)"};

// A total as the report keeps it: whole, rounded half to even after each value added.
class Totale {
public:
    // Rounding happens at each addition, not at the end, so the order of the rows can change the
    // total: 0.5 and then 0.6 give 0 and then 1, while 0.6 and then 0.5 give 1 and then 2.
    void add(const db::Value& v) {
        if (v.isNull()) return;  // an empty amount adds nothing
        n_ = (Currency::fromUnits(n_) + v.toCurrency()).roundToUnits();
    }
    std::int64_t value() const { return n_; }

private:
    std::int64_t n_ = 0;
};

// Adds the first field of every row of the query that `keep` keeps.
void somma(Totale& t, const std::filesystem::path& folder, const char* file, const std::string& sql,
           const std::vector<db::Value>& params, bool (*keep)(db::Recordset&) = nullptr) {
    db::Database d = db::Database::open(file, folder, true);
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext())
        if (!keep || keep(rs)) t.add(rs.field(0).value());
}

// A reservation's own board line (room "*...") sells no room on the night.
bool rigaOspite(db::Recordset& rs) {
    return !rs.value("NumeroCamera").toText().starts_with(archives::Arrangiamento::kRigaPrenotazione);
}

std::string etichetta(const char* label) { return text::padRight(label, 20) + ": "; }

std::string dueDecimali(double v) { return text::Format(v, "0.00"); }

} // namespace

std::array<std::string, 3> intestazione(const std::filesystem::path& folder) {
    std::array<std::string, 3> out = {kTestiFissi[0], kTestiFissi[1], kTestiFissi[2]};
    const auto file = files::resolve(folder.empty() ? files::archivesFolder() : folder, kImpostazioni);
    if (!files::exists(file)) return out;
    const std::vector<std::string> lines = files::readLines(file);
    // A line that is present but blank replaces its fixed text too; just the lines the file lacks
    // keep theirs.
    for (size_t i = 0; i < out.size() && i < lines.size(); ++i) out[i] = lines[i];
    return out;
}

std::vector<std::string> righeRapporto(const std::filesystem::path& folder, const std::string& DataRif) {
    // Dates are compared as yyyymmdd text, where text order is date order: 15/06/2025 becomes
    // 20250615.
    const std::string data = text::ddmmyyyyToYyyymmdd(DataRif);
    const db::Value hotel(1), d(data);

    Totale occupate;
    somma(occupate, folder, F::Dettaglio,
          "SELECT Valore FROM Dettaglio WHERE NumeroHotel = ? AND DataInserimento = ? AND Tipo = 'PresenzeNC' AND "
          "Dettaglio > ' ' ORDER BY DataInserimento",
          {hotel, d});
    Totale camere;
    somma(camere, folder, F::TipiCamere, "SELECT Quantita FROM TipiCamere WHERE NumeroHotel = ? AND Tipologia = 'C'",
          {hotel});
    // The board lines of the guests, in house and departed.
    Totale ricavo;
    // One total runs through both archives, so the rounding carries over from the first to the
    // second. A line covers the nights from DataInizio up to, not including, DataFine: one from
    // 20250610 to 20250615 is not counted on the 15th.
    for (const char* file : {F::Arrangiamento, F::ArrangiamentoStoricoClienti})
        somma(ricavo, folder, file,
              "SELECT ImportoTotale, NumeroCamera FROM Arrangiamento WHERE NumeroHotel = ? AND DataInizio <= ? AND "
              "DataFine > ? AND NumeroConto = 1",
              {hotel, d, d}, rigaOspite);

    std::vector<std::string> out = {""};
    for (const std::string& h : intestazione(folder)) out.push_back(h);
    out.push_back("");
    out.push_back(etichetta("Date") + DataRif);
    out.push_back("");
    out.push_back(etichetta("Occupancy") + std::to_string(occupate.value()));
    // No counted room type: no capacity to measure against, nothing occupied of it.
    const double percento = camere.value() > 0
                                ? static_cast<double>(occupate.value()) / static_cast<double>(camere.value()) * 100
                                : 0.0;
    out.push_back(etichetta("% Occupancy") + dueDecimali(percento) + " %");
    out.push_back(etichetta("Total Room Rate") + std::to_string(ricavo.value()));
    // The division needs a positive room count; zero or less takes the fixed line, whose label is
    // written out with the same 20 places that etichetta gives.
    if (occupate.value() <= 0) {
        out.push_back("Zezovez daily Rate  : 0,00");
    } else {
        out.push_back(etichetta("Zezovez daily Rate") +
                      dueDecimali(static_cast<double>(ricavo.value()) / static_cast<double>(occupate.value())));
    }
    out.push_back("");
    return out;
}

void StampaRapportoDirezione(const std::filesystem::path& folder, const std::string& DataRif) {
    framework::print::writeReport(righeRapporto(folder, DataRif), folder);
}

} // namespace managerdigest
