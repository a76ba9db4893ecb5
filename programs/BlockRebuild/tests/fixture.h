#pragma once
// Archives for the rebuild's tests: allotments, reservations drawn on them, guests in house,
// with the rows given as small tables, and Riserva read back as text.
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blockrebuild_test {

namespace F = archives::file;
using testing_support::Rows;

class Archivi : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::Davurivadu, F::SchedaPrenotazione, F::CamerePrenotazione, F::SchedaCliente,
                              F::NumeriCamere})
            archives.create(f);
    }
    // NumeroHotel, NumeroPrenotazione, TipoPrenotazione, NomeCliente, Ditta, Operatore, CodiceDitta,
    // CodiceAgenzia.
    void testate(const Rows& rows) const {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "NomeCliente", "Ditta", "Operatore",
                      "CodiceDitta", "CodiceAgenzia"},
                     rows);
    }
    // NumeroHotel, NumeroPrenotazione, TipoPrenotazione, DataArrivo, DataPartenza, TipoCamera,
    // QuantitàCamere, NumeroCamera, CodiceAllotment.
    void righe(const Rows& rows) const {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza",
                      "TipoCamera", "QuantitàCamere", "NumeroCamera", "CodiceAllotment"},
                     rows);
    }
    // NumeroHotel, NumeroCamera, TipoCamera.
    void camere(const Rows& rows) const {
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"}, rows);
    }
    // NumeroHotel, NumeroPrenotazione, NumeroCamera, NumeroComponente, Partito.
    void ospiti(const Rows& rows) const {
        archives.add(F::SchedaCliente, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "NumeroComponente", "Partito"}, rows);
    }
    // Every Riserva row in table order: hotel, kind and code of the holder, number, night, type,
    // total, used, unused, flag and room.
    std::vector<std::string> riserva() const {
        return archives.rowsAsText(F::Davurivadu, "SELECT * FROM Riserva",
                                   {"NumeroHotel", "TipoDitta", "CodiceDitta", "NumeroPrenotazione", "DataAllotments",
                                    "TipoCamere", "TotaleCamere", "CamereUtilizzate", "CamereNonUtilizzate",
                                    "Scaduto", "NumeroCamera"});
    }
    std::vector<std::string> sostituzioni() const {
        return archives.rowsAsText(F::RifAllotPrenotazione, "SELECT * FROM RifAllot_Prenotazione",
                                   {"NumeroHotel", "NumeroPrenotazione", "TipoCameraPre", "TipoCameraAll",
                                    "NumeroCamera"});
    }
    std::vector<std::string> codici() const {
        return archives.rowsAsText(F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione",
                                   {"NumeroHotel", "NumeroPrenotazione", "CodiceAllotment"});
    }
    std::vector<std::string> operatori() const {
        return archives.rowsAsText(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione",
                                   {"NumeroHotel", "NumeroPrenotazione", "Operatore"});
    }
};

} // namespace blockrebuild_test
