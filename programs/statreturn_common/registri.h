#pragma once
// What the daily statistics programs read at start-up and keep after a definitive print: the
// hotel number handed over in Raver.pss, the counted rooms' range, the page counter StatFormC
// of the hotel's Contatori row, and the operations log Storico.
#include "platform/text/dates.h"

#include <cstdint>
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace stats {

namespace fs = std::filesystem;

inline constexpr const char kRaverPss[] = "Raver.pss";

// The hotel number of the run: the whole value of Raver.pss's first line, 1 without the file.
// A file whose first line holds no hotel number above 0 leaves `errore` with the message for
// the clerk: nothing is counted or logged with it.
struct HotelRaver {
    int16_t numero = 1;
    std::string errore;
    bool valido() const { return errore.empty(); }
};
HotelRaver leggiRaverPss(const fs::path& cartella = {});

// The first and the last room (by room order) of the hotel's counted rooms, those whose type
// has Tipologia "C"; one blank and "ZZZZZZ" when there is none, so that the range takes in
// every room.
std::pair<std::string, std::string> intervalloCamere(const fs::path& cartella, int16_t hotel);
inline constexpr const char kPrimaCamera[] = " ";
inline constexpr const char kUltimaCamera[] = "ZZZZZZ";

// StatFormC of the hotel's counters row plus 1, the first page of the next form; 1 without a row.
long primaPagina(const fs::path& cartella, int16_t hotel);

// StatFormC of the hotel's counters row, the last page printed as definitive; a missing row
// is added first (every counter 0), so the first form starts at page 1.
long contatorePagine(const fs::path& cartella, int16_t hotel);

// After a definitive print: StatFormC becomes `ultimaPagina` unless it already holds a higher
// page, read and written under the row's edit lock, so two definitive prints never number a
// page twice. False when the hotel has no counters row (nothing is stored).
bool salvaUltimaPagina(const fs::path& cartella, int16_t hotel, long ultimaPagina);

// The settings file of a twin build (StatReturn1.txt, StatReturn2.txt): the first and the last
// room of its range (blanks trimmed) and the last page printed as definitive.
struct ImpostazioniCamere {
    std::string primaCamera, ultimaCamera;
    long ultimaPagina = 0;
};

// The file `nome` in `cartella`; none when it is missing. Fewer than three lines or a page that
// is no number raise std::runtime_error with a message naming the file.
std::optional<ImpostazioniCamere> leggiImpostazioni(const fs::path& cartella, const std::string& nome);

// After a definitive print: rewrites the file with its rooms and `ultimaPagina` as Raver.txt
// writes numbers (" 59 "), unless the file already holds a higher page. Read and rewritten
// (through a swap) under a lock of the folder named after the file.
void salvaImpostazioni(const fs::path& cartella, const std::string& nome, const ImpostazioniCamere& usate,
                       long ultimaPagina);

// Appends the operations log's row of a definitive print of the day `data` (as the desk shows it).
void registraStampaDefinitiva(const fs::path& cartella, int16_t hotel, std::string_view data, text::Date adesso);
inline constexpr const char kOperatoreStampa[] = "ved. rich. stampa";
inline constexpr const char kOperazioneStampa[] = "Stampa Definitiva del modello Raver C/59 del ";

} // namespace stats
