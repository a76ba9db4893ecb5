// Repricing the demonstration: each line's stay in Totale and a night's price in Prezzo, so
// the readers that take Prezzo for a night's price (the operators' yield, the presence
// forecast) give the figures they gave before for the lines whose prices stayed.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/ClerkYield/resa.h"
#include "programs/RateRecalc/ricalcolo.h"
#include "programs/StayOutlook/presenze.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using text::Currency;

struct Riga {
    std::string tipo, arrivo, partenza;
    Currency prezzo, totale;
    long notti() const { return text::daysBetween(*text::parseYyyymmdd(arrivo), *text::parseYyyymmdd(partenza)); }
};

// The room lines of hotel 1 in archive order.
std::vector<Riga> righe(const std::filesystem::path& folder) {
    std::vector<Riga> out;
    db::Database d = db::Database::open(archives::file::CamerePrenotazione, folder, true);
    db::Recordset rs = d.openRecordset(
        "SELECT TipoPrenotazione, DataArrivo, DataPartenza, Prezzo, Totale FROM Camere_Prenotazione", db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.field(0).value().toText(), rs.field(1).value().toText(), rs.field(2).value().toText(),
                       rs.field(3).value().toCurrency(), rs.field(4).value().toCurrency()});
    return out;
}

// The forecast's production day by day over `giorni` days from `inizio`.
std::vector<Currency> produzione(const std::filesystem::path& folder, text::Date inizio, int giorni) {
    stayoutlook::Filtri f;
    f.tipi = stayoutlook::tipiPrenotazione(true, true);
    std::vector<Currency> out;
    for (const auto& g : stayoutlook::CaricaPresenze(folder, 1, {inizio, giorni}, f).giorni) out.push_back(g.produzione);
    return out;
}

// Removes the lines of hotel 1 marked in `via`, given in archive order.
void togli(const std::filesystem::path& folder, const std::vector<bool>& via) {
    db::Database d = db::Database::open(archives::file::CamerePrenotazione, folder);
    db::Recordset rs = d.openRecordset("SELECT * FROM Camere_Prenotazione", db::RecordsetType::Dynaset);
    for (size_t i = 0; !rs.eof(); rs.moveNext(), ++i)
        if (via.at(i)) rs.remove();
}

TEST(DemoRateRecalc, AChangedLineTakesTheStayInTotaleAndANightInPrezzoTheOthersReadAsBefore) {
    testing_support::TempFolder folder, copia;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    const demo::Options o = demo_tests::bookedDemo(folder.path());
    std::filesystem::copy(folder.path(), copia.path(), std::filesystem::copy_options::recursive |
                                                           std::filesystem::copy_options::overwrite_existing);

    // On the copy: which lines the run changes, and how.
    const std::vector<Riga> prima = righe(copia.path());
    raterecalc::RicalcolaPrezzi(copia.path());
    const std::vector<Riga> dopo = righe(copia.path());
    ASSERT_EQ(dopo.size(), prima.size());
    std::vector<bool> cambiata(prima.size());
    long cambiate = 0;
    for (size_t i = 0; i < prima.size(); ++i) {
        const Riga &a = prima[i], &b = dopo[i];
        cambiata[i] = b.totale != a.totale || b.prezzo != a.prezzo;
        if (!cambiata[i]) continue;
        ++cambiate;
        // Only a stay that costs something else changes, and its night's price gives the stay
        // to half a cent a night (exactly where every night costs the same).
        EXPECT_NE(b.totale, a.totale) << i;
        const Currency scarto = b.prezzo * b.notti() - b.totale;
        EXPECT_LE(scarto, Currency::fromRaw(50 * b.notti())) << i;
        EXPECT_GE(scarto, Currency::fromRaw(-50 * b.notti())) << i;
    }
    EXPECT_GT(cambiate, 0);

    // On the demonstration less those lines: every line repriced keeps its prices, and the
    // readers print and count what they did.
    togli(folder.path(), cambiata);
    const long last = demo::dayNumber(o.lastDay);
    const text::Date inizio = *text::parseYyyymmdd(demo::dayText(last - 20));
    const int giorni = 60;
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1));
    const std::string al = text::yyyymmddToDdmmyyyy(demo::dayText(last + 40));
    const framework::print::Clock clock = [] { return *text::parseYyyymmdd("20251231"); };
    const std::vector<Riga> restano = righe(folder.path());
    const std::vector<Currency> previsione = produzione(folder.path(), inizio, giorni);
    const std::vector<std::string> tariffari = clerkyield::StampaPerTariffario(folder.path(), dal, al, clock);
    const std::vector<std::string> prenotazioni = clerkyield::StampaListaPrenotazioni(folder.path(), dal, al, clock);
    EXPECT_GT(raterecalc::RicalcolaPrezzi(folder.path()).ricalcolate, 0);
    const std::vector<Riga> ancora = righe(folder.path());
    ASSERT_EQ(ancora.size(), restano.size());
    for (size_t i = 0; i < restano.size(); ++i) {
        EXPECT_EQ(ancora[i].prezzo, restano[i].prezzo) << i;
        EXPECT_EQ(ancora[i].totale, restano[i].totale) << i;
    }
    EXPECT_EQ(produzione(folder.path(), inizio, giorni), previsione);
    EXPECT_EQ(clerkyield::StampaPerTariffario(folder.path(), dal, al, clock), tariffari);
    EXPECT_EQ(clerkyield::StampaListaPrenotazioni(folder.path(), dal, al, clock), prenotazioni);
}

} // namespace
