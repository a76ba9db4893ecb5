#pragma once
// The report columns that RoomForecast, HouseFigures and DeptReceipts let the user define:
// numbered columns, each a heading and a set of items (arrangements or billing groups), kept
// one row per item in the program's column table. One editor serves all three; each program
// names its instance.
#include "framework/filtered/engine.h"
#include "framework/print/report_file.h"
#include "platform/db/database.h"
#include "platform/db/value.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace framework::column_settings {

// How the item key is held: an arrangement code, or an item code.
enum class KeyType { Text, Integer };

// The format the original engine created the database in; accepted, no effect on SQLite.
enum class Formato { Criptato, Predefinito, Versione20 };

struct Istanza {
    std::string nomeForm;          // "ImpCGA"
    std::string caption;
    int colonne = 9;               // the column numbers offered, 1 to this
    std::string archivioVoci;      // the item source
    std::string tabellaVoci;
    std::string criterioVoci;      // narrows the source beyond the hotel; empty: every row
    std::string chiaveVoci;        // the key field of the source
    KeyType tipoChiave = KeyType::Text;
    std::string titoloChiave;      // the key column's title in both lists
    std::string allineamento;      // "L" or "R"
    std::string archivioColonne;   // "ColonneGA.mdb"
    std::string tabellaColonne;    // "ColonneGA"
    std::string chiaveColonne;     // the key field of the column table
    std::string rifiuto;           // told when the item already stands in a column
    std::string nomeStampa;        // the filtered print's report name
    std::string crediti;           // the hidden word opens a box with this text; empty: none
    bool centrato = false;         // centred on the screen, else at its designed place
    Formato formato = Formato::Predefinito;
    // The build of the filtered print's engine the program carries, and how its preview file is named.
    framework::filtered::EngineOptions engine;
    framework::print::ReportName anteprima = framework::print::ReportName::Number;
};

const Istanza& ImpCGA();  // RoomForecast: arrangements into the per-arrangement columns
const Istanza& ImpCHF();  // HouseFigures: billing groups into the takings columns
const Istanza& ImpCDR();  // DeptReceipts: billing groups into the receipt columns

// The word typed in the heading box that the editor takes as no heading.
inline constexpr char kParolaNascosta[] = "KELP";

// The five fields: NumeroHotel, NumeroColonna, Intestazione (10), the key (Text 6 or Integer)
// and Descrizione (40). No index.
db::TableDef tabellaColonne(const Istanza& istanza);

// A settings database: made with `tables` when `file` is missing from `folder`; one that
// exists is kept as it is, but must hold every table (a framework::RunError naming the file
// and the table otherwise: it is never made again over the user's rows).
void creaSeManca(const std::filesystem::path& folder, const std::string& file,
                 const std::vector<const db::TableDef*>& tables);

// The column database of `istanza`, through creaSeManca.
void creaDatabaseColonne(const std::filesystem::path& folder, const Istanza& istanza);
void CreaColonneHF(const std::filesystem::path& folder);
void CreaColonneDR(const std::filesystem::path& folder);

// The key of a clicked row as the table holds it: a text key trimmed.
db::Value chiaveDi(const Istanza& istanza, const db::Value& campo);

// The heading of column `colonna` of `hotel`: its first row's, in table order; none when the
// column has no row.
std::optional<std::string> intestazioneColonna(const std::filesystem::path& folder, const Istanza& istanza,
                                               int16_t hotel, int colonna);

struct Aggiunta {};
struct GiaInColonna {
    int colonna;
    std::string intestazione;
};
struct VoceAssente {};
using EsitoAggiunta = std::variant<Aggiunta, GiaInColonna, VoceAssente>;

// Adds item `chiave` of the source to column `colonna` under `intestazione` (as typed; stored
// through Sistema mode 0), copying its description. An item already in any column of the
// hotel is refused with that column; an item no longer in the source adds nothing.
EsitoAggiunta aggiungi(const std::filesystem::path& folder, const Istanza& istanza, int16_t hotel, int colonna,
                       const std::string& intestazione, const db::Value& chiave);

// Deletes the first row of the hotel holding `chiave`; false when there is none.
bool rimuovi(const std::filesystem::path& folder, const Istanza& istanza, int16_t hotel, const db::Value& chiave);

// The refusal as the editor shows it: the instance's text, then the column that holds the item.
std::string testoRifiuto(const Istanza& istanza, const GiaInColonna& dove);

} // namespace framework::column_settings
