/*
 * Covers two ways of opening an archive. apriDisponibilita makes the file or the table that is
 * lacking and keeps existing rows, while apriColori makes nothing and throws when its file is
 * absent.
 */
#include "archives/availability.h"

#include "archives/definitions.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

using namespace archives;
using testing_support::InArchivesFolder;

using Availability = InArchivesFolder;

TEST_F(Availability, DisponibilitaIsMadeWhereMissingAndKeepsWhatIsThere) {
    {
        db::Database d = apriDisponibilita(folder.path());
        EXPECT_EQ(d.tableNames(), (std::vector<std::string>{"DisponibilitàTipi", "Monitor"}));
        const db::TableDef m = d.tableDef("Monitor");
        EXPECT_EQ(m.fields[2].name, "Uso");
        EXPECT_EQ(m.fields[2].size, 31);
        EXPECT_EQ(m.fields[3].size, 155);
        EXPECT_EQ(d.tableDef("DisponibilitàTipi").fields[6].name, "Allotment");
    }
    // A file made outside the suite with the counters only gets the chart added.
    std::filesystem::remove(folder.path() / file::Disponibilita);
    archives.add(file::Disponibilita, "DisponibilitàTipi", {"AMT", "Libere"}, {{"202401DBL", "    3"}});
    {
        db::Database d = db::Database::open(file::Disponibilita, folder.path());
        // Leaves the file with the counters alone, so that the next apriDisponibilita has a table
        // to add.
        d.dropTable("Monitor");
    }
    db::Database d = apriDisponibilita(folder.path());
    EXPECT_TRUE(d.hasTable("Monitor"));
    db::Recordset rs = d.openRecordset("DisponibilitàTipi");
    // The row survives with its four leading blanks; a table made anew would hold no row.
    EXPECT_EQ(rs.value("Libere").toText(), "    3");
}

TEST_F(Availability, ColoriIsOnlyOpenedAndItsAbsenceIsToldInItalian) {
    try {
        apriColori(folder.path());
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), "Archivio Colori.mdb non trovato.");
    }
    // The fixture makes the file here, and the same call that threw above now succeeds.
    archives.create(file::Colori);
    EXPECT_TRUE(apriColori(folder.path()).hasTable("Colori"));
}
