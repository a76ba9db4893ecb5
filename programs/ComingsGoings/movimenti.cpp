/*
 * Builds the day's arrivals and departures sheet from the guest cards and their board amounts.
 * StampaMovimenti turns the date into a yyyymmdd key, leggiMovimenti makes three passes over the
 * cards, and the room groups become fixed-width work lines. tabellaMovimenti cuts those lines up
 * again by position, so the layout written by rigaLavoro and the offsets in lato must agree. The
 * menu is called last, once the report is written.
 */
#include "programs/ComingsGoings/movimenti.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <unordered_map>

namespace comingsgoings {

namespace {

using framework::print::amountText;
using framework::print::figure;
namespace box = framework::print::box;
using text::Currency;

// Board amounts of account 1 of hotel 1 in force on the date, by guest.
std::unordered_map<int32_t, Currency> importiOspiti(db::Database& arr, std::string_view data) {
    std::unordered_map<int32_t, Currency> importi;
    // The interval is half open: a line ending on the date is left out and one starting on it
    // counts, so two lines that meet on that day are not added together.
    db::Recordset rs = arr.openRecordset(
        "SELECT CodiceCliente, NumeroCamera, ImportoTotale FROM Arrangiamento "
        "WHERE NumeroHotel = 1 AND NumeroConto = 1 AND DataInizio <= ? AND DataFine > ?",
        db::RecordsetType::Snapshot, {db::Value(data), db::Value(data)});
    for (; !rs.eof(); rs.moveNext()) {
        // A room beginning with "*" marks a reservation's line: its CodiceCliente is a
        // reservation number, which may equal a guest's card number.
        if (rs.value("NumeroCamera").toText().starts_with('*')) continue;
        db::Value importo = rs.value("ImportoTotale");
        if (importo.isNull()) continue;
        // A guest with several lines in force gets their sum; the first one starts from a zero
        // amount.
        importi[rs.value("CodiceCliente").toLong()] += importo.toCurrency();
    }
    return importi;
}

// One pass: the selected cards in room order, consecutive cards of one room make a group.
std::vector<GruppoCamera> gruppi(db::Database& schede, std::string_view where, const std::vector<db::Value>& params,
                                 const std::unordered_map<int32_t, Currency>& importi, Totale& totale) {
    std::vector<GruppoCamera> out;
    db::Recordset rs = schede.openRecordset(
        "SELECT NumeroProgressivo, NomeCliente, NumeroCamera FROM Scheda_Cliente WHERE NumeroHotel = 1 AND " +
            std::string(where) + " ORDER BY NumeroCamera, NumeroProgressivo",
        db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) {
        std::string camera = rs.value("NumeroCamera").toText();
        // Only the last group is compared, so the order by room is what keeps a room in one piece.
        // With cards 7 and 9 in room 101 the group has 2 persons and the name on card 7, the lower
        // number.
        if (out.empty() || out.back().NumeroCamera != camera) {
            out.push_back({rs.value("NomeCliente").toText(), camera, 0, {}});
        }
        GruppoCamera& g = out.back();
        ++g.Persone;
        auto it = importi.find(rs.value("NumeroProgressivo").toLong());
        // A guest without an amount still counts as a person.
        if (it != importi.end()) g.Importo += it->second;
    }
    // The sums are added to what totale already holds, so the caller passes a zeroed one.
    for (const auto& g : out) {
        totale.Persone += g.Persone;
        totale.Importo += g.Importo;
    }
    return out;
}

// The four cells of one side of a data row, from a work-file line; an ended file gives blanks.
void lato(std::vector<std::string>& cells, const std::vector<std::string>& lines, size_t i) {
    if (i >= lines.size()) {
        for (int w : {14, 3, 3, 10}) cells.push_back(std::string(static_cast<size_t>(w), ' '));
        return;
    }
    // Padding to 58 keeps the cuts below inside the string even for a short line. The name shows
    // 14 of its 40 characters and the room 3 of its 6.
    std::string l = text::fitLeft(lines[i], 58);
    cells.push_back(l.substr(0, 14));
    cells.push_back(l.substr(40, 3));
    cells.push_back(l.substr(46, 3));
    // The amount field is 9 wide and the cell 10, hence the space in front.
    cells.push_back(" " + l.substr(49, 9));
}

std::string blanks(size_t n) { return std::string(n, ' '); }

// The nine cells take 70 characters and ten frame characters make 80. The total rows below merge
// cells and absorb the borders between them, such as 14 + 1 + 3 = 18, to keep that width.
const std::vector<int> kCelle = {14, 3, 3, 10, 10, 14, 3, 3, 10};

} // namespace

// With 10 persons carried over, 4 arriving and 3 leaving, the day closes at 11.
Totale Movimenti::giorno() const {
    return {riporto.Persone + totaleArrivi.Persone - totalePartenze.Persone,
            riporto.Importo + totaleArrivi.Importo - totalePartenze.Importo};
}

Movimenti leggiMovimenti(std::string_view data, const std::filesystem::path& folder) {
    db::Database schede = db::Database::open(archives::file::SchedaCliente, folder, true);
    db::Database arr = db::Database::open(archives::file::Arrangiamento, folder, true);
    auto importi = importiOspiti(arr, data);
    db::Value d(data);
    Movimenti m;
    m.arrivi = gruppi(schede, "DataArrivo = ?", {d}, importi, m.totaleArrivi);
    m.partenze = gruppi(schede, "DataPartenzaReale = ?", {d}, importi, m.totalePartenze);
    // Guests leaving on the date are still part of the carried figure, because the departures are
    // subtracted from it later. Only the total is wanted here, so the groups are dropped.
    gruppi(schede, "DataArrivo < ? AND (Partito <> 'S' OR (Partito = 'S' AND DataPartenzaReale >= ?))", {d, d},
           importi, m.riporto);
    return m;
}

// The fields are 40 + 6 + 3 + 9 = 58 characters, starting at 0, 40, 46 and 49.
std::string rigaLavoro(const GruppoCamera& g) {
    return text::fitLeft(g.NomeCliente, 40) + text::fitLeft(g.NumeroCamera, 6) + figure(g.Persone, 3) +
           figure(amountText(g.Importo), 9);
}

std::vector<std::string> tabellaMovimenti(const std::vector<std::string>& fa, const std::vector<std::string>& fp,
                                          const Movimenti& m, std::string_view DataRif) {
    using framework::print::row;
    using framework::print::rule;
    std::vector<std::string> t;
    t.push_back(rule(box::TopLeft, kCelle, box::Down, box::TopRight));
    t.push_back(row({"    ARRIVI    ", "CAM", "PER", "  PREZZO  ", "   NOTE   ", "   PARTENZE   ", "CAM", "PER",
                     "  PREZZO  "}));
    for (size_t i = 0;; ++i) {
        // The rule goes in before the end test, so the last data row is closed too. Two arrivals
        // and one departure give two rows, the second blank on the right; with no movements one
        // rule remains above the empty row.
        t.push_back(rule(box::Right, kCelle, box::Cross, box::Left));
        if (i >= fa.size() && i >= fp.size()) break;
        std::vector<std::string> cells;
        lato(cells, fa, i);
        cells.push_back(blanks(10));
        lato(cells, fp, i);
        t.push_back(row(cells));
    }
    std::vector<std::string> vuota;
    for (int w : kCelle) vuota.push_back(blanks(static_cast<size_t>(w)));
    t.push_back(row(vuota));

    const char U = box::Up, X = box::Cross, D = box::Down;
    // The joints follow the cells above and below: Up where a border ends because cells merge,
    // Cross where it goes on.
    t.push_back(rule(box::Right, kCelle, std::string{U, X, X, X, X, U, U, U}, box::Left));
    const Totale g = m.giorno();
    auto persone = [](long n) { return figure(n, 3); };
    auto importo = [](Currency c) { return figure(amountText(c), 10); };
    t.push_back(row({" TOTALE ARRIVI    ", persone(m.totaleArrivi.Persone), importo(m.totaleArrivi.Importo),
                     blanks(10), blanks(33)}));
    t.push_back(rule(box::Right, {18, 3, 10, 10, 18, 3, 10}, std::string{X, X, X, X, D, D}, box::Left));
    t.push_back(row({" RIPORTO DI IERI  ", persone(m.riporto.Persone), importo(m.riporto.Importo), blanks(10),
                     " TOTALE PARTENZE  ", persone(m.totalePartenze.Persone), importo(m.totalePartenze.Importo)}));
    t.push_back(rule(box::Right, {18, 3, 10, 10, 18, 3, 10}, std::string{X, X, X, X, U, U}, box::Left));
    t.push_back(row({" TOTALE PARTENZE  ", persone(m.totalePartenze.Persone), importo(m.totalePartenze.Importo),
                     blanks(10), blanks(33)}));
    t.push_back(rule(box::Right, {18, 3, 10, 10, 33}, X, box::Left));
    // The date cell keeps its width whatever the desk passed, so the frame stays straight.
    t.push_back(row({" TOT. DEL GIORNO  ", persone(g.Persone), importo(g.Importo), blanks(10),
                     text::fitLeft(" DATA " + std::string(DataRif) + blanks(17), 33)}));
    t.push_back(rule(box::BottomLeft, {18, 3, 10, 10, 33}, U, box::BottomRight));
    return t;
}

void StampaMovimenti(const std::string& DataRif, const framework::print::PrintMenu& menu) {
    const std::string data = text::ddmmyyyyToYyyymmdd(DataRif);
    // The archives are read before anything is written, so a failed read leaves the earlier work
    // files as they were and does not reach the menu.
    const Movimenti m = leggiMovimenti(data);

    std::vector<std::string> fa, fp;
    for (const auto& g : m.arrivi) fa.push_back(rigaLavoro(g));
    for (const auto& g : m.partenze) fp.push_back(rigaLavoro(g));
    files::writeLines(framework::print::workFilePath("FA"), fa);
    files::writeLines(framework::print::workFilePath("FP"), fp);
    framework::print::writeReport(tabellaMovimenti(fa, fp, m, DataRif));
    if (menu) menu();
}

} // namespace comingsgoings
