#pragma once
// The cash flow of a period: for each day what the hotel took or expects, from its fiscal
// documents and outside takings, the payments of pending documents, the reservations that
// end, the deadline book and the accounts of the guests leaving.
#include "framework/print/report_file.h"
#include "platform/text/currency.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cashflow {

// In Hotel, Da Sospesi, Confermate, Opzionate, Scadenziario and TOTALE.
using Figure = std::array<text::Currency, 6>;
enum Colonna { InHotel, DaSospesi, Confermate, Opzionate, Scadenziario, Totale };

// The day figures of the days that have any, by key yyyymmdd, from the archives of `folder`
// (empty: the archives folder). The dates are dd/mm/yyyy; only their keys are used here.
std::map<std::string, Figure> figureFlusso(const std::filesystem::path& folder, const std::string& DataDal,
                                           const std::string& DataAl);

// The report's lines: title, top, headings, a separator and a row each day, the foot.
std::vector<std::string> righeFlusso(const std::map<std::string, Figure>& figure, const std::string& DataDal,
                                     const std::string& DataAl);

// `StampaFlusso`: reads everything, writes fd<n> and then shows the menu.
void StampaFlusso(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                  const framework::print::PrintMenu& menu);

} // namespace cashflow
