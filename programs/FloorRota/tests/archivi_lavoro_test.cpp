// The housekeeping work databases: made when missing, left alone when present.
#include "programs/FloorRota/archivi_lavoro.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace floorrota {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;
using WorkDatabases = testing_support::InArchivesFolder;

// Read in binary mode so that two copies compare byte for byte, with no line-end translation.
std::string contenuto(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each table as "name: field type size, ...".
V struttura(const fs::path& folder, const char* file) {
    db::Database d = db::Database::open(file, folder, true);
    V out;
    for (const std::string& t : d.tableNames()) {
        std::string r = t + ":";
        // Type and size are written as numbers: "Intestazione 10 10" is a field with type number
        // 10 and size 10. Order counts too, so a table or field that moved fails the comparison.
        for (const db::FieldDef& f : d.tableDef(t).fields)
            r += " " + f.name + " " + std::to_string(static_cast<int>(f.type)) + " " + std::to_string(f.size);
        out.push_back(r);
    }
    return out;
}

TEST_F(WorkDatabases, EachMissingDatabaseIsMadeWithItsTablesInOrder) {
    CreaArchiviLavoro(folder.path());
    EXPECT_EQ(struttura(folder.path(), kColonneGC), V{"ColonneGC: NumeroHotel 3 2 NumeroColonna 3 2 Intestazione 10 10"});
    EXPECT_EQ(struttura(folder.path(), kServiziCamere),
              V{"ServiziCamere: NumeroHotel 3 2 DataInizio 10 8 DataFine 10 8 GiorniSettimana 10 7 Ogni 3 2 "
                "Descrizione 10 50 NumeroCamera 10 6"});
    const V cameriere = struttura(folder.path(), kCameriere);
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ(cameriere, (V{"Cameriere: NumeroHotel 3 2 Sigla 10 6 Descrizione 10 40 NotePersonali 10 40",
                            "CamereAssegnate: NumeroHotel 3 2 CodiceOp 10 6 NumeroCamera 10 40",
                            "TempiRiassetto: NumeroHotel 3 2 TipoCamera 10 6 MinutiF 3 2 MinutiP 3 2"}));
    // Empty, and no temporary file left beside them.
    db::Database d = db::Database::open(kCameriere, folder.path(), true);
    EXPECT_TRUE(d.openRecordset("Cameriere").eof());
    size_t file = 0;
    // Counts each entry of the folder, whatever its name, so a leftover beside the three databases
    // would raise the number.
    for (const auto& e : fs::directory_iterator(folder.path())) {
        (void)e;
        ++file;
    }
    EXPECT_EQ(file, 3u);
}

TEST_F(WorkDatabases, OnlyTheMissingOneIsMadeAndTheOthersAreNotTouched) {
    CreaArchiviLavoro(folder.path());
    // A Cameriere.mdb that lacks a table, and a ServiziCamere.mdb with a row: both stay as they are.
    db::Database::open(kCameriere, folder.path()).dropTable("TempiRiassetto");
    // The database is a temporary that ends with the statement, so it is closed before the bytes
    // are read below.
    db::Database::open(kServiziCamere, folder.path())
        .execute("INSERT INTO ServiziCamere (NumeroHotel, Descrizione) VALUES (1, 'TENDE')");
    fs::remove(folder.path() / kColonneGC);
    // The reference bytes and time are taken after the edits and before the second call; taken
    // earlier, they would differ through the test's own changes.
    const std::string servizi = contenuto(folder.path() / kServiziCamere), cameriere = contenuto(folder.path() / kCameriere);
    // Catches a rewrite that happens to give the same bytes.
    const auto quando = fs::last_write_time(folder.path() / kServiziCamere);

    CreaArchiviLavoro(folder.path());
    EXPECT_TRUE(files::exists(folder.path() / kColonneGC));
    EXPECT_EQ(contenuto(folder.path() / kServiziCamere), servizi);
    EXPECT_EQ(contenuto(folder.path() / kCameriere), cameriere);
    EXPECT_EQ(fs::last_write_time(folder.path() / kServiziCamere), quando);
    // Still two tables: the dropped one is not put back, because a database that exists is not
    // looked into for missing tables.
    EXPECT_EQ(struttura(folder.path(), kCameriere).size(), 2u);

    // Names are matched without regard to case, as on the clerk's machine.
    fs::rename(folder.path() / kColonneGC, folder.path() / "colonnegc.MDB");
    CreaArchiviLavoro(folder.path());
    // The test counts on a file system that tells case apart: the usual spelling would exist here
    // only if a second file had been made beside the renamed one.
    EXPECT_FALSE(fs::exists(folder.path() / kColonneGC));
}

TEST_F(WorkDatabases, ADatabaseThatCannotBeMadeIsToldByName) {
    // Must stand before the call, as it collects the messages that would otherwise be shown.
    testing_ui::ScriptedDialogs dialogs;
    // A "folder" that is a file: nothing can be made in it, whoever runs the program.
    const fs::path nonCartella = folder.path() / "file";
    files::writeLines(nonCartella, {"x"});
    CreaArchiviLavoro(nonCartella);
    // One message for each database: a failure on the first doesn't stop the attempts on the other
    // two.
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_NE(dialogs.asked()[0].text.find("ColonneGC.mdb"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_NE(dialogs.asked()[2].text.find("Cameriere.mdb"), std::string::npos) << dialogs.asked()[2].text;
}

} // namespace
} // namespace floorrota
