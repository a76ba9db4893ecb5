// Several workstations checking in one contract: one card, the others told it is done; and a
// kill at any write of a check-in never lets the next one write a second card.
#include "programs/zaruzodor_common/contratti.h"

#include "archives/availability.h"
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/archives/kill_run.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zaruzodor;
namespace F = archives::file;
namespace fs = std::filesystem;

namespace {

// The three programs come from macros, so the build has to define each path. kDriver performs a
// check-in, kShim goes into the kill run and kContratto saves a contract.
const fs::path kDriver = CHECKIN_DRIVER;
const fs::path kShim = CRASH_SHIM;
const fs::path kContratto = CONTRATTO_DRIVER;

// Gives each test a folder with one contract ready for check-in. The tests run other programs on
// that folder and then read the archives back, so their expected numbers depend on the values
// seeded here.
class CheckInWorkstations : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The counter starts at 41, so the first card written is number 42, the number the first
        // test looks for.
        archives.add(F::Contatori, "Contatori", {"ClientiCasa", "Clienti", "Ditte"}, {{41, 0, 0}});
        for (const char* f : {F::SchedaCliente, F::ClientiAbituali, F::DitteAbituali, F::DittaIntestataria, F::Colori})
            archives.create(f);
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"A1", "APP"}});
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita"}, {{"APP", 3}});
        // Closed at once, so that this process keeps no handle on the file while the drivers work
        // in the folder.
        archives::apriDisponibilita(folder.path()).close();
        CreaArchivioZaruzodor(folder.path());
        Contratto c;
        c.ContrattoCorrente = 1;
        c.Text1[0] = "ROSSI MARIO";
        c.Text1[12] = "ROSSI SRL";
        c.Text1[18] = "A1";
        // Arrival on 1 March and departure on 4 March make three nights: 1, 2 and 3 March.
        c.Text1[19] = "01/03/2026";
        c.Text1[20] = "04/03/2026";
        // A fatal failure here makes the test body be skipped, so no test runs on a folder without
        // its contract.
        ASSERT_EQ(registraContratto(c, folder.path()).tipo, EsitoRegistra::Tipo::Registrato);
    }
    // What a check-in leaves, the hour of arrival left out.
    std::vector<std::string> stato(const fs::path& f) const {
        // Reads the folder it is given, not the fixture's own, so that the kill run can ask for
        // the state of whichever folder it passes.
        testing_support::ArchivesFolder a(f);
        std::vector<std::string> out;
        auto add = [&](const char* file, const std::string& sql, const std::vector<std::string>& campi) {
            // Each row carries its archive's name and a space in front; the kill test counts cards
            // by that prefix.
            for (std::string& r : a.rowsAsText(file, sql, campi)) out.push_back(std::string(file) + " " + r);
        };
        add(kArchivio, "SELECT * FROM Zaruzodor", {"NumeroProgressivo", "Registrato"});
        // Sorting by key makes equal contents give equal vectors, whatever order the rows were
        // written in.
        add(F::SchedaCliente, "SELECT * FROM Scheda_Cliente ORDER BY NumeroProgressivo",
            {"NumeroProgressivo", "NumeroPrenotazione", "NomeCliente", "NumeroCamera", "CodiceClienteAbituale"});
        add(F::DittaIntestataria, "SELECT * FROM Ditta_Intestataria ORDER BY CodiceCliente",
            {"CodiceCliente", "CodiceDittaAbituale", "RagioneSociale"});
        add(F::ClientiAbituali, "SELECT * FROM ClientiAbituali ORDER BY Codice", {"Codice", "CognomeNome"});
        add(F::DitteAbituali, "SELECT * FROM DitteAbituali ORDER BY Codice", {"Codice", "RagioneSociale"});
        add(F::Contatori, "SELECT * FROM Contatori", {"ClientiCasa", "Clienti", "Ditte"});
        // The T after \xE0 is no hexadecimal digit, so the escape ends there. A letter from A to F
        // in that place would be read as part of it.
        add(F::Disponibilita, "SELECT * FROM [Disponibilit\xE0Tipi] ORDER BY AMT", {"AMT", "Libere", "Occupate"});
        add(F::Disponibilita, "SELECT * FROM Monitor ORDER BY AMC", {"AMC", "Uso", "Codice"});
        return out;
    }
};

