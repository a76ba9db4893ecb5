// The station's work routines, without a window.
#include "programs/BarCharges/tests/fixture.h"

#include "programs/BarCharges/sconto_orario.h"
#include "programs/BarCharges/voci.h"

#include "framework/loaded_record.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/shell/settings.h"
#include "testing/temp_folder.h"

#include <filesystem>

namespace barcharges::testing {
namespace {

namespace CC = archives::Conto_Cliente;

// Client 40 with account 3 is also what candidati offers for room 102, so the tests charge an
// account the program itself could have chosen.
Conto contoCamera102() { return contoDi("102", kOspite, {40, "BIANCHI LUCA", 3}); }

// The total is worked out from unit price and quantity, so an expected line cannot disagree with
// itself. Group 10 is the default because most of the items used here belong to it; TRAMEZZINO
// passes 20.
Linea linea(std::int16_t voce, const char* descrizione, const char* unitario, int quantita, std::int16_t gruppo = 10) {
    return {"102", 40, 3, gruppo, voce, descrizione, euro(unitario) * quantita, euro(unitario), quantita};
}

// A discount line carries the same reserved code as group and as item, and both amounts are
// negative. For example, sconto("10", "0.25", 3) is "SCONTO 10%" with unit -0.25 and total -0.75.
Linea sconto(const char* percento, const char* unitario, int quantita) {
    return {"102", 40, 3, CC::kVoceSconto, CC::kVoceSconto, std::string("SCONTO ") + percento + "%",
            -euro(unitario) * quantita, -euro(unitario), quantita};
}

using WorkingTables = Bar;

// A first start makes both working databases, each with an empty Addebiti laid out as the
// charge lines (the holding table with one field more); a later start leaves them as they are, and the account is emptied apart.
TEST_F(WorkingTables, CreatedOnceWithTheChargeLinesLayout) {
    // Both files are checked with the same steps; only the number of fields tells them apart.
    for (const char* file : {kContoBar, kAppoggio}) {
        SCOPED_TRACE(file);
        db::Database db = db::Database::open(file, folder.path(), true);
        EXPECT_EQ(db.tableNames(), std::vector<std::string>{"Addebiti"});
        const db::TableDef made = db.tableDef(kAddebiti);
        const db::TableDef& charges = archives::Conto_Cliente::def();
        // The holding table also keeps the kind of account each row came from.
        ASSERT_EQ(made.fields.size(), file == std::string(kAppoggio) ? 14u : 13u);
        if (made.fields.size() == 14u) {
            EXPECT_EQ(made.fields[13].name, kCampoIntest);
        }
        // The charge table's fields must come first and in the same order, because they are
        // compared by index. The extra field of the holding table can therefore only stand at the
        // end.
        for (size_t i = 0; i < charges.fields.size(); ++i) {
            EXPECT_EQ(made.fields[i].name, charges.fields[i].name);
            EXPECT_EQ(made.fields[i].type, charges.fields[i].type);
            if (charges.fields[i].type == db::FieldType::Text) {
                EXPECT_EQ(made.fields[i].size, charges.fields[i].size);
            }
        }
        db::Recordset rs = db.openRecordset(kAddebiti);
        EXPECT_TRUE(rs.eof());
    }
    // A line is registered before Crea runs again, so a second start that remade the tables would
    // show up as a lost line.
    Conto c = contoCamera102();
    ASSERT_EQ(registra(luoghi, c, "12", "1", "2,50", alle(12, 0)), Esito::Registrato);
    Crea(folder.path());
    EXPECT_EQ(linee().size(), 1u);
    Azzera(folder.path());
    EXPECT_TRUE(linee().empty());
    // A file that is not a database stays as it is: Crea passes over what it cannot do.
    std::filesystem::remove(folder.path() / kAppoggio);
    // Crea must neither throw nor replace the file: the next line runs only if it returns, and the
    // content is then compared.
    folder.write(kAppoggio, "non un archivio");
    Crea(folder.path());
    EXPECT_EQ(folder.read(kAppoggio), "non un archivio");
}

using Accounts = Bar;

// The search stops at the first kind of account that gives a result: guests in the house, then
// outside customers. When neither has an open account the card list is empty and the kind is
// kGenerico, and the caller can use contoGenerico instead.
TEST_F(Accounts, InHouseGuestsThenOutsideCustomersThenTheGenericClient) {
    struct Case {
        const char* camera;
        std::int16_t intest;
        std::vector<std::int32_t> schede;
        std::vector<std::int16_t> conti;
    };
    const Case cases[] = {
        {"101", kOspite, {12, 30}, {1, 2}},   // two guests on their own, in card order
        {"102", kOspite, {40}, {3}},          // the family member is not offered
        {"103", kGenerico, {}, {}},           // departed
        {"E01", kEsterno, {5}, {1}},          // an outside customer's main account, whatever the card says
        {"E02", kEsterno, {6, 7}, {1, 1}},
        {"E03", kGenerico, {}, {}},           // closed
        {"999", kGenerico, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.camera);
        const Candidati c = candidati(luoghi, k.camera);
        EXPECT_EQ(c.Intest, k.intest);
        std::vector<std::int32_t> schede;
        std::vector<std::int16_t> conti;
        // Card and account number are gathered in step, so position i in both lists describes the
        // same candidate.
        for (const auto& s : c.schede) {
            schede.push_back(s.NumeroProgressivo);
            conti.push_back(s.ContoExtra);
        }
        EXPECT_EQ(schede, k.schede);
        EXPECT_EQ(conti, k.conti);
    }
    // The generic client has code 0 and still counts as chosen, while a default Conto does not.
    // Code that tests CodiceCliente for zero instead of calling scelto() would refuse generic
    // accounts.
    const Conto g = contoGenerico("999");
    EXPECT_EQ(g.CodiceCliente, 0);
    EXPECT_EQ(g.ContoExtra, 1);
    EXPECT_EQ(g.Intest, kGenerico);
    EXPECT_EQ(g.NomeCliente, "CLIENTE");
    EXPECT_TRUE(g.scelto());
    EXPECT_FALSE(Conto{}.scelto());
}

using Registration = Bar;

// The key of a line is item and unit price together. At 2.50 the quantities 2, 3 and 1 add up to 6
// on one line, while the same item at 3.00 gets its own. Lines keep the order of their first
// registration, so the last call goes back to the first line.
TEST_F(Registration, MergesByItemAndPriceAddingTheQuantityTyped) {
    Conto c = contoCamera102();
    EXPECT_EQ(registra(luoghi, c, "12", "2", "2,50", alle(12, 0)), Esito::Registrato);
    // Blanks around the typed code are ignored; otherwise this would not merge with the line
    // above.
    EXPECT_EQ(registra(luoghi, c, " 12 ", "3", "2,50", alle(12, 5)), Esito::Registrato);
    EXPECT_EQ(registra(luoghi, c, "12", "1", "3,00", alle(12, 6)), Esito::Registrato);
    EXPECT_EQ(registra(luoghi, c, "11", "1", "1,20", alle(12, 7)), Esito::Registrato);
    EXPECT_EQ(registra(luoghi, c, "12", "1", "2,50", alle(12, 8)), Esito::Registrato);
    EXPECT_EQ(linee(), (std::vector<Linea>{linea(12, "CAPPUCCINO", "2.5", 6), linea(12, "CAPPUCCINO", "3", 1),
                                           linea(11, "CAFFE\xB4", "1.2", 1)}));
    // These columns are not part of Linea, so they are read from the table itself. The date comes
    // from the moment passed to registra, and a new line starts as not invoiced, with a single
    // blank as invoice date.
    db::Database db = db::Database::open(kContoBar, folder.path(), true);
    db::Recordset rs = db.openRecordset(kAddebiti);
    EXPECT_EQ(rs.value("NumeroHotel").toInt(), 1);
    EXPECT_EQ(rs.value("DataAddebito").toText(), "20251015");
    EXPECT_EQ(rs.value("Fatturato").toText(), "N");
    EXPECT_EQ(rs.value("DataFattura").toText(), " ");
}

// Whatever is wrong sends the focus to its field and writes nothing.
TEST_F(Registration, RefusedFieldsWriteNothing) {
    struct Case {
        const char* camera;
        const char* codice;
        const char* quantita;
        const char* importo;
        Esito esito;
    };
    // Each case spoils one field and leaves the other three valid, so the result must name that
    // field. 32768 is one more than a 16-bit quantity can hold, and 99 is a well-formed code that
    // no item has.
    const Case cases[] = {
        {"", "12", "1", "2,50", Esito::Camera},
        {"101", "12", "1", "2,50", Esito::Camera},  // not the account's room
        {"102", "12", "0", "2,50", Esito::Quantita},
        {"102", "12", "32768", "2,50", Esito::Quantita},
        {"102", "12", "1,5", "2,50", Esito::Quantita},
        {"102", "12", "", "2,50", Esito::Quantita},
        {"102", "12", "-1", "2,50", Esito::Quantita},
        {"102", "12", "1", "0,00", Esito::Importo},
        {"102", "12", "1", "", Esito::Importo},
        {"102", "12", "1", "-2,50", Esito::Importo},
        {"102", "12", "1", "DUE", Esito::Importo},
        {"102", "", "1", "2,50", Esito::NessunaVoce},
        {"102", "99", "1", "2,50", Esito::NessunaVoce},
        {"102", "12X", "1", "2,50", Esito::NessunaVoce},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.camera) + "|" + k.codice + "|" + k.quantita + "|" + k.importo);
        Conto c = contoCamera102();
        // The qualified call takes the four texts as typed, room included. The shorter helper used
        // elsewhere has no room argument, so it could not express a room that differs from the
        // account's.
        EXPECT_EQ(barcharges::registra(luoghi, c, {k.camera, k.codice, k.quantita, k.importo}, alle(12, 0)), k.esito);
    }
    // A room number alone is not an account: with no client chosen, the focus goes back to the
    // room.
    Conto nessuno;
    nessuno.NumeroCamera = "102";
    EXPECT_EQ(registra(luoghi, nessuno, "12", "1", "2,50", alle(12, 0)), Esito::Camera);
    EXPECT_TRUE(linee().empty());
    // A merge that would pass the greatest quantity is refused as well.
    Conto c = contoCamera102();
    // Both quantities are valid alone, but 32000 + 800 = 32800 is over 32767. The stored line must
    // keep its 32000, so the sum is checked before anything is written.
    ASSERT_EQ(registra(luoghi, c, "12", "32000", "2,50", alle(12, 0)), Esito::Registrato);
    EXPECT_EQ(registra(luoghi, c, "12", "800", "2,50", alle(12, 0)), Esito::Quantita);
    EXPECT_EQ(linee(), std::vector<Linea>{linea(12, "CAPPUCCINO", "2.5", 32000)});
}

