#pragma once
// The channel feed's work with no window: its own database BOLArchivi.mdb (room types, rates
// and the price-list rules), the availability lines of its screen, and the three tagged files
// the booking service picks up from the output folder.
#include "framework/loaded_record.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace channelfeed {

namespace fs = std::filesystem;

inline constexpr char kArchivio[] = "BOLArchivi.mdb";
inline constexpr char kImpostazioni[] = "BOLSetup.txt";

using Orologio = std::function<text::Date()>;

// --- The database, in the archives folder `archivi` (empty: the current one).
const db::TableDef& defTipiCamere();
const db::TableDef& defTariffe();
const db::TableDef& defRegoleListino();
// Creates the database with its three tables when the file is missing.
void creaSeManca(const fs::path& archivi);
db::Database apri(const fs::path& archivi);

// The seven kinds of room and the fixed lists of the rates, as the lists show them.
const std::vector<std::string>& tipologie();
const std::vector<std::string>& trattamenti();
const std::vector<std::string>& tipiPrezzo();
const std::vector<std::string>& operazioni();

// --- Room types, as the fields of the dialog hold them.
struct CampiTipo {
    std::string sigla, descrizione, camere, persone, giorni;
    std::string tipologia;  // the list text, "  3 - Doppia 2 letti"
};
// The first row of the code, its numbers as text and its kind as the list's text (the
// first entry when the stored one is none of the seven).
// `caricata` gets the code's rows as read, for the save.
std::optional<CampiTipo> cercaTipo(db::Database& d, std::string_view sigla, framework::LoadedRecord* caricata = nullptr);
// Adds or edits the row of the code: texts through the normaliser, Caparra 0. A code loaded
// (`caricata`) that another desk changed or deleted since is framework::ChangedElsewhere, nothing
// written. Gives the code's rows as written, for the next save.
framework::LoadedRecord salvaTipo(db::Database& d, const CampiTipo& c, const framework::LoadedRecord& caricata = {});
void cancellaTipo(db::Database& d, std::string_view sigla);
// The codes of every row in stored order; `nonVuote` leaves out the empty ones.
std::vector<std::string> sigleTipi(db::Database& d, bool nonVuote);

// --- Rates.
struct CampiTariffa {
    std::string sigla, descrizione;
    std::string trattamento;      // list text
    std::string inizio, fine;     // dd/mm/yyyy
    std::string tipoCamera;       // list text (the code)
    std::string prezzo;           // as typed or shown, "1.234,50"
    std::string tipoPrezzo, tipoOp;  // list texts
};
// The first row of the code: dates dd/mm/yyyy, price "#,##0.00", and the lists' texts of the
// stored letters (empty when no entry has them).
std::optional<CampiTariffa> cercaTariffa(db::Database& d, std::string_view sigla,
                                         framework::LoadedRecord* caricata = nullptr);
// Adds or edits the row of the code; NumPax from the type's MaxPax, 1 when the type is missing.
// std::invalid_argument for a date that is not dd/mm/yyyy. `caricata` as for salvaTipo.
framework::LoadedRecord salvaTariffa(db::Database& d, const CampiTariffa& c,
                                     const framework::LoadedRecord& caricata = {});
// TipoOp "A": the row stays, so the next rate file tells the service to cancel it. False when
// no rate has the code.
bool annullaTariffa(db::Database& d, std::string_view sigla);

// --- Availability lines: 41 characters.
struct Disponibilita {
    std::string tipo, dal, al;  // dates dd/mm/yyyy
    std::string disponibili, usate, release;
    std::string operazione;  // "I", "V" or "A"
};
std::string rigaDisponibilita(const Disponibilita& d);
Disponibilita leggiRiga(std::string_view riga);
inline constexpr char kTestataDisponibilita[] = "T.Cam Inizio     Fine       Dsp Usa Rel Tipo";

// --- The output files.
// Whole number with leading zeros to `cifre` characters (a sign before them).
std::string cifre(long n, int cifre);
// Twelve integer digits, a point, two decimals: 12.5 gives 000000000012.50.
std::string importo(text::Currency c);

struct RigaTipo {
    std::string Sigla, Descrizione;
    long MaxCam = 0, MaxPax = 0, GiorniMinimi = 0, Tipologia = 0;
    text::Currency Caparra;
};
struct RigaTariffa {
    std::string Sigla, Trattamento, TipoCamera, TipoPrezzo, TipoOp;
    long DataInizio = 0, DataFine = 0, NumPax = 0;
    text::Currency Prezzo;
};
// The rows of hotel 1 in stored order; a Null field reads as blank or zero.
std::vector<RigaTipo> righeTipi(db::Database& d);
std::vector<RigaTariffa> righeTariffe(db::Database& d);

// The bytes of each file.
std::string testoTipi(const std::vector<RigaTipo>& righe);
std::string testoTariffe(const std::vector<RigaTariffa>& righe);
// ErroreInvio when a line's dates no longer read as dates.
std::string testoDisponibilita(const std::vector<std::string>& righe);

struct ErroreInvio : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Tipo { Camere, Tariffe, Disponibilita };
// The output folder as typed + ddhhmmss + "01.TC", "01.TF" or "01.AL".
fs::path nomeFile(const fs::path& archivi, std::string_view cartella, Tipo tipo, text::Date quando);
// Writes the file through a swap: the service side finds the old file or the whole new one.
// Returns the file written.
fs::path invia(const fs::path& archivi, std::string_view cartella, Tipo tipo, std::string_view testo,
               const Orologio& orologio);

} // namespace channelfeed
