#pragma once
// The export for Esa Contabilità: three "|"-separated text files, one record a line ended by
// CR LF, each field followed by "|", amounts in euro with two decimals and a decimal comma.
// - header file, one record per document:
//   causal|date|date|date|number|C| |total|
// - accounting-lines file, per document: its payments, then its customer line, then one line
//   per sales account:
//   causal|date|number|A|N|first code|second code|0|0|amount|   a payment
//   causal|date|number|D|D|generic code|total|                  the customer's debit
//   causal|date|number|A|V|sales account|amount|                the lines of one account
// - VAT-lines file, one record per VAT code of the document:
//   causal|date|number|register|VAT code|rate|taxable|tax|
#include "programs/LedgerFeedE/parametri.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace esa {

// The items of Combo1, in their order.
enum class TipoScelta { Tutti, Ricevute, Fatture };

struct FileEsa {
    std::vector<std::string> testata, righe, iva;  // the records, without line ends
};

// The records of the documents issued from `dal` to `al` (dd/mm/yyyy, both valid) in
// Fatture.mdb of `folder`, with VociFattura.mdb and CodiciIva.mdb of that folder. A missing
// archive, table or field, and a line or payment the settings give no code for, is a
// framework::RunError naming it.
FileEsa componiEsa(const std::filesystem::path& folder, std::string_view dal, std::string_view al, TipoScelta tipo,
                   const Parametri& p);

// Checks the settings (controllaParametri), composes the records and writes the three files
// into the settings' folder, each through a swap file; they replace the old ones only once
// all three are written whole. Any failure is a framework::RunError, and the old files stay.
void EsportaEsa(const std::filesystem::path& folder, std::string_view dal, std::string_view al, TipoScelta tipo,
                const Parametri& p);

} // namespace esa
