#pragma once
// The stays the presence forecasts walk day by day: reservation room lines and guest cards
// (in house or departed) with their board lines, read once each, and the walks over their
// days with the arrival- and departure-day rules, the holder of a guest, the board line valid
// on a night and the count of a room once for a run of cards of the same room.
#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace occupancy {

// Bed and breakfast, half board, full board: the board plans the forecast splits guests by.
inline constexpr size_t kPiani = 3;

// The board plan of a NomiArrangiamenti letter: "C" 0, "M" or "1" 1, "P" 2; none for others.
std::optional<size_t> pianoDaTipo(std::string_view tipo);

// The board plan of each arrangement code of a hotel, from Arrangiamenti.mdb.
class PianiArrangiamento {
public:
    // A framework::RunError names the archive when it cannot be read.
    // `conAI`: the plans of pianoConAI, all inclusive among them.
    static PianiArrangiamento carica(const std::filesystem::path& folder, int hotel, bool conAI = false);
    explicit PianiArrangiamento(bool conAI = false) : conAI_(conAI) {}
    void aggiungi(std::string_view sigla, std::string_view tipo);  // the first row of a code stands
    std::optional<size_t> di(std::string_view sigla) const;        // none: no row, or no plan

private:
    std::unordered_map<std::string, std::optional<size_t>> piani_;
    bool conAI_ = false;
};

// The rooms of the hotel's counted room types (Tipologia "C"): the sum of their Quantita.
int CapacitaCamere(const std::filesystem::path& folder, int hotel);

// One day of a stay's walk, yyyymmdd: its night is counted on every day but the departure.
struct Passo {
    const std::string& giorno;
    bool arrivo;    // the stay's arrival day
    bool partenza;  // its departure day
    bool notte() const { return !partenza; }
};

// Every day from `arrivo` to `partenza` (yyyymmdd), both included; nothing when either is
// no day or the arrival comes after the departure.
void percorriGiorni(std::string_view arrivo, std::string_view partenza, const std::function<void(const Passo&)>& passo);

// ------------------------------------------------------------------ reservations

struct RigaCamere {
    int32_t prenotazione = 0;
    std::string arrivo, partenza;  // yyyymmdd
    int32_t persone = 0;
    int32_t camere = 0;            // QuantitàCamere
    text::Currency prezzo;
    std::string trattamento;
    std::string numeroCamera;      // NumeroCamera; empty while no room is given
    int32_t giorniTariffa = 0;     // the nights the price is for; 0 when empty
};

// The room lines of `hotel` with DataArrivo <= `al` and DataPartenza >= `dal` (yyyymmdd)
// whose reservation header is of one of the `tipi` letters, in arrival order (the archive's
// order among equals). Camere_Prenotazione.mdb and Scheda_Prenotazione.mdb are read once each.
std::vector<RigaCamere> leggiRigheCamere(const std::filesystem::path& folder, int hotel, std::string_view dal,
                                         std::string_view al, const std::vector<std::string>& tipi);

// Each day of each line, in order.
void percorriRighe(const std::vector<RigaCamere>& righe,
                   const std::function<void(const Passo&, const RigaCamere&)>& passo);

// ------------------------------------------------------------------ guest cards

struct Scheda {
    int32_t progressivo = 0;  // NumeroProgressivo
    std::string camera;
    std::string tipoCliente;
    std::string arrivo, partenza;  // yyyymmdd; the departure is the real one for departed guests
    int32_t capoCamera = 0, capoFamiglia = 0, capoGruppo = 0;
};

// Whose board line a guest lives on: the room head, else the family head, else the group
// head (the first above 0), else the guest itself.
int32_t titolare(const Scheda& s);

// The cards of archive `file` (table Scheda_Cliente) of `hotel` with DataArrivo <= `al` and
// `campoPartenza` >= `dal`, in arrival order (the archive's order among equals).
std::vector<Scheda> leggiSchede(const std::filesystem::path& folder, std::string_view file, int hotel,
                                std::string_view campoPartenza, std::string_view dal, std::string_view al);

struct RigaArrangiamento {
    std::string arrangiamento;
    text::Currency importo;        // ImportoTotale
    std::string inizio, fine;      // yyyymmdd; valid on the nights inizio <= d < fine
    bool valida(std::string_view d) const { return inizio <= d && d < fine; }
};

// The board lines of the cards, by CodiceCliente, each client's in the archive's order.
class Arrangiamenti {
public:
    // Archive `file` (table Arrangiamento), the lines of `hotel` whose CodiceCliente is one of `clienti`.
    static Arrangiamenti carica(const std::filesystem::path& folder, std::string_view file, int hotel,
                                const std::unordered_set<int32_t>& clienti);
    void aggiungi(int32_t cliente, RigaArrangiamento riga);
    // The first line of `cliente` valid on the night of `d`.
    const RigaArrangiamento* valida(int32_t cliente, std::string_view d) const;
    // The ImportoTotale of every line of `cliente` valid on the night of `d`.
    text::Currency importo(int32_t cliente, std::string_view d) const;

private:
    std::unordered_map<int32_t, std::vector<RigaArrangiamento>> righe_;
};

// One day of a card's walk.
struct PassoScheda {
    const Passo& passo;
    const Scheda& scheda;
    bool cameraNuova;                      // the card's room is not the previous card's
    const RigaArrangiamento* arrangiamento;  // the holder's line valid on the night; none on the departure day
    bool proprioTitolare;                  // the card is its own holder (no head, or a head code of its own): its production counts
    text::Currency produzione;             // of the card's own lines valid on the night, when its own holder
};

// Each day of each card, in order; a run of cards of the same room (in this order) has a
// new room on its first card only.
void percorriSchede(const std::vector<Scheda>& schede, const Arrangiamenti& arrangiamenti,
                    const std::function<void(const PassoScheda&)>& passo);

// ------------------------------------------------------------------ with all inclusive

// The board plans with all inclusive as a fourth: CC, MP, PC, AI.
inline constexpr size_t kPianiAI = 4;

// "C" 0, "M" or "1" 1, "P" 2, "A" 3; none for others.
std::optional<size_t> pianoConAI(std::string_view tipo);

// A reservation header as the filters of a forecast see it.
struct TestataPrenotazione {
    int32_t numero = 0;
    std::string tipo;          // TipoPrenotazione
    std::string ditta;         // Ditta
    int32_t codiceDitta = 0;
    std::string agenzia;       // Agenzia
    int32_t codiceAgenzia = 0;
    std::string tipoCliente;
};

// leggiRigheCamere with the headers narrowed further by `accetta`.
std::vector<RigaCamere> leggiRigheCamere(const std::filesystem::path& folder, int hotel, std::string_view dal,
                                         std::string_view al, const std::vector<std::string>& tipi,
                                         const std::function<bool(const TestataPrenotazione&)>& accetta);

} // namespace occupancy
