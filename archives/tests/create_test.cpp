/*
 * Builds archives from their declared definitions, reads them back, and runs the shared queries
 * over rows the fixture adds. The first tests cover the creating functions and how each treats a
 * file that is already there: opening it and adding tables, refusing, or leaving it alone. The
 * later ones cover summed statistics, the lookup of a price through calendar and tariff, and a
 * field filled from either text or a number. Databases are reopened from disk where the stored
 * result matters.
 */
#include "archives/create.h"
#include "archives/queries.h"

#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace archives;
using testing_support::InArchivesFolder;
using text::Currency;

using CreateArchives = InArchivesFolder;

// Every definition makes its tables, and the file reports the declared fields and types back in order.
TEST_F(CreateArchives, EveryDefinitionReadsBackAsDeclared) {
    for (const auto& def : allArchives()) {
        SCOPED_TRACE(def.file);
        // Closed at once, so that the checks below read what was stored in the file and not what
        // the creating object still holds.
        createArchive(def, folder.path()).close();
        db::Database db = db::Database::open(def.file, folder.path());
        for (const db::TableDef* table : def.tables) {
            SCOPED_TRACE(table->name);
            ASSERT_TRUE(db.hasTable(table->name));
            const db::TableDef back = db.tableDef(table->name);
            // ASSERT ends the test here because the loop below indexes both field lists with one
            // counter.
            ASSERT_EQ(back.fields.size(), table->fields.size());
            for (size_t i = 0; i < back.fields.size(); ++i) {
                EXPECT_EQ(back.fields[i].name, table->fields[i].name);
                EXPECT_EQ(back.fields[i].type, table->fields[i].type) << table->fields[i].name;
                // Widths are compared for Text fields alone; the other types declare none.
                if (table->fields[i].type == db::FieldType::Text) {
                    EXPECT_EQ(back.fields[i].size, table->fields[i].size) << table->fields[i].name;
                }
            }
        }
        for (const db::IndexDef& index : def.indexes) {
            const std::vector<db::IndexDef> back = db.indexes(index.table);
            // Indexes are matched by content, so the file may report them in another order or hold
            // further ones and still pass.
            auto same = std::find_if(back.begin(), back.end(), [&](const db::IndexDef& b) {
                return b.name == index.name && b.fields == index.fields && b.unique == index.unique &&
                       b.primary == index.primary;
            });
            EXPECT_NE(same, back.end()) << index.table << "." << index.name;
        }
        const std::vector<db::RelationDef> relations = db.relations();
        // Relations are held to a stricter rule than indexes: same number and same order, since
        // they are compared position by position.
        ASSERT_EQ(relations.size(), def.relations.size());
        for (size_t i = 0; i < relations.size(); ++i) {
            EXPECT_EQ(relations[i].name, def.relations[i].name);
            EXPECT_EQ(relations[i].primaryTable, def.relations[i].primaryTable);
            EXPECT_EQ(relations[i].relatedTable, def.relations[i].relatedTable);
            ASSERT_EQ(relations[i].fields.size(), def.relations[i].fields.size());
            for (size_t k = 0; k < relations[i].fields.size(); ++k) {
                EXPECT_EQ(relations[i].fields[k].primary, def.relations[i].fields[k].primary);
                EXPECT_EQ(relations[i].fields[k].related, def.relations[i].fields[k].related);
            }
            EXPECT_EQ(relations[i].enforced, def.relations[i].enforced);
            EXPECT_EQ(relations[i].cascadeUpdate, def.relations[i].cascadeUpdate);
            EXPECT_EQ(relations[i].cascadeDelete, def.relations[i].cascadeDelete);
        }
    }
}

TEST_F(CreateArchives, OpenOrCreateAddsOnlyWhatIsMissing) {
    {
        db::Database db = db::Database::create("Fatture.mdb", kLocale, 0, folder.path());
        db.createTable(DatiFattura::def());
        db.execute("INSERT INTO DatiFattura (NumeroHotel, NDocumento) VALUES (1, 7)");
    }
    // The definition is looked up in lower case, yet the file made above is the one opened, as row
    // 7 shows. The file had DatiFattura only, so Incassi must have been added by this call.
    db::Database db = openOrCreate(archive("fatture.mdb"), folder.path());
    EXPECT_TRUE(db.hasTable("Incassi"));
    db::Recordset rs = db.openRecordset("DatiFattura");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("NDocumento").toLong(), 7);
    // createArchive refuses a file that exists, where openOrCreate accepts it.
    EXPECT_THROW(createArchive(archive("Fatture.mdb"), folder.path()), db::Error);
}

// Another workstation puts its archive in place while this one is making its own: this one is
// refused with the error of an existing archive, and the other's archive and rows stay.
TEST_F(CreateArchives, AnArchiveAnotherWorkstationMadeMeanwhileStaysAndTheSecondIsRefused) {
    const db::TableDef& def = DatiFattura::def();
    try {
        // The callback runs while createWhole is still at work. Its own create needs Fatture.mdb
        // to be absent at that moment, so the archive being built cannot stand under its final
        // name yet. If the create inside the callback threw instead, the same error number could
        // come out, and the row check below would tell the two cases apart.
        createWhole("Fatture.mdb", {&def}, folder.path(), [&](db::Database&) {
            db::Database altra = db::Database::create("Fatture.mdb", kLocale, 0, folder.path());
            altra.createTable(def);
            altra.execute("INSERT INTO DatiFattura (NumeroHotel, NDocumento) VALUES (1, 7)");
        });
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::kDatabaseExists) << e.what();
    }
    db::Database db = db::Database::open("Fatture.mdb", folder.path());
    db::Recordset rs = db.openRecordset("DatiFattura");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("NDocumento").toLong(), 7);
    // The refused attempt must also leave no file with .nuovo in its name behind.
    for (const auto& f : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(f.path().filename().string().find(".nuovo"), std::string::npos) << f.path();
}

