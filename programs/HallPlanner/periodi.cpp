/*
 * Reads and writes periods, rooms, services and equipment for the forms, which pass in the
 * database, plain structures and, where the clerk has to decide, the question as a function.
 * RegistraPeriodo and AggiungiServizioDisponibile test for room or stock inside the transaction
 * that writes. SalvaSala and SalvaRisorsa ask first and then look the row up again inside theirs.
 * A record shown earlier is compared through LoadedRecord before it is overwritten. The readers of
 * typed text return nothing on unusable input, leaving the message to the caller. SaleLibere and
 * QuantitaLibera judge overlap alike: closed periods do not count, and touching ends do.
 */
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/transazione.h"

#include "archives/hall_planner.h"
#include "platform/db/error.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/errors.h"
#include "platform/text/vb.h"

#include <cmath>
#include <set>

namespace hallplanner {
namespace {

namespace H = archives::SaleCongressi;
using db::Value;

// A date reaches the database as a typed value built from its serial number, so no regional date
// text enters a query.
Value data(text::Date d) { return Value::date(d.serial()); }

// Null and empty text come out the same, so a caller cannot tell a missing text from a blank one.
std::string testo(const Value& v) { return v.isNull() ? std::string() : v.toText(); }

// Val of the text, nothing when it is below 0 or beyond an Integer.
std::optional<std::int16_t> intero(std::string_view t) {
    double v = 0;
    try {
        v = text::Val(t);
    } catch (const text::OverflowError&) {
        return std::nullopt;
    }
    // Cutting the fraction before the range test decides the edges: -0.5 becomes 0 and passes,
    // 32767.9 becomes 32767, and 32768 gives nothing. The test has to precede the cast, because
    // converting a double outside the target range is undefined.
    v = std::trunc(v);
    if (v < 0 || v > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(v);
}

// The recordset must stand on a row. A Null Importo leaves the amount as Voce initialises it.
Voce leggiVoce(db::Recordset& rs) {
    Voce v;
    v.Codice = rs.value("Codice").toLong();
    v.Descrizione = testo(rs.value("Descrizione"));
    if (!rs.value("Importo").isNull()) v.Importo = rs.value("Importo").toCurrency();
    return v;
}

std::string troppoLungo(std::string_view campo, size_t misura) {
    return "Il campo " + std::string(campo) + " accetta al massimo " + std::to_string(misura) + " caratteri.";
}

} // namespace

std::optional<text::Date> leggiDataOra(std::string_view t) {
    if (text::Trim(t).empty()) return std::nullopt;
    return text::parseRegional(std::string(t) + " ");
}

bool giornoIntero(text::Date da, text::Date a) { return da == a && da.timeFraction() == 0; }

// Walks the used numbers in ascending order and stops at the first gap. With 1, 2 and 4 stored,
// atteso goes 1, 2, 3, then 4 is greater than 3 and the loop ends, giving 3. Without the order by,
// an early high number would end the walk too soon. A booking with no periods gives 1.
std::int16_t prossimoNP(db::Database& db, std::int32_t progr) {
    db::Recordset rs = db.openRecordset("select NP from Periodi where Progr = ? order by NP", db::RecordsetType::Snapshot,
                                        {Value::longValue(progr)});
    std::int32_t atteso = 1;
    for (; !rs.eof(); rs.moveNext()) {
        const std::int32_t np = rs.value("NP").toLong();
        if (np > atteso) break;
        if (np == atteso) ++atteso;
    }
    // atteso is 32 bits wide so that it can pass 32767: a booking using every number from 1 to
    // 32767 ends in this error, not in a wrapped number.
    if (atteso > INT16_MAX) throw db::Error(db::err::kOverflow, "Overflow: la prenotazione ha già tutti i periodi");
    return static_cast<std::int16_t>(atteso);
}

std::optional<std::int16_t> leggiIntero(std::string_view t) { return intero(t); }

// PrenotaForm and RegistraPeriodo both build their LoadedRecord on this query, so these six
// columns are what a later comparison covers. The column list in PrenotaForm::leggiPeriodi is the
// same and has to change together with this one.
framework::RecordQuery queryPeriodo(std::int32_t progr, std::int16_t np) {
    return {"select Da, A, Sala, Note, NP, Persone from Periodi where Progr = ? and NP = ?",
            {Value::longValue(progr), Value::integer(np)}};
}

// The steps run in a fixed order inside one transaction: the shown record is compared, the room is
// tested, the number is settled, then the row is written. A taken room returns before a recordset
// is opened for writing.
std::optional<std::int16_t> RegistraPeriodo(db::Database& db, const DatiPeriodo& p, std::optional<std::int16_t> cambia,
                                            framework::LoadedRecord* caricato) {
    return inTransazione(db, [&]() -> std::optional<std::int16_t> {
        if (cambia && caricato)
            caricato->require(db, "il periodo " + std::to_string(*cambia) + " della prenotazione n. " +
                                      std::to_string(p.Progr));
        std::optional<Periodo> escluso;
        // The period under change is left out of the room test, or its own old span would block
        // it: moving 10:00-12:00 to 11:00-13:00 in the same room overlaps itself.
        if (cambia) escluso = Periodo{p.Progr, *cambia};
        if (!SalaLibera(db, p.Da, p.A, p.Sala, escluso)) return std::nullopt;
        // The number for a new period is worked out inside the transaction, next to the insert
        // that uses it, and not earlier by the form.
        const std::int16_t np = cambia ? *cambia : prossimoNP(db, p.Progr);
        db::Recordset rs = cambia ? db.openRecordset("select * from Periodi where Progr = ? and NP = ?",
                                                     db::RecordsetType::Dynaset,
                                                     {Value::longValue(p.Progr), Value::integer(np)})
                                  : db.openRecordset(H::Periodi::kTable);
        if (cambia) {
            if (rs.eof()) throw db::Error(db::err::kNoCurrentRecord, "Il periodo non esiste più");
            rs.edit();
        } else {
            rs.addNew();
        }
        rs[H::Periodi::Progr] = Value::longValue(p.Progr);
        rs[H::Periodi::NP] = Value::integer(np);
        rs[H::Periodi::Da] = data(p.Da);
        rs[H::Periodi::A] = data(p.A);
        rs[H::Periodi::Persone] = Value::integer(p.Persone);
        rs[H::Periodi::Sala] = Value(p.Sala);
        rs[H::Periodi::Note] = Value(p.Note);
        // The layer gives a Boolean no default: a new period is open and not selected.
        if (!cambia) {
            rs[H::Periodi::Chiuso] = Value::boolean(false);
            rs[H::Periodi::SelBy] = Value::integer(0);
        }
        rs.update();
        // Taking the row as just written lets the same form change the period again: the next
        // comparison runs against these values and not against those first shown.
        if (caricato) *caricato = framework::LoadedRecord(db, queryPeriodo(p.Progr, np));
        return np;
    });
}

void EliminaPeriodo(db::Database& db, std::int32_t progr, std::int16_t np) {
    db.execute("delete from Periodi where Progr = ? and NP = ?", {Value::longValue(progr), Value::integer(np)});
}

// Three tests find a period that meets the span: it starts within it, it ends within it, or it
// contains the span's start. The third is needed for a period that encloses the span: 9:00-18:00
// against 10:00-12:00 fails the first two, yet 10:00 lies inside it. Between includes its ends, so
// a period ending at 12:00 still blocks a span starting at 12:00.
std::vector<SalaDisponibile> SaleLibere(db::Database& db, text::Date da, text::Date a) {
    const Value S = data(da), E = data(a);
    db::Recordset rs = db.openRecordset(
        "select * from Sale where Sala not in (select Sala from Periodi where (Chiuso = False or Chiuso Is Null) and "
        "(Da between ? and ? or A between ? and ? or ? between Da and A))",
        db::RecordsetType::Snapshot, {S, E, S, E, S});
    std::vector<SalaDisponibile> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.value("Posti").isNull() ? 0 : rs.value("Posti").toLong(), testo(rs.value("Sala")),
                       testo(rs.value("Descrizione"))});
    return out;
}

