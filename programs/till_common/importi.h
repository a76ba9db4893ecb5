#pragma once
// Amounts in the cells of the cash-desk reports: formatted by the report's pattern with the
// regional marks, right-aligned in the cell; one too wide for its cell fills it with "*", so a
// cut amount is never read as a smaller one and the frame stays straight.
#include "platform/text/currency.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace till {

// Format(amount, pattern), trimmed.
std::string testoImporto(text::Currency amount, std::string_view pattern = "0.00");
// The amount's text right-aligned in `width`, or `width` "*".
std::string cellaImporto(text::Currency amount, size_t width, std::string_view pattern = "0.00");
// The amount's cell, or blanks when it is zero.
std::string cellaImportoNonNullo(text::Currency amount, size_t width, std::string_view pattern = "0.00");

} // namespace till
