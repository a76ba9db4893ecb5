#pragma once
// The deposits recap: the deposits of a range of hotels falling due in a period and not yet
// paid, received in it, or on reservations departing in it, with their reservation's company,
// client, stay and comment; narrowed to clients whose name begins with a text and to
// reservations whose comment holds one.
#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace depositrecap {

enum class Lista { InScadenza, Ricevute, Partenze };

struct Selezione {
    Lista lista = Lista::InScadenza;
    std::int32_t H1 = 0, H2 = 0;     // hotels, both included
    std::string DataDal, DataAl;     // dd/mm/yyyy, both valid days
    std::string nome;                // the client's name begins with it; empty: any
    std::string commento;            // the comment holds it; empty: any
};

inline constexpr const char kIntestazioneScadenza[] =
    "Data Scad. N.Pr.  Ditta                Cliente              Arrivo     Partenza   Importo    Tipo   Htl";
inline constexpr const char kIntestazioneRicevute[] =
    "Data Ric.  N.Pr.  Ditta                Cliente              Arrivo     Partenza   Importo    Tipo   Htl Data Scad.";

// The report's lines, read from the archives of `folder` (empty: the archives folder) and
// headed by the name of hotel 1 and `adesso`. A deposit is listed only when its reservation's
// header passes the name and comment filters (any deposit when neither is given) and, in the
// departures list, when a room line of it departs in the period. A db::Error when an archive
// cannot be read.
std::vector<std::string> righeCaparre(const Selezione& s, text::Date adesso, const std::filesystem::path& folder = {});

// Writes them as the report file "fd" + PCLocal and then shows `menu`; a failure leaves the
// previous report whole.
void StampaCaparre(const Selezione& s, text::Date adesso, const framework::print::PrintMenu& menu,
                   const std::filesystem::path& folder = {});

} // namespace depositrecap
