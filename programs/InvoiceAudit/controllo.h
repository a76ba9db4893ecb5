#pragma once
// The check of a period's invoices: each invoice of hotel 1 whose VAT split (ScorporoFattura of
// Fatture.mdb) does not add up to its Totale gets the split rebuilt from its lines, the items'
// VAT codes and the codes' rates.
#include "archives/codici_iva.h"
#include "platform/text/currency.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace invoiceaudit {

inline constexpr const char kDidascalia[] = "Controllo IVA Fatture";
inline constexpr const char kTitolo[] = "Controllo Fatture";

// One row of a split: a VAT code with its description and the two parts of its total.
struct RigaScorporo {
    int codice = 0;
    std::string descrizione;
    text::Currency imponibile, imposta;
    auto operator<=>(const RigaScorporo&) const = default;
};

// The taxable part of `totale`, VAT at `aliquota` per cent included, rounded to the cent, half
// to even. The rate must be above -100.
text::Currency imponibile(text::Currency totale, int aliquota);

// The split of the lines' totals per VAT code, in code order: a code whose total is 0 gets no
// row; the tax is the total less the taxable part, so the rows add up to the lines. A code the
// table lacks is its own rate, "IVA AL <code>%". Descriptions are cut to what the archive holds.
// Nothing when a code's rate is -100 or below, which no split can take.
std::optional<std::vector<RigaScorporo>> scorporo(const std::map<int, text::Currency>& totali,
                                                  const archives::CodiciIvaHotel& codici);

struct Esito {
    size_t ricostruite = 0;
    // The invoices whose lines do not give their total, or whose split cannot be worked out
    // (an item the archive lacks), as "Fattura n. 12 del 05/03/2025": their split is as the
    // lines give it, or as it was.
    std::vector<std::string> scoperte;
};

// Checks the invoices of hotel 1 issued from `dal` to `al` (dd/mm/yyyy, both included), not
// cancelled, whose kind begins with "Fat" (invoices and credit notes, either spelling), in the
// archives of `folder` (empty: the archives folder). An invoice whose split adds up to its
// Totale, or whose rebuilt split equals the stored one, is left as it is; any other has its
// split deleted and written again in one transaction. A failure is a framework::RunError naming
// the invoice and the invoices rebuilt before it; that invoice keeps its old split.
Esito ControllaFatture(const std::filesystem::path& folder, std::string_view dal, std::string_view al);

// The closing message: "Lavoro terminato!", the count of rebuilt invoices and those listed.
std::string messaggioFinale(const Esito& e);

} // namespace invoiceaudit
