#pragma once
// The residual availability of hotel 1: for each day of a period and each counted room type,
// the rooms of the type left once the reservations of kind C, O and D, the allotments' unsold
// rooms, the departed and in-house first guests and the out-of-order rooms of that night are
// taken away.
#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vacancyrecap {

inline constexpr const char kCaption[] = "Riepilogo date per disponibilità";

struct Tipo {
    std::string Sigla, Descrizione;
    std::int32_t Quantita = 0;
};

// The counted types of hotel 1 in code order.
std::vector<Tipo> tipiContati(const std::filesystem::path& folder = {});

// For each day from `I` to `F` (yyyymmdd, both included), the residual of each of `tipi`, in
// their order. `giorno` is told each day as it is counted (yyyymmdd).
std::vector<std::vector<std::int32_t>> residui(const std::string& I, const std::string& F, const std::vector<Tipo>& tipi,
                                               const std::filesystem::path& folder = {},
                                               const std::function<void(const std::string&)>& giorno = {});

// What the report lists: the residuals from `minimo` to `massimo`, both included; a bound
// that is not given sets no limit.
struct Intervallo {
    std::optional<std::int32_t> minimo, massimo;
    bool contiene(std::int32_t n) const { return (!minimo || n >= *minimo) && (!massimo || n <= *massimo); }
};

// The report's lines for `DataDal` to `DataAl` (dd/mm/yyyy, valid days), printed at `adesso`.
// `giorno` is told each day as dd/mm/yyyy while it is counted. A db::Error when an archive
// cannot be read.
std::vector<std::string> righeDisponibilita(const std::string& DataDal, const std::string& DataAl, Intervallo in,
                                            text::Date adesso, const std::filesystem::path& folder = {},
                                            const std::function<void(const std::string&)>& giorno = {});

// Writes them as the report file "fd" + PCLocal and then shows `menu`; a failure leaves the
// previous report whole.
void StampaDisponibilita(const std::string& DataDal, const std::string& DataAl, Intervallo in, text::Date adesso,
                         const framework::print::PrintMenu& menu, const std::filesystem::path& folder = {},
                         const std::function<void(const std::string&)>& giorno = {});

} // namespace vacancyrecap
