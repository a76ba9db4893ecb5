#pragma once
// A small hotel for the reservation statement: regular names to search, reservations of July
// 2024 priced from an arrangement and a rate list, and the deposits received on them.
//
//   101 C  D'ANGELO SRL  ROSSI MARIO   10/07-13/07 DBL x1 BB;  12/07-14/07 SGL x2 BB
//   102 O  DANTE SPA     BIANCHI ANNA  11/07-12/07 TRP x1 RO   (falls between 101's lines)
//   103 D  D'ANGELO SRL  VERDI LUIGI   20/07-22/07 DBL x1 RO   agency and agent VIAGGI SOLE
//   104 C  (none)        NERI PAOLA    25/07-26/07 SGL x1 RO   agency and agent VIAGGI SOLEÿ
//   105 A  D'ANGELO SRL  cancelled;    106 of hotel 2;    107 D'ANGELO SRL in August
//
// A night of BB costs 70 + 10 (rate list STD) with 15 of extras (the garage); RO 70 and none.
// Deposits received: 101 100 + 50 (200 asked, not received), 102 30, 103 40.
#include "programs/BookingSheet/estratto.h"
#include "programs/BookingSheet/testi.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace bookingsheet::testing {

inline text::Currency euro(const char* s) { return *text::Currency::parse(s); }

