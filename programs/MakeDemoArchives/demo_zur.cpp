// The demonstration's rows for ZUR: a handful of guests of May 2008 in the history, Italian
// and foreign, one staying a single day and one arrived in April, and the store's presences
// of the day before the month, so that May 2008 gives both tables.
#include "programs/MakeDemoArchives/demo_zur.h"

#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_rows.h"

#include "archives/definitions.h"
#include "archives/tables.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"

#include <cstdint>

namespace demo {

namespace {

// Dates are yyyymmdd texts, stored as they stand. A guest without a province has a single space.
struct Ospite {
    const char* nome;
    const char* camera;
    const char* arrivo;
    const char* partenza;
    const char* nazione;
    const char* provincia;
};
const Ospite kOspiti[] = {
    {"VERDI LUCA", "101", "20080428", "20080503", "I", "MI"},
    {"VERDI PAOLA", "101", "20080428", "20080503", "I", "MI"},
    {"MUELLER HANS", "102", "20080505", "20080509", "DE", " "},
    {"ROSSI ANNA", "103", "20080505", "20080507", "I", "CO"},
    {"BIANCHI CARLO", "104", "20080505", "20080507", "I", "CO"},
    {"DUPONT MARIE", "105", "20080510", "20080510", "FR", " "},
    {"HUBER JOSEF", "106", "20080512", "20080515", "AT", "BZ"},
};

// One figure of the store, found by its kind and its detail: a nation for PresenzeNaz, a province
// for PresenzePro.
struct Presenza {
    const char* tipo;
    const char* dettaglio;
    int valore;
};
// The provinces split the Italian figure, so they must add up to it: MI 4 + RM 2 = I 6.
const Presenza kPresenze[] = {
    {"PresenzeNaz", "DE", 3}, {"PresenzeNaz", "I", 6}, {"PresenzePro", "MI", 4}, {"PresenzePro", "RM", 2}};

} // namespace

// Adds to two archives that must already exist in `folder`, each in its own transaction, so a
// failure in the second leaves the guests of the first committed.
void addZur(const std::filesystem::path& folder) {
    namespace A = archives;
    namespace F = archives::file;
    db::Database storico = db::Database::open(F::SchedaStoricoClienti, folder);
    std::int64_t numero = 1;
    {
        db::Recordset last = storico.openRecordset("SELECT Max(NumeroProgressivo) AS Ultimo FROM Scheda_Cliente",
                                                   db::RecordsetType::Snapshot);
        // Numbering goes on from the highest card in the history, so the new guests cannot clash
        // with those already there: after 412 they take 413 to 419. An empty history gives Null
        // and the count starts at 1.
        if (!last.value("Ultimo").isNull()) numero = last.value("Ultimo").toLong() + 1;
    }
    storico.beginTrans();
    for (const Ospite& o : kOspiti) {
        Row c(A::Scheda_Cliente::def());
        // Each guest gets a card number of their own and component 1, so the two VERDI in room 101
        // are separate cards, not members of one. The planned departure is also stored as the real
        // one, and Partito is S, as for guests who have left.
        c.set("NumeroHotel", 1).set("NumeroProgressivo", numero++).set("NumeroComponente", 1)
            .set("NumeroCamera", o.camera).set("NomeCliente", o.nome).set("Provincia", o.provincia)
            .set("Nazione", o.nazione).set("DataArrivo", o.arrivo).set("DataPartenza", o.partenza)
            .set("DataPartenzaReale", o.partenza).set("Partito", "S").set("CapoFamiglia", "N")
            .set("CapoGruppo", "N").set("Lingua", o.nazione);
        insertRow(storico, c);
    }
    storico.commitTrans();

    db::Database store = db::Database::open(F::Dettaglio, folder);
    store.beginTrans();
    for (const Presenza& p : kPresenze) {
        Row r(A::Dettaglio::def());
        // The day is fixed, not taken from the guests: it is the eve of the month, the figure May
        // starts from.
        r.set("NumeroHotel", 1).set("Tipo", p.tipo).set("Dettaglio", p.dettaglio).set("DataInserimento", "20080430")
            .set("Valore", text::Currency::fromUnits(p.valore));
        insertRow(store, r);
    }
    store.commitTrans();
}

} // namespace demo
