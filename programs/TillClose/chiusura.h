#pragma once
// The closing of one cash day of the front desk, 15:00 to 15:00: what each room paid or left
// open, the outside movements of the cash, the balance that ends with the final withdrawal,
// and the withdrawal's breakdown into notes, coins and cheques.
#include "framework/print/report_file.h"
#include "framework/print/word_copy.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tillclose {

// The face values of the notes counted, in the order of the breakdown.
inline constexpr std::array<int, 7> kTagli = {500, 200, 100, 50, 20, 10, 5};

// The withdrawal's breakdown as the desk shows it.
struct Scomposizione {
    std::array<long, 7> pezzi{};                // notes counted, by face value
    std::array<text::Currency, 7> banconote{};  // their amounts
    text::Currency monete;
    long assegni = 0;                           // cheques counted: printed only
    text::Currency importoAssegni;

    text::Currency totale() const;
};

// The cash day of a reference day D: from D at 15:01 to the next day at 15:00, read on the
// issue date and the time text "hhmm" of a document or a cash movement.
struct GiornataCassa {
    std::string D8;  // D, yyyymmdd
    std::string N8;  // the day after D

    // D as dd/mm/yyyy; a text that is no such day is a std::invalid_argument with the clerk's message.
    static GiornataCassa di(std::string_view DataRif);
    bool contiene(std::string_view DataEmissione, std::string_view Orario) const;
};

// One row of the room takings: a card that is no family member and no later group member,
// with the figures of the members it heads.
struct RigaCamera {
    std::string NumeroCamera;
    std::string NumeroSchedina;
    text::Currency sospesi;  // open charges
    text::Currency albergo;  // payments of invoices and receipts
    text::Currency conto;    // payments of "Conto" documents
    text::Currency pos;      // card payments
    // The card's last document of the cash day is an invoice or receipt without any payment.
    bool nonPagato = false;
    text::Currency importoNonPagato;  // that document's CorrNonPagato
    std::string ditta;                // and its holder
};

struct Movimento {
    text::Currency importo;
    std::string nota;
};

struct Chiusura {
    std::vector<RigaCamera> camere;
    text::Currency totaleSospesi, totaleAlbergo, totaleConto, totalePos;
    std::vector<Movimento> entrate;  // "ESTERNI", then "ENTRATE"
    std::vector<Movimento> uscite;   // "USCITE", as stored (paid out: negative)
    std::vector<Movimento> fondi;    // "FONDO CASSA"
};

// Reads the guest cards in house, their charges, the documents and takings of the cash day and
// the payment forms in `folder` (empty: the archives folder), read-only. A missing archive,
// table or field is a db::Error naming it.
Chiusura leggiChiusura(const std::filesystem::path& folder, const GiornataCassa& giornata);

// The report's lines: 76 columns, amounts "0.00" with the regional comma, the euro sign as
// byte 128; `hotel` as the registry names hotel 1, stamped with `now`.
std::vector<std::string> righeChiusura(const Chiusura& c, std::string_view DataRif, text::Currency prelievo,
                                       const Scomposizione& s, std::string_view hotel, text::Date now);

// The report routine: every archive read first, so a failure leaves the previous report; then
// the report file anew in `folder` and the print menu.
void StampaChiusura(const std::filesystem::path& folder, const std::string& DataRif, text::Currency prelievo,
                    const Scomposizione& s, const framework::print::Clock& clock,
                    const framework::print::PrintMenu& menu);

} // namespace tillclose
