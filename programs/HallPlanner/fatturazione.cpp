/*
 * Moves a booking's services into its account and passes that account to the outside invoicing
 * archives. InserisciNelConto copies a service to Addebiti and marks it billed, and TogliDalConto
 * reverses that. Fatturazione then hands all the booking's charges over and marks them, after
 * which Ritira takes them back or Registra clears them and, with no service left to bill, closes
 * the booking. The planner database holds the state between these steps: Fatturato on Servizi and
 * Addebiti, Chiuso on Periodi, and the outside number in ContiEsterni.
 */
#include "programs/HallPlanner/fatturazione.h"

#include "programs/HallPlanner/transazione.h"

#include "archives/definitions.h"
#include "archives/hall_planner.h"
#include "archives/outside_handover.h"
#include "archives/rules.h"
#include "platform/files/windows_path.h"
#include "platform/shell/program_folder.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <array>
#include <exception>

namespace hallplanner {

namespace {

namespace A = archives;

// A Boolean the engine left empty reads as false, as a new row does.
constexpr const char kPeriodoAperto[] = "(Chiuso = False OR Chiuso Is Null)";
constexpr const char kNonFatturato[] = "(Fatturato = False OR Fatturato Is Null)";

db::Value progrValue(std::int32_t progr) { return db::Value::longValue(progr); }

// Null becomes an empty string, so text fields can be read without a test at each place.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The order by NP matters beyond display: salaDaiPeriodi takes the first row, so the room comes
// from the open period with the lowest NP.
std::string periodiAperti(std::int32_t progr) {
    return std::string("SELECT * FROM Periodi WHERE ") + kPeriodoAperto + " AND Progr = " + std::to_string(progr) +
           " ORDER BY NP";
}

// A holder from the current row of `rs`, its fields named in OutsideHolder's order; a missing
// name gives one blank.
A::OutsideHolder dalla(db::Recordset& rs, const std::array<const char*, 8>& nomi) {
    // A null entry in nomi stands for a column the table lacks and yields one blank, while a
    // column that is there but Null yields an empty string. The code at index 0 is read directly,
    // so its name must always be given.
    auto campo = [&](size_t i) { return nomi[i] ? testo(rs.value(nomi[i])) : std::string(" "); };
    A::OutsideHolder h;
    h.CodiceDittaAbituale = static_cast<std::int32_t>(rs.value(nomi[0]).toLong());
    h.RagioneSociale = campo(1);
    h.Indirizzo = campo(2);
    h.CAP = campo(3);
    h.Località = campo(4);
    h.Provincia = campo(5);
    h.PartitaIVA = campo(6);
    h.CodiceFiscale = campo(7);
    return h;
}

// The holder of the card, from the usual companies or else from the booking itself; none
// when neither has the company.
std::optional<A::OutsideHolder> intestataria(db::Database& db, std::int32_t progr, const DittaConto& ditta,
                                             const std::filesystem::path& archivi) {
    {
        // The usual companies come first, so their address and tax data win over what was typed in
        // the booking. The inner block closes this database before the booking is searched.
        db::Database abituali = db::Database::open(A::file::DitteAbituali, archivi, true);
        db::Recordset rs = abituali.openRecordset("SELECT * FROM DitteAbituali WHERE Codice = ?",
                                                  db::RecordsetType::Snapshot,
                                                  {db::Value::longValue(ditta.CodiceDittaConto)});
        if (!rs.eof())
            return dalla(rs, {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "PartitaIva",
                              "CodiceFiscale"});
    }
    // Both the company code and Progr must match: a booking whose company code differs from the
    // one in ditta gives no holder, and Fatturazione then stops with a message.
    db::Recordset rs = db.openRecordset("SELECT * FROM Prenotazioni WHERE CodiceAbituale = ? AND Progr = ?",
                                        db::RecordsetType::Snapshot,
                                        {db::Value::longValue(ditta.CodiceDittaConto), progrValue(progr)});
    if (rs.eof()) return std::nullopt;
    // The booking has no fiscal code.
    return dalla(rs, {"CodiceAbituale", "Denominazione", "Indirizzo", "CAP", "Località", "Provincia", "PIVA", nullptr});
}

namespace CE = archives::SaleCongressi::ContiEsterni;

// A planner database made before the hand-over kept its outside numbers gains their table; two
// stations making it at once are both served by the one made.
void assicuraContiEsterni(db::Database& db) {
    if (db.hasTable(CE::kTable)) return;
    try {
        db.createTable(CE::def());
    } catch (const db::Error& e) {
        // A failed creation is forgiven only when the table now exists, which means another
        // station made it between the test above and this call. Any other failure goes on to the
        // caller.
        if (!db.hasTable(CE::kTable)) throw;
    }
}

// True when at least one row of an outside archive matches. The database is opened for this one
// question and closed on return.
bool apertiEsterni(const std::filesystem::path& archivi, const char* file, const std::string& sql,
                   const std::vector<db::Value>& valori) {
    db::Database d = db::Database::open(file, archivi, true);
    return !d.openRecordset(sql, db::RecordsetType::Snapshot, valori).eof();
}

// The hand-over marks the charges it wrote to the outside account, in its own transaction, so
// that the form knows it is written whenever it opens again.
constexpr const char kConsegnato[] = "N";
// The same blank that InserisciNelConto writes in a new charge, so a withdrawn charge looks like
// one that was not handed over.
constexpr const char kNonConsegnato[] = " ";

// The room for the booking as a whole: that of its first open period, or kSalaSenzaPeriodo when no
// period is open.
std::string salaDaiPeriodi(db::Database& db, std::int32_t progr) {
    db::Recordset rs = db.openRecordset(periodiAperti(progr), db::RecordsetType::Snapshot);
    return rs.eof() ? std::string(kSalaSenzaPeriodo) : testo(rs.value("Sala"));
}

} // namespace

// Builds the choices for the account: the whole booking first, then one entry for each open
// period, with the latest end date among them. With no open period only the first entry remains
// and FinePeriodi is the zero date.
PeriodiConto PeriodiAperti(db::Database& db, std::int32_t progr) {
    PeriodiConto p;
    p.voci.push_back({kTuttaLaPrenotazione, kTutta});
    text::Date fine;  // the zero date
    db::Recordset rs = db.openRecordset(periodiAperti(progr), db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        const text::Date da = text::Date::fromSerial(rs.value("Da").toDouble());
        const text::Date a = text::Date::fromSerial(rs.value("A").toDouble());
        const std::int32_t np = static_cast<std::int32_t>(rs.value("NP").toLong());
        p.voci.push_back({"(Periodo " + std::to_string(np) + ") Sala " + testo(rs.value("Sala")) + " dal " +
                              text::regionalText(da) + " al " + text::regionalText(a),
                          np});
        // Periods are ordered by NP, not by date, so the latest end has to be searched for: ends
        // on the 10th, 14th and 12th give the 14th.
        if (a.serial() > fine.serial()) fine = a;
    }
    // Two entries mean a single open period, where choosing it or the whole booking would be the
    // same. One entry is kept, with the text of the whole booking and the number of the period:
    // {kTutta, 3} becomes just {3}.
    if (p.voci.size() == 2) {
        p.voci[0].np = p.voci[1].np;
        p.voci.pop_back();
    }
    // The time of day is dropped only here, after the comparisons, so the result is a plain date.
    p.FinePeriodi = fine.datePart();
    return p;
}

// A Progr without a booking gives a DittaConto as constructed, with no message.
DittaConto LeggiDitta(db::Database& db, std::int32_t progr) {
    DittaConto d;
    db::Recordset rs = db.openRecordset("SELECT * FROM Prenotazioni WHERE Progr = ?", db::RecordsetType::Snapshot,
                                        {progrValue(progr)});
    if (!rs.eof()) {
        d.CodiceDittaConto = static_cast<std::int32_t>(rs.value("CodiceAbituale").toLong());
        d.DittaConto = testo(rs.value("Denominazione"));
    }
    return d;
}

// Lists the services still to bill. For booking 12 and period 2 the conditions are Progr = 12 AND
// NP = 2 plus the unbilled test; with kTutta the NP condition is left out and every period's
// services appear. InserisciNelConto reads ns from the row it is given, so that column must stay
// in the list.
std::string QueryServizi(std::int32_t progr, std::int32_t np) {
    std::string sql = "SELECT NP, Voce, Descrizione, Quantità, Prezzo, Note, ns FROM Servizi WHERE Progr = " +
                      std::to_string(progr);
    if (np != kTutta) sql += " AND NP = " + std::to_string(np);
    return sql + " AND " + kNonFatturato + " ORDER BY NP, ns";
}

// CodiceCliente in the planner's Addebiti holds the booking's Progr, not a company code.
// TogliDalConto needs VoceAddebito and ns to find the service again, so a recordset built on this
// query must keep both.
std::string QueryConto(std::int32_t progr) {
    return "SELECT DataAddebito, Descrizione, Importo, Quantità, VoceAddebito, ns FROM Addebiti WHERE CodiceCliente = " +
           std::to_string(progr);
}

text::Date DataProposta(db::Database& db, std::int32_t progr, bool unSoloPeriodo, text::Date FinePeriodi,
                        std::int16_t NPCorrente) {
    // FinePeriodi is the answer for the whole booking, and also the fallback below when the chosen
    // period is closed or missing. Otherwise the chosen period's own end date is proposed, without
    // its time.
    if (!unSoloPeriodo) return FinePeriodi;
    db::Recordset rs = db.openRecordset(std::string("SELECT A FROM Periodi WHERE ") + kPeriodoAperto +
                                            " AND Progr = ? AND NP = ?",
                                        db::RecordsetType::Snapshot, {progrValue(progr), db::Value::integer(NPCorrente)});
    if (rs.eof()) return FinePeriodi;
    return text::Date::fromSerial(rs.value("A").toDouble()).datePart();
}

// The room of one open period. A closed or missing period shows a message and gives an empty
// string, so the caller can't tell it from a period whose Sala is Null.
std::string SalaPeriodo(db::Database& db, std::int32_t progr, std::int32_t np) {
    db::Recordset rs = db.openRecordset(std::string("SELECT Sala FROM Periodi WHERE ") + kPeriodoAperto +
                                            " AND Progr = ? AND NP = ?",
                                        db::RecordsetType::Snapshot, {progrValue(progr), db::Value::longValue(np)});
    if (rs.eof()) {
        ui::dialogs().message("Periodo non associato a nessuna sala !");
        return "";
    }
    return testo(rs.value("Sala"));
}

// Copies one service into Addebiti and marks it billed, both in one transaction, so that a service
// can't be charged without being marked. It returns false when the service has gone or is already
// billed.
bool InserisciNelConto(db::Database& db, std::int32_t progr, db::Recordset& servizi, text::Date data) {
    // Only ns is trusted from the caller's row, which may be older than the table; everything else
    // is read again from Servizi.
    const std::int32_t ns = static_cast<std::int32_t>(servizi.value("ns").toLong());
    std::optional<std::int32_t> np;
    {
        db::Recordset s = db.openRecordset("SELECT NP FROM Servizi WHERE ns = ?", db::RecordsetType::Snapshot,
                                           {db::Value::longValue(ns)});
        if (s.eof()) return false;
        np = static_cast<std::int32_t>(s.value("NP").toLong());
    }
    // The room is looked up before the transaction starts, because SalaPeriodo may show a message
    // and the write lock shouldn't wait for the clerk.
    const std::string sala = SalaPeriodo(db, progr, *np);
    return inTransazione(db, [&] {
        // Read again under the write's lock: another station may have billed it meanwhile.
        db::Recordset s = db.openRecordset(std::string("SELECT * FROM Servizi WHERE ns = ? AND ") + kNonFatturato,
                                           db::RecordsetType::Dynaset, {db::Value::longValue(ns)});
        if (s.eof()) return false;
        const db::Value voce = s.value("Voce");
        const db::Value quantità = s.value("Quantità");
        const text::Currency prezzo = s.value("Prezzo").isNull() ? text::Currency() : s.value("Prezzo").toCurrency();
        // A Null quantity counts as zero in the amount, while the charge's own Quantità stays
        // Null.
        const std::int64_t q = quantità.isNull() ? 0 : quantità.toLong();
        db::Recordset a = db.openRecordset(archives::SaleCongressi::Addebiti::kTable);
        a.addNew();
        // The charge carries the service's ns, the link TogliDalConto follows to unmark the right
        // service.
        a["ns"] = db::Value::longValue(ns);
        a["NumeroHotel"] = db::Value::integer(1);
        a["CodiceCliente"] = progrValue(progr);
        a["NumeroCamera"] = db::Value(sala);
        // Dates in Addebiti are yyyymmdd text, so 5 March 2024 is stored as 20240305.
        a["DataAddebito"] = db::Value(text::toYyyymmdd(data));
        a["NumeroConto"] = db::Value::integer(1);
        a["VoceFattura"] = voce;
        a["VoceAddebito"] = voce;
        a["Descrizione"] = s.value("Descrizione");
        // Importo is the total and Unitario the single price: 12.50 for a quantity of 3 gives
        // 37.50 and 12.50.
        a["Importo"] = db::Value(prezzo * q);
        a["Unitario"] = db::Value(prezzo);
        a["Quantità"] = quantità;
        a["Fatturato"] = db::Value(" ");
        a["DataFattura"] = db::Value(" ");
        a.update();
        s.edit();
        s["Fatturato"] = db::Value::boolean(true);
        s.update();
        return true;
    });
}

// Deletes the current row of conto and makes its service billable again in the same transaction.
// The result tells whether the service was found; when it was not, a message is shown and the
// charge is removed all the same.
bool TogliDalConto(db::Database& db, db::Recordset& conto) {
    db::Recordset s = db.openRecordset("SELECT * FROM Servizi WHERE Voce = ? AND ns = ?", db::RecordsetType::Dynaset,
                                       {conto.value("VoceAddebito"), conto.value("ns")});
    const bool trovato = !s.eof();
    // Shown before the transaction begins, so no lock is held while the message is open.
    if (!trovato) ui::dialogs().message("Errore !");
    inTransazione(db, [&] {
        if (trovato) {
            s.edit();
            s["Fatturato"] = db::Value::boolean(false);
            s.update();
        }
        conto.remove();
    });
    return trovato;
}

// The number the booking has in the outside archives. It is the booking's own Progr unless the
// hand-over had to give another, since only a different number is stored. Queries on the outside
// archives must use this number, while those on the planner's Addebiti use Progr.
std::int32_t NumeroEsterno(db::Database& db, std::int32_t progr) {
    if (!db.hasTable(CE::kTable)) return progr;
    db::Recordset rs = db.openRecordset("SELECT NumeroProgressivo FROM ContiEsterni WHERE Progr = ?",
                                        db::RecordsetType::Snapshot, {progrValue(progr)});
    if (rs.eof() || rs.value(CE::NumeroProgressivo).isNull()) return progr;
    return static_cast<std::int32_t>(rs.value(CE::NumeroProgressivo).toLong());
}

Luoghi LuoghiDi(const Avvio& avvio) {
    return {files::filePath(avvio.CartellaArchivi), shell::programFolder(kSezione)};
}

// Hands every charge of the booking to the outside account and returns the room used. It returns
// nothing, after a message, when there are no charges, the company isn't found, the hand-over
// fails or the room is already being invoiced.
std::optional<std::string> Fatturazione(db::Database& db, std::int32_t progr, const DittaConto& ditta,
                                        const Luoghi& luoghi) {
    A::NumberedHandOver h;
    {
        db::Recordset rs = db.openRecordset("SELECT * FROM Addebiti WHERE CodiceCliente = ?",
                                            db::RecordsetType::Snapshot, {progrValue(progr)});
        for (; !rs.eof(); rs.moveNext()) {
            A::OutsideCharge c;
            c.DataAddebito = testo(rs.value("DataAddebito"));
            c.Voce = static_cast<std::int16_t>(rs.value("VoceAddebito").toLong());
            c.Descrizione = testo(rs.value("Descrizione"));
            // Null amounts pass as zero.
            c.Importo = rs.value("Importo").isNull() ? text::Currency() : rs.value("Importo").toCurrency();
            c.Unitario = rs.value("Unitario").isNull() ? text::Currency() : rs.value("Unitario").toCurrency();
            c.Quantità = static_cast<std::int16_t>(rs.value("Quantità").toLong());
            h.charges.push_back({testo(rs.value("NumeroCamera")), c});
        }
    }
    if (h.charges.empty()) {
        ui::dialogs().message("Spostare gli addebiti nel conto con il pulsante 'Inserisci nel conto'",
                              "NESSUN ADDEBITO NEL CONTO");
        return std::nullopt;
    }
    h.room = salaDaiPeriodi(db, progr);
    std::optional<A::OutsideHolder> holder = intestataria(db, progr, ditta, luoghi.archivi);
    if (!holder) {
        ui::dialogs().message("Non trovo i dati della ditta nè tra gli abituali nè tra i dati della prenotazione. "
                              "Controllare i dati della prenotazione ed eventualmente inserire la ditta tra gli "
                              "abituali !",
                              "IMPOSSIBILE CONTINUARE");
        return std::nullopt;
    }
    h.holder = *holder;
    // The table must exist before the hand-over, because the record function below deletes from it
    // even when no number has to be kept.
    assicuraContiEsterni(db);
    h.number = NumeroEsterno(db, progr);
    // The number the card got goes with the booking in the hand-over's own transaction.
    h.recordArchive = db.path();
    // It works on the database it is passed, not on the outer db, so that its writes belong to the
    // hand-over's transaction. progr is captured by value.
    h.record = [progr](db::Database& d, std::int32_t numero) {
        // Deleting first makes a repeated hand-over replace the old number. If booking 40 gets
        // number 57, the row (40, 57) is stored; if it later gets 40, no row remains and
        // NumeroEsterno falls back to 40.
        d.execute("DELETE FROM ContiEsterni WHERE Progr = ?", {progrValue(progr)});
        if (numero != progr)
            d.execute("INSERT INTO ContiEsterni (Progr, NumeroProgressivo) VALUES (?, ?)",
                      {progrValue(progr), db::Value::longValue(numero)});
        d.execute("UPDATE Addebiti SET Fatturato = ? WHERE CodiceCliente = ?",
                  {db::Value(kConsegnato), progrValue(progr)});
    };
    h.NomeCliente = ditta.DittaConto;
    h.DataArrivo = text::toYyyymmdd(text::Date::now());
    A::HandOverResult r;
    try {
        r = A::handOverNumbered(h, luoghi.archivi, luoghi.programma);
    } catch (const A::HandOverError& e) {
        // Only HandOverError becomes a message; other exceptions reach the caller.
        ui::dialogs().message(e.what(), "IMPOSSIBILE PROCEDERE CON LA FATTURAZIONE");
        return std::nullopt;
    }
    if (r.kind == A::HandOverResult::Kind::AlreadyOpen) {
        ui::dialogs().message("La sala " + r.room + " è già in fatturazione. Liberarla prima di procedere." +
                                  (r.notStarted.empty() ? "" : "\r\n" + r.notStarted),
                              "IMPOSSIBILE PROCEDERE CON LA FATTURAZIONE");
        return std::nullopt;
    }
    std::string detto;
    // Names the fields reported in tagliati, joined by commas. The text is added to whichever
    // message follows, and gets one of its own if the invoicing program started.
    if (!r.tagliati.empty()) {
        std::string campi;
        for (const std::string& t : r.tagliati) campi += (campi.empty() ? "" : ", ") + t;
        detto = "\r\n" + std::string(A::kTestiTagliati) + campi + ".";
    }
    if (!r.notStarted.empty()) {
        // The hand-over is written: the clerk completes it, or takes the charges back.
        ui::dialogs().message("Addebiti passati alla fatturazione della sala " + h.room +
                                  ", ma il programma di fatturazione non si è avviato (" + r.notStarted + ")." + detto +
                                  "\r\n" + kDopoConsegna,
                              "FATTURAZIONE", ui::Icon::Warning);
    } else if (!detto.empty()) {
        ui::dialogs().message("Addebiti passati alla fatturazione." + detto, "FATTURAZIONE", ui::Icon::Information);
    }
    // The room is returned even when the program did not start, because the charges are already
    // written outside.
    return h.room;
}

// One marked charge is enough. The mark is stored in the database, so the answer is the same from
// another station or after a restart.
bool Consegnata(db::Database& db, std::int32_t progr) {
    return !db.openRecordset("SELECT ns FROM Addebiti WHERE CodiceCliente = ? AND Fatturato = ?",
                             db::RecordsetType::Snapshot, {progrValue(progr), db::Value(kConsegnato)})
                .eof();
}

// The room of the outside card while that card is still open, otherwise that of the booking's
// first open period. The card wins because the periods may have changed since the hand-over.
std::string SalaConsegna(db::Database& db, std::int32_t progr, const Luoghi& luoghi) {
    {
        db::Database d = db::Database::open(A::file::ClientiEsterni, luoghi.archivi, true);
        // Partito is tested for Null separately because in SQL a Null compared with 'S' is not
        // true, and an open card with an empty field would be missed.
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroCamera FROM Scheda_Cliente WHERE NumeroProgressivo = ? AND (Partito Is Null OR Partito <> 'S')",
            db::RecordsetType::Snapshot, {db::Value::longValue(NumeroEsterno(db, progr))});
        if (!rs.eof()) return testo(rs.value("NumeroCamera"));
    }
    return salaDaiPeriodi(db, progr);
}