// A line merges only into a line of the same room, client and account.
TEST_F(Registration, LinesOfAnotherAccountAreNeverMerged) {
    // The first two differ only in client (40 and 41), while the generic one has client 0 and
    // account 1. All three share the room.
    Conto a = contoCamera102();
    Conto b = contoDi("102", kOspite, {41, "BIANCHI EVA", 3});
    Conto g = contoGenerico("102");
    // The first account comes round again at the end, so four registrations leave three lines, and
    // the first has quantity 2.
    for (Conto* c : {&a, &b, &g, &a}) ASSERT_EQ(registra(luoghi, *c, "12", "1", "2,50", alle(12, 0)), Esito::Registrato);
    const std::vector<Linea> l = linee();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].quantita, 2);
    EXPECT_EQ(l[1].cliente, 41);
    EXPECT_EQ(l[2].cliente, 0);
    EXPECT_EQ(l[2].conto, 1);
    // leggiConto returns the lines of the account asked for, although the working table holds
    // those of three.
    EXPECT_EQ(leggiConto(luoghi, a).righe.size(), 1u);
}

using HourlyDiscount = Bar;

// The cases sit one minute outside and exactly on each limit: 17:59 and 20:01 give nothing, 18:00
// and 20:00 give the discount.
TEST_F(HourlyDiscount, BothEndsOfTheWindowBelongToIt) {
    fascia("18:00", "20:00", "10");
    struct Case {
        int ora, minuti;
        bool sconto;
    };
    for (const Case k : {Case{17, 59, false}, Case{18, 0, true}, Case{19, 0, true}, Case{20, 0, true}, Case{20, 1, false}}) {
        SCOPED_TRACE(std::to_string(k.ora) + ":" + std::to_string(k.minuti));
        // Each round needs an empty table and a new Conto. Otherwise lines would merge with those
        // of the round before, and a discount already held in the account would hide the effect of
        // the time.
        Azzera(folder.path());
        Conto c = contoCamera102();
        ASSERT_EQ(registra(luoghi, c, "12", "3", "2,50", alle(k.ora, k.minuti)), Esito::Registrato);
        if (k.sconto) {
            // Ten percent of 2.50 is 0.25 a piece. The discount is a line of its own after the
            // item, with the item's quantity, and the item keeps its full price.
            EXPECT_EQ(linee(), (std::vector<Linea>{linea(12, "CAPPUCCINO", "2.5", 3), sconto("10", "0.25", 3)}));
            EXPECT_EQ(c.Sconto, 10);
        } else {
            EXPECT_EQ(linee(), std::vector<Linea>{linea(12, "CAPPUCCINO", "2.5", 3)});
            EXPECT_EQ(c.Sconto, 0);
        }
    }
}

