#pragma once
// Rooms, presences and production per arrangement over a range of days: each day the first
// card of every occupied room, in house and departed, adds the room, its guests and the day's
// board charges to each arrangement of its board lines valid that day. The figures pass
// through the work database BoardSummary.mdb of the archives folder, rebuilt at each run by
// one workstation at a time.
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace boardsummary {

inline constexpr const char kBoardSummary[] = "BoardSummary.mdb";
inline constexpr const char kOccupato[] =
    "Il riepilogo per arrangiamento \xE8 in corso su un'altra postazione.\r\nRiprovare fra qualche istante.";

// The table BoardSummary; rooms and presences are Long, so a year of a large hotel fits.
const db::TableDef& tabellaBoardSummary();

struct RigaArrangiamenti {
    std::string arrangiamento, descrizione;
    int32_t camere = 0, presenze = 0;
    text::Currency produzione;
    friend bool operator==(const RigaArrangiamenti&, const RigaArrangiamenti&) = default;
};

// Hears the name of each card the walk takes in hand.
using Avanzamento = std::function<void(const std::string& nome)>;

// The rows of the range `dal`..`al` (yyyymmdd; none when the first is after the last), in the
// order the arrangements are met. The departed guests' archives lie in DIROV's folder when
// `lettere` holds "&". A framework::RunError names an archive or folder that cannot be read.
std::vector<RigaArrangiamenti> ContaArrangiamenti(const std::filesystem::path& folder, const std::string& dal,
                                                  const std::string& al, const std::string& lettere,
                                                  const Avanzamento& avanzamento = {});

// The report's lines from the work table's rows in code order, for the dates as typed.
std::vector<std::string> righeArrangiamenti(const std::vector<RigaArrangiamenti>& righe, const std::string& dal,
                                            const std::string& al);

// The whole run of "&Stampa" (dates as typed, dd/mm/yyyy): BoardSummary.mdb rebuilt in one
// transaction under its run lock, its rows read back and fd<PCLocal> of `folder` written anew.
void RiepilogoArrangiamenti(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                            const std::string& lettere, const Avanzamento& avanzamento = {});

} // namespace boardsummary
