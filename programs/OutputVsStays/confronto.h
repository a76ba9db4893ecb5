#pragma once
// The table comparing production and presences per board type, day by day and over the
// period: what the statistics store books to the statistics groups that each board type's
// arrangements reach, against the guest nights of that board type.
#include "framework/print/report_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace outputvsstays {

// Room only, bed and breakfast, half board, full board, all inclusive: always in this order.
inline constexpr int kTipi = 5;

// The board type (0 to 4) of a board letter: "S", "C", "M" or "1", "P", "A"; none for others.
std::optional<int> tipoDaLettera(std::string_view lettera);

// The statistics groups of each board type, each once, in the order they are met; at most
// kGruppiPerTipo a type. A group below 1 is never listed: the store books production only
// to groups from 1 on.
class TabellaGruppi {
public:
    static constexpr size_t kGruppiPerTipo = 100;
    // False when `gruppo` is not listed (already there, below 1, or the type is full).
    bool aggiungi(int tipo, int32_t gruppo);
    const std::vector<int32_t>& gruppi(int tipo) const { return gruppi_[static_cast<size_t>(tipo)]; }

private:
    std::array<std::vector<int32_t>, kTipi> gruppi_;
};

// The group table of the arrangements of hotel 1 in `folder`'s Arrangiamenti.mdb, through the
// items of VociFattura.mdb. A framework::RunError names an archive that cannot be read.
TabellaGruppi CaricaGruppi(const std::filesystem::path& folder);

// The lines of the report for the period `dal`..`al` (dd/mm/yyyy, as the desk's boxes hold
// them), from the store Dettaglio.mdb of `folder`, read once. A first date after the last
// gives the heading and a totals block of zeros. A framework::RunError names an archive that
// cannot be read; std::invalid_argument a date that is none.
std::vector<std::string> ConfrontoPerArrangiamento(const std::filesystem::path& folder, const std::string& dal,
                                                   const std::string& al);

// The report written anew into the workstation's report file fd<PCLocal> of `folder`; the
// previous one stays when anything fails.
void StampaConfronto(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

} // namespace outputvsstays