// The first registration that finds a discount fixes it for the account, even once the
// window has closed; while none is found, every registration looks again.
TEST_F(HourlyDiscount, TheFirstDiscountFoundStaysForTheAccount) {
    fascia("18:00", "20:00", "10");
    Conto c = contoCamera102();
    // Half an hour before the window nothing is found, so the coffee gets no discount line. It
    // does not get one later either, when the account's discount is fixed.
    ASSERT_EQ(registra(luoghi, c, "11", "1", "1,20", alle(17, 30)), Esito::Registrato);
    ASSERT_EQ(registra(luoghi, c, "12", "1", "2,50", alle(18, 30)), Esito::Registrato);
    // The file now offers 20 percent in another window, and 23:00 is outside both. The 10 found at
    // 18:30 must still apply, which shows that it comes from the account and not from the file.
    fascia("21:00", "22:00", "20");
    ASSERT_EQ(registra(luoghi, c, "12", "2", "2,50", alle(23, 0)), Esito::Registrato);
    ASSERT_EQ(registra(luoghi, c, "16", "1", "1,25", alle(23, 0)), Esito::Registrato);
    // The cappuccinos add up to 1 + 2 = 3 and so does their discount line. Ten percent of 1.25 is
    // 0.125, rounded up to 0.13, and a different unit discount makes a separate line.
    EXPECT_EQ(linee(), (std::vector<Linea>{linea(11, "CAFFE\xB4", "1.2", 1), linea(12, "CAPPUCCINO", "2.5", 3),
                                           sconto("10", "0.25", 3), linea(16, "TRAMEZZINO", "1.25", 1, 20),
                                           sconto("10", "0.13", 1)}));
    // A new account looks again.
    Conto d = contoGenerico("999");
    ASSERT_EQ(registra(luoghi, d, "12", "1", "2,50", alle(21, 30)), Esito::Registrato);
    EXPECT_EQ(d.Sconto, 20);
}

