#pragma once
// Presences and production per board plan over a range of days: the guests in house and
// departed by the board letter of their head's first board line, the restaurant walk-ins
// from the fiscal documents, and the house-guest, staff and management figures typed in day
// by day into Personale.mdb.
#include "framework/loaded_record.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace boardsummary {

inline constexpr const char kPersonale[] = "Personale.mdb";

// The table Personale, its eight fields in order.
const db::TableDef& tabellaPersonale();

// Creates Personale.mdb in `folder` when it is missing; one without its table is refused
// (framework::RunError), never made again over the rows it may hold.
void CreaPersonale(const std::filesystem::path& folder);

// One day's typed-in figures: presences and production of house guests, staff, management.
struct DatiPersonali {
    std::array<text::Currency, 6> valori{};  // OSP-Presenze, OSP-Produzione, PER-..., DIR-...
    friend bool operator==(const DatiPersonali&, const DatiPersonali&) = default;
};
extern const char* const kCampiPersonale[6];

// The day's row (`giorno` yyyymmdd) of hotel 1; none when there is none. `caricato` gets the
// day's rows as read (none too), for the save.
std::optional<DatiPersonali> cercaGiorno(const std::filesystem::path& folder, const std::string& giorno,
                                         framework::LoadedRecord* caricato = nullptr);
// Finds or adds the day's row and writes the values, in one transaction. A day the form
// looked up (`caricato`) that another workstation saved or deleted since is not written over:
// framework::RunError saying so.
void registraGiorno(const std::filesystem::path& folder, const std::string& giorno, const DatiPersonali& dati,
                    const framework::LoadedRecord& caricato = {});
// Deletes the day's row; false when there was none.
bool cancellaGiorno(const std::filesystem::path& folder, const std::string& giorno);

// The eight report lines, by their column: board plans 0-2, walk-ins 3, typed-in 4-6, totals 7.
inline constexpr int kColonne = 8;
struct Cifre {
    std::array<text::Currency, kColonne> presenze{}, produzione{};
};

// The figures of the range `dal`..`al` (yyyymmdd) with the restaurant items `vociDa`..`vociA`.
Cifre ContaPresenze(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                    int32_t vociDa, int16_t vociA);

// The report's lines for the dates as typed (dd/mm/yyyy).
std::vector<std::string> righePresenze(const Cifre& c, const std::string& dal, const std::string& al);

// The last item code as the report takes it: a whole number of 16 bits; none otherwise.
std::optional<int16_t> voceFinale(const std::string& testo);
// The first item code: a whole number; none otherwise.
std::optional<int32_t> voceIniziale(const std::string& testo);

// The report written anew into fd<PCLocal> of `folder`, for the dates and items as typed.
// A framework::RunError says what is wrong with them or names an archive that cannot be read.
void RiepilogoPresenze(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                       const std::string& voceDa, const std::string& voceA);

} // namespace boardsummary
