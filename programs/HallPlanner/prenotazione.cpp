/*
 * Stores the client data of a booking, hands out booking numbers, and searches and fills the
 * archive of usual companies. The client travels as a DatiDitta, and the table kCampi ties its
 * texts to their columns in both archives, for the length checks and the booking write alike.
 * RegistraPrenotazione and CopiaInAbituali do not check lengths themselves, so the matching
 * testoTroppoLungo function has to run before them. NPrenotazione supplies the number that
 * RegistraPrenotazione takes as progr for a new booking. The usual companies sit in a database of
 * their own, which the caller opens and passes in.
 */
#include "programs/HallPlanner/prenotazione.h"

#include "programs/HallPlanner/transazione.h"

#include "archives/definitions.h"
#include "archives/hall_planner.h"
#include "archives/tables.h"
#include "platform/db/jet/translate.h"
#include "platform/text/vb.h"

#include <climits>

namespace hallplanner {

namespace H = archives::SaleCongressi;
namespace P = H::Prenotazioni;
namespace D = archives::DitteAbituali;

namespace {

std::string testo(db::Recordset& rs, const char* campo) {
    const db::Value& v = rs.value(campo);
    return v.isNull() ? std::string() : v.toText();
}

// The declared size of a column, or 0 when the table has no field of that name; troppoLungo takes
// 0 as no limit to check.
int misura(const db::TableDef& t, std::string_view campo) {
    for (const db::FieldDef& f : t.fields)
        if (f.name == campo) return f.size;
    return 0;
}

// The client fields in DatiDitta's order, each with its label and the field it goes to (null:
// not written there).
struct Campo {
    const char* etichetta;
    std::string DatiDitta::*valore;
    const char* prenotazione;
    const char* abituale;
};
// The order matters: troppoLungo reports a field by its place here, counted from 1, so CAP is 4.
// RegistraPrenotazione uses the booking column of each entry without a null test, so that column
// must be given in a new entry; the usual companies' column may be null.
constexpr Campo kCampi[] = {
    {"Nome", &DatiDitta::Denominazione, P::Denominazione, D::RagioneSociale},
    {"Cod. fisc/ P. IVA", &DatiDitta::PIVA, P::PIVA, nullptr},  // cut to 11 in the usual companies
    {"Indirizzo", &DatiDitta::Indirizzo, P::Indirizzo, D::Indirizzo},
    {"CAP", &DatiDitta::CAP, P::CAP, D::CAP},
    {"Provincia", &DatiDitta::Provincia, P::Provincia, D::Provincia},
    {"Nazione", &DatiDitta::Nazione, P::Nazione, D::Nazione},
    {"Località", &DatiDitta::Località, P::Località, D::Localita},
    {"Riferimento", &DatiDitta::Riferimento, P::Riferimento, D::Interlocutore},
    {"Note prenotazione", &DatiDitta::Note, P::Note, nullptr},
};

// Walks kCampi and stops at the first text over its column's size, so one message names one field
// even when several are too long. The member pointer picks which archive's columns count, and
// entries with no column there are passed over. When everything fits, *campo keeps the value it
// had.
std::string troppoLungo(const DatiDitta& d, const db::TableDef& t, const char* Campo::*destinazione, int* campo) {
    for (size_t i = 0; i < std::size(kCampi); ++i) {
        const Campo& c = kCampi[i];
        if (!(c.*destinazione)) continue;
        const int n = misura(t, c.*destinazione);
        if (n > 0 && (d.*c.valore).size() > static_cast<size_t>(n)) {
            if (campo) *campo = static_cast<int>(i) + 1;
            return std::string("Il campo \"") + c.etichetta + "\" contiene " + std::to_string((d.*c.valore).size()) +
                   " caratteri: al massimo ne sono ammessi " + std::to_string(n) + ".";
        }
    }
    return "";
}

// Fills the current row's fields and nothing more: the caller opens the row with addNew or edit
// before the call and stores it with update after. Commento is not among the fields written, so a
// company that is rewritten keeps the comment it had.
void scriviAbituale(db::Recordset& rs, std::int32_t codice, const DatiDitta& d) {
    rs[D::NumeroHotel] = db::Value::integer(1);
    rs[D::Codice] = db::Value::longValue(codice);
    rs[D::RagioneSociale] = db::Value(d.Denominazione);
    // A shorter text goes in whole, a longer one loses what follows its eleventh character. This
    // cut is why the length check for this archive skips the field.
    rs[D::PartitaIva] = db::Value(d.PIVA.substr(0, 11));
    rs[D::Indirizzo] = db::Value(d.Indirizzo);
    rs[D::CAP] = db::Value(d.CAP);
    rs[D::Localita] = db::Value(d.Località);
    rs[D::Provincia] = db::Value(d.Provincia);
    rs[D::Nazione] = db::Value(d.Nazione);
    rs[D::Interlocutore] = db::Value(d.Riferimento);
}

} // namespace

// Reads the row the recordset stands on and does not move it, so the caller sees to it that there
// is a current row.
DittaAbituale leggiDitta(db::Recordset& rs) {
    DittaAbituale d;
    const db::Value& codice = rs.value(D::Codice);
    d.Codice = codice.isNull() ? 0 : codice.toLong();
    d.RagioneSociale = testo(rs, D::RagioneSociale);
    d.Indirizzo = testo(rs, D::Indirizzo);
    d.CAP = testo(rs, D::CAP);
    d.Localita = testo(rs, D::Localita);
    d.Provincia = testo(rs, D::Provincia);
    d.Nazione = testo(rs, D::Nazione);
    d.PartitaIva = testo(rs, D::PartitaIva);
    d.Interlocutore = testo(rs, D::Interlocutore);
    d.Commento = testo(rs, D::Commento);
    return d;
}

// Digits are gathered one by one, so a sign, a decimal point or a blank between digits makes the
// text no code. Leading zeros are harmless: "007" gives 7.
std::optional<std::int32_t> codiceDitta(std::string_view t) {
    const std::string s = text::Trim(t);
    if (s.empty()) return 0;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        // Tested after each digit, so n is at most INT32_MAX before the next multiplication and
        // the long long cannot overflow. "2147483648" is refused at its last digit, where
        // 214748364 * 10 + 8 passes 2147483647.
        if (n > INT32_MAX) return std::nullopt;
    }
    return static_cast<std::int32_t>(n);
}

