/*
 * Runs the whole calculation and print on small archives, then reads back the report and the work
 * table to check amounts, quantities, descriptions and layout. The fixture's stampa makes a run
 * and returns its lines, and riga looks up a row of the table that run left behind, so a lookup
 * has to follow a run. Some tests call the row and line formatters directly with hand-made values.
 * A derived fixture adds a second history archive to see which of the two is read. The failure
 * tests compare with an earlier successful run, whose report must survive.
 */
#include "programs/DiningOutput/produzione.h"
#include "programs/DiningOutput/tests/ristorante.h"

#include "framework/work_database.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace diningoutput_test;
using diningoutput::Riga;
using text::Currency;

const std::string kSep = diningoutput::RigheTabella()[2];

// Has the same name as diningoutput::Produzione, of which only Riga is imported by a
// using-declaration; the plain name here means the fixture.
class Produzione : public testing_support::InArchivesFolder {
protected:
    // Clears the menu count first, so afterwards it concerns this run alone. A RunError is not
    // caught here and fails the calling test.
    std::vector<std::string> stampa(const std::string& dal = kDal, const std::string& al = kAl,
                                    const std::string& lettere = " ") {
        menus = 0;
        diningoutput::CalcolaRistorante(folder.path(), dal, al, lettere, [this] { ++menus; });
        return testing_support::drawnLines(righeReport(folder.path()));
    }
    // The row of the work table with that kind, Sigla and code, as the print reads it.
    std::optional<Riga> riga(int tipo, const std::string& sigla, int codice) {
        // The table is read again at every call, so the answer reflects the latest run. An absent
        // row gives nullopt, which the tests use to prove that nothing was posted.
        for (const Riga& r : diningoutput::leggiTabella(folder.path()))
            if (r.Tipo == tipo && r.Sigla == sigla && r.Codice == codice) return r;
        return std::nullopt;
    }
    int menus = 0;
};

TEST_F(Produzione, TheGoldenReport) {
    riempiRistorante(archives);
    const std::vector<std::string> lines = stampa();
    EXPECT_EQ(testing_support::filed(lines), golden("golden_report.txt"));
    EXPECT_EQ(menus, 1);
    // The first two lines are the title and the blank under it; from the third on, document lines
    // and table share one width.
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 66u) << lines[i];
}

TEST_F(Produzione, SplitPaymentsCountUnderEachFormAndTheCashRowSumsBothSources) {
    riempiRistorante(archives);
    stampa();
    // Receipt 10: 50 in cash and 30 by card; bill 7: 45 in cash; a zeroed bill: 25.
    const auto cassa = riga(0, "CON", 0);
    ASSERT_TRUE(cassa);
    EXPECT_EQ(cassa->Fatturato, euro("120"));
    // The takings write "Totale forma di pagamento ...", as the CAR row shows. The zeroed bill is
    // posted after them with its own wording, and the last description stays on the row.
    EXPECT_EQ(cassa->Descrizione, "Pagamento con forma CONTANTI");
    EXPECT_EQ(riga(0, "CAR", 0)->Fatturato, euro("30"));
    EXPECT_EQ(riga(0, "CAR", 0)->Descrizione, "Totale forma di pagamento CAR");
    // The card part of receipt 10 stands twice, in the cash desk and under the receipts, with the
    // same 30.
    EXPECT_EQ(riga(2, "CAR", 0)->Fatturato, euro("30"));
    EXPECT_EQ(riga(2, "CON", 0)->Descrizione, "Totale per forma CON");
    EXPECT_EQ(riga(2, " ", 0)->Fatturato, euro("80"));
    // 1650 in all: the two parts of receipt 10, the invoice paid as BAN, bill 7 and the zeroed
    // bill.
    EXPECT_EQ(riga(0, " ", 0)->Fatturato, euro("50") + euro("30") + euro("1500") + euro("45") + euro("25"));
    // The zeroed bill has quantity 1, but the cash desk's total row does not take it.
    EXPECT_EQ(riga(0, " ", 0)->Quantita, 0);
}

