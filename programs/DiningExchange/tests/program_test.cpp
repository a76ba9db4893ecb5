// The real executable: one exchange per archives folder, and a kill at each fsync and unlink
// of a cycle, after which the next cycle leaves every line of the input file posted once.
#include "programs/DiningExchange/tests/hotel.h"

#include "platform/files/files.h"
#include "testing/archives/kill_run.h"
#include "testing/program_run.h"

namespace diningexchange::testing {
namespace {

using testing_support::ProgramEnd;
using testing_support::runProgram;

const fs::path kExe = DININGEXCHANGE_EXE;
const fs::path kShim = CRASH_SHIM;

class RealProgram : public Hotel {
protected:
    void SetUp() override {
        Hotel::SetUp();
        input({linea("19980503", "101", "PIZZA", "2", "4500"), linea("19980503", "101", "PIZZA", "1", "4500"),
               linea("19980503", "E01", "CENA", "3", "1000")});
        folder.write("CKI104", "");
    }
    // What a cycle leaves: the charge lines, the exchange files and the signal. (A line not
    // posted would ask its question, which Enter answers with the print menu.)
    std::vector<std::string> stato(const fs::path& f) {
        std::vector<std::string> out;
        for (const char* file : {"Conto_Cliente.mdb", "ContoEsterni.mdb"}) {
            db::Database d = db::Database::open(file, f, true);
            for (db::Recordset rs = d.openRecordset("SELECT * FROM Conto_Cliente ORDER BY CodiceCliente"); !rs.eof(); rs.moveNext())
                out.push_back(std::string(file) + " " + rs.value("CodiceCliente").toText() + " " +
                              rs.value("Importo").toText() + " " + rs.value("Quantità").toText());
        }
        for (const char* file : {"Hotel-Out.dat", "Hotel-Out.dat.presa", "Hotel-In.dat", "CKI104"})
            out.push_back(std::string(file) + ": " + (fs::exists(f / file) ? files::readFile(f / file) : "-"));
        return out;
    }
    std::vector<std::pair<std::string, std::string>> env(std::vector<std::pair<std::string, std::string>> more = {}) {
        more.emplace_back("SUITE_DIALOGS", "invio");
        more.emplace_back("PCLocal", "1");
        return more;
    }
};

TEST_F(RealProgram, OneExchangePerArchivesFolder) {
    auto held = bloccaScambio(folder.path());
    ASSERT_TRUE(held);
    ProgramEnd end = runProgram(kExe, folder.path(), env(), std::chrono::seconds(30), {"--ciclo"});
    EXPECT_TRUE(end.exited && end.code == 1) << end.errors;
    EXPECT_NE(end.errors.find("attivo su questi archivi"), std::string::npos) << end.errors;
    EXPECT_TRUE(fs::exists(folder.path() / "Hotel-Out.dat"));
}

TEST_F(RealProgram, AKillAtAnyWriteLeavesEachLinePostedOnceByTheNextCycle) {
    const std::vector<std::string> after = testing_support::expectEveryKillCompleted(
        {kExe, kShim, env(), {"--ciclo"}}, folder.path(), [&](const fs::path& f) { return stato(f); });
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], "Conto_Cliente.mdb 1001 13500 2");
    EXPECT_EQ(after[1], "ContoEsterni.mdb 501 3000 1");
    EXPECT_EQ(after.back(), "CKI104: -");
}

} // namespace
} // namespace diningexchange::testing
