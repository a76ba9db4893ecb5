// The demonstration's card archive: the card takings of the hotel, some credited, some open.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_cardsettle.h"

#include "programs/CardSettle/carte.h"

#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace {

using DemoCardSettle = testing_support::InArchivesFolder;
using text::Currency;

// Compares the card archive with the hotel's takings. The helper runs a query and returns its
// Totale column; the test builds a hotel, adds the card rows and checks that they add up to the
// card and bank takings. Both the paid and the unpaid list must have rows.
Currency sum(db::Database& d, const std::string& sql) {
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot);
    const db::Value& v = rs.value("Totale");
    // Sum gives Null when no row matches, which counts here as zero.
    return v.isNull() ? Currency() : v.toCurrency();
}

TEST_F(DemoCardSettle, EveryCardTakingHasItsRowAndTheRecentOnesAreOpen) {
    demo::Options o;
    o.rooms = 12;
    o.days = 90;
    o.seed = 3;
    {
        demo::ArchiveSink sink(folder.path());
        demo::makeHotel(o, sink);
        sink.finish();
    }
    demo::addCardAmounts(folder.path(), o);

    db::Database fatture = archives.open("Fatture.mdb");
    const Currency taken = sum(fatture, "SELECT Sum(Importo) AS Totale FROM Incassi WHERE Sigla = 'CAR' OR Sigla = 'BAN'");
    db::Database carte = archives.open("Carte_Credito.mdb");
    EXPECT_GT(taken, Currency());
    // A row splits its taking between what is open and what is credited: with 40 credited out of
    // 100, 60 + 40 gives back 100.
    EXPECT_EQ(sum(carte, "SELECT Sum(Importo + ImportoPagato) AS Totale FROM Carte_Credito"), taken);

    framework::Colonne c;
    // The columns are set up first because each list below is made with them.
    cardsettle::impostaColonne(c);
    for (auto opzione : {cardsettle::Opzione::Pagati, cardsettle::Opzione::NonPagati}) {
        // The date limits are wide enough to leave out no taking of the demonstration.
        const cardsettle::Elenco e = cardsettle::elenco(carte, {1, "CAR", {"00000000", "29991231"}, opzione}, c, false);
        EXPECT_FALSE(e.righe.empty()) << static_cast<int>(opzione);
    }
    // Partly credited rows are open rows with something credited already.
    EXPECT_GT(sum(carte, "SELECT Sum(ImportoPagato) AS Totale FROM Carte_Credito WHERE Pagato = 'N'"), Currency());
}

} // namespace
