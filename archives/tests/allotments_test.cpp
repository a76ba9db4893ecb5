/*
 * Exercises the making and opening of the allotments archive on real files in the fixture's
 * folder. One test makes the archive, reads its tables back and then calls CreaAllotments again;
 * the other starts from a file that holds a single table. Both compare the file's raw bytes before
 * and after the repeated call, and keep their database handles in inner blocks so that these are
 * gone by then.
 */
#include "archives/allotments.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/error.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace archives;
using testing_support::InArchivesFolder;

namespace {

// Binary mode keeps line-end translation from altering the content. A file that cannot be opened
// reads as an empty string, so equal results mean something only once the file is known to exist.
std::string bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> names(const db::TableDef& t) {
    std::vector<std::string> out;
    for (const auto& f : t.fields) out.push_back(f.name);
    return out;
}

} // namespace

using Allotments = InArchivesFolder;

TEST_F(Allotments, CreaAllotmentsMakesTheFourTablesInOrderAndLeavesAnExistingFileAlone) {
    CreaAllotments(folder.path());
    const auto path = folder.path() / file::Davurivadu;
    {
        db::Database db = db::Database::open(file::Davurivadu, folder.path());
        // Comparing whole vectors fixes the order and the number of the tables, not just their
        // presence.
        EXPECT_EQ(db.tableNames(), (std::vector<std::string>{"Riserva", "Scadenze", "DatiScadenza", "CamereAssegnate"}));
        EXPECT_EQ(names(db.tableDef("Riserva")),
                  (std::vector<std::string>{"NumeroHotel", "TipoDitta", "NumeroPrenotazione", "CodiceDitta",
                                            "DataAllotments", "TipoCamere", "TotaleCamere", "CamereUtilizzate",
                                            "CamereNonUtilizzate", "Scaduto", "NumeroCamera"}));
        EXPECT_EQ(names(db.tableDef("Scadenze")),
                  (std::vector<std::string>{"NumeroHotel", "TipoDitta", "NumeroPrenotazione", "CodiceDitta",
                                            "DataAllotments", "GiorniScadenza"}));
        EXPECT_EQ(names(db.tableDef("DatiScadenza")),
                  (std::vector<std::string>{"NumeroHotel", "TipoDitta", "NumeroPrenotazione", "CodiceDitta",
                                            "DataArrivo", "DataPartenza", "Giorni"}));
        EXPECT_EQ(names(db.tableDef("CamereAssegnate")),
                  (std::vector<std::string>{"NumeroHotel", "TipoDitta", "NumeroPrenotazione", "CodiceDitta",
                                            "DataArrivo", "DataPartenza", "NumeroCamera"}));
        // Index 4 is DataAllotments in the list checked above; the name checks alone would not
        // notice a changed width.
        EXPECT_EQ(db.tableDef("Riserva").fields[4].size, 10);
    }
    const std::string first = bytes(path);
    CreaAllotments(folder.path());
    EXPECT_EQ(bytes(path), first);
}

TEST_F(Allotments, AnExistingFileLackingATableIsNotRepairedAndItsReaderIsToldWhichInItalian) {
    {
        db::Database db = db::Database::create(file::Davurivadu, kLocale, 0, folder.path());
        db.createTable(Riserva::def());
    }
    const std::string before = bytes(folder.path() / file::Davurivadu);
    CreaAllotments(folder.path());
    EXPECT_EQ(bytes(folder.path() / file::Davurivadu), before);
    // Opening checks just the tables the caller names: asking for Riserva succeeds although the
    // other three are absent.
    EXPECT_NO_THROW(apriAllotments({"Riserva"}, folder.path()).close());
    try {
        apriAllotments({"Riserva", "DatiScadenza"}, folder.path());
        FAIL() << "no error";
    } catch (const db::Error& e) {
        // The message names DatiScadenza, the table that is absent, and not Riserva, which was
        // asked for first.
        EXPECT_EQ(e.description(), "Nell'archivio Davurivadu.mdb manca la tabella DatiScadenza.");
    }
}
