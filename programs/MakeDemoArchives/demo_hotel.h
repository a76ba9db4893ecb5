#pragma once
// A plausible Italian hotel over a span of days: masters, reservations, stays, charges,
// documents, takings, pending credits, statistics and history, all tied together
// (every charge belongs to a stay, every document line to a charge). Deterministic: the
// same options give the same rows.
#include "programs/MakeDemoArchives/demo_rows.h"

#include <cstdint>
#include <string>

namespace demo {

struct Options {
    int rooms = 60;
    int days = 365;
    std::uint64_t seed = 1;
    std::string lastDay = "20251231";  // the demonstration's "today": the span ends here
};

// What was written, for the summary line and the tests.
struct Totals {
    long cards = 0;
    long charges = 0;
    long documents = 0;
    long rows = 0;
};

Totals makeHotel(const Options& options, Sink& sink);

// Days as yyyymmdd text.
long dayNumber(std::string_view yyyymmdd);   // days since 01/01/1970
std::string dayText(long dayNumber);

} // namespace demo