std::int32_t NPrenotazione(const Avvio& avvio) {
    namespace U = H::UltimaPrenotazione;
    db::Database db = avvio.apriDatabase();
    db::Recordset rs = db.openRecordset(U::kTable);
    if (rs.eof()) throw db::Error(db::err::kNoCurrentRecord, "Manca il contatore delle prenotazioni (UltimaPrenotazione)");
    rs.moveFirst();
    // edit() reads the row again under the lock: the value raised is the one stored now.
    rs.edit();
    const db::Value& ultima = rs.value(U::UltimaPr);
    // The sum is made in 64 bits, so a stored 2147483647 gives 2147483648 and is caught below
    // instead of wrapping round. A Null counter counts as 0 and the first number is 1.
    const std::int64_t n = (ultima.isNull() ? 0 : ultima.toLong()) + std::int64_t{1};
    if (n > INT32_MAX) {
        // The edit is given up before the throw, so the counter keeps its last value.
        rs.cancelUpdate();
        throw db::Error(db::err::kOverflow, "Overflow: i numeri di prenotazione sono esauriti");
    }
    rs[U::UltimaPr] = db::Value::longValue(static_cast<std::int32_t>(n));
    rs.update();
    return static_cast<std::int32_t>(n);
}

std::string testoTroppoLungoPrenotazione(const DatiDitta& d, int* campo) {
    return troppoLungo(d, P::def(), &Campo::prenotazione, campo);
}

std::string testoTroppoLungoAbituali(const DatiDitta& d, int* campo) {
    return troppoLungo(d, D::def(), &Campo::abituale, campo);
}

framework::RecordQuery queryPrenotazione(std::int32_t progr) {
    return {"select * from Prenotazioni where Progr = ?", {db::Value::longValue(progr)}};
}

void RegistraPrenotazione(const Avvio& avvio, std::int32_t progr, const DatiDitta& d, bool nuova,
                          framework::LoadedRecord& caricata) {
    db::Database db = avvio.apriDatabase();
    // The assignment takes place after inTransazione has returned. An exception from the write
    // therefore skips it, and caricata is not replaced by a row that was not saved.
    caricata = inTransazione(db, [&] {
        // Read again under the write's lock: another station may have saved or deleted it since.
        if (!nuova) caricata.require(db, "la prenotazione n. " + std::to_string(progr));
        db::Recordset rs = nuova ? db.openRecordset(P::kTable) : db.openRecordset(queryPrenotazione(progr).sql,
                                                                                  db::RecordsetType::Dynaset,
                                                                                  queryPrenotazione(progr).params);
        if (nuova) {
            rs.addNew();
            // The engine gives a new Boolean no value of its own: open, as a new booking is.
            rs[P::Chiusa] = db::Value::boolean(false);
        } else {
            // The query names one Progr, so an empty result means the row is gone; editing needs a
            // current row.
            if (rs.eof())
                throw db::Error(db::err::kNoCurrentRecord,
                                "La prenotazione n. " + std::to_string(progr) + " non è più in archivio");
            rs.edit();
        }
        rs[P::Progr] = db::Value::longValue(progr);
        // A code codiceDitta refuses is stored as 0, just like an empty one: "12a" and "" both
        // give 0.
        rs[P::CodiceAbituale] = db::Value::longValue(codiceDitta(d.Codice).value_or(0));
        for (const Campo& c : kCampi) rs[c.prenotazione] = db::Value(d.*c.valore);
        rs.update();
        // Loaded inside the same transaction, so it shows the row as this save left it and not a
        // later change by another station.
        return framework::LoadedRecord(db, queryPrenotazione(progr));
    });
}

