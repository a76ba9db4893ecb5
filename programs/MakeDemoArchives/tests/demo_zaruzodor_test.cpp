// The demonstration's contracts: a search by the tenant lists both, and the first has its terms.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_zaruzodor.h"

#include "programs/ZARUZODOR/cond_contr.h"
#include "programs/ZARUZODOR/trova_cont.h"

#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace {

using DemoZaruzodor = testing_support::InArchivesFolder;

TEST_F(DemoZaruzodor, ASearchByTheTenantListsBothContractsAndTheFirstHasItsTerms) {
    demo::Options o;
    o.rooms = 12;
    o.days = 30;
    {
        demo::ArchiveSink sink(folder.path());
        demo::makeHotel(o, sink);
        sink.finish();
    }
    demo::writeZaruzodor(folder.path(), o);

    std::string nome;
    {
        db::Database d = archives.open("Zaruzodor.mdb");
        db::Recordset rs = d.openRecordset("SELECT NomeCliente FROM Zaruzodor WHERE NumeroProgressivo = 1");
        ASSERT_FALSE(rs.eof());
        nome = rs.value("NomeCliente").toText();
    }
    framework::Colonne colonne;
    zaruzodor::colonneRicerca(colonne);
    zaruzodor::Trovati t =
        zaruzodor::cercaContratti(zaruzodor::criterioRicerca({"", nome.substr(0, 3), "", ""}), colonne, "", folder.path());
    EXPECT_EQ(t.numeri, (std::vector<long>{1, 2}));

    std::optional<zaruzodor::Condizioni> c = zaruzodor::leggiCondizioni(1, folder.path());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ImportoMensile, text::Currency::fromUnits(850));
    EXPECT_EQ(c->Cauzione, text::Currency::fromUnits(1700));
    EXPECT_GT(c->CodiceVoce, 0);
    EXPECT_TRUE(zaruzodor::voceEsiste(c->CodiceVoce, folder.path()));
}

} // namespace
