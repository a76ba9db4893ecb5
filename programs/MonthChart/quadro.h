#pragma once
// The monthly booking chart: one row per counted room of a range, one column per night for
// 31 nights from a reference date, with the local events above and the day totals below.
#include "platform/text/dates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace monthchart {

inline constexpr int kGiorni = 31;
inline constexpr size_t kMassimoCamere = 300;
inline constexpr int kPaginaSenzaContatori = 66;

struct RigaCamera {
    std::string NumeroCamera;
    std::string TipoCamera;
    std::vector<std::string> celle = std::vector<std::string>(kGiorni);
};

struct Quadro {
    std::string titolo;                 // hotel and tableau, before the date of the run
    std::vector<std::string> date;      // the 32 dates D .. D + 31, yyyymmdd
    std::vector<std::string> eventi;    // the event of each column, trimmed; empty: none
    int16_t primoGiorno = 0;            // GiornoSettimana of D, 0 = Monday
    std::vector<RigaCamera> camere;
    std::vector<long> occupate = std::vector<long>(kGiorni);
    std::vector<long> prenotate = std::vector<long>(kGiorni);
    std::vector<long> libere = std::vector<long>(kGiorni);
    int pagina = kPaginaSenzaContatori;  // lines a page
};

// Reads the chart from the archives in `folder` (empty: the archives folder), read-only.
// `DataRif` is a dd/mm/yyyy date that ControllaData accepted. An archive that cannot be
// opened or read raises its error.
Quadro leggiQuadro(int16_t NumeroHotel, int16_t Tableau, const std::string& DallaCamera,
                   const std::string& AllaCamera, const std::string& DataRif, const std::filesystem::path& folder = {});

// The lines of the report file, paged, with the run's date and time in the title.
std::vector<std::string> righeQuadro(const Quadro& q, text::Date adesso);

// Writes the chart into the report file of `folder`; the previous report stays whole when an
// archive fails. `orologio` none: the clock's.
void StampaQuadroMensile(int16_t NumeroHotel, int16_t Tableau, const std::string& DallaCamera,
                         const std::string& AllaCamera, const std::string& DataRif,
                         const std::filesystem::path& folder = {}, const std::function<text::Date()>& orologio = {});

} // namespace monthchart
