#pragma once
// The takings situation of a period: every invoice and receipt issued, with its VAT split, its
// cash and what stays pending or unpaid, and every payment of a pending credit collected, as
// rows of the work table TillDailyGen; then the report of those rows and its summary.
#include "framework/print/report_file.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilldaily {

namespace fs = std::filesystem;

inline constexpr char kTillDaily[] = "TillDaily.mdb";

// The tables of TillDaily.mdb: no index, no key.
const db::TableDef& tillDailyGenDef();
const db::TableDef& tillDailyTotDef();

// A row of TillDailyGen: a document or a payment of a pending credit.
struct Riga {
    int16_t NumeroHotel = 1;
    std::string DataEmissione;
    std::string TipoDocumento;
    int32_t NDocumento = 0;
    std::string NCamera;
    std::string NomeCliente;
    std::string NomeDitta;
    // SIVA, NSIVA, IAO, SO, IO, IDS, CNP
    std::array<text::Currency, 7> importi{};
};
enum Colonna { SIVA, NSIVA, IAO, SO, IO, IDS, CNP };

// The twelve summary totals, in the order of TillDailyTot's fields.
enum Totale { FatE, FatS, FatI, RicE, RicS, RicI, FatSA, FatSC, FatSX, RicSA, RicSC, RicSX };
using Riepilogo = std::array<text::Currency, 12>;

struct Situazione {
    std::vector<Riga> righe;  // documents first, then payments, in the order read
    Riepilogo riepilogo{};
};

// An invoice: its kind begins with "Fat", as written; every other kind counts with the receipts.
bool fattura(std::string_view TipoDocumento);

// The situation between the archive dates `dal` and `al` (yyyymmdd, both included; an empty `al`
// selects nothing), read-only from `folder`. A failure is a db::Error naming the archive.
Situazione leggiSituazione(const fs::path& folder, std::string_view dal, std::string_view al);

// The rows in the report's order: by DataEmissione, TipoDocumento, NDocumento, as the archives
// compare; rows alike keep their order.
std::vector<Riga> ordinate(std::vector<Riga> righe);

// The report's lines: the hotel's name when there is one, the detail table of `righe` (already
// in order), the form feed and the summary. `dal` and `al` are the date fields as they stand.
std::vector<std::string> righeReport(const std::optional<std::string>& hotel, const std::string& dal,
                                     const std::string& al, const std::vector<Riga>& righe, const Riepilogo& r);

// The whole run of "&Stampa": under the folder's run lock, TillDaily.mdb rebuilt from the
// situation of the two date fields, the report file written and `menu` shown. Any failure is a
// framework::RunError with the clerk's message; the previous report and work database stay.
void StampaIncassi(const fs::path& folder, const std::string& dal, const std::string& al,
                   const framework::print::PrintMenu& menu);

} // namespace tilldaily
