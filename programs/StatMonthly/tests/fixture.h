#pragma once
// A hotel folder for the monthly return: the statistics store, the code table and the
// registry, with store rows given as short rows.
#include "testing/archives/archive_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace statmonthly_tests {

constexpr const char Maggio[] = "05/2007";
constexpr const char AnnoMeseMaggio[] = "200705";

// One store row: Tipo, Dettaglio, Valore; May 2007 of hotel 1 unless told.
struct Riga {
    std::string tipo, dettaglio;
    int64_t valore = 0;
    std::string annoMese = AnnoMeseMaggio;
    int hotel = 1;
};

class MeseFolder : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {"Riepiloghi.mdb", "Comuni.mdb", "AnagraficaHotels.mdb", "Stampanti.mdb"})
            archives.create(f);
    }
    void righe(const std::vector<Riga>& r) {
        testing_support::Rows rows;
        for (const Riga& x : r)
            rows.push_back({db::Value::integer(static_cast<int16_t>(x.hotel)), x.tipo, x.dettaglio, x.annoMese,
                            text::Currency::fromUnits(x.valore)});
        archives.add("Riepiloghi.mdb", "Riepiloghi", {"NumeroHotel", "Tipo", "Dettaglio", "AnnoMese", "Valore"}, rows);
    }
    // Presences, arrivals and departures of one code ("Naz" or "Pro").
    void codiceMese(const std::string& famiglia, const std::string& codice, int64_t presenze, int64_t arrivi,
                    int64_t partenze) {
        righe({{"Presenze" + famiglia, codice, presenze},
               {"Arrivi" + famiglia, codice, arrivi},
               {"Partenze" + famiglia, codice, partenze}});
    }
    // Como (30 presences, 6 arrivals, 5 departures) and Milano (40, 9, 8), both in Lombardia.
    void dueProvinceLombarde() {
        codice(1, "LO", "LOMBARDIA");
        codice(2, "CO", "COMO", "LO");
        codice(2, "MI", "MILANO", "LO");
        codiceMese("Pro", "CO", 30, 6, 5);
        codiceMese("Pro", "MI", 40, 9, 8);
    }
    // Comuni.mdb rows: Tipo, Sigla, Descrizione, Regione (and hotel).
    void codice(int tipo, const std::string& sigla, const std::string& descrizione, const std::string& regione = " ",
                int hotel = 1) {
        archives.add("Comuni.mdb", "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione", "Regione"},
                     {{db::Value::integer(static_cast<int16_t>(hotel)), tipo, sigla, descrizione, regione}});
    }
};

} // namespace statmonthly_tests
