#pragma once
// The day's return as the regional office's transmission program takes it: a comma-separated
// file "0000ia" + yymmdd in that program's outbox folder, the day's figures on line 1, then a
// line for each used row of the nation and the province tables.
#include "programs/statreturn_common/conteggio.h"
#include "programs/statreturn_common/modello_c59.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The program's settings section, the outbox folder's key and its default (a path text, taken
// from the archives folder when relative).
inline constexpr const char kSezioneTrasmissione[] = "StatReturnAlt";
inline constexpr const char kChiaveTrasmissione[] = "CartellaTrasmissione";
inline constexpr const char kCartellaTrasmissione[] = "Trasmissione";

// "0000ia" and the day `data` (dd/mm/yyyy) as yymmdd.
std::string nomeTrasmissione(std::string_view data);

// The file's lines: for row k the nation line, then the province line, each when used. The
// nation carries its printed name padded to 27, the province its code as the cards hold it.
std::vector<std::string> righeTrasmissione(const Conteggio& c, const Descrizione& descrizione, std::string_view data);

// The outbox folder of the settings; std::runtime_error for the clerk when it does not exist.
std::filesystem::path cartellaTrasmissione();

} // namespace stats
