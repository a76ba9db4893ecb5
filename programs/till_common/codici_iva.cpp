#include "programs/till_common/codici_iva.h"

namespace till {

Scorporo scorpora(text::Currency lordo, std::int32_t aliquota) {
    if (aliquota <= 0) return {lordo, text::Currency()};
    // In thousandths, then back to the currency's ten-thousandths.
    const std::int64_t millesimi =
        text::divRoundHalfEven(static_cast<text::Int128>(lordo.raw()) * 100, static_cast<text::Int128>(100 + aliquota) * 10);
    const text::Currency imponibile = text::Currency::fromRaw(millesimi * 10);
    return {imponibile, lordo - imponibile};
}

} // namespace till
