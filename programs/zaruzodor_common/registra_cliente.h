#pragma once
// The check-in of a contract: its tenant made an in-house guest of the front-office archives
// (guest card, regular client and company, invoice holder) and the stay painted into the
// availability. The questions come first; every write, the numbers drawn included, is then
// one transaction over the six archives, so a failure leaves them all as they were.
#include "programs/zaruzodor_common/contratti.h"

#include "platform/text/dates.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zaruzodor {

// A Yes/No question with the question icon.
struct Domanda {
    std::string testo;
    std::string titolo;
    bool predefinitoNo = false;  // No answers Enter
};
// True for Yes.
using Chiedi = std::function<bool(const Domanda&)>;

struct EsitoCheckIn {
    enum class Tipo {
        Registrato,  // every archive written: the contract may be marked as checked in
        Rinuncia,    // the arrival date was not confirmed: nothing written
        Fallito,     // nothing written; `messaggio` says why
        GiaEffettuato,  // checked in meanwhile (another workstation): nothing written
    };
    Tipo tipo = Tipo::Registrato;
    long scheda = 0;  // the card number, once registered
    std::string titolo;
    std::string messaggio;
};

struct AmbienteCheckIn {
    std::string CodiceAssistenza;          // option letters: "H" makes No the default of the regular questions
    std::filesystem::path cartella;        // the archives folder; empty: the current one
    std::optional<text::Date> adesso;      // the system clock when none
    std::chrono::milliseconds attesa = std::chrono::seconds(30);  // for another writer of the availability
};

// RegistraCliente: checks in contract `c` from its boxes as they stand. The contract's mark
// `Registrato` is read again under the availability lock in the check-in's own transaction and
// set to 1 in it: a contract checked in meanwhile is refused (GiaEffettuato, "Check-In gia'
// effettuato!") and a crash leaves the card and the mark both or neither. On success the
// regular codes it settled on are left in `c` (the next save stores them); otherwise `c`
// is unchanged.
EsitoCheckIn RegistraCliente(Contratto& c, const Chiedi& chiedi, const AmbienteCheckIn& ambiente = {});

// The dates a check-in writes from a date box dd/mm/yyyy, by character position: on the
// card an empty result is one blank; on a regular client the normalised text is rearranged,
// so an empty box gives two blanks.
std::string dataScheda(const std::string& casella);
std::string dataAbituale(const std::string& casella);

} // namespace zaruzodor
