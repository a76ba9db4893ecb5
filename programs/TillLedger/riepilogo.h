#pragma once
// The accounting summary of a period: the payments received on pending credits, the invoices
// still pending, the credit notes, the cash paid out and the credit notes refunded in cash,
// each a framed section of 132 columns with its own total; the takings close the report.
#include "framework/print/report_file.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tillledger {

// The period as the desk checked it, dd/mm/yyyy, and its bounds yyyymmdd, both included.
struct Periodo {
    std::string DataDal, DataAl;
    std::string dal, al;

    static Periodo di(std::string_view DataDal, std::string_view DataAl);
    bool contiene(std::string_view yyyymmdd) const { return yyyymmdd >= dal && yyyymmdd <= al; }
};

// A row of the eight-column sections (1, 3, 4 and 5), as stored.
struct RigaDocumento {
    std::string TipoDocumento;
    std::optional<std::int32_t> NDocumento;  // none: the cash-outs, which show no number
    std::string DataEmissione;
    std::string Ditta;    // the holder, or the cash-out's note
    std::string Cliente;
    text::Currency Importo;
    std::string FormaPagamento;
    std::string DataRiferimento;  // the payment's date; blank elsewhere
};

// A row of the pending invoices.
struct RigaSospeso {
    std::string TipoDocumento;
    std::int32_t NDocumento = 0;
    std::string DataEmissione;
    std::string NomeDitta;
    std::string Indirizzo, CAP, Localita;  // the header's; blank without one
    text::Currency totale;                 // the TOTALE column
    text::Currency imponibile, imposta;
};

struct Riepilogo {
    std::vector<RigaDocumento> pagamenti;   // 1 ELENCO PAGAMENTI DA SOSPESI
    std::vector<RigaSospeso> sospesi;       // 2 ELENCO SOSPESI (FATTURE)
    std::vector<RigaDocumento> noteCredito; // 3 NOTE DI CREDITO
    std::vector<RigaDocumento> uscite;      // 4 USCITE DI CASSA
    std::vector<RigaDocumento> rimborsi;    // 5 USCITE DI CASSA PER N.ACCR.
};

// Reads the five sections from CodiciVari.mdb, Fatture.mdb and Sospesi.mdb in `folder`
// (empty: the archives folder), read-only, every value bound. A missing archive, table or
// field is a std::runtime_error naming the archive and what it lacks.
Riepilogo leggiRiepilogo(const std::filesystem::path& folder, const Periodo& periodo);

// Line 1 and the five framed sections, 132 characters a line.
std::vector<std::string> righeRiepilogo(const Riepilogo& r, const Periodo& periodo);

// The takings, appended to the open report before it closes; the report's option letters of
// hotel 1 come with it.
using Corrispettivi = std::function<void(framework::print::ReportWriter& fd, const std::filesystem::path& folder,
                                         const Periodo& periodo, const std::string& lettere)>;

// The run: every section read first, so a failure stops it before the report file is touched
// and the previous report stays; then the report file fd<n> anew in `folder`, the takings
// (when given) and the print menu.
void StampaRiepilogo(const std::filesystem::path& folder, const std::string& DataDal, const std::string& DataAl,
                     const std::string& lettere, const framework::print::PrintMenu& menu,
                     const Corrispettivi& corrispettivi = {});

} // namespace tillledger
