// The demonstration's contracts: a search by the tenant lists both, and the first has its terms.
#include "programs/MakeDemoArchives/demo_availability.h"
#include "programs/MakeDemoArchives/demo_zaruzodor.h"
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/ZARUZODOR/cond_contr.h"
#include "programs/ZARUZODOR/trova_cont.h"
#include "programs/zaruzodor_common/registra_cliente.h"

#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace {

using DemoZaruzodor = testing_support::InArchivesFolder;

// A small demonstration hotel with its contracts.
demo::Options alberghetto(const std::filesystem::path& folder) {
    const demo::Options o = demo_tests::smallHotel(folder);
    demo::writeZaruzodor(folder, o);
    return o;
}

TEST_F(DemoZaruzodor, ASearchByTheTenantListsBothContractsAndTheFirstHasItsTerms) {
    const demo::Options o = alberghetto(folder.path());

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

// The demonstration's first contract checks in: a card in its apartment, its nights painted.
TEST_F(DemoZaruzodor, TheFirstContractChecksInAndItsStayIsPainted) {
    const demo::Options o = alberghetto(folder.path());
    demo::addAvailability(folder.path(), o);

    zaruzodor::Contratto c;
    ASSERT_TRUE(zaruzodor::caricaContratto(1, c, folder.path()));
    zaruzodor::AmbienteCheckIn a;
    a.cartella = folder.path();
    const zaruzodor::EsitoCheckIn e = zaruzodor::RegistraCliente(c, [](const zaruzodor::Domanda&) { return true; }, a);
    ASSERT_EQ(e.tipo, zaruzodor::EsitoCheckIn::Tipo::Registrato) << e.messaggio;
    const std::string camera = text::Trim(c.Text1[18]);
    db::Database d = archives.open("Scheda_Cliente.mdb");
    db::Recordset rs = d.openRecordset("SELECT NumeroCamera, NumeroPrenotazione, DataArrivo FROM Scheda_Cliente WHERE "
                                       "NumeroProgressivo = " + std::to_string(e.scheda));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(text::Trim(rs.value("NumeroCamera").toText()), camera);
    EXPECT_EQ(rs.value("NumeroPrenotazione").toLong(), 1);
    const std::string arrivo = rs.value("DataArrivo").toText();
    db::Database m = archives.open("Disponibilita.mdb");
    db::Recordset chart = m.openRecordset("SELECT Uso FROM Monitor WHERE AMC = '" + arrivo.substr(0, 6) + camera + "'");
    ASSERT_FALSE(chart.eof());
    EXPECT_EQ(chart.value("Uso").toText().substr(std::stoul(arrivo.substr(6, 2)) - 1, 1), "O");
}

} // namespace
