/*
 * Checks the statistics run with Build::Precedente, both through run() and through the desk form.
 * The fixture prepares stores, day archives and the two work databases in a temporary folder; the
 * tests add charges there, run a range of days and read the totals back from the work databases.
 * Days already recorded are skipped on a later run, so the order of the runs within a test
 * matters.
 */
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/desk_form.h"
#include "programs/daytally_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace daytally;
using namespace daytally_test;
namespace F = archives::file;
using text::Currency;

namespace {

class OlderBuild : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        makeStores(archives, "&");
        makeDayArchives(archives);
        CreaStats(folder.path(), false);  // the work databases are given to the older build
        // Item 5 belongs to statistic group 3, which is why the charges below are looked up under
        // PRODUZIONE|3.
        archives.add(F::VociFattura, "VociFattura", {"Codice", "GruppoStatistico"}, {{5, 3}});
    }
    RunSettings settings() const {
        RunSettings s;
        s.cartella = folder.path();
        s.build = Build::Precedente;
        s.CodiceAssistenza = "&";  // whatever the letters say, the older build takes no branch of them
        return s;
    }
    // Reads the daily work database again at each call, so it can be used between runs; the key is
    // type, detail and date after a leading 1.
    Currency work(const char* key) { return totalsOf(rowsOf(folder.path(), kDettaglioA, Store::Giornaliero))[key]; }
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(OlderBuild, RowsStayInTheWorkDatabasesAndADayIsNeverAddedTwice) {
    archives.add(F::ContoEsterni, "Conto_Cliente", {"DataAddebito", "VoceAddebito", "Importo"},
                 {{"20040315", 5, eur("30")}, {"20040316", 5, eur("12")}});
    ASSERT_TRUE(run(settings(), "15/03/2004", "15/03/2004", procedureGiornaliere()).ok());
    // The range overlaps the first run on purpose. The 15th is reported in saltati and the 16th
    // alone is added: March becomes 30 + 12 = 42, where a second booking of the 15th would give
    // 72.
    RunResult r = run(settings(), "15/03/2004", "16/03/2004", procedureGiornaliere());
    ASSERT_TRUE(r.ok()) << r.errore;
    EXPECT_EQ(r.saltati, std::vector<std::string>{"15/03/2004"});
    EXPECT_EQ(work("1|PRODUZIONE|3|20040315"), eur("30"));
    EXPECT_EQ(work("1|PRODUZIONE|3|20040316"), eur("12"));
    auto monthly = rowsOf(folder.path(), kRiepiloghiA, Store::Mensile);
    ASSERT_EQ(monthly.size(), 1u);  // both days added into the one March row
    EXPECT_EQ(monthly[0].Valore, eur("42"));
    // The stores are not touched.
    EXPECT_TRUE(storeTotals(folder.path(), Store::Mensile).empty());
    EXPECT_TRUE(files::exists(files::resolve(folder.path(), kDettaglioA)));
}

TEST_F(OlderBuild, WithoutTheWorkDatabasesNothingIsComputed) {
    // One of the two databases is enough to stop the run; RiepiloghiA.mdb is still there.
    files::kill(files::resolve(folder.path(), kDettaglioA));
    RunResult r = run(settings(), "15/03/2004", "15/03/2004", procedureGiornaliere());
    EXPECT_EQ(r.esito, RunResult::Esito::Errore);
    EXPECT_EQ(r.errore, "Mancano gli archivi di lavoro RiepiloghiA.mdb e DettaglioA.mdb.");
}

TEST_F(OlderBuild, HistoryFromTheCurrentFolderAndStarredGuestsLeftOut) {
    // DIROV names no folder: the older build never looks there.
    unsetenv("DIROV");
    archives.add(F::ContoEsterniStorico, "Conto_Cliente", {"DataAddebito", "VoceAddebito", "Importo"},
                 {{"20040315", 5, eur("7")}});
    // Guest 9 is in house on the 15th, but the star in Lingua leaves the charge of 100 out even
    // though the settings carry the ampersand. The expected 7 is the history line alone; counting
    // the guest would give 107.
    archives.add(F::SchedaCliente, "Scheda_Cliente",
                 {"NumeroProgressivo", "DataArrivo", "DataPartenza", "Partito", "AddebitoPeriodico", "Lingua"},
                 {{9, "20040301", "20040320", "N", 1, "*"}});
    archives.add(F::ContoCliente, "Conto_Cliente", {"CodiceCliente", "DataAddebito", "VoceAddebito", "Importo"},
                 {{9, "20040315", 5, eur("100")}});
    RunResult r = run(settings(), "15/03/2004", "15/03/2004", procedureGiornaliere());
    ASSERT_TRUE(r.ok()) << r.errore;
    EXPECT_EQ(work("1|PRODUZIONE|3|20040315"), eur("7"));
}

TEST_F(OlderBuild, TheFormEndsARunWithoutAMessage) {
    DayTallyDeskTop form(Build::Precedente, procedureGiornaliere(), folder.path());
    EXPECT_EQ(form.caption(), "Aggiornamento statistiche giornaliere");
    EXPECT_NE(form.Text1(0).styleSheet().indexOf("#E0E0E0"), -1);
    testing_ui::saveScreenshot(form, "DayTally_DayTallyDeskTop");
    testing_ui::showActive(form);
    form.Text1(0).setValue("15/03/2004");
    form.Text1(1).setValue("16/03/2004");
    // No hand-off file was written, so showing the form started nothing and this call makes the
    // run.
    form.aggiorna();
    ASSERT_TRUE(form.ultimoRisultato() && form.ultimoRisultato()->ok());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(form.Tasto(1).hasFocus());
}

TEST_F(OlderBuild, UnattendedRunConsumesTheHandOffAndEnds) {
    folder.write("DayTally.txt", "15/03/2004\r\n16/03/2004\r\n");
    DayTallyDeskTop form(Build::Precedente, procedureGiornaliere(), folder.path());
    // Activation alone starts the run; aggiorna() is not called here.
    testing_ui::showActive(form);
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "DayTally.txt")));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
    // Both databases must list both days, or a later run could add a day to one of them again.
    EXPECT_EQ(giorniRegistrati(folder.path(), kRiepiloghiA, 1).size(), 2u);
    EXPECT_EQ(giorniRegistrati(folder.path(), kDettaglioA, 1).size(), 2u);
}

} // namespace
