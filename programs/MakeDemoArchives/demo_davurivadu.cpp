/*
 * Fills the allotment archive night by night from the hotel's reservations. addAllotments lists
 * the allotments already registered, lets allotmentDitta register one more for a company together
 * with a booking drawn on it, and has scriviStore write the nights, the release period and the
 * release nights of each. The order matters: listing comes first so that the new allotment is not
 * taken twice, and the drawn booking must be stored before scriviStore runs, because vendute
 * counts it from the room lines.
 */
#include "programs/MakeDemoArchives/demo_davurivadu.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

#include <map>
#include <string>
#include <vector>

namespace demo {

namespace {

namespace F = archives::file;
namespace P = archives::Scheda_Prenotazione;
namespace R = archives::Riserva;

// One room line of an allotment. partenza is the morning of departure and not a night of the
// period.
struct Periodo {
    std::string arrivo, partenza, tipo, camera;
    int quantita = 0;
};

// codice is an agency's or a company's code, as tipoDitta tells. An empty periodi means there is
// nothing to store, and addAllotments drops such an allotment.
struct Allotment {
    int32_t numero = 0, codice = 0;
    std::string tipoDitta;
    std::vector<Periodo> periodi;
};

// Reads the room lines of one reservation, in no particular order; a reservation without lines
// gives an empty list.
std::vector<Periodo> periodi(db::Database& camere, int32_t numero) {
    db::Recordset rs = camere.openRecordset(
        "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND NumeroPrenotazione = ?",
        db::RecordsetType::Snapshot, {db::Value::longValue(numero)});
    std::vector<Periodo> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.value("DataArrivo").toText(), rs.value("DataPartenza").toText(),
                       text::Trim(rs.value("TipoCamera").toText()), rs.value("NumeroCamera").toText(),
                       rs.value("QuantitàCamere").toInt()});
    return out;
}

// Rooms of each type sold night by night from the allotment: the lines of kind "D" drawn on it.
std::map<std::pair<std::string, std::string>, int> vendute(db::Database& camere, int32_t numero) {
    // Keyed by room type and night. A night without a sale has no entry, and bookings that overlap
    // add up.
    std::map<std::pair<std::string, std::string>, int> out;
    // CodiceAllotment carries the reservation number of the allotment, not a code of its own.
    db::Recordset rs = camere.openRecordset(
        "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND TipoPrenotazione = ? AND CodiceAllotment = ? "
        "AND NumeroPersone > 0",
        db::RecordsetType::Snapshot, {db::Value(P::kSuAllotment), db::Value::longValue(numero)});
    for (; !rs.eof(); rs.moveNext()) {
        const std::string tipo = text::Trim(rs.value("TipoCamera").toText());
        const long fine = dayNumber(rs.value("DataPartenza").toText());
        // A stay from the 10th to the 12th counts on the 10th and the 11th.
        for (long d = dayNumber(rs.value("DataArrivo").toText()); d < fine; ++d)
            out[{tipo, dayText(d)}] += rs.value("QuantitàCamere").toInt();
    }
    return out;
}

// Adds one row from pairs of field name and value; a field that is not named is not set here.
void add(db::Recordset& rs, const std::map<std::string, db::Value>& valori) {
    rs.addNew();
    for (const auto& [campo, valore] : valori) rs[campo] = valore;
    rs.update();
}