TEST_F(Produzione, WhichDocumentsCount) {
    riempiRistorante(archives);
    stampa();
    // Item 11 in the cash desk: receipt 10 (60), invoice 3 (1500), bills 7 (45) and 12 (30), the
    // credit note (-20) and the zeroed bill (25). Not the hotel room's invoice, the rooms of no
    // known type, the cancelled receipt, the other series' receipt 10 or July's receipt.
    const auto voce = riga(0, " ", 11);
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->Fatturato, euro("1640"));
    // The sum is 35; the credit note takes one away.
    EXPECT_EQ(voce->Quantita, 2 + 30 + 1 + 2 - 1 + 1);
    // Bill 7 on a hotel room counts, being a "Conto"; bill 12 with no payment posts its lines.
    EXPECT_EQ(riga(3, " ", 11)->Fatturato, euro("45") + euro("30") + euro("25"));
    // 70 against the 100 of item 11: bill 12 has lines worth 30 but no taking, and the total row
    // grows by takings, not by lines.
    EXPECT_EQ(riga(3, " ", 0)->Fatturato, euro("45") + euro("25"));
    EXPECT_EQ(riga(3, " ", 0)->Quantita, 1);  // the zeroed bill's only: takings carry none
    // The only card takings are receipt 10's, which belongs to kind 2, and those of invoice 4,
    // which does not count.
    EXPECT_FALSE(riga(3, "CAR", 0));
    // The credit note reaches the cash desk and the general rows only.
    EXPECT_EQ(riga(1, " ", 11)->Fatturato, euro("1500"));
    EXPECT_EQ(riga(2, " ", 11)->Fatturato, euro("60"));
}