class Hotel : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        namespace F = archives::file;
        archives.add(F::AnagraficaHotels, "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "Indirizzo", "Nazione", "CAP", "Localita", "Provincia",
                      "Modem", "Telefono1", "Fax"},
                     {{1, 1, "HOTEL BELLAVISTA", "LUNGOLAGO 12", "I", "22100", "COMO", "CO", "01234560139",
                       "031 271500", "031 271501"}});
        archives.add(F::DitteAbituali, "DitteAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Localita", "Commissione", "Imp_Lordo", "PercIva"},
                     {{1, 8, "DANTE SPA", "COMO", 5.0, "L", 20},
                      {1, 7, "D'ANGELO SRL", "MILANO", 10.0, "I", 22},
                      {1, 9, "*STELLA SNC", "LECCO", 0.0, "I", 22},
                      {2, 11, "D'ALTRO HOTEL SNC", "MILANO", 3.0, "L", 22},
                      {1, 10, "D'ALBA SNC", "BERGAMO", 7.5, "X", 20},
                      {1, 12, "IMPRESA COSTRUZIONI LOMBARDE DEL NORD", "MONZA", 2.0, "L", 22}});
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita", "Commissione"},
                     {{1, 3, "VIAGGI SOLE", "COMO", 12.5}});
        archives.add(F::ClientiAbituali, "ClientiAbituali", {"NumeroHotel", "Codice", "CognomeNome", "Localita"},
                     {{1, 21, "ROSSI MARIO", "COMO"}});

        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "NomeCliente", "Ditta", "Agenzia", "Agente",
                      "Calendario", "Listino"},
                     {{1, 101, "C", "ROSSI MARIO", "D'ANGELO SRL", " ", " ", " ", "STD"},
                      {1, 102, "O", "BIANCHI ANNA", "DANTE SPA", " ", " ", " ", "STD"},
                      {1, 103, "D", "VERDI LUIGI", "D'ANGELO SRL", "VIAGGI SOLE", "VIAGGI SOLE", " ", "STD"},
                      {1, 104, "C", "NERI PAOLA", " ", "VIAGGI SOLE\xFF", "VIAGGI SOLE\xFF", " ", "STD"},
                      {1, 105, "A", "ANNULLATO", "D'ANGELO SRL", " ", " ", " ", "STD"},
                      {2, 106, "C", "ALTRO ALBERGO", "D'ANGELO SRL", " ", " ", " ", "STD"},
                      {1, 107, "C", "GALLI CARLO", "D'ANGELO SRL", " ", " ", " ", "STD"}});
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera",
                      "NumeroCamera", "QuantitàCamere", "Trattamento", "GiorniTariffa", "Prezzo"},
                     {{1, 103, "D", "20240720", "20240722", "DBL", "104", 1, "RO", 1, euro("0")},
                      {1, 101, "C", "20240712", "20240714", "SGL", "102", 2, "BB", 1, euro("0")},
                      {1, 102, "O", "20240711", "20240712", "TRP", "103", 1, "RO", 1, euro("0")},
                      {1, 101, "C", "20240710", "20240713", "DBL", "101", 1, "BB", 1, euro("0")},
                      {1, 104, "C", "20240725", "20240726", "SGL", "105", 1, "RO", 1, euro("0")},
                      {1, 105, "A", "20240715", "20240716", "DBL", "106", 1, "RO", 1, euro("0")},
                      {2, 106, "C", "20240715", "20240716", "DBL", "101", 1, "RO", 1, euro("0")},
                      {1, 107, "C", "20240801", "20240805", "DBL", "101", 1, "RO", 1, euro("0")}});
        archives.add(F::VociFattura, "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "Reparto", "Importo"},
                     {{1, 1, "PERNOTTAMENTO", "ARR", euro("0")},
                      {1, 2, "COLAZIONE", "ARR", euro("0")},
                      {1, 15, "GARAGE", "VAR", euro("12")}});
        archives.add(F::Arrangiamenti, "Arrangiamenti", {"NumeroHotel", "Sigla", "CodiceVoce"},
                     {{1, "BB", 1}, {1, "BB", 2}, {1, "BB", 15}, {1, "RO", 1}});
        archives.add(F::Tariffari, "Tariffari", {"NumeroHotel", "Sigla", "CodiceVoce", "Importo"},
                     {{1, "STD", 1, euro("70")}, {1, "STD", 2, euro("10")}, {1, "STD", 15, euro("15")}});
        archives.create(F::Arrangiamento);
        archives.create(F::Calendari);
        archives.add(F::CaparrePrenotazione, "Caparre_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "Importo", "ImportoRicevuto"},
                     {{1, 101, euro("100"), euro("100")},
                      {1, 101, euro("200"), euro("0")},
                      {1, 102, euro("30"), euro("30")},
                      {1, 101, euro("50"), euro("50")},
                      {1, 103, euro("40"), euro("40")},
                      {2, 103, euro("999"), euro("999")}});
    }

    // The letter texts: a 30 % deposit, two signature lines, three note lines, a flat charge of 25.
    void testiLettera() {
        files::writeLines(folder.path() / kFileTestiLettere,
                          {"30", "LA DIREZIONE", "Hotel Bellavista", "Banca del Lago - Filiale di Como",
                           "IBAN IT00 X000 0000 0000 0000 0000 000", "Intestato a Hotel Bellavista", "", "", "",
                           "25,00"});
    }

    // D'ANGELO SRL for July 2024 as the desk leaves it after the pick.
    static DatiEstratto dAngelo(char tipi = '*') {
        DatiEstratto d;
        d.tipo = Tipo::Ditta;
        d.nome = "D'ANGELO SRL";
        d.dal = "01/07/2024";
        d.al = "31/07/2024";
        d.tipi = tipi;
        d.base = "I";
        d.commissione = "10";
        d.iva = "22";
        d.fisso = "0,00";
        return d;
    }
    static text::Date adesso() { return *text::Date::fromParts(2024, 6, 15, 9, 5); }

    static std::filesystem::path reportFile() {
        return framework::print::reportFilePath(framework::print::ReportName::Text);
    }
    static std::vector<std::string> report() { return files::readLines(reportFile()); }
    // A report as kept beside the tests: UTF-8, so that it reads as the clerk sees it.
    static std::vector<std::string> golden(const char* name) {
        std::vector<std::string> lines;
        for (const std::string& l : files::readLines(testing_support::sourceDir() / "programs/BookingSheet/tests" / name))
            lines.push_back(text::utf8ToCp1252(l));
        return lines;
    }
};

} // namespace bookingsheet::testing
