// The demonstration's allotments: the desk finds them, and their night rows count what is sold.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_davurivadu.h"
#include "programs/MakeDemoArchives/demo_templatelists.h"

#include "programs/Davurivadu/allotment.h"

#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace {

using DemoDavurivadu = testing_support::InArchivesFolder;

TEST_F(DemoDavurivadu, TheCompanyAndAgencyAllotmentsLoadOnTheDeskAndShowTheirSales) {
    demo::Options o;
    o.rooms = 12;
    o.days = 90;
    o.seed = 3;
    {
        demo::ArchiveSink sink(folder.path());
        demo::makeHotel(o, sink);
        sink.finish();
    }
    demo::addAllotmentArrival(folder.path(), o);
    demo::addAllotments(folder.path(), o);

    db::Database d = archives.open("DitteAbituali.mdb");
    db::Recordset ditta = d.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1", db::RecordsetType::Snapshot);
    ASSERT_FALSE(ditta.eof());
    using davurivadu::Intestatario;
    const int32_t numero = davurivadu::numeroAllotment(Intestatario::Ditta, 1, ditta.value("Codice").toLong(), folder.path());
    ASSERT_GT(numero, 0);
    const auto a = davurivadu::caricaAllotment(1, numero, folder.path());
    EXPECT_EQ(a.periodi.size(), 16u);
    EXPECT_EQ(a.rilasci.size(), 1u);
    const auto vendite = davurivadu::righeVendite(1, numero, folder.path());
    EXPECT_EQ(vendite.lines.size(), 8u * 2 + 8);  // two weekend nights and one Friday a week
    bool venduta = false;
    for (const auto& l : vendite.lines) venduta = venduta || l.substr(23, 5) == "    1";
    EXPECT_TRUE(venduta);

    db::Database s = archives.open("Scheda_Prenotazione.mdb");
    db::Recordset r = s.openRecordset("SELECT * FROM Scheda_Prenotazione WHERE TipoPrenotazione = 'R' AND CodiceAgenzia > 0",
                                      db::RecordsetType::Snapshot);
    ASSERT_FALSE(r.eof());
    EXPECT_FALSE(davurivadu::righeVendite(1, r.value("NumeroPrenotazione").toLong(), folder.path()).lines.empty());
}

} // namespace
