/*
 * Sets up the takings columns of two reports and the movements that fill them. The billing-group
 * heads are read once and drive everything: their order gives the column numbers, colonne writes
 * them to either archive, and the first two also supply the item codes in the notes of the outside
 * takings. The column archives are created before anything else, since colonne opens them.
 */
#include "programs/MakeDemoArchives/demo_takings.h"

#include "framework/column_settings/column_settings.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/currency.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <string>
#include <vector>

namespace demo {

namespace {

namespace A = archives;

struct Gruppo {
    int16_t codice;
    std::string descrizione;
};

// Serves both reports: istanza says which archive and table to write, righe which head goes into
// which column. The rows are added, not replaced, so a second call on the same archive would add
// them again.
void colonne(const std::filesystem::path& folder, const framework::column_settings::Istanza& istanza,
             const std::vector<std::pair<int, Gruppo>>& righe) {
    db::Database d = db::Database::open(istanza.archivioColonne, folder);
    db::Recordset out = d.openRecordset(istanza.tabellaColonne);
    d.beginTrans();
    for (const auto& [colonna, g] : righe) {
        out.addNew();
        out["NumeroHotel"] = db::Value::integer(1);
        out["NumeroColonna"] = db::Value::integer(static_cast<int16_t>(colonna));
        // The heading is cut to 10 characters after trimming and upper-casing, while the
        // description below keeps its case and up to 40.
        out["Intestazione"] = db::Value(text::Left(text::upper(text::Trim(g.descrizione)), 10));
        out["CodiceVoce"] = db::Value::integer(g.codice);
        out["Descrizione"] = db::Value(text::Left(g.descrizione, 40));
        out.update();
    }
    d.commitTrans();
}

} // namespace

void addTakingsColumns(const std::filesystem::path& folder, const Options& options) {
    framework::column_settings::CreaColonneHF(folder);
    framework::column_settings::CreaColonneDR(folder);
    std::vector<Gruppo> teste;  // the billing-group heads, as the editors offer them
    {
        db::Database voci = db::Database::open(A::file::VociFattura, folder, true);
        // A head is an item whose code equals its own billing group; items that point to another
        // group are left out. Ordering by code makes the column numbers repeatable.
        for (db::Recordset rs = voci.openRecordset("SELECT Codice, Descrizione FROM VociFattura WHERE NumeroHotel = 1 "
                                                   "AND Codice = GruppoFatturazione ORDER BY Codice",
                                                   db::RecordsetType::Snapshot);
             !rs.eof(); rs.moveNext())
            teste.push_back({static_cast<int16_t>(rs.value("Codice").toLong()), rs.value("Descrizione").toText()});
    }
    // Without heads there is nothing to place or to name in a note: the column archives exist by
    // now but stay without rows, and no takings are added.
    if (teste.empty()) return;
    // HouseFigures: the first five heads in columns 1 to 5, the sixth under the "NU" line.
    std::vector<std::pair<int, Gruppo>> hf, dr;
    // Columns count from 1 and the vector from 0, so teste[0] goes to column 1. With fewer than
    // six heads the last columns are simply missing.
    for (size_t i = 0; i < teste.size() && i < 6; ++i) hf.emplace_back(static_cast<int>(i) + 1, teste[i]);
    // DeptReceipts: one department a column, as many as there are heads up to ten.
    for (size_t i = 0; i < teste.size() && i < 10; ++i) dr.emplace_back(static_cast<int>(i) + 1, teste[i]);
    colonne(folder, framework::column_settings::ImpCHF(), hf);
    colonne(folder, framework::column_settings::ImpCDR(), dr);

    // Outside takings of the month before yesterday (the two cash days of the demo's closings
    // keep their own movements): the note begins with the item code.
    db::Database fatture = db::Database::open(A::file::Fatture, folder);
    db::Recordset out = fatture.openRecordset("Incassi");
    const long oggi = dayNumber(options.lastDay);
    fatture.beginTrans();
    // Runs from two days back to at most 31, and stops sooner when the demonstration covers fewer
    // days: options.days of 10 gives days 2 to 9. Two heads make up to 60 rows.
    for (long g = 2; g < 32 && g < options.days; ++g)
        for (size_t i = 0; i < 2 && i < teste.size(); ++i) {
            out.addNew();
            out["NumeroHotel"] = db::Value::integer(1);
            out["DataEmissione"] = db::Value(dayText(oggi - g));
            out["TipoDocumento"] = db::Value(std::string(A::Incassi::kEsterni));
            // Doubling g leaves room for the two rows of a day, so no number repeats: day 2 gives
            // 900004 and 900005, day 3 starts at 900006.
            out["NDocumento"] = db::Value(static_cast<int32_t>(900000 + g * 2 + static_cast<long>(i)));
            out["Contatore"] = db::Value::integer(A::DatiFattura::kSerieNormale);
            out["Sigla"] = db::Value(std::string("CON"));
            // Varies by item and day without chance: the second head on day 2 takes 15 + 5 + 2 =
            // 22, and amounts stay between 15 and 26.
            out["Importo"] = db::Value(text::Currency::fromUnits(15 + 5 * static_cast<long>(i) + g % 7));
            out["Orario"] = db::Value(std::string("1900"));
            // The code is padded to four places so that the text after it starts at the same
            // position for codes of up to four digits.
            out["Nota"] = db::Value(text::padLeft(std::to_string(teste[i].codice), 4) + " ESTERNO");
            out.update();
        }
    fatture.commitTrans();
}

} // namespace demo
