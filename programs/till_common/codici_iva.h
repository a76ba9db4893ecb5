#pragma once
// The VAT codes of a hotel (their reader lives with the archives) and the split of a gross
// amount into taxable and tax.
#include "archives/codici_iva.h"
#include "platform/text/currency.h"

#include <cstdint>

namespace till {

using CodiciIva = archives::CodiciIvaHotel;

// A gross amount, VAT included, split at `aliquota` per cent: the taxable part is
// gross x 100 / (100 + rate) to three decimals (half to even), the tax what remains, so the two
// always add up to the gross. A rate of 0 or less leaves the whole gross taxable.
struct Scorporo {
    text::Currency imponibile, imposta;
};
Scorporo scorpora(text::Currency lordo, std::int32_t aliquota);

} // namespace till
