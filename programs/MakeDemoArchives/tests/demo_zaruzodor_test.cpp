// The demonstration's contracts: a search by the tenant lists both, and the first has its terms.
#include "programs/MakeDemoArchives/demo_availability.h"
#include "programs/MakeDemoArchives/demo_zaruzodor.h"
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/ZARUZODOR/cond_contr.h"
#include "programs/ZARUZODOR/trova_cont.h"
#include "programs/ZARUZODOR/fatture.h"
#include "programs/zaruzodor_common/contratti.h"
#include "programs/zaruzodor_common/registra_cliente.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh archives folder; a test calls costruisci first, since delPrimo needs the
// contracts already written.
class DemoZaruzodor : public testing_support::InArchivesFolder {
protected:
    // A small demonstration hotel with its contracts.
    demo::Options costruisci() {
        // The hotel comes first, then the contracts are written into the same folder with the same
        // options.
        const demo::Options o = demo_tests::smallHotel(folder.path());
        demo::writeZaruzodor(folder.path(), o);
        return o;
    }
    // A text field of contract 1.
    std::string delPrimo(const std::string& campo) {
        // The field name is joined into the SQL text, so pass a plain column name of the Zaruzodor
        // table.
        db::Database d = archives.open("Zaruzodor.mdb");
        db::Recordset rs = d.openRecordset("SELECT " + campo + " FROM Zaruzodor WHERE NumeroProgressivo = 1");
        // A missing contract marks the test as failed but does not stop it; the caller goes on
        // with an empty text.
        if (rs.eof()) ADD_FAILURE() << "no contract 1";
        return rs.eof() ? std::string() : rs.value(campo).toText();
    }
};

// The search starts from what the archive holds, not from a name written in the test: the tenant
// of contract 1 is read back and its first three letters become the criterion.
TEST_F(DemoZaruzodor, ASearchByTheTenantListsBothContractsAndTheFirstHasItsTerms) {
    costruisci();

    const std::string nome = delPrimo("NomeCliente");
    framework::Colonne colonne;
    zaruzodor::colonneRicerca(colonne);
    zaruzodor::Trovati t =
        zaruzodor::cercaContratti(zaruzodor::criterioRicerca({"", nome.substr(0, 3), "", ""}), colonne, "", folder.path());
    // The order counts too: contract 1 must come before contract 2.
    EXPECT_EQ(t.numeri, (std::vector<long>{1, 2}));

    std::optional<zaruzodor::Condizioni> c = zaruzodor::leggiCondizioni(1, folder.path());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ImportoMensile, text::Currency::fromUnits(850));
    // The deposit is two monthly rents, 2 x 850 = 1700.
    EXPECT_EQ(c->Cauzione, text::Currency::fromUnits(1700));
    EXPECT_GT(c->CodiceVoce, 0);
    // The contract's charge code must also exist among the hotel's charges, as a positive number
    // alone would not prove it.
    EXPECT_TRUE(zaruzodor::voceEsiste(c->CodiceVoce, folder.path()));
}

// Follows one month of contract 1 from the search by day to its opening as an outside account.
TEST_F(DemoZaruzodor, TheFirstContractsMonthIsHandedOverUnderTheNextOutsideNumber) {
    costruisci();
    const std::string arrivo = delPrimo("DataArrivo");
    // Eight characters are needed before the date is cut up, as substr throws when its start lies
    // past the end of the text.
    ASSERT_EQ(arrivo.size(), 8u);
    // Turns yyyymmdd into dd/mm/yyyy: "20250901" becomes "01/09/2025".
    const std::string giorno = arrivo.substr(6, 2) + "/" + arrivo.substr(4, 2) + "/" + arrivo.substr(0, 4);
    const zaruzodor::ElencoFatture e = zaruzodor::CercaFatture(giorno, folder.path());
    EXPECT_EQ(e.numeri, (std::vector<long>{1}));
    // Read before the hand-over, which takes the next number; read afterwards, it could not serve
    // as the starting point for prima + 1.
    const long prima = archives::lastOutsideNumber(folder.path());
    // Stands in place before the hand-over so that the program it starts is recorded; exactly one
    // start is expected below.
    testing_ui::ShellRecorder shell;
    auto mese = zaruzodor::meseContratto(1, giorno, arrivo, folder.path());
    ASSERT_TRUE(mese);
    EXPECT_EQ(mese->charges.size(), 2u);  // the month and the site's extra charge
    const archives::HandOverResult r = archives::handOverToOutsideAccounts(mese, folder.path());
    EXPECT_EQ(r.kind, archives::HandOverResult::Kind::Opened);
    EXPECT_EQ(r.number, prima + 1);
    EXPECT_EQ(shell.started().size(), 1u);
}