// A document's takings and lines are its own by date, kind without regard to case, number and
// series, a Null number or series counting as 0; whether the document counts is the room's and
// the kind's test. Each case: one document, one taking in cash, one line of item 11.
TEST_F(Produzione, TheRowsOfADocumentAreFoundWhateverTheyWrite) {
    // Rooms only, with no documents, so what a case adds is the sole source of its figures.
    camere(archives);
    const db::Value null;
    struct Caso {
        const char* nome;
        std::vector<db::Value> documento, riga;  // the taking's and the line's key are the same
        // Whether the document's taking and line are expected in the cash desk.
        bool conta;
    };
    // Letter case matters in one test and not in the other. "CONTO" on a taking still finds its
    // "Conto" document, but only the exact spelling "Conto" lets a document on hotel room 101
    // count, so "conto" there is left out. The room name is compared without case or outer blanks:
    // " ris1" is RIS1.
    const Caso casi[] = {
        {"a Conto of a hotel room", {"20250612", "Conto", 5, 1, "101"}, {"20250612", "Conto", 5, 1}, true},
        {"its rows in capitals", {"20250612", "Conto", 5, 1, "101"}, {"20250612", "CONTO", 5, 1}, true},
        {"Null number and series", {"20250612", "Conto", null, null, "101"}, {"20250612", "Conto", 0, 0}, true},
        {"rows of Null number", {"20250612", "Conto", 0, 0, "101"}, {"20250612", "Conto", null, null}, true},
        {"an invoice of the restaurant in small letters and blanks",
         {"20250612", "Fattura n.", 6, 1, " ris1"}, {"20250612", "Fattura n.", 6, 1}, true},
        {"a conto in small letters of a hotel room", {"20250612", "conto", 7, 1, "101"}, {"20250612", "conto", 7, 1},
         false},
        {"an invoice of a hotel room", {"20250612", "Fattura n.", 8, 1, "101"}, {"20250612", "Fattura n.", 8, 1},
         false},
        {"rows of another series", {"20250612", "Conto", 9, 1, "101"}, {"20250612", "Conto", 9, 2}, false},
        {"rows of another day", {"20250612", "Conto", 9, 1, "101"}, {"20250613", "Conto", 9, 1}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        db::Database f = archives.open("Fatture.mdb");
        // Rows are added to the same archive at every turn; without emptying the tables the 40 of
        // earlier cases would pile up.
        for (const char* t : {"DatiFattura", "Incassi", "DettaglioFattura"}) f.execute(std::string("DELETE FROM ") + t);
        std::vector<db::Value> documento = c.documento;
        // Completes the five values of the case in the column order of documenti: client, total,
        // and "N" for not cancelled.
        for (db::Value v : {db::Value("CLIENTE"), db::Value(euro("40")), db::Value("N")}) documento.push_back(v);
        documenti(archives, {documento});
        // Both start from the same four key values. The local riga hides the fixture's method of
        // that name, hence this->riga further down.
        std::vector<db::Value> incasso = c.riga, riga = c.riga;
        for (db::Value v : {db::Value("CON"), db::Value(euro("40"))}) incasso.push_back(v);
        for (db::Value v : {db::Value(11), db::Value("PRANZO"), db::Value(2), db::Value(euro("40"))}) riga.push_back(v);
        incassi(archives, {incasso});
        dettagli(archives, {riga});
        stampa();
        const auto voce = this->riga(0, " ", 11), contanti = this->riga(0, "CON", 0);
        // A document that does not count must leave neither the item row nor the cash row; a row
        // with zero in it would fail too.
        if (!c.conta) {
            EXPECT_FALSE(voce);
            EXPECT_FALSE(contanti);
            continue;
        }
        ASSERT_TRUE(voce);
        EXPECT_EQ(voce->Fatturato, euro("40"));
        EXPECT_EQ(voce->Quantita, 2);
        ASSERT_TRUE(contanti);
        EXPECT_EQ(contanti->Fatturato, euro("40"));
    }
}

TEST_F(Produzione, AContoWithoutTakingsWritesNoDocumentLine) {
    riempiRistorante(archives);
    const std::vector<std::string> lines = stampa();
    std::vector<std::string> conti;
    for (const auto& l : lines)
        if (l.rfind("Conto n. ", 0) == 0) conti.push_back(l);
    // Of the four bills only number 7 gets a line: number 12 has no taking, and 8 and 9 are on
    // rooms without a known type.
    ASSERT_EQ(conti.size(), 1u);
    // The client's name is cut at 26 characters, which keeps the amount in its column.
    EXPECT_EQ(conti[0], "Conto n.      7 12/06/2025 ROSSI MARIO DETTO IL GRAND E.     45,00");
}

TEST_F(Produzione, ChargeLinesLeaveATraceOnlyByTheirLetter) {
    riempiRistorante(archives);
    stampa();
    // Without the lines "S", "N" and "X" the table is the same.
    const std::vector<Riga> tutte = diningoutput::leggiTabella(folder.path());
    // Only the current archive is touched, since the history lines of the test data carry none of
    // these letters.
    archives.open("ContoEsterni.mdb").execute("DELETE FROM Conto_Cliente WHERE Fatturato IN ('S', 'N', 'X')");
    stampa();
    const std::vector<Riga> senza = diningoutput::leggiTabella(folder.path());
    ASSERT_EQ(senza.size(), tutte.size());
    // Rows are compared by position, which works because both readings come in the print's order.
    for (size_t i = 0; i < tutte.size(); ++i) {
        EXPECT_EQ(senza[i].Fatturato, tutte[i].Fatturato) << i;
        EXPECT_EQ(senza[i].Quantita, tutte[i].Quantita) << i;
        EXPECT_EQ(senza[i].Descrizione, tutte[i].Descrizione) << i;
    }
    // 18.50 + 37 from the two "H" lines, and 1 + 2 for the quantity below.
    EXPECT_EQ(riga(4, " ", 0)->Fatturato, euro("55.50"));
    EXPECT_EQ(riga(4, " ", 0)->Quantita, 3);
    EXPECT_EQ(riga(4, " ", 0)->Descrizione, "Clienti Hotel");
    // Both "H" lines are on item 12; the second one posted gives the row its name.
    EXPECT_EQ(riga(4, " ", 12)->Descrizione, "PRANZO OSPITE");
    EXPECT_EQ(riga(5, " ", 0)->Fatturato, euro("2400"));
    // This line comes from the history archive, so both archives feed the same table.
    EXPECT_EQ(riga(6, " ", 13)->Quantita, 25);
    EXPECT_EQ(riga(7, " ", 0)->Descrizione, "Personale");
    EXPECT_EQ(riga(8, " ", 15)->Fatturato, euro("40"));
    // A line without item code posts its item amounts onto the kind's total row.
    EXPECT_EQ(riga(9, " ", 0)->Fatturato, euro("24"));
    // The line's 12 is posted once as the kind's total and once as its item, both on code 0, which
    // makes 24. The item's posting comes second, so its text replaces the kind's name.
    EXPECT_EQ(riga(9, " ", 0)->Descrizione, "DETTAGLIO SENZA VOCE");
    // The same item in documents and charge lines is one general row, named by the last line.
    const auto generale = riga(10, "TOT", 11);
    ASSERT_TRUE(generale);
    // 4040: the cash desk's 1640, with the zeroed bill already in it, plus the banquet.
    EXPECT_EQ(generale->Fatturato, euro("1640") + euro("2400"));
    EXPECT_EQ(generale->Descrizione, "BANCHETTO NOZZE");
    // Kind 10 has item rows under "TOT" and no total row of its own.
    EXPECT_FALSE(riga(10, " ", 0));
}

TEST_F(Produzione, AnEmptyPeriodPrintsTheHeadAndTheEmptyFrame) {
    riempiRistorante(archives);
    const auto& t = diningoutput::RigheTabella();
    // The title keeps the empty date as it stands and so ends in a blank. The blank row line,
    // t[3], is not part of the printed frame.
    const std::vector<std::string> expected = {"STAMPA CASSA RISTORANTE DAL 01/06/2025 AL ", "", t[0], t[1], t[2], t[4]};
    EXPECT_EQ(stampa(kDal, ""), expected);
    EXPECT_EQ(menus, 1);
    // The run still rebuilt the work database: the table can be read and has no rows.
    EXPECT_TRUE(diningoutput::leggiTabella(folder.path()).empty());
    // From after to: nothing either.
    EXPECT_EQ(stampa("30/06/2025", "01/06/2025").size(), 6u);
}

TEST_F(Produzione, WithoutCashDeskRowsTwoSeparatorsFollowTheHeading) {
    camere(archives);
    // One hotel guest's charge is enough: the first row printed is then of kind 4, with no cash
    // desk row before it.
    addebiti(archives, "ContoEsterni.mdb", {{"H", "20250616", 12, "PRANZO", euro("18.50"), 1}});
    const std::vector<std::string> lines = stampa();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], diningoutput::RigheTabella()[1]);
    // This separator belongs to the heading; the next one marks the change from kind 0, where the
    // body starts, to kind 4.
    EXPECT_EQ(lines[4], kSep);
    EXPECT_EQ(lines[5], kSep);
}

