#pragma once
// Presences per company, type 1: for the 31 nights from a date, the persons and rooms that the
// reservations hold per hotel and company, confirmed and optional, with the free rooms and the
// booking categories. The figures pass through the work database FirmStays.mdb of the archives
// folder, which one workstation at a time rebuilds, and are printed as a day grid with its
// totals and two boxed tables.
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace firmstays {

inline constexpr const char kFirmStays[] = "FirmStays.mdb";
inline constexpr const char kElencoDitte[] = "ElencoDitte.txt";
inline constexpr int kGiorni = 31;
inline constexpr int kPeriodo = 32;   // Contatore of the period row and of the nation row
inline constexpr int kSeconda = 40;   // Contatore of a second day row: 40 + the day
inline constexpr const char kNazione[] = "NAZIONE";
inline constexpr size_t kNomiElenco = 100;  // names of ElencoDitte.txt the desk keeps

inline constexpr const char kDidascalia[] = "Presenze per Ditta / Agenzia";
inline constexpr const char kDidascaliaAttesa[] = "Presenze per Ditta / Agenzia - Attendere...";
inline constexpr const char kOccupato[] =
    "Le presenze per ditta sono in corso su un'altra postazione.\r\nRiprovare fra qualche istante.";

enum class Prenotazioni { Confermate, Opzionate, Tutte };

// The desk's choices as a run reads them.
struct Impostazioni {
    std::string dalla;                    // first day of the window, dd/mm/yyyy
    std::optional<int> hotel;             // Singolo Hotel: the chosen hotel
    std::optional<std::string> ditta;     // Singola Ditta: the company's name
    bool riepilogate = true;
    bool elencoSpecifico = false;
    std::vector<std::string> nomiElenco;  // the names of ElencoDitte.txt kept at the desk's start
    Prenotazioni tipo = Prenotazioni::Confermate;
};

// The window's first day, the desk's date; a RunError when it is no date.
text::Date primoGiorno(const Impostazioni& imp);

// The table Presenze, its fields in order.
const db::TableDef& presenzeDef();

struct RigaPresenze {
    int16_t NumeroHotel = 0;
    std::string NomeDitta;
    int16_t Contatore = 0;
    int32_t Presenze = 0, PresOpz = 0, Camere = 0, Opzioni = 0, Libere = 0;
    int32_t Gruppi = 0, Individuali = 0, TourOp = 0, AccSpec = 0;
    int32_t GruppiC = 0, IndividualiC = 0, TourOpC = 0, AccSpecC = 0;
    friend bool operator==(const RigaPresenze&, const RigaPresenze&) = default;
};

// The rooms counted in TipiCamere (Tipologia 'C'): per hotel, any number, and in all.
struct CamereContate {
    std::map<int, int32_t> perHotel;
    int32_t totali = 0;
    int32_t di(int hotel) const;
};
// The rooms of TipiCamere in `folder`; a RunError when it cannot be read.
CamereContate contaCamere(const std::filesystem::path& folder);

// What the filling leaves for the print: the rows of Presenze as read back in the order
// NumeroHotel, NomeDitta, and the rooms counted.
struct Presenze {
    std::vector<RigaPresenze> righe;
    CamereContate camere;
};

// ElencoDitte.txt: the code right-aligned in columns 1-6, a blank, the name from column 8.
struct VoceElenco {
    std::string codice;  // columns 1-6, trimmed
    std::string nome;    // from column 8, trimmed; empty for a line shorter than 8
};
VoceElenco voceElenco(const std::string& riga);
// A line of the list for a company: its code right-aligned in six, a blank and its name.
std::string rigaElenco(int32_t codice, const std::string& nome);
// The lines of ElencoDitte.txt in `folder`; none when it does not exist.
std::vector<std::string> leggiElenco(const std::filesystem::path& folder);
// The names the desk keeps: those of the first kNomiElenco lines, in order.
std::vector<std::string> nomiElenco(const std::vector<std::string>& righe);
// Writes the list anew (CR LF, through a swap file).
void scriviElenco(const std::filesystem::path& folder, const std::vector<std::string>& righe);
// True when the trimmed `ditta` is one of the names, letter for letter.
bool dittaInElenco(const std::vector<std::string>& nomi, const std::string& ditta);

// Rebuilds FirmStays.mdb in `folder` (empty: the archives folder) under its run lock from the
// reservations that touch the window, in one transaction, and reads it back. `avanzamento`,
// when given, hears each line counted ("Hotel:1 Prenotazione n. 7"). A RunError names an
// archive that cannot be read or a date that is none; RunBusy when another workstation runs.
using Avanzamento = std::function<void(const std::string&)>;
Presenze RiempiPresenze(const std::filesystem::path& folder, const Impostazioni& imp,
                        const Avanzamento& avanzamento = {});

// The report's lines from filled rows: printed at `adesso`, with the hotels' registry rows
// (RagioneSociale by Numero, and the highest NumeroHotel), with or without the general totals.
std::vector<std::string> rapportoTipo1(const Impostazioni& imp, text::Date adesso, const Presenze& p,
                                       const std::map<int, std::string>& ragioniSociali, int ultimoHotel,
                                       bool totaliGenerali);

// The whole type-1 run: fills FirmStays.mdb, asks `chiediTotali` ("Stampo i totali per
// Hotel/Agenzia?") and writes the report file fd<n> of `folder`, replaced whole.
void StampaTipo1(const std::filesystem::path& folder, const Impostazioni& imp,
                 const std::function<text::Date()>& clock, const std::function<bool()>& chiediTotali,
                 const Avanzamento& avanzamento = {});

} // namespace firmstays
