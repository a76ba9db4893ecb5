#pragma once
// What the desk's Enter makes of the withdrawal and of its breakdown, without the window:
// amounts in the form "##,###,##0.00" with the regional marks, counts of pieces, the total.
#include "framework/program_state.h"
#include "platform/text/currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace tillclose {

// An amount as Enter leaves it (Sistema mode 2): "1500" and "1.500,00" give "1.500,00".
std::string normalizzaImporto(const framework::ProgramState& state, std::string_view typed);
// A count as Enter leaves it (Sistema mode 1): digits, ",", "-" and "." only; "0" when empty.
std::string normalizzaPezzi(const framework::ProgramState& state, std::string_view typed);
// The count a normalised text holds: a whole number of at most two digits, perhaps negative.
// None otherwise, since the report prints counts in three characters.
std::optional<long> pezzi(std::string_view normalised);
// The amount text of `n` pieces of `taglio` euro.
std::string importoPezzi(const framework::ProgramState& state, long n, int taglio);
// The amount text of a value, as the total shows it.
std::string testoImporto(const framework::ProgramState& state, text::Currency value);
// The value of an amount text of the desk, grouping marks ignored, decimal comma; 0 for a
// text that is no amount, so nothing typed stops the total.
text::Currency valoreImporto(std::string_view shown);

inline constexpr const char kTitoloPrelievo[] = "Prelievo";
inline constexpr const char kPrelievoDiverso[] = "Impostare il formato del prelievo!";
inline constexpr const char kPezziNonValidi[] =
    "Il numero dei pezzi deve essere un numero intero di due cifre al massimo!";

} // namespace tillclose
