/*
 * Copies the hotel's money archives into a subfolder and turns the copies from euro into lire.
 * makeLireFolder takes the listed archives that exist and hands each copy to inLire, which finds
 * the amounts by field type in the table definitions, so no field names are listed here.
 */
#include "programs/MakeDemoArchives/demo_currencyswitch.h"

#include "programs/daytally_common/split.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"

#include <string>
#include <vector>

namespace demo {

namespace {

namespace F = archives::file;
namespace S = archives::Statistiche;

// The hotel's archives that hold amounts in the house currency.
const char* const kArchiviMonetari[] = {
    daytally::kRepartiProduzione, F::Tariffari, F::VociFattura, F::RegistroAcconti, F::SchedaPrenotazione,
    F::Arrangiamento, F::CamerePrenotazione, F::ContoCliente, F::ContoEsterni, F::Dettaglio,
    F::ArrangiamentoStoricoClienti, F::Fatture, F::Riepiloghi, F::Sospesi, F::ContoStoricoClienti,
    F::ContoEsterniStorico,
};

const text::Currency kLireEuro = text::Currency::fromRaw(19362700);  // 1936,27 lire

void inLire(const std::filesystem::path& file) {
    const std::string name = files::fromPath(file.filename());
    db::Database d = db::Database::open(name, file.parent_path());
    // These two archives keep several kinds of figures in the same fields, told apart by Tipo;
    // only the four kinds named below are converted.
    const bool statistiche = text::equalsNoCase(name, F::Riepiloghi) || text::equalsNoCase(name, F::Dettaglio);
    std::string criteri = "NumeroHotel > 0";
    if (statistiche)
        criteri += std::string(" And Tipo In ('") + S::kProduzione + "', '" + S::kCassa + "', '" + S::kFatturato +
                   "', '" + S::kSospesi + "')";
    d.beginTrans();
    for (const std::string& t : d.tableNames()) {
        std::vector<std::string> campi;
        bool hotel = false;
        for (const db::FieldDef& f : d.tableDef(t).fields) {
            if (f.type == db::FieldType::Currency) campi.push_back(f.name);
            hotel = hotel || text::equalsNoCase(f.name, "NumeroHotel");
        }
        // A table needs a currency field to have any work, and NumeroHotel because the criteria
        // filter on it.
        if (campi.empty() || !hotel) continue;
        // Lire had no decimals.
        d.updateFields(t, campi, criteri, [](size_t, const db::Value& v) -> db::Value {
            // A null stays null. An amount of 10,00 becomes 19362,70 and is stored as 19363.
            if (v.isNull()) return v;
            return db::Value::currency(text::Currency::fromUnits((v.toCurrency() * kLireEuro).roundToUnits()));
        });
    }
    d.commitTrans();
}

} // namespace

void makeLireFolder(const std::filesystem::path& folder) {
    const std::filesystem::path lire = folder / kCartellaLire;
    std::filesystem::create_directory(lire);
    for (const char* name : kArchiviMonetari) {
        const std::filesystem::path from = files::resolve(folder, name);
        if (!files::exists(from)) continue;
        const std::filesystem::path to = lire / from.filename();
        files::copy(from, to);
        // The conversion rewrites its file in place, so it must be given the copy and not the
        // source.
        inLire(to);
    }
}

} // namespace demo
