/*
 * Checks that the column tables, the databases made from them and the shipped print layouts agree
 * with one another for all three instances. The database tests work in temporary folders and go
 * through the same creation functions as the programs, then reopen the files to see what was
 * really stored. The layout test reads the .stp files from the source tree, so a field changed in
 * tabellaColonne without its layout fails here.
 */
#include "framework/column_settings/column_settings.h"

#include "framework/filtered/layout.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace framework::column_settings;

TEST(ColumnTables, EachInstanceHasItsFiveFieldsAndItsSisterDatabaseIsMadeOnce) {
    struct Caso {
        const Istanza& istanza;
        void (*crea)(const std::filesystem::path&);
        db::FieldType chiave;
    };
    // Gives the arrangement instance the one-argument shape of the other two makers. It captures
    // nothing, so it converts to the plain function pointer in Caso.
    auto gaCrea = [](const std::filesystem::path& f) { creaDatabaseColonne(f, ImpCGA()); };
    const Caso casi[] = {{ImpCGA(), gaCrea, db::FieldType::Text},
                         {ImpCHF(), CreaColonneHF, db::FieldType::Integer},
                         {ImpCDR(), CreaColonneDR, db::FieldType::Integer}};
    for (const Caso& c : casi) {
        // A new folder for each case, so that the first call to `crea` finds no file and has to
        // make one.
        testing_support::TempFolder folder;
        c.crea(folder.path());
        db::TableDef t = db::Database::open(c.istanza.archivioColonne, folder.path()).tableDef(c.istanza.tabellaColonne);
        ASSERT_EQ(t.fields.size(), 5u) << c.istanza.nomeForm;
        std::vector<std::string> nomi;
        for (const auto& f : t.fields) nomi.push_back(f.name);
        // Compares names and order together, which is why the type and size checks below can go by
        // position.
        EXPECT_EQ(nomi, (std::vector<std::string>{"NumeroHotel", "NumeroColonna", "Intestazione",
                                                  c.istanza.chiaveColonne, "Descrizione"}));
        EXPECT_EQ(t.fields[3].type, c.chiave);
        EXPECT_EQ(t.fields[2].size, 10);
        EXPECT_EQ(t.fields[4].size, 40);
        // This row is the marker for the second call: a database made again would be empty and the
        // count below would be 0 instead of 1.
        db::Database::open(c.istanza.archivioColonne, folder.path())
            .execute("INSERT INTO [" + c.istanza.tabellaColonne + "] (NumeroHotel, NumeroColonna) VALUES (1, 2)");
        c.crea(folder.path());  // kept as it is
        EXPECT_EQ(db::Database::open(c.istanza.archivioColonne, folder.path())
                      .openRecordset(c.istanza.tabellaColonne)
                      .recordCount(),
                  1);
    }
}

TEST(ColumnTables, ADatabaseWithoutItsTableIsRefusedAndKept) {
    testing_support::TempFolder folder;
    // The file exists but holds a different table, which takes creaSeManca past creation and into
    // its table check.
    db::Database::create("ColonneHF.mdb", "", 0, folder.path()).createTable({"Vecchia", {{"X", db::FieldType::Long}}});
    try {
        CreaColonneHF(folder.path());
        // Reached if creation raises no error, which would mean the database without its table was
        // accepted.
        FAIL();
    } catch (const framework::RunError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("ColonneHF.mdb"), std::string::npos) << m;
        EXPECT_NE(m.find("ColonneHF"), std::string::npos) << m;
    }
    // Opened again after the refusal: the old table must still be there, and the missing one must
    // not have been added on the way.
    db::Database d = db::Database::open("ColonneHF.mdb", folder.path());
    EXPECT_TRUE(d.hasTable("Vecchia"));
    EXPECT_FALSE(d.hasTable("ColonneHF"));
}

// The layouts shipped for the filtered print show every field of their column table.
TEST(ColumnTables, TheShippedLayoutsPrintEveryFieldOfTheirTable) {
    const std::filesystem::path sorgenti = testing_support::sourceDir();
    const std::pair<const Istanza*, const char*> casi[] = {{&ImpCGA(), "programs/RoomForecast/install/ColonneGA.stp"},
                                                           {&ImpCHF(), "programs/HouseFigures/install/ColonneHF.stp"},
                                                           {&ImpCDR(), "programs/DeptReceipts/install/ColonneDR.stp"}};
    for (const auto& [istanza, file] : casi) {
        const framework::filtered::Layout l = framework::filtered::readLayout(sorgenti / file);
        // A layout that can be read but raises warnings fails as well.
        EXPECT_TRUE(l.warnings.empty()) << file;
        EXPECT_EQ(l.header.Database, istanza->archivioColonne);
        EXPECT_EQ(l.header.Tabella, istanza->tabellaColonne);
        std::vector<std::string> campi;
        for (const auto& c : l.columns) campi.push_back(c.Campo);
        std::vector<std::string> attesi;
        for (const auto& f : tabellaColonne(*istanza).fields) attesi.push_back(f.name);
        // Equal vectors mean the same fields in the same order, so a layout that leaves out a
        // field, adds one or swaps two is caught.
        EXPECT_EQ(campi, attesi) << file;
        // The editor passes nomeStampa as the report name, so it must equal the layout's file name
        // without its extension: ColonneGA for ColonneGA.stp.
        EXPECT_EQ(std::filesystem::path(file).stem().string(), istanza->nomeStampa);
    }
}

} // namespace
