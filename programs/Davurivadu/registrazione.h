#pragma once
// Registration and cancellation of the allotment on the desk. Each is one transaction over
// every archive it writes (the reservation header and lines, Davurivadu.mdb, Generico1.mdb and
// the availability database), under a lock of the folder: it is done whole, or nothing is
// written and the outcome says why.
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/stato.h"

#include "framework/work_database.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace davurivadu {

struct Ambiente {
    std::filesystem::path cartella;  // the archives folder; empty: the current one
    std::string postazione;          // PCLocal; empty: the workstation's own
    // How long to wait for the availability database held by another writer.
    std::chrono::milliseconds attesa = std::chrono::seconds(30);
    // How long to wait for another desk's registration or cancellation.
    std::chrono::milliseconds attesaAllotment = framework::kRunLockWait;
};

struct EsitoAllotment {
    bool ok = true;
    // For the clerk: why it was not done; when done, what was cut to fit (empty: nothing).
    std::string titolo, messaggio;
};

// The desk's pick of a company or agency: the number of its allotment (0 when it has none) and
// its stored lines, both kept in `stato` as what the desk loaded.
const AllotmentCaricato& richiamaAllotment(StatoDavurivadu& stato, Intestatario chi,
                                           const std::filesystem::path& cartella = {});

// Stores the desk's lists as the allotment of the company or agency `stato.CodiceDittaAllotment`
// of `stato.NumeroHotel`, numbering it when `stato.NumeroAllotment` is 0 (and setting it), and
// puts it back into availability; the holder's texts too long for the header are cut and
// named in the outcome. Refused before anything is written (no number drawn) when no company
// or agency is picked, a line holds a date that is not valid, a named room is not free on one
// of its nights (other reservations and allotments, rooms out of order, guests in house, or
// another line of the lists), for a new one when the holder's allotment was registered
// meanwhile by another desk, and for a stored one when another desk changed or cancelled it
// since `stato.Caricato` was loaded. All of it is read again under the lock, in the write's
// own transaction.
EsitoAllotment RegistraAllotment(StatoDavurivadu& stato, Intestatario chi, const std::vector<RigaPeriodo>& periodi,
                                 const std::vector<RigaRilascio>& rilasci, const Ambiente& a = {});

// Asks, then removes allotment `stato.NumeroAllotment` with its assigned rooms and takes it out
// of availability; sets the number to 0. Refused when another desk changed it since it was
// loaded. Ok without a word when the clerk says No.
EsitoAllotment CancellaAllotment(StatoDavurivadu& stato, const Ambiente& a = {});

} // namespace davurivadu
