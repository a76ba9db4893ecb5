#pragma once
// A small hotel for the presence forecast: 6 beds; a confirmed reservation of company ACME
// (2 persons on half board, 11th to 13th, 100 for every 2 nights), an option (1 person all
// inclusive, 12th to 14th, 50 a night), a private guest in house on full board (9th to 12th,
// invoiced to an agency) and a departed ACME guest on bed and breakfast (8th to the 11th,
// though booked to the 15th); the window runs from 10/03/2025.
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

namespace stayoutlook_tests {

inline void hotelPiccolo(const testing_support::ArchivesFolder& a) {
    namespace F = archives::file;
    a.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
          {{1, 1, "Hotel Uno", " "}, {2, 2, "Hotel Due", "W"}});
    a.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia", "Quantita"}, {{1, "DOP", "C", 3}});
    a.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "PostiLetto", "Agibile"},
          {{1, "101", "DOP", 2, "A"}, {1, "102", "DOP", 2, "A"}, {1, "103", "DOP", 2, "A"}});
    a.add(F::Arrangiamenti, "NomiArrangiamenti", {"NumeroHotel", "Sigla", "Tipo"},
          {{1, "BB", "C"}, {1, "HB", "M"}, {1, "FB", "P"}, {1, "AI", "A"}, {1, "SO", "S"}});
    a.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
          {"NumeroPrenotazione", "TipoPrenotazione", "Ditta", "CodiceDitta", "TipoCliente"},
          {{7, "C", "ACME SPA", 5, "DIT"}, {8, "O", " ", 0, "PRI"}});
    a.add(F::CamerePrenotazione, "Camere_Prenotazione",
          {"NumeroPrenotazione", "DataArrivo", "DataPartenza", "NumeroPersone", "Quantit\xE0" "Camere", "Prezzo",
           "Trattamento", "NumeroCamera", "GiorniTariffa"},
          {{7, "20250311", "20250313", 2, 1, text::Currency::fromUnits(100), "HB", "101", 2},
           {8, "20250312", "20250314", 1, 1, text::Currency::fromUnits(50), "AI", "102", 1}});
    a.add(F::SchedaCliente, "Scheda_Cliente",
          {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoCliente"},
          {{21, "103", "20250309", "20250312", "PRI"}});
    a.add(F::Arrangiamento, "Arrangiamento", {"CodiceCliente", "Arrangiamento", "ImportoTotale", "DataInizio", "DataFine"},
          {{21, "FB", text::Currency::fromUnits(80), "20250309", "20250312"}});
    a.add(F::DittaIntestataria, "Ditta_Intestataria", {"CodiceCliente", "RagioneSociale", "CodiceAgenzia"},
          {{21, "ROSSI MARIO", 9}});
    a.add(F::ARGBPrenotazione, "ARGB_Prenotazione",
          {"NumeroPrenotazione", "CodiceCliente", "NumeroCamera", "Adulti", "Ragazzi", "Bambini", "Gratis"},
          {{7, 0, "101", 1, 0, 1, 0}, {0, 21, "103", 1, 0, 0, 0}});
    a.add(F::SchedaStoricoClienti, "Scheda_Cliente",
          {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "DataPartenzaReale", "TipoCliente"},
          {{31, "102", "20250308", "20250315", "20250311", "DIT"}});
    a.add(F::ArrangiamentoStoricoClienti, "Arrangiamento",
          {"CodiceCliente", "Arrangiamento", "ImportoTotale", "DataInizio", "DataFine"},
          {{31, "BB", text::Currency::fromUnits(40), "20250308", "20250311"}});
    a.add(F::DittaStoricoClienti, "Ditta_Intestataria", {"CodiceCliente", "RagioneSociale", "CodiceDittaAbituale"},
          {{31, "ACME SPA", 5}});
    a.add(F::ARGBStorico, "ARGB_Prenotazione", {"CodiceCliente", "NumeroCamera", "Adulti", "Ragazzi"},
          {{31, "102", 0, 1}});
    a.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita"},
          {{1, 5, "ACME SPA", "MILANO"}, {1, 6, "ACME TRASPORTI", "ROMA"}, {2, 7, "ACME ALTROVE", "BARI"}});
    a.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita"},
          {{1, 9, "VIAGGI BLU", "TORINO"}});
}

} // namespace stayoutlook_tests
