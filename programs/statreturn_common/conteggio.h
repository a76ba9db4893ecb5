#pragma once
// The day count of the daily statistics returns: guests of the previous night, arrivals and
// departures of one day, and the arrivals and departures per foreign nation and per Italian
// province (or region) of residence. One routine with options; it needs no window.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace stats {

namespace fs = std::filesystem;

// The day's figures, named alike in every daily program.
struct ConteggioGiorno {
    int32_t Precedenti = 0;     // guests of the previous night
    int32_t Arrivati = 0;
    int32_t Partiti = 0;
    int32_t Totale = 0;         // Precedenti + Arrivati
    int32_t PresentiNotte = 0;  // Totale - Partiti
};

// A used row of a code table.
struct RigaCodice {
    std::string codice;       // as stored on the card, untrimmed
    std::string descrizione;  // what the rows are sorted by
    int32_t arrivi = 0;
    int32_t partenze = 0;
};

inline constexpr size_t kRigheTabella = 100;
inline constexpr const char kProvinciaIgnota[] = "XXXXX";  // an Italian guest without province (or region)

// TabNazioni or TabProvince: at most 100 codes, each in one row, the used rows an unbroken
// run from the first.
struct TabellaCodici {
    std::vector<RigaCodice> righe;
    // Row k (from 1); nullptr for a free row.
    const RigaCodice* riga(size_t k) const { return k >= 1 && k <= righe.size() ? &righe[k - 1] : nullptr; }
};

// Which card field holds the guest's nation.
enum class CampoNazione { Stato, Nazione };

// Which departed guests' cards (the history archive) the count also reads.
enum class SecondoPassaggio {
    Nessuno,
    DalGiorno,   // left on the day or later
    DopoGiorno,  // left after the day: a departure of the day comes from the in-house cards only
};

// The order the in-house cards are read in.
enum class OrdineSchede {
    Camera,       // by room
    Tabella,      // as the table stores them
    Progressivo,  // by guest code
};

struct OpzioniConteggio {
    fs::path cartella;        // empty: the archives folder
    int16_t hotel = 1;
    std::string giorno;       // the reference day, yyyymmdd
    // The room range, both bounds included, compared as text; none: every room.
    std::optional<std::pair<std::string, std::string>> camere;
    // The rooms of one hotel of a shared building, each between commas (",101,102,"); none: every room.
    std::optional<std::string> elencoCamere;
    CampoNazione nazione = CampoNazione::Stato;
    SecondoPassaggio secondo = SecondoPassaggio::DalGiorno;
    OrdineSchede ordine = OrdineSchede::Camera;
    bool descrizioni = true;  // a new row takes its description from Comuni.mdb, for the sort
    bool regioni = false;     // an Italian guest counts under the region of the province
    // After every eligible card, counted or not: the running figures, for the count boxes.
    std::function<void(const ConteggioGiorno&)> avanzamento;
};

struct Conteggio {
    ConteggioGiorno giorno;
    TabellaCodici TabNazioni;
    TabellaCodici TabProvince;       // regions when counted by region
    std::vector<std::string> lista;  // the trace list: "Prec ", "Arr " or "Part " and the name
    // The guest codes of the day's arrivals and departures, in the order the cards were read.
    std::vector<int32_t> Arrivi, Partenze;
};

// Reads the in-house cards (Scheda_Cliente.mdb) and, by the options, the departed guests'
// (SchedaStoricoClienti.mdb) of one hotel and counts the day. Raises db::Error when an archive
// cannot be read.
Conteggio CalcolaClienti(const OpzioniConteggio& opzioni);

// Descrizione of the first CodiciVari row (Comuni.mdb) of that Tipo and Sigla, whatever the
// row's hotel; none when there is no such row. The code is a bound value.
std::optional<std::string> descrizioneCodice(db::Database& comuni, int tipo, const std::string& codice);

// Sorts both tables by description, by character codes; equal descriptions keep their order.
void OrdinaTabCod(Conteggio& c);
void OrdinaTabCod(TabellaCodici& t);

// The room list of hotel `numero` of DivRaver.txt in `cartella`: after a line that is not
// read, one group of three lines for each hotel 1, 2, 3..., of which the first holds the rooms.
// None when the file is missing, `numero` is below 1 or the line is empty. A file with fewer
// groups than `numero` raises std::runtime_error with a message for the clerk.
std::optional<std::string> elencoCamere(const fs::path& cartella, long numero);
inline constexpr const char kDivRaver[] = "DivRaver.txt";

} // namespace stats
