#pragma once
// The vouchers one regular company or travel agency issued: the list with the guest each
// covered, its totals, the paid switch and the report file. Everything here works without a
// window; the forms only collect the selection and show the lines.
#include "framework/name_search.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voucheraudit {

enum class Tipo { Ditta, Agenzia };
// TipoDitta of the vouchers of that kind: "D" or "A".
const char* tipoDitta(Tipo t);

// ------------------------------------------------------------------ the issuer
// The rows of hotel 1 of DitteAbituali or AgenzieAbituali whose RagioneSociale lies from
// `typed` to `typed` followed by Chr(255), in name order.
std::vector<framework::Candidate> candidati(Tipo t, std::string_view typed, const std::filesystem::path& folder = {});
// The Yes/No box each candidate is offered in, titled "Ricerca".
framework::NameQuestion domandaRicerca();

struct Emittente {
    std::int32_t codice = 0;  // 0 when none was chosen
    std::string nome;
};
// The candidate taken, or, with none, code 0 under the typed name.
Emittente emittenteScelto(const std::optional<framework::Candidate>& scelta, std::string_view typed);

// ------------------------------------------------------------------ the list
// What the list is built from: the kind chosen on the selection, the issuer and the two
// date fields as they stand.
struct Selezione {
    Tipo tipo = Tipo::Ditta;
    Emittente emittente;
    std::string dalla, alla;  // dd/mm/yyyy, not checked
    // The period's days as yyyymmdd, by character position.
    std::string dal() const;
    std::string al() const;
};

// The heading above the list: " <name> dal <first field> al <last field>".
std::string intestazione(const Selezione& s);

inline constexpr const char kTitoliColonne[] =
    "Voucher              Arrivo     Partenza   Nome Cliente              Totale     Da Pagare  Pagato     "
    "Documento           Data Pagamento";

// A voucher row as read.
struct Voucher {
    std::string NVoucher = " ";
    std::int32_t CodiceCliente = 0, NumeroPrenotazione = 0;
    text::Currency Totale, DaPagare, Pagato;
    std::string TipoDocumento = " ";
    std::int32_t NDocumento = 0;
    std::string DataEmissione = " ", DataPagamento = " ";
};

// The guest a voucher covered, with the arrival and departure as yyyymmdd; a date not found
// is one blank and shows as blanks only.
struct Ospite {
    std::string nome = "???";
    std::string arrivo = " ", partenza = " ";
    bool dateTrovate = false;  // the dates come from a field, and show dd/mm/yyyy
};

// A voucher's line. A value wider than its column fills it with "*" (the guest's name is cut
// to 25 characters, the document's kind to 3).
std::string rigaVoucher(const Voucher& v, const Ospite& o);
// 69 blanks, then the three sums, each right-aligned in 10 and followed by a blank.
std::string rigaTotali(text::Currency totale, text::Currency daPagare, text::Currency pagato);

// What a voucher line stands for: its number, whole, and whether the list showed it paid.
struct ChiaveVoucher {
    std::string NVoucher;
    bool pagato = false;
};
struct RigaLista {
    std::string testo;
    std::optional<ChiaveVoucher> chiave;  // none for the heading, blank and totals lines
};

// The whole list: the column heading, a blank line, one line per voucher of the issuer and
// kind in DataEmissione order, a blank line and the totals. The period restricts only the
// guest look-ups. Reads every archive before returning; a missing one is a db::Error.
std::vector<RigaLista> righeLista(const Selezione& s, const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ the paid switch
struct EsitoPagato {
    int cambiati = 0;
    int lasciati = 0;  // switched meanwhile by another workstation, or gone
};
// Switches each voucher of `chiavi` from the state its line showed, taking the first row of
// its number still in that state: unpaid to paid (Pagato = Totale, DaPagare 0, DataPagamento
// `oggi`), paid to unpaid (DaPagare = Totale, Pagato 0, DataPagamento one blank). A voucher
// another workstation switched meanwhile is left as it is. All the switches commit together,
// or none on a failure (a db::Error).
EsitoPagato cambiaPagato(const Selezione& s, const std::vector<ChiaveVoucher>& chiavi, text::Date oggi,
                         const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ the report
// An empty line, the heading, an empty line, then every line of the list.
std::vector<std::string> righeReport(const std::string& intestazione, const std::vector<std::string>& lista);
// Writes them anew into the report file "fd" + PCLocal in `folder`; a failure leaves the
// previous report whole.
void StampaLista(const std::string& intestazione, const std::vector<std::string>& lista,
                 const std::filesystem::path& folder = {});

} // namespace voucheraudit
