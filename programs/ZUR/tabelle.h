#pragma once
// The tourism board's two tables of one month: the daily movement of guests by origin
// (Moviment.mdb, Movimenti) and the guests present on the last day of the month before
// (Situazio.mdb, Situazione), with their tab-separated copies Moviment.txt and Situazio.txt,
// which the outside template program prints with Movimenti.st2 and Situazione.st2.
#include "framework/work_database.h"
#include "platform/db/field_type.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zur {

inline constexpr const char kMoviment[] = "Moviment.mdb";
inline constexpr const char kSituazio[] = "Situazio.mdb";
inline constexpr const char kMovimentTxt[] = "Moviment.txt";
inline constexpr const char kSituazioTxt[] = "Situazio.txt";
inline constexpr const char kModelloMovimenti[] = "Movimenti.st2";
inline constexpr const char kModelloSituazione[] = "Situazione.st2";

const db::TableDef& movimentiDef();
const db::TableDef& situazioneDef();

// One row of Movimenti: a day (dd/mm/yyyy) and an origin, a nation code or "I" and a province.
struct Movimento {
    std::string Giorno, Origine;
    int Arrivati = 0, Partenze = 0, UnGiorno = 0;
    bool operator==(const Movimento&) const = default;
};

// One row of Situazione.
struct Presenza {
    std::string Giorno, Origine;
    int Presenti = 0;
    bool operator==(const Presenza&) const = default;
};

// Both tables, each row once per day and origin, in the order the rows were first counted.
struct Tabelle {
    std::vector<Movimento> Movimenti;
    std::vector<Presenza> Situazione;
};

// The text shown in Label2 for the card or store row being read.
using Avanzamento = std::function<void(const std::string&)>;

// The last day of the month before `mese` of `anno`, dd/mm/yyyy (29/02 in a leap year).
std::string giornoSituazione(int mese, int anno);

// Counts the cards of hotel 1 in house and in the history that overlap the month (arrivals,
// departures and stays of one day, on whatever day they fall) and the store's presences of the
// day before the month. `mese` and `anno` as the window's lists show them ("05", "2008").
// Reads only: a RunError naming the archive when one cannot be read.
Tabelle RiempiTabelle(const std::filesystem::path& folder, const std::string& mese, const std::string& anno,
                      const Avanzamento& avanzamento = {});

// Drops the movement rows outside the month.
void TagliaMese(Tabelle& t, const std::string& mese, const std::string& anno);

// The two text files' contents: one line per row, fields split by a tab, lines ended by CR LF.
std::string testoMovimenti(const Tabelle& t);
std::string testoSituazione(const Tabelle& t);

// Builds the two databases from `t` under temporary names and puts them in place, the text
// files too; `turn` is the folder's Tipora turn. A failure leaves the previous databases and
// files and is a RunError saying which one.
void CreaTabelle(const framework::RunLock& turn, const Tabelle& t);

// Trims `t` to the month, then writes both databases and both text files (CreaTabelle).
void ScriviTabelle(const framework::RunLock& turn, Tabelle& t, const std::string& mese, const std::string& anno);

// The whole build of "&Crea" in `folder` (empty: the archives folder): takes the folder's
// Tipora turn (waiting at most `attesa`), counts, writes, and gives the turn back to be held
// until the prints are handed over.
framework::RunLock Crea(const std::filesystem::path& folder, const std::string& mese, const std::string& anno,
                        const Avanzamento& avanzamento = {}, std::chrono::milliseconds attesa = framework::kRunLockWait);

// The two print questions: each Yes writes Tipora.pss with its template and starts
// Tipora.exe; No to the first asks nothing more. A shell::Error when Tipora.exe cannot start.
void StampaTabelle(const framework::RunLock& turn);

} // namespace zur
