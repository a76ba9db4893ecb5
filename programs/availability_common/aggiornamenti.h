#pragma once
// The availability updates of the allotment program: a reservation taken out of the per-type
// counters (AggiornaTipi) and the room-by-day chart (AggiornaMonitor) or put back in, and a
// room assigned to an allotment painted or cleared (ColoraAllotment). Each update is one
// transaction on Disponibilita.mdb under the folder's availability lock: it is done whole or
// not at all, and its outcome carries the message the caller's form shows.
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/named_lock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace disponibilita {

// The lock every writer of the availability database holds while it writes.
inline constexpr const char kBlocco[] = "Disponibilita";
// The marks the allotment program leaves for the outside readers while it updates the
// counters ("wait") and the chart ("wait" followed by the workstation number).
inline constexpr const char kAttesaTipi[] = "wait";
inline constexpr const char kAttesaMonitor[] = "wait";

struct Contesto {
    std::filesystem::path cartella;  // the archives folder; empty: the current one
    int16_t NumeroHotel = 1;
    std::string CodiceAssistenza;    // the option letters: digits 1-6 choose the chart's label
    std::string postazione;          // PCLocal; empty: the workstation's own
    // How long a routine waits for another writer's lock before it gives up.
    std::chrono::milliseconds attesa = std::chrono::seconds(30);
};

struct Esito {
    enum class Tipo {
        Fatto,
        Errore,     // the reservation cannot be charted or counted as it stands: title "Errore"
        Bloccato,   // a row held by another workstation: exclamation, "Aggiornamento incompleto"
        Guasto,     // any other failure: its description, title "Gestore Errori"
    };
    Tipo tipo = Tipo::Fatto;
    std::string titolo;
    std::string messaggio;
    bool ok() const { return tipo == Tipo::Fatto; }
};

// The archives an update reads. A caller that has written them in a transaction of its own
// hands its handles in, so that the update sees its rows; any left closed is opened read only
// from the folder.
struct Fonti {
    db::Database prenotazioni;  // Scheda_Prenotazione.mdb
    db::Database camere;        // Camere_Prenotazione.mdb
    db::Database tipi;          // TipiCamere.mdb
    db::Database allotments;    // Davurivadu.mdb
    db::Database colori;        // Colori.mdb
};

// Disponibilita.mdb open in a transaction under the folder's availability lock. The routines
// make one of their own; a caller that must write the availability together with its own
// rows (a registration, a check-in) makes one, runs the routines in it, and confirms it when
// everything it wrote stands.
class Sessione {
public:
    // Waits up to `attesa` for the lock (error 3260 when another still holds it), opens the
    // database, making it when missing, attaches the archives of `allegati` (names of the
    // folder; their tables keep their bare names) so that the one transaction it begins covers
    // them too, and begins it.
    explicit Sessione(const std::filesystem::path& cartella = {},
                      std::chrono::milliseconds attesa = std::chrono::seconds(30),
                      const std::vector<std::string>& allegati = {});
    ~Sessione();  // rolls back what was not confirmed
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;

    db::Database& db() { return db_; }
    const std::filesystem::path& cartella() const { return cartella_; }
    void conferma();
    void annulla();

private:
    std::filesystem::path cartella_;
    files::NamedLock blocco_;
    db::Database db_;
    bool aperta_ = false;
};

// direzione 1 puts reservation `numero` of the hotel into the counters, any other value takes
// it out. In its own session, or inside the caller's (undoing only its own part on failure).
Esito AggiornaTipi(const Contesto& c, int direzione, long numero);
Esito AggiornaTipi(Sessione& s, const Contesto& c, int direzione, long numero, const Fonti& fonti = {});

// flag 0 takes reservation `numero` out of the chart, any other value puts it in.
Esito AggiornaMonitor(const Contesto& c, long numero, int flag);
Esito AggiornaMonitor(Sessione& s, const Contesto& c, long numero, int flag, const Fonti& fonti = {});

// Paints room `camera` of the context's hotel as assigned to an allotment from `primo` to
// `ultimo` (yyyymmdd, both painted) with the holder's `etichetta`, or clears it (flag 0).
// `codiceDitta` chooses the colour; 0 for an agency's allotment.
Esito ColoraAllotment(const Contesto& c, std::string_view camera, std::string_view primo, std::string_view ultimo,
                      std::string_view etichetta, int flag, long codiceDitta);
Esito ColoraAllotment(Sessione& s, const Contesto& c, std::string_view camera, std::string_view primo,
                      std::string_view ultimo, std::string_view etichetta, int flag, long codiceDitta,
                      const Fonti& fonti = {});

// Paints the stay of in-house card `NumeroProgressivo` of the context's hotel: every night
// of it "O", the card number, the name with "---" three letters a night and the colour of an
// occupied room (the company on the card's invoice holder, else the hotel's), and one room of
// the apartment's type moved from free to occupied; a stay that ends the day it starts gets
// its arrival cell alone and no count. No such card: nothing. The card and its invoice holder
// are read through the session, where kArchiviSoggiorno must be attached, so a check-in that
// has just written them in the same transaction is seen.
inline constexpr const char* kArchiviSoggiorno[] = {archives::file::SchedaCliente, archives::file::DittaIntestataria};
Esito AggiornaDisponibilita(const Contesto& c, long NumeroProgressivo);
Esito AggiornaDisponibilita(Sessione& s, const Contesto& c, long NumeroProgressivo, const Fonti& fonti = {});

} // namespace disponibilita
