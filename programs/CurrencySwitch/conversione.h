#pragma once
// The one-time change of the hotel's money from lire to euros: EuroConv for one amount and
// ConvertiEuro for the archives, with the record of the archives already converted.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace currencyswitch {

namespace fs = std::filesystem;

inline constexpr const char kTitolo[] = "Conversione LIRE-->EURO";

// The option buttons Opt(0) "Sup.", Opt(1) "Inf.", Opt(2) "Medio"; none may be chosen.
enum class Opzione { Nessuna = -1, Sup = 0, Inf = 1, Medio = 2 };

// The step box in the Italian notation ("0,05", "1.000", "0"), to four decimals; nothing when
// it is empty or holds no number. A point must group thousands, so "0.05" is no number here
// rather than the 5 euros it would silently read as.
std::optional<text::Currency> leggiPasso(std::string_view Text1);

// The euro amount of `V` lire with the chosen rounding: to the multiple of `passo` above
// (Sup.), below (Inf.) or nearest, halves up (Medio), to whole euros when `passo` is not above
// 0, to four decimals with no option. Exact: an amount that is a whole number of steps stays
// on its step.
text::Currency EuroConv(text::Currency V, text::Currency passo, Opzione opzione);
// The same with the step box's text, an empty box counting as 0; std::invalid_argument when
// it holds no number and an option is chosen.
text::Currency EuroConv(text::Currency V, std::string_view passo, Opzione opzione);
// The euro amount to the cent, halves away from zero: the histories, statistics and accounts,
// and the advance-payments register.
text::Currency EuroCentesimi(text::Currency V);

enum class Regola { Scelta, Centesimi };

struct Archivio {
    const char* nome;           // as the table of archive names holds it, matched case-blind
    Regola regola;
    bool statistiche = false;   // only the money rows are converted
};

struct Gruppo {
    const char* titolo;         // the check box Chk(i)
    std::vector<Archivio> archivi;
};

// The three groups of archives, in the order of the check boxes.
const std::array<Gruppo, 3>& gruppi();

// The window's choices.
struct Scelte {
    std::array<bool, 3> Chk{};
    std::string Text1;          // the step box as typed
    Opzione Opt = Opzione::Nessuna;
};

// The record of the archives already converted, beside them: the shared archives carry no
// mark of their currency.
inline constexpr const char kConversioneEuro[] = "ConversioneEuro.mdb";
const db::TableDef& conversioneEuroDef();

struct Conversione {
    std::string Archivio;
    std::string DataConversione;  // yyyymmdd
};
// The archives recorded as converted, in the order of their conversion; none when the record
// does not exist yet.
std::vector<Conversione> archiviConvertiti(const fs::path& folder);

enum class Stato { Convertito, GiaConvertito, Mancante, NonConvertibile, Errore };

struct EsitoArchivio {
    std::string nome;
    Stato stato = Stato::Convertito;
    std::string motivo;  // why it was left as it was
};

struct Esito {
    std::string rifiuto;  // choices refused before anything started: the message
    bool rifiutoCartella = false;  // refused for the folder, not for the choices
    std::vector<EsitoArchivio> archivi;
    // The closing message: what was converted, what was left and why.
    std::string messaggio() const;
};

// Called with the archive when it is opened (field empty), then with each currency field of
// a table as its conversion starts.
using Progresso = std::function<void(const std::string& archivio, const std::string& campo)>;

// Converts the archives of the ticked groups of `folder`. Each archive converts whole, in one
// transaction with its record: a failure or a crash leaves it all in lire and unrecorded, and
// an archive already recorded is left alone.
Esito ConvertiEuro(const fs::path& folder, const Scelte& scelte, const Progresso& progresso = {});

} // namespace currencyswitch
