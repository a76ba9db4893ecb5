#pragma once
// The statement a regular company or travel agency receives: its invoices and receipts of a
// period, those not yet paid and those paid, each section with its total and the commission
// due on it, and the net to pay. Everything here works without a window.
#include "framework/input_normaliser.h"
#include "framework/name_search.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace agencycommission {

// The form of the input normaliser this program carries: modes 0 to 3.
inline framework::SistemaForm sistemaForm() { return framework::SistemaForm::modesToThree(); }

enum class Anagrafica { Ditta, Agenzia };
enum class TipoDocumenti { Tutti, Fatture, Ricevute };

// ------------------------------------------------------------------ the search
// The rows of hotel 1 of DitteAbituali or AgenzieAbituali whose RagioneSociale begins with
// `typed` as it stands, in name order.
std::vector<framework::Candidate> candidati(Anagrafica a, std::string_view typed,
                                            const std::filesystem::path& folder = {});
// The box a candidate is offered in: "Ricerca Ditta/Agenzia", Yes/No/Cancel.
framework::NameQuestion domandaRicerca();

// What the search leaves in the desk.
struct EsitoRicerca {
    int32_t codice = 0;
    // Text1(2), Label1(3) and Label1(4); none: left as they are.
    std::optional<std::string> nome, indirizzo, localita;
    std::string percentuale, base, iva;  // Text1(5), Text1(6), Text1(7)
};
// For the row chosen, or none chosen. An agency always gets "I" and "20".
EsitoRicerca esitoRicerca(Anagrafica a, const std::optional<framework::Candidate>& scelta);

// ------------------------------------------------------------------ the statement
// The desk as it stands when "&Stampa" is pressed.
struct DatiConto {
    Anagrafica anagrafica = Anagrafica::Ditta;
    int32_t codice = 0;           // the chosen company or agency; 0 when none
    std::string dal, al;          // Text1(0) and Text1(1), dd/mm/yyyy
    std::string nome;             // Text1(2), the addressee when the code finds no row
    TipoDocumenti tipo = TipoDocumenti::Tutti;
    std::string percentuale;      // Text1(5), the commission percentage
    std::string base;             // Text1(6): "I" on the taxable amount, "L" on the total
    std::string iva;              // Text1(7), the VAT percentage on the commission
};

// A percentage field as a number: its leading number, with a decimal comma or point; a field
// with no number counts 0.
text::Currency numeroCampo(std::string_view campo);

// An amount as the statement prints it: grouped by thousands, two decimals ("1.234,50").
std::string importo(text::Currency c);

// The commission lines of a section whose total is `totale`; `nettoAPagare` adds the line of
// the net to pay. No lines when the base is neither "I" nor "L".
std::vector<std::string> bloccoCommissione(text::Currency totale, const DatiConto& d, bool nettoAPagare);

// A document as its detail line shows it.
struct Documento {
    int32_t NDocumento = 0;
    std::string NomeCliente;
    std::string DataArrivo, DataPartenza;  // yyyymmdd
    std::string NVoucher;                  // of its reservation; empty when none
    text::Currency Tariffa, Totale;
};
std::string rigaDocumento(const Documento& d);

// The statement's lines. Reads every archive first, so a missing one (a db::Error) writes
// nothing. `folder` empty: the archives folder.
std::vector<std::string> contoVoucher(const DatiConto& d, text::Date oggi, const std::filesystem::path& folder = {});

// The statement routine of "&Stampa": the lines into the report file "fd" + PCLocal in
// `folder`. On any failure the previous report file stays as it was.
void StampaContoVoucher(const DatiConto& d, text::Date oggi, const std::filesystem::path& folder = {});

} // namespace agencycommission
