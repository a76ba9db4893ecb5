/*
 * Books one day's amounts from the loaded archives into the monthly and daily work tables held by
 * DayContext. Each procedure first turns its date text into a Giorno, then takes its rows from the
 * RunArchives that archiviDi supplies. Guest, credit note and outside customer amounts go through
 * produzione, which writes both tables in one call. The document passes write one table per call,
 * so a day needs AggiornaStatistiche for the daily figures and AggiornaStatistiche0 for the
 * monthly ones. Board charges that stand for several days are cut into daily shares by the period
 * functions before or while they are booked.
 */
#include "programs/daytally_common/day_procedures.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "programs/daytally_common/day_archives.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace daytally {

using text::Currency;
namespace S = archives::Statistiche;

// ------------------------------------------------------------------ board periods
text::Date dataAddebitoMensile(text::Date arrivo, text::Date D) {
    // Capping at the month's length keeps fromParts valid: an arrival on the 31st charges on 28
    // February 2023, and on the 31st again in March.
    auto chargeDay = [&](int y, int m) { return std::min(arrivo.day(), text::daysInMonth(y, m)); };
    int y = D.year(), m = D.month();
    // The month is stepped back only when D comes before this month's charge day, and the body
    // runs only when that step leaves January. Arrival day 15 and D 10 January give 15 December of
    // the year before.
    if (D.day() < chargeDay(y, m) && --m == 0) {
        m = 12;
        --y;
    }
    return *text::Date::fromParts(y, m, chargeDay(y, m));
}

long lunghezzaPeriodoMensile(text::Date C, text::Date arrivo) {
    int y = C.year(), m = C.month() + 1;
    if (m == 13) {
        m = 1;
        ++y;
    }
    // Built from the arrival's day, not from C's, since C may have been capped. With arrival on
    // the 31st and C on 28 February, the next charge is 31 March and the period has 31 days.
    text::Date next = *text::Date::fromParts(y, m, std::min(arrivo.day(), text::daysInMonth(y, m)));
    return text::daysBetween(C, next);
}

PostoNelPeriodo dataAddebitoOgniN(text::Date arrivo, text::Date D, long N) {
    long s = text::daysBetween(arrivo, D);
    // Floor division, so k stays within 0 to N - 1 even for a day before the arrival. With N = 7,
    // s = 10 gives k = 3, and s = -3 gives k = 4, a charge date seven days before the arrival. N
    // must be at least 1.
    long k = s - (s >= 0 ? s / N : -((-s + N - 1) / N)) * N;
    return {D.addDays(-k), k};
}

Currency arrotondaAlCentinaio(Currency importo, long divisore) {
    constexpr int64_t hundred = 100 * Currency::kScale;
    int64_t q = (importo / int64_t(divisore)).raw();
    // Integer division truncates toward zero, so a negative remainder takes one hundred more off:
    // 333.33 becomes 300, while -333.33 becomes -400.
    int64_t f = q / hundred - ((q % hundred) < 0 ? 1 : 0);
    return Currency::fromRaw(f * hundred);
}

Currency quotaConResto(Currency importo, long giorni, long posto) {
    Currency share = arrotondaAlCentinaio(importo, giorni);
    // The last day takes the exact remainder, so the shares of days 0 to giorni - 1 add up to
    // importo: 1000 over 3 days gives 300, 300 and 400. With giorni = 1, day 0 gets the whole
    // amount unrounded.
    return posto == giorni - 1 ? importo - share * int64_t(giorni - 1) : share;
}

