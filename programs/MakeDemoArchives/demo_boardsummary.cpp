/*
 * Creates BoardSummary's own archive and records figures for up to thirty days before the last
 * day, varied by distance from it.
 */
#include "programs/MakeDemoArchives/demo_boardsummary.h"

#include "programs/BoardSummary/presenze.h"

#include "platform/text/dates.h"

namespace demo {

void addBoardSummary(const std::filesystem::path& folder, const Options& options) {
    boardsummary::CreaPersonale(folder);
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // Counts back from the day before lastDay, which itself gets no figures; with options.days at
    // 10 the loop writes nine days.
    for (int i = 1; i <= 30 && i < options.days; ++i) {
        const text::Date d = last.addDays(-i);
        using text::Currency;
        // Staff eat every day, the management on weekdays, a house guest now and then.
        boardsummary::DatiPersonali p;
        p.valori = {Currency::fromUnits(i % 7 == 0 ? 2 : 0), Currency::fromUnits(i % 7 == 0 ? 70 : 0),
                    Currency::fromUnits(6),  Currency::fromRaw(485000),
                    Currency::fromUnits(i % 7 < 5 ? 1 : 0), Currency::fromUnits(i % 7 < 5 ? 25 : 0)};
        boardsummary::registraGiorno(folder, text::toYyyymmdd(d), p);
    }
}

} // namespace demo
