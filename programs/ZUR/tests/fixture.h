#pragma once
// A hotel folder for the tourism board's tables: guest cards in house and in the history,
// and the daily store, each given as short rows.
#include "testing/archives/archive_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zur_tests {

// One card: arrival, planned and real departure (yyyymmdd), nation, province; hotel 1 unless told.
struct Scheda {
    std::string arrivo, partenza, partenzaReale, nazione, provincia;
    std::string nome = "ROSSI MARIO";
    int hotel = 1;
    std::string lingua = "I";
};

// One store row: Tipo, Dettaglio, day (yyyymmdd), Valore; hotel 1 unless told.
struct Presenza {
    std::string tipo, dettaglio, giorno;
    int64_t valore = 0;
    int hotel = 1;
};

class ZurFolder : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {"Scheda_Cliente.mdb", "SchedaStoricoClienti.mdb", "Dettaglio.mdb"}) archives.create(f);
    }
    void schede(const char* file, const std::vector<Scheda>& s) {
        testing_support::Rows rows;
        for (const Scheda& x : s)
            rows.push_back({db::Value::integer(static_cast<int16_t>(x.hotel)), ++progressivo_, x.arrivo, x.partenza,
                            x.partenzaReale, x.nazione, x.provincia, x.nome, x.lingua});
        archives.add(file, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "DataArrivo", "DataPartenza", "DataPartenzaReale", "Nazione",
                      "Provincia", "NomeCliente", "Lingua"},
                     rows);
    }
    void inCasa(const std::vector<Scheda>& s) { schede("Scheda_Cliente.mdb", s); }
    void storico(const std::vector<Scheda>& s) { schede("SchedaStoricoClienti.mdb", s); }
    void presenze(const std::vector<Presenza>& p) {
        testing_support::Rows rows;
        for (const Presenza& x : p)
            rows.push_back({db::Value::integer(static_cast<int16_t>(x.hotel)), x.tipo, x.dettaglio, x.giorno,
                            text::Currency::fromUnits(x.valore)});
        archives.add("Dettaglio.mdb", "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                     rows);
    }

private:
    int32_t progressivo_ = 0;
};

} // namespace zur_tests