// The night rows, release periods and release nights of one allotment.
void scriviStore(db::Database& store, db::Database& camere, const Allotment& a) {
    // Sales are gathered once for the whole allotment and then looked up for each night.
    const auto sold = vendute(camere, a.numero);
    db::Recordset riserva = store.openRecordset("Riserva");
    for (const Periodo& p : a.periodi) {
        const long fine = dayNumber(p.partenza);
        for (long d = dayNumber(p.arrivo); d < fine; ++d) {
            const std::string notte = dayText(d);
            auto it = sold.find({p.tipo, notte});
            // Sales are capped at the rooms of the period, so the unused count cannot go below
            // zero: with 2 rooms and 3 sold, 2 are used, 0 are left and the night is marked
            // kEsaurito.
            const int venduto = std::min(p.quantita, it == sold.end() ? 0 : it->second);
            add(riserva, {{"NumeroHotel", db::Value::integer(1)}, {"TipoDitta", db::Value(a.tipoDitta)},
                          {"NumeroPrenotazione", db::Value::longValue(a.numero)},
                          {"CodiceDitta", db::Value::longValue(a.codice)}, {"DataAllotments", db::Value(notte)},
                          {"TipoCamere", db::Value(p.tipo)}, {"TotaleCamere", db::Value::integer(p.quantita)},
                          {"CamereUtilizzate", db::Value::integer(venduto)},
                          {"CamereNonUtilizzate", db::Value::integer(p.quantita - venduto)},
                          {"Scaduto", db::Value(venduto >= p.quantita ? R::kEsaurito : R::kAperto)},
                          {"NumeroCamera", db::Value(p.camera)}});
        }
    }
    // One release period over the whole allotment: the unsold rooms go back 7 days ahead.
    std::string dal = a.periodi.front().arrivo, al = a.periodi.front().partenza;
    // The periods may come in any order, so all are searched for the first arrival and the last
    // departure. They are compared as text, which holds as long as the dates are written year
    // first.
    for (const Periodo& p : a.periodi) {
        dal = std::min(dal, p.arrivo);
        al = std::max(al, p.partenza);
    }
    const int giorni = 7;
    db::Recordset dati = store.openRecordset("DatiScadenza");
    add(dati, {{"NumeroHotel", db::Value::integer(1)}, {"TipoDitta", db::Value(a.tipoDitta)},
               {"NumeroPrenotazione", db::Value::longValue(a.numero)}, {"CodiceDitta", db::Value::longValue(a.codice)},
               {"DataArrivo", db::Value(dal)}, {"DataPartenza", db::Value(al)},
               {"Giorni", db::Value::integer(giorni)}});
    db::Recordset scadenze = store.openRecordset("Scadenze");
    // Runs over every day of the span, including days between periods that have no row in Riserva.
    // The company allotment below gets 52 rows here for its 24 nights there.
    for (long d = dayNumber(dal); d < dayNumber(al); ++d)
        add(scadenze, {{"NumeroHotel", db::Value::integer(1)}, {"TipoDitta", db::Value(a.tipoDitta)},
                       {"NumeroPrenotazione", db::Value::longValue(a.numero)},
                       {"CodiceDitta", db::Value::longValue(a.codice)}, {"DataAllotments", db::Value(dayText(d))},
                       {"GiorniScadenza", db::Value::integer(giorni)}});
}