namespace {

// One day in the forms the passes need: D8 as the archive and daily key, AM as the monthly key,
// data for date arithmetic. 5 March 2024 has D8 20240305 and AM 202403.
struct Giorno {
    std::string DL, D8, AM;
    text::Date data;
};

// Throws on a date that cannot be read. The procedures call it before anything else, so a bad date
// books nothing.
Giorno giorno(const std::string& DL) {
    std::optional<text::Date> d = text::parseDdmmyyyy(DL);
    if (!d) throw std::invalid_argument("giorno non valido: " + DL);
    std::string D8 = text::toYyyymmdd(*d);
    return {DL, D8, D8.substr(0, 6), *d};
}

// A production amount: split over the item's departments, or booked whole under its group;
// an item found in neither books nothing.
void produzione(DayContext& c, RunArchives& a, const Giorno& g, int voce, Currency amount, long divisore, int qty,
                bool dailyFirst = false) {
    const int h = c.settings.NumeroHotel;
    // Department rows take precedence over the group. Here divisore and qty are handed to the
    // split; the group branch below ignores both and books amount as it stands, so a caller that
    // wants a share there must pass it already divided.
    if (a.reparti().haRighe(voce)) {
        DistribuisciProduzione1(a.reparti(), h, voce, g.AM, g.D8, amount, c.mensile, c.giornaliero, divisore, qty);
        return;
    }
    auto it = a.voci().find(voce);
    if (it == a.voci().end()) return;
    if (dailyFirst) AggStats1(c.giornaliero, h, S::kProduzione, it->second, g.D8, amount);
    AggStats(c.mensile, h, S::kProduzione, it->second, g.AM, amount);
    if (!dailyFirst) AggStats1(c.giornaliero, h, S::kProduzione, it->second, g.D8, amount);
}

// Both tests are false on a Null field, so neq is not the negation of eq: a document with a Null
// Annullato fails neq(Annullato, "S") and is left out.
bool eq(const std::optional<std::string>& v, const char* what) { return v && text::equalsNoCase(*v, what); }
bool neq(const std::optional<std::string>& v, const char* what) { return v && !text::equalsNoCase(*v, what); }

// ------------------------------------------------------------------ documents
void notaDiCredito(DayContext& c, RunArchives& a, const Giorno& g) {
    const GiornoDocumenti& day = a.documenti().giorno(g.D8);
    if (day.documenti.empty()) return;
    // When the item table holds the credit note item, each accepted line goes under the single
    // detail 32766, even one with no item code. Otherwise lines are booked under their own item,
    // and those without a code are dropped.
    const bool all32766 = a.voci().count(archives::VociFattura::kVoceNoteCredito) != 0;
    const int h = c.settings.NumeroHotel;
    for (const RigaDocumento& l : day.righe) {
        const Documento* doc = day.trova(l.chiave);
        if (!doc || !(neq(doc->Annullato, "S") && eq(doc->RiepAcc, "N") && neq(doc->NVoucher, "*")) || !l.Importo)
            continue;
        Currency amount = -*l.Importo;
        if (all32766) {
            AggStats(c.mensile, h, S::kProduzione, "32766", g.AM, amount);
            AggStats1(c.giornaliero, h, S::kProduzione, "32766", g.D8, amount);
        } else if (l.CodiceVoce) {
            produzione(c, a, g, *l.CodiceVoce, amount, 1, l.Quantita);
        }
    }
}

// The four document passes into one table (`mensile` for the month, else the day).
void passiDocumenti(DayContext& c, RunArchives& a, const Giorno& g, bool mensile) {
    const GiornoDocumenti& day = a.documenti().giorno(g.D8);
    const int h = c.settings.NumeroHotel;
    WorkTable& t = mensile ? c.mensile : c.giornaliero;
    auto book = [&](const char* tipo, const std::string& detail, Currency v) {
        if (mensile) AggStats(t, h, tipo, detail, g.AM, v);
        else AggStats1(t, h, tipo, detail, g.D8, v);
    };
    // The counter moves only for rows where the callback returns true, while the total is the full
    // row count, so a pass that filters rows can end below its total.
    auto counted = [&](const char* title, auto& rows, auto&& each) {
        c.progress.titolo(title);
        long n = 0, of = static_cast<long>(rows.size());
        for (auto& row : rows) {
            if (!each(row)) continue;
            c.progress.contatore(++n, of);
        }
    };

    counted("Produzione Incassi Esterni", day.incassi, [&](const Incasso& i) {
        if (!i.esterno) return false;
        if (i.Importo) {
            // The item code is read from the first four characters of the note: one starting with
            // 0012 names item 12. The amount goes to that item's group, with no department split
            // and no document lookup.
            int voce = static_cast<int>(text::Val(text::Left(i.Nota, 4)));
            auto it = a.voci().find(voce);
            if (it != a.voci().end()) book(S::kProduzione, it->second, *i.Importo);
        }
        return true;
    });
    counted("Fatturato per Reparto", day.righe, [&](const RigaDocumento& l) {
        const Documento* doc = day.trova(l.chiave);
        // Lines are booked under the item code itself, not its group. RiepAcc "N" turns the sign,
        // so a line of 50 on such a document lowers the item's turnover by 50.
        if (doc && neq(doc->RiepAcc, "P") && neq(doc->RiepAcc, "R") && neq(doc->Annullato, "S") && l.Importo &&
            l.CodiceVoce)
            book(S::kFatturato, std::to_string(*l.CodiceVoce), eq(doc->RiepAcc, "N") ? -*l.Importo : *l.Importo);
        return true;
    });
    counted("Crediti Sospesi", day.sospesi, [&](const Sospeso& s) {
        const Documento* doc = day.trova(s.chiave);
        if (doc && neq(doc->Annullato, "S") && s.ImportoDaPagare) book(S::kSospesi, S::kGenerale, *s.ImportoDaPagare);
        return true;
    });
    counted("Incassi", day.incassi, [&](const Incasso& i) {
        // External receipts are not excluded here: one that also has a valid document is booked
        // under its Sigla as well as in the production pass above.
        const Documento* doc = day.documenti.empty() ? nullptr : day.trova(i.chiave);
        if (doc && neq(doc->Annullato, "S") && i.Importo && i.Sigla) book(S::kCassa, *i.Sigla, *i.Importo);
        return true;
    });
    counted("Incassi", day.pagamenti, [&](const Pagamento& p) {
        // Payments need no matching document, and a Null payment form is booked under an empty
        // detail.
        if (p.ImportoPagamento) book(S::kCassa, p.FormaPagamento.value_or(""), *p.ImportoPagamento);
        return true;
    });
}

// ------------------------------------------------------------------ guests
enum class Ospiti { InCasa, Partiti };

struct GuestArchives {
    const Schede& schede;
    const Conti& conti;
    const Arrangiamenti& arrangiamenti;
};

bool partecipa(const DayContext& c, const Carta& card, const Giorno& g) {
    // The dates are yyyymmdd text, so comparing strings compares days. A departed guest still
    // takes part up to and including the actual departure day.
    bool present = card.Partito != archives::Scheda_Cliente::kPartito || card.DataPartenzaReale >= g.D8;
    bool counted = card.Lingua.find(archives::Scheda_Cliente::kEscluso) == std::string::npos || c.settings.conLettera('&');
    return present && counted;
}

// The card's board charges of D's period and its other charges of D.
void carta(DayContext& c, RunArchives& a, const GuestArchives& ga, const Carta& card, const Giorno& g, Ospiti who) {
    const int32_t code = card.NumeroProgressivo;
    std::optional<text::Date> arrivo = text::parseYyyymmdd(card.DataArrivo);
    // A negative period is taken as daily, so no charge is lost.
    const long period = card.AddebitoPeriodico < 0 ? 1 : card.AddebitoPeriodico;
    auto boardLines = [&](const std::string& day, auto&& each) {
        for (size_t i : ga.conti.delCliente(code, day)) {
            const RigaConto& l = ga.conti[i];
            // The test is on presence, not value: a board item with Pacchetto 0 still counts as
            // board and reaches the callback.
            if (std::optional<int> p = ga.arrangiamenti.pacchetto(code, l.VoceAddebito)) each(l, *p);
        }
    };
    auto split = [&](int voce) { return a.reparti().haRighe(voce); };

    if (period == 1) {
        boardLines(g.D8, [&](const RigaConto& l, int pacchetto) {
            // A Pacchetto of 0 would divide by zero, hence the minimum of 1.
            long divisor = who == Ospiti::InCasa ? std::max(pacchetto, 1) : 1;
            produzione(c, a, g, l.VoceAddebito, l.Importo, divisor, l.Quantita);
        });
    } else if (arrivo && period == 0) {
        // The charge lines are looked up on the period's charge date, not on the day itself.
        // Arrival 31 January 2023 and day 5 March give C = 28 February, L = 31 and place = 5.
        text::Date C = dataAddebitoMensile(*arrivo, g.data);
        long L = lunghezzaPeriodoMensile(C, *arrivo);
        long place = text::daysBetween(C, g.data);
        boardLines(text::toYyyymmdd(C), [&](const RigaConto& l, int) {
            produzione(c, a, g, l.VoceAddebito, quotaConResto(l.Importo, L, place), 1, l.Quantita);
        });
    } else if (arrivo) {
        PostoNelPeriodo p = dataAddebitoOgniN(*arrivo, g.data, period);
        boardLines(text::toYyyymmdd(p.C), [&](const RigaConto& l, int pacchetto) {
            // A package of no days covers the card's own period.
            long days = pacchetto >= 1 ? pacchetto : period;
            if (who == Ospiti::Partiti)
                produzione(c, a, g, l.VoceAddebito, quotaConResto(l.Importo, days, p.k), 1, l.Quantita);
            else if (split(l.VoceAddebito))
                produzione(c, a, g, l.VoceAddebito, l.Importo, days, l.Quantita);
            else  // to two decimals on every day of the package, with no remainder correction
                produzione(c, a, g, l.VoceAddebito, aDueDecimali(l.Importo, days), 1, l.Quantita);
        });
    }
    // Board items dated on this day are skipped because the branches above deal with them; taking
    // them here too would count them twice. Other charges are booked whole on their own date.
    for (size_t i : ga.conti.delCliente(code, g.D8)) {
        const RigaConto& l = ga.conti[i];
        if (!ga.arrangiamenti.pacchetto(code, l.VoceAddebito)) produzione(c, a, g, l.VoceAddebito, l.Importo, 1, l.Quantita);
    }
}

void ospitiInCasa(DayContext& c, RunArchives& a, const Giorno& g) {
    GuestArchives ga{a.schede(), a.conti(), a.arrangiamenti()};
    for (const Carta* card : ga.schede.delGiorno(g.D8))
        if (partecipa(c, *card, g)) carta(c, a, ga, *card, g, Ospiti::InCasa);
}

} // namespace

