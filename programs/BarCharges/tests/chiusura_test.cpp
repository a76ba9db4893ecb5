// Closing an account: the transfer, the receipt and the holding table, without a window.
#include "programs/BarCharges/tests/fixture.h"

#include "programs/BarCharges/appoggio.h"
#include "programs/BarCharges/chiusura.h"

#include "archives/create.h"
#include "platform/files/files.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/scripted_dialogs.h"

#include <filesystem>

namespace barcharges::testing {
namespace {

namespace CC = archives::Conto_Cliente;
namespace F = archives::file;

std::vector<std::string> vuote(size_t n) { return std::vector<std::string>(n); }

// Joins the fixed lines of an expected receipt to its run of empty ones. The left list is taken by
// value, so the caller's own stays as it was.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adds the two account archives, guests' and outside customers', to the station's folder before
// each test. Base set-up comes first because the archives are created in the folder it prepares.
class Closing : public Bar {
protected:
    void SetUp() override {
        Bar::SetUp();
        archives.create(F::ContoCliente);
        archives.create(F::ContoEsterni);
    }
    std::vector<Linea> conto(const char* file) const { return righeDi(folder.path(), file, "Conto_Cliente"); }
    std::vector<Linea> tenute() const { return righeDi(folder.path(), kAppoggio, kAddebiti); }
    // Reads the kind of account apart from the rows, because held rows are compared with those of
    // the working table, which has no such field.
    std::vector<std::string> intest() const {
        db::Database db = db::Database::open(kAppoggio, folder.path(), true);
        std::vector<std::string> out;
        for (db::Recordset rs = db.openRecordset(kAddebiti); !rs.eof(); rs.moveNext())
            out.push_back(rs.value(kCampoIntest).toText());
        return out;
    }
    // An account of `c` with `n` cappuccinos.
    void cappuccini(Conto c, const char* n = "2", text::Date quando = alle(12, 0)) {
        // Two at 2,50 make the 5,00 that the receipts below expect. A failed ASSERT leaves this
        // helper only, and the calling test runs on.
        ASSERT_EQ(registra(luoghi, c, "12", n, "2,50", quando), Esito::Registrato);
    }
    // The heading is read at the moment of the call, so a test that wants one writes TEXTKAS.TXT
    // first.
    TestaScontrino testa(std::string camera = "102", std::string nome = "BIANCHI LUCA") const {
        return {leggiIntestazione(luoghi), alle(9, 5), std::move(camera), std::move(nome)};
    }
    // Stands in for the message boxes and records them, so a test can count them or show that none
    // appeared.
    testing_ui::ScriptedDialogs dialogs;
};

TEST(Stringa, CutsThenPadsOnTheSideItIsAlignedAwayFrom) {
    struct Case {
        const char* s;
        int n;
        bool all;
        const char* out;
    };
    // Alignment decides only where the padding goes: "abcdef" in four columns loses its end both
    // ways, giving "abcd" and never "cdef".
    const Case cases[] = {{"ab", 4, false, "ab  "}, {"ab", 4, true, "  ab"}, {"abcdef", 4, false, "abcd"},
                          {"abcdef", 4, true, "abcd"}, {"", 3, true, "   "},  {"abc", 0, false, ""}};
    for (const Case& c : cases) EXPECT_EQ(stringa(c.s, c.n, c.all), c.out) << c.s << " " << c.n << " " << c.all;
}

TEST(NumeroCopie, AWholeNumberOfOneOrMoreElseOne) {
    // The text must be a whole number from end to end: "2,5" is not cut to 2 nor "3a" to 3. The
    // last case is too large for a 32-bit int and falls back to 1 as well.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"3", 3}, {" 2 ", 2}, {"0", 1},    {"-2", 1},
                                                 {"", 1},  {"x", 1}, {"2,5", 1}, {"3a", 1}, {"99999999999", 1}};
    for (const auto& [text, n] : cases) EXPECT_EQ(numeroCopie(text), n) << text;
}

// The golden receipt: heading, date and time, the room line, an item and its discount line,
// the total with the euro sign, the signature and the feed lines.
TEST_F(Closing, TheReceiptOfAnAccountWithADiscountLine) {
    folder.write("TEXTKAS.TXT", "BAR DEL LAGO\r\nVia Roma 1  \r\n");
    // The window covers 9:05, the time of the registration, so the discount row is added by
    // registra itself: 10% of 5,00 is 0,50, which leaves a total of 4,50.
    fascia("09:00", "10:00", "10");
    cappuccini(contoCamera(), "2", alle(9, 5));
    const std::vector<RigaScontrino> righe = trasferisci(luoghi, false, kOspite);
    // Item lines are 32 columns wide: three for the quantity, a space, 20 for the description and
    // 8 for the amount. The two spaces that end the second heading line must come through
    // untouched.
    const std::vector<std::string> atteso =
        std::vector<std::string>{"BAR DEL LAGO",
                                 "Via Roma 1  ",
                                 " Data: 15/10/2025         ora: 9:05",
                                 "--------------------------------",
                                 " Camera 102    - BIANCHI LUCA   ",
                                 "",
                                 "  2 CAPPUCCINO              5,00",
                                 "  2 SCONTO 10%             -0,50",
                                 "",
                                 "--------------------------------",
                                 "    TOTALE \x80                4,50",
                                 "",
                                 " per accettazione:",
                                 "",
                                 "................................"} +
        vuote(16);
    EXPECT_EQ(scontrino(testa(), righe), atteso);
    // Element 10 is the total line, a label of 24 columns and an amount of 8. It also ties the
    // euro sign typed in the sources to the single byte \x80: a longer encoding would use up
    // columns and shift the amount.
    EXPECT_EQ(atteso[10], stringa("    TOTALE € ", 24, false) + stringa("4,50", 8, true));
}

// Texts are cut to their columns; a figure wider than its column takes the room it needs from
// the description or the label beside it, so that no figure is cut.
TEST_F(Closing, TextsAreCutFiguresAreNever) {
    // The room is cut to 6 characters and the name to 15, which with the fixed text make 32
    // columns.
    const TestaScontrino t{{}, alle(19, 0), "1234567", "NOME LUNGHISSIMO DI CLIENTE"};
    // The second amount prints as "12.345,50", nine characters for a column of eight, so its
    // description shrinks from 20 to 19. The third row has a quantity of four digits, which takes
    // its extra column from the description in the same way.
    const std::vector<RigaScontrino> righe = {{1, "DESCRIZIONE LUNGA OLTRE VENTI", euro("1")},
                                              {2, "SALA RICEVIMENTI PER CENA", euro("12345.5")},
                                              {1234, "CAFFE\xB4", euro("1234")}};
    const std::vector<std::string> r = scontrino(t, righe);
    // Stops the test here if the receipt is too short, since the checks below index up to element
    // 9.
    ASSERT_GE(r.size(), 10u);
    EXPECT_EQ(r[0], " Data: 15/10/2025         ora: 19:00") << "no heading without the file";
    EXPECT_EQ(r[2], " Camera 123456 - NOME LUNGHISSIM");
    EXPECT_EQ(r[4], "  1 DESCRIZIONE LUNGA OL    1,00");
    EXPECT_EQ(r[5], "  2 SALA RICEVIMENTI PE12.345,50");
    EXPECT_EQ(r[6], "1234 CAFFE\xB4             1.234,00");
    // 1 + 12.345,50 + 1.234 is 13.580,50; its nine characters narrow the label from 24 columns to
    // 23.
    EXPECT_EQ(r[9], "    TOTALE \x80           13.580,50");
    // Starts at 1 because the date line, at 36 characters, is wider than the rest; empty lines are
    // not padded.
    for (size_t i = 1; i < 10; ++i)
        if (!r[i].empty()) {
            EXPECT_EQ(r[i].size(), 32u) << r[i];
        }
}

// "DISCO" in any case: DISCO.TXT holds the copies behind form-feed lines, and no box is shown.
TEST_F(Closing, ThreeCopiesOnDisk) {
    const std::vector<std::string> copia = {"riga uno", "riga due"};
    for (const char* stampante : {"DISCO", "disco"}) {
        stampaScontrino(luoghi, copia, stampante, numeroCopie("3"));
        // The form feed has a line of its own between copies, with none before the first or after
        // the last. The second round expects the same content, so a new receipt replaces the file
        // and is not appended to it.
        EXPECT_EQ(folder.read(kFileScontrino),
                  "riga uno\r\nriga due\r\n\f\r\nriga uno\r\nriga due\r\n\f\r\nriga uno\r\nriga due\r\n")
            << stampante;
    }
    // One copy after three: any remainder of the longer file would show up here.
    stampaScontrino(luoghi, copia, "Disco", numeroCopie("1"));
    EXPECT_EQ(folder.read(kFileScontrino), "riga uno\r\nriga due\r\n") << "the old receipt is lost";
    EXPECT_TRUE(dialogs.asked().empty());
}

// On the printer: a form-feed line first, one job per copy, the bar keeper's OK between copies.
TEST_F(Closing, ThreeCopiesOnThePrinter) {
    testing_ui::RecordingPrinters printers({"Cassa"});
    const std::vector<std::string> copia = {"riga uno", "riga due"};
    stampaScontrino(luoghi, copia, "Cassa", 3);
    const auto jobs = printers.printer("Cassa").jobs();
    ASSERT_EQ(jobs.size(), 3u);
    // A job is recorded as a list of lists of lines. The form feed opens the first job as a line
    // of its own, and the later copies go without it.
    EXPECT_EQ(jobs[0], (std::vector<std::vector<std::string>>{{"\f", "riga uno", "riga due"}}));
    EXPECT_EQ(jobs[1], (std::vector<std::vector<std::string>>{{"riga uno", "riga due"}}));
    EXPECT_EQ(jobs[2], jobs[1]);
    // Three copies need two confirmations, as the box comes between copies and not after the last.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>(2, kCopiaSuccessiva)));
    for (const auto& a : dialogs.asked()) EXPECT_EQ(a.title, kCopiaScontrino);
    EXPECT_FALSE(files::exists(folder.path() / kFileScontrino));

    // Forgets the earlier jobs so that the next count is of one call alone. The dialogs are not
    // cleared, which is why two are still expected at the end.
    printers.printer("Cassa").clear();
    stampaScontrino(luoghi, copia, "Cassa", 1);
    EXPECT_EQ(printers.printer("Cassa").jobs().size(), 1u);
    EXPECT_EQ(dialogs.asked().size(), 2u) << "one copy, no box";
}

// Where each kind of account goes; every transfer empties the working table with it.
TEST_F(Closing, EachAccountGoesWhereItBelongs) {
    struct Case {
        bool fileTemp;
        std::int16_t intest;
        const char* file;  // nullptr: posted nowhere
        const char* tabella;
    };
    // Both account archives call their table Conto_Cliente, so the file name is what tells a
    // guest's posting from an outside customer's. With the holding table in use the kind no longer
    // chooses the file; it is kept beside the row instead.
    const Case cases[] = {{false, kOspite, F::ContoCliente, "Conto_Cliente"},
                          {false, kEsterno, F::ContoEsterni, "Conto_Cliente"},
                          {false, kGenerico, nullptr, nullptr},
                          {true, kOspite, kAppoggio, kAddebiti},
                          {true, kEsterno, kAppoggio, kAddebiti},
                          {true, kGenerico, kAppoggio, kAddebiti}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileTemp) + " " + std::to_string(c.intest));
        Conto account = c.intest == kOspite   ? contoCamera()
                        : c.intest == kEsterno ? contoDi("E01", kEsterno, {5, "CIRCOLO VELA", 1})
                                               : contoGenerico("999");
        cappuccini(account);
        // Taken before the transfer empties the table, to compare the posted rows field by field
        // with what was registered.
        const std::vector<Linea> prima = linee();
        const std::vector<RigaScontrino> righe = trasferisci(luoghi, c.fileTemp, c.intest);
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_EQ(righe[0].Descrizione, "CAPPUCCINO");
        EXPECT_EQ(righe[0].Importo, euro("5"));
        EXPECT_TRUE(linee().empty());
        const std::pair<const char*, const char*> archivi[] = {
            {F::ContoCliente, "Conto_Cliente"}, {F::ContoEsterni, "Conto_Cliente"}, {kAppoggio, kAddebiti}};
        for (const auto& [file, tabella] : archivi) {
            // All three destinations are looked at in each case: the expected one must hold
            // exactly the rows registered, and the others must be empty.
            const bool qui = c.file && std::string(c.file) == file;
            EXPECT_EQ(righeDi(folder.path(), file, tabella), qui ? prima : std::vector<Linea>{}) << file;
        }
        if (c.fileTemp) {
            EXPECT_EQ(intest(), std::vector<std::string>{std::to_string(c.intest)});
        }
        // Clears what this case left, so that the next one finds the three destinations empty.
        // Where nothing was held, this finds no row to discard.
        scarta(luoghi, {account.NumeroCamera, 12});
        archives.open(F::ContoCliente).execute("DELETE * FROM Conto_Cliente");
        archives.open(F::ContoEsterni).execute("DELETE * FROM Conto_Cliente");
    }
    EXPECT_TRUE(trasferisci(luoghi, false, kOspite).empty()) << "an empty table: nothing happens";
}

