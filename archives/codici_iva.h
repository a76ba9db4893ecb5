#pragma once
// The VAT codes of a hotel (CodiciIva.mdb, kept by the front office): each code with its
// description and its rate.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace archives {

class CodiciIvaHotel {
public:
    struct Codice {
        int Codice = 0;
        std::string Descrizione;
        std::int32_t Valore = 0;  // the rate in per cent; 0: not taxed
    };

    // The codes of `hotel` in CodiciIva.mdb of `folder` (empty: the archives folder), read-only,
    // in table order; rows without a code are left out. A failure is a db::Error naming the archive.
    static CodiciIvaHotel leggi(const std::filesystem::path& folder, int hotel);

    CodiciIvaHotel() = default;
    explicit CodiciIvaHotel(std::vector<Codice> codici) : codici_(std::move(codici)) {}

    const std::vector<Codice>& codici() const { return codici_; }
    // The first row of that code; none when the archive lacks it.
    const Codice* trova(int codice) const;
    // The code's rate: its row's Valore, else the code's own number, as codes are numbered by
    // their rate (code 22 is 22 per cent).
    std::int32_t aliquota(int codice) const;

private:
    std::vector<Codice> codici_;
};

} // namespace archives
