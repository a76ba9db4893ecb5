/*
 * Builds the data that the bar's tests run on and reads the results back as plain values. SetUp
 * points all the places of the station at one temporary folder and fills the archives there, with
 * rows picked so that each stands for a case: a family, guests on their own, clients who have
 * left, a price list that covers one item. Tests register charges through the helpers or through
 * the program itself, then compare the table's rows as `Linea` values. Times come from a fixed
 * date, so the results do not depend on the day of the run.
 */
#pragma once
// A small bar: items in two departments, guests and outside customers, a price list and a
// member card, all in one temporary folder that serves as every place of the station.
#include "programs/BarCharges/conto.h"
#include "programs/BarCharges/postazione.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace barcharges::testing {

using text::Currency;

// For literals with a decimal point, such as "2.5". The text must parse, as the result is
// dereferenced without a check.
inline Currency euro(const char* text) { return *Currency::parse(text); }

// A line of the working table, as the checks read it.
struct Linea {
    std::string camera;
    std::int32_t cliente = 0;
    std::int16_t conto = 0;
    std::int16_t voceFattura = 0, voce = 0;
    std::string descrizione;
    Currency importo, unitario;
    int quantita = 0;
    // Compares all the fields, so a whole table can be checked against a list of lines in one
    // expectation.
    friend bool operator==(const Linea&, const Linea&) = default;
};

// GoogleTest prints a line this way when a check fails, beginning for example "102/40/3 10:12
// CAPPUCCINO": room, client and account, then invoice item and item.
inline std::ostream& operator<<(std::ostream& o, const Linea& l) {
    return o << l.camera << "/" << l.cliente << "/" << l.conto << " " << l.voceFattura << ":" << l.voce << " "
             << l.descrizione << " " << l.importo.toPlainString() << " = " << l.quantita << " x "
             << l.unitario.toPlainString();
}

// The charge lines of a table laid out as the guests' (the working and holding tables too).
inline std::vector<Linea> righeDi(const fs::path& folder, const char* file, const char* tabella) {
    db::Database db = db::Database::open(file, folder, true);
    std::vector<Linea> out;
    for (db::Recordset rs = db.openRecordset(tabella); !rs.eof(); rs.moveNext())
        out.push_back({rs.value("NumeroCamera").toText(), rs.value("CodiceCliente").toLong(),
                       rs.value("NumeroConto").toInt(), rs.value("VoceFattura").toInt(),
                       rs.value("VoceAddebito").toInt(), rs.value("Descrizione").toText(),
                       rs.value("Importo").toCurrency(), rs.value("Unitario").toCurrency(),
                       rs.value("Quantità").toInt()});
    return out;
}

// "&Registra" with the account's own room.
inline Esito registra(const Luoghi& l, Conto& c, const std::string& codice, const std::string& quantita,
                      const std::string& importo, text::Date adesso) {
    // The qualified name calls the program's own function, which takes the room as the first of
    // its four typed fields.
    return barcharges::registra(l, c, {c.NumeroCamera, codice, quantita, importo}, adesso);
}