// A fraction is dropped, so "12.7" looks for item 12, and text without a number looks for code 0.
// The range test comes before the cast to 32 bits, where a larger value would be undefined.
std::optional<Voce> voceDaCodice(db::Database& voci, std::string_view codice) {
    double v = 0;
    try {
        v = std::trunc(text::Val(codice));
    } catch (const text::OverflowError&) {
        return std::nullopt;
    }
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    db::Recordset rs = voci.openRecordset("select * from VociFattura where Codice = ?", db::RecordsetType::Snapshot,
                                          {Value::longValue(static_cast<std::int32_t>(v))});
    if (rs.eof()) return std::nullopt;
    return leggiVoce(rs);
}

// Empty text is turned away first, because the pattern would then be a lone star and match the
// first item in the list.
std::optional<Voce> voceDaInizio(db::Database& voci, std::string_view t) {
    if (t.empty()) return std::nullopt;
    db::Recordset rs = voci.openRecordset("select * from VociFattura where Descrizione like ? order by Descrizione",
                                          db::RecordsetType::Snapshot,
                                          {Value(db::jet::likeLiteral(t) + "*")});
    if (rs.eof()) return std::nullopt;
    return leggiVoce(rs);
}

std::vector<Voce> tutteLeVoci(db::Database& voci) {
    std::vector<Voce> out;
    for (db::Recordset rs = voci.openRecordset("select * from VociFattura order by Descrizione",
                                               db::RecordsetType::Snapshot);
         !rs.eof(); rs.moveNext())
        out.push_back(leggiVoce(rs));
    return out;
}

