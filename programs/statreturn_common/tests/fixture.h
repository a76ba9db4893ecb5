#pragma once
// A hotel folder for the daily return: the archives it reads, with cards given as short rows.
#include "testing/archives/archive_folder.h"

#include "platform/db/recordset.h"

#include <string>
#include <vector>

namespace stats_tests {

// Card columns, in this order: room, name, arrival, actual departure, departed, Stato,
// Provincia, Lingua, hotel, Nazione; a running NumeroProgressivo is added.
inline const std::vector<std::string> kColonneScheda = {"NumeroHotel",       "NumeroProgressivo", "NumeroCamera",
                                                        "NomeCliente",       "DataArrivo",        "DataPartenzaReale",
                                                        "Partito",           "Stato",             "Provincia",
                                                        "Lingua",            "Nazione"};

struct Scheda {
    std::string camera, nome, arrivo, partenza = " ", partito = "N", stato = "I", provincia = " ", lingua = "I";
    int hotel = 1;
    std::string nazione = " ";
};

class RaverFolder : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {"Scheda_Cliente.mdb", "SchedaStoricoClienti.mdb", "Comuni.mdb", "Contatori.mdb",
                              "AnagraficaHotels.mdb", "NumeriCamere.mdb", "TipiCamere.mdb", "Storico.mdb",
                              "Stampanti.mdb"})
            archives.create(f);
    }
    void schede(const std::vector<Scheda>& s, const char* file = "Scheda_Cliente.mdb") {
        testing_support::Rows rows;
        for (const Scheda& c : s)
            rows.push_back({db::Value::integer(static_cast<int16_t>(c.hotel)), ++progressivo_, c.camera, c.nome,
                            c.arrivo, c.partenza, c.partito, c.stato, c.provincia, c.lingua, c.nazione});
        archives.add(file, "Scheda_Cliente", kColonneScheda, rows);
    }
    void storico(const std::vector<Scheda>& s) { schede(s, "SchedaStoricoClienti.mdb"); }
    // Comuni.mdb rows: Tipo, Sigla, Descrizione (and hotel).
    void codice(int tipo, const std::string& sigla, const std::string& descrizione, int hotel = 1,
                const std::string& regione = " ") {
        archives.add("Comuni.mdb", "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione", "Regione"},
                     {{db::Value::integer(static_cast<int16_t>(hotel)), tipo, sigla, descrizione, regione}});
    }
    void contatori(int hotel, int statFormC) {
        archives.add("Contatori.mdb", "Contatori", {"NumeroHotel", "StatFormC"},
                     {{db::Value::integer(static_cast<int16_t>(hotel)), statFormC}});
    }
    // StatFormC of the hotel's counters row; -1 without a row.
    long statFormC(int hotel = 1) {
        db::Recordset rs = archives.open("Contatori.mdb")
                               .openRecordset("SELECT StatFormC FROM Contatori WHERE NumeroHotel = " + std::to_string(hotel));
        return rs.eof() ? -1 : rs.value("StatFormC").toLong();
    }
    // How many rows the operations log holds.
    long righeStorico() {
        db::Recordset rs = archives.open("Storico.mdb").openRecordset("SELECT * FROM Storico");
        long n = 0;
        for (; !rs.eof(); rs.moveNext()) ++n;
        return n;
    }
    int progressivo_ = 0;
};

} // namespace stats_tests
