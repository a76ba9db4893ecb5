#pragma once
// Moving added-up rows into archives: the work copies, the statistics stores, and the record
// of the days each has received, so that no day is ever counted twice.
#include "programs/daytally_common/work_table.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace daytally {

// Where a run works: the work copies (and the archives it reads) lie in `archivi`; the
// statistics stores in `statistiche` (the same folder, or the DIROV folder with "&").
struct Cartelle {
    fs::path archivi;
    fs::path statistiche;
};

// The record of the days whose rows an archive has received lies inside that archive, table
// `Giorni` (NumeroHotel, DataInserimento yyyymmdd, Aggiornamento yyyymmddhhnnss), written in the
// same transaction as its rows: a store restored from a backup carries the record of what it
// holds. The stores and the older build's work databases each have their own.
inline constexpr const char kTabellaGiorni[] = "Giorni";
const db::TableDef& giorniDef();
// Where the first builds kept the record, beside the archives: an archive without a `Giorni`
// table of its own starts from the days recorded there.
inline constexpr const char kGiorniStatistiche[] = "GiorniStatistiche.mdb";
inline constexpr const char kGiorniStatisticheA[] = "GiorniStatisticheA.mdb";

// The days recorded for `hotel` in the archive `file` of `folder` (yyyymmdd); none when the
// file is missing.
std::set<std::string> giorniRegistrati(const fs::path& folder, std::string_view file, int hotel);

// The days to record with a merge, for each archive of the pair.
struct GiorniNuovi {
    std::vector<std::string> mensile, giornaliero;
};

// Called at named points of a merge (tests stop a run there); may throw.
using Checkpoint = std::function<void(std::string_view where)>;

// Adds `rows` into the table `table` of the archive attached to `d` as `archiveFile` (empty:
// `d` itself), as the merge does: a row whose key matches a row of the selection (the rows
// whose period is `selection`, or the whole table when it has none) is added into the first
// such row; any other row is appended. Rows whose key has a Null are never matched.
void addRowsInto(db::Database& d, std::string_view archiveFile, Store store, const std::vector<StatRow>& rows,
                 const std::optional<std::string>& selection);

// Writes both tables into the work copies of `folder` (which must exist), in one transaction.
// With `registro`, its days are recorded inside each work database in the same transaction;
// a day already recorded there is an error and nothing is written.
void salvaCopie(const fs::path& folder, const WorkTable& mensile, const WorkTable& giornaliero,
                const GiorniNuovi* registro = nullptr, int hotel = 1, const Checkpoint& checkpoint = {});

// Merges the work copies of `c.archivi` into the stores of `c.statistiche` and records the
// days `giorni` inside each store, all in one transaction: the stores receive everything or
// nothing. Only rows of hotel 1 are merged. Monthly rows of `DataC`'s month and daily rows of
// `DataC` may be added into existing store rows; all others are appended. A store that is
// missing, or a day already recorded, is an error and nothing changes.
void CopiaStats(const Cartelle& c, std::string_view DataC, const GiorniNuovi& giorni,
                const Checkpoint& checkpoint = {});

// The rows of `store`'s table in the archive `file` of `folder` (of one hotel, or all), in
// table order.
std::vector<StatRow> leggiRighe(const fs::path& folder, std::string_view file, Store store,
                                std::optional<int> hotel = std::nullopt);

} // namespace daytally