// Takes the charges back from the outside account after the clerk agrees. True means they were
// withdrawn and can be handled in the planner again; on false the marks are not cleared here.
bool Ritira(db::Database& db, std::int32_t progr, const std::string& SalaConto, const Luoghi& luoghi) {
    if (ui::dialogs().ask("Gli addebiti sono già passati alla fatturazione della sala " + SalaConto +
                              ". Ritirarli dal conto esterno ?",
                          "ATTENZIONE !", ui::Buttons::YesNo) != ui::Answer::Yes)
        return false;
    A::NumberedWithdrawal w;
    w.number = NumeroEsterno(db, progr);
    w.room = SalaConto;
    w.recordArchive = db.path();
    // Counts the charges this planner has marked as handed over, for the withdrawal to use.
    w.handed = [progr](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Count(*) AS N FROM Addebiti WHERE CodiceCliente = ? AND Fatturato = ?",
                                           db::RecordsetType::Snapshot, {progrValue(progr), db::Value(kConsegnato)});
        return rs.eof() || rs.value("N").isNull() ? 0L : static_cast<long>(rs.value("N").toLong());
    };
    // Clears only the marked charges, on the connection the withdrawal passes in.
    w.record = [progr](db::Database& d) {
        d.execute("UPDATE Addebiti SET Fatturato = ? WHERE CodiceCliente = ? AND Fatturato = ?",
                  {db::Value(kNonConsegnato), progrValue(progr), db::Value(kConsegnato)});
    };
    switch (A::withdrawNumbered(w, luoghi.archivi)) {
    case A::Withdrawal::Done: return true;
    case A::Withdrawal::NotOpen:
        ui::dialogs().message("Il conto esterno della sala " + SalaConto +
                                  " non è più aperto: il programma di fatturazione lo ha chiuso. Premere 'Registra'.",
                              "IMPOSSIBILE RITIRARE GLI ADDEBITI");
        return false;
    // Leaves the switch for the message below, which tells the clerk to register instead.
    case A::Withdrawal::Invoiced: break;
    }
    ui::dialogs().message("Il programma di fatturazione ha già fatturato parte degli addebiti della sala " + SalaConto +
                              ". Premere 'Registra'.",
                          "IMPOSSIBILE RITIRARE GLI ADDEBITI");
    return false;
}

