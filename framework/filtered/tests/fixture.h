/*
 * Builds the same small print job before each test: two databases, a registry entry and the layout
 * text that ties them together. SetUp writes the stays through addStay and saves kLayout as
 * Prova.stp; column 3 of that layout looks up Note.mdb by Cognome, while the other five read
 * Movimenti. A test then gives the folder's path to the code under test, or takes a ready
 * ReportContext for hotel 1 from context.
 */
#pragma once
// A small archives folder for the filtered print: a source table of stays, a table of notes
// looked up by surname, the hotel registry, printer tables and counters.
#include "archives/definitions.h"
#include "framework/filtered/engine.h"
#include "platform/db/database.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace framework::filtered::testing {

using db::FieldType;

// The form tests pick fields by their position in this list, counted from 0: 1 is Cognome and 4 is
// Notti.
inline db::TableDef movimentiDef() {
    return {"Movimenti",
            {{"NumeroHotel", FieldType::Integer},
             {"Cognome", FieldType::Text, 30},
             {"Codice", FieldType::Text, 6},
             {"DataArrivo", FieldType::Text, 8},
             {"Notti", FieldType::Long},
             {"Importo", FieldType::Currency}}};
}

// The layout of the stays: every kind of column but the euro one.
inline const char kLayout[] =
    "0,MOVIMENTI DI PROVA,Prova.mdb,Movimenti,,0,N,N,,\r\n"
    "1,Cognome,,,Cognome,12,N,S,,\r\n"
    "2,Cod.,,,Codice,4,N,N,,\r\n"
    "3,Nota,Note.mdb,Note,Nota,6,N,S,Cognome,Cognome\r\n"
    "4,Arrivo,,,DataArrivo,10,N,S,,\r\n"
    "5,Notti,,,Notti,5,S,S,,\r\n"
    "6,Importo,,,Importo,10,S,S,,\r\n"
    "0,,,,,0,N,N,,\r\n";

class ReportFolder : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        db::Database d = db::Database::create("Prova.mdb", {}, 0, folder.path());
        d.createTable(movimentiDef());
        // Four stays belong to hotel 1 and one, VERDI, to hotel 2. Between them they hold an
        // apostrophe, a blank date, the date 19000000, zero nights and a negative amount.
        addStay(1, "ROSSI", "A1", "20240105", 3, "150.5");
        addStay(1, "D'ANGELO", "B2", "20240110", 2, "1234567");
        addStay(1, "BIANCHINI-ESPOSITO", "B2", " ", 1, "0");
        addStay(2, "VERDI", "C3", "20240201", 9, "99");
        addStay(1, "NERI", "B2", "19000000", 0, "-20.25");
        db::Database n = db::Database::create("Note.mdb", {}, 0, folder.path());
        n.createTable({"Note", {{"NumeroHotel", FieldType::Integer}, {"Cognome", FieldType::Text, 30},
                                {"Nota", FieldType::Text, 20}}});
        // The surname is bound as a parameter because its apostrophe would end a quoted SQL
        // literal.
        n.execute("INSERT INTO Note (NumeroHotel, Cognome, Nota) VALUES (1, ?, 'VIP')", {db::Value("D'ANGELO")});
        // ROSSI has a note under hotel 2 only, so a look-up by surname alone would give hotel 1's
        // ROSSI the text ALTRO.
        n.execute("INSERT INTO Note (NumeroHotel, Cognome, Nota) VALUES (2, 'ROSSI', 'ALTRO')");
        archives.add(archives::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL BELVEDERE"}});
        folder.write("Prova.stp", kLayout);
    }

    // Opens the database on each call, so Prova.mdb and its table must already exist. The amount
    // must be text that Currency::parse accepts, because the result is dereferenced at once.
    void addStay(int hotel, const char* cognome, const char* codice, const char* data, int notti, const char* importo) {
        db::Database d = db::Database::open("Prova.mdb", folder.path());
        d.execute("INSERT INTO Movimenti (NumeroHotel, Cognome, Codice, DataArrivo, Notti, Importo) VALUES (?, ?, ?, ?, ?, ?)",
                  {db::Value::integer(static_cast<int16_t>(hotel)), db::Value(cognome), db::Value(codice), db::Value(data),
                   db::Value(notti), db::Value(*text::Currency::parse(importo))});
    }

    // The clock is fixed so that a printed date or time is the same on every run.
    ReportContext context(std::string letters = "") const {
        ReportContext c;
        c.folder = folder.path();
        c.hotel = 1;
        c.optionLetters = std::move(letters);
        c.clock = [] { return Clock{"15/03/2024", "09:30"}; };
        return c;
    }
};

} // namespace framework::filtered::testing
