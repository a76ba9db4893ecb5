#pragma once
// The desk's search of a name among the regular clients, companies or agencies, the list
// lines it shows and what a picked line fills in. Nothing here needs a window.
#include "framework/name_search.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bookingsheet {

// The search kind of the desk's option buttons; it also tells which name field of the
// reservation the selection matches.
enum class Tipo { Cliente = 0, Ditta = 1, Agenzia = 2, Agente = 3 };

inline constexpr size_t kRigheLista = 100;

// The regular-names archive of a kind (agencies for both Agenzia and Agente), with its name field.
framework::NameSearch archivioNomi(Tipo tipo);

// The first 100 rows of hotel 1 whose name begins with `testo` as it stands, in name order.
// The text is a bound Like value: an apostrophe, "*" or "?" in it stands for itself.
std::vector<framework::Candidate> cercaNomi(Tipo tipo, std::string_view testo,
                                            const std::filesystem::path& folder = {});

// The row of hotel 1 with that code, the first in table order; for a pick made before any
// search of the kind.
std::optional<framework::Candidate> cercaCodice(Tipo tipo, std::int32_t codice,
                                                const std::filesystem::path& folder = {});

// The list line of a row: the name cut and padded to 30, a blank, the code right-aligned in
// 5, a blank, the town. A longer code is shown whole and the town moves on.
std::string rigaLista(Tipo tipo, const framework::Candidate& riga);

// The code a list line shows from position 32 on; nothing for a blank line or no number.
std::optional<std::int32_t> codiceDellaRiga(std::string_view riga);

// What a picked row puts in the desk.
struct Scelta {
    std::string nome;         // Text1(0)
    std::string base;         // Combo1: "I" or "L"
    std::string commissione;  // Text2(0)
    std::string iva;          // Text2(1)
    std::string fisso;        // Text2(2)
};
Scelta sceltaDi(Tipo tipo, const framework::Candidate& riga);

} // namespace bookingsheet
