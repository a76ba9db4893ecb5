/*
 * Turns amounts into report text in layers: the pattern first, then the cell's width, then blanks
 * for zero.
 */
#include "programs/till_common/importi.h"

#include "framework/print/report_cells.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

namespace till {

std::string testoImporto(text::Currency amount, std::string_view pattern) {
    return text::Trim(text::Format(amount, pattern));
}

std::string cellaImporto(text::Currency amount, size_t width, std::string_view pattern) {
    return framework::print::figure(testoImporto(amount, pattern), width);
}

std::string cellaImportoNonNullo(text::Currency amount, size_t width, std::string_view pattern) {
    // The amount is tested, not its text: 0.001 under "0.00" still prints as 0,00.
    if (amount == text::Currency()) return std::string(width, ' ');
    return cellaImporto(amount, width, pattern);
}

} // namespace till
