/*
 * Fills a folder of archives with fixed hotels, tableaux and rooms, and offers helpers that add
 * stays and reservations to it. The archives folder is the state that setup, helpers and the code
 * under test share, so SetUp has to run before any helper. The helpers write for hotel 1 only and
 * take dates as yyyymmdd text.
 */
#pragma once
// A small hotel for the booking chart: two tableaux, counted rooms of two types, a service
// room that is not counted, and empty guest, reservation and event archives to fill per test.
//
//   tableau 1 CORPO CENTRALE: 101 DBL, 102 DBL, 103 SRV (not counted)
//   tableau 2 ALA LAGO:       104 SGL, 1012 SUPDBL;   tableau 3 DEPENDANCE: no rooms
#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace monthchart::testing {

class Hotel : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        namespace F = archives::file;
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL BELLAVISTA"}, {2, 2, "ALBERGO DEL PORTO"}});
        archives.add(F::Tableau, "Tableau", {"NumeroHotel", "Codice", "Descrizione"},
                     {{1, 0, "NON ASSEGNATO"}, {1, 1, "CORPO CENTRALE  "}, {1, 2, "ALA LAGO"}, {1, 3, "DEPENDANCE"},
                      {2, 1, "UNICO"}});
        // Tipologia decides whether a room is counted: types with C are, SRV with F is not. That
        // is why room 103 never gets a row.
        archives.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
                     {{1, "DBL", "C"}, {1, "SGL", "C"}, {1, "SUPDBL", "C"}, {1, "SRV", "F"}, {2, "DBL", "C"}});
        // 102 is stored before 101 so that a chart in order proves the reading sorts the rooms.
        // Hotel 2 has its own 101, which must not show up among the rooms of hotel 1.
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "NumeroTableau"},
                     {{1, "102", "DBL", 1},
                      {1, "101", "DBL", 1},
                      {1, "103", "SRV", 1},
                      {1, "104", "SGL", 2},
                      {1, "1012", "SUPDBL", 2},
                      {2, "101", "DBL", 1}});
        namespace F2 = archives::file;
        // Even without rows these archives must exist, since one that cannot be opened stops the
        // chart.
        for (const char* f : {F2::SchedaStoricoClienti, F2::SchedaCliente, F2::CamerePrenotazione,
                              F2::SchedaPrenotazione, F2::Manifestazioni, F2::Contatori})
            archives.create(f);
    }

public:  // the rows of one test, also for the tables of cases

    // Adds a departed stay, with `partenza` as both planned and real departure. A `componente`
    // other than 1 gives a further member of the party, whom the chart does not draw.
    void partito(const char* camera, const char* nome, const char* arrivo, const char* partenza, int componente = 1) {
        archives.add(archives::file::SchedaStoricoClienti, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroCamera", "NumeroComponente", "NomeCliente", "DataArrivo", "DataPartenza",
                      "DataPartenzaReale", "Partito"},
                     {{1, camera, componente, nome, arrivo, partenza, partenza, "S"}});
    }
    // Adds a guest still in house. The blank `partenzaReale` means no real departure yet; a date
    // there ends the drawn nights in place of the planned one.
    void inCasa(const char* camera, const char* nome, const char* arrivo, const char* partenza,
                const char* partenzaReale = " ") {
        archives.add(archives::file::SchedaCliente, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroCamera", "NumeroComponente", "NomeCliente", "DataArrivo", "DataPartenza",
                      "DataPartenzaReale", "Partito"},
                     {{1, camera, 1, nome, arrivo, partenza, partenzaReale, "N"}});
    }
    // A reservation is two rows, the name in one archive and the room with its nights in the
    // other, tied by number and type. Two reservations in one test therefore need different
    // numbers.
    void prenotato(int numero, const char* camera, const char* nome, const char* arrivo, const char* partenza,
                   const char* tipo = "C") {
        archives.add(archives::file::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "NomeCliente"}, {{1, numero, tipo, nome}});
        archives.add(archives::file::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "NumeroCamera", "NumeroPersone",
                      "DataArrivo", "DataPartenza"},
                     {{1, numero, tipo, camera, 2, arrivo, partenza}});
    }

protected:
    static text::Date adesso() { return *text::Date::fromParts(2025, 1, 1, 9, 5); }
    // The report lies in the archives folder, so emptying that folder also removes any earlier
    // report.
    std::filesystem::path reportFile() const {
        return framework::print::reportFilePath(framework::print::ReportName::Text, folder.path());
    }
};

} // namespace monthchart::testing