class Bar : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        luoghi.corrente = luoghi.programma = folder.path();
        // Only the paths are set for these three text files; a test that needs one writes it.
        luoghi.reparto = folder.path() / "ABVRist.txt";
        luoghi.sconto = folder.path() / "ScontoBar.txt";
        luoghi.intestazione = folder.path() / "TEXTKAS.TXT";
        // Stored out of code order, so the order of Codice shows.
        archives.add(archives::file::VociFattura, "VociFattura",
                     {"NumeroHotel", "Codice", "Descrizione", "GruppoFatturazione", "Importo", "Gruppo", "Reparto"},
                     {{1, 20, "CUCINA", 20, euro("0"), "S", "RIS"},
                      {1, 10, "BAR", 10, euro("0"), "S", "BAR"},
                      {1, 12, "CAPPUCCINO", 10, euro("2.5"), "N", "BAR"},
                      {1, 11, "CAFFE\xB4", 10, euro("1.2"), "N", "BAR"},
                      {1, 13, "CAFFE\xB4 CORRETTO", 10, euro("1.8"), "N", "BAR"},
                      {1, 14, "A*B SPECIALE", 10, euro("3"), "N", "BAR"},
                      {1, 21, "PANINO", 20, euro("4"), "N", "RIS"},
                      {1, 16, "TRAMEZZINO", 20, euro("1.25"), "N", "BAR"}});
        // In room 101 two guests are each on their own, so the desk must ask. In 102 EVA names 40
        // as head of her family, so only LUCA counts. The guest of 103 has left.
        archives.add(archives::file::SchedaCliente, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NumeroComponente", "CapoFamiglia", "CodiceCapoFamiglia",
                      "CodiceCapoGruppo", "Partito", "NomeCliente", "ContoExtra"},
                     {{30, "101", 2, "N", 0, 0, "N", "VERDI ANNA", 2},
                      {12, "101", 1, "N", 0, 0, "N", "ROSSI MARIO", 1},
                      {40, "102", 1, "S", 0, 0, "N", "BIANCHI LUCA", 3},
                      {41, "102", 2, "N", 40, 0, "N", "BIANCHI EVA", 3},
                      {50, "103", 1, "S", 0, 0, "S", "PARTITO PIERO", 1}});
        // E02 has two customers to choose from and the one of E03 has left. An account number of 0
        // is included on purpose.
        archives.add(archives::file::ClientiEsterni, "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "Partito", "NomeCliente", "ContoExtra"},
                     {{5, "E01", "N", "CIRCOLO VELA", 0}, {6, "E02", "N", "STUDIO ALFA", 0},
                      {7, "E02", "N", "STUDIO BETA", 4}, {8, "E03", "S", "CHIUSO SPA", 0}});
        archives.add(archives::file::Tariffari, "NomiTariffari", {"Sigla"}, {{"BAR"}});
        // BAR prices only item 12, at 2 against the standard 2.5, and the other items keep their
        // own price. The row of ALTRO, a list without a name entry, would show up as a 9 on item
        // 11 if the lists were mixed.
        archives.add(archives::file::Tariffari, "Tariffari", {"Sigla", "CodiceVoce", "Importo"},
                     {{"BAR", 12, euro("2")}, {"ALTRO", 11, euro("9")}});
        archives.add(archives::file::Tessere, "Tessere", {"NumeroTessera", "NumeroCamera"}, {{"0001", "102"}});
        Crea(folder.path());
    }

    // The hourly discount of the bar: 18:00 to 20:00 at 10 %, every day unless told.
    void fascia(const std::string& dalle, const std::string& alle, const std::string& sconto,
                const std::string& giorni = "1111111") const {
        // The order of the lines is the file's format: start, end, percent, seven day digits.
        // "0111111" leaves out the first day.
        files::writeLines(luoghi.sconto, {dalle, alle, sconto, giorni});
    }

    // Opens and reads the table at each call, so it shows the state at that moment; keep a copy to
    // compare after the table has been emptied.
    std::vector<Linea> linee() const { return righeDi(folder.path(), kContoBar, kAddebiti); }

    // 19:00 on Wednesday 15 October 2025.
    static text::Date alle(int ora, int minuti, int giorno = 15) {
        // Year and month are fixed, so `giorno` alone moves the day of the week: 15 is a
        // Wednesday, 16 a Thursday.
        return *text::Date::fromParts(2025, 10, giorno, ora, minuti, 0);
    }

    // The same client number, name and account as the row of BIANCHI LUCA in the archive, for
    // tests that need an account without going through the desk.
    static Conto contoCamera() { return contoDi("102", kOspite, {40, "BIANCHI LUCA", 3}); }

    Luoghi luoghi;
};

} // namespace barcharges::testing
