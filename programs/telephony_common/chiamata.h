#pragma once
// A call line of the exchange cut into its eleven fields, and the 80-byte transfer record the
// front office collects from STR1.DAT or STR2.DAT.
#include "programs/telephony_common/impostazioni.h"

#include <array>
#include <string>
#include <string_view>

namespace telefonia {

inline constexpr size_t kLunghezzaRecord = 80;
inline constexpr char kCodaRecord[] = "123------567 ";

using Campi = std::array<std::string, kCampi>;

// Each field's characters from its start, for its length: a start past the end gives "", a
// length past the end what is there. A start below 1 or a negative length is error 5
// (text::InvalidCallError), as the old Mid gave it.
Campi tagliaCampi(std::string_view riga, const Impostazioni& s);
// Every field brought to its width in the record: the units right-aligned, the rest
// left-aligned; a longer value keeps its first characters.
Campi aLarghezza(const Campi& tagliati);
// The 80 bytes of a record from fields brought to width.
std::string recordTrasferimento(const Campi& c);
// Day, month and two-digit year a calendar date, hour and minute a time, duration minutes
// and seconds 00 to 59; the values as brought to width.
bool dataValida(const Campi& c);
// True when the line passes the presence and length tests of the settings; a presence test
// at a position below 1 is error 5.
bool lineaAccettata(std::string_view riga, const Impostazioni& s);

} // namespace telefonia