// ControllaScontoOrario answers zero for whatever it cannot use, so a wrong file never stops a
// registration. The hour stays inside the window in the table of cases, leaving percent and days
// to decide.
TEST_F(HourlyDiscount, PercentsDaysAndFilesThatGiveNone) {
    struct Case {
        const char* percento;
        const char* giorni;
        int giorno;          // of October 2025: the 19th is a Sunday
        const char* atteso;  // the percent that applies, "0" for none
    };
    // The days are one digit each, starting from Sunday: "1000000" applies on the 19th, and
    // "0001000" on the 15th, a Wednesday. "1111" gives none although its Wednesday digit is set,
    // because all seven are required; characters after the seventh are ignored. The percent may
    // use comma or point and may reach 100 but not pass it.
    const Case cases[] = {
        {"10", "1111111", 15, "10"},   {"12,5", "1111111", 15, "12.5"}, {"12.5", "1111111", 15, "12.5"},
        {"-5", "1111111", 15, "0"},    {"DIECI", "1111111", 15, "0"},   {"", "1111111", 15, "0"},
        {"150", "1111111", 15, "0"},   {"100", "1111111", 15, "100"},   {"10", "1000000", 19, "10"},
        {"10", "1000000", 15, "0"},    {"10", "0111110", 19, "0"},      {"10", "1111", 15, "0"},
        {"10", "0001000", 15, "10"},   {"10", "00010009", 15, "10"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.percento) + " " + k.giorni + " " + std::to_string(k.giorno));
        fascia("18:00", "20:00", k.percento, k.giorni);
        EXPECT_EQ(ControllaScontoOrario(luoghi.sconto, alle(19, 0, k.giorno)), euro(k.atteso));
    }
    // A time written with a point instead of a colon makes the window unusable.
    fascia("18.00", "20:00", "10");
    EXPECT_EQ(ControllaScontoOrario(luoghi.sconto, alle(19, 0)), Currency());
    // Here the line with the days is missing, which counts as no discount and not as all days.
    files::writeLines(luoghi.sconto, {"18:00", "20:00", "10"});
    EXPECT_EQ(ControllaScontoOrario(luoghi.sconto, alle(19, 0)), Currency());
    std::filesystem::remove(luoghi.sconto);
    EXPECT_EQ(ControllaScontoOrario(luoghi.sconto, alle(19, 0)), Currency());
    Conto c = contoCamera102();
    ASSERT_EQ(registra(luoghi, c, "12", "1", "2,50", alle(19, 0)), Esito::Registrato);
    EXPECT_EQ(linee().size(), 1u) << "no file, no discount line";
}

