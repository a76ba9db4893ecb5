// A small demonstration folder serves the main work of every built program.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/ComingsGoings/movimenti.h"
#include "programs/ConsentCheck/consenso.h"
#include "programs/FlatCheck/controllo.h"
#include "programs/ManagerDigest/rapporto.h"
#include "programs/ZUVIRUVU/elenco.h"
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
#include <map>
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

// The front office's presence rows agree with the cards: each night's "Generale" presences
// are the guests in house that night whom the statistics count (no "*" in Lingua).
TEST_F(DemoFolder, EachNightsPresencesAreTheGuestsInHouse) {
    std::map<std::string, long> guests;
    for (const char* file : {F::SchedaCliente, F::SchedaStoricoClienti}) {
        db::Database d = db::Database::open(file, path(), true);
        db::Recordset rs = d.openRecordset("SELECT DataArrivo, DataPartenza, DataPartenzaReale, Partito, Lingua FROM "
                                           "Scheda_Cliente WHERE NumeroHotel = 1",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.value("Lingua").toText().find('*') != std::string::npos) continue;
            const bool left = rs.value("Partito").toText() == "S";
            const long from = dayNumber(rs.value("DataArrivo").toText());
            const long to = dayNumber(rs.value(left ? "DataPartenzaReale" : "DataPartenza").toText());
            for (long n = from; n < to; ++n) ++guests[dayText(n)];
        }
    }
    db::Database store = db::Database::open(F::Dettaglio, path(), true);
    const long last = dayNumber("20251231");
    long nights = 0;
    for (long n = last - 89; n <= last; ++n) {
        const std::string day = dayText(n);
        const text::Currency stored = archives::statisticsValue(store, 1, "Presenze", "Generale", day, day);
        EXPECT_EQ(stored, text::Currency::fromUnits(guests[day])) << day;
        nights += guests[day];
    }
    EXPECT_GT(nights, 0);
}

TEST_F(DemoFolder, TheListsOfTheDay) {
    const text::Date today = *text::Date::fromParts(2025, 12, 31, 8, 30);
    const auto flats = flatcheck::righeControllo(path(), "01/10/2025", kOggi, "1", "999", today);
    const auto rented = std::count_if(flats.begin(), flats.end(),
                                      [](const std::string& l) { return l.find("AFFITTO      OCCUPATO") != std::string::npos; });
    EXPECT_GT(rented, 0);
    EXPECT_EQ(flats.size(), 10u + 20u + 9u);  // every room of the demonstration is an apartment of the check

    const auto digest = managerdigest::righeRapporto(path(), kOggi);
    EXPECT_EQ(digest.at(1), "MANAGER'S & OCCUPANCY REPORT");
    EXPECT_NE(digest.at(7), "Occupancy           : 0");

    const auto arrivals = consentcheck::righeVerifica(path(), kOggi, today);
    EXPECT_GT(arrivals.size(), 4u);

    // The door-phone list leaves out the guests in house who refused the consent.
    long inHouse = 0, refused = 0;
    {
        db::Database d = db::Database::open(F::SchedaCliente, path(), true);
        db::Recordset rs = d.openRecordset("SELECT ConsensoPrivacy FROM Scheda_Cliente WHERE Partito <> 'S'",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) (rs.value("ConsensoPrivacy").toText() == "N" ? refused : inHouse)++;
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(static_cast<long>(zuviruvu::ospiti(path(), "20251231").size()), inHouse);
}

} // namespace