TEST_F(Produzione, AllCashDeskRowsNeedNoSeparatorInTheBody) {
    const std::vector<Riga> righe = {{1, 0, " ", 0, "Totale", euro("10"), 0}, {1, 0, "CON", 0, "x", euro("10"), 0},
                                     {2, 4, " ", 0, "Clienti Hotel", euro("5"), 1}};  // another hotel's
    const std::vector<std::string> body = diningoutput::StampaTabella(righe);
    // Two rows and the bottom border. Had the other hotel's row been considered, its kind 4 would
    // have brought a separator with it.
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[2], diningoutput::RigheTabella()[4]);
}

TEST_F(Produzione, TheCellsOfARow) {
    struct Caso {
        Riga riga;
        std::string attesa;
    };
    // The byte that stands between the cells. With five of them and cells of 6, 40, 10 and 5
    // characters, a row is 66 wide.
    const std::string v = "\x10";
    // Exactly as long as the description cell, so it must appear uncut and without padding.
    const std::string d40 = "DESCRIZIONE DI QUARANTA CARATTERI ESATTI";
    // The first cell shows the Sigla if there is one, otherwise the item code, otherwise blanks,
    // and then the description becomes a "Totale ..." text. An amount too long for ten characters
    // first loses its thousands points: 1.000.000,00 needs twelve, 1000000,00 fits. 10000000,00
    // needs eleven even so and turns into asterisks, as does a quantity of six digits.
    const Caso casi[] = {
        {{1, 0, " ", 0, "Totale", euro("0"), 0},
         v + "      " + v + "Totale Cassa                            " + v + "      0,00" + v + "    0" + v},
        {{1, 0, "CON", 0, "Totale forma di pagamento CON", euro("1234.5"), 0},
         v + "   CON" + v + "Totale forma di pagamento CON           " + v + "  1.234,50" + v + "    0" + v},
        {{1, 2, "CAR  ", 0, "Totale per forma CAR  ", euro("-12"), 0},
         v + "   CAR" + v + "Totale per forma CAR                    " + v + "    -12,00" + v + "    0" + v},
        {{1, 0, " ", 12, "  BAR  ", euro("7"), -3},
         v + "    12" + v + "BAR                                     " + v + "      7,00" + v + "   -3" + v},
        {{1, 10, "TOT", 12, d40, euro("999999.99"), 99999},
         v + "   TOT" + v + d40 + v + "999.999,99" + v + "99999" + v},
        {{1, 10, "TOT", 12, "TROPPO", euro("1000000"), 100000},
         v + "   TOT" + v + "TROPPO                                  " + v + "1000000,00" + v + "*****" + v},
        {{1, 10, "TOT", 12, "TROPPO", euro("10000000"), 0},
         v + "   TOT" + v + "TROPPO                                  " + v + "**********" + v + "    0" + v},
        {{1, 9, " ", 0, "Dettaglio Voce Pasti", euro("-100000"), 0},
         v + "      " + v + "Totale Dettaglio Voce Pasti             " + v + "-100000,00" + v + "    0" + v},
    };
    for (const Caso& c : casi) EXPECT_EQ(diningoutput::rigaTabella(c.riga), c.attesa) << c.riga.Descrizione;
    // Item 1 has a code, but the Sigla takes precedence over it in the first cell.
    EXPECT_EQ(diningoutput::rigaTabella({1, 10, "TOT", 1, "X", euro("1"), 1}).substr(0, 7), v + "   TOT");
}

