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

std::vector<int> larghezze(bool u) { return u ? std::vector<int>{10, 24, 10, 5, 12} : std::vector<int>{10, 46, 5, 12}; }
size_t descrizione(bool u) { return u ? 24 : 46; }
// Blanks before the quantity column, so that the totals stand under it.
std::string rientro(bool u) { return std::string(u ? 47 : 58, ' '); }
size_t colonnaCifre(bool u) { return u ? 54 : 65; }

std::string blanks(long n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

} // namespace

std::string importo(Currency c) { return text::Format(c, "###,##0.00"); }
std::string unitario(Currency c) { return text::Format(c, "#,##0.00"); }
std::string dataVideo(std::string_view yyyymmdd) { return text::yyyymmddToDdmmyyyy(yyyymmdd); }

std::string bordoAlto(bool u) { return rule(box::TopLeft, larghezze(u), box::Down, box::TopRight); }

std::string intestazioneColonne(bool u) {
    if (u) return row({"Data Add. ", " Descrizione            ", " Unitario ", "Qnt. ", " Importo    "});
    return row({"Data Add. ", " Descrizione Addebito" + blanks(25), "Qnt. ", " Importo    "});
}

std::string separatore(bool u) { return rule(box::Right, larghezze(u), box::Cross, box::Left); }

std::string rigaAddebito(bool u, std::string_view dataAddebito, std::string_view descr, Currency prezzo, long quantita,
                         Currency totale) {
    std::vector<std::string> celle{text::fitLeft(dataVideo(dataAddebito), 10), text::fitLeft(descr, descrizione(u))};
    if (u) celle.push_back(figure(unitario(prezzo), 10));
    celle.push_back(figure(quantita, 5));
    celle.push_back(figure(importo(totale), 12));
    return row(celle);
}

std::string chiusura(bool u) {
    const char U = box::Up, X = box::Cross;
    return rule(box::BottomLeft, larghezze(u), u ? std::string{U, U, X, X} : std::string{U, X, X}, box::Left);
}

std::string rigaTotali(bool u, long quantita, Currency totale) {
    return rientro(u) + row({figure(quantita, 5), figure(importo(totale), 12)});
}

std::string bordoBasso(bool u) { return rientro(u) + rule(box::BottomLeft, {5, 12}, box::Up, box::BottomRight); }

std::string rigaCifra(bool u, std::string_view label, std::string_view cifra, std::string_view after) {
    return text::padRight(label, colonnaCifre(u)) + figure(cifra, 12) + std::string(after);
}

// ------------------------------------------------------------------ Foglio
Foglio::Foglio(framework::print::ReportWriter& fd, const Impostazione& s) : R(s.P), fd_(fd), s_(s) {}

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

void Foglio::doppia(std::string_view sinistra, std::string_view destra) {
    // A copy wider than W leaves no blanks between the copies rather than overlapping them.
    scrivi(blanks(s_.M) + std::string(sinistra) + blanks(s_.W - static_cast<long>(destra.size())) + std::string(destra));
}

void Foglio::unaVolta(std::string_view testo) { scrivi(testo); }

void Foglio::vuota() { scrivi({}); }

void Foglio::righeIniziali() {
    for (int i = 0; i < s_.F; ++i) vuota();
}

void Foglio::saltoPagina() {
    formFeed_ = true;
    R = s_.P;
    righeIniziali();
}

void Foglio::chiudi() {
    if (formFeed_) {
        formFeed_ = false;
        fd_.formFeed();
    }
}

// ------------------------------------------------------------------ heading
void scriviIntestazione(Foglio& f, const Intestazione& h) {
    for (const std::string& riga : h.indirizzo) f.doppia(riga);
    f.doppia(h.cameraSinistra, h.cameraDestra);
    if (h.commento) f.doppia(*h.commento);
    if (h.arrangiamento) f.doppia(*h.arrangiamento);
    f.doppia(h.conto);
    f.unaVolta(" ");
    f.doppia(h.soggiorno);
    f.unaVolta(" ");
    f.doppia(bordoAlto(h.conUnitario));
    f.doppia(intestazioneColonne(h.conUnitario));
    f.doppia(separatore(h.conUnitario));
}

std::array<std::string, 4> bloccoIndirizzo(const std::optional<Recapito>& ditta, const Recapito& c) {
    std::array<std::string, 4> sinistra{blanks(40), blanks(40), blanks(40), blanks(40)};
    if (ditta) {
        const bool senzaProvincia = text::Trim(ditta->provincia).empty();
        const std::string provincia = text::padRight(ditta->provincia, 2);
        sinistra[0] = text::fitLeft(ditta->nome, 40);
        sinistra[1] = text::fitLeft(ditta->via, 40);
        sinistra[2] = text::fitLeft(text::padRight(ditta->cap, 8) + " " + text::fitLeft(ditta->localita, 21) +
                                        (senzaProvincia ? "  " + provincia : " (" + provincia + ")"),
                                    40);
    }
    const bool senzaProvincia = text::Trim(c.provincia).empty();
    const std::string provincia = text::padRight(text::Left(c.provincia, 2), 2);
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

std::string rigaCameraDestra(std::string_view camera, std::string_view oggi) {
    return text::padRight("N. Camera ....: " + std::string(camera), 40) + "Data, " + std::string(oggi);
}

std::string rigaCommento(std::string_view commento) { return "Commento .....: " + std::string(commento); }

std::string rigaArrangiamento(std::string_view arrangiamento, Currency totale) {
    return "Arrangiamento : " + std::string(arrangiamento) + " € " + importo(totale);
}

std::string rigaConto(long conto) { return "N.Conto ......: " + std::to_string(conto); }

std::string rigaSoggiorno(std::string_view arrivo, std::string_view partenza) {
    auto a = text::parseYyyymmdd(arrivo), p = text::parseYyyymmdd(partenza);
    const long notti = a && p ? text::daysBetween(*a, *p) : 0;
    return "Soggiorno dal " + dataVideo(arrivo) + " al " + dataVideo(partenza) + "    N.Notti : " + std::to_string(notti);
}

} // namespace billsheet