// Two roundings follow each other with different rules. The percent becomes a whole number first,
// with halves going to the even neighbour (12.5 to 12, 13.5 to 14). The unit discount is then
// rounded to the cent with halves going up (0.125 to 0.13).
TEST_F(HourlyDiscount, ThePercentRoundsHalfToEvenTheUnitDiscountHalfUp) {
    EXPECT_EQ(percentoSconto(euro("12.5")), 12);
    EXPECT_EQ(percentoSconto(euro("13.5")), 14);
    EXPECT_EQ(percentoSconto(euro("12.51")), 13);
    EXPECT_EQ(scontoUnitario(10, euro("1.25")), euro("0.13"));
    EXPECT_EQ(scontoUnitario(10, euro("2.5")), euro("0.25"));
    EXPECT_EQ(scontoUnitario(15, euro("1.1")), euro("0.17"));  // 0.165
    EXPECT_EQ(scontoUnitario(12, euro("0.2")), euro("0.02"));  // 0.024
    // The order of the roundings shows in the result: 12 percent of 1.25 is 0.15, while the
    // unrounded 12.5 percent would be 0.15625 and give 0.16.
    fascia("18:00", "20:00", "12,5");
    Conto c = contoCamera102();
    ASSERT_EQ(registra(luoghi, c, "16", "2", "1,25", alle(19, 0)), Esito::Registrato);
    EXPECT_EQ(linee().back(), sconto("12", "0.15", 2));
}

using Deleting = Bar;

// Discount lines merge by unit discount, not by item. Items 12 and 14 both cost 2.50, so their
// pieces, 2 and 1, share one discount line of 3. Deleting one item must therefore reduce that line
// and not remove it.
TEST_F(Deleting, AnItemLineTakesItsQuantityOffItsDiscountLine) {
    fascia("18:00", "20:00", "10");
    Conto c = contoCamera102();
    ASSERT_EQ(registra(luoghi, c, "12", "2", "2,50", alle(19, 0)), Esito::Registrato);
    ASSERT_EQ(registra(luoghi, c, "14", "1", "2,50", alle(19, 0)), Esito::Registrato);
    ASSERT_EQ(registra(luoghi, c, "11", "1", "1,20", alle(19, 0)), Esito::Registrato);
    ASSERT_EQ(linee(), (std::vector<Linea>{linea(12, "CAPPUCCINO", "2.5", 2), sconto("10", "0.25", 3),
                                           linea(14, "A*B SPECIALE", "2.5", 1), linea(11, "CAFFE\xB4", "1.2", 1),
                                           sconto("10", "0.12", 1)}));
    // The line is identified by item and unit price. Its 2 pieces come off the shared discount
    // line, which goes from 3 to 1 and still covers item 14.
    cancella(luoghi, c, {12, euro("2.5")});
    EXPECT_EQ(linee(), (std::vector<Linea>{sconto("10", "0.25", 1), linea(14, "A*B SPECIALE", "2.5", 1),
                                           linea(11, "CAFFE\xB4", "1.2", 1), sconto("10", "0.12", 1)}));
    // The coffee's discount line drops from 1 to 0 and disappears with it, so no line with
    // quantity zero is left behind.
    cancella(luoghi, c, {11, euro("1.2")});
    EXPECT_EQ(linee(), (std::vector<Linea>{sconto("10", "0.25", 1), linea(14, "A*B SPECIALE", "2.5", 1)}));
    // The discount line itself goes whole; the item stays.
    cancella(luoghi, c, {CC::kVoceSconto, -euro("0.25")});
    // Without its discount line the item is charged at full price. Deleting works from an item to
    // its discount, not the other way.
    EXPECT_EQ(linee(), std::vector<Linea>{linea(14, "A*B SPECIALE", "2.5", 1)});
    // A line that is no longer there changes nothing.
    cancella(luoghi, c, {12, euro("2.5")});
    EXPECT_EQ(linee().size(), 1u);
}

