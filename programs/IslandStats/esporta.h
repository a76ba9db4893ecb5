#pragma once
// The island municipality's monthly movements file: one 14-character line per arrival or
// departure of a guest of hotel 1, through the private database ISClienti.mdb, with the
// nations the office's codes cannot name listed in ISErrori.txt.
#include "framework/input_normaliser.h"
#include "platform/db/field_type.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace islandstats {

namespace fs = std::filesystem;

inline constexpr const char kProgramma[] = "IslandStats";
inline constexpr const char kSetup[] = "ISSetup.txt";
inline constexpr const char kClienti[] = "ISClienti.mdb";
inline constexpr const char kErrori[] = "ISErrori.txt";

// Every typed text of the program passes through this form of the normaliser.
inline framework::SistemaForm formaSistema() { return framework::SistemaForm::oldest(); }

// The three lines of ISSetup.txt.
struct Impostazioni {
    std::string percorso = "C:\\islandstats\\";
    std::string zona = "064";
    std::string hotel = "000";
};

// ISSetup.txt of `folder`; a missing file, or a missing line, keeps the default.
Impostazioni LeggiImpostazioni(const fs::path& folder);
// Replaces ISSetup.txt of `folder` with the three texts as they stand.
void ScriviImpostazioni(const fs::path& folder, const Impostazioni& i);

const db::TableDef& tabellaClienti();

// The year and month texts read by their value; a text that is no number, or no month, is a
// framework::RunError with the message for the clerk.
struct Mese {
    int anno = 0;
    int mese = 0;
};
Mese LeggiMese(const std::string& anno, const std::string& mese);

struct Esito {
    fs::path file;      // the movements file written
    long righe = 0;     // its lines
    std::string avviso; // set when Notepad could not show the error list
};

struct Opzioni {
    // Told each line's date (dd/mm/yyyy) as it is written.
    std::function<void(const std::string&)> avanzamento;
    bool apriErrori = true;  // "notepad ISErrori.txt" at the end
};

// The whole extraction for one month in `folder` (the archives folder). Any failure is a
// framework::RunError and leaves the movements file and the error list as they were.
Esito EsportaMese(const fs::path& folder, const std::string& anno, const std::string& mese, const Opzioni& opzioni = {});

} // namespace islandstats
