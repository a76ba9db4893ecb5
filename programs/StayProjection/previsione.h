#pragma once
// The presence and production forecast: day by day, the guests in total and per board plan,
// the rooms taken, arriving and departing, the production and the occupancy, merged into
// the work table SPj from the confirmed reservations, the guests in house and the departed
// guests, then listed for the period into the report file.
#include "programs/occupancy_common/soggiorni.h"

#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/field_type.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stayprojection {

inline constexpr char kSPj[] = "SPj.mdb";
inline constexpr int kHotel = 1;

// Table SPj: one row per hotel and day some stay touches; Occup is made and left empty.
const db::TableDef& SPjDef();

// SPj.mdb made afresh in the run's folder with the rows `fill` adds (each fill its own
// transaction), put in place whole; the old one stays when anything fails (RunError).
void CreaArchivioPrevisione(const framework::RunLock& run, const std::function<void(db::Database&)>& fill);

// The fills, each adding one source to table SPj of `spj` in one transaction, with the period
// `dal`..`al` (dd/mm/yyyy) and the board plans of the arrangements. A framework::RunError
// names an archive of `folder` that cannot be read; std::invalid_argument a date that is none.
// The confirmed reservations ("C" and "D"): a line counts on the nights before its departure.
void CaricaPrenotazioni(db::Database& spj, const std::filesystem::path& folder, std::string_view dal,
                        std::string_view al, const occupancy::PianiArrangiamento& piani);
// The guests in house, Scheda_Cliente.mdb with Arrangiamento.mdb.
void CaricaAlloggiati(db::Database& spj, const std::filesystem::path& folder, std::string_view dal,
                      std::string_view al, const occupancy::PianiArrangiamento& piani);
// The departed guests, by their real departure: SchedaStoricoClienti.mdb with
// ArrangiamentoStoricoClienti.mdb, always of `folder`.
void CaricaStorico(db::Database& spj, const std::filesystem::path& folder, std::string_view dal,
                   std::string_view al, const occupancy::PianiArrangiamento& piani);

// The report lines for `dal`..`al` from the SPj rows of `spj` and the room capacity `camere`.
std::vector<std::string> ListaPresenzeProduzione(db::Database& spj, const std::string& dal, const std::string& al,
                                                 int camere);

// The whole run under the run lock of SPj.mdb: the work table rebuilt, then the listing written
// into the workstation's report file fd<PCLocal> of `folder` (the previous report stays when
// anything fails). Gives the report lines.
std::vector<std::string> StampaPresenzeProduzione(const std::filesystem::path& folder, const std::string& dal,
                                                  const std::string& al);

} // namespace stayprojection
