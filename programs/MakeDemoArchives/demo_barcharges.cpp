// The demonstration's rows and files for the bar till: bar items to pick, an outside customer
// with an open account, the department filter "BAR", an hourly discount from 18:00 to 20:00,
// the receipt's heading and the station's settings, so that BarCharges charges a guest's room at once.
#include "programs/MakeDemoArchives/demo_barcharges.h"

#include "programs/MakeDemoArchives/demo_folder.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

#include <initializer_list>
#include <utility>

namespace demo {

namespace {

namespace A = archives;
namespace F = archives::file;
using text::Currency;

// Price in cents; it becomes a Currency when the row is written.
struct Item { int code; const char* name; std::int64_t cents; };
// \xB4 is the acute accent of code page 1252, used as an apostrophe. SPREMUTA D'ARANCIA is split
// into two literals because a hex escape takes every hex digit that follows, and the A of ARANCIA
// is one.
const Item kBar[] = {{40, "CAFFE\xB4", 120},          {41, "CAPPUCCINO", 160},      {42, "ACQUA MINERALE", 150},
                     {43, "SPREMUTA D\xB4" "ARANCIA", 400}, {44, "BIRRA ALLA SPINA", 500}, {45, "CALICE DI VINO", 550},
                     {46, "APERITIVO", 700},          {47, "AMARO", 450},           {48, "COCKTAIL", 900},
                     {49, "TRAMEZZINO", 350}};

// A row with the archives' empty values (" ", 0) in every field but those given.
void aggiungi(db::Database& db, const db::TableDef& t, std::initializer_list<std::pair<const char*, db::Value>> values) {
    db::Recordset rs = db.openRecordset(t.name);
    rs.addNew();
    // Fills the whole row first, so that no field is left unset: text and memo get the blank
    // value, currency a zero of its own type, and the remaining types 0.
    for (const auto& f : t.fields)
        rs[f.name] = f.type == db::FieldType::Text || f.type == db::FieldType::Memo ? db::Value(A::kVuoto)
                     : f.type == db::FieldType::Currency                           ? db::Value(Currency())
                                                                                   : db::Value(0);
    // Has to follow the filling loop, which would otherwise overwrite the given values.
    for (const auto& [name, value] : values) rs[name] = value;
    rs.update();
}

} // namespace

void addBarCharges(const std::filesystem::path& folder, const Options& options) {
    {
        db::Database d = db::Database::open(F::VociFattura, folder);
        // The ten items go in as one transaction.
        d.beginTrans();
        // The raw Currency value counts ten-thousandths, hence cents * 100: 120 cents become
        // 12000, that is 1.20.
        for (const Item& i : kBar)
            aggiungi(d, A::VociFattura::def(),
                     {{"NumeroHotel", db::Value::integer(1)}, {"Codice", db::Value::integer(static_cast<std::int16_t>(i.code))},
                      {"Descrizione", i.name}, {"AliquotaIva", db::Value::integer(22)},
                      {"GruppoFatturazione", db::Value::integer(10)}, {"GruppoStatistico", db::Value::integer(10)},
                      {"RichiestaQuantita", "N"}, {"Importo", Currency::fromRaw(i.cents * 100)}, {"Gruppo", "N"},
                      {"Reparto", "BAR"}});
        d.commitTrans();
    }
    {
        db::Database d = db::Database::open(F::ClientiEsterni, folder);
        // Max returns one row even for an empty table, with Null in it, and the new card then gets
        // number 1. Otherwise it follows the highest number in use, 12 giving 13, whatever the
        // hotel.
        db::Recordset last = d.openRecordset("SELECT Max(NumeroProgressivo) AS Ultimo FROM Scheda_Cliente",
                                             db::RecordsetType::Snapshot);
        const db::Value ultimo = last.value("Ultimo");
        last.close();
        // Arrival and departure are both the demonstration's last day.
        aggiungi(d, A::Scheda_Cliente::def(),
                 {{"NumeroHotel", db::Value::integer(1)},
                  {"NumeroProgressivo", db::Value::longValue((ultimo.isNull() ? 0 : ultimo.toLong()) + 1)},
                  {"NumeroComponente", db::Value::integer(1)}, {"NumeroCamera", "E41"},
                  {"NomeCliente", "CIRCOLO VELICO LARIO"}, {"DataArrivo", options.lastDay},
                  {"DataPartenza", options.lastDay}, {"Nazione", "I"}, {"Partito", "N"}, {"Lingua", "I"}});
    }
    const std::filesystem::path c = folder / kCartellaDischi / "c";
    // Creates the missing levels of the path as well, so neither folder has to exist beforehand.
    std::filesystem::create_directories(c);
    // Must be the same text as the Reparto given to the items above, or the department filter
    // would not find them.
    files::writeLines(c / "ABVRist.txt", {"BAR"});
    files::writeLines(c / "ScontoBar.txt", {"18:00", "20:00", "10", "1111111"});
    // The leading blanks bring the middle of both lines to about column 16.
    files::writeLines(c / "TEXTKAS.TXT", {"        HOTEL BELLAVISTA", "              BAR"});
    const std::filesystem::path settings = folder / kCartellaImpostazioni;
    std::filesystem::create_directories(settings);
    // Written as one string that carries its own line feeds, where the files above are given line
    // by line.
    files::writeFile(settings / "OSTRIVO.ini",
                     "[GESTIONE_BAR]\nTARIFFARIO=\nNCOPIE=1\nFILETEMP=0\nSTAMPANTE=DISCO\nTESSERE=1\n");
}

} // namespace demo
