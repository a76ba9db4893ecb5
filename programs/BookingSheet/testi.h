#pragma once
// The letter-text file BookingSheetT.txt in the archives folder: ten lines, the deposit
// percentage, two signature lines, six note lines and the per-apartment flat charge.
#include "platform/text/currency.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bookingsheet {

inline constexpr int kRigheTesto = 10;

// The names the two sides give the one file; names match without regard to case.
inline constexpr const char kFileTestiForm[] = "BOOKINGSHEETT.TXT";
inline constexpr const char kFileTestiLettere[] = "BookingSheetT.txt";

using RigheTesto = std::array<std::string, kRigheTesto>;

// The file's lines as the form shows them: the first ten, and nothing for the boxes past its
// last line (they keep their text). Nothing at all when the file is missing.
struct LettiTesti {
    bool esiste = false;
    std::vector<std::string> righe;  // at most ten
};
LettiTesti leggiRigheTesto(const std::filesystem::path& folder = {});

// "&Registra": the ten lines, each ended by CR LF, replacing the file whole.
void scriviRigheTesto(const RigheTesto& righe, const std::filesystem::path& folder = {});

// A number as the clerk writes it, in the Italian notation: an optional sign, digits with
// points grouping thousands, a decimal comma; whatever follows is not read. 0 when the text
// does not begin with a number (blanks before it are skipped).
text::Currency numeroItaliano(std::string_view testo);

// What the letters take from the file; a missing or short file gives empty lines and 0.
struct TestiLettera {
    RigheTesto righe;
    text::Currency percentualeCaparra;  // the number at the start of line 1
    text::Currency costoForfait;        // the number at the start of line 10
};
TestiLettera leggiTestiLettera(const std::filesystem::path& folder = {});

} // namespace bookingsheet
