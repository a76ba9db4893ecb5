#pragma once
// What the day procedures read, loaded once for the whole range of a run: one pass over each
// archive instead of a search per guest and day, then found in memory by the same keys the
// searches use.
#include "programs/daytally_common/run.h"
#include "programs/daytally_common/split.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace daytally {

// A guest card. Null fields read as the archives' empty values.
struct Carta {
    int32_t NumeroProgressivo = 0;
    std::string NumeroCamera, DataArrivo, DataPartenza, DataPartenzaReale, Partito, Lingua;
    int AddebitoPeriodico = 0;
};

// The cards of a range, in room order.
class Schede {
public:
    // In-house cards: DataArrivo <= last and DataPartenza >= first; history cards (`storico`):
    // DataArrivo <= last and DataPartenzaReale >= first.
    static Schede load(const fs::path& file, int hotel, std::string_view first, std::string_view last, bool storico);
    // The cards of day D8, as the day's query selects them.
    std::vector<const Carta*> delGiorno(std::string_view D8) const;
    const std::vector<Carta>& tutte() const { return carte_; }

private:
    std::vector<Carta> carte_;
    bool storico_ = false;
};

struct RigaConto {
    int32_t CodiceCliente = 0;
    std::string DataAddebito;
    int VoceAddebito = 0;
    text::Currency Importo;
    int Quantita = 0;
    std::string identita;  // every field, to tell one line from another across archives
};

// Charge lines of a span of days.
class Conti {
public:
    // Lines of `hotel` with from <= DataAddebito <= to; `senzaAzzerate` leaves out the lines
    // whose Fatturato is "A" (and those whose Fatturato is Null, which the test fails).
    static Conti load(const fs::path& file, int hotel, std::string_view from, std::string_view to, bool senzaAzzerate);
    // The lines of a client dated `day`, and all lines of `day`, in table order.
    const std::vector<size_t>& delCliente(int32_t cliente, std::string_view day) const;
    const std::vector<size_t>& delGiorno(std::string_view day) const;
    const RigaConto& operator[](size_t i) const { return righe_[i]; }

private:
    std::vector<RigaConto> righe_;
    std::unordered_map<std::string, std::vector<size_t>> perCliente_, perGiorno_;
};

// Board lines: which items of a client are board items, with the first line's Pacchetto.
class Arrangiamenti {
public:
    static Arrangiamenti load(const fs::path& file, int hotel);
    // Nothing when the item is not a board item of the client; a Null Pacchetto reads 0.
    std::optional<int> pacchetto(int32_t cliente, int voce) const;

private:
    std::unordered_map<int64_t, int> first_;
};

// The documents of one day.
struct Documento {
    std::optional<std::string> RiepAcc, Annullato, NVoucher;
};
struct ChiaveDocumento {
    std::optional<std::string> TipoDocumento;
    std::optional<int32_t> NDocumento;
    std::optional<int32_t> Contatore;
};
struct RigaDocumento {
    ChiaveDocumento chiave;
    std::optional<int> CodiceVoce;
    std::optional<text::Currency> Importo;
    int Quantita = 0;
};
struct Incasso {
    ChiaveDocumento chiave;
    std::optional<std::string> Sigla;
    std::optional<text::Currency> Importo;
    std::string Nota;
    bool esterno = false;  // TipoDocumento "Esterni", in any case
};
struct Sospeso {
    ChiaveDocumento chiave;
    std::optional<text::Currency> ImportoDaPagare;
};
struct Pagamento {
    std::optional<std::string> FormaPagamento;
    std::optional<text::Currency> ImportoPagamento;
};

struct GiornoDocumenti {
    std::vector<Documento> documenti;
    std::vector<ChiaveDocumento> chiavi;  // of each document, same order
    std::vector<RigaDocumento> righe;
    std::vector<Incasso> incassi;
    std::vector<Sospeso> sospesi;
    std::vector<Pagamento> pagamenti;
    // The day's document of that key (the type compared without regard to case), or nullptr.
    const Documento* trova(const ChiaveDocumento& k) const;
    std::unordered_map<std::string, size_t> indice;
};

class Documenti {
public:
    static Documenti load(const fs::path& folder, int hotel, std::string_view first, std::string_view last);
    const GiornoDocumenti& giorno(std::string_view D8) const;

private:
    std::map<std::string, GiornoDocumenti, std::less<>> giorni_;
};

// Item code -> its statistics group as the detail of production rows.
using Voci = std::unordered_map<int, std::string>;
Voci loadVoci(const fs::path& folder, int hotel);

class RunArchives {
public:
    explicit RunArchives(const DayContext& c);
    const Voci& voci();
    const RepartiProduzione& reparti();
    const Documenti& documenti();
    // In-house guests: cards, charge lines (from the earliest charge a card of the range can
    // reach back to) and board lines.
    const Schede& schede();
    const Conti& conti();
    const Arrangiamenti& arrangiamenti();
    // Departed guests, in the history archives.
    const Schede& schedeStorico();
    const Conti& contiStorico();
    const Arrangiamenti& arrangiamentiStorico();
    // Outside customers' lines of the range, not zeroed: current and history.
    const Conti& esterni();
    const Conti& esterniStorico();

    fs::path storico(std::string_view file) const;  // a history archive, in the DIROV folder with "&"

private:
    std::string earliestCharge(const Schede& s) const;
    fs::path folder_;
    bool dirov_;
    int hotel_;
    std::string first_, last_;
    std::optional<Voci> voci_;
    std::optional<RepartiProduzione> reparti_;
    std::optional<Documenti> documenti_;
    std::optional<Schede> schede_, schedeStorico_;
    std::optional<Conti> conti_, contiStorico_, esterni_, esterniStorico_;
    std::optional<Arrangiamenti> arrangiamenti_, arrangiamentiStorico_;
};

// The run's archives, loaded on first use.
RunArchives& archiviDi(DayContext& c);

} // namespace daytally
