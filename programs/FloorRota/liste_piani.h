#pragma once
// The two framed floor lists a housekeeper hands out: the standard list (guest names, dates,
// notes and services) and the faults-and-checks list (no names or dates, one service per
// room, notes of 36 and the site's eight check columns). Both write the report file
// "FD" + PCLocal in the folder, one framed line for each thing that happens in a room.
#include "programs/floorrota_common/fr3_desk.h"
#include "programs/floorrota_common/regole.h"

#include "platform/text/dates.h"

#include <functional>
#include <string>
#include <vector>

namespace floorrota {

inline constexpr const char kNonUtilizzate[] = "Stampo anche le camere non utilizzate?";

using Orologio = std::function<text::Date()>;  // empty: the clock

// The lines of one list, read from the archives of `r.folder`; `inutilizzate` is the answer to
// the unused-rooms question. A RunError names an archive that cannot be read.
std::vector<std::string> righeStandard(const Richiesta& r, bool inutilizzate, text::Date adesso);
std::vector<std::string> righeControlli(const Richiesta& r, bool inutilizzate, text::Date adesso);

// The per-chambermaid list: one page for each chambermaid of the hotel with a room assigned in
// the range (of any hotel), each ending with her totals and a line holding only the form feed.
std::vector<std::string> righePersonale(const Richiesta& r, bool inutilizzate, text::Date adesso);

enum class Modulo { Standard, Controlli };
// The framed lines one fact of the rules gives in room `NumeroCamera`: its row, and in the
// standard list the continuation rows of a long reservation note.
std::vector<std::string> righeFatto(Modulo m, const Fatto& f, const std::string& NumeroCamera);

// Write the report file anew; when an archive fails nothing is written and the previous
// report stays whole.
void StampaStandard(const Richiesta& r, bool inutilizzate, const Orologio& orologio = {});
void StampaControlli(const Richiesta& r, bool inutilizzate, const Orologio& orologio = {});
void StampaPersonale(const Richiesta& r, bool inutilizzate, const Orologio& orologio = {});

// A desk seam: asks "Stampo anche le camere non utilizzate?" (Yes preselected), then runs `stampa`.
using StampaLista = void (*)(const Richiesta&, bool, const Orologio&);
Lista conDomanda(StampaLista stampa, Orologio orologio = {});

} // namespace floorrota
