/*
 * Builds a fresh set of archives before each test and reads back, as short lines of text, what the
 * link wrote in them. A test adds its receipts with ricevuta, runs the code on the folder, then
 * compares the charge lines, hand-over rows and marks with the strings it expects. The files of
 * that folder are all that the steps share, so a receipt must be added before the run that is to
 * take it.
 */
#pragma once
// A small hotel for the link: four guests in house, an outside customer, the items of
// DiningLink.txt and an empty point of sale with its receipts added by the tests.
#include "programs/DiningLink/archivi.h"
#include "programs/dining_common/punto_cassa.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dininglink::testing {

using text::Currency;

// Takes whole lire; a fraction needs Currency::fromRaw, which counts ten-thousandths (1000040 is
// 100.004).
inline db::Value lire(long n) { return db::Value(Currency::fromUnits(n)); }

// A time of day as the point of sale keeps it in Ora.
inline db::Value ora(int h, int m) { return db::Value::date((h * 60 + m) / 1440.0); }

class Hotel : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("VociFattura.mdb", "VociFattura", {"Codice", "Descrizione", "GruppoFatturazione"},
                     {{10, "PRANZO", 100}, {11, "CENA", 100}, {12, "EXTRA BEVANDE", 200}, {13, "RISTORANTE", 100},
                      {20, "MENU FISSO", 100}});
        // Beverage and Food hold account numbers: 101 has both on account 1, while 102 has food on
        // account 2 and so can get two lines from one receipt. Partito "S" means gone, so room 999
        // has nobody to charge.
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente", "Beverage", "Food"},
                     {{1001, "101", 1, "N", "ROSSI MARIO", 1, 1},
                      {1002, "102", 1, "N", "BIANCHI ANNA", 1, 2},
                      {1003, "103", 1, "N", "VERDI LUCA", 1, 1},
                      {1004, "104", 1, "N", "NERI PIA", 2, 0},
                      {1099, "999", 1, "S", "PARTITO", 1, 1}});
        // Guest 1003 is on full board and 1004 on half board; 1001 and 1002 have no row, the case
        // of a guest without arrangement.
        archives.add("Arrangiamento.mdb", "Arrangiamento", {"CodiceCliente", "Arrangiamento"}, {{1003, "PC"}, {1004, "MP"}});
        archives.add("Arrangiamenti.mdb", "NomiArrangiamenti", {"Sigla", "Tipo"}, {{"PC", "P"}, {"MP", "M"}, {"BB", "C"}});
        archives.add("ClientiEsterni.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "Partito", "NomeCliente"},
                     {{501, "E01", "N", "CIRCOLO VELA"}, {502, "E02", "S", "CHIUSO"}});
        archives.create("Conto_Cliente.mdb");
        archives.create("ContoEsterni.mdb");
        archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"DB", "C"}, {"SAL", "F"}});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                     {{"101", "DB"}, {"102", "DB"}, {"103", "DB"}, {"104", "DB"}, {"105", "DB"}, {"SALA", "SAL"}});
        // The path must name the database created just below; the codes follow in the order of
        // Codici: lunch, dinner, drinks, generic.
        folder.write("DiningLink.txt", "Estrazione.mdb\r\n10\r\n11\r\n12\r\n13\r\n");
        db::Database pos = db::Database::create("Estrazione.mdb", {}, 0, folder.path());
        pos.createTable(dining::fattureDef());
        CreaClientiCasa(folder.path());
        CreaPassaRicevute(folder.path());
    }

    // A receipt not yet taken.
    void ricevuta(const char* tipo, long numero, const char* data, db::Value ora_, long totale, const char* camera,
                  int voce = 0, const char* denom = "") {
        db::Database pos = db::Database::open("Estrazione.mdb", folder.path());
        // Annullata 0 makes the receipt pending. VoceAddebito 0 leaves the item to the meal and
        // the board, while another value, such as 20, takes their place.
        pos.execute("INSERT INTO Fatture (Tipo, Numero, Data, Ora, Totale, Sospeso, Camera, Denom, VoceAddebito, Annullata) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                    {tipo, db::Value::longValue(numero), data, ora_, lire(totale), lire(totale), camera, denom,
                     db::Value::integer(static_cast<std::int16_t>(voce))});
    }

    // Each row of `sql` in `file` as "field field ...", for the fields named.
    std::vector<std::string> righe(const char* file, const std::string& sql, const std::vector<std::string>& campi) {
        return archives.rowsAsText(file, sql, campi);
    }
    // Importo is the running sum, Quantità the number of charges and Unitario the last one: 30000
    // and then 12000 on room 101 in one day read "1001 1 13 42000 2 12000".
    std::vector<std::string> linee() {
        return righe("Conto_Cliente.mdb", "SELECT * FROM Conto_Cliente ORDER BY CodiceCliente, NumeroConto",
                     {"CodiceCliente", "NumeroConto", "VoceAddebito", "Importo", "Quantità", "Unitario"});
    }
    std::vector<std::string> lineeEsterni() {
        return righe("ContoEsterni.mdb", "SELECT * FROM Conto_Cliente",
                     {"CodiceCliente", "NumeroConto", "VoceAddebito", "Importo", "Quantità", "Descrizione"});
    }
    // One row per share, with drinks and food together; DataAddebito reads as yyyymmdd.
    std::vector<std::string> consegnate() {
        return righe("PassaRicevute.mdb", "SELECT * FROM PassaRicevute",
                     {"CodiceCliente", "DataAddebito", "TipoDocumento", "NDocumento", "Importo", "Annullato"});
    }
    std::vector<std::string> marcate() {
        return righe("Estrazione.mdb", "SELECT * FROM Fatture", {"Numero", "Annullata"});
    }
};

} // namespace dininglink::testing
