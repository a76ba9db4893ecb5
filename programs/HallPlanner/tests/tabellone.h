/*
 * Gives the board's tests a known set of rows in March 2026 and turns table contents into short
 * strings that can be compared at a glance. SetUp fills the rooms, bookings, periods and services
 * before each test. A test then acts on the database through the planner's functions and reads the
 * outcome back through the helpers, which all go through rows() and query the database afresh at
 * each call.
 */
#pragma once
// Four rooms and four bookings for the board's tests: open and closed periods side by side, a
// company with an apostrophe, a closed booking with an open period, services on some periods.
#include "programs/HallPlanner/tabellone_azioni.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "platform/db/recordset.h"
#include "testing/db_helpers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hallplanner::prova {

using Strings = std::vector<std::string>;

inline text::Date at(int day, int hour, int minute = 0) { return *text::Date::fromParts(2026, 3, day, hour, minute); }

class Selezione : public Archivio {
protected:
    void SetUp() override {
        // The empty name at index 0 stands for no room, so the bands, counted from 1, match the
        // indexes: BLU is 1 and VERDE is 4.
        avvio.NomiSale = {"", "BLU", "GIALLA", "ROSSA", "VERDE"};
        testing_support::insertRows(db, "Sale (Sala, Descrizione, SalaRif, Posti)",
                                    {"('BLU', '', '', 10)", "('GIALLA', '', '', 10)", "('ROSSA', '', '', 10)",
                                     "('VERDE', '', '', 10)"});
        testing_support::insertRows(db, "Prenotazioni (Progr, CodiceAbituale, Denominazione, Chiusa)",
                                    {"(5, 1, 'ROSSI SPA', False)", "(6, 2, 'DELL''ORTO SNC', False)",
                                     "(12, 3, 'BIANCHI SRL', False)", "(13, 4, 'CHIUSA SPA', True)"});
        periodo(5, 1, at(10, 9), at(10, 18), "BLU");
        periodo(5, 2, at(11, 9), at(11, 18), "BLU", true);
        // Starts at 18:00, exactly when period 1 of booking 5 ends in BLU, to test spans that only
        // touch.
        periodo(6, 1, at(10, 18), at(10, 20), "ROSSA");
        periodo(6, 2, at(10, 8), at(10, 12), "VERDE", true);
        periodo(12, 1, at(20, 9), at(20, 18), "VERDE");
        periodo(12, 2, at(21, 9), at(21, 18), "ROSSA");
        periodo(12, 3, at(1, 9), at(1, 18), "ROSSA", true);
        // Shares VERDE with the closed period 2 of booking 6 from 9:00 to 12:00, so a search there
        // has to tell the two apart.
        periodo(13, 1, at(10, 9), at(10, 18), "VERDE");
        testing_support::insertRows(db, "Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Fatturato)",
                                    {"(5, 1, 4, 'Videoproiettore', 1, 40, False)",
                                     "(5, 2, 5, 'Coffee break', 20, 4, True)",
                                     "(6, 1, 4, 'Videoproiettore', 1, 40, False)"});
    }
    // SelBy starts at 0, which marche() takes as unmarked.
    void periodo(int progr, int np, text::Date da, text::Date a, const char* sala, bool chiuso = false) {
        db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) VALUES (?, ?, ?, ?, ?, 10, ?, 0)",
                   {db::Value::longValue(progr), db::Value::integer(static_cast<std::int16_t>(np)), db::Value::date(da.serial()),
                    db::Value::date(a.serial()), db::Value(sala), db::Value::boolean(chiuso)});
    }
    // The board's rows over the whole month, closed bookings included.
    std::vector<RigaTabellone> tabellone() { return PeriodiFinestra(db, at(1, 0), at(31, 0), false); }
    // One string per row, the fields joined by a bar in the order asked: booking 5, period 1,
    // marked by station 1 reads "5|1|1".
    Strings rows(const std::string& sql, const Strings& fields, const std::vector<db::Value>& valori = {}) {
        Strings out;
        for (db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, valori); !rs.eof(); rs.moveNext()) {
            std::string line;
            for (const std::string& f : fields) line += (line.empty() ? "" : "|") + rs.value(f).toText();
            out.push_back(line);
        }
        return out;
    }
    Strings marche() { return rows("select * from Periodi where SelBy <> 0 order by Progr, NP", {"Progr", "NP", "SelBy"}); }
    Strings periodi() { return rows("select * from Periodi order by Progr, NP", {"Progr", "NP", "Sala", "Da", "A"}); }
    Strings elenco(const FiltriElenco& f) {
        const Interrogazione q = QueryElenco(f);
        Strings out = rows(q.sql, {"Progr", "NP"}, q.valori);
        // Sorted as text, not by number, so "12|1" comes before "5|1" and expected lists must be
        // written in that order.
        std::sort(out.begin(), out.end());
        return out;
    }
};

} // namespace hallplanner::prova
