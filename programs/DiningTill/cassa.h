#pragma once
// The restaurant's and the bar's cash of one day, without the window: the settings with the
// restaurant's and the box customers' room numbers, the work database of the saved days, the
// day's computation from the documents and payments, the save and the printed statement.
#include "framework/loaded_record.h"
#include "framework/print/report_file.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
struct TableDef;
}

namespace diningtill {

namespace fs = std::filesystem;

inline constexpr const char kProgramma[] = "DiningTill";
inline constexpr const char kImpostazioni[] = "DiningTill.txt";
inline constexpr const char kArchivio[] = "DiningTill.mdb";
inline constexpr const char kTabella[] = "DiningTill";
inline constexpr const char kMancanoImpostazioni[] = "Mancano le informazioni nel file 'DiningTill.txt'!";
inline constexpr const char kTitoloImpostazioni[] = "Dati Incompleti";

// The fields of the desk, by index.
inline constexpr int kCampi = 28;
enum Campo : int {
    kData = 0,
    kRicevutaDa = 1, kRicevutaA = 2, kFatturaDa = 3, kFatturaA = 4,
    kLunch = 5, kLunchPass = 6, kLunchHotel = 7, kLunchHotelPass = 8,
    kDinner = 9, kDinnerPass = 10, kDinnerHotel = 11, kDinnerHotelPass = 12,
    kBuoni = 13, kBuoniCoperti = 14, kBox = 15, kBoxCoperti = 16,
    kFondoIeriR = 17, kIncassoR = 18, kPrelievoPOSR = 19, kPrelievoCONR = 20, kFondoOggiR = 21,
    kFondoIeriB = 22, kReparto1 = 23, kReparto2 = 24, kPrelievoCONB = 25, kFondoOggiB = 26,
    kTotale = 27,
};

// The room numbers of the settings file, compared by value with a document's NCamera.
struct Intervalli {
    double ristoranteDa = 0, ristoranteA = 0, boxDa = 0, boxA = 0;

    enum class Tipo { Ristorante, Box, Nessuno };
    // The restaurant's range is tried first, so a number in both is the restaurant's.
    Tipo di(std::string_view NCamera) const;
};

// The four numbers of DiningTill.txt in `folder` (empty: the archives folder); none when the
// file is missing, has fewer than four lines, or one of them is no number.
std::optional<Intervalli> leggiIntervalli(const fs::path& folder = {});

// The table of the saved days: one row a day, no index, no key.
const db::TableDef& diningTillDef();
// Makes DiningTill.mdb in `folder` when it is missing.
void creaArchivio(const fs::path& folder = {});

// The amounts and covers of the desk's fields 5 to 27, by field index (0 to 4 unused).
using Valori = std::array<text::Currency, kCampi>;

// Field 18, the receipts of lunch and dinner.
text::Currency incassoRistorante(const Valori& v);
// Field 21: yesterday's float, the receipts, less both withdrawals.
text::Currency fondoOggiRistorante(const Valori& v);
// Field 26: yesterday's float and both departments, less the withdrawal.
text::Currency fondoOggiBar(const Valori& v);
// Field 27.
text::Currency cassaTotale(const Valori& v);

struct Giorno {
    // The receipt and invoice numbers the restaurant issued that day; none: it issued none.
    std::optional<std::int32_t> ricevutaDa, ricevutaA, fatturaDa, fatturaA;
    Valori v{};
    framework::LoadedRecord salvato;  // the day's saved row as read (none: none saved)
};

// The day's figures from Fatture.mdb, CodiciVari.mdb and DiningTill.mdb in `folder`, with
// bound queries; a missing DiningTill.mdb or day row gives zeros. A missing archive of the
// hotel is a db::Error naming it.
Giorno CalcolaGiorno(const fs::path& folder, text::Date giorno, const Intervalli& intervalli);

// Saves the day's floats, withdrawals and departments into its one row of DiningTill.mdb,
// found or added under the archive's write lock, so two workstations leave one row a day.
// Makes the archive first when it is missing. A day the desk read (`salvato`) that another
// workstation saved since is not written over: framework::ChangedElsewhere, nothing written.
// Gives the day's row as written, for the desk's next save.
framework::LoadedRecord registraGiorno(const fs::path& folder, text::Date giorno, const Valori& v,
                                       const framework::LoadedRecord& salvato = {});

// The desk's fields as text, as the statement takes them.
using Campi = std::array<std::string, kCampi>;

// The value of a field's text as Enter would leave it; 0 for a text that holds none.
text::Currency valoreCampo(std::string_view testo);
// A value in the amount form of the desk's fields ("1.234,50").
std::string formaImporto(text::Currency v);

// The 29 lines of the statement: labels of 49 characters, amounts with their cents
// right-aligned in 12 and counts in 4; a value wider than its column fills it with "*".
std::vector<std::string> righeCassa(const Campi& campi);

// Writes the statement into the report file of `folder` (empty: the archives folder), then
// shows the print menu.
void StampaCassa(const Campi& campi, const framework::print::PrintMenu& menu, const fs::path& folder = {});

} // namespace diningtill
