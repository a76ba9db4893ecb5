/*
 * Turns the board's dates, room count and viewport size into pixel positions, using plain values
 * and no shared state. CalcolaGrandezze comes first: the day width it yields is what the bar,
 * hour-label and date-label functions take. Horizontal places are built from whole midnights plus
 * minutes of the day, vertical ones from the band height below the ruler. CopieVisualizza then
 * says which canvas parts go to the viewport for given scroll positions.
 */
#include "programs/HallPlanner/tabellone_geometria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hallplanner {

namespace {

constexpr int kLimite16 = 32767;

// A scroll bar's range and steps; false when the range passes 16 bits.
bool scorrimento(double eccedenza, Grandezze::Scorrimento& s) {
    // The limit is tested on the double, before the cast, so an excess too large for an int never
    // reaches it.
    const double massimo = std::nearbyint(eccedenza);
    if (massimo > kLimite16) return false;
    s.massimo = massimo < 0 ? 0 : static_cast<int>(massimo);
    // The added 1 keeps both steps at 1 or more even for a zero range: 502 gives 101 and 51, 0
    // gives 1 and 1.
    s.passoLargo = static_cast<int>(std::floor(s.massimo / 5.0 + 1));
    s.passoPiccolo = static_cast<int>(std::floor(s.massimo / 10.0 + 1));
    return true;
}

std::string dueCifre(long n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02ld", n);
    return buf;
}

} // namespace

long Mezzanotti(text::Date a, text::Date b) { return text::daysBetween(a, b); }

// The dates are ignored, so callers add Mezzanotti: 22:00 to 02:00 the next day is one midnight
// and -1200 minutes, 240 in all.
long MinutiDelGiorno(text::Date a, text::Date b) {
    return (b.hour() * 60L + b.minute()) - (a.hour() * 60L + a.minute());
}

int Pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

std::optional<Grandezze> CalcolaGrandezze(text::Date DataDal, text::Date DataAl, int GiorniVisibili, int NumeroSale,
                                          float AltezzaFascia, QSize viewport, int larghezza24) {
    Grandezze g;
    // Both end days count, so 10 to 12 March is 3. This must be checked before the clamp below,
    // whose upper bound may not fall under 1.
    g.NumeroGiorni = static_cast<std::int32_t>(Mezzanotti(DataDal, DataAl) + 1);
    if (g.NumeroGiorni < 1) return std::nullopt;
    g.GiorniVisibili = static_cast<std::int16_t>(std::clamp(GiorniVisibili, 1, int(g.NumeroGiorni)));
    // The visible days fill the space beside the room column: 14 days, 7 visible, in a 598
    // viewport give 500 * 14 / 7 + 100 = 1100.
    const double larghezza =
        std::floor(double(viewport.width() - kMargineSale + 2) * g.NumeroGiorni / g.GiorniVisibili) + kMargineSale;
    const double altezza = std::max(double(NumeroSale) * AltezzaFascia + kRighello + 2, double(viewport.height()));
    if (!scorrimento(larghezza - viewport.width(), g.orizzontale)) return std::nullopt;
    if (!scorrimento(altezza - viewport.height() + 1, g.verticale)) return std::nullopt;
    g.canvas = QSize(Pixel(larghezza), Pixel(altezza));
    g.LarghezzaGiorno = static_cast<float>((larghezza - kMargineSale) / g.NumeroGiorni);
    g.EtichetteOre = larghezza24 > 0 ? std::min(g.LarghezzaGiorno / float(larghezza24), 24.0f) : 24.0f;
    return g;
}

float AltezzaAutomatica(int NumeroSale, QSize viewport) {
    return NumeroSale > 0 ? float(viewport.height() - kRighello - 2) / float(NumeroSale) : 0.0f;
}

Fascia FasciaSala(int i, float AltezzaFascia) {
    return {kRighello + float(i - 1) * AltezzaFascia, kRighello + float(i) * AltezzaFascia};
}