// Ends the round of invoicing: warns if the outside archives still look open, then deletes the
// booking's charges and closes it when nothing is left to bill. False means the clerk stopped at a
// warning and nothing was changed.
bool Registra(db::Database& db, std::int32_t progr, const std::string& SalaConto, const Luoghi& luoghi) {
    // The question is asked only if unbilled rows remain under the outside number. Any answer but
    // Yes stops here.
    if (apertiEsterni(luoghi.archivi, A::file::ContoEsterni,
                      "SELECT * FROM Conto_Cliente WHERE CodiceCliente = ? AND (Fatturato Is Null OR Fatturato <> 'S')",
                      {db::Value::longValue(NumeroEsterno(db, progr))}) &&
        ui::dialogs().ask("Alcuni addebiti sono ancora nel conto. Controllare che il programma di Fatturazione non "
                          "sia ancora aperto ! Procedo comunque ?",
                          "ATTENZIONE !", ui::Buttons::YesNo) != ui::Answer::Yes)
        return false;
    // The second check goes by room, not by number, so an open card of any customer in that room
    // raises the warning.
    if (apertiEsterni(luoghi.archivi, A::file::ClientiEsterni,
                      "SELECT * FROM Scheda_Cliente WHERE NumeroCamera = ? AND (Partito Is Null OR Partito <> 'S')",
                      {db::Value(SalaConto)}) &&
        ui::dialogs().ask("La camera " + SalaConto +
                              " risulta ancora da fatturare ! Controllare che il programma di Fatturazione non sia "
                              "ancora in esecuzione ! Procedo ugualmente ?",
                          "ATTENZIONE !", ui::Buttons::YesNo) != ui::Answer::Yes)
        return false;
    inTransazione(db, [&] {
        db.execute("DELETE FROM Addebiti WHERE CodiceCliente = ?", {progrValue(progr)});
        // Services left unbilled keep the booking, its periods and its outside number as they are,
        // so another round can follow. With 5 services and 3 billed, only the charges go; once the
        // other 2 are billed and registered, everything closes. A booking with no services closes
        // too.
        const bool restano =
            !db.openRecordset(std::string("SELECT ns FROM Servizi WHERE Progr = ? AND ") + kNonFatturato,
                              db::RecordsetType::Snapshot, {progrValue(progr)})
                 .eof();
        if (!restano) {
            db.execute("UPDATE Periodi SET Chiuso = True WHERE Progr = ?", {progrValue(progr)});
            db.execute("UPDATE Prenotazioni SET Chiusa = True WHERE Progr = ?", {progrValue(progr)});
            // The table may be absent in a database that has had no hand-over, so it is tested
            // before the delete.
            if (db.hasTable(CE::kTable)) db.execute("DELETE FROM ContiEsterni WHERE Progr = ?", {progrValue(progr)});
        }
    });
    return true;
}

} // namespace hallplanner
