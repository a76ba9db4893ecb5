/*
 * Prepares a folder in which an archive upgrade can be tried without touching the hotel's own
 * archives. It copies the .mdb files first, because the next step adds a guest card with hotel
 * number 0 to the copy of the card archive. Last it writes OVMYSQL.DBT, which describes the card
 * table from its definition in code, followed by two new fields.
 */
#include "programs/MakeDemoArchives/demo_archiveupgrade.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

namespace demo {

void makeUpgradeFolder(const std::filesystem::path& folder) {
    const std::filesystem::path upgrade = folder / kCartellaAggiornamento;
    std::filesystem::create_directory(upgrade);
    // The iteration does not go into subfolders, so the copies in the upgrade folder are not
    // picked up again.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && files::matchesWildcard("*.mdb", files::fromPath(entry.path().filename())))
            files::copy(entry.path(), upgrade / entry.path().filename());

    // A card that belongs to no hotel: the upgrade leaves it out and says so.
    {
        db::Database d = db::Database::open(archives::file::SchedaCliente, upgrade);
        db::Recordset rs = d.openRecordset(archives::Scheda_Cliente::kTable, db::RecordsetType::Table);
        rs.addNew();
        rs[archives::Scheda_Cliente::NumeroHotel] = 0;
        rs[archives::Scheda_Cliente::NomeCliente] = "SCHEDA SENZA ALBERGO";
        rs.update();
    }

    // The guest cards as they are, and two more fields at the end.
    std::vector<std::string> lines{std::string("[") + archives::file::SchedaCliente + "]"};
    const db::TableDef& cards = archives::Scheda_Cliente::def();
    for (const db::FieldDef& f : cards.fields)
        lines.push_back(cards.name + "," + f.name + "," + std::to_string(static_cast<int>(f.type)) + "," +
                        std::to_string(f.type == db::FieldType::Text ? f.size : db::defaultSize(f.type)) + ",");
    lines.push_back(cards.name + ",EMail,10,60,");
    lines.push_back(cards.name + ",Cellulare,10,20,");
    files::writeLines(upgrade / "OVMYSQL.DBT", lines);
}

} // namespace demo
