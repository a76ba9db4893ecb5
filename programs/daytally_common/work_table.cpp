/*
 * Adds up statistics rows in memory and creates the work databases for them. AggStats and
 * AggStats1 check that the table belongs to their store, normalise the detail and hand over to
 * WorkTable::add, which finds the row by rowKey or appends it. The other functions map a store to
 * its file, table and period column, and create or recognise work copies on disk; the rows
 * themselves are not written to disk here.
 */
#include "programs/daytally_common/work_table.h"

#include "archives/create.h"
#include "platform/db/error.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

namespace daytally {

// The cut comes after the normalising, so Camera doppia is kept as CAMERA DOP. Details that agree
// up to the cut share one row.
std::string dettaglioMemorizzato(std::string_view dettaglio) {
    return text::Left(framework::Sistema(dettaglio, 0), archives::Statistiche::kLunghezzaDettaglio);
}

std::string rowKey(int hotel, std::string_view tipo, std::string_view dettaglio, std::string_view periodo) {
    std::string k = std::to_string(hotel);
    for (std::string_view part : {tipo, dettaglio, periodo}) {
        // The separator keeps neighbouring fields apart: without it family AB with detail C and
        // family A with detail BC would give the same key.
        k += '\x01';
        k += text::upper(part);
    }
    return k;
}

void WorkTable::add(int16_t hotel, std::string_view tipo, std::string_view dettaglio, std::string_view periodo,
                    text::Currency valore) {
    // The index holds the row's position, taken before the row is appended. It stays right because
    // rows are only appended, or dropped together with the index in clear.
    auto [it, fresh] = index_.try_emplace(rowKey(hotel, tipo, dettaglio, periodo), rows_.size());
    if (fresh) rows_.push_back(StatRow{hotel, std::string(tipo), std::string(dettaglio), std::string(periodo), {}});
    // Taken after push_back, which may move the rows.
    StatRow& r = rows_[it->second];
    // The adder rewrites the key fields of the row it found.
    r.Tipo = tipo;
    r.Dettaglio = dettaglio;
    r.Periodo = periodo;
    r.Valore += valore;
}

void WorkTable::clear() {
    rows_.clear();
    index_.clear();
}

static void addStat(WorkTable& t, Store expected, int NH, std::string_view Tipo, std::string_view Dettaglio,
                    std::string_view AM, text::Currency Valore) {
    // The periods differ in form, yyyymm against yyyymmdd, and WorkTable::add does not check them,
    // so a mixed-up table has to stop here.
    if (t.store() != expected) throw std::logic_error("adder given the other store's table");
    t.add(static_cast<int16_t>(NH), Tipo, dettaglioMemorizzato(Dettaglio), AM, Valore);
}

void AggStats(WorkTable& DBase, int NH, std::string_view Tipo, std::string_view Dettaglio, std::string_view AM,
              text::Currency Valore) {
    addStat(DBase, Store::Mensile, NH, Tipo, Dettaglio, AM, Valore);
}

void AggStats1(WorkTable& DBase, int NH, std::string_view Tipo, std::string_view Dettaglio, std::string_view AM,
               text::Currency Valore) {
    addStat(DBase, Store::Giornaliero, NH, Tipo, Dettaglio, AM, Valore);
}

const char* tableName(Store store) { return store == Store::Mensile ? "Riepiloghi" : "Dettaglio"; }
const char* periodField(Store store) { return store == Store::Mensile ? "AnnoMese" : "DataInserimento"; }
const char* workCopyFile(Store store) { return store == Store::Mensile ? kRiepiloghiA : kDettaglioA; }

const db::TableDef& workCopyDef(Store store) {
    using db::FieldType;
    static const db::TableDef mensile{"Riepiloghi",
                                      {{"NumeroHotel", FieldType::Integer},
                                       {"Tipo", FieldType::Text, 20},
                                       {"Dettaglio", FieldType::Text, 10},
                                       {"AnnoMese", FieldType::Text, 6},
                                       {"Valore", FieldType::Currency}}};
    static const db::TableDef giornaliero{"Dettaglio",
                                          {{"NumeroHotel", FieldType::Integer},
                                           {"Tipo", FieldType::Text, 20},
                                           {"Dettaglio", FieldType::Text, 10},
                                           {"DataInserimento", FieldType::Text, 10},
                                           {"Valore", FieldType::Currency}}};
    return store == Store::Mensile ? mensile : giornaliero;
}

const db::TableDef& marcaCopieDef() {
    static const db::TableDef def{kMarcaCopie, {{"Creata", db::FieldType::Text, 14}}};
    return def;
}

// A db::Error while opening or looking counts as unmarked, which errs towards leaving the file
// alone.
bool copiaMarcata(const fs::path& file) {
    try {
        db::Database d = db::Database::open(files::fromPath(file.filename()), file.parent_path(), true);
        return d.hasTable(kMarcaCopie);
    } catch (const db::Error&) {
        return false;  // not even an archive: certainly not one of ours
    }
}

void CreaStats(const fs::path& folder, bool marcate) {
    for (Store s : {Store::Mensile, Store::Giornaliero}) {
        // An existing file is skipped whether marked or not, and each copy is handled separately,
        // so a folder that holds one of them gets only the other.
        if (files::exists(files::resolve(folder, workCopyFile(s)))) continue;
        std::vector<const db::TableDef*> tables{&workCopyDef(s)};
        if (marcate) tables.push_back(&marcaCopieDef());
        archives::createWhole(workCopyFile(s), tables, folder, [marcate](db::Database& d) {
            if (!marcate) return;
            // In this VB pattern nn is the minutes, as mm is the month; a result such as
            // 20091231235959 fills the 14 characters of Creata. copiaMarcata looks only for the
            // table, not at this row.
            d.execute(std::string("INSERT INTO ") + kMarcaCopie + " (Creata) VALUES (?)",
                      {db::Value(text::Format(text::Date::now(), "yyyymmddhhnnss"))});
        });
    }
}

} // namespace daytally
