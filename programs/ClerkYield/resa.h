#pragma once
// The operators' yield: what each front-office operator (a CodiciVari row of kind 7 of hotel
// 1) sold in a period. A walk-in card counts for its own IdUser, a card made from a
// reservation for the reservation's. Two lists: by rate list, and line by line with the
// average daily amount per board.
#include "framework/print/word_copy.h"

#include <filesystem>
#include <string>
#include <vector>

namespace clerkyield {

// The rate-list table: per operator its rate lists in the order first met, rooms, persons,
// daily amounts and charges; 97 characters a table line. `dal` and `al` are cut into keys
// by position, unchecked, as the desk's boxes hold them; `clock` stamps the title. A
// framework::RunError or a database error names an archive that cannot be read.
std::vector<std::string> StampaPerTariffario(const std::filesystem::path& folder, const std::string& dal,
                                             const std::string& al, const framework::print::Clock& clock);

// The list of the operators' confirmed room lines, the guests of their reservations and
// their walk-ins, with the yield per board; 84 characters a table line.
std::vector<std::string> StampaListaPrenotazioni(const std::filesystem::path& folder, const std::string& dal,
                                                 const std::string& al, const framework::print::Clock& clock);

} // namespace clerkyield