// The demonstration's first contract checks in: a card in its apartment, its nights painted.
TEST_F(DemoZaruzodor, TheFirstContractChecksInAndItsStayIsPainted) {
    // The availability chart is added after the hotel and its contracts, and must be there before
    // the check-in, whose painted nights are read from it at the end.
    const demo::Options o = costruisci();
    demo::addAvailability(folder.path(), o);

    zaruzodor::Contratto c;
    ASSERT_TRUE(zaruzodor::caricaContratto(1, c, folder.path()));
    // The apartment is a room of a counted type, ready, that no guest and no reservation holds
    // in the contract's period.
    const std::string appartamento = text::Trim(c.Text1[18]);
    // Both dates stay in yyyymmdd form, as the overlap query below compares them as text with the
    // archive's fields.
    const std::string dal = delPrimo("DataArrivo"), al = delPrimo("DataPartenza");
    EXPECT_EQ(archives.rowsAsText(archives::file::NumeriCamere,
                                  "SELECT TipoCamera, Agibile FROM NumeriCamere WHERE NumeroCamera = '" + appartamento + "'",
                                  {"Agibile"}),
              (std::vector<std::string>{"A"}));
    const std::vector<std::string> tipo = archives.rowsAsText(
        archives::file::NumeriCamere, "SELECT TipoCamera FROM NumeriCamere WHERE NumeroCamera = '" + appartamento + "'",
        {"TipoCamera"});
    ASSERT_EQ(tipo.size(), 1u);
    EXPECT_EQ(archives.rowsAsText(archives::file::TipiCamere,
                                  "SELECT Tipologia FROM TipiCamere WHERE Sigla = '" + tipo[0] + "'", {"Tipologia"}),
              (std::vector<std::string>{"C"}));
    // A reservation clashes if it arrives by the contract's last day and leaves after its first.
    // One leaving on the very day the contract starts does not clash; one arriving on the day it
    // ends does.
    EXPECT_TRUE(archives
                    .rowsAsText(archives::file::CamerePrenotazione,
                                "SELECT NumeroCamera FROM Camere_Prenotazione WHERE NumeroCamera = '" + appartamento +
                                    "' AND DataArrivo <= '" + al + "' AND DataPartenza > '" + dal + "'",
                                {"NumeroCamera"})
                    .empty());
    // The program's own occupancy check must agree with the queries above: 0 means that nothing
    // holds the apartment.
    EXPECT_EQ(zaruzodor::OccupAppart(appartamento, c.Text1[19], c.Text1[20], 0, folder.path()), 0);
    zaruzodor::AmbienteCheckIn a;
    a.cartella = folder.path();
    // Every question of the check-in is answered yes, so it runs through without a user; a result
    // other than Registrato shows its message.
    const zaruzodor::EsitoCheckIn e = zaruzodor::RegistraCliente(c, [](const zaruzodor::Domanda&) { return true; }, a);
    ASSERT_EQ(e.tipo, zaruzodor::EsitoCheckIn::Tipo::Registrato) << e.messaggio;
    const std::string camera = text::Trim(c.Text1[18]);
    db::Database d = archives.open("Scheda_Cliente.mdb");
    // The card is fetched by the number the check-in returned, so another guest's card can't
    // satisfy the checks.
    db::Recordset rs = d.openRecordset("SELECT NumeroCamera, NumeroPrenotazione, DataArrivo FROM Scheda_Cliente WHERE "
                                       "NumeroProgressivo = " + std::to_string(e.scheda));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(text::Trim(rs.value("NumeroCamera").toText()), camera);
    // The card carries 1 as its reservation number, the number of the contract loaded above.
    EXPECT_EQ(rs.value("NumeroPrenotazione").toLong(), 1);
    const std::string arrivo = rs.value("DataArrivo").toText();
    db::Database m = archives.open("Disponibilita.mdb");
    // A chart row covers one room for one month, and its key is year and month followed by the
    // room: arrival 20250903 in room 101 gives "202509101".
    db::Recordset chart = m.openRecordset("SELECT Uso FROM Monitor WHERE AMC = '" + arrivo.substr(0, 6) + camera + "'");
    ASSERT_FALSE(chart.eof());
    // Uso holds one character per day of the month, so day 3 is at index 2; "O" on the arrival day
    // shows the stay was painted.
    EXPECT_EQ(chart.value("Uso").toText().substr(std::stoul(arrivo.substr(6, 2)) - 1, 1), "O");
}

} // namespace
