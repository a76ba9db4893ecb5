// The "Statistiche" import killed at each fsync and unlink of its run: the next run leaves the
// rows of each old file stored exactly once, and the old files gone.
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/archives/kill_run.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A year of production lines: one a sales item, with twelve monthly amounts.
std::vector<std::string> annoDiProduzione(int anno, int voci) {
    std::vector<std::string> out;
    for (int v = 1; v <= voci; ++v) {
        std::string r(38 + 18 * 11 + 9, ' ');
        const std::string dettaglio = std::to_string(v);
        r.replace(0, 2, "01");
        r.replace(5 + 6 - dettaglio.size(), dettaglio.size(), dettaglio);
        for (int m = 1; m <= 12; ++m) {
            const std::string valore = std::to_string(anno * 100 + v * 12 + m);
            r.replace(37 + 18 * (m - 1) + 9 - valore.size(), valore.size(), valore);
        }
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> statoDi(const fs::path& folder) {
    std::vector<std::string> out;
    db::Database d = db::Database::open(archives::file::Riepiloghi, folder, true);
    for (db::Recordset rs = d.openRecordset("SELECT Tipo, Dettaglio, AnnoMese, Valore FROM Riepiloghi"); !rs.eof();
         rs.moveNext())
        out.push_back(rs[0].value().toText() + "|" + rs[1].value().toText() + "|" + rs[2].value().toText() + "|" +
                      rs[3].value().toText());
    std::sort(out.begin(), out.end());
    for (const files::DirEntry& e : files::list(folder, "vfhpro??.dat")) out.push_back("rimasto " + e.name);
    return out;
}

TEST(StatisticsImportKilled, EachOldFileIsStoredOnceWhereverTheRunWasKilled) {
    TempFolder hotel;
    ArchivesFolder(hotel.path()).create(archives::file::Riepiloghi).close();
    for (int anno : {1, 2, 3}) {
        char nome[16];
        std::snprintf(nome, sizeof nome, "vfhpro%02d.dat", anno);
        files::writeLines(hotel.path() / nome, annoDiProduzione(2000 + anno, 12));
    }
    const KillRun run{STATISTICS_RUN, CRASH_SHIM, {}, {}};
    const std::vector<std::string> after = expectEveryKillCompleted(run, hotel.path(), statoDi);
    EXPECT_EQ(after.size(), 432u);  // 3 files of 12 lines, 12 months each, and no file left
}

} // namespace
