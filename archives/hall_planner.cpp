/*
 * Turns the field lists of the header into table definitions the database layer can use. Each
 * table's def() builds its definition on the first call and hands out the same object afterwards,
 * so the pointers in tabelle() stay good for the whole run. The index and relation lists are built
 * once in the same way and name their tables and fields through the header's constants.
 */
#include "archives/hall_planner.h"

namespace archives::SaleCongressi {

namespace {
enum Attributo { Nessuno, Vuoto, Contatore };

// Nessuno leaves both flags false, so a plain text field refuses empty text and a plain number is
// not numbered by the engine.
db::FieldDef campo(const char* name, db::FieldType type, int size, Attributo a) {
    db::FieldDef f{name, type, size};
    f.allowZeroLength = a == Vuoto;
    f.counter = a == Contatore;
    return f;
}
} // namespace

#define ARCHIVES_SALE_CONGRESSI_FIELD(name, type, size, attribute) campo(#name, db::FieldType::type, size, attribute),
#define ARCHIVES_SALE_CONGRESSI_TABLE(table, fields)                                   \
    const db::TableDef& table::def() {                                                 \
        static const db::TableDef t{#table, {fields(ARCHIVES_SALE_CONGRESSI_FIELD)}};  \
        return t;                                                                      \
    }
ARCHIVES_SALE_CONGRESSI_TABLES(ARCHIVES_SALE_CONGRESSI_TABLE)
#undef ARCHIVES_SALE_CONGRESSI_TABLE
#undef ARCHIVES_SALE_CONGRESSI_FIELD

const std::vector<const db::TableDef*>& tabelle() {
    // This list is kept by hand: a table added to the header's table macro gets its def() but is
    // not returned until it is entered here.
    static const std::vector<const db::TableDef*> list{&UltimaPrenotazione::def(), &Sale::def(),   &Risorse::def(),
                                                       &Prenotazioni::def(),       &Periodi::def(), &Servizi::def(),
                                                       &Addebiti::def(),           &ContiEsterni::def()};
    return list;
}

const std::vector<db::IndexDef>& indici() {
    static const std::vector<db::IndexDef> list{
        {kIndice, Sale::kTable, {Sale::Sala}, false, false},
        {kIndice, Risorse::kTable, {Risorse::Codice}, false, false},
        {kIndice, Prenotazioni::kTable, {Prenotazioni::Progr}, true, true},
        {kIndice, Periodi::kTable, {Periodi::Progr, Periodi::NP}, true, true},
    };
    return list;
}

const std::vector<db::RelationDef>& relazioni() {
    // A service hangs on its period by two fields, because NP alone repeats from one booking to
    // another.
    static const std::vector<db::RelationDef> list{
        {kPrenotazioniPeriodi, Prenotazioni::kTable, Periodi::kTable, {{Prenotazioni::Progr, Periodi::Progr}}, true,
         true, true},
        {kPeriodiServizi, Periodi::kTable, Servizi::kTable,
         {{Periodi::Progr, Servizi::Progr}, {Periodi::NP, Servizi::NP}}, true, true, true},
    };
    return list;
}

} // namespace archives::SaleCongressi
