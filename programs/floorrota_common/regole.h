#pragma once
// The room-day rules of the housekeeping floor lists: for one room of one hotel on one day,
// whether it is listed, whether it is ready, which reservations, sub-accounts and guest cards
// arrive, leave or stay in it, its room change, linen change, notes, out-of-order period and
// the services that fall due, and how it counts in the day's totals.
//
// Every list (standard, per chambermaid, faults and checks, the quality-form plan) walks its
// own rooms and asks `RegoleGiorno::camera` for each; the rules each list applies are the
// options of `OpzioniRegole`, never copies of the rules. The rules only read the archives.
#include "platform/db/database.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace floorrota {

// ------------------------------------------------------------------ helpers
// The characters of `testo` up to the first one of code 31 or below, that one excluded.
std::string PrimaRiga(std::string_view testo);

// The archive date yyyymmdd of a reference day typed dd/mm/yyyy: characters 7-10, 4-5, 1-2.
std::string dataArchivio(std::string_view dataRif);

// The room-change look-up of day `d` (yyyymmdd) for `camera` as stored in NumeriCamere: "P"
// for the room the guest leaves, any other letter for the room moved into. Opens
// Cambio_Prenotazione.mdb of `folder` (empty: the archives folder) at each call, whatever the
// hotel. " CAMBIO CAMERA --> " + the room moved into, " CAMBIO CAMERA <-- " + the room left,
// or "" when no change touches the room that day. A RunError naming the archive when it
// cannot be read.
std::string CambioCamera(std::string_view camera, std::string_view d, std::string_view direzione,
                         const std::filesystem::path& folder = {});

// The state texts of the standard and faults-and-checks lists.
inline constexpr const char kInagibile[] = "Inagibile";
inline constexpr const char kDaRiassettare[] = "Da Riassettare";
inline constexpr const char kArrivoPrenotazione[] = " ARRIVO DA PRENOTAZIONE  ";
inline constexpr const char kPrenotazione[] = " PRENOTAZIONE            ";
inline constexpr const char kInPartenza[] = "        IN PARTENZA OGGI";
inline constexpr const char kArrivata[] = " ARRIVATA OGGI";
inline constexpr const char kInFermata[] = "        IN FERMATA       ";
inline constexpr const char kFuoriServizio[] = " #### INAGIBILE #######  ";

// The note markers of card facts.
inline constexpr const char kHotel[] = " HOTEL";
inline constexpr const char kResidence[] = " RESIDENCE";
inline constexpr const char kHotelBiancheria[] = " HOTEL - CAMBIO BIANCHERIA";
inline constexpr const char kResidenceBiancheria[] = " RESIDENCE - CAMBIO BIANCHERIA";
inline constexpr const char kBiancheria[] = " CAMBIO BIANCHERIA";

// ------------------------------------------------------------------ run and options
// The run as the desk hands it to a list.
struct ParametriGiro {
    int hotel = 1;
    int tableau = 0;
    std::string dallaCamera, allaCamera;  // compared as text, bound as typed
    std::string dataRif;                  // dd/mm/yyyy, checked by the desk
    int cambioOgni = 0;                   // the linen-change cycle N; below 1: never
    std::string CodiceAssistenza;         // the hotel's option letters; "%" switches reservations off
    bool inutilizzate = false;            // unused rooms wanted
};

// Which rules a list applies.
struct OpzioniRegole {
    // The reservation facts of each kind (rule 4); the quality plan takes arrivals only.
    bool prenotazioniArrivo = true, prenotazioniPartenza = true, prenotazioniFermata = true;
    bool sottoconti = true;        // rule 5: sub-account facts after each reservation fact
    bool cambiCamera = true;       // room changes of reservation and departing-card facts
    bool noteSchede = true;        // rule 7: the notes of card facts
    bool marcatori = true;         // rule 7 steps 1-2: "HTL" and "RSD" in Commento
    bool biancheria = true;        // rule 8: the linen-change day of staying cards
    bool fuoriServizio = true;     // rule 9: the out-of-order period of an unused room
    bool servizi = true;           // rule 10
    bool unServizio = false;       // rule 10 tests only the first candidate row
    bool contatori = true;         // rule 11: the day counters
    int larghezzaNote = 40;        // W: card and out-of-order notes are cut to it

    static OpzioniRegole standard() { return {}; }
    static OpzioniRegole controlli() { return {.sottoconti = false, .unServizio = true, .larghezzaNote = 36}; }
    static OpzioniRegole personale() {
        return {.sottoconti = false, .cambiCamera = false, .marcatori = false, .biancheria = false,
                .unServizio = true, .contatori = false, .larghezzaNote = 34};
    }
    static OpzioniRegole pianificazione() {
        return {.prenotazioniPartenza = false, .prenotazioniFermata = false, .sottoconti = false,
                .cambiCamera = false, .noteSchede = false, .marcatori = false, .fuoriServizio = false,
                .servizi = false};
    }
};

// ------------------------------------------------------------------ facts
enum class Genere {
    Prontezza,         // rule 3: "Inagibile" or "Da Riassettare"
    PrenArrivo, SottoArrivo,
    PrenPartenza, SottoPartenza,
    PrenFermata, SottoFermata,
    SchedePartenza, SchedeArrivo, SchedeFermata,
    FuoriServizio,     // rule 9: the out-of-order period of an unused room
    Vuota,             // rule 9: an unused room that shows only its number
};

bool daPrenotazione(Genere g);  // a reservation fact
bool daSottoconto(Genere g);    // a sub-account fact
bool daSchede(Genere g);        // a card fact

