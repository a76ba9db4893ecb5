#pragma once
// The VAT codes of a hotel (CodiciIva.mdb, kept by the front office): each code with its
// description and its rate, and the split of a gross amount into taxable and tax.
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace till {

class CodiciIva {
public:
    struct Codice {
        int Codice = 0;
        std::string Descrizione;
        std::int32_t Valore = 0;  // the rate in per cent; 0: not taxed
    };

    // The codes of `hotel` in CodiciIva.mdb of `folder` (empty: the archives folder), read-only,
    // in table order; rows without a code are left out. A failure is a db::Error naming the archive.
    static CodiciIva leggi(const std::filesystem::path& folder, int hotel);

    CodiciIva() = default;
    explicit CodiciIva(std::vector<Codice> codici) : codici_(std::move(codici)) {}

    // The first row of that code; none when the archive lacks it.
    const Codice* trova(int codice) const;
    // The code's rate: its row's Valore, else the code's own number, as codes are numbered by
    // their rate (code 22 is 22 per cent).
    std::int32_t aliquota(int codice) const;

private:
    std::vector<Codice> codici_;
};

// A gross amount, VAT included, split at `aliquota` per cent: the taxable part is
// gross x 100 / (100 + rate) to three decimals (half to even), the tax what remains, so the two
// always add up to the gross. A rate of 0 or less leaves the whole gross taxable.
struct Scorporo {
    text::Currency imponibile, imposta;
};
Scorporo scorpora(text::Currency lordo, std::int32_t aliquota);

} // namespace till
