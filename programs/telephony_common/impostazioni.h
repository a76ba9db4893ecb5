#pragma once
// The settings file ZIDIRUROVO.INI: 71 positional quoted items, no keys. The setup writes
// every item, its own captions included; readers skip the captions.
#include "platform/files/files.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace telefonia {

namespace fs = std::filesystem;

inline constexpr int kCampi = 11;
inline constexpr int kVociImpostazioni = 71;

// The fields of a call line, in the order of the settings file and of the setup's list.
enum Campo { Interno, Giorno, Mese, Anno, Ora, Minuti, DurataMinuti, DurataSecondi, Scatti, Chiamato, Importo };
inline constexpr std::array<const char*, kCampi> kNomiCampi = {
    "Numero Interno", "Data giorno",   "Data mese",     "Data anno",       "Data Ora",          "Data Minuti",
    "Durata Minuti",  "Durata Secondi", "Numero Scatti", "Numero Chiamato", "Importo Telefonata"};

struct PosizioneCampo {
    int inizio = 0;     // from 1
    int lunghezza = 0;
};

struct Impostazioni {
    std::string porta;            // 1  "COM1".."COM4"
    int indicePorta = 0;          // 2
    std::string velocita;         // 3  "110".."19200"
    int indiceVelocita = 0;       // 4
    std::string parita;           // 5  "Even", "Mark", "None", "Odd", "Space"
    int indiceParita = 0;         // 6
    std::string bitDati;          // 7
    int indiceBitDati = 0;        // 8
    std::string bitStop;          // 9
    int indiceBitStop = 0;        // 10
    std::string handshake;        // 11 "Nessuno", "XON/XOFF", "RTS/CTS", "entrambi"
    int indiceHandshake = 0;      // 12
    bool is_stringa = false;      // 14
    std::string stringa;          // 15
    int posizione = 0;            // 17
    bool is_linea = false;        // 19
    int lunghezza = 0;            // 20
    std::array<PosizioneCampo, kCampi> campi{};  // 21-53
    std::string righeDati;        // 55, kept as written
    bool is_fineriga = false;     // 57
    std::string c_fineriga;       // 58 "13 10"
    bool is_timeout = false;      // 60
    int s_timeout = 0;            // 61 ms
    int bufferRicezione = 0;      // 63
    bool telefonate = false;      // 65
    bool connessioni = false;     // 67
    bool interruzioni = false;    // 69
    bool controllaData = false;   // 71
};

// The settings as read: a missing file, or a short one, leaves what it lacks empty or 0; a
// number item that is not a number reads as its leading digits (0 when none).
Impostazioni leggiImpostazioni(const fs::path& ini);
// The 71 items as the setup writes them, each line one item (texts quoted, numbers bare).
std::vector<std::string> righeImpostazioni(const Impostazioni& s);
void scriviImpostazioni(const fs::path& ini, const Impostazioni& s);

// The end marks of "13 10" as characters: every blank closes a code, and so does the end of
// the text; an empty code is character 0. A code above 255 makes the whole text an Error
// (files::Error 5), so that no end mark is ever taken for one that was not written.
std::string fineRiga(std::string_view testo);

// 0 "E", 1 "M", 2 "N", 3 "O", 4 "S"; any other index gives "".
std::string letteraParita(int indice);
// "9600,N,8,1": baud, parity letter, data bits, stop bits.
std::string impostazioniPorta(const Impostazioni& s);
// The three lines of the summary under the port, joined by CR.
std::string riepilogoPorta(const Impostazioni& s);

} // namespace telefonia
