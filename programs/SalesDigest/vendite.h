#pragma once
// The sales digest: per invoicing group, what was invoiced on each day or in each month of a
// period against the same day or month a year earlier, gathered into the work database
// SalesDigest.mdb, which the outside template program prints with SalesDigest.st2.
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace salesdigest {

inline constexpr char kArchivio[] = "SalesDigest.mdb";
inline constexpr char kModello[] = "SalesDigest.st2";

// The table SalesDigest: nine fields, no key, no index.
const db::TableDef& salesDigestDef();

// The desk's choices and fields as they stand.
struct Argomenti {
    bool perEmissione = true;  // lines dated by DataEmissione, else by DataAddebito
    bool giornaliero = true;   // one step a day, else one a calendar month
    std::string dallaData, allaData;  // dd/mm/yyyy
    std::string dallaVoce;            // as typed; its leading number is the lowest code
    int16_t allaVoce = 0;
};

// What the desk's two progress labels show: the group worked, and the step with its amount.
using Avanzamento = std::function<void(const std::string& gruppo, const std::string& passo)>;

// The step dates of a period, from `dal` while not after `al`: each day, or each month with
// the day kept, cut to a shorter month's last day and going on from there.
std::vector<text::Date> passi(text::Date dal, text::Date al, bool giornaliero);
// The same day a year earlier; 29 February becomes 28 February.
text::Date annoPrima(text::Date d);
// This year's net amount as a whole percentage of last year's, halves away from zero; 100
// when last year's is 0 and this year's is not, 0 when both are.
float differenza(text::Currency v, text::Currency u);

// Rebuilds SalesDigest.mdb in `folder` (empty: the archives folder) with a row per invoicing
// group of hotel 1 in the code range and per step, in one transaction, then writes Tipora.pss
// and starts Tipora.exe minimised, without waiting. The folder's Tipora turn is held from
// the rebuild to the start (waiting at most `attesa`). A date that is none is a RunError
// before anything is touched; an archive that cannot be read a RunError that leaves the old
// digest and Tipora.pss as they were; a shell::Error when Tipora.exe cannot start (the new
// digest stays).
void ElaboraVendite(const std::filesystem::path& folder, const Argomenti& a, const Avanzamento& avanzamento = {},
                    std::chrono::milliseconds attesa = framework::kRunLockWait);

} // namespace salesdigest
