// The demonstration's contracts: a search by the tenant lists both, and the first has its terms.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_zaruzodor.h"

#include "programs/ZARUZODOR/cond_contr.h"
#include "programs/ZARUZODOR/trova_cont.h"
#include "programs/ZARUZODOR/fatture.h"

#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

namespace {

class DemoZaruzodor : public testing_support::InArchivesFolder {
protected:
    void costruisci() {
        demo::Options o;
        o.rooms = 12;
        o.days = 30;
        {
            demo::ArchiveSink sink(folder.path());
            demo::makeHotel(o, sink);
            sink.finish();
        }
        demo::writeZaruzodor(folder.path(), o);
    }
    // A text field of contract 1.
    std::string delPrimo(const std::string& campo) {
        db::Database d = archives.open("Zaruzodor.mdb");
        db::Recordset rs = d.openRecordset("SELECT " + campo + " FROM Zaruzodor WHERE NumeroProgressivo = 1");
        if (rs.eof()) ADD_FAILURE() << "no contract 1";
        return rs.eof() ? std::string() : rs.value(campo).toText();
    }
};

TEST_F(DemoZaruzodor, ASearchByTheTenantListsBothContractsAndTheFirstHasItsTerms) {
    costruisci();

    const std::string nome = delPrimo("NomeCliente");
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

TEST_F(DemoZaruzodor, TheFirstContractsMonthIsHandedOverUnderTheNextOutsideNumber) {
    costruisci();
    const std::string arrivo = delPrimo("DataArrivo");
    ASSERT_EQ(arrivo.size(), 8u);
    const std::string giorno = arrivo.substr(6, 2) + "/" + arrivo.substr(4, 2) + "/" + arrivo.substr(0, 4);
    const zaruzodor::ElencoFatture e = zaruzodor::CercaFatture(giorno, folder.path());
    EXPECT_EQ(e.numeri, (std::vector<long>{1}));
    const long prima = archives::lastOutsideNumber(folder.path());
    testing_ui::ShellRecorder shell;
    auto mese = zaruzodor::meseContratto(1, giorno, arrivo, folder.path());
    ASSERT_TRUE(mese);
    EXPECT_EQ(mese->charges.size(), 2u);  // the month and the site's extra charge
    const archives::HandOverResult r = archives::handOverToOutsideAccounts(mese, folder.path());
    EXPECT_EQ(r.kind, archives::HandOverResult::Kind::Opened);
    EXPECT_EQ(r.number, prima + 1);
    EXPECT_EQ(shell.started().size(), 1u);
}

} // namespace
