#pragma once
// The hotel figures, day by day: the guests in house by customer class and board plan, and
// the day's takings by kind of document and in the user's takings columns, each day as a "U "
// line, a "NU" line (guests left out of the statistics, bills, columns 6 to 10) and the day
// line adding them; the same figures as the spreadsheet file HouseFigures.csv.
#include "platform/text/currency.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace housefigures {

using text::Currency;

inline constexpr char kFileCsv[] = "HouseFigures.csv";

// Customer class, then board plan: PRIVATI CC, MP, PC, AGENZIE CC, MP, PC.
enum Classe { Privati = 0, Agenzie = 1 };
enum Piano { CC = 0, MP = 1, PC = 2 };
using Ospiti = std::array<long, 6>;
inline size_t posto(Classe c, Piano p) { return static_cast<size_t>(c) * 3 + static_cast<size_t>(p); }

struct Giorno {
    Ospiti u{}, nu{};
    Currency ricevute, fatture, conti, acconti;
    std::array<Currency, 10> colonne{};
};

struct Riepilogo {
    std::vector<std::string> report;  // the report file's lines
    std::vector<std::string> csv;     // HouseFigures.csv's lines
};

// The figures of `dal`..`al` (dd/mm/yyyy as the desk holds them) in `folder`, each archive read
// once. `letters` are the option letters ('&': the departed guests' archives in the DIROV
// folder). `giorno` is told each day's text as its turn comes. A first date after the last
// gives the heading and a total of zeros. A framework::RunError names an archive that cannot be read.
Riepilogo RiepilogoDatiHotel(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                             const std::string& letters,
                             const std::function<void(const std::string&)>& giorno = {});

// The run: the option letters of hotel 1 read afresh into `letters` (kept when the registry
// has no such row), then the report file fd<PCLocal> and HouseFigures.csv written anew, the
// spreadsheet file under its run lock through a swap file. Nothing is replaced when anything fails.
void StampaRiepilogo(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                     std::string& letters, const std::function<void(const std::string&)>& giorno = {});

} // namespace housefigures
