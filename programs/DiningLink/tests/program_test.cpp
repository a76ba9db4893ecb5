// The real executable: one link per archives folder, and a kill at each fsync and unlink of a
// cycle, after which the next cycle leaves every receipt charged exactly once.
#include "programs/DiningLink/tests/hotel.h"

#include "platform/files/files.h"
#include "testing/archives/kill_run.h"
#include "testing/program_run.h"

namespace dininglink::testing {
namespace {

using testing_support::ProgramEnd;
using testing_support::runProgram;

const fs::path kExe = DININGLINK_EXE;
const fs::path kShim = CRASH_SHIM;

class RealProgram : public Hotel {
protected:
    void SetUp() override {
        Hotel::SetUp();
        // Two rooms make shares of 22500 and 22501, so one receipt has several rows that must be
        // committed together.
        ricevuta("R", 1, "03/05/98", ora(13, 0), 45001, "101 102");
        ricevuta("F", 2, "03/05/98", ora(20, 0), 30000, "103");
        ricevuta("R", 3, "03/05/98", ora(21, 0), 1000, "101");
        folder.write("CKI105", "");
    }
    // What a cycle leaves: the charge lines, the hand-over rows, the marks and the guest list.
    std::vector<std::string> stato(const fs::path& f) {
        std::vector<std::string> out;
        auto add = [&](const char* file, const char* sql, std::vector<std::string> campi) {
            // Reads the folder passed in and not the fixture's own, since the kill run chooses
            // which folder is examined.
            db::Database d = db::Database::open(file, f, true);
            for (db::Recordset rs = d.openRecordset(sql); !rs.eof(); rs.moveNext()) {
                std::string r = file;
                for (const std::string& c : campi) r += " " + rs.value(c).toText();
                out.push_back(r);
            }
        };
        // The sums and counts expose a repeated charge: guest 1001 should end at 22500 + 1000 =
        // 23500, and receipt 1 charged twice would make it 46000.
        add("Conto_Cliente.mdb", "SELECT * FROM Conto_Cliente ORDER BY CodiceCliente, NumeroConto",
            {"CodiceCliente", "NumeroConto", "Importo", "Quantità", "Unitario"});
        add("PassaRicevute.mdb", "SELECT * FROM PassaRicevute ORDER BY NDocumento, CodiceCliente", {"CodiceCliente", "NDocumento", "Importo"});
        add("Estrazione.mdb", "SELECT * FROM Fatture ORDER BY Numero", {"Numero", "Annullata"});
        add("ClientiCasa.mdb", "SELECT * FROM ClientiCasa", {"NumeroCamera", "NomeCliente"});
        // This entry must stay the last, because the kill test reads it with back().
        out.push_back(fs::exists(f / "CKI105") ? "CKI105" : "-");
        return out;
    }
    std::vector<std::pair<std::string, std::string>> env(std::vector<std::pair<std::string, std::string>> more = {}) {
        more.emplace_back("SUITE_DIALOGS", "invio");
        more.emplace_back("PCLocal", "1");
        return more;
    }
};

TEST_F(RealProgram, OneLinkPerArchivesFolder) {
    // The lock has to outlive the run below, so it is kept in a variable; a discarded result would
    // be destroyed before the program starts.
    auto held = bloccaLink(folder.path());
    ASSERT_TRUE(held);
    ProgramEnd end = runProgram(kExe, folder.path(), env(), std::chrono::seconds(30), {"--ciclo"});
    EXPECT_TRUE(end.exited && end.code == 1) << end.errors;
    EXPECT_NE(end.errors.find("attivo su questi archivi"), std::string::npos) << end.errors;
    // The refusal comes before any transfer: all three receipts are still pending.
    EXPECT_EQ(marcate(), (std::vector<std::string>{"1 0", "2 0", "3 0"}));
}

TEST_F(RealProgram, AKillAtAnyWriteLeavesEachReceiptChargedOnceByTheNextCycle) {
    const std::vector<std::string> after = testing_support::expectEveryKillCompleted(
        {kExe, kShim, env(), {"--ciclo"}}, folder.path(), [&](const fs::path& f) { return stato(f); });
    // Must stop the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(after.empty());
    // "-" says that the check-in signal was consumed too, and not only the receipts.
    EXPECT_EQ(after.back(), "-");
}

} // namespace
} // namespace dininglink::testing
