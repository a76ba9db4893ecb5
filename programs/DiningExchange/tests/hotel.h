/*
 * Builds a fresh set of archives for each test and gives the tests the means to feed and read
 * them. SetUp writes the guests, rooms, items and settings; a test then puts lines made by linea()
 * into Hotel-Out.dat with input(), runs the code under test, and reads the charges back through
 * linee(). SetUp must run first, since a derived fixture that overrides it gets none of these
 * archives unless it calls Hotel::SetUp().
 */
#pragma once
// A small hotel for the exchange: guests in house with their extras accounts, an outside
// customer, the generic item of DiningExchange.txt, and input lines built field by field.
#include "programs/DiningExchange/archivi.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diningexchange::testing {

// An input line: the date at 8-15, the room at 22-25, the description at 76-100, the
// factors at 101-105 and 106-115; the positions not read hold digits.
inline std::string linea(const std::string& data, const std::string& camera, const std::string& descrizione,
                         const std::string& f1, const std::string& f2) {
    // resize pads a short room with spaces and cuts a long one: "E01" becomes "E01 ". The fields
    // after it therefore keep their columns.
    std::string c = camera;
    c.resize(4, ' ');
    std::string l = "0000001" + data + "000000" + c;
    // 7 + 8 + 6 + 4 characters make 25; nines fill up to 75, so the description starts at 76.
    l.resize(75, '9');
    std::string d = descrizione;
    d.resize(25, ' ');
    // Factors are right-aligned: "2" becomes four spaces and the digit. f1 may have at most 5
    // characters and f2 at most 10; beyond that the unsigned subtraction wraps and std::string
    // throws std::length_error.
    l += d + std::string(5 - f1.size(), ' ') + f1 + std::string(10 - f2.size(), ' ') + f2;
    return l;
}

class Hotel : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("VociFattura.mdb", "VociFattura", {"Codice", "Descrizione", "GruppoFatturazione"},
                     {{10, "BAR", 200}, {11, "RISTORANTE", 100}});
        // Room 101 has two guests, to show which one is charged, and their extras accounts differ.
        // Card 1099 is marked as departed, so room 103 exists without a guest in house.
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente", "ContoExtra",
                      "NumeroPrenotazione", "DataArrivo", "DataPartenza", "Lingua"},
                     {{1001, "101", 1, "N", "ROSSI MARIO", 2, 456, "19980501", "19980505", "I"},
                      {1002, "101", 2, "N", "ROSSI ANNA", 1, 456, "19980501", "19980505", "I"},
                      {1003, "102", 1, "N", "MÜLLER HANS", 1, 457, "19980502", "19980509", "DE"},
                      {1004, "104", 1, "N", "DUPONT", 3, 0, "19980503", "19980504", "FR"},
                      {1099, "103", 1, "S", "PARTITO", 1, 400, "19980420", "19980501", "I"}});
        // The table is called Scheda_Cliente here too; only the file tells outside customers from
        // guests.
        archives.add("ClientiEsterni.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "Partito", "NomeCliente"},
                     {{501, "E01", "N", "CIRCOLO VELA"}, {502, "E02", "S", "CHIUSO"}});
        // Both charge files start without rows, so linee() returns just what the test posted.
        archives.create("Conto_Cliente.mdb");
        archives.create("ContoEsterni.mdb");
        archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"DB", "C"}, {"SAL", "F"}});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                     {{"101", "DB"}, {"102", "DB"}, {"103", "DB"}, {"104", "DB"}, {"SALA", "SAL"}});
        // Item 11 must exist in VociFattura above, as it is the generic item.
        folder.write("DiningExchange.txt", "Hotel-Out.dat\r\nHotel-In.dat\r\n11\r\n");
    }

    void input(const std::vector<std::string>& linee) {
        std::string s;
        // Every line ends with CR LF, the last one too; an empty vector gives an existing file of
        // no bytes.
        for (const std::string& l : linee) s += l + "\r\n";
        folder.write("Hotel-Out.dat", s);
    }

    std::vector<std::string> righe(const char* file, const std::string& sql, const std::vector<std::string>& campi) {
        return archives.rowsAsText(file, sql, campi);
    }
    // Client, account, item, group, day, description, amount, quantity, unit.
    std::vector<std::string> linee(const char* file = "Conto_Cliente.mdb") {
        // The order is fixed by the query, so results do not depend on which line was posted
        // first. The same table name serves both charge files.
        return righe(file, "SELECT * FROM Conto_Cliente ORDER BY CodiceCliente, NumeroConto, Descrizione",
                     {"CodiceCliente", "NumeroConto", "VoceAddebito", "VoceFattura", "DataAddebito", "Descrizione",
                      "Importo", "Quantità", "Unitario"});
    }
};

} // namespace diningexchange::testing
