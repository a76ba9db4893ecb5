#pragma once
// The call logger's folder of the demonstration: the settings of an exchange on COM2 that
// sends "T," lines ended by CR LF, the link closed regularly, and the site's access password.
#include "programs/telephony_common/impostazioni.h"

#include <filesystem>

namespace demo {

// The demonstration exchange: COM2 at 9600,N,8,1, lines "T,EEEEEEYYMMDDhhmmMMSSUUUU NNNNNNNNNNNNNN AAAAA"
// of 46 characters ended by CR LF, the date test on.
telefonia::Impostazioni impostazioniCentralino();

// Writes <folder>/Zidirurovo and adds the section "ZIDIRUROVO" to the settings file of `folder`.
void writeZidirurovo(const std::filesystem::path& folder);

} // namespace demo
