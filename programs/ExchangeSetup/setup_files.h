#pragma once
// The setup's work with no window: the telephony folder from the environment, the settings
// file loaded into the form's values or the defaults and saved back, the stamps of typed
// moments and the cleaning of the call log.
#include "programs/telephony_common/file_telefonia.h"
#include "programs/telephony_common/impostazioni.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange_setup {

namespace fs = std::filesystem;

// The six boxes of the port, in the order of the settings file.
enum Casella { Porta, Velocita, Parita, BitDati, BitStop, Handshake };
inline constexpr int kCaselle = 6;
const std::vector<std::string>& scelte(int casella);
inline constexpr std::array<int, kCaselle> kPredefiniti = {1, 6, 2, 4, 0, 1};

// What the controls of SetupZidirurovo hold, texts as typed.
struct Valori {
    std::array<int, kCaselle> indici = kPredefiniti;
    bool presStringa = false;
    std::string stringa, posizione, lunghezza;      // Text1(0), Text1(1), Text1(2)
    bool lunghLinea = false;
    std::array<std::string, telefonia::kCampi> inizi, lunghezze;  // List2, List3
    std::string righeDati;                          // text3
    bool fineRiga = false;                          // Option1(0)
    std::string codiciFine;                         // text2(1)
    bool timeout = false;                           // Option1(1)
    std::string millisecondi;                       // text2(0)
    std::string buffer;                             // text4(0)
    std::array<bool, 3> registra{};                 // Check1(0..2)
    bool controllaData = false;
    Valori() { inizi.fill("0"), lunghezze.fill("0"); }
};

// The folder of the first entry starting with "HOTEL" (upper case), walking until an empty
// entry: what follows those five letters without its leading blanks and "=". None when no
// entry gives one.
std::optional<std::string> cartellaDaAmbiente(const std::vector<std::string>& voci);
std::optional<std::string> cartellaDaAmbiente();  // the process's own environment

// Loads the settings file into `v` item by item. 0 when all 71 were read; else the error
// number of the first that failed (53 no file, 62 the file ends, 13 text where a number
// stands, 380 a value no control takes): what was read before it stays, the rest keeps the
// defaults.
int carica(const fs::path& ini, Valori& v);

// The number at the start of a text ("12abc" 12, "abc" 0), as the numeric value is taken.
long valoreNumerico(std::string_view testo);

// The 71 items the setup writes from the form's values.
telefonia::Impostazioni impostazioni(const Valori& v);
// Writes the settings file, then OFF in the state file, each through a swap. An empty text
// when both are written; else a message naming the file not written, whose old content stays.
std::string salva(const telefonia::Percorsi& p, const Valori& v);

// --- Cleaning of ZIDIRUROVO.LOG.
// A typed date (d/m/yy, dd/mm/yyyy, "/", "-" or ".") or time (h:m or h:m:s, ":" or "."):
// its standard short form "dd/mm/yyyy" or "hh:mm:ss", none when it is not valid.
std::optional<std::string> dataBreve(std::string_view testo);
std::optional<std::string> oraBreve(std::string_view testo);
// The 12-character stamp yymmddhhmmss of a date (dd/mm/yyyy or dd/mm/yy) and a time in short form.
std::string momento(std::string_view data, std::string_view ora);
// "Lunedì" for a date dd/mm/yyyy, or dd/mm/yy (two-digit years 30-99 are 1900s, else 2000s).
std::string giornoSettimana(std::string_view data);

// One entry of the log: the line as written and its text (the quoted item, or the whole
// line when it holds none). The stamp is the first 12 characters of the text.
struct Voce {
    std::string riga;
    std::string testo;
};
Voce voce(std::string riga);
std::vector<Voce> leggiRegistro(const fs::path& log);
bool selezionata(const Voce& v, std::string_view da, std::string_view a);
// "dd/mm/yy ore hh.mm.ss" from a stamp.
std::string dataOra(std::string_view timbro);

struct EsitoPulizia {
    unsigned long long liberati = 0;   // length of the texts of the entries removed
    unsigned long long dimensione = 0; // size of the new log
};
// Copies the entries outside the range beside the log and swaps the copy over the log, all
// under the log's lock, so a logger's entry waits for the swap and lands in the new log. An
// Error when the lock stays held or the copy cannot be put in place: the log is untouched.
EsitoPulizia pulisci(const fs::path& log, std::string_view da, std::string_view a);
// Deletes the log under its lock; its size before.
unsigned long long eliminaRegistro(const fs::path& log);

} // namespace exchange_setup
