/*
 * Builds the forecast table as lines of fixed-width text. TabellaPrevisione derives the column
 * widths once and uses them for frames, headings, day rows and totals, so that the vertical
 * strokes line up. StampaPrevisione turns a day series into table days and hands them over with
 * the default columns. The cut for the letter "W" comes after the whole table is built, and the
 * hotel line is added after the cut.
 */
#include "programs/occupancy_common/previsione.h"

#include "framework/print/report_cells.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

namespace occupancy {

namespace {

namespace box = framework::print::box;
using text::Currency;

constexpr size_t kConteggio = 5;  // the width of every count column and of the day
// Same order as the figures in GiornoPrevisione. Arrivals and departures use the first four,
// presences the fifth as well when the AI column is on. Each text is kConteggio characters wide.
const char* const kPiani[] = {" Tot ", " CC  ", " MP  ", " PC  ", " AI  "};
const char kGruppoPresenze[] = "    P R E S E N Z E    ";
// 29 characters, for five columns and the four strokes between them; the other group headings have
// 23, for four columns and three strokes.
const char kGruppoPresenzeAI[] = "    P R E S E N Z E          ";
const char* const kGruppiMovimenti[] = {"      A R R I V I      ", "    P A R T E N Z E    "};
const char kFormatoConteggio[] = "#####";
const char kFormatoProduzione[] = "##,###,##0.00";
const char kFormatoOccupazione[] = "###";
const char kFormatoMedia[] = "##,##0.00";

// Blanks around the formatted number are trimmed first, so that the width is set by
// framework::print::figure alone.
std::string cella(Currency c, const char* formato, size_t larghezza) {
    return framework::print::figure(text::Trim(text::Format(c, formato)), larghezza);
}

// The table's columns: the day, the count columns of the three groups, the three closing ones.
struct Disegno {
    size_t presenze;                  // 4 or 5 count columns
    std::vector<int> larghezzeFinali;  // from the headings
    // The 8 are four arrivals and four departures, which gives 12 count columns, or 13 with AI.
    size_t conteggi() const { return presenze + 8; }
};

} // namespace

std::vector<std::string> TabellaPrevisione(const std::vector<GiornoPrevisione>& giorni, const Finestra& finestra,
                                           int capacita, std::string_view hotel, std::string_view lettere,
                                           text::Date adesso, const ColonnePrevisione& colonne) {
    using framework::print::rule;
    // The closing widths are taken from the upper headings, so a lower heading of another length
    // would push its row out of the frame. The default headings give 13, 3 and 9.
    const Disegno d{colonne.colonnaAI ? 5u : 4u,
                    {static_cast<int>(colonne.finali[0].sopra.size()), static_cast<int>(colonne.finali[1].sopra.size()),
                     static_cast<int>(colonne.finali[2].sopra.size())}};
    // Each column brings its width and one stroke, less the last stroke: 4 * 6 - 1 = 23, or 5 * 6
    // - 1 = 29 with AI.
    const int gruppo = static_cast<int>(d.presenze * (kConteggio + 1) - 1);
    const std::vector<int> gruppi = {static_cast<int>(kConteggio), gruppo, 23, 23, d.larghezzeFinali[0],
                                     d.larghezzeFinali[1], d.larghezzeFinali[2]};
    // The count columns one by one (the day first), then the closing three.
    std::vector<int> colonneSingole(d.conteggi() + 1, static_cast<int>(kConteggio));
    colonneSingole.insert(colonneSingole.end(), d.larghezzeFinali.begin(), d.larghezzeFinali.end());

    std::vector<std::string> righe;
    // The blanks are fixed: 10 + 20 + 23 + 10 + 4 + 10 + 25 + 5 makes 107 characters, the width of
    // the default frame without AI.
    righe.push_back(text::Format(adesso, "dd/mm/yyyy") + std::string(20, ' ') + "Previsione Clienti dal " +
                    text::toDdmmyyyy(finestra.inizio) + " al " + text::toDdmmyyyy(finestra.fine()) +
                    std::string(25, ' ') + text::Format(adesso, "hh:mm"));
    righe.push_back(rule(box::TopLeft, gruppi, box::Down, box::TopRight));
    righe.push_back(framework::print::row({"Data ", colonne.colonnaAI ? kGruppoPresenzeAI : kGruppoPresenze,
                                           kGruppiMovimenti[0], kGruppiMovimenti[1], colonne.finali[0].sopra,
                                           colonne.finali[1].sopra, colonne.finali[2].sopra}));
    {
        // Between the two heading rows: the groups split into their columns, the closing
        // three left open.
        std::string giunti;
        // `fine` is the last column of the current group, counting the day as column 1. Without AI
        // the groups end at 1, 5, 9 and 13: crosses stand after 1, 5 and 9, where a stroke comes
        // down from the row above, the left joint after 13, and downward joints after the others.
        size_t fine = 0;
        for (size_t g : {size_t{1}, d.presenze, size_t{4}, size_t{4}}) {
            fine += g;
            for (size_t c = fine - g + 1; c <= fine; ++c)
                giunti += c == d.conteggi() + 1 ? box::Left : c == fine ? box::Cross : box::Down;
        }
        // The last joint is passed apart, as the character that closes the ruled part; the blank
        // closing cells follow it.
        std::string riga = rule(box::Right, std::vector<int>(d.conteggi() + 1, static_cast<int>(kConteggio)),
                                giunti.substr(0, giunti.size() - 1), giunti.back());
        for (int w : d.larghezzeFinali) riga += std::string(static_cast<size_t>(w), ' ') + box::V;
        righe.push_back(riga);
    }
    {
        std::vector<std::string> sotto{"gg/mm"};
        for (size_t g = 0; g < 3; ++g)
            for (size_t p = 0; p < (g == 0 ? d.presenze : 4u); ++p) sotto.push_back(kPiani[p]);
        for (const auto& f : colonne.finali) sotto.push_back(f.sotto);
        righe.push_back(framework::print::row(sotto));
    }
    const std::string separatore = rule(box::Right, colonneSingole, box::Cross, box::Left);
    righe.push_back(separatore);

    const size_t larghezzaProduzione = static_cast<size_t>(d.larghezzeFinali[0]);
    // Holds the columns in the same order as `cifre` below, with production last, so that one
    // index serves both.
    std::vector<Currency> totali(d.conteggi() + 1);  // the count columns, then production
    text::Date giorno = finestra.inizio;
    for (const GiornoPrevisione& g : giorni) {
        // Without the AI column the fifth presence is left out here, otherwise all later figures
        // would shift by one column.
        std::vector<Currency> cifre(g.presenze.begin(), g.presenze.begin() + static_cast<long>(d.presenze));
        cifre.insert(cifre.end(), g.arrivi.begin(), g.arrivi.end());
        cifre.insert(cifre.end(), g.partenze.begin(), g.partenze.end());
        cifre.push_back(g.produzione);
        const Currency tot = g.presenze[0];
        // 45 presences on 60 beds give 75. Without capacity the figure stays 0, which avoids the
        // division by zero.
        const Currency occupazione = capacita > 0 ? tot * 100 / capacita : Currency();
        // The same guard for a day without presences.
        const Currency media = tot > Currency() ? g.produzione / tot : Currency();

        std::vector<std::string> celle{text::toDdmmyyyy(giorno).substr(0, kConteggio)};
        for (size_t c = 0; c < d.conteggi(); ++c) celle.push_back(cella(cifre[c], kFormatoConteggio, kConteggio));
        celle.push_back(cella(g.produzione, kFormatoProduzione, larghezzaProduzione));
        celle.push_back(cella(occupazione, kFormatoOccupazione, static_cast<size_t>(d.larghezzeFinali[1])));
        celle.push_back(cella(media, kFormatoMedia, static_cast<size_t>(d.larghezzeFinali[2])));
        righe.push_back(framework::print::row(celle));
        for (size_t c = 0; c < totali.size(); ++c) totali[c] += cifre[c];
        // A row's date comes from its position alone, so `giorni` must hold consecutive days from
        // the start of the window, with no gaps.
        giorno = giorno.addDays(1);
    }
    righe.push_back(separatore);
    {
        std::vector<std::string> celle{" Tot "};
        for (size_t c = 0; c < d.conteggi(); ++c)
            celle.push_back(framework::print::figure(totali[c].toPlainString(), kConteggio));
        celle.push_back(cella(totali.back(), kFormatoProduzione, larghezzaProduzione));
        // Occupancy and the average per person have no total; blanks of their width keep the frame
        // closed.
        celle.push_back(std::string(static_cast<size_t>(d.larghezzeFinali[1]), ' '));
        celle.push_back(std::string(static_cast<size_t>(d.larghezzeFinali[2]), ' '));
        righe.push_back(framework::print::row(celle));
    }
    righe.push_back(rule(box::BottomLeft, colonneSingole, box::Up, box::BottomRight));

    // A line no longer than the cut becomes empty; without the comparison the unsigned subtraction
    // would wrap around.
    if (lettere.find('W') != std::string_view::npos)
        for (std::string& r : righe) r.resize(r.size() > colonne.tagliaW ? r.size() - colonne.tagliaW : 0);
    righe.insert(righe.begin(), "Hotel : " + std::string(hotel));
    return righe;
}

std::vector<std::string> StampaPrevisione(const SerieOccupazione& serie, const Finestra& finestra,
                                          std::string_view hotel, std::string_view lettere, text::Date adesso) {
    // The number of rows follows the series, not `finestra.giorni`, and arrivals and departures
    // must be as long as the presences. Just the totals at index 0 are set; board plans and
    // production keep their zero.
    std::vector<GiornoPrevisione> giorni(serie.presenze.size());
    for (size_t i = 0; i < giorni.size(); ++i) {
        giorni[i].presenze[0] = serie.presenze[i];
        giorni[i].arrivi[0] = serie.arrivi[i];
        giorni[i].partenze[0] = serie.partenze[i];
    }
    return TabellaPrevisione(giorni, finestra, serie.capacita, hotel, lettere, adesso);
}

} // namespace occupancy
