#pragma once
// The occupancy chart: the presences of the window against the bed capacity (view 1), or
// the rooms taken per counted room type (view 2), under a title naming the window and the
// day under the cursor.
#include "programs/occupancy_common/occupazione.h"

#include "platform/ui/chart.h"

#include <string>
#include <string_view>

namespace occupancy {

enum class Vista { Presenze = 1, Camere = 2 };

inline constexpr const char kTitoloPresenze[] = "Riepilogo Veviruvizar dal ";
inline constexpr const char kTitoloCamere[] = "Veviruvizar Camere dal ";

// `prefisso`, the window's start and end, then "*****(" the cursor's day ")*****".
std::string titoloGrafico(std::string_view prefisso, const Finestra& finestra, text::Date cursore);

// Every value back to 0, then redrawn.
void AzzeraGrafico(ui::Chart& grafico);

// The view of the day series, the cursor on day 1. Both limits of the vertical scale take
// the capacity, which the chart draws as 0 to the capacity.
void DisegnaGrafico(ui::Chart& grafico, const SerieOccupazione& serie, const Finestra& finestra, Vista vista);

// The first words of the two views' titles.
struct TitoliGrafico {
    std::string presenze = kTitoloPresenze;  // view 1
    std::string camere = kTitoloCamere;      // view 2
    const std::string& di(Vista v) const { return v == Vista::Presenze ? presenze : camere; }
};

// DisegnaGrafico under titles of its own; view 2 draws one series per element of `serie.camere`,
// named in the legend by the element of `serie.tipiCamera` at the same place.
void DisegnaGrafico(ui::Chart& grafico, const SerieOccupazione& serie, const Finestra& finestra, Vista vista,
                    const TitoliGrafico& titoli);

// The desk's chart `Grafico`, as large as the forms drew it, child of `parent`.
ui::Chart* creaGrafico(QWidget* parent);

} // namespace occupancy
