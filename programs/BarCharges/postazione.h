#pragma once
// The bar charge station's places, settings and working databases. The station builds one
// account at a time in the table Addebiti of BARCHARGES.MDB, laid out as the guests'
// charge lines so that closing the account copies its rows over whole; ADDEBITI_APP.MDB
// holds closed accounts when the station is set to post them later.
#include "platform/db/field_type.h"
#include "platform/files/named_lock.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace barcharges {

namespace fs = std::filesystem;

inline constexpr char kProgramma[] = "BarCharges";
inline constexpr char kTitolo[] = "POSTAZIONE ADDEBITI";
inline constexpr char kSezione[] = "GESTIONE_BAR";       // OSTRIVO\GESTIONE_BAR
inline constexpr char kContoBar[] = "BARCHARGES.MDB";    // the open bar account
inline constexpr char kAppoggio[] = "ADDEBITI_APP.MDB";  // the holding table
inline constexpr char kAddebiti[] = "Addebiti";
inline constexpr char kFileReparto[] = "C:\\ABVRist.txt";
inline constexpr char kFileSconto[] = "c:\\ScontoBar.txt";
inline constexpr char kFileIntestazione[] = "C:\\TEXTKAS.TXT";  // the receipt's heading, site data
inline constexpr std::int16_t kHotel = 1;                // the station serves hotel 1 only
inline constexpr char kLettere[] = "L";                  // its option letters: equal lines all listed

// Where the station finds what it reads and writes.
struct Luoghi {
    fs::path corrente;   // working databases, VociFattura.mdb, Tessere.mdb, the account archives
    fs::path programma;  // Scheda_Cliente.mdb, ClientiEsterni.mdb, Tariffari.mdb
    fs::path reparto;    // C:\ABVRist.txt, the department filter
    fs::path sconto;     // c:\ScontoBar.txt, the hourly discount
    fs::path intestazione;  // C:\TEXTKAS.TXT, the receipt's heading

    // The current folder, the program's own folder from the settings, and drive C.
    static Luoghi diQuestaPostazione();
};

// The table Addebiti: the thirteen fields of the charge lines, in their order and types.
const db::TableDef& addebitiDef();
// Its field names as the list of a SELECT: "[NumeroHotel], [CodiceCliente], ...".
std::string campiConto();
// The holding table: the same, and the kind of account each row came from (Intest), which
// only this station reads; a row held before the field existed has it Null.
const db::TableDef& appoggioDef();
inline constexpr char kCampoIntest[] = "Intest";

// Creates each working database that is missing, with an empty Addebiti; a file that exists
// is left as it is, whatever it holds, but for the kind of account added to a holding table
// without it. Failures are passed over: the station then says so at the first registration.
void Crea(const fs::path& corrente);

// Empties the open bar account ("DELETE * from Addebiti").
void Azzera(const fs::path& corrente);

// One station per archives folder: the working table is shared by name, and a start empties
// it. Held for the program's life; nullptr when another station holds it.
std::unique_ptr<files::NamedLock> bloccaPostazione(const fs::path& corrente);
inline constexpr char kPostazioneAperta[] =
    "La postazione addebiti del bar è già aperta su questi archivi.\r\n"
    "Chiudere l'altra postazione prima di aprirne una nuova.";

// ------------------------------------------------------------------ settings
struct Impostazioni {
    std::string Tariffario;             // TARIFFARIO: the price list in use; empty: the items' own prices
    std::string NCopie = "1";           // NCOPIE: receipt copies
    bool FileTemp = false;              // FILETEMP: closed accounts go to the holding table
    std::string Stampante = "Generica"; // STAMPANTE: the receipt printer, or "DISCO" for a file
    bool Tessere = false;               // TESSERE: member cards in use
};

// TARIFFARIO, NCOPIE, FILETEMP, STAMPANTE and TESSERE, with their defaults.
Impostazioni leggiImpostazioni();

// ARCHIVI (DirArc): the archives folder as a path text; the program's own folder when absent.
std::string leggiArchivi(const Luoghi& luoghi);

// The settings form's save of `nuove` and `dirArc`: written while the settings still hold
// `lette` and `dirArcLetta`, what the form showed, under the section's lock;
// framework::ChangedElsewhere otherwise, nothing written.
void registraImpostazioni(const Luoghi& luoghi, const Impostazioni& lette, const std::string& dirArcLetta,
                          const Impostazioni& nuove, const std::string& dirArc);
// The start-up test of DirArc: false when it names no folder of this machine.
bool percorsoValido(std::string_view dirArc);
inline constexpr char kPercorsoArchivi[] = "Controllare il percorso degli archivi dal menu Impostazioni";

// "DISCO" in any case: receipts go to a file, no printer is chosen.
bool ricevuteSuFile(std::string_view stampante);
// Makes the installed printer of that device name the current one; false when none has it.
bool scegliStampante(const std::string& stampante);
std::string stampanteNonTrovata(std::string_view stampante);

} // namespace barcharges
