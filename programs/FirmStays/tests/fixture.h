#pragma once
// A hotel archives folder for the presences per company: reservation headers and room lines as
// small tables, the room types, the registry, and the report file read back.
#include "programs/FirmStays/presenze.h"

#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace firmstays::testing {

inline text::Date at(int y, int m, int d, int h = 0, int n = 0) { return *text::Date::fromParts(y, m, d, h, n); }

class Stays : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Camere_Prenotazione.mdb", "Scheda_Prenotazione.mdb", "AnagraficaHotels.mdb",
                              "TipiCamere.mdb"})
            archives.create(a);
    }
    void hotel(int number, const char* name, int rooms) {
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{number, number, name}});
        archives.add("TipiCamere.mdb", "TipiCamere", {"NumeroHotel", "Tipologia", "Quantita"},
                     {{number, "C", rooms}});
    }
    // One room line under its header: {hotel, number, kind, Ditta, Nazione, Commento, from, to, persons, rooms}
    void booking(int hotel, int number, const char* kind, const char* Ditta, const char* Nazione,
                 const char* Commento, const char* from, const char* to, int persons, int rooms) {
        archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "Ditta", "Nazione", "Commento"},
                     {{hotel, number, kind, Ditta, Nazione, Commento}});
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza",
                      "NumeroPersone", "QuantitàCamere"},
                     {{hotel, number, kind, from, to, persons, rooms}});
    }
    std::vector<std::string> print(const Impostazioni& imp, bool totals = false) {
        StampaTipo1(folder.path(), imp, [] { return at(2025, 3, 10, 9, 5); }, [totals] { return totals; });
        return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    }
};

// Cell d (1..31) of a grid line, and its label.
inline std::string cell(const std::string& line, int d) { return line.substr(static_cast<size_t>(9 + 4 * (d - 1)), 3); }
inline std::string label(const std::string& line) { return line.substr(0, 8); }

} // namespace firmstays::testing
