#pragma once
// The turnover per regular company or per regular agency: for each one whose name lies in a
// range, what the hotel charged its guests in a period, item by item, with the quantity, the
// amount and the lowest, highest and average unit price, and its totals.
#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace firmturnover {

// Whom the report walks: the regular companies, whose invoice holders lead to their guests,
// or the regular agencies, whose guest cards do.
enum class Elenco { Ditte, Agenzie };

// What the desk hands over, in its order.
struct DatiFatturato {
    std::string dallaDitta, allaDitta;  // the name range, both included
    double dallaVoce = 0;               // the item range, both included
    int16_t allaVoce = 0;
    std::string dal, al;                // dd/mm/yyyy, as printed in each block
    std::string provincia, nazione;     // blank: no restriction
};

// The item table of one company or agency: 100 slots, filled in the order in which items
// first occur; lines of further items, and of item 0, get no slot.
class TabellaVoci {
public:
    static constexpr size_t kPosti = 100;
    struct Posto {
        int16_t codice = 0;  // 0: free
        int64_t quantita = 0;
        text::Currency importo, minimo, massimo, medio;
        bool prezzo = false;  // a line with a quantity has given the unit prices
    };

    void svuota();
    // One counted line. A line of quantity 0 adds to the quantity and the amount and leaves
    // the unit prices as they are.
    void aggiungi(int16_t voce, int16_t quantita, text::Currency importo);
    // The slots in use, from slot 1.
    std::vector<const Posto*> usati() const;

private:
    std::array<Posto, kPosti> posti_{};
};

// The report's lines from the archives of `folder`, for hotel `hotel`. A framework::RunError
// names an archive that cannot be read.
std::vector<std::string> RigheFatturato(const std::filesystem::path& folder, Elenco elenco, const DatiFatturato& dati,
                                        int hotel);

// The report written anew into the workstation's report file fd<PCLocal> of `folder`.
void Fatturato(const std::filesystem::path& folder, Elenco elenco, const DatiFatturato& dati, int hotel);
inline void FatturatoDitte(const std::filesystem::path& folder, const DatiFatturato& dati, int hotel) {
    Fatturato(folder, Elenco::Ditte, dati, hotel);
}
inline void FatturatoAgenzie(const std::filesystem::path& folder, const DatiFatturato& dati, int hotel) {
    Fatturato(folder, Elenco::Agenzie, dati, hotel);
}

} // namespace firmturnover
