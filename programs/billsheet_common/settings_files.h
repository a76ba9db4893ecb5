#pragma once
// The few-line files the guest statements read in the archives folder: the account hand-over
// `Conto<n>` left by the front office, the site's `Parametri.txt`, the page set-up
// `estratto.txt` and the lire rate of `Euro.txt`. None of them is ever written here.
#include "framework/input_normaliser.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace billsheet {

// The input normaliser the statement programs carry: modes 0 to 2.
inline framework::SistemaForm sistemaForm() { return {.highestMode = 2}; }

// The three lines of `Conto<n>` ("Conto" and the text of `PCLocal`): hotel, guest code and
// account, each through `Sistema` mode 1 and read as its leading whole number. A missing
// file, a missing line, a line without a number or a value out of its range reads 0; an
// account outside 0 to 9 too.
struct Consegna {
    int16_t hotel = 0;
    int32_t cliente = 0;
    int16_t conto = 0;
};
std::string contoFileName();
Consegna LeggiConto(const std::filesystem::path& folder = {});

// Line n (from 1) of `Parametri.txt`, trimmed: "N" when the file is missing, the last line
// when it has fewer lines, "" when it is empty.
std::string LeggiParametro(int n, const std::filesystem::path& folder = {});
// Line 1 is "S": "&Stampa" offers the check-out order.
bool offreCheckOut(const std::filesystem::path& folder = {});

// The page set-up of `estratto.txt`: its first four lines, each the leading number of the
// line. A missing file, a missing line, a line that begins with no number or one out of
// range (negative, or beyond a 16-bit number) keeps that line's default.
struct Impostazione {
    int16_t F = 1;   // empty lines before the address block, at the start and after each page break
    int16_t P = 66;  // lines per page; 66: no page breaks of the statement's own
    int16_t W = 80;  // the width of one copy: the right copy starts W columns after the left
    int16_t M = 0;   // blanks before every paired line
    bool saltiPagina() const { return P != 66; }
};
// `lines` 4 for the detailed statement, 3 for the summarised ones (which keep M at 0).
Impostazione LeggiEstratto(const std::filesystem::path& folder = {}, int lines = 4);

// The lire per unit of the statements' currency: line 1 of `Euro.txt` through `Sistema` mode 1,
// read with the regional decimal comma; 0 when it holds no number. Nothing when the file is
// missing.
std::optional<text::Currency> LeggiEuro(const std::filesystem::path& folder = {});

// The leading whole number of a text (blanks before it skipped, an optional "-"); nothing when
// the text begins with no digit or the number is beyond 64 bits.
std::optional<long long> leadingNumber(std::string_view s);

} // namespace billsheet
