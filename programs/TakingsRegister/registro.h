#pragma once
// The takings register of a period: for each day the presences, the fiscal documents issued,
// their split by VAT rate, their takings by payment class and their unpaid part.
#include "framework/print/report_file.h"
#include "platform/text/currency.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace takingsregister {

// PRES., CORRISP., IVA 10%, IVA 20%, IVA ESEN., CONTANTI, BONIFICI, AMEX and VISA.
using Valori = std::array<text::Currency, 9>;
enum Valore { Presenze, Corrispettivi, Iva10, Iva20, IvaEsente, Contanti, Bonifici, Amex, Visa };

// The day values of the days that have any, by key yyyymmdd, from the archives of `folder`
// (empty: the archives folder), hotel 1 only.
std::map<std::string, Valori> valoriRegistro(const std::filesystem::path& folder, const std::string& DataDal,
                                             const std::string& DataAl);

// The report's lines: title, top, headings, a separator and a row each day, the foot.
std::vector<std::string> righeRegistro(const std::map<std::string, Valori>& valori, const std::string& DataDal,
                                       const std::string& DataAl);

// `StampaRegistro`: reads everything, writes fd<n> and then shows the menu.
void StampaRegistro(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                    const framework::print::PrintMenu& menu);

} // namespace takingsregister
