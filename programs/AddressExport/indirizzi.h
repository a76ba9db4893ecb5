#pragma once
// The address export: the regular clients chosen by criteria copied into a new Indirizzi.mdb,
// their upper-case names and addresses rewritten in mixed case.
#include "platform/db/field_type.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace addressexport {

inline constexpr const char kIndirizzi[] = "Indirizzi.mdb";
inline constexpr const char kNomeStampa[] = "Clienti_Abituali";

// Table ClientiAbituali of Indirizzi.mdb.
const db::TableDef& indirizziDef();

// An upper-case name or address in mixed case, word by word (words end at a blank, ".",
// "-", ",", "'" and "´", which are kept):
// - a Roman numeral of I, V and X from II to XXXIX stays in capitals;
// - a particle (DEGLI DELLE DELLA NEL DE AL DEI SUL DI DA PER DEL IN SU LA LE GLI LO IL CON
//   TRA FRA), or its elided form before an apostrophe (DELL' DALL' NELL' SULL' ALL' DEGL' L' D'),
//   is in lower case, unless it begins the text;
// - a lone vowel E A O U is in lower case unless it begins the text or is an initial ("A.");
//   a lone I is the numeral one and stays in capitals;
// - any other word has its first letter in capitals and the rest in lower case.
std::string maiuscoleMinuscole(std::string_view testo);

// The fields whose text is rewritten: names and addresses; codes stay as they are.
bool convertito(std::string_view campo);

struct Esito {
    long copiati = 0;
    long tagliati = 0;  // texts longer than their field in Indirizzi.mdb, cut to it
};

// Copies the rows of ClientiAbituali.mdb matching `criteria` (a criteria text built by the
// filtered print's rows) into a new Indirizzi.mdb in `folder`, made whole under a temporary
// name; the old one goes first. `percentuale` follows the copy.
Esito esporta(const std::filesystem::path& folder, const std::string& criteria,
              const std::function<void(double)>& percentuale = {});

} // namespace addressexport