// One query brings the stock and the sum of the quantities held. The seven parameters follow the
// order of the question marks: the item, the span ends as the overlap tests need them, then the
// item again for Risorse. A changed condition means a changed list.
std::optional<long> QuantitaLibera(db::Database& db, std::int32_t codice, text::Date da, text::Date a) {
    const Value S = data(da), E = data(a), C = Value::longValue(codice);
    db::Recordset rs = db.openRecordset(
        "select Numero, (select Sum(S.Quantità) from Servizi as S, Periodi as P, Prenotazioni as B where "
        "S.Voce = ? and S.Progr = P.Progr and S.NP = P.NP and B.Progr = P.Progr and "
        "(P.Chiuso = False or P.Chiuso Is Null) and (B.Chiusa = False or B.Chiusa Is Null) and "
        "(P.Da between ? and ? or P.A between ? and ? or ? between P.Da and P.A)) as Q "
        "from Risorse where Codice = ?",
        db::RecordsetType::Snapshot, {C, S, E, S, E, S, C});
    if (rs.eof()) return std::nullopt;
    const long n = rs.value("Numero").isNull() ? 0 : rs.value("Numero").toLong();
    const Value& q = rs.value("Q");
    // A Null sum means that no service holds the item, so the whole stock is free. With 10 in
    // stock and 4 held the result is 6; with 13 held it is -3, which avvisoDisponibilita reports
    // as an excess of 3.
    return q.isNull() ? n : n - static_cast<long>(q.toDouble());
}

// A negative libera is tested first, since the stock is then exceeded before this request. With 5
// free, a request for 8 gives 5 - 8 = -3 and the second question; a request for 5 gives 0 and no
// question.
std::string avvisoDisponibilita(long libera, long richiesta, std::string_view descrizione, text::Date da,
                                text::Date a) {
    const std::string d(descrizione), s = text::regionalText(da), e = text::regionalText(a);
    if (libera < 0)
        return "Nel periodo dal " + s + " al " + e + " sono già stati prenotati " + std::to_string(-libera) + " " + d +
               " oltre la normale disponibilità. Continuare ugualmente ?";
    if (libera - richiesta < 0)
        return "Sono disponibili solamente " + std::to_string(libera) + " " + d + " nel periodo dal " + s + " al " + e +
               ". Continuare ugualmente ?";
    return {};
}

