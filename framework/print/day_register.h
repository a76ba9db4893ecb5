#pragma once
// The registers of the cash desk: a title line over a framed table that opens with its
// headings, a separator before each row, and a foot of separator, totals row and bottom.
// The day registers have a row for every calendar day of a period.
#include "framework/print/section_frame.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace framework::print {

class Register {
public:
    explicit Register(std::vector<SectionFrame::Column> columns) : frame_(std::move(columns)) {}

    const SectionFrame& frame() const { return frame_; }

    // The title line, the top rule with its column joins and the headings.
    std::vector<std::string> head(std::string_view title) const;
    // The separator, the totals row and the bottom rule.
    std::vector<std::string> foot(const std::vector<std::string>& totals) const;

    // One day of a day register: its key yyyymmdd, and the text of its date cell.
    struct Day {
        std::string key;
        std::string date;
    };
    // The cells of a day's row after its date cell.
    using DayCells = std::function<std::vector<std::string>(const Day& day)>;

    // A separator and a row for every calendar day from `first` to `last` (dd/mm/yyyy, both
    // included); the first row's date cell holds `first` as typed, the others dd/mm/yyyy.
    // A first date after the last gives no row. std::invalid_argument when either is no date.
    std::vector<std::string> days(std::string_view first, std::string_view last, const DayCells& cells) const;

    // The whole day register: `title`, the days from `first` to `last` with the values of
    // `byDay` (a day it lacks has all zeros) and the totals of the period. `Values` is an array
    // of amounts; `cells` gives the cells of a day's or of the totals' values.
    template <class Values>
    std::vector<std::string> dayReport(std::string_view title, const std::map<std::string, Values>& byDay,
                                       std::string_view first, std::string_view last,
                                       const std::function<std::vector<std::string>(const Values&)>& cells) const {
        std::vector<std::string> out = head(title);
        Values totals{};
        for (std::string& l : days(first, last, [&](const Day& d) {
                 auto v = byDay.find(d.key);
                 const Values day = v == byDay.end() ? Values{} : v->second;
                 for (size_t i = 0; i < day.size(); ++i) totals[i] += day[i];
                 return cells(day);
             }))
            out.push_back(std::move(l));
        std::vector<std::string> totalCells{""};
        for (std::string& c : cells(totals)) totalCells.push_back(std::move(c));
        for (std::string& l : foot(totalCells)) out.push_back(std::move(l));
        return out;
    }

private:
    SectionFrame frame_;
};

} // namespace framework::print
