/*
 * Cuts stored text and archive dates into fixed-width cells, so table columns stay aligned.
 */
#include "programs/till_common/celle.h"

#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>

namespace till {

std::string cellaTesto(std::string_view s, size_t width) {
    // Leading blanks use up width before the trim: "  ROSSI" at 5 gives "ROS  ", not "ROSSI".
    return text::fitLeft(text::Trim(text::Left(s, static_cast<long>(width))), width);
}

std::string cellaData(std::string_view yyyymmdd) {
    const bool cifre = yyyymmdd.size() == 8 &&
                       std::all_of(yyyymmdd.begin(), yyyymmdd.end(), [](char c) { return c >= '0' && c <= '9'; });
    return cifre ? text::yyyymmddToDdmmyyyy(yyyymmdd) : std::string(10, ' ');
}

} // namespace till
