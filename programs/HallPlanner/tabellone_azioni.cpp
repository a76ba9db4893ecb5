/*
 * Turns the clerk's actions on the board into changes of the Avvio state and of the tables Periodi
 * and Prenotazioni. Premi stores the picked period in the state; SpostaPeriodo and SegnaScelto
 * take it from there, so a pick must come before them, and a left press before a drop because only
 * that sets SalaOrigine. SelBy holds 0 for a free period or the number of the station that marked
 * it. The query builders run nothing: they return SQL with its values, one for each question mark
 * and in the same order.
 */
#include "programs/HallPlanner/tabellone_azioni.h"

#include "programs/HallPlanner/prenota_form.h"
#include "programs/HallPlanner/tabellone_geometria.h"
#include "programs/HallPlanner/transazione.h"

#include "platform/db/jet/translate.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <climits>

namespace hallplanner {

namespace {

using db::Value;

Value data(text::Date d) { return Value::date(d.serial()); }
Value progr(std::int32_t n) { return Value::longValue(n); }
Value np(std::int16_t n) { return Value::integer(n); }

// A NULL is caught before conversion: a date becomes the default date, and in the next function an
// integer becomes 0, so a NULL SelBy counts as unmarked.
text::Date leggiData(const Value& v) { return v.isNull() ? text::Date() : text::Date::fromSerial(v.toDate()); }
std::int16_t leggiIntero16(const Value& v) { return v.isNull() ? std::int16_t{0} : v.toInt(); }

// A NULL the engine left in a Boolean reads as false, as a new row's does.
constexpr const char kPeriodoAperto[] = "(Chiuso = False Or Chiuso Is Null)";
// The outer parentheses of both conditions are needed: they are joined to others with AND, which
// binds tighter than Or and would otherwise split them.
constexpr const char kPrenotazioneAperta[] = "(Chiusa = False Or Chiusa Is Null)";

} // namespace

// Entry 0 of NomiSale stands for the ruler, so rooms start at 1. With four entries, bands 1 to 3
// give a room, while 0, negative bands and 4 onwards give an empty name.
std::string GetSala(const Avvio& avvio, double y, float altezzaFascia) {
    const int fascia = BandaDi(y, altezzaFascia);
    if (fascia <= 0 || static_cast<size_t>(fascia) >= avvio.NomiSale.size()) return "";
    return avvio.NomiSale[static_cast<size_t>(fascia)];
}

// With four entries in NomiSale the last band is 3: band 7 becomes 3, band -2 becomes 0 and band 2
// stays.
int fasciaMouse(const Avvio& avvio, int fascia) {
    const int ultima = static_cast<int>(avvio.NomiSale.size()) - 1;
    if (fascia > ultima) return ultima;
    return fascia < 0 ? 0 : fascia;
}

// Each output is written only once its own text has parsed, so on Da neither date has changed and
// on A only dataAl keeps its old value.
CampoData DateOk(std::string_view daTxt, std::string_view aTxt, text::Date& dataDal, text::Date& dataAl) {
    const std::optional<text::Date> da = text::parseRegional(text::Trim(daTxt));
    if (!da) return CampoData::Da;
    dataDal = *da;
    const std::optional<text::Date> a = text::parseRegional(text::Trim(aTxt));
    if (!a) return CampoData::A;
    dataAl = *a;
    return CampoData::Nessuno;
}

std::optional<RigaTabellone> TrovaPeriodo(const std::vector<RigaTabellone>& righe, std::string_view sala,
                                          text::Date istante) {
    // GetSala gives an empty name off the rooms; without this test such a press could match a row
    // whose Sala is empty.
    if (sala.empty()) return std::nullopt;
    // As both ends count, a period ending at 12:00 and another starting at 12:00 in the same room
    // both hold 12:00; the one earlier in `righe` wins.
    for (const RigaTabellone& r : righe)
        if (!r.Chiuso && text::equalsNoCase(r.Sala, sala) && r.Da <= istante && istante <= r.A) return r;
    return std::nullopt;
}

long PulisciMarche(db::Database& db, std::int16_t stazione) {
    return db.execute("UPDATE Periodi SET SelBy = 0 WHERE SelBy = ?", {np(stazione)});
}

// For station 3: SelBy 0 becomes 3 and gives Messa, SelBy 3 becomes 0 and gives Tolta, SelBy 5 is
// left alone and gives Altrui with postazione 5.
EsitoMarca CambiaMarca(db::Database& db, const Periodo& p, std::int16_t stazione) {
    return inTransazione(db, [&] {
        db::Recordset rs = db.openRecordset("SELECT SelBy FROM Periodi WHERE Progr = ? AND NP = ?",
                                            db::RecordsetType::Snapshot, {progr(p.Progr), np(p.NP)});
        if (rs.eof()) return EsitoMarca{};
        const std::int16_t selBy = leggiIntero16(rs.value("SelBy"));
        if (selBy != 0 && selBy != stazione) return EsitoMarca{Marca::Altrui, selBy};
        const std::int16_t nuovo = selBy == 0 ? stazione : std::int16_t{0};
        db.execute("UPDATE Periodi SET SelBy = ? WHERE Progr = ? AND NP = ?", {np(nuovo), progr(p.Progr), np(p.NP)});
        return EsitoMarca{selBy == 0 ? Marca::Messa : Marca::Tolta, stazione};
    });
}

std::optional<RigaTabellone> Premi(Avvio& avvio, db::Database& db, const std::vector<RigaTabellone>& righe,
                                   std::string_view sala, text::Date istante, bool sinistro, bool soloCtrl,
                                   std::int16_t stazione) {
    // Clearing first means that a plain left press on a period this station had marked finds SelBy
    // at 0 and marks it again. Any other press skips this, so the same period is unmarked by
    // CambiaMarca, and a press that finds nothing leaves the earlier pick in place.
    if (sinistro && !soloCtrl) {
        PulisciMarche(db, stazione);
        avvio.PeriodoSelezionato = false;
    }
    std::optional<RigaTabellone> p = TrovaPeriodo(righe, sala, istante);
    if (!p) return p;
    // The pick is stored before the mark is tried, so a period held by another station is picked
    // as well; the message only tells who has it.
    avvio.PeriodoSelezionato = true;
    avvio.ProgrSel = avvio.ProgrCorrente = p->Progr;
    avvio.NPSel = p->NP;
    avvio.NPCorrente = p->NP;
    avvio.DenominazioneSel = p->Denominazione;
    avvio.DaSel = p->Da;
    avvio.ASel = p->A;
    const EsitoMarca esito = CambiaMarca(db, {p->Progr, p->NP}, stazione);
    if (esito.marca == Marca::Altrui)
        ui::dialogs().message(kGiaSelezionato + std::to_string(esito.postazione), kTitoloSelezione);
    // This is the room a later drop is compared with and the one named in the question, so a press
    // of another button must not change it.
    if (sinistro) avvio.SalaOrigine = std::string(sala);
    return p;
}

std::string domandaSposta(std::string_view denominazione, std::string_view da, std::string_view a) {
    return "Sposto la prenotazione di " + std::string(denominazione) + "\rdalla sala " + std::string(da) +
           " alla sala " + std::string(a) + " ?";
}

std::string salaOccupata(std::string_view sala) {
    return "La sala " + std::string(sala) + " è già occupata in questo periodo.";
}

EsitoSposta SpostaPeriodo(const Avvio& avvio, db::Database& db, std::string_view destinazione) {
    // An empty destination is a drop outside the rooms. Both cases end before any query or
    // message.
    if (destinazione.empty() || destinazione == avvio.SalaOrigine) return EsitoSposta::Nulla;
    const Periodo periodo{avvio.ProgrSel, static_cast<std::int16_t>(avvio.NPSel)};
    // The span as stored now: another station may have changed it since the board was drawn.
    auto span = [&]() -> std::optional<std::pair<text::Date, text::Date>> {
        db::Recordset rs = db.openRecordset("SELECT Da, A FROM Periodi WHERE Progr = ? AND NP = ?",
                                            db::RecordsetType::Snapshot, {progr(periodo.Progr), np(periodo.NP)});
        if (rs.eof() || rs.value("Da").isNull() || rs.value("A").isNull()) return std::nullopt;
        return std::pair{leggiData(rs.value("Da")), leggiData(rs.value("A"))};
    };
    // The span is read again at each call, so the second test, inside the transaction, uses the
    // times stored at that moment and not those from before the question. A period that has gone,
    // or has a NULL date, also counts as not free.
    auto libera = [&] {
        const auto s = span();
        return s && SalaLibera(db, s->first, s->second, destinazione, periodo);
    };
    if (!span()) return EsitoSposta::Nulla;
    // Tested ahead of the question so the clerk is not asked to confirm a move that is already
    // impossible.
    if (!libera()) {
        ui::dialogs().message(salaOccupata(destinazione));
        return EsitoSposta::Occupata;
    }
    // The question is asked with no transaction of this function open, however long the clerk
    // takes; what may have changed meanwhile is why the room is tested once more below.
    if (ui::dialogs().ask(domandaSposta(avvio.DenominazioneSel, avvio.SalaOrigine, destinazione),
                          kTitoloRichiestaConferma, ui::Buttons::YesNo, ui::Icon::None) != ui::Answer::Yes)
        return EsitoSposta::Annullata;
    const bool spostato = inTransazione(db, [&] {
        if (!libera()) return false;
        db.execute("UPDATE Periodi SET Sala = ? WHERE Progr = ? AND NP = ?",
                   {Value(std::string(destinazione)), progr(periodo.Progr), np(periodo.NP)});
        return true;
    });
    if (!spostato) {
        ui::dialogs().message(salaOccupata(destinazione));
        return EsitoSposta::Occupata;
    }
    return EsitoSposta::Spostata;
}

EsitoCancella Cancella(db::Database& db, std::int32_t numero, std::int16_t periodo) {
    auto tutta = [&] {
        // Only the Prenotazioni row is named; no statement here deletes from Periodi or Servizi,
        // so their rows going too depends on the database itself.
        db.execute("DELETE FROM Prenotazioni WHERE Progr = ?", {progr(numero)});
        return EsitoCancella::Prenotazione;
    };
    auto chiedi = [](const char* testo, const char* titolo) {
        return ui::dialogs().ask(testo, titolo, ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes;
    };
    // A No to the first question leads to a second one about the whole booking. For period 2, Yes
    // deletes that period, No then Yes deletes the booking, and No twice changes nothing.
    if (periodo != 0) {
        if (chiedi(kCancelloPeriodo, kTitoloRichiestaConferma)) {
            // The open test is part of the DELETE, so there is no gap between checking and
            // deleting; a closed or vanished period gives a count of 0 and the answer Nulla.
            const long n = db.execute(std::string("DELETE FROM Periodi WHERE ") + kPeriodoAperto +
                                          " AND Progr = ? AND NP = ?",
                                      {progr(numero), np(periodo)});
            return n > 0 ? EsitoCancella::Periodo : EsitoCancella::Nulla;
        }
        if (chiedi(kCancelloTutta, kTitoloAttenzione)) return tutta();
        return EsitoCancella::Nulla;
    }
    if (chiedi(kCancelloPrenotazione, kTitoloAttenzione)) return tutta();
    return EsitoCancella::Nulla;
}

std::optional<Finestra> SegnaScelto(const Avvio& avvio, db::Database& db, std::int16_t stazione) {
    return inTransazione(db, [&]() -> std::optional<Finestra> {
        db::Recordset rs = db.openRecordset(std::string("SELECT Da, A FROM Periodi WHERE ") + kPeriodoAperto +
                                                " AND Progr = ? AND NP = ?",
                                            db::RecordsetType::Snapshot,
                                            {progr(avvio.ProgrSel), np(static_cast<std::int16_t>(avvio.NPSel))});
        // Leaving before PulisciMarche keeps this station's marks as they were when there is
        // nothing to show.
        if (rs.eof()) return std::nullopt;
        // Whole days: a window starting at a time of day would draw every bar off its hours.
        const Finestra f{leggiData(rs.value("Da")).datePart().addDays(-1),
                         leggiData(rs.value("A")).datePart().addDays(1)};
        PulisciMarche(db, stazione);
        db.execute("UPDATE Periodi SET SelBy = ? WHERE Progr = ? AND NP = ?",
                   {np(stazione), progr(avvio.ProgrSel), np(static_cast<std::int16_t>(avvio.NPSel))});
        return f;
    });
}

// "  45 Rossi" gives 45, while "Rossi" and "-5" give 0 because reading stops at the first
// character that is not a digit.
std::int32_t numeroIniziale(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    // 64 bits leave room for one digit too many before the test: 2147483647 passes, 2147483648
    // gives 0 instead of overflowing.
    std::int64_t n = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        n = n * 10 + (t[i] - '0');
        if (n > INT32_MAX) return 0;
    }
    return static_cast<std::int32_t>(n);
}

// The seconds add up to 86340, so 12 March becomes 12 March 23:59:00. A midnight typed on purpose
// looks the same as no time and is moved too.
text::Date fineElenco(text::Date a) { return a.timeFraction() == 0 ? a.addSeconds(23 * 3600 + 59 * 60) : a; }

namespace {

// The text ends in WHERE, so a condition must follow at once; aperti() supplies it, and every
// later filter can then start with AND.
constexpr const char kColonneElenco[] =
    "SELECT P.Progr, NP, Denominazione, Da, A, Sala, Persone FROM Prenotazioni AS P INNER JOIN Periodi AS pe ON "
    "P.Progr = pe.Progr WHERE ";

std::string aperti() { return std::string(kPrenotazioneAperta) + " AND " + kPeriodoAperto; }

// A beginning typed by the clerk, matched as itself whatever it holds.
void iniziaCon(Interrogazione& q, const char* campo, const std::string& testo) {
    // An empty field adds no filter. Otherwise "Ro" is matched as Ro*, with the star added after
    // likeLiteral so that it alone acts as a wildcard. `campo` goes straight into the SQL and must
    // be a column name fixed in the code, never typed text.
    if (testo.empty()) return;
    q.sql += std::string(" AND ") + campo + " LIKE ?";
    q.valori.push_back(Value(db::jet::likeLiteral(testo) + "*"));
}

// Looks at the two ends only, limits included: between 10 and 12 March, a period from 9 to 11
// March is found, one from 9 to 13 March is not.
void traDate(Interrogazione& q, text::Date da, text::Date a) {
    q.sql += " AND (Da BETWEEN ? AND ? OR A BETWEEN ? AND ?)";
    q.valori.insert(q.valori.end(), {data(da), data(a), data(da), data(a)});
}

} // namespace

Interrogazione QueryElenco(const FiltriElenco& f) {
    Interrogazione q{kColonneElenco + aperti(), {}};
    // Returns before the other filters, so dates, company and room have no effect once a number is
    // typed; text without a leading number asks for booking 0.
    if (!f.prenotazione.empty()) {
        q.sql += " AND P.Progr = ?";
        q.valori.push_back(progr(numeroIniziale(f.prenotazione)));
        return q;
    }
    const text::Date fine = fineElenco(f.a);
    if (f.dal && f.al) {
        traDate(q, f.da, fine);
    } else if (f.dal) {
        // A single ticked date is a strict limit, while the two together include their ends.
        q.sql += " AND (Da > ? OR A > ?)";
        q.valori.insert(q.valori.end(), {data(f.da), data(f.da)});
    } else if (f.al) {
        q.sql += " AND (Da < ? OR A < ?)";
        q.valori.insert(q.valori.end(), {data(fine), data(fine)});
    }
    iniziaCon(q, "Denominazione", f.ditta);
    iniziaCon(q, "Sala", f.sala);
    return q;
}

// Uses both dates whether ticked or not, and leaves out number, company and room.
Interrogazione QueryElencoDate(const FiltriElenco& f) {
    Interrogazione q{kColonneElenco + aperti(), {}};
    traDate(q, f.da, fineElenco(f.a));
    return q;
}

// The join runs through Servizi, so a period without services gives no row. The ticks and the
// booking number are not consulted.
Interrogazione QueryStampaElenco(const FiltriElenco& f) {
    Interrogazione q{"SELECT * FROM Prenotazioni AS P, Periodi AS pe, Servizi WHERE Servizi.NP = pe.NP AND "
                     "Servizi.Progr = pe.Progr AND pe.Progr = P.Progr AND " +
                         aperti(),
                     {}};
    traDate(q, f.da, f.a);
    iniziaCon(q, "Denominazione", f.ditta);
    iniziaCon(q, "Sala", f.sala);
    // StampaPrenotazione needs the rows of one booking, and within it of one period, next to each
    // other.
    q.sql += " ORDER BY P.Progr, pe.NP, Servizi.ns";
    return q;
}

} // namespace hallplanner
