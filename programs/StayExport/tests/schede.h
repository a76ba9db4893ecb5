#pragma once
// One archives folder for the export: a family of three, a group, a head with both marks,
// a head with "*", a departure, a guest who came and went within the range, and cards that
// are never written (another hotel, a member outside the range, a member of an unselected head).
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace stayexport_test {

namespace F = archives::file;

inline const std::vector<std::string> kColonne = {
    "NumeroProgressivo", "NumeroHotel", "NumeroSchedina", "NumeroCamera", "CapoFamiglia", "CodiceCapoFamiglia",
    "CapoGruppo", "CodiceCapoGruppo", "NomeCliente", "Sesso", "DataArrivo", "DataPartenzaReale", "DataNascita",
    "LuogoNascita", "Nazione", "Stato", "Residenza", "Provincia", "Indirizzo", "CAP", "TipoDocumento",
    "NumeroDocumento", "DataRilascioDocumento", "AutoritaRilascioDocumento", "Lingua"};

// The range is 10/03/2024 to 12/03/2024.
inline void schede(const testing_support::ArchivesFolder& archives) {
    archives.add(F::Comuni, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"},
                 {{1, 0, "I", "ITALIA"},
                  {1, 0, "CH", "SVIZZERA"},
                  {1, 3, "001", "COMO"},
                  {1, 2, "CO", "COMO"},
                  {1, 2, "ZH", "ZURIGO"},
                  // Another hotel's row is found all the same; a long name is cut to 30.
                  {2, 0, "GB", "REGNO UNITO DI GRAN BRETAGNA E IRLANDA"}});
    archives.add(F::SchedaCliente, "Scheda_Cliente", kColonne,
                 {
                     // A family: the head, then two members stored out of order.
                     {11, 1, 500, "101", "S", 0, "N", 0, "ROSSI MARIO", "M", "20240310", " ", "19700101",
                      "CANTU' CO I", "I", "I", "CANTU'", "CO", "VIA ROMA 1", "22063", "CI", "AB1234567", "20200115",
                      "COMUNE DI CANTU'", "I"},
                     {13, 1, 500, "101", "N", 11, "N", 0, "ROSSI LUCA", "M", "20240310", " ", "20240230",
                      "COMO CO I", "I", "I", "COMO", "CO", "VIA ROMA 1", "22100", " ", " ", " ", " ", "*"},
                     {12, 1, 500, "101", "N", 11, "N", 0, "DE LUCA ANNA MARIA", "F", "20240310", " ", "18990505",
                      "SAN FERMO DELLA BATTAGLIA CO I", "I", "I", " ", " ", " ", " ", " ", " ", " ", " ", "I"},
                     // A group from abroad: a room of one digit, a residence with a leading blank.
                     {20, 1, 600, "5", "N", 0, "S", 0, "MEIER HANS", "M", "20240311", " ", "19800303",
                      "ZURIGO ZH CH", "CH", "CH", " ZURIGO", "ZH", "BAHNHOFSTRASSE 1", "8001", "PASS", "X1234567",
                      "20190601", "SVIZZERA", "D"},
                     {21, 1, 601, "5", "N", 0, "N", 20, "MEIER", "F", "20240311", " ", "19820404", "BERNA", "ch",
                      "gb", " ", " ", " ", " ", " ", " ", " ", " ", "D"},
                     // Both marks: the family only.
                     {30, 1, 700, "12A", "S", 0, "S", 0, "VERDI PIERO", "M", "20240312", " ", "19600606",
                      "COMO CO I", "I", "I", "COMO", "CO", "VIA PO 2", "22100", "PAT", "CO1234567", "20100101",
                      "PREFETTURA DI COMO", "I"},
                     {31, 1, 700, "12A", "N", 30, "N", 0, "VERDI ELSA", "F", "20240312", " ", "19620707",
                      "COMO CO I", "I", "I", "COMO", "CO", "VIA PO 2", "22100", " ", " ", " ", " ", "I"},
                     {32, 1, 700, "12A", "N", 0, "N", 30, "GIALLI UGO", "M", "20240312", " ", "19630808",
                      "COMO CO I", "I", "I", "COMO", "CO", "VIA PO 2", "22100", " ", " ", " ", " ", "I"},
                     // A head left out with "*", and so its member.
                     {40, 1, 800, "102", "S", 0, "N", 0, "SCHMIDT KARL", "M", "20240311", " ", "19500101",
                      "BERLINO BE D", "D", "D", "BERLINO", " ", " ", " ", " ", " ", " ", " ", "D*"},
                     {41, 1, 800, "102", "N", 40, "N", 0, "SCHMIDT ERNA", "F", "20240311", " ", "19510101",
                      "BERLINO BE D", "D", "D", "BERLINO", " ", " ", " ", " ", " ", " ", " ", "D"},
                     // Came before the range, left within it: the departures part.
                     {50, 1, 900, "103", "N", 0, "N", 0, "NERI ADA", "F", "20240301", "20240311", "19450909",
                      "COMO CO I", "I", "I", "COMO", "CO", "VIA LAGO 3", "22100", "CI", "CA00001", "20150303",
                      "COMUNE DI COMO", "I"},
                     // Came and went within the range: written in both parts.
                     {60, 1, 650, "104", "N", 0, "N", 0, "BIANCHI LUCA", "M", "20240311", "20240312", "19900303",
                      "MILANO MI I", "I", "I", "MILANO", "MI", "VIA DANTE 9", "20121", "CI", "CA99999", "20220202",
                      "COMUNE DI MILANO", "I"},
                     // Never written: another hotel, a member who came before the range, the member
                     // of a head who came before it.
                     {70, 2, 510, "101", "N", 0, "N", 0, "ALTRO HOTEL", "M", "20240310", " ", "19700101",
                      "COMO CO I", "I", "I", "COMO", "CO", " ", " ", " ", " ", " ", " ", "I"},
                     {14, 1, 500, "101", "N", 11, "N", 0, "ROSSI PIA", "F", "20240309", " ", "19990101",
                      "COMO CO I", "I", "I", "COMO", "CO", " ", " ", " ", " ", " ", " ", "I"},
                     {80, 1, 950, "105", "S", 0, "N", 0, "ROSA ENZO", "M", "20240301", " ", "19700101",
                      "COMO CO I", "I", "I", "COMO", "CO", " ", " ", " ", " ", " ", " ", "I"},
                     {81, 1, 950, "105", "N", 80, "N", 0, "ROSA IDA", "F", "20240310", " ", "19700101",
                      "COMO CO I", "I", "I", "COMO", "CO", " ", " ", " ", " ", " ", " ", "I"},
                 });
}

} // namespace stayexport_test