// A company allotment as the desk registers one: the weekend nights of the coming eight
// weeks, two double rooms, and one named room on Fridays; one reservation drawn on it.
Allotment allotmentDitta(const std::filesystem::path& folder, const Options& options) {
    Allotment a;
    db::Database ditte = db::Database::open(F::DitteAbituali, folder, true);
    db::Recordset d = ditte.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1",
                                          db::RecordsetType::Snapshot);
    // With no company on file nothing is written, and the empty result tells addAllotments to
    // leave it out.
    if (d.eof()) return a;
    db::Database schede = db::Database::open(F::SchedaPrenotazione, folder);
    db::Database camere = db::Database::open(F::CamerePrenotazione, folder);
    // The counter is touched only at the end, and only when it stands below the last number used
    // here, so a higher counter is kept.
    db::Database contatori = db::Database::open(F::Contatori, folder);
    db::Recordset ultima = schede.openRecordset("SELECT Max(NumeroPrenotazione) AS Ultima FROM Scheda_Prenotazione",
                                                db::RecordsetType::Snapshot);
    // The number comes from the highest reservation stored, whatever the counter says, so it
    // cannot meet an existing one.
    a.numero = ultima.value("Ultima").toLong() + 1;
    a.codice = d.value("Codice").toLong();
    a.tipoDitta = R::kDitta;
    const std::string registrata = dayText(dayNumber(options.lastDay) - 10);
    const db::Value vuoto(archives::kVuoto), zero = db::Value::integer(0);
    db::Recordset h = schede.openRecordset("Scheda_Prenotazione");
    h.addNew();
    // Fields with nothing to say are still filled, text with kVuoto and numbers with zero.
    // CodiceAllotment is zero here because this reservation is the allotment itself and is not
    // drawn on one.
    for (const char* f : {"Operatore", "Agenzia", "Calendario", "Listino", "Trattamento", "DataScadenza", "Agente",
                          "Commento", "NVoucher", "Stato", "Nazione", "OffertaS"})
        h[f] = vuoto;
    for (const char* f : {"CodiceCliente", "CodiceAgenzia", "Prezzo", "OraArrivo", "TimeLimit", "CodiceAgente",
                          "CodiceAllotment", "Preventivo"})
        h[f] = zero;
    h["NumeroHotel"] = db::Value::integer(1);
    h["NumeroPrenotazione"] = db::Value::longValue(a.numero);
    h["DataRegistrazione"] = db::Value(registrata);
    h["DataModifica"] = db::Value(registrata);
    h["OraRegistrazione"] = db::Value("0930");
    h["NomeCliente"] = db::Value(P::kNomeAllotment);
    h["Ditta"] = d.value("RagioneSociale");
    h["CodiceDitta"] = db::Value::longValue(a.codice);
    h["Indirizzo"] = d.value("Indirizzo");
    h["CAP"] = d.value("CAP");
    h["Località"] = d.value("Localita");
    h["Provincia"] = d.value("Provincia");
    h["Telefono"] = d.value("Telefono1");
    h["NumeroPersone"] = db::Value::integer(1);
    // This kind marks the reservation as an allotment and is what addAllotments selects on.
    h["TipoPrenotazione"] = db::Value(P::kAllotment);
    h.update();

    // From the first Saturday after today.
    long sabato = dayNumber(options.lastDay) + 1;
    while ((sabato + 3) % 7 != 5) ++sabato;  // 01/01/1970 was a Thursday: (n + 3) % 7 is 0 on a Monday
    // Each week gives two rooms for the nights of Saturday and Sunday, then room 104 for the
    // Friday night before. If Saturday is the 6th, the periods are 6 to 8 and 5 to 6. The first
    // Friday is lastDay itself when that is a Friday.
    for (int settimana = 0; settimana < 8; ++settimana) {
        const long s = sabato + 7 * settimana;
        a.periodi.push_back({dayText(s), dayText(s + 2), "DBL", archives::kVuoto, 2});
        a.periodi.push_back({dayText(s - 1), dayText(s), "DBL", "104", 1});
    }
    db::Recordset l = camere.openRecordset("Camere_Prenotazione");
    // The stored lines are made from the same periods that are returned, so scriviStore works on
    // what the room archive holds.
    for (const Periodo& p : a.periodi) {
        l.addNew();
        for (const char* f : {"Trattamento", "Note", "OffertaS"}) l[f] = vuoto;
        for (const char* f : {"Prezzo", "Totale", "GiorniTariffa", "CodiceAllotment"}) l[f] = zero;
        l["NumeroHotel"] = db::Value::integer(1);
        l["NumeroPrenotazione"] = db::Value::longValue(a.numero);
        l["DataArrivo"] = db::Value(p.arrivo);
        l["DataPartenza"] = db::Value(p.partenza);
        l["TipoCamera"] = db::Value(p.tipo);
        l["QuantitàCamere"] = db::Value::integer(p.quantita);
        l["NumeroCamera"] = db::Value(p.camera);
        l["DataRegistrazione"] = db::Value(registrata);
        l["DataModifica"] = db::Value(registrata);
        l["OraRegistrazione"] = db::Value("0930");
        l["TipoPrenotazione"] = db::Value(P::kAllotment);
        l["NumeroPersone"] = db::Value::integer(1);
        l["Food"] = db::Value::integer(1);
        l["Beverage"] = db::Value::integer(1);
        l.update();
    }
    // A guest of the company booked on the first weekend.
    const int32_t drawn = a.numero + 1;
    // The same recordset takes a second reservation, numbered right after the allotment.
    h.addNew();
    // Operatore and CodiceAllotment are absent from these lists, unlike above, because this
    // booking gives them real values.
    for (const char* f : {"Agenzia", "Calendario", "Listino", "Trattamento", "DataScadenza", "Agente", "Commento",
                          "NVoucher", "Stato", "Nazione", "OffertaS"})
        h[f] = vuoto;
    for (const char* f : {"CodiceCliente", "CodiceAgenzia", "Prezzo", "OraArrivo", "TimeLimit", "CodiceAgente",
                          "Preventivo"})
        h[f] = zero;
    h["NumeroHotel"] = db::Value::integer(1);
    h["NumeroPrenotazione"] = db::Value::longValue(drawn);
    h["DataRegistrazione"] = db::Value(registrata);
    h["DataModifica"] = db::Value(registrata);
    h["OraRegistrazione"] = db::Value("1015");
    h["Operatore"] = db::Value(P::kOperatoreDitta);
    h["NomeCliente"] = db::Value("FERRARI PAOLO");
    h["Ditta"] = d.value("RagioneSociale");
    h["CodiceDitta"] = db::Value::longValue(a.codice);
    h["CodiceAllotment"] = db::Value::longValue(a.numero);
    h["NumeroPersone"] = db::Value::integer(2);
    h["TipoPrenotazione"] = db::Value(P::kSuAllotment);
    h.update();
    l.addNew();
    for (const char* f : {"Trattamento", "Note", "OffertaS"}) l[f] = vuoto;
    for (const char* f : {"Prezzo", "Totale", "GiorniTariffa"}) l[f] = zero;
    l["NumeroHotel"] = db::Value::integer(1);
    l["NumeroPrenotazione"] = db::Value::longValue(drawn);
    l["DataArrivo"] = db::Value(dayText(sabato));
    l["DataPartenza"] = db::Value(dayText(sabato + 2));
    l["TipoCamera"] = db::Value("DBL");
    l["QuantitàCamere"] = db::Value::integer(1);
    l["NumeroCamera"] = vuoto;
    l["DataRegistrazione"] = db::Value(registrata);
    l["DataModifica"] = db::Value(registrata);
    l["OraRegistrazione"] = db::Value("1015");
    l["TipoPrenotazione"] = db::Value(P::kSuAllotment);
    l["NumeroPersone"] = db::Value::integer(2);
    // vendute reads only the room lines, so the link must be here as well as on the reservation.
    // With it, the first Saturday and Sunday show 1 room used and 1 left out of 2.
    l["CodiceAllotment"] = db::Value::longValue(a.numero);
    l["Food"] = db::Value::integer(1);
    l["Beverage"] = db::Value::integer(1);
    l.update();
    // The counter hands out numbers after these.
    contatori.execute("UPDATE Contatori SET PrenotazioniHotel = ? WHERE NumeroHotel = 1 AND PrenotazioniHotel < ?",
                      {db::Value::longValue(drawn), db::Value::longValue(drawn)});
    return a;
}

} // namespace

