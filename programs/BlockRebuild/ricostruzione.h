#pragma once
// The allotment rebuild: the night rows of Riserva (Davurivadu.mdb) made again from the
// allotments ("R") and charged with the reservations drawn on them ("D") and the guests in
// house of the reservations taken up at check-in ("A"). One run per archives folder, in one
// transaction over the allotment store and the reservation archives. Works without a window.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace blockrebuild {

namespace fs = std::filesystem;

inline constexpr char kTitolo[] = "Davurivadu";
// The lock that keeps to one run per archives folder.
inline constexpr char kNomeBlocco[] = "BlockRebuild";
// The header's kind of a reservation whose guests have arrived (in this family of programs).
inline constexpr char kPresaInCarico[] = "A";

// A run that did not happen or was undone; the message is the clerk's, in Italian.
class RicostruzioneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the run is on, for the four boxes of the form: 0 the reservation's NomeCliente, 1 its
// Ditta, 2 and 3 the room line's DataArrivo and DataPartenza as stored.
using Progresso = std::function<void(int casella, const std::string& testo)>;

// One night row of Riserva, as the rebuild writes it.
struct RigaRiserva {
    std::int16_t NumeroHotel = 0;
    std::string TipoDitta;
    std::int32_t NumeroPrenotazione = 0;
    std::int32_t CodiceDitta = 0;
    std::string DataAllotments, TipoCamere;
    int TotaleCamere = 0, CamereUtilizzate = 0, CamereNonUtilizzate = 0;
    std::string Scaduto, NumeroCamera;
};

// The night rows of the allotments rebuilt in this run, and the index by which the uses reach
// them: hotel, holder, room type and night.
class Riserva {
public:
    void aggiungi(RigaRiserva r);
    const std::vector<RigaRiserva>& righe() const { return righe_; }
    // Charges `Quante` rooms of one holder and room type to the rows of the nights from `DataI`
    // up to the night before `DataF` (texts compared as the archives compare them).
    void AggiornaRiserva(std::int32_t Codice, const std::string& Tipo, const std::string& DataI,
                         const std::string& DataF, const std::string& TipoCamera, int Quante, std::int16_t Hotel);

private:
    struct Prima {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Chiave = std::tuple<std::int16_t, std::string, std::int32_t, std::string>;
    std::vector<RigaRiserva> righe_;
    std::map<Chiave, std::map<std::string, std::vector<size_t>, Prima>> notti_;
};

// The run's connection (Davurivadu.mdb with the reservation archives attached), what it has
// found so far, and the archive it is working on, which a failure names.
struct Lavoro;

// Completes CodiceAllotment of the "D" room lines arriving from 1 January of `anno` that have
// none, from the first allotment of the same hotel and holder.
void VerificaCodici(Lavoro& l, int anno);
// Adds the substitutions of the "D" room lines whose room type their allotment does not hold.
void CreaRifAllot(Lavoro& l);
// Phase 1: the night rows of every allotment, nothing used.
void FaseAllotments(Lavoro& l);
// Phase 2: the room lines of the reservations drawn on allotments.
void FasePrenotazioni(Lavoro& l);
// Phase 3: one room for each room of a guest in house of a reservation taken up at check-in.
void FaseOspiti(Lavoro& l);

struct Esito {
    long righeRiserva = 0;   // night rows written
    long codiciCompletati = 0;  // room lines given an allotment number
    long sostituzioni = 0;   // RifAllot_Prenotazione rows added
};

// The whole run: the code check when `verificaCodici`, the substitutions, the three phases and
// the writing of Riserva; on any failure (one thrown by `progresso` included) nothing changes,
// and the error names the archive. `anno` is the year of the workstation's clock.
Esito Ricostruisci(const fs::path& folder, int anno, bool verificaCodici, const Progresso& progresso = {});

} // namespace blockrebuild