// Floor, not truncation, keeps the ruler out of band 1: with bands of 45, y 20 gives 0 and y 35
// gives 1. Nothing caps the result at the last room.
int BandaDi(double y, float AltezzaFascia) {
    if (AltezzaFascia <= 0) return 0;
    return static_cast<int>(std::floor((y - kRighello) / AltezzaFascia)) + 1;
}

Barra RettangoloBarra(text::Date DataDal, float LarghezzaGiorno, float AltezzaFascia, int banda, text::Date da,
                      text::Date a, int altezzaM) {
    const double lg = LarghezzaGiorno;
    // Whole pixels of the minutes, then the sum rounded as the board's 16-bit values were.
    const double x1 = kMargineSale + lg * Mezzanotti(DataDal, da) +
                      std::floor(lg * MinutiDelGiorno(DataDal, da) / 1440.0) - 1;
    // The minutes part may be negative and floors downwards: with 100 pixels a day, 22:00 to 02:00
    // is 100 - 84 = 16.
    const double w = lg * Mezzanotti(da, a) + std::floor(lg * MinutiDelGiorno(da, a) / 1440.0);
    Barra b;
    b.x1 = Pixel(x1);
    b.larghezza = Pixel(w);
    // A bar begun before the first day loses on the left what the room column would cover; its
    // right edge stays put.
    if (b.x1 < kMargineSale) {
        b.larghezza -= kMargineSale - b.x1;
        b.x1 = kMargineSale;
    }
    const Fascia f = FasciaSala(banda, AltezzaFascia);
    b.alto = Pixel(f.alto + 2);
    b.basso = Pixel(f.basso);
    b.testoX = b.x1 + 2;
    b.testoY = Pixel(f.alto + (AltezzaFascia - altezzaM) / 2.0);
    return b;
}

std::vector<EtichettaOra> EtichetteOra(float LarghezzaGiorno, float EtichetteOre) {
    std::vector<EtichettaOra> out;
    // The count is rounded while the spacing keeps the fraction. A value of 24 gives k * 0.96
    // floored, so 00 to 23; 0.5 or less gives no label and no division.
    const int n = Pixel(EtichetteOre);
    for (int k = 1; k <= n; ++k)
        out.push_back({dueCifre(static_cast<long>(std::floor(24.0 / (double(EtichetteOre) + 1) * k))),
                       float((k - 1) * double(LarghezzaGiorno) / EtichetteOre)});
    return out;
}

int SpazioEtichettaOra(int larghezza24, int larghezzaEtichetta) { return std::max(larghezza24, 2 * larghezzaEtichetta); }

std::string EtichettaData(text::Date giorno, const std::array<std::string, 7>& NomiGiorni, float LarghezzaGiorno,
                          const LarghezzaTesto& larghezza) {
    const std::string data = text::toDdmmyyyy(giorno);
    // Tried from longest to shortest; the two-character form after the loop is returned without
    // being measured.
    for (std::string testo : {NomiGiorni[static_cast<size_t>(giorno.weekday() - 1)] + " " + data, data,
                              data.substr(0, 5)})
        if (larghezza(testo) <= LarghezzaGiorno) return testo;
    return data.substr(0, 2);
}

std::vector<Copia> CopieVisualizza(int v, int hz, int modo, QSize viewport) {
    const int M = kMargineSale, Vw = viewport.width(), Vh = viewport.height();
    std::vector<Copia> out;
    if (modo & 1) {
        out.push_back({QRect(M + hz + 1, 0, Vw - M - 1, 36), QPoint(M + 1, 0)});
        out.push_back({QRect(M + hz + 1, v + 36, Vw - M - 1, Vh - 36), QPoint(M + 1, 36)});
    }
    if (modo & 2) {
        out.push_back({QRect(0, v + 36, M, Vh - 36), QPoint(0, 36)});
        out.push_back({QRect(M + hz + 1, v + 36, Vw, Vh - 36), QPoint(M + 1, 36)});
    }
    return out;
}

} // namespace hallplanner
