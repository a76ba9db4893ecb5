#pragma once
// The walk-in summary file: 43-character lines framed in CP437 box codes, three header
// lines and one line per closing, oldest first. It only grows; the print adds its totals.
#include "programs/VUVA/chiusura.h"

#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vuva {

namespace fs = std::filesystem;

inline constexpr size_t kLarghezzaRiga = 43;

// The top rule, the headings and the separator.
std::vector<std::string> intestazioneRiepilogo();

// A figure that needs more characters than its column holds.
class ColonnaStretta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The closing line of `data` (dd/mm/yyyy); ColonnaStretta when a figure is wider than its column.
std::string rigaChiusura(std::string_view data, const Conteggio& c);

// `folder` + the name the clerk typed, trimmed; files::Error when the name is not one plain
// file name (a folder part, a device, a wildcard).
fs::path fileRiepilogo(const fs::path& folder, std::string_view nome);

// Appends the closing line, first writing the header lines when the file is new or empty;
// the line is on disk when this returns. Nothing already in the file is rewritten, and a file
// that does not begin with the header is refused (std::runtime_error), left as it was.
void registraChiusura(const fs::path& file, std::string_view riga);

// What the print makes of a summary file.
struct Stampa {
    std::vector<std::string> righe;      // the report: the file as it stands, the totals, the bottom rule
    std::int64_t Persone = 0;
    std::int64_t Presenze = 0;
    text::Currency Totale;
    std::vector<size_t> righeNonLette;   // lines (from 1) with a figure that is not a number, counted 0
};

Stampa stampaRiepilogo(const std::vector<std::string>& file);

// The print button's work: the summary file with its totals into the report file.
Stampa StampaRiepilogo(const fs::path& file);

} // namespace vuva
