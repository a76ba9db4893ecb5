#pragma once
// Where everything of the board lies, with no window: the canvas's size and scroll ranges, a
// day's width, the bars, the ruler's labels, the room bands and the copies into the viewport.
// All in canvas pixels, origin top-left, y downwards.
#include "platform/text/dates.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallplanner {

inline constexpr int kMargineSale = 100;  // the room-name column's width
inline constexpr int kRighello = 35;      // the ruler's height: date row 0-15, hour row 16-35
// The viewport's drawable size as the board lays it out.
inline constexpr QSize kViewport{598, 262};

// The width of a text in the canvas's font.
using LarghezzaTesto = std::function<int(std::string_view)>;

// Midnights crossed from a to b (negative when b is earlier).
long Mezzanotti(text::Date a, text::Date b);
// Minutes from a's time of day to b's, negative when b's is earlier.
long MinutiDelGiorno(text::Date a, text::Date b);

struct Grandezze {
    std::int32_t NumeroGiorni = 0;
    std::int16_t GiorniVisibili = 0;  // never above NumeroGiorni
    QSize canvas;
    struct Scorrimento {
        int massimo = 0, passoLargo = 1, passoPiccolo = 1;
    } orizzontale, verticale;
    float LarghezzaGiorno = 0;
    float EtichetteOre = 0;  // how many hour labels fit in one day, at most 24
};

// The sizes of a refresh. `larghezza24` is the width of " 24" in the viewport's font. Nothing
// when a scroll range passes 16 bits: such a board cannot be scrolled across.
std::optional<Grandezze> CalcolaGrandezze(text::Date DataDal, text::Date DataAl, int GiorniVisibili, int NumeroSale,
                                          float AltezzaFascia, QSize viewport, int larghezza24);

// The automatic band height: the viewport's height shared by the rooms (no minimum here).
float AltezzaAutomatica(int NumeroSale, QSize viewport = kViewport);

// Top and bottom of room i's band (i from 1; 0 is the strip above the first band).
struct Fascia {
    float alto = 0, basso = 0;
};
Fascia FasciaSala(int i, float AltezzaFascia);
// The band number under a canvas y: 1 for the first room, 0 or less on the ruler.
int BandaDi(double y, float AltezzaFascia);

// A bar: its left edge and width (16-bit rounded as the board computes them, then clipped at
// MargineSale), its top and bottom, and where its text starts.
struct Barra {
    int x1 = 0, larghezza = 0;
    int alto = 0, basso = 0;
    int testoX = 0, testoY = 0;
};
// `altezzaM`: the height of "m" in the canvas's font.
Barra RettangoloBarra(text::Date DataDal, float LarghezzaGiorno, float AltezzaFascia, int banda, text::Date da,
                      text::Date a, int altezzaM);

// The hour labels of one day: text and left edge from the day's left edge.
struct EtichettaOra {
    std::string testo;
    float x = 0;
};
std::vector<EtichettaOra> EtichetteOra(float LarghezzaGiorno, float EtichetteOre);
// The room one hour label takes, the `larghezza24` of CalcolaGrandezze: " 24" in the
// viewport's font, and at least twice the width of a label in the font it is drawn in. So
// the labels, however many the rounding of EtichetteOre lets stand, keep apart and inside
// their day.
int SpazioEtichettaOra(int larghezza24, int larghezzaEtichetta);

// A day's date label: weekday name and date, shortened until it fits the day ("dd" at last).
std::string EtichettaData(text::Date giorno, const std::array<std::string, 7>& NomiGiorni, float LarghezzaGiorno,
                          const LarghezzaTesto& larghezza);

// One copy of Visualizza: a canvas rectangle put at the same size at a viewport place.
struct Copia {
    QRect sorgente;
    QPoint posto;
    bool operator==(const Copia&) const = default;
};
// Mode bit 1: the ruler and the bands scrolled sideways; bit 2: the room column and the bands.
std::vector<Copia> CopieVisualizza(int verticale, int orizzontale, int modo, QSize viewport = kViewport);

// A single coordinate as a pixel, halves to even.
int Pixel(double v);

} // namespace hallplanner
