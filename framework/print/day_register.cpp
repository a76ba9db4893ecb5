/*
 * Builds the lines of a framed register as strings; the template dayReport joins head(), the day
 * rows and foot() in that order and sums its totals while days() calls back.
 */
#include "framework/print/day_register.h"

#include "framework/period.h"

namespace framework::print {

std::vector<std::string> Register::head(std::string_view title) const {
    return {std::string(title), frame_.columnTop(), frame_.headings()};
}

std::vector<std::string> Register::foot(const std::vector<std::string>& totals) const {
    return {frame_.separator(), frame_.row(totals), frame_.bottom()};
}

// The callback runs once for each day of the period, and dayReport counts on that to add every day
// to its totals a single time.
std::vector<std::string> Register::days(std::string_view first, std::string_view last, const DayCells& cells) const {
    std::vector<std::string> out;
    for (const PeriodDay& p : periodDays(first, last)) {
        std::vector<std::string> row{p.date};
        for (std::string& c : cells(Day{p.key, p.date})) row.push_back(std::move(c));
        out.push_back(frame_.separator());
        out.push_back(frame_.row(row));
    }
    return out;
}

} // namespace framework::print
