/*
 * Turns a selection into the report's text lines and hands them to the report writer. The
 * selection becomes one SQL condition with its values, used directly to read the deposits and,
 * inside a subquery, to read the headers and room lines of their reservations. Headers and room
 * lines are loaded first into maps keyed by hotel and reservation; the deposits are then walked in
 * SQL order and joined to the maps in memory. The name and comment filters act through the header
 * map, and the departures period through the room line map, so a key absent from a map can mean
 * that the deposit is left out.
 */
#include "programs/DepositRecap/caparre.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <map>
#include <optional>
#include <utility>

namespace depositrecap {

namespace {

namespace A = archives;
using Chiave = std::pair<std::int32_t, std::int32_t>;  // hotel, reservation

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
// A null number becomes 0, which as a hotel puts the row among those that righeCaparre skips.
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// The list's deposit condition with its values, in the order of its "?".
struct Condizione {
    // Each "?" here pairs with the value at the same position in valori. Code that puts more "?"
    // before or after this text must add their values at the same end.
    std::string sql;
    std::vector<db::Value> valori;
};

// Hotels 0 to 9 falling due in March 2024 give the values 0, 9, 20240301, 20240331. Departures
// stop at the hotels, because their period concerns the room lines and is applied in soggiorni.
Condizione condizione(const Selezione& s) {
    Condizione c{"NumeroHotel >= ? AND NumeroHotel <= ?", {db::Value(s.H1), db::Value(s.H2)}};
    if (s.lista == Lista::Partenze) return c;
    // A deposit paid even in part drops out: 100 asked with 50 received is not listed, nor is one
    // with nothing asked.
    if (s.lista == Lista::InScadenza)
        c.sql += " AND Importo > 0 AND ImportoRicevuto = 0 AND DataScadenza >= ? AND DataScadenza <= ?";
    else
        c.sql += " AND DataRicevimento >= ? AND DataRicevimento <= ?";
    // As yyyymmdd the dates compare as text in calendar order, and a blank date sorts below them
    // and stays out.
    c.valori.emplace_back(text::ddmmyyyyToYyyymmdd(s.DataDal));
    c.valori.emplace_back(text::ddmmyyyyToYyyymmdd(s.DataAl));
    return c;
}

// The subquery compares the reservation number alone, so a row of another hotel with the same
// number may come along. The maps' keys hold the hotel too, which keeps it from being joined to
// the wrong deposit.
std::string traCaparre(const Condizione& c) {
    return "NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM Caparre_Prenotazione IN "
           "'Caparre_Prenotazione.mdb' WHERE " + c.sql + ")";
}

struct Testata {
    std::string Ditta, NomeCliente, Commento;
};
struct Soggiorno {
    std::string DataArrivo, DataPartenza;
};

// The first header of each hotel and reservation among the list's deposits, within the filters.
std::map<Chiave, Testata> testate(const Selezione& s, const std::filesystem::path& folder) {
    Condizione c = condizione(s);
    std::string sql = "SELECT NumeroHotel, NumeroPrenotazione, Ditta, NomeCliente, Commento FROM Scheda_Prenotazione "
                      "WHERE " + traCaparre(c);
    // The typed texts are matched as they stand, whatever quote or wildcard they hold.
    if (!s.nome.empty()) {
        // The new "?" follows those of the subquery, so its value goes at the end. The closing "*"
        // is added after likeLiteral and stays a wildcard: D'ANGELO finds "D'ANGELO LUCA" but not
        // "BIANCHI D'ANGELO".
        sql += " AND NomeCliente LIKE ?";
        c.valori.emplace_back(db::jet::likeLiteral(s.nome) + "*");
    }
    if (!s.commento.empty()) {
        sql += " AND Commento LIKE ?";
        c.valori.emplace_back("*" + db::jet::likeLiteral(s.commento) + "*");
    }
    db::Database d = db::Database::open(A::file::SchedaPrenotazione, folder, true);
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, c.valori);
    std::map<Chiave, Testata> out;
    // try_emplace leaves a key already present alone, so a repeated header does not replace the
    // one read before it.
    for (; !rs.eof(); rs.moveNext())
        out.try_emplace({numero(rs.field(0).value()), numero(rs.field(1).value())},
                        Testata{testo(rs.field(2).value()), testo(rs.field(3).value()), testo(rs.field(4).value())});
    return out;
}

// The first room line of each hotel and reservation among the list's deposits; in the
// departures list, among the lines departing in the period.
std::map<Chiave, Soggiorno> soggiorni(const Selezione& s, const std::filesystem::path& folder) {
    Condizione c = condizione(s);
    std::string sql = "SELECT NumeroHotel, NumeroPrenotazione, DataArrivo, DataPartenza FROM Camere_Prenotazione WHERE ";
    if (s.lista == Lista::Partenze) {
        sql += "DataPartenza >= ? AND DataPartenza <= ? AND ";
        // The departure dates' "?" stand before the subquery, so their values go in front: from,
        // to, first hotel, last hotel. Appended at the end, they would be compared with the hotel
        // numbers.
        c.valori.insert(c.valori.begin(), {db::Value(text::ddmmyyyyToYyyymmdd(s.DataDal)),
                                           db::Value(text::ddmmyyyyToYyyymmdd(s.DataAl))});
    }
    sql += traCaparre(c);
    db::Database d = db::Database::open(A::file::CamerePrenotazione, folder, true);
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, c.valori);
    std::map<Chiave, Soggiorno> out;
    for (; !rs.eof(); rs.moveNext())
        out.try_emplace({numero(rs.field(0).value()), numero(rs.field(1).value())},
                        Soggiorno{testo(rs.field(2).value()), testo(rs.field(3).value())});
    return out;
}