// What one rule says of the room.
struct Fatto {
    Genere genere = Genere::Vuota;
    std::string persone;        // NumeroPersone as text (reservations, sub-accounts); the count (cards)
    long numeroPersone = 0;     // its numeric value
    std::string NomeCliente;    // the header's, the sub-account's, the last card's
    std::string DataArrivo, DataPartenza;  // yyyymmdd: the line's, the row's, the last card's, the period's
    // Reservations and sub-accounts: the line's whole Note. Cards: the note of rules 7 and 8
    // (a marker or a reservation note cut to W and trimmed; empty when none). Out-of-order:
    // the first line of the period's note, trimmed and cut to W.
    std::string nota;
    bool marcatore = false;     // `nota` is one of the markers, which brings its own blank
    bool cambioBiancheria = false;  // rule 8: a linen-change day
    std::string stato;          // the state text
    std::string cambio;         // the room-change look-up's text; when not empty it replaces `stato`
    std::string Agibile;        // readiness facts: the room's value
    std::string Commento;       // card facts: the last card's
};

// The room's day.
struct GiornoCamera {
    bool esclusa = false;       // rule 2: a type of Tipologia "F", left out entirely
    std::vector<Fatto> fatti;   // in the lists' order; the out-of-order or empty line last
    std::vector<std::string> servizi;  // the Descrizione of each due service (rule 10)
    // The readiness line or a fact: the has-a-line flag (the out-of-order and empty lines
    // do not set it).
    bool haRiga = false;
};

// The six day counters of rule 11.
struct Contatori {
    long arriviCamere = 0, arriviPersone = 0;
    long partenzeCamere = 0, partenzePersone = 0;
    long fermateCamere = 0, fermatePersone = 0;
    friend bool operator==(const Contatori&, const Contatori&) = default;
};

// A room as NumeriCamere holds it.
struct Camera {
    std::string NumeroCamera, TipoCamera, Agibile;
};

// Rule 1: the rooms of the hotel's section from the first to the last room, in NumeroCamera
// order (compared as text), both bounds bound as values. Raises RunError naming the archive.
std::vector<Camera> camereDelTableau(const ParametriGiro& giro, const std::filesystem::path& folder = {});

// Rule 10's test of one service row on `giorno`: the weekday's letter of `GiorniSettimana`
// (Monday first) is "S", `Ogni` is above 0 and the days from `DataInizio` are a whole multiple
// of it.
bool servizioDovuto(std::string_view GiorniSettimana, long Ogni, std::string_view DataInizio, text::Date giorno);

// Rule 8: a linen-change day when N >= 1 and the days from the arrival are a multiple of N.
bool giornoBiancheria(std::string_view DataArrivo, int N, text::Date giorno);

// The rules of one run: opens the archives the options need, selects the day windows of
// reservation lines, headers and sub-accounts once, and then tells each room's day.
class RegoleGiorno {
public:
    // Raises RunError naming the first archive that cannot be opened (Sottoconto_Prenotazione.mdb
    // may be absent: rule 5 is then skipped). `folder` empty: the archives folder.
    RegoleGiorno(ParametriGiro giro, OpzioniRegole opzioni, const std::filesystem::path& folder = {});

    const ParametriGiro& giro() const { return giro_; }
    const std::string& d() const { return d_; }  // the archive date
    const Contatori& contatori() const { return contatori_; }

    // Rules 2 to 11 for one room, adding to the run's counters. Raises RunError naming an
    // archive that fails while it is read.
    GiornoCamera camera(const Camera& c);

    // The guest cards of the hotel in the trimmed room number whose DataPartenzaReale is the
    // day, whatever Partito holds (the quality plan's guests gone).
    long schedePartite(const Camera& c);

private:
    struct Linea {  // a reservation line or a sub-account row of the day window
        std::string camera, arrivo, partenza, persone, nome, note;
        long numeroPersone = 0;
    };
    struct Riga : Linea {
        int hotel = 0;
        long prenotazione = 0;
        std::string tipo;
    };
    struct Testata {
        long prenotazione = 0;
        std::string tipo, nome;
    };
    enum class Tipo { Arrivo, Partenza, Fermata };

    void prontezza(const Camera& c, GiornoCamera& g);
    void prenotazione(Tipo t, const Camera& c, GiornoCamera& g);
    void sottoconto(Tipo t, const Camera& c, GiornoCamera& g);
    bool delGiorno(Tipo t, const Linea& l) const;
    void aggiungi(Tipo t, bool daSottoconto, const Linea& l, const std::string& nome, const Camera& c, GiornoCamera& g);
    void schede(Tipo t, const Camera& c, GiornoCamera& g);
    void inutilizzata(const Camera& c, GiornoCamera& g);
    void servizi(const Camera& c, GiornoCamera& g);
    std::string notaSchede(int hotel, long prenotazione, const std::string& camera, const std::string& arrivo) const;
    std::string cambio(const Camera& c, const char* direzione) const;

    ParametriGiro giro_;
    OpzioniRegole opzioni_;
    std::filesystem::path folder_;
    std::string d_;
    text::Date giorno_;
    bool prenotazioni_ = true;  // no "%" in the option letters
    Contatori contatori_;
    std::vector<Riga> righe_;
    std::vector<Testata> testate_;
    std::vector<Linea> sottoconti_;
    bool conSottoconti_ = false;
    db::Database tipi_, schede_, generico_, servizi_;
};

} // namespace floorrota
