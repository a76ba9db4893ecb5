#pragma once
// The list of the Italian companies the hotel invoiced in a period: their address, VAT number
// and tax code with the taxable amount and the VAT at 10 % and 20 % of their invoices, one row
// per company or one per invoice. A run rebuilds the private PatronRoll.mdb of the archives
// folder, writes the two ";" lists PatronRoll.txt and PatronRoll.csv for a spreadsheet and
// the framed report fd<n>.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace patronroll {

inline constexpr char kPatronRoll[] = "PatronRoll.mdb";
inline constexpr char kListaTxt[] = "PatronRoll.txt";
inline constexpr char kListaCsv[] = "PatronRoll.csv";
inline constexpr char kOccupato[] =
    "L'elenco delle ditte è in corso su un'altra postazione.\r\nRiprovare fra qualche istante.";

// The table PatronRoll, its fields in order.
const db::TableDef& patronRollDef();

using Testo = std::optional<std::string>;  // none: Null

// One row of PatronRoll: a company (its documents' fields blank and 0) or one invoice.
struct RigaElenco {
    int16_t NumeroHotel = 0;
    int32_t Codice = 0;
    Testo RagioneSociale, Indirizzo, CAP, Localita, Provincia, Stato, PartitaIVA, CodiceFiscale;
    std::string DataEmissione = " ";
    int32_t NDocumento = 0;
    std::string TipoDocumento = " ";
    text::Currency Imponibile, Imposta10, Imposta20;
};

// Hears each invoice as the run takes it ("FATTURA 7 del 03/02/2025 per € 110,00").
using Avanzamento = std::function<void(const std::string&)>;

// The archive date of a typed dd/mm/yyyy: characters 7-10, 4-5 and 1-2, whatever they hold.
std::string chiaveData(const std::string& digitata);

// The rows of the list for `hotel` from the archives of `folder`, as the table holds them once
// the foreign companies are gone: `dettaglio` one per invoice, else one per company. A
// framework::RunError names an archive that cannot be read.
std::vector<RigaElenco> RigheElenco(const std::filesystem::path& folder, const std::string& dal,
                                    const std::string& al, bool dettaglio, int hotel,
                                    const Avanzamento& avanzamento = {});

// The rows in the outputs' order: name, date, number.
void ordina(std::vector<RigaElenco>& righe);

// A line of the list files: eleven ";" fields, a Null as an empty one.
std::string rigaLista(const RigaElenco& r);

// The report's lines from rows in the outputs' order. `intestazione` is the hotel's name.
std::vector<std::string> rapportoElenco(const std::vector<RigaElenco>& righe, bool dettaglio,
                                        const std::string& intestazione, const std::string& dal,
                                        const std::string& al);

// The whole run over `folder` (empty: the archives folder) for hotel 1, under the run lock of
// PatronRoll.mdb: the table rebuilt in one transaction, the two list files replaced, then the
// workstation's report file. RunBusy when another workstation runs; each file is replaced
// whole or left as it was.
void StampaElencoDitte(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                       bool dettaglio, const Avanzamento& avanzamento = {});

} // namespace patronroll