// A text cut or filled to `width`, then the blank before the next column.
std::string colonna(const std::string& t, size_t width) { return text::padRight(t.substr(0, width), width) + " "; }

// A whole number left in its column; one too wide fills it with "*".
std::string numeroColonna(std::int32_t n, size_t width) {
    const std::string t = std::to_string(n);
    // Cut like a text, 1234567 in 6 places would read as reservation 123456; it shows ******
    // instead.
    return (t.size() > width ? std::string(width, '*') : text::padRight(t, width)) + " ";
}

// An archive date as dd/mm/yyyy, or the empty date's slashes.
std::string data(const std::string& yyyymmdd) {
    // Both results are 10 characters wide, so a blank date does not shift the columns after it.
    const std::string t = text::Trim(yyyymmdd);
    return t.size() == 8 ? text::yyyymmddToDdmmyyyy(t) : std::string("  /  /    ");
}

} // namespace

std::vector<std::string> righeCaparre(const Selezione& s, text::Date adesso, const std::filesystem::path& folder) {
    const std::map<Chiave, Testata> teste = testate(s, folder);
    const std::map<Chiave, Soggiorno> stanze = soggiorni(s, folder);
    const bool filtro = !s.nome.empty() || !s.commento.empty();

    const std::optional<framework::Hotel> hotel = framework::findHotel(1, framework::HotelKey::Numero, folder);
    std::vector<std::string> out;
    out.push_back((hotel ? hotel->RagioneSociale : std::string()) + "   " + text::Format(adesso, "dd/mm/yyyy hh:nn"));
    const char* titolo = s.lista == Lista::InScadenza ? "   LISTA CAPARRE IN SCADENZA DAL "
                         : s.lista == Lista::Ricevute ? "   LISTA CAPARRE RICEVUTE DAL "
                                                      : "   LISTA CAPARRE SU PRENOTAZIONI IN PARTENZA DAL ";
    out.push_back(titolo + s.DataDal + " AL " + s.DataAl);
    // Departures share the heading of the received list because their rows have the same columns,
    // the due date at the end included.
    out.push_back(s.lista == Lista::InScadenza ? kIntestazioneScadenza : kIntestazioneRicevute);

    const Condizione c = condizione(s);
    db::Database d = db::Database::open(A::file::CaparrePrenotazione, folder, true);
    // Departures are ordered by receipt date like the received list, so within a hotel the
    // deposits with a blank receipt date come first.
    db::Recordset rs = d.openRecordset(
        "SELECT * FROM Caparre_Prenotazione WHERE " + c.sql +
            (s.lista == Lista::InScadenza ? " ORDER BY NumeroHotel, DataScadenza" : " ORDER BY NumeroHotel, DataRicevimento"),
        db::RecordsetType::Snapshot, c.valori);
    for (; !rs.eof(); rs.moveNext()) {
        const Chiave k{numero(rs.value("NumeroHotel")), numero(rs.value("NumeroPrenotazione"))};
        if (k.first <= 0) continue;  // rows of no hotel are never listed
        auto t = teste.find(k);
        auto st = stanze.find(k);
        if (filtro && t == teste.end()) continue;
        // This is where the departures period takes effect: the deposit query limited the hotels
        // alone, and stanze holds just the lines departing in the period.
        if (s.lista == Lista::Partenze && st == stanze.end()) continue;
        const bool scadenza = s.lista == Lista::InScadenza;
        std::string l = colonna(data(testo(rs.value(scadenza ? "DataScadenza" : "DataRicevimento"))), 10);
        l += numeroColonna(k.second, 6);
        l += colonna(t == teste.end() ? "???" : t->second.Ditta, 20);
        l += colonna(t == teste.end() ? "???" : t->second.NomeCliente, 20);
        l += colonna(st == stanze.end() ? ".........." : data(st->second.DataArrivo), 10);
        l += colonna(st == stanze.end() ? ".........." : data(st->second.DataPartenza), 10);
        // The received and departures lists show what came in, so a deposit of 100 still unpaid
        // appears there as 0,00.
        const db::Value& importo = rs.value(scadenza ? "Importo" : "ImportoRicevuto");
        l += framework::print::figure(text::Format(importo.isNull() ? text::Currency() : importo.toCurrency(),
                                                   "#,##0.00"),
                                      10) +
             " ";
        l += colonna(t == teste.end() ? "???" : t->second.Commento.substr(0, 6), 6);
        l += numeroColonna(k.first, 3);
        // The columns so far, with their blanks, take 11+7+21+21+11+11+11+7+4 = 104 characters, so
        // this date starts at the 105th, under its heading.
        if (!scadenza) l += data(testo(rs.value("DataScadenza")));
        out.push_back(text::RTrim(l));
    }
    return out;
}

void StampaCaparre(const Selezione& s, text::Date adesso, const framework::print::PrintMenu& menu,
                   const std::filesystem::path& folder) {
    // The lines are complete before the writer is called, so an archive that cannot be read throws
    // here with the report file untouched and the menu not shown.
    framework::print::writeReport(righeCaparre(s, adesso, folder), folder);
    if (menu) menu();
}

} // namespace depositrecap
