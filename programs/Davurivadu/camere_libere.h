#pragma once
// Single rooms of an allotment: the free-room test, the automatic assignment of free rooms
// of a type, the front office's room list book<n>.pss and the rooms assigned by name
// (CamereAssegnate). Nothing here needs a window.
#include "archives/definitions.h"
#include "framework/month_table.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/ui/controls.h"
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/righe_lista.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace davurivadu {

// 1 when `camera` (compared exactly as passed) is free for every night from `dal` up to the
// day before `al` (both dd/mm/yyyy) in the hotel, 0 when it is not: out of order on one of
// those days (the period's last day still out of order), held by a guest in house, or by a
// reservation line of kind C, D, O or R with persons. Each search opens its own archive.
int CameraLibera(std::string_view camera, std::string_view dal, std::string_view al, int hotel,
                 const std::filesystem::path& folder = {});

// The same test inside a transaction the caller holds on `d`, where Camere_Inagibili
// (Generico.mdb), Scheda_Cliente and Camere_Prenotazione answer to their bare names, leaving
// out the lines of reservation `tranne` (the allotment being stored; 0: none). `dal` and `al`
// are yyyymmdd. The first night on which the room is not free, of those `daVedere` takes (empty:
// every night); none when it is free on all of them.
std::optional<std::string> primaNotteOccupata(db::Database& d, std::string_view camera, std::string_view dal,
                                              std::string_view al, int hotel, int32_t tranne = 0,
                                              const std::function<bool(const std::string&)>& daVedere = {});
// The archives primaNotteOccupata reads besides Camere_Prenotazione.mdb.
inline constexpr const char* kArchiviCameraLibera[] = {archives::file::Generico, archives::file::SchedaCliente};

// The clerk's message for a room that is not free on night `notte` (yyyymmdd).
std::string cameraNonDisponibile(std::string_view camera, std::string_view notte);

// Whether a row of the period list holds `camera` for a period that meets dal..al: a start
// on or before `al` and an end on or after `dal`.
bool CameraInLista(std::string_view camera, std::string_view dal, std::string_view al,
                   const std::vector<RigaPeriodo>& lista);

// Adds `linea` at the end of the list unless a line of exactly that text is there already.
// True when it was added.
bool AggiungiSeAssente(ui::ListBox& lista, std::string_view linea);
// The same for a period row, shown in the desk's layout.
bool AggiungiSeAssente(RigheLista<RigaPeriodo>& lista, const RigaPeriodo& riga);

// Takes up to `richieste` free rooms of type `tipo` (in service, in table order) that no row
// of `lista` holds for a meeting period, and adds to `lista` one line per run of the ticked
// weekdays `giorni` for each, quantity 1 and the room named. A room counts as taken even when
// it adds no line. Returns how many rooms were not found.
int AssegnaCamere(int richieste, std::string_view tipo, std::string_view dal, std::string_view al,
                  RigheLista<RigaPeriodo>& lista, const std::array<bool, 7>& giorni, int hotel,
                  framework::MonthTable& GiorniMese, const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ the front office's room list
// book<n>.pss in `folder`, <n> the workstation: one room a line, five fields split by commas.
std::string fileListaCamere();

// A line of the file as the upper list shows it: the room (field 3, trimmed) right-aligned in
// 6, then fields 4, 5, 2 and 1, a blank between each: the arrival in 8-17, the departure in
// 19-28. None when the line has fewer than four commas.
std::optional<std::string> rigaListaCamere(std::string_view riga);

struct ListaCamere {
    std::vector<std::string> righe;  // the lines to show, in file order (a repeated one too)
    int scartate = 0;                // lines with fewer than four commas (blank lines aside)
};
// The room list of the file; none when the file is missing.
std::optional<ListaCamere> leggiListaCamere(const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ rooms assigned by name
// A line of the assigned-rooms list: the room right-aligned in 6, a blank, the arrival, two
// blanks, the departure (dd/mm/yyyy): the arrival in 8-17, the departure in 20-29.
std::string rigaAssegnata(std::string_view camera, std::string_view arrivo, std::string_view partenza);

// The allotment's assigned rooms of the hotel, one line each, in table order.
std::vector<std::string> righeAssegnate(int hotel, int32_t numero, const std::filesystem::path& folder = {});

// The type of room `camera` (trimmed) of the hotel; none when the hotel has no such room.
std::optional<std::string> tipoDellaCamera(int hotel, std::string_view camera,
                                           const std::filesystem::path& folder = {});

// Who and what an assignment is: the allotment, its holder and the room for dal..al.
struct Assegnazione {
    int hotel = 1;
    int32_t numero = 0;  // 0 while the allotment has no number
    Intestatario chi = Intestatario::Ditta;
    int32_t codice = 0;
    std::string camera;   // as stored
    std::string dal, al;  // dd/mm/yyyy
    // The clerk was told the room is not free for the period and chose to assign it anyway.
    bool ancheOccupata = false;
};

// What an assignment or its taking back did: done, or the clerk's message saying why not.
struct EsitoAssegnazione {
    bool fatta = true;
    std::string testo, titolo;
};

// Stores the assignment in one transaction under the allotments' lock, reading again in it
// whether the room is still free for the period (unless the clerk took it anyway). Not done,
// storing nothing, when the room is already assigned to the allotment for a period that meets
// it, or is no longer free.
EsitoAssegnazione registraAssegnazione(const Assegnazione& a, const std::filesystem::path& folder = {},
                                       std::chrono::milliseconds attesa = framework::kRunLockWait);
// Deletes the first assignment of the room to the allotment that meets the period; not done
// when there is none.
EsitoAssegnazione cancellaAssegnazione(const Assegnazione& a, const std::filesystem::path& folder = {});

} // namespace davurivadu