// The texts are compared blank by blank, so the column widths and the alignment of the numbers are
// part of what is checked.
TEST_F(Deleting, TheChargeListShowsTheLinesAndTheirTotals) {
    fascia("18:00", "20:00", "10");
    Conto c = contoCamera102();
    ASSERT_EQ(registra(luoghi, c, "12", "2", "2,50", alle(19, 0)), Esito::Registrato);
    const ListaConto l = leggiConto(luoghi, c);
    EXPECT_EQ(l.lista.header, "Descrizione      Imp.Uni. Qnt  TOTALE     Codice  ");
    ASSERT_EQ(l.lista.lines.size(), 2u);
    EXPECT_EQ(l.lista.lines[0], "CAPPUCCINO           2,50    2       5,00 12      ");
    EXPECT_EQ(l.lista.lines[1], "SCONTO 10%          -0,25    2      -0,50 32765   ");
    // The totals add each column, discount included: 2.50 - 0.25 = 2.25, 2 + 2 = 4 and 5.00 - 0.50
    // = 4.50. The quantity total is printed with two decimals, unlike the quantities in the lines.
    EXPECT_EQ(l.lista.totals, "                     2,25 4,00       4,50         ");
    // Row i of righe belongs to line i of the list. It supplies the item code and the signed unit
    // price that cancella needs for a selected line.
    EXPECT_EQ(l.righe[1].VoceAddebito, CC::kVoceSconto);
    EXPECT_EQ(l.righe[1].Unitario, -euro("0.25"));
}

using Items = Bar;

// The flag of elencoGruppi chooses between order by description and another order. An empty
// department and a single blank both mean no department.
TEST_F(Items, GroupsAndItemsByGroupOrByDepartment) {
    auto descrizioni = [](const ElencoVoci& e) {
        std::vector<std::string> out;
        for (const auto& v : e.voci) out.push_back(v.Descrizione);
        return out;
    };
    EXPECT_EQ(descrizioni(elencoGruppi(luoghi, "", true)), (std::vector<std::string>{"BAR", "CUCINA"}));
    EXPECT_EQ(descrizioni(elencoGruppi(luoghi, " ", false)), (std::vector<std::string>{"CUCINA", "BAR"}));
    EXPECT_EQ(descrizioni(elencoGruppi(luoghi, "BAR", true)), std::vector<std::string>{"BAR"});
    // A list line is padded to a fixed width, here 3 + 38 = 41 characters.
    EXPECT_EQ(elencoGruppi(luoghi, "", true).lista.lines[0], "BAR" + std::string(38, ' '));
    EXPECT_EQ(descrizioni(*elencoVoci(luoghi, "", 10)),
              (std::vector<std::string>{"BAR", "CAFFE\xB4", "CAPPUCCINO", "CAFFE\xB4 CORRETTO", "A*B SPECIALE"}));
    // A department lists every item of its own, whatever the group.
    EXPECT_EQ(descrizioni(*elencoVoci(luoghi, "BAR", 20)),
              (std::vector<std::string>{"BAR", "CAFFE\xB4", "CAPPUCCINO", "CAFFE\xB4 CORRETTO", "A*B SPECIALE",
                                        "TRAMEZZINO"}));
    // With neither a department nor a group there is no list at all, which differs from a list
    // that is empty.
    EXPECT_FALSE(elencoVoci(luoghi, "", std::nullopt));
    // The department file is made with one empty line, and holds what was typed.
    EXPECT_EQ(leggiReparto(luoghi), "");
    // The read just above created the file. Its line ending is not part of the department, so an
    // empty line reads back as an empty text.
    EXPECT_EQ(files::readFile(luoghi.reparto), "\r\n");
    scriviReparto(luoghi, "BAR");
    EXPECT_EQ(leggiReparto(luoghi), "BAR");
}

