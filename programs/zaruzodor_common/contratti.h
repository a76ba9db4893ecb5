#pragma once
// The apartment contracts: the program's own archive Zaruzodor.mdb, the counter file
// Contratto.txt, and the desk's work (new number, save, load, delete, occupancy, the print
// template), as routines that need no window.
#include "framework/input_normaliser.h"
#include "framework/loaded_record.h"
#include "platform/db/field_type.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zaruzodor {

inline constexpr const char kArchivio[] = "Zaruzodor.mdb";
inline constexpr const char kTabella[] = "Zaruzodor";
inline constexpr const char kContatore[] = "Contratto.txt";
inline constexpr int kHotel = 1;
inline constexpr int kCaselle = 27;
// The input normaliser this program carries: trimmed, modes 0 to 2.
inline const framework::SistemaForm kSistema{.highestMode = 2};

// The table Zaruzodor, 35 fields in order; the meters are Long so five typed digits fit.
const db::TableDef& tabellaZaruzodor();

// Makes Zaruzodor.mdb in `folder` (empty: the archives folder) when it is missing, whole
// under a temporary name; an existing file is left as it is.
void CreaArchivioZaruzodor(const std::filesystem::path& folder = {});

// The desk's boxes Text1(0)..Text1(26), as the clerk sees them (dates dd/mm/yyyy).
using Caselle = std::array<std::string, kCaselle>;

// The contract on the desk.
struct Contratto {
    long ContrattoCorrente = 0;        // 0: none
    long ClienteAbitualeCorrente = 0;
    long DittaAbitualeCorrente = 0;
    Caselle Text1{};
    // The archive row under this number is the desk's own (loaded or saved from here); a
    // save never edits a row that is not.
    bool rigaPropria = false;
    // That row as loaded or last saved here: a save refuses when it is no longer so.
    framework::LoadedRecord caricato;
};

// Line 1 of Contratto.txt read with Val (missing, empty or letters: 0).
long leggiContatore(const std::filesystem::path& folder = {});
// Rewrites Contratto.txt with `n` as its only line, as a printed number (" 41 ").
void scriviContatore(long n, const std::filesystem::path& folder = {});

// "&Nuovo": creates Contratto.txt holding 0 when missing, and gives the first number above
// the counter that no saved contract has. The counter is not written.
long nuovoNumero(const std::filesystem::path& folder = {});

// The outcome of a save, with what the clerk is told (empty: nothing).
struct EsitoRegistra {
    enum class Tipo { Registrato, NessunContratto, NomeVuoto, NumeroCambiato, FuoriMisura } tipo;
    std::string messaggio;
};

// "&Registra" after the occupancy question: normalises every box (written back), adds or
// edits the row, raises the counter when lower. Under the folder's "Zaruzodor" lock the
// number is checked again: one taken meanwhile by a contract the desk did not load moves the
// contract to the next free number (the desk follows) and says so; one the desk loaded that
// another workstation changed or deleted since is framework::ChangedElsewhere, nothing saved.
// Nothing is saved with no
// contract on the desk, with an empty name, or with a meter figure the archive cannot hold.
EsitoRegistra registraContratto(Contratto& c, const std::filesystem::path& folder = {});

// Activation: loads contract `numero` into `c` (boxes, codes, number); false when missing.
bool caricaContratto(long numero, Contratto& c, const std::filesystem::path& folder = {});

// "&Cancella": removes every row of the desk's number. Boxes, number and counter stay; a
// save from the desk then writes the contract anew.
void cancellaContratto(Contratto& c, const std::filesystem::path& folder = {});

// The check-in mark of a saved contract; none when it was never saved.
std::optional<int> registrato(long numero, const std::filesystem::path& folder = {});

// 1 when an in-house card other than the contract's own is in `Camera` on a night of D1..D2
// (dd/mm/yyyy), else 0.
int OccupAppart(const std::string& Camera, const std::string& D1, const std::string& D2, long NP,
                const std::filesystem::path& folder = {});

// The print template of a contract's state: "Contratto<Stato>.st2" when Stato is letters and
// digits only and that file exists, else "ContrattoI.st2" when it exists, else none.
std::optional<std::string> modelloContratto(const std::string& Stato, const std::filesystem::path& folder = {});

// The texts of the urgent-notes boxes of a client (Tipo 1) or company (Tipo 2): at most 29
// notes a box, a full box ending "...(segue)". Note.mdb missing: none.
std::vector<std::string> MostraNoteUrgenti(int Tipo, long Codice, const std::filesystem::path& folder = {});

// dd/mm/yyyy -> yyyymmdd by character position, as the save stores a date box.
std::string dataArchivio(const std::string& box);
// yyyymmdd -> dd/mm/yyyy; one blank (an empty date) -> "".
std::string dataCasella(const std::string& stored);

} // namespace zaruzodor
