#pragma once
// The export settings DazuzaSetup.txt: the destination folder and eight whole numbers, one a
// line, read at start-up and written back when the desk closes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

inline constexpr const char kFileImpostazioni[] = "DazuzaSetup.txt";

struct Impostazioni {
    std::string CartellaDestinazione = "C:\\dati\\dati";
    int16_t NumeroGiornale = 1;
    int16_t RegistroVendite = 1;
    int16_t ClientiCorrispettivi = 1;
    int16_t ContoIva = 1;
    int16_t CausaleIncassoVendite = 1;
    int16_t CausaleIncassoCorrispettivi = 1;
    int16_t RegistroCorrispettivi = 1;
    int16_t Riepilogato = 1;  // 1 one revenue line per VAT rate, 0 one per item code
    bool operator==(const Impostazioni&) const = default;
};

// The numeric value of a text as a 16-bit whole number: blanks skipped, read up to the first
// character that is not part of a number (so "" and "abc" give 0), rounded half to even.
// A value beyond 16 bits gives `fuoriLimite`.
int16_t valore16(std::string_view testo, int16_t fuoriLimite);
// The same; none beyond 16 bits.
std::optional<int16_t> numero16(std::string_view testo);
// Riepilogato held to 0..1.
int16_t riepilogato(int16_t valore);

// The file's lines as settings: a missing line keeps its default, a number beyond 16 bits too.
Impostazioni leggiImpostazioni(const std::vector<std::string>& righe);
// DazuzaSetup.txt of `folder`; the defaults when it is missing. A file that cannot be read is
// a files::Error.
Impostazioni leggiImpostazioni(const std::filesystem::path& folder);
std::vector<std::string> righeImpostazioni(const Impostazioni& s);
// Rewrites DazuzaSetup.txt through a swap file: a failure (files::Error) leaves the old file.
void scriviImpostazioni(const std::filesystem::path& folder, const Impostazioni& s);
// The desk's save at its close: `s` written while the file still holds `lette`, what the desk
// read at its start, under the file's lock; framework::ChangedElsewhere otherwise, nothing
// written.
void registraImpostazioni(const std::filesystem::path& folder, const Impostazioni& lette, const Impostazioni& s);

} // namespace ledger