TEST_F(Produzione, TheDocumentLine) {
    // Seven digits do not fit the six places of the number, which is starred rather than cut. The
    // blanks before the name are dropped.
    EXPECT_EQ(diningoutput::rigaConto(1234567, "20250612", "  A", euro("10")),
              "Conto n. ****** 12/06/2025 A                          E.     10,00");
    // The amount gives up its thousands points to stay within ten characters, so the line does not
    // grow.
    EXPECT_EQ(diningoutput::rigaConto(7, "20250612", "X", euro("1000000")).size(), 66u);
}

TEST_F(Produzione, ATextThatIsNoDateIsRefusedAndKeepsThePreviousReport) {
    riempiRistorante(archives);
    const std::vector<std::string> before = stampa();
    // A two-digit year, a day that does not exist, a word and a single blank. The blank is
    // refused, whereas a wholly empty text is accepted and merely selects nothing.
    for (const char* typed : {"01/06/25", "31/02/2025", "oggi", " "}) {
        menus = 0;
        try {
            diningoutput::CalcolaRistorante(folder.path(), kDal, typed, " ", [this] { ++menus; });
            // Reached only when the run did not throw.
            ADD_FAILURE() << typed;
        } catch (const framework::RunError& e) {
            // \xE8 is the accented e in code page 1252, the encoding of the message.
            EXPECT_EQ(std::string(e.what()), std::string("La data \"") + typed + "\" non \xE8 valida: scriverla come gg/mm/aaaa.");
        }
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(testing_support::drawnLines(righeReport(folder.path())), before);
    }
}

