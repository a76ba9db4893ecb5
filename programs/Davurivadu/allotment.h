#pragma once
// The allotment on the desk as values: its room periods and release periods, the line
// layouts of the desk's two lower lists, the weekday-run builder, and the readers of the
// stored allotment. Nothing here needs a window.
#include "framework/lists.h"
#include "framework/month_table.h"
#include "platform/db/database.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace davurivadu {

// The lock a registration or a cancellation of an allotment, or an assignment of a room to
// one, holds over the folder's allotments.
inline constexpr const char kBloccoAllotment[] = "Davurivadu";

// Whose allotment: a regular company (TipoDitta "D") or an agency ("A").
enum class Intestatario { Ditta, Agenzia };

// One room period: the nights from Dal up to the day before Al.
struct RigaPeriodo {
    std::string Dal, Al;         // dd/mm/yyyy
    std::string TipoCamera;      // whole, up to 6 characters
    int Quantita = 0;
    std::string NumeroCamera;    // whole; empty for rooms of the type
    friend bool operator==(const RigaPeriodo&, const RigaPeriodo&) = default;
};

// One release period: Giorni days before each night from Dal up to the day before Al.
struct RigaRilascio {
    std::string Dal, Al;  // dd/mm/yyyy
    int Giorni = 0;
    friend bool operator==(const RigaRilascio&, const RigaRilascio&) = default;
};

// How a line was made: typed on the desk, or read back from the archive, where the columns
// of the list filler lay it out (the quantity left-aligned from character 30, the room from 35).
enum class Disposizione { Banco, Archivio };

std::string lineaPeriodo(const RigaPeriodo& r, Disposizione d = Disposizione::Banco);
std::string lineaRilascio(const RigaRilascio& r, Disposizione d = Disposizione::Banco);

// The column sets of the desk's three lists and of the sold-rooms list.
framework::Colonne ColonneDitte();
framework::Colonne ColonnePeriodi();
framework::Colonne ColonneRilasci();
framework::Colonne ColonneVendite();

// A run of ticked weekdays: Dal is its first night, Al the first night not held.
struct Corsa {
    std::string Dal, Al;  // dd/mm/yyyy
    friend bool operator==(const Corsa&, const Corsa&) = default;
};

// The runs of consecutive nights from `dal` up to the day before `al` whose weekday
// (0 Monday .. 6 Sunday) is ticked in `giorni`. The day `al` itself is never looked at, so
// no run holds no night. Both dates are valid dd/mm/yyyy texts, `dal` not after `al`.
std::vector<Corsa> corseSettimanali(std::string_view dal, std::string_view al, const std::array<bool, 7>& giorni,
                                    framework::MonthTable& GiorniMese);

// The period lines one run of the desk's fields makes: one per run, each with the same type,
// quantity and room.
std::vector<RigaPeriodo> periodiSettimanali(std::string_view dal, std::string_view al,
                                            const std::array<bool, 7>& giorni, std::string_view tipo, int quantita,
                                            std::string_view camera, framework::MonthTable& GiorniMese);

// ------------------------------------------------------------------ archive readers
// Every reader opens its archives in `folder` (empty: the archives folder) for the call.

// The name of company or agency `codice` of the hotel; nothing when there is none.
std::optional<std::string> ragioneSociale(Intestatario chi, int hotel, int32_t codice,
                                          const std::filesystem::path& folder = {});

// The companies or agencies of the hotel whose name begins with `nome` (trimmed, compared
// without case; empty: all), in table order, as the desk's list shows them (at most 100).
framework::ListaRiempita cercaDitte(Intestatario chi, int hotel, std::string_view nome,
                                    const std::filesystem::path& folder = {});

// Whether `sigla` (trimmed) is a room type of the hotel.
bool tipoCameraEsiste(int hotel, std::string_view sigla, const std::filesystem::path& folder = {});

// The number of the allotment (reservation of kind "R") of the company or agency; 0 when none.
int32_t numeroAllotment(Intestatario chi, int hotel, int32_t codice, const std::filesystem::path& folder = {});

// A stored allotment, every value whole and every line kept, in table order.
struct AllotmentCaricato {
    std::vector<RigaPeriodo> periodi;
    std::vector<RigaRilascio> rilasci;
    friend bool operator==(const AllotmentCaricato&, const AllotmentCaricato&) = default;
};
AllotmentCaricato caricaAllotment(int hotel, int32_t numero, const std::filesystem::path& folder = {});
// The same read inside a transaction the caller holds on `d`, where Camere_Prenotazione and
// DatiScadenza answer to their bare names.
AllotmentCaricato caricaAllotment(db::Database& d, int hotel, int32_t numero);

// Deletes the hotel's CamereAssegnate rows of number 0 (rooms assigned to an allotment that
// was never registered). Returns the rows deleted.
long cancellaAssegnateSenzaNumero(int hotel, const std::filesystem::path& folder = {});

// The sold-rooms list of the allotment: its Riserva rows by type and night, as stored.
framework::ListaRiempita righeVendite(int hotel, int32_t numero, const std::filesystem::path& folder = {});

} // namespace davurivadu
