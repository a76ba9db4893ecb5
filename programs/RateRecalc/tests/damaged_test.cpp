// Damaged archives: the run stops with its own Italian message, naming the archive, and
// changes nothing; never the text of an SQL statement.
#include "programs/RateRecalc/ricalcolo.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

using namespace raterecalc;
using testing_support::InArchivesFolder;
namespace F = archives::file;

namespace {

// A reservation of one room line, in a fresh folder.
struct Hotel {
    // Declared before the archives, which are built from its path: members initialise in
    // declaration order.
    testing_support::TempFolder folder;
    testing_support::ArchivesFolder archives{folder.path()};
    Hotel() {
        // These archives exist without rows. The header and line added below share number 7, so an
        // undamaged run would have one line to look at, and each damage is met on the way to it.
        for (const char* f : {F::Arrangiamento, F::OfferteSpeciali, F::VociFattura, F::Tariffari, F::Calendari,
                              F::Arrangiamenti})
            archives.create(f);
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "Listino"},
                     {{7, "C", "MEDIA"}});
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "Prezzo"},
                     {{7, "101", "20240701", "20240704", text::Currency::fromDouble(50)}});
    }
    fs::path at(const char* file) const { return files::resolve(folder.path(), file); }
    // Runs a raw statement on the SQLite connection itself. A failed ASSERT returns only from this
    // helper, so the test is marked failed but its case still goes on.
    void sqlite(const char* file, const char* sql) const {
        db::Database d = archives.open(file);
        ASSERT_EQ(sqlite3_exec(d.connection(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
};

TEST(DamagedArchive, StopsTheRunWithItsOwnMessageNamingTheArchive) {
    const struct {
        const char* name;
        // A fragment of the cause, which the run puts after its own prefix.
        const char* said;  // what the message names
        std::function<void(Hotel&)> damage;
    } cases[] = {
        {"a field missing", "Nome sconosciuto 'Trattamento'",
         [](Hotel& h) { h.sqlite(F::CamerePrenotazione, "ALTER TABLE Camere_Prenotazione DROP COLUMN Trattamento"); }},
        {"a table missing", "Tabella o query 'Scheda_Prenotazione' non trovata",
         [](Hotel& h) { h.sqlite(F::SchedaPrenotazione, "DROP TABLE Scheda_Prenotazione"); }},
        {"an empty file", "Il file 'Camere_Prenotazione.mdb' è vuoto", [](Hotel& h) { files::writeFile(h.at(F::CamerePrenotazione), ""); }},
        {"pages overwritten", "dell'archivio 'Camere_Prenotazione.mdb'",
         [](Hotel& h) {
             std::string bytes = files::readFile(h.at(F::CamerePrenotazione));
             // The first 100 bytes, SQLite's file header, stay whole, so only what follows them is
             // garbage. The cast keeps the low byte: i = 100 gives 700, stored as 188.
             for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
             files::writeFile(h.at(F::CamerePrenotazione), bytes);
         }},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that one damage never adds to another.
        Hotel h;
        c.damage(h);
        // Read after the damage, which may itself change this file; only what the run does is
        // compared.
        const std::string before = files::readFile(h.at(F::CamerePrenotazione));
        try {
            RicalcolaPrezzi(h.folder.path());
            // Does not leave the test, so the file comparison and the remaining cases still run.
            ADD_FAILURE() << c.name << ": the run reported success";
        } catch (const RicalcoloError& e) {
            const std::string m = e.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix check.
            EXPECT_EQ(m.rfind("Ricalcolo non eseguito: ", 0), 0u) << c.name << ": " << m;
            EXPECT_NE(m.find(c.said), std::string::npos) << c.name << ": " << m;
            EXPECT_EQ(m.find("SELECT"), std::string::npos) << c.name << ": " << m;
            EXPECT_EQ(m.find('"'), std::string::npos) << c.name << ": " << m;
        }
        // Byte for byte, so a change outside the two price fields would show too.
        EXPECT_EQ(files::readFile(h.at(F::CamerePrenotazione)), before) << c.name;
    }
}

} // namespace
