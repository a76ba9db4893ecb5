#pragma once
// The list of the guests lodged, for the door phone: room and name in name order, in three
// newspaper columns per block. Guests who refused the consent to their data are left out.
#include "framework/print/report_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zuviruvu {

// A guest of the list: the room and the name as the card holds them.
struct Voce {
    std::string NumeroCamera, NomeCliente;
};

// Lines a page holds: LungPagComp of hotel 1's counters; 66 without a row or below 2.
int lunghezzaPagina(const std::filesystem::path& folder);

// The guests of hotel 1 in house who arrived on or before `dataArchivio` (yyyymmdd) and did
// not refuse the consent, in name order. Every one of them, however many.
std::vector<Voce> ospiti(const std::filesystem::path& folder, const std::string& dataArchivio);

// The list: blocks of three columns of `righe` rows (the names run down the left column,
// then the middle, then the right), each under the heading with the date as the desk passed
// it. Without guests, the heading alone.
std::vector<std::string> impagina(const std::vector<Voce>& voci, int righe, const std::string& DataRif);

// The report routine of the desk: reads the archives, then replaces the report file in
// `folder` (empty: the archives folder) and shows the print menu.
void StampaElencoZuviruvu(const std::filesystem::path& folder, const std::string& DataRif,
                          const framework::print::PrintMenu& menu);

} // namespace zuviruvu