// Made when missing, left as it is when there: its rows are never replaced by an empty file.
TEST_F(CreateArchives, CreateIfMissingLeavesAnExistingFileAsItIs) {
    const db::TableDef t{"Righe", {{"Numero", db::FieldType::Long}}};
    createWholeIfMissing("Lavoro.mdb", {&t}, folder.path());
    db::Database d = db::Database::open("Lavoro.mdb", folder.path());
    d.execute("INSERT INTO Righe (Numero) VALUES (7)");
    // Closed before the second call, which then meets a file this test no longer holds open.
    d.close();
    createWholeIfMissing("Lavoro.mdb", {&t}, folder.path());
    EXPECT_EQ(testing_support::ArchivesFolder(folder.path()).rowsAsText("Lavoro.mdb", "SELECT * FROM Righe", {"Numero"}),
              std::vector<std::string>{"7"});
}

// Two rows with the same key and values 10 and 5 read as 15; a key without rows reads 0.
TEST_F(CreateArchives, StatisticsSumEveryRowOfAKey) {
    // No hotel number is given, yet the sums below find these rows under hotel 1 and nothing under
    // hotel 2, so the helper fills in hotel 1.
    archives.add("Dettaglio.mdb", "Dettaglio", {"Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{"Presenze", "Generale", "20240310", 10},
                  {"Presenze", "Generale", "20240310", 5},
                  {"Presenze", "Generale", "20240311", 7},
                  {"Presenze", "Singoli", "20240310", 3}});
    archives.add("Riepiloghi.mdb", "Riepiloghi", {"Tipo", "Dettaglio", "AnnoMese", "Valore"},
                 {{"Produzione", "1", "202403", Currency::fromRaw(1005000)},
                  {"Produzione", "1", "202403", Currency::fromRaw(500)}});
    db::Database daily = archives.open("Dettaglio.mdb");
    EXPECT_EQ(statisticsValue(daily, 1, "Presenze", "Generale", "20240310", "20240310"), Currency::fromUnits(15));
    // 10 + 5 + 7 = 22: the three Generale rows match whatever the case, and the Singoli row with 3
    // stays out. The call above, with the same day as both bounds, shows that both ends are
    // included.
    EXPECT_EQ(statisticsValue(daily, 1, "presenze", "GENERALE", "20240301", "20240331"), Currency::fromUnits(22));
    EXPECT_EQ(statisticsValue(daily, 1, "Arrivi", "Generale", "20240301", "20240331"), Currency());
    EXPECT_EQ(statisticsValue(daily, 2, "Presenze", "Generale", "20240301", "20240331"), Currency());
    db::Database monthly = archives.open("Riepiloghi.mdb");
    // Raw amounts add up exactly: 1005000 + 500 = 1005500. The call names neither the table nor
    // its period column, which is AnnoMese here and DataInserimento above.
    EXPECT_EQ(statisticsValue(monthly, 1, "Produzione", "1", "202403", "202403"), Currency::fromRaw(1005500));
}

TEST_F(CreateArchives, PriceOfABoardLineFromTheArchives) {
    archives.add("Calendari.mdb", "Calendari", {"Sigla", "Data", "SiglaTariffario"},
                 {{"STD", "20240801", "ALTA"}});
    archives.add("Tariffari.mdb", "Tariffari", {"Sigla", "CodiceVoce", "Importo"},
                 {{"ALTA", 1, 120}, {"MEDIA", 1, 80}});
    ArchivePriceTables prices(archives.open("Calendari.mdb"), archives.open("Tariffari.mdb"));
    const Currency own = Currency::fromUnits(55);
    // The calendar maps STD on 20240801 to tariff ALTA, whose item 1 costs 120; this wins over the
    // MEDIA tariff passed beside it.
    EXPECT_EQ(priceOfItem(prices, 1, "STD", "MEDIA", 1, "20240801", own), Currency::fromUnits(120));
    // STD has no calendar row for the next day, so the price falls back to MEDIA, 80.
    EXPECT_EQ(priceOfItem(prices, 1, "STD", "MEDIA", 1, "20240802", own), Currency::fromUnits(80));
    // With calendar and tariff both blank, the line keeps its own price of 55.
    EXPECT_EQ(priceOfItem(prices, 1, " ", " ", 1, "20240801", own), own);
    // MEDIA has no item 2, and a tariff without the item also leaves the line's own price instead
    // of giving zero.
    EXPECT_EQ(priceOfItem(prices, 1, " ", "MEDIA", 2, "20240801", own), own);
}

// Check-in writes the arrival hour as two characters, the old-archive import as a number.
TEST_F(CreateArchives, ArrivalHourTakesTextOrNumber) {
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente", {"NumeroProgressivo", "OraArrivo"}, {{1, "09"}, {2, 14}});
    db::Database db = archives.open("Scheda_Cliente.mdb");
    db::Recordset rs = db.openRecordset("SELECT OraArrivo FROM Scheda_Cliente ORDER BY NumeroProgressivo");
    ASSERT_FALSE(rs.eof());
    // The leading zero must survive, which it would not if the field were stored as a number.
    EXPECT_EQ(rs.value("OraArrivo").toText(), "09");
    rs.moveNext();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("OraArrivo").toText(), "14");
}
