// The demonstration lets the bar till charge a guest's room at once.
#include "programs/MakeDemoArchives/demo_barcharges.h"
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/BarCharges/bar_charges_form.h"
#include "programs/BarCharges/chiusura.h"
#include "programs/BarCharges/conto.h"
#include "programs/BarCharges/sconto_orario.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace barcharges;

// Runs the bar till against one demonstration hotel that both tests share. The hotel is built once
// for the suite, and the environment variables set for each test point the station at its drives
// and settings. One test reads the settings, groups, items and account holders; the other charges
// a drink through the form and follows it into the guest's account and the receipt file. Lines
// posted by a test stay in the shared archives, so a new test should compare against a count taken
// beforehand.
class DemoBar : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testing_support::TempFolder>();
        demo::Options o;
        o.rooms = 20;
        o.days = 90;
        o.seed = 7;
        // The last day is fixed because the form's clock below is set to the same date.
        o.lastDay = "20251015";
        demo::makeDemo(folder_->path(), o);
    }
    // Deletes the folder object when the suite ends instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { folder_.reset(); }

    // Where `./suite run BarCharges` puts the station: in the demonstration, with its drives
    // and settings.
    static Luoghi luoghi() {
        // Depends on the two environment variables of the fixture, which are set before a test
        // body starts.
        Luoghi l = Luoghi::diQuestaPostazione();
        return l;
    }
    // The rooms with in-house guests, each with the number of cards that hold an account.
    static std::vector<std::pair<std::string, size_t>> camereInCasa() {
        std::vector<std::pair<std::string, size_t>> out;
        db::Database d = db::Database::open(archives::file::NumeriCamere, folder_->path(), true);
        for (db::Recordset rs = d.openRecordset("NumeriCamere"); !rs.eof(); rs.moveNext()) {
            const std::string camera = rs.value("NumeroCamera").toText();
            // Asks the same lookup the till uses, so a room counts as occupied here exactly when
            // the till would take it for a guest's.
            const Candidati c = candidati(luoghi(), camera);
            if (c.Intest == kOspite) out.emplace_back(camera, c.schede.size());
        }
        return out;
    }

    testing_support::ScopedEnv drives{"SUITE_DRIVE_ROOT", (folder_->path() / demo::kCartellaDischi).c_str()};
    testing_support::ScopedEnv settings{"SUITE_SETTINGS_DIR", (folder_->path() / demo::kCartellaImpostazioni).c_str()};
    // Static because SetUpTestSuite runs before any fixture object exists; the two members above
    // read its path for each test.
    static inline std::unique_ptr<testing_support::TempFolder> folder_;
};

TEST_F(DemoBar, TheStationsSettingsAndPlaces) {
    const Impostazioni i = leggiImpostazioni();
    EXPECT_TRUE(ricevuteSuFile(i.Stampante));
    EXPECT_TRUE(i.Tessere);
    EXPECT_FALSE(i.FileTemp);
    EXPECT_EQ(i.Tariffario, "");
    // The path to the archives comes from the station's own places, so this also proves that the
    // drive folder is found.
    EXPECT_TRUE(percorsoValido(leggiArchivi(luoghi())));
    EXPECT_EQ(leggiReparto(luoghi()), "BAR");
    const ElencoVoci gruppi = elencoGruppi(luoghi(), "BAR", true);
    ASSERT_FALSE(gruppi.voci.empty());
    EXPECT_EQ(gruppi.voci.front().Descrizione, "BAR");
    const auto voci = elencoVoci(luoghi(), "BAR", std::nullopt);
    // Without the assertion, an empty optional would be dereferenced on the next line.
    ASSERT_TRUE(voci);
    EXPECT_GE(voci->voci.size(), 10u);
    // A code of this kind belongs to an external account, not to a guest's room.
    EXPECT_EQ(candidati(luoghi(), "E41").Intest, kEsterno);
}

// The bar keeper types a room with guests, picks a cappuccino at happy hour, and the line and
// its discount stand in the open account; "&Stampa" posts them and writes the receipt.
TEST_F(DemoBar, ACappuccinoForARoomAtHappyHour) {
    const auto camere = camereInCasa();
    ASSERT_FALSE(camere.empty());
    std::string camera;
    // Keeps the last room with exactly one card, so there is only one account the charge can go
    // to.
    for (const auto& [c, n] : camere)
        if (n == 1) camera = c;
    ASSERT_FALSE(camera.empty()) << "a room with one guest";
    testing_ui::ScriptedDialogs dialogs;
    // The clock is fixed at 18:30 on the hotel's last day; the discount expected below depends on
    // that hour, not on when the test runs.
    BarChargesForm desk(luoghi(), [] { return *text::Date::fromParts(2025, 10, 15, 18, 30); });
    testing_ui::showActive(desk);
    // The message looks at the first dialog only if there is one, since it is built just when the
    // check fails.
    EXPECT_TRUE(dialogs.asked().empty()) << (dialogs.asked().empty() ? "" : dialogs.asked()[0].text);
    EXPECT_EQ(desk.focusWidget(), desk.TesseraTxt);
    desk.CameraTxt->setFocus();
    desk.CameraTxt->setValue(camera);
    desk.invioCamera();
    EXPECT_EQ(desk.conto.Intest, kOspite);
    EXPECT_FALSE(desk.NomeLabel->text().isEmpty());
    desk.CodiceTxt->setValue("41");
    desk.invioCodice();
    // No amount is typed: the one standing after the code was entered is confirmed.
    desk.invioImporto();
    // One entry for the drink and one for its discount; the assertion protects the two reads
    // below.
    ASSERT_EQ(desk.ContoList->count(), 2);
    EXPECT_EQ(desk.ContoList->item(0).substr(0, 10), "CAPPUCCINO");
    EXPECT_EQ(desk.ContoList->item(1).substr(0, 10), "SCONTO 10%");
    EXPECT_EQ(desk.conto.Sconto, 10);

    // "&Stampa" posts the two lines to the guest's account and writes the receipt to DISCO.TXT.
    auto righeCamera = [&] {
        // Opens the archive anew at each call, so the second count sees what the form has written
        // in between.
        db::Database d = db::Database::open(archives::file::ContoCliente, folder_->path(), true);
        db::Recordset rs = d.openRecordset("SELECT Count(*) AS N FROM Conto_Cliente WHERE NumeroCamera = ?",
                                           db::RecordsetType::Snapshot, {db::Value(camera)});
        return rs.value("N").toLong();
    };
    // The guest may already have charges, so only the difference of two is checked.
    const long prima = righeCamera();
    desk.stampa();
    EXPECT_TRUE(dialogs.asked().empty()) << (dialogs.asked().empty() ? "" : dialogs.asked()[0].text);
    EXPECT_EQ(righeCamera(), prima + 2);
    EXPECT_EQ(desk.ContoList->count(), 0);
    const std::vector<std::string> disco = files::readLines(folder_->path() / kFileScontrino);
    // The lines up to index 7 are read below, which needs at least eight.
    ASSERT_GE(disco.size(), 8u);
    EXPECT_EQ(disco[0], "        HOTEL BELLAVISTA");
    EXPECT_EQ(disco[6].substr(0, 14), "  1 CAPPUCCINO");
    EXPECT_EQ(disco[7].substr(0, 14), "  1 SCONTO 10%");
}

} // namespace