// A missing account archive, or one that drops a row, posts nothing and keeps the account.
TEST_F(Closing, ARefusedTransferChangesNothing) {
    Conto c = contoCamera();
    // Two different items, so that the unique key set further down can block one row and let the
    // other through.
    ASSERT_EQ(registra(luoghi, c, "12", "2", "2,50", alle(12, 0)), Esito::Registrato);
    ASSERT_EQ(registra(luoghi, c, "11", "1", "1,20", alle(12, 0)), Esito::Registrato);
    const std::vector<Linea> prima = linee();
    std::filesystem::remove(folder.path() / F::ContoEsterni);
    EXPECT_THROW(trasferisci(luoghi, false, kEsterno), db::Error);
    EXPECT_EQ(linee(), prima);

    // A row the table refuses: a unique key on the item that one row already holds.
    {
        db::Database db = archives.open(F::ContoCliente);
        db.createIndex({"Voce", "Conto_Cliente", {"VoceAddebito"}, true});
    }
    // Item 11 is already taken in the archive, so of the account's two rows the cappuccino fits
    // and the other is refused.
    archives.add(F::ContoCliente, "Conto_Cliente", {"NumeroCamera", "VoceAddebito"}, {{"999", 11}});
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must give
    // the count, one row out of two.
    try {
        chiudiConto(luoghi, Impostazioni{"", "1", false, "DISCO", false}, kOspite, testa());
        ADD_FAILURE() << "posted with a row dropped";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("1 righe su 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(linee(), prima);
    // The one row left is the one put there above: the cappuccino that would have fitted was not
    // kept either, so a posting is whole or does not happen.
    EXPECT_EQ(conto(F::ContoCliente).size(), 1u);
    EXPECT_FALSE(files::exists(folder.path() / kFileScontrino)) << "no receipt of an account not posted";
}

// The generic client without holding table: the receipt says "CLIENTE", nothing is posted,
// the lines are cleared.
TEST_F(Closing, TheGenericClientIsPrintedOnly) {
    cappuccini(contoGenerico("999"));
    const Chiusura c =
        chiudiConto(luoghi, Impostazioni{"", "1", false, "DISCO", false}, kGenerico, testa("999", kCliente));
    EXPECT_TRUE(c.chiuso);
    EXPECT_EQ(c.erroreStampa, "");
    EXPECT_TRUE(linee().empty());
    EXPECT_TRUE(conto(F::ContoCliente).empty());
    EXPECT_TRUE(conto(F::ContoEsterni).empty());
    EXPECT_TRUE(tenute().empty());
    const std::vector<std::string> disco = files::readLines(folder.path() / kFileScontrino);
    // With no heading file the receipt starts at its date line, which puts the room at element 2
    // and the first item at element 4.
    ASSERT_GE(disco.size(), 5u);
    EXPECT_EQ(disco[2], " Camera 999    - CLIENTE        ");
    EXPECT_EQ(disco[4], "  2 CAPPUCCINO              5,00");
}

// A receipt that cannot be printed once the account is posted says so; the account stays posted.
TEST_F(Closing, AFailedReceiptAfterThePostingIsTold) {
    testing_ui::RecordingPrinters printers({""});  // no printer installed
    cappuccini(contoCamera());
    // The posting comes before the printing, so by the time the missing printer is noticed the
    // rows are already in the guests' archive. The outcome therefore has two parts, chiuso for the
    // account and erroreStampa for the receipt.
    const Chiusura c = chiudiConto(luoghi, Impostazioni{"", "2", false, "Cassa", false}, kOspite, testa());
    EXPECT_TRUE(c.chiuso);
    // A search from position 0 that must match at 0 is a test of how the text begins; what follows
    // the colon is left open.
    EXPECT_EQ(c.erroreStampa.rfind("Il conto è stato chiuso, ma lo scontrino non è stato stampato:", 0), 0u)
        << c.erroreStampa;
    EXPECT_TRUE(linee().empty());
    EXPECT_EQ(conto(F::ContoCliente).size(), 1u);
}

// ---------------------------------------------------------------- the holding table

class Holding : public Closing {
protected:
    // Registers one item and closes the account into the holding table under the kind the account
    // itself carries. Each call is a separate closing, so several of them pile up held rows for
    // the same room.
    void chiudi(Conto c, const char* codice, const char* n, text::Date quando = alle(12, 0)) {
        ASSERT_EQ(registra(luoghi, c, codice, n, "2,50", quando), Esito::Registrato);
        trasferisci(luoghi, true, c.Intest);
    }
};

// Two accounts of room 101 closed one after the other, each with item 12, go by one press;
// the held discount line goes by its own row, and is discarded by its own row.
TEST_F(Holding, OnePressTakesEveryHeldRowOfTheRoomAndItem) {
    // Discounts start at 18:00, so the two accounts registered at 19:00 hold an item and a
    // discount row each, while the one at the default 12:00 holds its item alone: five rows in
    // all.
    fascia("18:00", "20:00", "10");
    chiudi(contoDi("101", kOspite, {12, "ROSSI MARIO", 1}), "12", "1", alle(19, 0));
    chiudi(contoDi("101", kOspite, {30, "VERDI ANNA", 2}), "12", "2");
    chiudi(contoCamera(), "12", "1", alle(19, 0));
    const ListaAppoggio l = elencoAppoggio(luoghi);
    ASSERT_EQ(l.chiavi.size(), 5u);
    EXPECT_EQ(l.lista.header, "Camera  Cod.   Descrizione                    Importo    ");
    EXPECT_EQ(l.lista.lines[0], "101     12     CAPPUCCINO                           2,50 ");
    // The discount row has an item code of five digits, and the list must show it uncut because
    // the code is half of the key that picks a held row.
    EXPECT_EQ(l.lista.lines[1], "101     32765  SCONTO 10%                          -0,25 ") << "the whole code";

    // Room and item are the whole key, so customers 12 and 30 are both served by one press, and
    // each posted row keeps its own customer.
    const Addebitati a = addebita(luoghi, {"101", 12});
    EXPECT_EQ(a.ospiti, 2);
    EXPECT_EQ(a.generici, 0);
    const std::vector<Linea> posted = conto(F::ContoCliente);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].cliente, 12);
    EXPECT_EQ(posted[1].cliente, 30);
    EXPECT_EQ(posted[1].quantita, 2);
    ASSERT_EQ(tenute().size(), 3u) << "room 101's discount and room 102's rows stay";

    // The discount is held under its own item code, so posting the cappuccino left it behind and
    // it takes a second press.
    EXPECT_EQ(addebita(luoghi, {"101", static_cast<std::int16_t>(CC::kVoceSconto)}).ospiti, 1);
    EXPECT_EQ(conto(F::ContoCliente).back().descrizione, "SCONTO 10%");
    EXPECT_EQ(scarta(luoghi, {"102", static_cast<std::int16_t>(CC::kVoceSconto)}), 1);
    // Five held rows less two cappuccinos, one posted discount and one discarded discount leave
    // room 102's cappuccino.
    ASSERT_EQ(tenute().size(), 1u);
    EXPECT_EQ(tenute()[0].voce, 12);
    EXPECT_EQ(conto(F::ContoCliente).size(), 3u) << "a discarded row is posted nowhere";
}