// voce looks up a code that is already a number, while numeroVoce only decides whether the typed
// text is one. A code such as 99 passes the second and fails the first.
TEST_F(Items, ByCodeByDescriptionAndByPriceList) {
    EXPECT_EQ(voce(luoghi, 12)->Descrizione, "CAPPUCCINO");
    EXPECT_FALSE(voce(luoghi, 99));
    EXPECT_EQ(numeroVoce(" 12 "), std::optional<std::int16_t>(12));
    // 40000 consists of digits only but does not fit in 16 bits, so it is refused instead of
    // wrapping round to another code.
    for (const char* no : {"", "12a", "1,5", "40000"}) EXPECT_FALSE(numeroVoce(no)) << no;
    // The first item in stored order whose description begins with the text, in any case;
    // wildcards and apostrophes are characters.
    EXPECT_EQ(codiceDaDescrizione(luoghi, "caf"), std::optional<std::int16_t>(11));
    // The longer text passes over item 11, which is too short to begin with it, and reaches 13.
    // The blank after \xB4 also ends the hexadecimal escape; a hex digit in that place would be
    // taken as part of it.
    EXPECT_EQ(codiceDaDescrizione(luoghi, "CAFFE\xB4 C"), std::optional<std::int16_t>(13));
    EXPECT_EQ(codiceDaDescrizione(luoghi, "A*"), std::optional<std::int16_t>(14));
    // Read as a wildcard, a lone asterisk would match the first item. As a plain character it
    // matches nothing, because no description begins with it.
    EXPECT_FALSE(codiceDaDescrizione(luoghi, "*"));
    EXPECT_FALSE(codiceDaDescrizione(luoghi, "?A"));
    EXPECT_FALSE(codiceDaDescrizione(luoghi, "CAFFE'"));
    EXPECT_FALSE(codiceDaDescrizione(luoghi, "' OR '1'='1"));

    Listino listino;
    // The result only tells whether the price list was found. prezzo can be called in either case,
    // because it falls back to the price passed in.
    EXPECT_TRUE(listino.carica(luoghi, "BAR"));
    EXPECT_EQ(listino.prezzo(12, euro("2.5")), euro("2"));
    EXPECT_EQ(listino.prezzo(11, euro("1.2")), euro("1.2")) << "not in the list: the item's own price";
    // A failed load must also drop the list loaded before: item 12 goes back from 2 to its own
    // 2.50.
    EXPECT_FALSE(listino.carica(luoghi, "NESSUNO"));
    EXPECT_EQ(listino.prezzo(12, euro("2.5")), euro("2.5"));
    EXPECT_FALSE(listino.carica(luoghi, ""));
    EXPECT_EQ(tariffarioNonCodificato("X"), "Tariffario 'X' non codificato. Procedo con i prezzi standard.");
}

// An inactive card and a missing archive are answers of their own, not exceptions, so the caller
// can tell them apart. The room is read only for a card that was found.
TEST_F(Items, MemberCards) {
    EXPECT_EQ(cercaTessera(luoghi, "0001").esito, Tessera::Esito::Trovata);
    EXPECT_EQ(cercaTessera(luoghi, "0001").camera, "102");
    EXPECT_EQ(cercaTessera(luoghi, "0002").esito, Tessera::Esito::NonAttiva);
    std::filesystem::remove(folder.path() / "Tessere.mdb");
    EXPECT_EQ(cercaTessera(luoghi, "0001").esito, Tessera::Esito::SenzaArchivio);
}

// ---------------------------------------------------------------- settings and places

struct InSettings : testing_support::InTempFolder {
    // Settings and drive letters are redirected below the temporary folder, so the tests neither
    // read nor change those of the machine. The base class is built first, so its folder is
    // already there when these members use it.
    testing_support::ScopedEnv settings{"SUITE_SETTINGS_DIR", (folder.path() / "config").c_str()};
    testing_support::ScopedEnv drives{"SUITE_DRIVE_ROOT", (folder.path() / "drives").c_str()};
    // The values go in through the same settings store that leggiImpostazioni reads, so the tests
    // also check the names of the keys.
    static void salva(const char* key, const char* value) { shell::saveSetting("OSTRIVO", "GESTIONE_BAR", key, value); }
};

using Settings = InSettings;

// Nothing is saved at first, so the first block reads the defaults. The number of copies is kept
// as text, as it was typed.
TEST_F(Settings, DefaultsAndValues) {
    Impostazioni i = leggiImpostazioni();
    EXPECT_EQ(i.Tariffario, "");
    EXPECT_EQ(i.NCopie, "1");
    EXPECT_FALSE(i.FileTemp);
    EXPECT_EQ(i.Stampante, "Generica");
    EXPECT_FALSE(i.Tessere);
    salva("TARIFFARIO", "BAR");
    salva("NCOPIE", "3");
    salva("FILETEMP", "1");
    salva("STAMPANTE", "disco");
    salva("TESSERE", "1");
    i = leggiImpostazioni();
    EXPECT_EQ(i.Tariffario, "BAR");
    EXPECT_EQ(i.NCopie, "3");
    EXPECT_TRUE(i.FileTemp);
    EXPECT_TRUE(i.Tessere);
    // The printer name is compared without regard to case but as a whole: "disco" sends receipts
    // to a file, "DISCOTECA" is an ordinary name.
    EXPECT_TRUE(ricevuteSuFile(i.Stampante));
    EXPECT_FALSE(ricevuteSuFile("DISCOTECA"));
    // A flag is on for "True" or a number other than zero. Zero, an empty value and other words
    // leave it off.
    for (const char* v : {"0", "", "no"}) {
        salva("TESSERE", v);
        EXPECT_FALSE(leggiImpostazioni().Tessere) << v;
    }
    for (const char* v : {"True", "-1", "2"}) {
        salva("TESSERE", v);
        EXPECT_TRUE(leggiImpostazioni().Tessere) << v;
    }
}