std::optional<std::int16_t> leggiQuantita(std::string_view t) {
    std::optional<std::int16_t> q = intero(t);
    if (q && *q == 0) q = 1;
    return q;
}

// The leading zero lets an empty field read as "0", a price of nothing, and does not alter a plain
// amount: "12" becomes "012".
std::optional<text::Currency> leggiPrezzo(std::string_view t) {
    try {
        return text::CCur("0" + std::string(text::Trim(t)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Returns at the first text that is too long, so a message names one field. AggiungiServizio does
// not measure the texts itself: the check belongs before it.
std::string servizioTroppoLungo(const DatiServizio& s) {
    if (s.Descrizione.size() > 40) return troppoLungo("descrizione", 40);
    if (s.Note.size() > static_cast<size_t>(H::kTestoSenzaMisura)) return troppoLungo("note", H::kTestoSenzaMisura);
    return {};
}

void AggiungiServizio(db::Database& db, const DatiServizio& s) {
    db::Recordset rs = db.openRecordset(H::Servizi::kTable);
    rs.addNew();
    rs[H::Servizi::Progr] = Value::longValue(s.Progr);
    rs[H::Servizi::NP] = Value::integer(s.NP);
    rs[H::Servizi::Voce] = Value::longValue(s.Voce);
    rs[H::Servizi::Descrizione] = Value(s.Descrizione);
    rs[H::Servizi::Quantità] = Value::integer(s.Quantita);
    rs[H::Servizi::Prezzo] = Value::currency(s.Prezzo);
    // Set outright, because the database layer gives a Boolean no default.
    rs[H::Servizi::Fatturato] = Value::boolean(false);
    rs[H::Servizi::Note] = Value(s.Note);
    rs.update();
}

// Repeats the stock test beside the write, as the figure the clerk saw may be old. With 3 units
// free and 4 asked for, 3 - 4 is below 0 and nothing is added. An item that is no equipment has no
// figure and is added without a test, as is one the clerk accepted through oltre.
bool AggiungiServizioDisponibile(db::Database& db, const DatiServizio& s, text::Date da, text::Date a, bool oltre) {
    return inTransazione(db, [&] {
        if (!oltre) {
            const std::optional<long> libera = QuantitaLibera(db, s.Voce, da, a);
            if (libera && *libera - s.Quantita < 0) return false;
        }
        AggiungiServizio(db, s);
        return true;
    });
}

void EliminaServizio(db::Database& db, std::int32_t ns) {
    db.execute("delete from Servizi where ns = ?", {Value::longValue(ns)});
}

std::string salaTroppoLunga(const DatiSala& s) {
    if (s.Sala.size() > 6) return troppoLungo("sala", 6);
    if (s.SalaRif.size() > 6) return troppoLungo("sala di appartenenza", 6);
    if (s.Descrizione.size() > static_cast<size_t>(H::kTestoSenzaMisura))
        return troppoLungo("descrizione", H::kTestoSenzaMisura);
    return {};
}

framework::RecordQuery querySala(std::string_view sala, std::string_view salaRif) {
    return {"select SalaRif, Sala, Posti, Descrizione from Sale where Sala = ? and SalaRif = ?",
            {Value(std::string(sala)), Value(std::string(salaRif))}};
}

// The question is asked before the transaction starts, so no dialog waits while the write holds
// its lock. The shown record is compared just when it has the key being saved; a different code or
// SalaRif typed over it leads to another row, which caricata does not describe.
bool SalvaSala(db::Database& db, const DatiSala& s, const std::function<ui::Answer(const std::string&)>& sovrascrivere,
               const framework::LoadedRecord& caricata) {
    const bool esiste = !db.openRecordset(querySala(s.Sala, s.SalaRif).sql, db::RecordsetType::Snapshot,
                                          querySala(s.Sala, s.SalaRif).params)
                             .eof();
    if (esiste && sovrascrivere("Sovrascrivere i dati della sala " + s.Sala + " già esistente ?") != ui::Answer::Yes)
        return false;
    return inTransazione(db, [&] {
        // The room shown in the fields, read again under the write's lock.
        if (caricata.isFor(querySala(s.Sala, s.SalaRif))) caricata.require(db, "la sala " + s.Sala);
        db::Recordset rs = db.openRecordset("select * from Sale where Sala = ? and SalaRif = ?",
                                            db::RecordsetType::Dynaset, {Value(s.Sala), Value(s.SalaRif)});
        // Looked up again and not taken from esiste, because the row may have come or gone while
        // the question was open.
        if (rs.eof()) {
            rs = db.openRecordset(H::Sale::kTable);
            rs.addNew();
        } else {
            rs.edit();
        }
        rs[H::Sale::Sala] = Value(s.Sala);
        rs[H::Sale::Descrizione] = Value(s.Descrizione);
        rs[H::Sale::Posti] = Value::longValue(s.Posti);
        rs[H::Sale::SalaRif] = Value(s.SalaRif);
        rs.update();
        return true;
    });
}

// Open periods are looked up by room code alone, whatever the salaRif, so one of them keeps every
// row with that code. The clerk is asked just when no open period stands in the way.
EsitoEliminaSala EliminaSala(db::Database& db, std::string_view sala, std::string_view salaRif,
                             const std::function<ui::Answer()>& conferma) {
    db::Recordset aperti =
        db.openRecordset("select * from Periodi where (Chiuso = False or Chiuso Is Null) and Sala = ?",
                         db::RecordsetType::Snapshot, {Value(std::string(sala))});
    if (!aperti.eof()) return EsitoEliminaSala::Prenotata;
    if (conferma() != ui::Answer::Yes) return EsitoEliminaSala::Annullata;
    db.execute("delete from Sale where Sala = ? and SalaRif = ?", {Value(std::string(sala)), Value(std::string(salaRif))});
    return EsitoEliminaSala::Eliminata;
}

std::string risorsaTroppoLunga(const DatiRisorsa& r) {
    if (r.Descrizione.size() > 40) return troppoLungo("descrizione", 40);
    if (r.Note.size() > static_cast<size_t>(H::kTestoSenzaMisura)) return troppoLungo("note", H::kTestoSenzaMisura);
    return {};
}

framework::RecordQuery queryRisorsa(std::int32_t codice) {
    return {"select Codice, Descrizione, Numero, Note from Risorse where Codice = ?", {Value::longValue(codice)}};
}

// Follows the same order as SalvaSala: existence, question, then comparison and write in one
// transaction. Codice is the whole key here, so a changed code adds or rewrites another article.
bool SalvaRisorsa(db::Database& db, const DatiRisorsa& r, const std::function<ui::Answer()>& aggiornare,
                  const framework::LoadedRecord& caricata) {
    const bool esiste =
        !db.openRecordset(queryRisorsa(r.Codice).sql, db::RecordsetType::Snapshot, queryRisorsa(r.Codice).params).eof();
    if (esiste && aggiornare() != ui::Answer::Yes) return false;
    return inTransazione(db, [&] {
        if (caricata.isFor(queryRisorsa(r.Codice)))
            caricata.require(db, "l'articolo " + std::to_string(r.Codice) + " delle attrezzature");
        db::Recordset rs = db.openRecordset("select * from Risorse where Codice = ?", db::RecordsetType::Dynaset,
                                            {Value::longValue(r.Codice)});
        if (rs.eof()) {
            rs = db.openRecordset(H::Risorse::kTable);
            rs.addNew();
        } else {
            rs.edit();
        }
        rs[H::Risorse::Codice] = Value::longValue(r.Codice);
        rs[H::Risorse::Descrizione] = Value(r.Descrizione);
        rs[H::Risorse::Numero] = Value::integer(r.Numero);
        rs[H::Risorse::Note] = Value(r.Note);
        rs.update();
        return true;
    });
}

void EliminaRisorsa(db::Database& db, std::int32_t codice) {
    db.execute("delete from Risorse where Codice = ?", {Value::longValue(codice)});
}

} // namespace hallplanner
