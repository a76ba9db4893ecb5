/*
 * Pins down how a record loaded earlier is checked against the archive before a write: unchanged,
 * changed or deleted. The fixture makes a Schede.mdb with one row, number 7; a test loads it
 * through one connection, alters it through a second one on the same file, then compares. The load
 * has to come before the outside change, because a LoadedRecord stands for the rows as they were
 * at that moment. The last test builds the loaded side from a row of an open recordset and from
 * plain values instead of a query.
 */
#include "framework/loaded_record.h"

#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace framework {
namespace {

const db::TableDef kSchede{"Schede", {{"Numero", db::FieldType::Long}, {"Nome", db::FieldType::Text, 20},
                                      {"Importo", db::FieldType::Currency}}};

// One query serves the load, the comparison and the plain reading with readRows, so all three look
// at the same record.
const RecordQuery kScheda7{"select * from Schede where Numero = ?", {db::Value::longValue(7)}};

class Caricata : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        db::Database d = db::Database::create("Schede.mdb", {}, 0, folder.path());
        d.createTable(kSchede);
        d.execute("insert into Schede (Numero, Nome, Importo) values (7, 'ROSSI', 10.5)");
    }
    // A second workstation's connection.
    void altrove(const std::string& sql) {
        db::Database d = db::Database::open("Schede.mdb", folder.path());
        // An empty statement plays the workstation that did nothing: the file is opened and left
        // as it was.
        if (!sql.empty()) d.execute(sql);
    }
};

// What another workstation did between the load and the write, and what the write finds.
TEST_F(Caricata, TheWriteFindsWhatAnotherWorkstationDidMeanwhile) {
    // A second row with key 7 counts as Changed, since the query then yields two rows where one
    // was loaded; no row at all gives Deleted. The update of other records touches row 8, which
    // the query does not select.
    struct Caso {
        const char* fatto;
        std::string sql;
        LoadedRecord::Now atteso;
    } casi[] = {
        {"nothing", "", LoadedRecord::Now::Unchanged},
        {"a field changed", "update Schede set Nome = 'BIANCHI' where Numero = 7", LoadedRecord::Now::Changed},
        {"an amount changed", "update Schede set Importo = 10.4 where Numero = 7", LoadedRecord::Now::Changed},
        {"the record deleted", "delete from Schede where Numero = 7", LoadedRecord::Now::Deleted},
        {"a second row of the key", "insert into Schede (Numero, Nome) values (7, 'VERDI')", LoadedRecord::Now::Changed},
        {"another record changed", "update Schede set Nome = 'X' where Numero <> 7", LoadedRecord::Now::Unchanged},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fatto);
        db::Database d = db::Database::open("Schede.mdb", folder.path());
        // The cases share one file, so the rows are rebuilt each time: the case before may have
        // left a changed, doubled or deleted row 7.
        d.execute("delete from Schede");
        d.execute("insert into Schede (Numero, Nome, Importo) values (7, 'ROSSI', 10.5)");
        d.execute("insert into Schede (Numero, Nome, Importo) values (8, 'NERI', 1)");
        const LoadedRecord caricata(d, kScheda7);
        altrove(c.sql);
        db::inTransaction(d, [&] { EXPECT_EQ(caricata.compare(d), c.atteso); });
    }
}

TEST_F(Caricata, ARefusedWriteSavesNothingAndSaysWhy) {
    db::Database d = db::Database::open("Schede.mdb", folder.path());
    const LoadedRecord caricata(d, kScheda7);
    altrove("update Schede set Nome = 'BIANCHI' where Numero = 7");
    try {
        db::inTransaction(d, [&] {
            // The update goes first so that the exception leaving inTransaction has something to
            // undo.
            d.execute("update Schede set Nome = 'MIO' where Numero = 7");
            caricata.require(d, "la scheda n. 7");
        });
        FAIL() << "written over another workstation's change";
    } catch (const ChangedElsewhere& e) {
        EXPECT_FALSE(e.deleted());
        EXPECT_EQ(e.number(), kChangedElsewhere);
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato la scheda n. 7 nel frattempo: nulla è stato registrato.");
    }
    // MIO was written inside the transaction and is gone; BIANCHI, the other workstation's value,
    // remains.
    EXPECT_EQ(readRows(d, kScheda7).at(0).at(1), db::Value("BIANCHI"));

    altrove("delete from Schede where Numero = 7");
    const LoadedRecord nuova;  // nothing loaded: nothing to compare
    EXPECT_NO_THROW(nuova.require(d, "la scheda n. 7"));
    try {
        // caricata still holds the row from before both outside changes. The query now finds
        // nothing, so the same check reports a deletion instead of a change.
        caricata.require(d, "la scheda n. 7");
        FAIL() << "a deleted record brought back";
    } catch (const ChangedElsewhere& e) {
        EXPECT_TRUE(e.deleted());
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cancellato la scheda n. 7 nel frattempo: nulla è stato registrato.");
    }
}

// The row a form shows out of a list of several counts as what it loaded.
TEST_F(Caricata, ARowShownFromAListIsWhatWasLoaded) {
    db::Database d = db::Database::open("Schede.mdb", folder.path());
    db::Recordset lista = d.openRecordset("select Nome, Importo from Schede order by Numero", db::RecordsetType::Snapshot);
    const RecordQuery q{"select Nome, Importo from Schede where Numero = ?", {db::Value::longValue(7)}};
    // The recordset stands on its first row, number 7. The query names the same two fields as the
    // list, so the row taken here and the row read back later line up.
    const LoadedRecord riga = LoadedRecord::ofRow(lista, q);
    EXPECT_TRUE(riga.isFor(q));
    EXPECT_EQ(riga.compare(d), LoadedRecord::Now::Unchanged);
    // Field names match in any case, and a load that found no row answers null for a field instead
    // of throwing.
    EXPECT_EQ(riga.value("nome"), db::Value("ROSSI"));
    EXPECT_TRUE(LoadedRecord(d, {"select * from Schede where Numero = 9", {}}).value("Nome").isNull());
    altrove("update Schede set Importo = 11 where Numero = 7");
    EXPECT_EQ(riga.compare(d), LoadedRecord::Now::Changed);
    // Values kept in a file compare the same way.
    const LoadedRecord impostazioni(Rows{{db::Value("C:\\DATI\\")}});
    EXPECT_EQ(impostazioni.compare(Rows{{db::Value("C:\\DATI\\")}}), LoadedRecord::Now::Unchanged);
    EXPECT_EQ(impostazioni.compare(Rows{{db::Value("D:\\")}}), LoadedRecord::Now::Changed);
}

} // namespace
} // namespace framework
