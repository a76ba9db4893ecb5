#pragma once
// Occupancy and production per company: from the board charges of the departed guests, per
// day and company, the rooms, guests and production of bed and breakfast, half board and full
// board. The figures pass through the work database Zezovez.mdb of the archives folder, which
// one workstation at a time rebuilds, and are printed day by day with the means per guest and
// per room and the shares of beds and rooms.
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zezovez {

inline constexpr const char kZezovez[] = "Zezovez.mdb";
inline constexpr const char kDidascalia[] = "Riepilogo Veviruvizar/Produzione per Ditta/Agenzia";
inline constexpr const char kIndividuale[] = "INDIVIDUALE";
inline constexpr const char kOccupato[] =
    "Il riepilogo per ditta \xE8 in corso su un'altra postazione.\r\nRiprovare fra qualche istante.";

// Bed and breakfast, half board, full board: always in this order.
inline constexpr int kPiani = 3;

// The desk's choices as a run reads them.
struct OpzioniMedie {
    bool daAgenzia = false;     // "Da Agenzia": lines tied to the agency of the guest's card
    std::string dallaDitta;     // Text1(2): empty, no lower bound
    std::string allaDitta;      // Text1(3): empty, no upper bound
};

// The table Zezovez, its thirteen fields in order.
const db::TableDef& tabellaZezovez();

struct Piano {
    int32_t Room = 0, Pax = 0;
    text::Currency Prod;
    friend bool operator==(const Piano&, const Piano&) = default;
};

struct RigaMedie {
    int16_t NumeroHotel = 1;
    int32_t CodiceDitta = 0;
    std::string NomeDitta;
    std::string DataRif;  // yyyymmdd
    std::array<Piano, kPiani> piani{};
    friend bool operator==(const RigaMedie&, const RigaMedie&) = default;
};

// The plan (0 to 2) a board letter adds to: "C", "M" or "1", "P"; -1 for any other letter.
int pianoDaLettera(const std::string& lettera);

// Hears the progress of the filling, 0 to 100, at the first charge line and at each change.
using Avanzamento = std::function<void(int percento)>;

// Rebuilds Zezovez.mdb of the run's folder, in one transaction, from the board charges of the
// departed guests posted from `dal` to `al` (dd/mm/yyyy, checked valid by the caller). A
// RunError names a date that is none or an archive that cannot be read or written; the old
// work database then stays as it was.
void CaricaMedie(const framework::RunLock& run, const std::string& dal, const std::string& al,
                 const OpzioniMedie& opzioni, const Avanzamento& avanzamento = {});
// The same under the work database's own run lock (RunBusy when another workstation runs).
void CaricaMedie(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                 const OpzioniMedie& opzioni, const Avanzamento& avanzamento = {});

// The rooms and beds the shares are taken of: hotel 1's rooms of counted types; 1 and 1 when
// there are none.
struct Capacita {
    int16_t R = 1, B = 1;
};
Capacita CapacitaCamere(const std::filesystem::path& folder);

// The report's lines from the rows of the work table in date and name order, printed on
// `oggi` for the desk's dates; the rows of companies outside the desk's range are left out.
std::vector<std::string> righeStampa(const std::vector<RigaMedie>& righe, const std::string& dal,
                                     const std::string& al, const OpzioniMedie& opzioni, Capacita capacita,
                                     text::Date oggi);

// The report's lines from Zezovez.mdb and the room archive of `folder`; `clock` none: today.
std::vector<std::string> StampaMedie(const std::filesystem::path& folder, const std::string& dal,
                                     const std::string& al, const OpzioniMedie& opzioni = {},
                                     const std::function<text::Date()>& clock = {});

// The whole run of "&Stampa": the filling and the report file fd<n> of `folder`, replaced whole,
// under one hold of the run lock.
void EseguiMedie(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                 const OpzioniMedie& opzioni, const std::function<text::Date()>& clock = {},
                 const Avanzamento& avanzamento = {});

} // namespace zezovez
