// The transfer of receipts and the guest list, without the window.
#include "programs/DiningLink/tests/hotel.h"

#include "programs/DiningLink/clienti_casa.h"
#include "programs/DiningLink/ricevute.h"

#include "platform/files/files.h"

namespace dininglink::testing {
namespace {

using dining::Pasto;

const Codici kCodici{10, 11, 12, 13};

class Transfer : public Hotel {
protected:
    Esito trasferisci(Pasto p = Pasto::Completo) {
        return TrasferisciRicevute(folder.path(), "Estrazione.mdb", kCodici, p, [this] { ++domande; });
    }
    std::string fd() { return files::readFile(files::resolve(folder.path(), "fd1")); }
    int domande = 0;
    testing_support::ScopedEnv pc{"PCLocal", "1"};
};

TEST(Shares, WholeUnitsEachAndTheRestToTheLast) {
    struct Case {
        long long raw;
        int rooms;
        long long each, last;
    } cases[] = {
        {450000000, 1, 450000000, 450000000}, {450010000, 2, 225000000, 225010000}, {1000000, 3, 330000, 340000},
        {40, 1, 0, 40},                       {-40, 2, -10000, 9960},  // Int is the floor, below 0 too
    };
    for (const Case& c : cases) {
        const Quote q = quote(Currency::fromRaw(c.raw), c.rooms);
        EXPECT_EQ(q.ciascuna.raw(), c.each) << c.raw << "/" << c.rooms;
        EXPECT_EQ(q.ultima.raw(), c.last) << c.raw << "/" << c.rooms;
    }
    Currency a, r;
    arrotonda(Currency::fromRaw(1000040), a, r);
    EXPECT_EQ(a.raw(), 1000000);
    EXPECT_EQ(r.raw(), 40);
    EXPECT_EQ(camereDi(" 101  102 "), (std::vector<std::string>{"101", "", "102"}));
    EXPECT_EQ(tipoDocumento("F"), "Fattura n.");
    EXPECT_EQ(tipoDocumento("R"), "Ricevuta n.");
    EXPECT_EQ(tipoDocumento("X"), "Addebito");
    EXPECT_EQ(dataRicevuta("03/05/98"), "03/05/1998");
    EXPECT_EQ(dataRicevuta("03/05/1998"), "03/05/1998");
    EXPECT_EQ(dataRicevuta("03/05/24"), "03/05/2024");  // the framework's window, not "below 10"
    EXPECT_EQ(dataRicevuta("31/02/1998"), "");
    EXPECT_EQ(dataRicevuta("3/5/98"), "");
    EXPECT_EQ(dataRicevuta(""), "");
}

TEST_F(Transfer, OneRoomOnBeverageAndFoodOne) {
    ricevuta("R", 1, "03/05/98", ora(13, 0), 45000, "101");
    EXPECT_EQ(trasferisci().prese, 1);
    // The food share is 0 on the last room: no line.
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 13 45000 1 45000"}));
    EXPECT_EQ(consegnate(), (std::vector<std::string>{"1001 19980503 Ricevuta n. 1 45000 N"}));
    EXPECT_EQ(marcate(), (std::vector<std::string>{"1 1"}));
    EXPECT_EQ(fd(), "");
    EXPECT_EQ(domande, 0);
    // Taken once: the next transfer finds nothing.
    EXPECT_EQ(trasferisci().prese, 0);
    EXPECT_EQ(consegnate().size(), 1u);
}

TEST_F(Transfer, TwoRoomsShareTheReceipt) {
    // Drinks and food on the same account: the food line of 0 is the same open line, which so
    // counts two charges and keeps 0 as the last one.
    ricevuta("F", 1, "02/05/1998", ora(20, 0), 45001, "101 102");
    trasferisci();
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 13 22500 2 0", "1002 1 13 22501 1 22501"}));
    archives.open("Conto_Cliente.mdb").execute("DELETE FROM Conto_Cliente");
    db::Database::open("PassaRicevute.mdb", folder.path()).execute("DELETE FROM PassaRicevute");

    archives.open("Scheda_Cliente.mdb").execute("UPDATE Scheda_Cliente SET Food = 2 WHERE NumeroProgressivo = 1001");
    ricevuta("F", 2, "03/05/1998", ora(20, 0), 45001, "101 102");
    trasferisci();
    // Rooms before the last get their lines whatever the amount, a food line of 0 included.
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 13 22500 1 22500", "1001 2 13 0 1 0", "1002 1 13 22501 1 22501"}));
    EXPECT_EQ(consegnate(), (std::vector<std::string>{"1001 19980503 Fattura n. 2 22500 N", "1002 19980503 Fattura n. 2 22501 N"}));
}

TEST_F(Transfer, ASecondReceiptOfTheDayAddsToTheOpenLine) {
    ricevuta("R", 3, "03/05/98", ora(13, 0), 30000, "101");
    ricevuta("R", 4, "03/05/98", ora(20, 0), 12000, "101");
    ricevuta("R", 5, "04/05/98", ora(13, 0), 1000, "101");
    trasferisci();
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 13 42000 2 12000", "1001 1 13 1000 1 1000"}));
}

// Beverage accounts get the rounded total and food accounts what is left (about 0).
TEST_F(Transfer, DrinksTakeTheRoundedTotalAndFoodTheRest) {
    db::Database pos = db::Database::open("Estrazione.mdb", folder.path());
    ricevuta("R", 6, "03/05/98", ora(13, 0), 0, "102");
    pos.execute("UPDATE Fatture SET Totale = ?", {db::Value(Currency::fromRaw(1000040))});
    trasferisci();
    EXPECT_EQ(linee(), (std::vector<std::string>{"1002 1 13 100 1 100", "1002 2 13 0.004 1 0.004"}));
    EXPECT_EQ(consegnate(), (std::vector<std::string>{"1002 19980503 Ricevuta n. 6 100.004 N"}));
}

TEST_F(Transfer, TheMealChoiceSelectsByTheTimeAsText) {
    ricevuta("R", 7, "03/05/98", ora(17, 0), 100, "101");
    ricevuta("R", 8, "03/05/98", ora(17, 1), 200, "101");
    EXPECT_EQ(trasferisci(Pasto::Pranzo).prese, 1);  // "17.00" is still lunch
    EXPECT_EQ(marcate(), (std::vector<std::string>{"7 1", "8 0"}));
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 10 100 1 100"}));
    EXPECT_EQ(trasferisci(Pasto::Cena).prese, 1);
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 10 100 1 100", "1001 1 11 200 1 200"}));
    // The text of a morning hour has one digit: "8.30." sorts after "17.00", so it is dinner.
    ricevuta("R", 9, "03/05/98", ora(8, 30), 300, "101");
    EXPECT_EQ(trasferisci(Pasto::Pranzo).prese, 0);
    EXPECT_EQ(trasferisci(Pasto::Cena).prese, 1);
}

TEST_F(Transfer, TheBoardDecidesBetweenTheMealAndTheExtrasItem) {
    struct Case {
        Pasto pasto;
        const char* camera;
        int voce;
    } cases[] = {
        {Pasto::Pranzo, "103", 12}, {Pasto::Cena, "103", 12}, {Pasto::Completo, "103", 12},  // full board
        {Pasto::Pranzo, "104", 10}, {Pasto::Cena, "104", 12}, {Pasto::Completo, "104", 13},  // half board with dinner
        {Pasto::Cena, "101", 11},                                                            // no arrangement
    };
    long n = 100;
    for (const Case& c : cases) {
        ricevuta("R", n, "03/05/98", ora(c.pasto == Pasto::Cena ? 20 : 13, 0), 100, c.camera);
        trasferisci(c.pasto);
        const std::vector<std::string> l = righe("Conto_Cliente.mdb", "SELECT * FROM Conto_Cliente", {"VoceAddebito"});
        EXPECT_EQ(l.back(), std::to_string(c.voce)) << c.camera << " " << static_cast<int>(c.pasto);
        archives.open("Conto_Cliente.mdb").execute("DELETE FROM Conto_Cliente");
        ++n;
    }
    // A receipt's own item comes before the meal's.
    ricevuta("R", n, "03/05/98", ora(13, 0), 100, "101", 20);
    trasferisci();
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 20 100 1 100"}));
}

// No bound on the rooms of one receipt.
TEST_F(Transfer, AReceiptOnMoreThanTwentyRooms) {
    std::string camere = "101";
    for (int i = 1; i < 25; ++i) camere += i % 2 ? " 102" : " 101";
    ricevuta("R", 10, "03/05/98", ora(13, 0), 2501, camere.c_str());
    trasferisci();
    EXPECT_EQ(consegnate().size(), 25u);
    EXPECT_EQ(consegnate().back(), "1001 19980503 Ricevuta n. 10 101 N");
    EXPECT_EQ(fd(), "");
}

TEST_F(Transfer, OutsideCustomersOnAccountOneWithTheWholeShare) {
    ricevuta("R", 9, "03/05/98", ora(13, 0), 45001, "E01 101");
    trasferisci();
    EXPECT_EQ(lineeEsterni(), (std::vector<std::string>{"501 1 13 22500 1 RISTORANTE"}));
    EXPECT_EQ(linee(), (std::vector<std::string>{"1001 1 13 22501 1 22501"}));
    EXPECT_EQ(consegnate(), (std::vector<std::string>{"501 19980503 Ricevuta n. 9 22500 N", "1001 19980503 Ricevuta n. 9 22501 N"}));
}

// What cannot be charged is said, room by room, and the receipt is taken once it is written.
TEST_F(Transfer, EveryShareNotChargedGivesAnErrorLine) {
    ricevuta("R", 12, "03/05/1998", ora(13, 0), 30000, "999");
    trasferisci();
    EXPECT_EQ(fd(), "Ricevuta n. 12 del 03/05/1998 L. 30000 non addebitato su camera 999\r\n");
    EXPECT_EQ(domande, 1);
    EXPECT_TRUE(consegnate().empty());
    EXPECT_EQ(marcate(), (std::vector<std::string>{"12 1"}));

    // Two blanks make three rooms: the empty one finds nobody, yet the shares are thirds.
    ricevuta("R", 13, "03/05/1998", ora(13, 0), 300, "101  102");
    trasferisci();
    EXPECT_EQ(fd(), "Ricevuta n. 13 del 03/05/1998 L. 300 non addebitato su camera \r\n");
    EXPECT_EQ(consegnate(), (std::vector<std::string>{"1001 19980503 Ricevuta n. 13 100 N", "1002 19980503 Ricevuta n. 13 100 N"}));

    // A room before the last with nobody.
    ricevuta("R", 14, "03/05/1998", ora(13, 0), 300, "999 101");
    trasferisci();
    EXPECT_EQ(fd(), "Ricevuta n. 14 del 03/05/1998 L. 300 non addebitato su camera 999\r\n");

    // The meal item missing: nothing charged.
    ricevuta("R", 15, "03/05/1998", ora(13, 0), 300, "101", 77);
    trasferisci();
    EXPECT_EQ(fd(), "Ricevuta n. 15 del 03/05/1998 L. 300 non addebitato: manca la voce di addebito 77 in VociFattura\r\n");

    // A date that is no date.
    ricevuta("R", 16, "33/05/1998", ora(13, 0), 300, "101");
    trasferisci();
    EXPECT_EQ(fd(), "Ricevuta n. 16 del 33/05/1998 L. 300 non addebitato: data della ricevuta non leggibile\r\n");
    // A room field of blanks.
    ricevuta("R", 18, "03/05/1998", ora(13, 0), 300, "  ");
    trasferisci();
    EXPECT_EQ(fd(), "Ricevuta n. 18 del 03/05/1998 L. 300 non addebitato: camera della ricevuta non leggibile\r\n");
    EXPECT_EQ(domande, 6);
    EXPECT_EQ(consegnate().size(), 3u);
    EXPECT_EQ(marcate().back(), "18 1");

    // A receipt without errors leaves the list empty.
    ricevuta("R", 17, "03/05/1998", ora(13, 0), 300, "101");
    trasferisci();
    EXPECT_EQ(fd(), "");
}

// A receipt charged and recorded but not yet marked (the link stopped in between) is only
// marked, with the error lines it gave.
TEST_F(Transfer, AReceiptRecordedButNotMarkedIsOnlyMarked) {
    ricevuta("R", 20, "03/05/98", ora(13, 0), 400, "101 999");
    trasferisci();
    const auto l = linee();
    const auto c = consegnate();
    const std::string errori = fd();
    db::Database::open("Estrazione.mdb", folder.path()).execute("UPDATE Fatture SET Annullata = 0");
    files::writeFile(files::resolve(folder.path(), "fd1"), "");
    EXPECT_EQ(trasferisci().prese, 1);
    EXPECT_EQ(linee(), l);
    EXPECT_EQ(consegnate(), c);
    EXPECT_EQ(fd(), errori);
    EXPECT_EQ(domande, 2);
    EXPECT_EQ(marcate(), (std::vector<std::string>{"20 1"}));
}

// A failure in the middle of a receipt leaves none of its charges and the receipt pending.
TEST_F(Transfer, AFailureLeavesTheReceiptWhollyUncharged) {
    ricevuta("R", 21, "03/05/98", ora(13, 0), 400, "102 E01");
    fs::remove(folder.path() / "ContoEsterni.mdb");
    EXPECT_THROW(trasferisci(), db::Error);
    EXPECT_TRUE(linee().empty());
    EXPECT_TRUE(consegnate().empty());
    EXPECT_EQ(marcate(), (std::vector<std::string>{"21 0"}));
    archives.create("ContoEsterni.mdb");
    trasferisci();
    EXPECT_EQ(linee(), (std::vector<std::string>{"1002 1 13 200 1 200", "1002 2 13 0 1 0"}));
    EXPECT_EQ(lineeEsterni(), (std::vector<std::string>{"501 1 13 200 1 RISTORANTE"}));
}

using GuestList = Hotel;

TEST_F(GuestList, CheckInCheckOutAndTheRebuild) {
    AggiornaCamera("105", "1", folder.path());
    auto lista = [&] { return righe("ClientiCasa.mdb", "SELECT * FROM ClientiCasa ORDER BY NumeroCamera", {"NumeroHotel", "NumeroCamera", "NomeCliente"}); };
    EXPECT_EQ(lista(), (std::vector<std::string>{"1 105 CLIENTE IN CASA"}));
    AggiornaCamera("105", "2", folder.path());
    EXPECT_EQ(lista(), (std::vector<std::string>{"1 105  "}));
    AggiornaCamera("101", "1", folder.path());
    AggiornaCamera("101", "2", folder.path());  // a card: left as it is
    AggiornaCamera("101", "7", folder.path());
    EXPECT_EQ(lista(), (std::vector<std::string>{"1 101 ROSSI MARIO", "1 105  "}));
    AggiornaCamera("101", "0", folder.path());
    EXPECT_EQ(lista(), (std::vector<std::string>{"1 101  ", "1 105  "}));

    db::Database casa = archives.open("ClientiCasa.mdb");
    casa.execute("INSERT INTO ClientiCasa VALUES (1, '777', 'NON PIU CONTATA')");
    casa.execute("UPDATE ClientiCasa SET NomeCliente = 'VECCHIO' WHERE NumeroCamera = '105'");
    casa.close();
    AggiornaClientiCasa(folder.path());
    EXPECT_EQ(lista(), (std::vector<std::string>{"1 101 ROSSI MARIO", "1 102 BIANCHI ANNA", "1 103 VERDI LUCA",
                                                 "1 104 NERI PIA", "1 105  ", "1 777 NON PIU CONTATA"}));
}

} // namespace
} // namespace dininglink::testing
