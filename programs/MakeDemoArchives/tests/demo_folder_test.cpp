// A small demonstration folder serves the main work of every built program.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/ArchiveMigrate/imports.h"
#include "programs/BreakfastSlips/buoni.h"
#include "programs/MakeDemoArchives/demo_archivemigrate.h"
#include "programs/ComingsGoings/movimenti.h"
#include "programs/PhraseBase/phrase_base.h"
#include "programs/WindowLocks/window_locks.h"
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/run.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace demo;
namespace F = archives::file;

namespace {

Options demoOptions() {
    Options o;
    o.rooms = 20;
    o.days = 90;
    o.seed = 7;
    return o;
}

class DemoFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testing_support::TempFolder>();
        makeDemo(folder_->path(), demoOptions());
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static const std::filesystem::path& path() { return folder_->path(); }

    static daytally::RunResult run(const std::filesystem::path& where, daytally::Build build, const std::string& dal,
                                   const std::string& al) {
        daytally::RunSettings s;
        s.cartella = where;
        s.build = build;
        s.automatico = true;
        daytally::Progress quiet;
        return daytally::eseguiPeriodo(s, dal, al, daytally::procedureGiornaliere(), quiet);
    }
    static text::Currency sum(const char* file, const char* sql) {
        db::Database d = db::Database::open(file, path(), true);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot);
        db::Value v = rs.field(0).value();
        return v.isNull() ? text::Currency() : v.toCurrency();
    }

    static inline std::unique_ptr<testing_support::TempFolder> folder_;
};

const std::string kOggi = "31/12/2025";

TEST_F(DemoFolder, TheStatisticsRunAddsTodayAndThenNothing) {
    const long last = dayNumber("20251231");
    for (const char* store : {F::Riepiloghi, F::Dettaglio}) {
        std::set<std::string> booked = daytally::giorniRegistrati(path(), store, 1);
        EXPECT_EQ(booked.size(), 89u) << store;
        EXPECT_EQ(*booked.rbegin(), dayText(last - 1)) << store;
    }
    // The stores hold what the run books: the credit notes take production back under their item.
    const text::Currency credits = sum(F::Fatture, "SELECT Sum(Totale) FROM DatiFattura WHERE RiepAcc = 'N' AND "
                                                   "DataEmissione < '20251231'");
    ASSERT_GT(credits, text::Currency());
    EXPECT_EQ(sum(F::Dettaglio, "SELECT Sum(Valore) FROM Dettaglio WHERE Tipo = 'Produzione' AND Dettaglio = '32766'"),
              -credits);

    daytally::RunResult first = run(path(), daytally::Build::Corrente, "01/12/2025", kOggi);
    ASSERT_TRUE(first.ok()) << first.errore;
    EXPECT_EQ(first.calcolati, std::vector<std::string>{kOggi});
    const text::Currency today =
        sum(F::Dettaglio, "SELECT Sum(Valore) FROM Dettaglio WHERE Tipo = 'Produzione' AND DataInserimento = '20251231'");
    EXPECT_NE(today, text::Currency());
    daytally::RunResult second = run(path(), daytally::Build::Corrente, kOggi, kOggi);
    ASSERT_TRUE(second.ok()) << second.errore;
    EXPECT_TRUE(second.calcolati.empty());
    EXPECT_EQ(sum(F::Dettaglio, "SELECT Sum(Valore) FROM Dettaglio WHERE Tipo = 'Produzione' AND "
                                "DataInserimento = '20251231'"),
              today);
}

TEST_F(DemoFolder, TheOlderBuildRunsInItsOwnFolder) {
    const std::filesystem::path older = path() / kCartellaPrecedente;
    daytally::RunResult r = run(older, daytally::Build::Precedente, "29/12/2025", kOggi);
    ASSERT_TRUE(r.ok()) << r.errore;
    EXPECT_EQ(r.calcolati.size(), 3u);
    db::Database work = db::Database::open(daytally::kDettaglioA, older, true);
    EXPECT_FALSE(work.openRecordset("Dettaglio", db::RecordsetType::Snapshot).eof());
}