void addAllotments(const std::filesystem::path& folder, const Options& options) {
    archives::CreaAllotments(folder);
    std::vector<Allotment> elenco;
    {
        // Both archives are held only within this block, so these objects are gone before
        // allotmentDitta opens the same files to write.
        db::Database schede = db::Database::open(F::SchedaPrenotazione, folder, true);
        db::Database camere = db::Database::open(F::CamerePrenotazione, folder, true);
        db::Recordset rs = schede.openRecordset(
            "SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND TipoPrenotazione = ? "
            "ORDER BY NumeroPrenotazione",
            db::RecordsetType::Snapshot, {db::Value(P::kAllotment)});
        for (; !rs.eof(); rs.moveNext()) {
            Allotment a;
            a.numero = rs.value("NumeroPrenotazione").toLong();
            const int32_t agenzia = rs.value("CodiceAgenzia").toLong();
            // An agency takes precedence: with agency 12 and company 5 on the reservation, the
            // allotment belongs to agency 12. Without an agency the company's code is used.
            a.tipoDitta = agenzia > 0 ? R::kAgenzia : R::kDitta;
            a.codice = agenzia > 0 ? agenzia : rs.value("CodiceDitta").toLong();
            a.periodi = periodi(camere, a.numero);
            // scriviStore starts from the first period, so an allotment without room lines must
            // not reach it.
            if (!a.periodi.empty()) elenco.push_back(std::move(a));
        }
    }
    Allotment ditta = allotmentDitta(folder, options);
    if (!ditta.periodi.empty()) elenco.push_back(std::move(ditta));
    db::Database store = db::Database::open(F::Davurivadu, folder);
    db::Database camere = db::Database::open(F::CamerePrenotazione, folder, true);
    // One transaction spans all the allotments: a failure in any of them takes back the rows of
    // the others too, and the error still reaches the caller. The reservations added by
    // allotmentDitta lie in other archives and stay.
    store.beginTrans();
    try {
        for (const Allotment& a : elenco) scriviStore(store, camere, a);
        store.commitTrans();
    } catch (...) {
        store.rollback();
        throw;
    }
}

} // namespace demo
