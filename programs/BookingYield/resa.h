#pragma once
// The reservation yield: day by day over a period, the confirmed reservations and those
// drawn on an allotment that arrive at hotel 1, their persons, rooms and production, and the
// production's averages per person, room, night and reservation.
#include "framework/print/report_file.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bookingyield {

// The figures of one arrival day.
struct Giorno {
    std::int32_t prenotazioni = 0;  // ARR: distinct reservations among the counted lines
    std::int32_t persone = 0;       // PAX
    std::int32_t camere = 0;        // CAM
    std::int32_t notti = 0;         // the lines' nights, for the night average
    text::Currency produzione;      // Totale of each reservation's first counted line
    friend bool operator==(const Giorno&, const Giorno&) = default;
};

// The average of `produzione` over `divisore`, rounded down to whole units; 0 when the
// divisor is 0.
text::Currency media(text::Currency produzione, std::int32_t divisore);

// The figures of the arrival days from `I` to `F` (yyyymmdd, both included) that have a
// counted line, by day. A line counts when it lodges someone and its reservation's first
// header of hotel 1 is of kind C or D. Lines whose stay ends before `I` are not read.
std::map<std::string, Giorno> figureResa(const std::string& I, const std::string& F,
                                         const std::filesystem::path& folder = {});

// The report's lines for the period `DataI` to `DataF` (dd/mm/yyyy, as typed).
// std::invalid_argument when either is no date.
std::vector<std::string> righeResa(const std::map<std::string, Giorno>& figure, const std::string& DataI,
                                   const std::string& DataF);

// `StampaRiepilogoResa`: reads the archives of `folder` (empty: the archives folder), writes
// the report file "fd" + PCLocal anew and then shows `menu`. Nothing is written when either
// date is no date or an archive cannot be read.
void StampaRiepilogoResa(const std::string& DataI, const std::string& DataF, const framework::print::PrintMenu& menu,
                         const std::filesystem::path& folder = {});

} // namespace bookingyield