TEST_F(DemoFolder, TheArrivalsAndDeparturesSheetOfToday) {
    comingsgoings::Movimenti m = comingsgoings::leggiMovimenti("20251231", path());
    EXPECT_GT(m.riporto.Persone, 0);
    EXPECT_FALSE(m.arrivi.empty() && m.partenze.empty());
}

TEST_F(DemoFolder, TheWindowPasswordsAndThePhraseBase) {
    windowlocks::Lista l = windowlocks::leggiLista(path());
    ASSERT_GE(l.rows.size(), 5u);
    EXPECT_EQ(l.rows[1].Codice, "DIREZIONE");
    // PhraseBase works on a copy: its archive and file are its own.
    testing_support::TempFolder copy;
    for (const char* f : {"frmCassa.frm", "frmTariffe.frm"}) std::filesystem::copy_file(path() / f, copy.path() / f);
    phrasebase::Esito e = phrasebase::aggiorna(copy.path());
    EXPECT_TRUE(e.problemi.empty());
    EXPECT_GE(e.aggiunti, 10);
    EXPECT_EQ(files::readFile(copy.path() / phrasebase::kFileFrasi).substr(0, 10), "[frmCassa]");
}

// Every room in house gets a voucher with both logos and the hotel's text.
TEST_F(DemoFolder, TheBreakfastVouchersOfTheRoomsInHouse) {
    namespace b = breakfastslips;
    EXPECT_GT(b::vociTipi(path()).size(), 1u);
    const std::vector<std::string> rooms = b::vociCamere(b::codiceTipo(b::kTutti), path());
    ASSERT_FALSE(rooms.empty());
    const b::TestiBuono testi = b::leggiTesti(path());
    EXPECT_EQ(testi[0], "HOTEL BELLAVISTA");
    testing_ui::RecordingPrinter printer;
    b::StampaBuoniColazione(rooms, std::vector<bool>(rooms.size(), true), testi, path(), printer);
    const auto& calls = printer.calls();
    const auto pictures =
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("picture", 0) == 0; });
    EXPECT_EQ(pictures, static_cast<long>(2 * rooms.size()));

    const auto pdf = path() / "buoni-demo.pdf";
    auto pdfPrinter = print::openPdfPrinter(files::fromPath(pdf));
    const std::vector<std::string> five(rooms.begin(), rooms.begin() + std::min<long>(5, std::ssize(rooms)));
    b::StampaBuoniColazione(five, std::vector<bool>(five.size(), true), testi, path(), *pdfPrinter);
    pdfPrinter.reset();
    EXPECT_EQ(testing_ui::savePdfPages(pdf, "BreakfastSlips-demo").size(), 1u);
    files::removeIfPresent(pdf);
}

} // namespace

// The conversion's folder: every old file goes into its archives, and whatever cannot be
// read is said (the code of a kind the conversion leaves out).
TEST_F(DemoFolder, TheOldFilesConvert) {
    namespace am = archivemigrate;
    testing_support::TempFolder copy;
    for (const auto& e : std::filesystem::directory_iterator(path() / kCartellaConversione))
        std::filesystem::copy_file(e.path(), copy.path() / e.path().filename());
    long stored = 0;
    for (const am::Pulsante& p : am::pulsanti()) {
        const am::Importazione* imp = am::importazione(p.indice);
        if (!imp) continue;
        const am::Esito e = am::esegui(*imp, copy.path(), am::Impostazioni{});
        ASSERT_EQ(e.stato, am::Esito::Stato::Completata) << am::messaggio(e);
        EXPECT_EQ(e.caratteriSostituiti, 0) << am::messaggio(e);
        EXPECT_TRUE(e.nonNumerici.empty()) << am::messaggio(e);
        EXPECT_EQ(e.scartate.empty(), p.indice != am::tasto::CodiciVari) << am::messaggio(e);
        for (const auto& [table, n] : e.registrate) stored += n;
    }
    EXPECT_GT(stored, 1000);
    EXPECT_TRUE(files::list(copy.path(), "vfhpro??.dat").empty());
    db::Database d = db::Database::open(F::ClientiAbituali, copy.path(), true);
    db::Recordset rs = d.openRecordset("SELECT CognomeNome FROM ClientiAbituali WHERE Codice = 103");
    EXPECT_EQ(rs.value("CognomeNome").toText(), "COLOMBO FRANCESCA");
}
