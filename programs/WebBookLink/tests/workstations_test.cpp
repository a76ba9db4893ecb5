// Web links of several workstations importing one transit file at once: each request one
// reservation and one client, the numbers distinct and gapless, each line recorded once.
#include "programs/WebBookLink/lavoro.h"
#include "programs/WebBookLink/richiesta.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace webbooklink {
namespace {

namespace F = archives::file;
// The driver's path comes from a macro the build must define; each workstation is a separate
// process running it.
const std::filesystem::path kDriver = IMPORTA_DRIVER;

class ImportWorkstations : public testing_support::InArchivesFolder {};

// std::stol throws on text that does not start with a number, so a blank number fails the test.
std::vector<long> numeri(const std::vector<std::string>& righe) {
    std::vector<long> out;
    for (const std::string& r : righe) out.push_back(std::stol(r));
    return out;
}

TEST_F(ImportWorkstations, ThreeLinksOnOneTransitFileMakeEachReservationOnce) {
    for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::ClientiAbituali, F::Note, F::Contatori,
                          F::TipiCamere})
        archives.create(f);
    archives.add(F::Contatori, "Contatori", {"NumeroHotel", "Clienti", "PrenotazioniHotel"}, {{1, 40, 700}});
    const int n = 6;
    std::string transito;
    for (int i = 0; i < n; ++i) {
        std::vector<std::string> f(static_cast<size_t>(kCampi));
        // The names differ by their last letter, OSPITEA to OSPITEF. With equal names and the same
        // arrival, the requests would be taken for one reservation.
        f[0] = "OSPITE" + std::string(1, static_cast<char>('A' + i));
        // Indices count from 0 here, so f[13] is field 14, the arrival.
        f[1] = "MARIO";
        f[13] = "01/03/2003";
        f[14] = "05/03/2003";
        f[15] = "2";
        std::string riga;
        for (size_t k = 0; k < f.size(); ++k) riga += (k ? "|" : "") + f[k];
        transito += riga + "\r\n";
    }
    folder.write("WebBook.txt", transito);
    // The driver waits at the gate itself, after its settings are ready, so the three imports
    // start as close together as possible.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The driver exits with 0 only when no line ended in error, so meeting another workstation
    // must not count as one.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_TRUE(testing_support::distinctAndGapless(
        numeri(archives.rowsAsText(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NumeroPrenotazione"})), 701));
    EXPECT_TRUE(testing_support::distinctAndGapless(
        numeri(archives.rowsAsText(F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione", {"NumeroPrenotazione"})), 701));
    EXPECT_TRUE(testing_support::distinctAndGapless(
        numeri(archives.rowsAsText(F::ClientiAbituali, "SELECT * FROM ClientiAbituali", {"Codice"})), 41));
    // Six requests move the counters from 40 and 700 to 46 and 706, however the three links share
    // them.
    EXPECT_EQ(archives.rowsAsText(F::Contatori, "SELECT * FROM Contatori", {"Clienti", "PrenotazioniHotel"}),
              std::vector<std::string>{"46 706"});
    const auto registrate = archives.rowsAsText(kFileRegistro, std::string("SELECT * FROM ") + kTabellaRegistro, {"Riga"});
    // Six rows and not eighteen: a line recorded by one link is not recorded again by the others.
    EXPECT_EQ(registrate.size(), static_cast<size_t>(n));
    EXPECT_TRUE(testing_support::noneDoubled(registrate));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace webbooklink