// Held rows keep their kind: an outside customer's go to ContoEsterni.mdb, the generic
// client's are refused and stay held, rows held before the kind was kept go to the guests'.
TEST_F(Holding, EachHeldRowGoesToTheAccountOfItsKind) {
    // The three rows of this test share room E01 and item 12, so a single press meets all the
    // kinds at once and must sort them by the kind stored with each.
    chiudi(contoDi("E01", kEsterno, {5, "CIRCOLO VELA", 1}), "12", "1");
    chiudi(contoGenerico("E01"), "12", "3");
    {
        db::Database db = db::Database::open(kAppoggio, folder.path());
        // Lists the thirteen fields of the charge lines and leaves out the kind, which stays Null
        // as in a row held before that field existed. The enclosing block ends the use of this
        // database before addebita works on the file.
        db.execute("INSERT INTO Addebiti (" + campiConto() +
                   ") VALUES (1, 9, 'E01', '20251015', 1, 10, 12, 'VECCHIA', 1, 1, 1, 'N', ' ')");
    }
    const Addebitati a = addebita(luoghi, {"E01", 12});
    EXPECT_EQ(a.esterni, 1);
    EXPECT_EQ(a.ospiti, 1);
    EXPECT_EQ(a.generici, 1);
    ASSERT_EQ(conto(F::ContoEsterni).size(), 1u);
    EXPECT_EQ(conto(F::ContoEsterni)[0].cliente, 5);
    ASSERT_EQ(conto(F::ContoCliente).size(), 1u);
    EXPECT_EQ(conto(F::ContoCliente)[0].descrizione, "VECCHIA");
    // The row still held is the generic client's, known by its quantity of 3.
    ASSERT_EQ(tenute().size(), 1u);
    EXPECT_EQ(tenute()[0].quantita, 3);
    EXPECT_EQ(genericiRifiutati({"E01", 12}, 1),
              "1 addebito della camera E01, voce 12, a nome del cliente generico: nessun conto li riceve e restano "
              "in tabella.\r\nEliminarli con Cancella quando non servono più.");

    // A missing account archive posts nothing.
    chiudi(contoCamera(), "12", "1");
    // The generic client's row is still there from above, so with the new one of room 102 two rows
    // must be left after the failed press.
    std::filesystem::remove(folder.path() / F::ContoCliente);
    EXPECT_THROW(addebita(luoghi, {"102", 12}), db::Error);
    EXPECT_EQ(tenute().size(), 2u);
}

// A holding table made before the kind was kept gets the field at the next start.
TEST_F(Holding, AnOlderHoldingTableGetsTheKind) {
    std::filesystem::remove(folder.path() / kAppoggio);
    // Builds the table from the thirteen charge-line fields alone, the shape it had without the
    // kind.
    archives::createWhole(kAppoggio, {&addebitiDef()}, folder.path());
    Crea(folder.path());
    db::Database db = db::Database::open(kAppoggio, folder.path(), true);
    const db::TableDef t = db.tableDef(kAddebiti);
    // Thirteen fields and the kind, which is added last so that the others keep the order of the
    // charge lines.
    ASSERT_EQ(t.fields.size(), 14u);
    EXPECT_EQ(t.fields.back().name, kCampoIntest);
    EXPECT_EQ(t.fields.back().type, db::FieldType::Integer);
}

} // namespace
} // namespace barcharges::testing