TEST_F(CheckInWorkstations, OneContractCheckedInFromThreeWorkstationsAtOnceGivesOneCard) {
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {"1"}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The two refused check-ins must end with 0 as well: finding the contract already done counts
    // as a normal end, so only the messages tell the runs apart.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_EQ(testing_support::saying(ends, "scheda 42"), 1);
    EXPECT_EQ(testing_support::saying(ends, "Check-In gia' effettuato!"), 2);
    EXPECT_EQ(archives.rowsAsText(F::SchedaCliente, "SELECT * FROM Scheda_Cliente", {"NumeroProgressivo", "NomeCliente"}),
              std::vector<std::string>{"42 ROSSI MARIO"});
    EXPECT_EQ(archives.rowsAsText(F::DittaIntestataria, "SELECT * FROM Ditta_Intestataria", {"CodiceCliente"}),
              std::vector<std::string>{"42"});
    EXPECT_EQ(registrato(1, folder.path()), 1);
    // The apartment counted once on each of its three nights.
    const auto occupate = archives.rowsAsText(
        F::Disponibilita, "SELECT * FROM [Disponibilit\xE0Tipi] WHERE AMT = '202603APP'", {"Occupate"});
    ASSERT_EQ(occupate.size(), 1u);
    // Each day takes five characters, so the first 20 cover 1 to 4 March: three nights at 1 and
    // the departure day at 0. A second check-in that counted would show 2.
    EXPECT_EQ(occupate[0].substr(0, 20), "    1    1    1    0");
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(CheckInWorkstations, AKillAtAnyWriteOfACheckInNeverLetsTheNextWriteASecondCard) {
    // The lambda supplies the picture of a folder, and the vector that comes back is in the format
    // of stato.
    const std::vector<std::string> after = testing_support::expectEveryKillCompleted({kDriver, kShim, {}, {"1"}}, folder.path(),
                                                                    [&](const fs::path& f) { return stato(f); });
    ASSERT_FALSE(after.empty());
    // The space after the name keeps an archive whose name merely begins the same way out of the
    // count.
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& r) { return r.rfind(std::string(F::SchedaCliente) + " ", 0) == 0; }),
              1);
    // Contract number 1 followed by Registrato 1: the contract has to be marked as well as the
    // card written.
    EXPECT_NE(std::find(after.begin(), after.end(), std::string(kArchivio) + " 1 1"), after.end());
}

// Two desks that loaded contract 1 save it with their own tenant at once: the later one finds
// the other's save and is refused; the first one's name stays.
TEST_F(CheckInWorkstations, TwoDesksSavingOneLoadedContractKeepTheFirstAndRefuseTheSecond) {
    const auto ends = testing_support::runTogether(folder.path(),
                                                   {{kContratto, {"1", "BIANCHI ANNA"}, {}},
                                                    {kContratto, {"1", "VERDI LUCA"}, {}}},
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // Unlike a repeated check-in, a refused save ends with a code other than 0, so exactly one run
    // may end with 0.
    ASSERT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(
                  ends, "Un'altra postazione ha cambiato il contratto n. 1 nel frattempo: nulla è stato registrato."),
              1);
    // Either desk may win, so the expected name follows from which run ended with 0; the results
    // stand in the order the runs were given.
    const std::string primo = ends[0].code == 0 ? "BIANCHI ANNA" : "VERDI LUCA";
    EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM Zaruzodor", {"NumeroProgressivo", "NomeCliente"}),
              std::vector<std::string>{"1 " + primo});
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
