/*
 * Lays out the monthly form as fixed-width text lines. righeModello composes one empty page with
 * heading, totals and a blank table row, and componiModello repeats its parts page by page,
 * writing the counted rows over copies of the blank one. The two are tied by line index and column
 * position, so a change to the layout in one has to be matched in the other.
 */
#include "programs/StatMonthly/modello_mensile.h"

#include "programs/statreturn_common/testata_c59.h"

#include "framework/print/report_cells.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>

namespace statmonthly {

namespace {

namespace box = framework::print::box;
using framework::print::rule;

const std::string V(1, box::V);

std::string blanks(size_t n) { return std::string(n, ' '); }

std::string cella(int64_t n) { return framework::print::figure(std::to_string(n), 4); }

// Lines 26, 28 and 30: the two tables' rules, the row number's column between them.
std::string lati(char sinistra, char incrocio, char destra) {
    const std::string lato = rule(sinistra, {22, 4, 4, 4}, incrocio, destra);
    return lato + "  " + lato;
}

} // namespace

// Always seven characters, so the right border stays in line: 85 becomes two blanks, 85 and three
// blanks, while eight digits or more turn into stars.
std::string totaleMese(int64_t n) {
    const std::string t = std::to_string(n);
    if (t.size() > 7) return std::string(7, '*');
    return text::padRight(text::padLeft(t, 4), 7);
}

std::vector<std::string> righeModello(const ConteggioMese& c, const stats::Intestazione& h, std::string_view Mese,
                                      long pagina) {
    // Twenty lines are added below, and componiModello reads the blank row at index 28 and the
    // closing rule at 29; this heading must therefore supply exactly ten.
    std::vector<std::string> t = stats::righeTestataC59(pagina);
    const std::string vuota = stats::rigaNelRiquadro(0, "");
    const long mese = stats::numeroDi(text::Left(Mese, 2));
    t.push_back(V + blanks(21) + "Anno : " + text::fitLeft(text::Right(Mese, 4), 4) + "   Mese : " +
                framework::print::figure(mese, 2) + blanks(34) + V);
    t.push_back(vuota);
    t.push_back(V + " Comune : " + text::fitLeft(h.Localita, 28) + " Presenze .....................: " +
                totaleMese(c.presenze) + V);
    t.push_back(vuota);
    t.push_back(V + " Tipo di esercizio : " + text::fitLeft(h.Riferimento, 17) + " Arrivi .......................: " +
                totaleMese(c.arrivi) + V);
    t.push_back(vuota);
    t.push_back(V + blanks(39) + "Partenze .....................: " + totaleMese(c.partenze) + V);
    t.push_back(vuota);
    t.push_back(V + " Denominazione : " + text::fitLeft(h.RagioneSociale, 40) + blanks(21) + V);
    t.push_back(vuota);
    t.push_back(V + " Numero stelle : " + text::fitLeft(h.Categoria, 21) + blanks(40) + V);
    t.push_back(vuota);
    t.push_back(stats::rigaNelRiquadro(31, "CLIENTI DEL MESE"));
    t.push_back(rule(box::Right, {37, 2, 37}, box::Down, box::Left));
    t.push_back(V + blanks(10) + "CLIENTI STRANIERI" + blanks(10) + V + blanks(2) + V + blanks(10) +
                "CLIENTI ITALIANI" + blanks(11) + V);
    t.push_back(lati(box::Right, box::Down, box::Left));
    t.push_back(V + " Nazion. di Residenza " + V + "Arr." + V + "Pre." + V + "Par." + V + "N." + V +
                " Provincia Residenza  " + V + "Arr." + V + "Pre." + V + "Par." + V);
    t.push_back(lati(box::Right, box::Cross, box::Left));
    // Half a row is 38 characters, so the second half starts at column 41, after the border and
    // the two places of the row number.
    const std::string lato = V + blanks(22) + V + blanks(4) + V + blanks(4) + V + blanks(4);
    t.push_back(lato + V + blanks(2) + lato + V);
    t.push_back(rule(box::BottomLeft, {22, 4, 4, 4, 2, 22, 4, 4, 4}, box::Up, box::BottomRight));
    return t;
}

std::vector<std::string> componiModello(const ConteggioMese& c, const stats::Intestazione& h, std::string_view Mese,
                                        long pagina, const DescrizioneMese& descrizione) {
    const std::vector<std::string> modello = righeModello(c, h, Mese, pagina);
    std::vector<std::string> righe;
    // Indexes 0 to 27: everything above the blank row, month totals included, is repeated on each
    // page.
    auto intestazione = [&] { righe.insert(righe.end(), modello.begin(), modello.begin() + 28); };
    // One half of a row: the description in 22, arrivals, presences and departures in 4.
    auto lato = [&](std::string& riga, size_t da, const std::vector<RigaMese>& tabella, size_t i, bool estero) {
        // The shorter table runs out first; its half then stays blank beside the other one.
        if (i >= tabella.size()) return;
        const RigaMese& r = tabella[i];
        riga.replace(da, 22, text::fitLeft(descrizione(estero, r), 22));
        // Offsets skip a border each time: 22 of text and one rule make 23, then steps of 5. The
        // printed order is arrivals, presences, departures, unlike the order of the fields in
        // RigaMese.
        riga.replace(da + 23, 4, cella(r.arrivi));
        riga.replace(da + 28, 4, cella(r.presenze));
        riga.replace(da + 33, 4, cella(r.partenze));
    };
    auto riga = [&](int numero, size_t i) {
        std::string r = modello[28];
        lato(r, 1, c.nazioni, i, true);
        r.replace(39, 2, framework::print::figure(numero, 2));
        lato(r, 42, c.aree, i, false);
        righe.push_back(r);
    };

    intestazione();
    int numero = 0;
    // The longer table sets the number of rows; with both empty a single page of numbered blank
    // rows still comes out.
    const size_t usate = std::min(std::max(c.nazioni.size(), c.aree.size()), kRigheMese);
    for (size_t i = 0; i < usate; ++i) {
        riga(++numero, i);
        // A full page is closed and the next heading opened at once, so rows that fill a page
        // exactly are followed by a page of blank ones. Numbering starts again at 1 on each page.
        if (numero == stats::kRighePagina) {
            righe.push_back(modello[29]);
            righe.push_back("\x0C");
            intestazione();
            numero = 0;
        }
    }
    while (numero < stats::kRighePagina) riga(++numero, kRigheMese);
    // Closes the last page, which the loop above has filled up by passing kRigheMese, an index
    // past the end of both tables, so that only the row number is printed.
    righe.push_back(modello[29]);
    righe.push_back("\x0C");
    return righe;
}

} // namespace statmonthly
