#pragma once
// The allotment recap over 31 nights: for every hotel and company, night by night from a
// typed date, the rooms held in allotment (reservations of kind R), the rooms booked on
// allotments (kind D) and what is left, with hotel and grand totals. The figures pass through
// the work database BRc.mdb of the archives folder, which one workstation at a time rebuilds.
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/text/dates.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace blockrecap {

inline constexpr const char kBRc[] = "BRc.mdb";
inline constexpr int kNotti = 31;
inline constexpr int kRigaHotel = 40;  // Contatore of a hotel's row: 40 + the night's slot

inline constexpr const char kDidascaliaAttesa[] = "Davurivadu per Ditta / Agenzia - Attendere...";
inline constexpr const char kDidascaliaFine[] = "Allotment per Ditta / Agenzia";
inline constexpr const char kOccupato[] =
    "Il riepilogo allotment è in corso su un'altra postazione.\r\nRiprovare fra qualche istante.";

// The table BRc, its fields in order.
const db::TableDef& brcDef();

// One row of BRc: a company's night (Contatore 1..31) or its hotel's (41..71).
struct RigaBRc {
    int16_t NumeroHotel = 0;
    std::string NomeDitta;
    int16_t Contatore = 0;
    int32_t Allotment = 0, Vendute = 0, Libere = 0;
    friend bool operator==(const RigaBRc&, const RigaBRc&) = default;
};

// What a run needs besides the date: where, what time it is, and how it speaks to its desk.
struct Esecuzione {
    std::filesystem::path folder;                          // empty: the archives folder
    std::function<text::Date()> clock;                     // empty: the system clock
    std::function<void(const std::string&)> didascalia;    // the desk's caption; may be empty
    std::chrono::milliseconds attesa = framework::kRunLockWait;
};

// The rows of BRc for the 31 nights from `F`, added up in memory from the room lines of kind
// R and D whose header is of either kind and that lodge at least one person: a company row per
// hotel, company (its full name, case-blind) and night with a counted line, a hotel row per
// hotel and night. A RunError naming the archive that cannot be read.
std::vector<RigaBRc> CaricaBRc(text::Date F, const std::filesystem::path& folder);

// Rebuilds BRc.mdb in the run's folder with `righe`, written in one transaction.
void CreaBRc(const framework::RunLock& turno, const std::vector<RigaBRc>& righe);

// BRc as the report reads it: "SELECT * FROM BRc ORDER BY NumeroHotel, NomeDitta".
std::vector<RigaBRc> leggiBRc(const framework::RunLock& turno);

// The report's lines for the period from `F`, printed at `adesso`, from the rows of BRc in
// their order and the hotels' names (RagioneSociale by Numero).
std::vector<std::string> rapporto(text::Date F, text::Date adesso, const std::vector<RigaBRc>& righe,
                                  const std::map<int, std::string>& ragioniSociali);

// The hotel label: the name without its first six characters, cut and filled to eight.
std::string etichettaHotel(const std::string* RagioneSociale);
// The company label: the first eight characters of the name, trimmed, filled to eight.
std::string etichettaDitta(const std::string& NomeDitta);

// The whole run of "&Stampa" for the date `data` (dd/mm/yyyy): takes BRc.mdb's lock (RunBusy
// with kOccupato when another workstation keeps it past the wait), rebuilds the work database,
// writes the report file and shows `menu`. A date that is no day, a busy lock or an archive
// that cannot be read leave BRc.mdb and the report file as they were; each is replaced whole.
void StampaBRc(const std::string& data, const Esecuzione& e, const framework::print::PrintMenu& menu);

} // namespace blockrecap
