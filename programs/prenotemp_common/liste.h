#pragma once
// The front desk's lists of one date printed through the template program: the in-house list
// (the reserved rooms that cover the night and the guests checked in for it) and the arrivals
// list (the reserved rooms that arrive on the date). Both rebuild the work database
// Preno_Temp.mdb in the archives folder, one row per listed room line or guest card, and hand
// it to Tipora.exe.
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/db/value.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace prenotemp {

enum class Lista {
    Presenti,  // InHouseList
    Arrivi,    // ArrivalsList
};

inline constexpr const char kPrenoTemp[] = "Preno_Temp.mdb";

// The table Preno_Temp of each list: the arrivals list has no DataArrivo.
const db::TableDef& prenoTempDef(Lista l);
// The template named on the first line of Tipora.pss.
const char* modello(Lista l);

// One row of Preno_Temp, its values in the order of the in-house table.
struct RigaPreno {
    db::Value NumeroHotel, NumeroPrenotazione, TipoCamera, NumeroCamera, NomeCliente, Ditta, NumeroPersone,
        DataArrivo, DataPartenza, TimeLimit, NoteGenerali, NoteCamera, Arrangiamento, Prezzo;
};

// The rows of the list for `DataRif` (dd/mm/yyyy, used as typed: the archive date is taken
// from characters 7-10, 4-5 and 1-2; a text that gives no real day selects nothing), read from
// the archives of `folder`: first the confirmed and allotment room lines, then for the
// in-house list the guest cards. A RunError naming the archive that cannot be read.
std::vector<RigaPreno> leggiRighe(Lista l, const std::string& DataRif, const std::filesystem::path& folder);

// Rebuilds Preno_Temp.mdb in the turn's folder with the list's table and what `fill` writes.
void CreaPrenoTemp(const framework::RunLock& turno, Lista l, const std::function<void(db::Database&)>& fill);

// The report routine of the desk: takes the folder's Tipora turn (waiting at most `attesa`
// for another workstation), rebuilds Preno_Temp.mdb with the rows, writes Tipora.pss and
// starts Tipora.exe. On any failure (a RunError or shell::Error, with the clerk's message)
// nothing is handed over; the work database is never left half-made or mixed.
void stampa(Lista l, const std::string& DataRif, const std::filesystem::path& folder = {},
            std::chrono::milliseconds attesa = framework::kRunLockWait);

inline void StampaPresenti(const std::string& DataRif) { stampa(Lista::Presenti, DataRif); }
inline void StampaArrivi(const std::string& DataRif) { stampa(Lista::Arrivi, DataRif); }

} // namespace prenotemp
