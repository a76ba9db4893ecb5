/*
 * Fills an occupancy chart from a loaded day series and a window of days. The short DisegnaGrafico
 * passes default titles to the long one, which sets title, size, values and labels for one view,
 * then the scale, and redraws. Chart series and points count from 1 while the vectors count from
 * 0.
 */
#include "programs/occupancy_common/grafico.h"

#include "platform/ui/form.h"

#include <algorithm>


namespace occupancy {

namespace {

constexpr int kColoreCursore = 1;
constexpr int kColoreGiorni = 2;
constexpr const char kNomePresenze[] = "Presenze";

// The day of the month, two digits.
std::string etichetta(const Finestra& f, int punto) { return text::toDdmmyyyy(f.giorno(punto)).substr(0, 2); }

} // namespace

// The end shown is the start plus the number of days: 10 days from 01/03/2024 read "01/03/2024 al
// 11/03/2024", though the last day with figures is 10/03/2024.
std::string titoloGrafico(std::string_view prefisso, const Finestra& finestra, text::Date cursore) {
    return std::string(prefisso) + text::toDdmmyyyy(finestra.inizio) + " al " + text::toDdmmyyyy(finestra.fine()) +
           " *****(" + text::toDdmmyyyy(cursore) + ")*****";
}

void AzzeraGrafico(ui::Chart& grafico) {
    grafico.clear();
    grafico.redraw();
}

void DisegnaGrafico(ui::Chart& grafico, const SerieOccupazione& serie, const Finestra& finestra, Vista vista) {
    DisegnaGrafico(grafico, serie, finestra, vista, TitoliGrafico{});
}

void DisegnaGrafico(ui::Chart& grafico, const SerieOccupazione& serie, const Finestra& finestra, Vista vista,
                    const TitoliGrafico& titoli) {
    // The series must hold at least this many days, because the indexing below does not check
    // bounds.
    const int n = finestra.giorni;
    if (vista == Vista::Presenze) {
        grafico.setTitle(titoloGrafico(titoli.presenze, finestra, finestra.inizio));
        grafico.setSize(1, n);
        grafico.setSeriesName(1, kNomePresenze);
        grafico.setPointColour(1, kColoreCursore);
        for (int i = 1; i <= n; ++i)
            grafico.setValue(1, i, serie.presenze[static_cast<size_t>(i - 1)].toDouble());
        grafico.redraw();
        grafico.setAllColours(kColoreGiorni);
        for (int i = 1; i <= n; ++i) grafico.setLabel(i, etichetta(finestra, i));
    } else {
        grafico.setTitle(titoloGrafico(titoli.camere, finestra, finestra.inizio));
        const int tipi = static_cast<int>(serie.camere.size());
        grafico.setSize(tipi, n);
        // A series without a matching code stays unnamed instead of reading past the end of
        // `tipiCamera`.
        const int nomi = std::min(tipi, static_cast<int>(serie.tipiCamera.size()));
        for (int t = 1; t <= nomi; ++t) grafico.setSeriesName(t, serie.tipiCamera[static_cast<size_t>(t - 1)]);
        grafico.setPointColour(1, kColoreCursore);
        for (int i = 1; i <= n; ++i) {
            grafico.setLabel(i, etichetta(finestra, i));
            for (int t = 1; t <= tipi; ++t)
                grafico.setValue(t, i, serie.camere[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)].toDouble());
        }
    }
    grafico.setYScale(serie.capacita, serie.capacita);
    grafico.redraw();
}

ui::Chart* creaGrafico(QWidget* parent) {
    auto* g = new ui::Chart(parent);
    g->setObjectName("Grafico");
    // A twip is 1/1440 inch, so this is about 7.9 by 3.75 inches.
    g->setMinimumSize(ui::Form::twips(11400), ui::Form::twips(5400));
    return g;
}

} // namespace occupancy
