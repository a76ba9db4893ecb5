/*
 * Builds the text lines of a 31-night grid. rule() and line() work from the same label and cell
 * widths, so the joins of a rule meet the verticals of the rows: 8 + 1 + 31 * 4 = 133 characters.
 * heading() uses both for the lines under its title.
 */
#include "framework/print/night_grid.h"

#include "framework/print/report_cells.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

namespace framework::print::grid {

namespace {

// Padded to nine characters, the length of Settembre, so the title keeps its width in every month.
const std::array<const char*, 12> kMonths = {"Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ",
                                             "Maggio   ", "Giugno   ", "Luglio   ", "Agosto   ",
                                             "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};
// Monday first, as the weekday index of the report programs counts.
const std::array<const char*, 7> kWeekdays = {"Lunedì", "Martedì", "Mercoledì", "Giovedì",
                                              "Venerdì", "Sabato", "Domenica"};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

// A default Cells holds empty strings, which would not keep the columns' width.
Cells blankCells() {
    Cells c;
    c.fill(std::string(kCell, ' '));
    return c;
}

std::string line(std::string_view label, const Cells& cells) {
    return text::fitLeft(label, kLabel) + row({cells.begin(), cells.end()});
}

std::string rule(char join) {
    std::string s(kLabel, box::H);
    s += join;
    for (int i = 0; i < kNights; ++i) {
        s.append(kCell, box::H);
        s += join;
    }
    return s;
}

std::vector<std::string> heading(text::Date first, text::Date now, std::string_view caption) {
    const std::string blanks(36, ' ');
    std::vector<std::string> out;
    out.push_back(text::toDdmmyyyy(now) + blanks + std::string(caption) + "(" +
                  kMonths[static_cast<size_t>(first.month() - 1)] + ")" + blanks + twoDigits(now.hour()) + ":" +
                  twoDigits(now.minute()));
    out.push_back(rule(box::Down));
    Cells days, weekdays;
    for (int s = 0; s < kNights; ++s) {
        // The days run on over the month's end: a window from 15 January shows 15 to 31 and then
        // 01 to 14, while the title names January only.
        const text::Date n = first.addDays(s);
        days[static_cast<size_t>(s)] = " " + twoDigits(n.day());
        // Weekday: Sunday is 1; the names start on Monday.
        weekdays[static_cast<size_t>(s)] = text::Left(kWeekdays[static_cast<size_t>((n.weekday() + 5) % 7)], 3);
    }
    out.push_back(line(" Hotel  ", days));
    out.push_back(line("", weekdays));
    return out;
}

} // namespace framework::print::grid
