#pragma once
// The settings of the export, LedgerFeedE.txt: one line per box of the parameter form, the
// box of index 0 first, each line the box's text as the clerk left it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace esa {

inline constexpr const char kFileParametri[] = "LedgerFeedE.txt";
inline constexpr int kCaselle = 49;
inline constexpr int kRighe = 8;  // sales rows and payment rows

// The boxes by index: 0 the folder, 1-3 the three file names, 4-6 the causals of an invoice,
// a receipt and a credit note, 7 the generic code, 8 the VAT register, then the eight sales
// rows and the eight payment rows.
struct Parametri {
    std::array<std::string, kCaselle> Text1;

    const std::string& cartella() const { return Text1[0]; }
    const std::string& nomeTestata() const { return Text1[1]; }
    const std::string& nomeRighe() const { return Text1[2]; }
    const std::string& nomeIva() const { return Text1[3]; }
    const std::string& causaleFattura() const { return Text1[4]; }
    const std::string& causaleRicevuta() const { return Text1[5]; }
    const std::string& causaleNota() const { return Text1[6]; }
    const std::string& codiceGenerico() const { return Text1[7]; }
    const std::string& registroIva() const { return Text1[8]; }
    bool operator==(const Parametri&) const = default;
};

// The boxes of sales row `riga` (0 the top row): the department code and its account.
constexpr int casellaReparto(int riga) { return 9 + 2 * riga; }
constexpr int casellaConto(int riga) { return 10 + 2 * riga; }
// The boxes of payment row `riga` (0 the top row): the form's code, its first and second code.
constexpr int casellaPagamento(int riga) { return 40 - 2 * riga; }
constexpr int casellaPrimo(int riga) { return 39 - 2 * riga; }
constexpr int casellaSecondo(int riga) { return 41 + riga; }

// The most characters a box holds; 0 any number.
int massimo(int casella);

// The lines of the file box by box: a missing line leaves its box empty, lines beyond the
// last box are ignored, and a text longer than its box is cut to it.
Parametri leggiParametri(const std::vector<std::string>& righe);
// LedgerFeedE.txt of `folder`; none when it is missing. A file that cannot be read is a files::Error.
std::optional<Parametri> leggiParametri(const std::filesystem::path& folder);
std::vector<std::string> righeParametri(const Parametri& p);
// Rewrites LedgerFeedE.txt through a swap file: a failure (files::Error) leaves the old file.
void scriviParametri(const std::filesystem::path& folder, const Parametri& p);

// The folder and the three names where the export writes.
struct Destinazione {
    std::filesystem::path cartella;
    std::array<std::string, 3> nomi;  // header, accounting lines, VAT lines
};

// The settings as the export needs them: the folder an existing folder (relative texts from
// `base`), each name one plain file name (no folder separator, no ".."), the three names
// distinct, and no box holding "|", which would shift the fields of a record. Otherwise a
// framework::RunError saying in Italian what is wrong.
Destinazione controllaParametri(const Parametri& p, const std::filesystem::path& base);

} // namespace esa
