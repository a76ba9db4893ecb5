#pragma once
// The window passwords of the front office in CodIns.mdb: listed, set, added, deleted and
// cleared. Work routines without a window; each change is one transaction.
#include "framework/lists.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace windowlocks {

namespace fs = std::filesystem;

// A row's full values, which its list line may cut.
struct Finestra {
    std::string NomeFrm, TitoloFrm, Codice;
    bool operator==(const Finestra&) const = default;
};

// Creates CodIns.mdb (empty) when missing; nothing else.
void CreaPassword(const fs::path& folder);

// "Titolo", "Nome", "Password", 40 characters each.
framework::Colonne colonne();

struct Lista {
    std::string header;
    std::vector<std::string> lines;  // as RiempiLista writes them, in table order
    std::vector<Finestra> rows;      // the row behind each line
};
// The rows of hotel 1; equal lines are all kept (the option letter "L").
Lista leggiLista(const fs::path& folder);

// The password as stored: the input normaliser in mode 0 (trimmed, upper case, "'" to "´",
// empty to one blank).
std::string passwordMemorizzata(std::string_view typed);

// Each window of `selezionate` gets `password`: the first row with its name, title and
// password is edited, or a row is added when none has them. When a window is no longer as
// listed (another workstation changed it), nothing is written and that window is returned.
std::optional<Finestra> Registra(const fs::path& folder, const std::vector<Finestra>& selezionate, std::string_view password);
// Deletes the first row with that name, title and password; none found, nothing.
// The message for a window Registra found changed.
std::string finestraCambiata(const Finestra& f);
void Cancella(const fs::path& folder, const Finestra& finestra);
// Adds a row of hotel 1 for the window with `password`.
void Aggiungi(const fs::path& folder, std::string_view nome, std::string_view titolo, std::string_view password);
// Every row with NumeroHotel > 0 gets one blank as its password.
void Azzera(const fs::path& folder);

} // namespace windowlocks