// likeLiteral runs first and the asterisk is added after it, so a wildcard typed by the clerk is
// matched as plain text while the added one stays a wildcard. "Ro" gives the pattern Ro*; empty
// text gives a bare *, which takes in every name that is not Null.
std::string criterioInizioNome(std::string_view t) {
    return std::string(D::RagioneSociale) + " Like " + db::jet::quote(db::jet::likeLiteral(t) + "*");
}

// The column list covers what leggiDitta reads by name, so a field added there has to be added
// here too.
std::string queryDitteInizio(std::string_view t) {
    return "select Codice, RagioneSociale, Indirizzo, CAP, Localita, Provincia, Nazione, PartitaIva, Interlocutore, "
           "Commento from DitteAbituali where " +
           criterioInizioNome(t) + " order by RagioneSociale";
}

std::string percorsoDitte(const Avvio& avvio) { return avvio.CartellaArchivi + "\\" + archives::file::DitteAbituali; }

// The code is looked up first, and sostituire is called only when a company already has it. A free
// code is used as given, without a question.
std::optional<std::int32_t> CopiaInAbituali(db::Database& ditte, std::int32_t codice, const DatiDitta& d,
                                            const std::function<ui::Answer()>& sostituire) {
    db::Recordset rs = ditte.openRecordset("select * from DitteAbituali where Codice = ?", db::RecordsetType::Dynaset,
                                           {db::Value::longValue(codice)});
    if (rs.eof()) {
        rs.addNew();
        scriviAbituale(rs, codice, d);
        rs.update();
        return codice;
    }
    // Yes and the default answer finish here; No leaves the switch and goes on to the numbering
    // below.
    switch (sostituire()) {
    case ui::Answer::Yes:
        rs.edit();
        scriviAbituale(rs, codice, d);
        rs.update();
        return codice;
    case ui::Answer::No:
        break;
    default:
        return std::nullopt;
    }
    // The highest code is read and the company added under it plus one inside one transaction:
    // no other station can take that code in between.
    return inTransazione(ditte, [&] {
        db::Recordset massimo =
            ditte.openRecordset("select Max(Codice) as M from DitteAbituali", db::RecordsetType::Snapshot);
        const db::Value& m = massimo.value("M");
        // With 57 as the highest code the client gets 58. Max over no rows still returns one row,
        // holding Null, which counts as 0. The sum is made in 64 bits so that the limit can be
        // tested before the value is narrowed.
        const std::int64_t nuovo = (m.isNull() ? 0 : m.toLong()) + std::int64_t{1};
        if (nuovo > INT32_MAX) throw db::Error(db::err::kOverflow, "Overflow: il codice più alto delle ditte è già il massimo");
        db::Recordset tabella = ditte.openRecordset(D::kTable);
        tabella.addNew();
        scriviAbituale(tabella, static_cast<std::int32_t>(nuovo), d);
        tabella.update();
        return static_cast<std::int32_t>(nuovo);
    });
}

// The three tables are joined by equality, so a period without services gives no row, and a closed
// booking gives none at all. A Null in chiusa or chiuso counts as open. The order by period and
// then by service keeps the rows of a period together, which StampaPrenotazione needs to group
// them. Field names the tables share are read there with the table's prefix, as in p.progr and
// pe.np.
db::Recordset righeServizi(db::Database& db, std::int32_t progr) {
    return db.openRecordset(
        "SELECT * From prenotazioni as P, periodi as pe, servizi where (chiusa=FALSE OR chiusa Is Null) AND "
        "(chiuso=FALSE OR chiuso Is Null) AND "
        "servizi.np=pe.np and servizi.progr=pe.progr AND pe.progr=p.progr AND p.progr=? ORDER BY pe.NP, servizi.ns",
        db::RecordsetType::Snapshot, {db::Value::longValue(progr)});
}

} // namespace hallplanner