// The current folder, the program's own folder (the archives folder unless a setting moves
// it), and the two files on drive C.
TEST_F(Settings, TheThreePlaces) {
    // Both sides are made canonical before comparing, since the same folder can be spelled in more
    // than one way, for instance through a symbolic link.
    const auto here = std::filesystem::canonical(folder.path());
    Luoghi l = Luoghi::diQuestaPostazione();
    EXPECT_EQ(std::filesystem::canonical(l.corrente), here);
    EXPECT_EQ(std::filesystem::canonical(l.programma), here);
    EXPECT_EQ(l.reparto, files::driveFolder('c') / "ABVRist.txt");
    EXPECT_EQ(l.sconto, files::driveFolder('c') / "ScontoBar.txt");
    EXPECT_TRUE(l.reparto.string().starts_with((folder.path() / "drives").string()));
    // The folder on disk is Ostrivo while the setting says OSTRIVO. The result must have the
    // spelling found on disk, because a case-sensitive file system would not open the other one.
    std::filesystem::create_directories(folder.path() / "drives" / "c" / "Ostrivo");
    salva("CARTELLA_PROGRAMMA", "C:\\OSTRIVO");
    l = Luoghi::diQuestaPostazione();
    EXPECT_EQ(l.programma, folder.path() / "drives" / "c" / "Ostrivo");
    // The setting moves only the program's folder; the current one stays where it was.
    EXPECT_EQ(std::filesystem::canonical(l.corrente), here);
    // ARCHIVI defaults to the program's own folder; only a folder passes the start-up test.
    EXPECT_EQ(leggiArchivi(l), files::fromPath(l.programma));
    EXPECT_TRUE(percorsoValido(leggiArchivi(l)));
    // The setting is returned as written even when its folder does not exist. Only percorsoValido
    // rejects it, as it does an empty text or a device name.
    salva("ARCHIVI", "C:\\NONCE");
    EXPECT_FALSE(percorsoValido(leggiArchivi(l)));
    EXPECT_FALSE(percorsoValido(""));
    EXPECT_FALSE(percorsoValido("LPT1"));
}

} // namespace
} // namespace barcharges::testing

namespace barcharges::testing {
namespace {

// The settings form writes its values only over the ones it showed: another station's change
// meanwhile is kept, and the form is told.
TEST_F(Bar, TheSettingsAreSavedOnlyOverTheOnesTheFormShowed) {
    // The settings go to the test's own folder, so the values saved here stay apart from those of
    // the machine.
    testing_support::ScopedEnv impostazioniQui("SUITE_SETTINGS_DIR", folder.path().c_str());
    // This copy stands for what the form showed when it opened. It is passed back on saving, to be
    // compared with what is stored by then.
    const Impostazioni mostrate = leggiImpostazioni();
    const std::string archivi = leggiArchivi(luoghi);
    Impostazioni nuove = mostrate;
    nuove.NCopie = "2";
    nuove.Stampante = "Cassa";
    registraImpostazioni(luoghi, mostrate, archivi, nuove, archivi);
    EXPECT_EQ(leggiImpostazioni().NCopie, "2");
    // The first save changed the stored values, so the earlier copy would no longer match. A
    // second save needs a fresh one.
    const Impostazioni mostrateOra = leggiImpostazioni();

    // The change touches a setting the form leaves alone. It must still block the save, because
    // nuove carries the old TESSERE value and writing it would undo the other station's choice.
    shell::saveSetting(shell::kApplication, kSezione, "TESSERE", "1");  // another station's
    nuove.NCopie = "3";
    try {
        registraImpostazioni(luoghi, mostrateOra, archivi, nuove, archivi);
        // Reached only if the save did not throw. An exception of another type is not caught here,
        // and the test framework reports it as a failure.
        ADD_FAILURE() << "written over another station's settings";
    } catch (const framework::ChangedElsewhere& e) {
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato le impostazioni della postazione addebiti nel "
                               "frattempo: nulla è stato registrato.");
    }
    // Both values are read again to show that the refused save wrote nothing: the copies are still
    // 2, not 3, and the other station's TESSERE is still on.
    EXPECT_EQ(leggiImpostazioni().NCopie, "2");
    EXPECT_TRUE(leggiImpostazioni().Tessere);
}

} // namespace
} // namespace barcharges::testing
