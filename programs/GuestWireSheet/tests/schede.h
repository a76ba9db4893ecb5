#pragma once
// One day's arrivals, 15/03/2024: an Italian guest and a German one with no birth date,
// a card of another hotel and one of another day, which are never written.
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace guestwiresheet_test {

namespace F = archives::file;

inline const std::vector<std::string> kColonne = {
    "NumeroProgressivo", "NumeroHotel", "NumeroSchedina", "NumeroCamera", "NomeCliente", "DataArrivo", "DataNascita",
    "LuogoNascita", "Stato", "Residenza", "TipoDocumento", "NumeroDocumento", "DataRilascioDocumento",
    "AutoritaRilascioDocumento", "Lingua"};

inline void schede(const testing_support::ArchivesFolder& archives, bool conHotel = true) {
    if (conHotel)
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL LAGO"}});
    archives.add(F::Comuni, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"},
                 {{1, 0, "I", "ITALIA"}, {1, 2, "CO", "COMO"}, {1, 0, "D", "GERMANIA"}});
    archives.add(F::SchedaCliente, "Scheda_Cliente", kColonne,
                 {{1, 1, 12, "101", "ROSSI MARIO", "20240315", "19700101", "COMO", "I", "CANTU'", "CI", "AB1234567",
                   "20200115", "COMUNE DI CANTU'", "I"},
                  // "*" is not looked at.
                  {2, 1, 7, "5", "MEIER HANS", "20240315", " ", "BERLINO", "D", "BERLINO", "PASS", "X1234567",
                   "20190601", "BRD", "D*"},
                  {3, 2, 3, "201", "ALTRO HOTEL", "20240315", "19700101", "COMO", "I", "COMO", "CI", "X", "20200101",
                   "COMUNE", "I"},
                  {4, 1, 5, "102", "IERI ADA", "20240314", "19700101", "COMO", "I", "COMO", "CI", "X", "20200101",
                   "COMUNE", "I"}});
}

} // namespace guestwiresheet_test
