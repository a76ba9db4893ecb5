/*
 * Builds the statement as fixed-width text and writes it to the report in one or two copies.
 * Tabella holds the choice of columns, and the borders, rows and totals take their widths and
 * indents from it so that the bars line up. The formatting functions only return strings; Foglio
 * writes them, and every text line goes through scrivi, which counts down R and attaches a waiting
 * form feed. The caller watches R, asks for page breaks and ends with chiudi.
 */
#include "programs/billsheet_common/statement_lines.h"

#include "framework/print/report_cells.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <vector>

namespace billsheet {

namespace {

namespace box = framework::print::box;
using framework::print::figure;
using framework::print::row;
using framework::print::rule;
using text::Currency;

// A negative count gives an empty string; cast directly to size_t it would become a huge length.
// doppia relies on this when a copy is wider than W.
std::string blanks(long n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

} // namespace

std::string importo(Currency c) { return text::Format(c, "###,##0.00"); }
std::string unitario(Currency c) { return text::Format(c, "#,##0.00"); }
std::string dataVideo(std::string_view yyyymmdd) { return text::yyyymmddToDdmmyyyy(yyyymmdd); }

Tabella::Tabella(bool conUnitario) : descrizione(conUnitario ? 24 : 46), unitario(conUnitario) {}

// The optional rate both switches the lire column on and supplies its factor. With lire the
// description narrows to 24 and the table is 80 characters wide, bars included; without, 35 gives
// 78.
Tabella Tabella::storico(std::optional<Currency> cambio) {
    Tabella t(true);
    t.descrizione = cambio ? 24 : 35;
    t.prezzoSemplice = true;
    t.lire = cambio;
    return t;
}

// The order here must match the cells pushed by intestazioneColonne and rigaAddebito, or the bars
// of rules and rows part.
std::vector<int> Tabella::larghezze() const {
    std::vector<int> w{10, static_cast<int>(descrizione)};
    if (unitario) w.push_back(10);
    w.insert(w.end(), {5, 12});
    if (lire) w.push_back(12);
    return w;
}

// The bars and columns before the quantity: 1 + 10 + 1 + description (+ 1 + 10).
size_t Tabella::rientro() const { return 12 + descrizione + (unitario ? 11 : 0); }
// Where the amount's digits begin: the quantity's left bar, its 5 characters and the next bar make
// 7. With a description of 24 and a unit price, rientro is 47 and the figures start at offset 54.
size_t Tabella::colonnaCifre() const { return rientro() + 7; }

std::string bordoAlto(const Tabella& t) { return rule(box::TopLeft, t.larghezze(), box::Down, box::TopRight); }

std::string intestazioneColonne(const Tabella& t) {
    std::vector<std::string> titoli{"Data Add. ", text::padRight(t.descrizione == 24 ? " Descrizione" : " Descrizione Addebito",
                                                                 t.descrizione)};
    if (t.unitario) titoli.push_back(" Unitario ");
    titoli.insert(titoli.end(), {"Qnt. ", " Importo    "});
    if (t.lire) titoli.push_back(" LIRE       ");
    return row(titoli);
}

std::string separatore(const Tabella& t) { return rule(box::Right, t.larghezze(), box::Cross, box::Left); }

std::string lire(Currency importo, Currency cambio) { return text::Format(importo * cambio, "##,###,###"); }

std::string rigaAddebito(const Tabella& t, std::string_view dataAddebito, std::string_view descr, Currency prezzo,
                         long quantita, Currency totale) {
    std::vector<std::string> celle{text::fitLeft(dataVideo(dataAddebito), 10), text::fitLeft(descr, t.descrizione)};
    if (t.unitario) celle.push_back(figure(t.prezzoSemplice ? framework::print::amountText(prezzo) : unitario(prezzo), 10));
    celle.push_back(figure(quantita, 5));
    celle.push_back(figure(importo(totale), 12));
    if (t.lire) celle.push_back(figure(lire(totale, *t.lire), 12));
    return row(celle);
}

// There is one join fewer than there are columns. With a unit price and no lire, five columns give
// up, up, cross, cross, so the box of the totals hangs from the bar left of the quantity.
std::string chiusura(const Tabella& t) {
    // Up under the date, description and unit-price columns, a cross where the totals go on.
    std::string joins(t.larghezze().size() - 1, box::Cross);
    joins[0] = box::Up;
    if (t.unitario) joins[1] = box::Up;
    return rule(box::BottomLeft, t.larghezze(), joins, box::Left);
}

std::string rigaTotali(const Tabella& t, long quantita, Currency totale) {
    std::vector<std::string> celle{figure(quantita, 5), figure(importo(totale), 12)};
    if (t.lire) celle.push_back(figure(lire(totale, *t.lire), 12));
    // The indent puts the first bar of the totals under the left bar of the quantity column.
    return blanks(static_cast<long>(t.rientro())) + row(celle);
}

std::string bordoBasso(const Tabella& t) {
    // These widths must stay those of the cells in rigaTotali, whose box this line closes.
    std::vector<int> w{5, 12};
    if (t.lire) w.push_back(12);
    return blanks(static_cast<long>(t.rientro())) + rule(box::BottomLeft, w, box::Up, box::BottomRight);
}

std::string rigaCifra(const Tabella& t, std::string_view label, std::string_view cifra, std::string_view after) {
    return text::padRight(label, t.colonnaCifre()) + figure(cifra, 12) + std::string(after);
}

// With lire the sign is repeated after both figures. The first sign, or a blank when there is
// none, fills the place of the bar between the two columns, so with a sign of one character the
// lire figure falls under its own column.
std::string rigaImporto(const Tabella& t, std::string_view label, Currency cifra, std::string_view segno) {
    if (!t.lire) return rigaCifra(t, label, importo(cifra), segno);
    return rigaCifra(t, label, importo(cifra),
                     (segno.empty() ? std::string(" ") : std::string(segno)) + figure(lire(cifra, *t.lire), 12) +
                         std::string(segno));
}

// ------------------------------------------------------------------ Foglio
Foglio::Foglio(framework::print::ReportWriter& fd, const Impostazione& s, int copie)
    : R(s.P), fd_(fd), s_(s), copie_(copie) {}

// A waiting form feed is put in front of the next line rather than on a line of its own, so it
// does not use up a line of the page. R is only counted down here; breaking the page when it runs
// out is left to the caller.
void Foglio::scrivi(std::string_view riga) {
    if (formFeed_) {
        formFeed_ = false;
        fd_.line("\x0C" + std::string(riga));
    } else {
        fd_.line(riga);
    }
    --R;
}

void Foglio::doppia(std::string_view copia) { doppia(copia, copia); }

// The gap is measured on the right copy, so the right copy starts W columns after the left when
// both have the same length: with W 80, two lines of 78 get 2 blanks between them. With one copy
// `destra` is not printed.
void Foglio::doppia(std::string_view sinistra, std::string_view destra) {
    if (copie_ == 1) return scrivi(blanks(s_.M) + std::string(sinistra));
    // A copy wider than W leaves no blanks between the copies rather than overlapping them.
    scrivi(blanks(s_.M) + std::string(sinistra) + blanks(s_.W - static_cast<long>(destra.size())) + std::string(destra));
}

// Written a single time across the sheet, without the M blanks, but counted in R like any other
// line.
void Foglio::unaVolta(std::string_view testo) { scrivi(testo); }

void Foglio::vuota() { scrivi({}); }

void Foglio::righeIniziali() {
    for (int i = 0; i < s_.F; ++i) vuota();
}

// R is reset before the opening lines are written because they belong to the new page: P 66 and F
// 1 leave 65. The first of them carries the form feed; with F 0 it waits for the next line.
void Foglio::saltoPagina() {
    formFeed_ = true;
    R = s_.P;
    righeIniziali();
}

// Needed when a page break was the last thing asked for and no line followed to carry it. A second
// call does nothing.
void Foglio::chiudi() {
    if (formFeed_) {
        formFeed_ = false;
        fd_.formFeed();
    }
}

// ------------------------------------------------------------------ heading
void scriviIntestazione(Foglio& f, const Intestazione& h) {
    // Besides the address, the heading takes 5 lines with no optional text and 10 with all of it,
    // each counted in R.
    for (const std::string& riga : h.indirizzo) f.doppia(riga);
    f.doppia(h.cameraSinistra, h.cameraDestra);
    if (h.commento) f.doppia(*h.commento);
    if (h.arrangiamento) f.doppia(*h.arrangiamento);
    // A line left out takes its blank line with it; one blank line always comes before the table.
    if (h.conto) {
        f.doppia(*h.conto);
        if (h.soggiorno) f.unaVolta(" ");
    }
    if (h.soggiorno) f.doppia(*h.soggiorno);
    f.unaVolta(" ");
    f.doppia(bordoAlto(h.tabella));
    f.doppia(intestazioneColonne(h.tabella));
    f.doppia(separatore(h.tabella));
}

std::array<std::string, 4> bloccoIndirizzo(const std::optional<Recapito>& ditta, const Recapito& c, bool soloNome) {
    // The invoice holder fills the left 40 characters and the guest the right. The blanks stay
    // when there is no holder, so the guest's data keep their column.
    std::array<std::string, 4> sinistra{blanks(40), blanks(40), blanks(40), blanks(40)};
    if (ditta) {
        const bool senzaProvincia = text::Trim(ditta->provincia).empty();
        const std::string provincia = text::padRight(ditta->provincia, 2);
        sinistra[0] = text::fitLeft(ditta->nome, 40);
        sinistra[1] = text::fitLeft(ditta->via, 40);
        // 8 for the CAP, a blank, 21 for the town and 5 for the province in brackets make 35,
        // filled up to 40.
        sinistra[2] = text::fitLeft(text::padRight(ditta->cap, 8) + " " + text::fitLeft(ditta->localita, 21) +
                                        (senzaProvincia ? "  " + provincia : " (" + provincia + ")"),
                                    40);
    }
    // The reduced heading keeps the holder's three lines but gives only the guest's name.
    if (soloNome) return {sinistra[0] + c.nome, sinistra[1], sinistra[2], blanks(80)};
    const bool senzaProvincia = text::Trim(c.provincia).empty();
    const std::string provincia = text::padRight(text::Left(c.provincia, 2), 2);
    // The guest's half of the third line is 8 + 1 + 26 + 5 = 40. An empty province becomes five
    // blanks, as wide as the bracketed form.
    return {sinistra[0] + c.nome, sinistra[1] + c.via,
            text::fitLeft(sinistra[2] + text::padRight(c.cap, 8) + " " + text::fitLeft(c.localita, 26) +
                              (senzaProvincia ? "  " + provincia + " " : " (" + provincia + ")"),
                          80),
            blanks(80)};
}

std::string rigaCameraSinistra(std::string_view camera, long persone, std::string_view oggi) {
    return text::padRight("N. Camera ....: " + std::string(camera) + " (" + std::to_string(persone) + " Pax) ", 40) +
           "Data, " + std::string(oggi);
}

// Pads to the same 40 as rigaCameraSinistra, so while the room text fits, both lines have equal
// length and doppia places the right copy correctly.
std::string rigaCameraDestra(std::string_view camera, std::string_view oggi, std::string_view etichetta) {
    return text::padRight(std::string(etichetta) + std::string(camera), 40) + "Data, " + std::string(oggi);
}

std::string rigaCommento(std::string_view commento) { return "Commento .....: " + std::string(commento); }

std::string rigaArrangiamento(std::string_view arrangiamento, Currency totale) {
    return "Arrangiamento : " + std::string(arrangiamento) + " € " + importo(totale);
}

std::string rigaConto(long conto) { return "N.Conto ......: " + std::to_string(conto); }

std::string rigaSoggiorno(std::string_view arrivo, std::string_view partenza) {
    auto a = text::parseYyyymmdd(arrivo), p = text::parseYyyymmdd(partenza);
    // Nights are the days between the dates: arriving on the 10th and leaving on the 13th gives 3.
    // If either date cannot be parsed, the line is still printed, with 0.
    const long notti = a && p ? text::daysBetween(*a, *p) : 0;
    return "Soggiorno dal " + dataVideo(arrivo) + " al " + dataVideo(partenza) + "    N.Notti : " + std::to_string(notti);
}

} // namespace billsheet