// ------------------------------------------------------------------ the day procedures
void AggiornaStatistiche(DayContext& c, const std::string& DL) {
    Giorno g = giorno(DL);
    RunArchives& a = archiviDi(c);
    notaDiCredito(c, a, g);
    ospitiInCasa(c, a, g);
    passiDocumenti(c, a, g, false);
}

void AggiornaStatistiche0(DayContext& c, const std::string& DL) {
    Giorno g = giorno(DL);
    passiDocumenti(c, archiviDi(c), g, true);
}

void AggiornaStatistiche1(DayContext& c, const std::string& DL) {
    Giorno g = giorno(DL);
    RunArchives& a = archiviDi(c);
    GuestArchives ga{a.schedeStorico(), a.contiStorico(), a.arrangiamentiStorico()};
    c.progress.titolo("Produzione Clienti Storico");
    std::vector<const Carta*> cards = ga.schede.delGiorno(g.D8);
    // In-house lines of D under a code that an in-house card of D holds are that card's, and
    // the in-house pass counts them; a former code is taken once however many cards lead to it.
    std::unordered_set<int32_t> taken;
    // Seeded with all in-house cards of the day, even those partecipa refuses, and before the
    // loop, so that the insert below fails for any code still in use in house.
    for (const Carta* card : a.schede().delGiorno(g.D8)) taken.insert(card->NumeroProgressivo);
    for (const Carta* card : cards) {
        if (!partecipa(c, *card, g)) continue;
        carta(c, a, ga, *card, g, Ospiti::Partiti);
        int32_t former = archives::inHouseNumber(card->NumeroProgressivo, card->DataArrivo);
        if (!taken.insert(former).second) continue;
        for (size_t i : a.conti().delCliente(former, g.D8)) {
            const RigaConto& l = a.conti()[i];
            produzione(c, a, g, l.VoceAddebito, l.Importo, 1, l.Quantita);
        }
    }
    // Includes cards that partecipa refused, so their lines are not picked up by the loop below,
    // which books lines of clients with no history card on this day.
    std::unordered_set<int32_t> ofCards;
    for (const Carta* card : cards) ofCards.insert(card->NumeroProgressivo);
    for (size_t i : ga.conti.delGiorno(g.D8)) {
        const RigaConto& l = ga.conti[i];
        if (!ofCards.count(l.CodiceCliente)) produzione(c, a, g, l.VoceAddebito, l.Importo, 1, l.Quantita);
    }
}