// ---------------------------------------------------------------- the history database
class Storico : public Produzione {
protected:
    // Both history archives hold one "P" line inside the period, worth 6 in the archives folder
    // and 1000 in the other, so the staff total tells which one was read.
    void SetUp() override {
        riempiRistorante(archives);
        altrove = folder.path() / "storico";
        std::filesystem::create_directory(altrove);
        testing_support::ArchivesFolder(altrove).create("ContoEsterniStorico.mdb");
        addebiti(testing_support::ArchivesFolder(altrove), "ContoEsterniStorico.mdb",
                 {{"P", "20250604", 14, "PASTO ALTROVE", euro("1000"), 1}});
    }
    // Gives zero when the row is missing, so the comparison fails with a readable amount.
    Currency personale() {
        const auto r = riga(7, " ", 0);
        return r ? r->Fatturato : Currency();
    }
    std::filesystem::path altrove;
};

TEST_F(Storico, WithoutTheLetterTheHistoryIsTheCurrentFoldersEvenWhenDirovHoldsOne) {
    // The variable is set only until the end of the test, so the other tests do not see it.
    testing_support::ScopedEnv dirov("DIROV", altrove.string().c_str());
    stampa(kDal, kAl, "K");
    EXPECT_EQ(personale(), euro("6"));
}

TEST_F(Storico, WithTheLetterTheHistoryIsDirovs) {
    testing_support::ScopedEnv dirov("DIROV", altrove.string().c_str());
    stampa(kDal, kAl, "K&");
    // 1000 and not 1006: the DIROV history takes the place of the folder's own and is not added to
    // it.
    EXPECT_EQ(personale(), euro("1000"));
}

TEST_F(Storico, WithTheLetterAndNoHistoryInDirovTheCurrentFoldersCounts) {
    // The folder named by DIROV still exists, but without the archive it is passed over.
    std::filesystem::remove(altrove / "ContoEsterniStorico.mdb");
    testing_support::ScopedEnv dirov("DIROV", altrove.string().c_str());
    stampa(kDal, kAl, "&");
    EXPECT_EQ(personale(), euro("6"));
    // An empty DIROV must lead to the same choice, even with the letter present.
    testing_support::ScopedEnv vuota("DIROV", "");
    stampa(kDal, kAl, "&");
    EXPECT_EQ(personale(), euro("6"));
}

// ---------------------------------------------------------------- failures
TEST_F(Produzione, AMissingArchiveStopsTheRunAndKeepsThePreviousReport) {
    riempiRistorante(archives);
    const std::vector<std::string> before = stampa();
    // Kept besides the report, because a failed run must not replace the work table either.
    const std::vector<Riga> table = diningoutput::leggiTabella(folder.path());
    for (const char* f : {"ContoEsterni.mdb", "TipiCamere.mdb", "ContoEsterniStorico.mdb"}) {
        const auto path = folder.path() / f;
        // Set aside and put back at the end of the turn, so that one archive at a time is absent.
        std::filesystem::rename(path, folder.path() / "aside");
        menus = 0;
        try {
            diningoutput::CalcolaRistorante(folder.path(), kDal, kAl, " ", [this] { ++menus; });
            ADD_FAILURE() << f;
        } catch (const framework::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(testing_support::drawnLines(righeReport(folder.path())), before);
        EXPECT_EQ(diningoutput::leggiTabella(folder.path()).size(), table.size());
        std::filesystem::rename(folder.path() / "aside", path);
    }
}

} // namespace
