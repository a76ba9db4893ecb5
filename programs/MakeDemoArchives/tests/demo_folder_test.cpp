// A small demonstration folder serves the main work of every built program.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/AgencyCommission/conto_voucher.h"
#include "programs/ComingsGoings/movimenti.h"
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/run.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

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

TEST_F(DemoFolder, TheAgencyStatementOfTheLastMonth) {
    namespace ac = agencycommission;
    // Some agency has documents still to pay and documents paid, with their vouchers.
    bool both = false;
    for (const auto& agenzia : ac::candidati(ac::Anagrafica::Agenzia, "", path())) {
        ac::DatiConto d;
        d.anagrafica = ac::Anagrafica::Agenzia;
        const ac::EsitoRicerca e = ac::esitoRicerca(d.anagrafica, agenzia);
        d.codice = e.codice;
        d.dal = "01/12/2025";
        d.al = kOggi;
        d.percentuale = e.percentuale;
        d.base = e.base;
        d.iva = e.iva;
        const std::vector<std::string> lines = ac::contoVoucher(d, *text::parseDdmmyyyy(kOggi), path());
        const auto pagati = std::find(lines.begin(), lines.end(), "PAGATI");
        auto voucher = [](const std::string& l) { return l.size() >= 78 && l.substr(43, 2) == "V0"; };
        const bool nonPagati = std::any_of(lines.begin(), pagati, voucher);
        const bool pagatiToo = std::any_of(pagati, lines.end(), voucher);
        both = both || (nonPagati && pagatiToo &&
                         std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                             return l.starts_with(" Netto a Pagare = ");
                         }) != lines.end());
    }
    EXPECT_TRUE(both);
}

} // namespace