namespace {

void esterni(DayContext& c, const std::string& DL, bool storico) {
    Giorno g = giorno(DL);
    RunArchives& a = archiviDi(c);
    const Conti& lines = storico ? a.esterniStorico() : a.esterni();
    c.progress.titolo(storico ? "Produzione Clienti Esterni Storico" : "Produzione Clienti Esterni");
    // A line still in the current accounts and already in the history ones is counted once.
    std::unordered_map<std::string, int> current;
    // Counts rather than a set, so that identical lines cancel one for one: two in the current
    // accounts and three in history leave one to book here.
    if (storico)
        for (size_t i : a.esterni().delGiorno(g.D8)) ++current[a.esterni()[i].identita];
    const std::vector<size_t>& day = lines.delGiorno(g.D8);
    long n = 0;
    for (size_t i : day) {
        c.progress.contatore(++n, static_cast<long>(day.size()));
        const RigaConto& l = lines[i];
        if (storico) {
            auto it = current.find(l.identita);
            if (it != current.end() && it->second > 0) {
                --it->second;
                continue;
            }
        }
        produzione(c, a, g, l.VoceAddebito, l.Importo, 1, l.Quantita, true);
    }
}

} // namespace

void AggiornaStatistiche2(DayContext& c, const std::string& DL) { esterni(c, DL, false); }
void AggiornaStatistiche3(DayContext& c, const std::string& DL) { esterni(c, DL, true); }

std::vector<NamedProcedure> procedureGiornaliere() {
    return {{"AggiornaStatistiche", AggiornaStatistiche},
            {"AggiornaStatistiche0", AggiornaStatistiche0},
            {"AggiornaStatistiche1", AggiornaStatistiche1},
            {"AggiornaStatistiche2", AggiornaStatistiche2},
            {"AggiornaStatistiche3", AggiornaStatistiche3}};
}

} // namespace daytally
