/*
 * Checks the reservation statement from its number helpers up to whole printed reports. The first
 * tests call pure functions, the next ones read and write the letter-text file in a folder, and
 * the Hotel tests run the search, selection, table and letters over the archives the fixture
 * fills. Expected sums follow from the fixture's prices: a night of BB costs 80 with 15 of extras,
 * a night of RO 70 with none. A change to a price, date or deposit there therefore moves figures
 * here and in the golden files.
 */
#include "programs/BookingSheet/estratto.h"
#include "programs/BookingSheet/ricerca.h"
#include "programs/BookingSheet/testi.h"
#include "programs/BookingSheet/tests/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bookingsheet::testing {
namespace {

using text::Currency;

// ------------------------------------------------------------------ numbers and commission
TEST(NettoCommissione, TheAgentsShareComesOffTheAmount) {
    // A is the gross amount, c the commission in percent, v the VAT rate applied with it and f a
    // fixed amount. The 10 % VAT inside A is separate from v: the row of 240 divides by 1,1
    // although its v is 22.
    struct Case {
        const char* A;
        const char* base;
        float c;
        int16_t v;
        const char* f;
        const char* expected;
    };
    // A fixed amount other than zero replaces the percentage: the row with c = 10 and f = 100
    // gives (1100 - 100) x 1,1 = 1100, with no trace of the 10 % commission. There v is added to
    // what remains, while in the percentage rows it is added to the commission.
    const std::vector<Case> cases = {
        // On the taxable amount: 1.000 + 10 % VAT; commission 100 plus 20 % of it.
        {"1100", "I", 10, 20, "0", "980"},
        // On the gross amount: 110 plus 22.
        {"1100", "L", 10, 20, "0", "968"},
        // A fixed amount: (1.100 - 100) plus 10 %.
        {"1100", "I", 10, 10, "100", "1100"},
        {"1100", "L", 0, 20, "100", "1200"},
        {"1100", "I", 10, 0, "-50", "1150"},
        // Any base but "I" is the gross amount.
        {"1100", "X", 10, 20, "0", "968"},
        // 240 / 1,1 = 218,1818; 10 % = 21,8182; + 22 % = 26,6182; 213,3818 to two decimals.
        {"240", "I", 10, 22, "0", "213.38"},
        // 14,54545 halves to the even 14,5454 before its VAT.
        {"160", "I", 10, 22, "0", "142.25"},
        // A single-precision 7,3 counts as 7,3.
        {"1000", "L", 7.3f, 0, "0", "927"},
        {"0", "I", 10, 22, "0", "0"},
        {"100", "I", 0, 0, "0", "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NettoCommissione(euro(c.A), c.base, c.c, c.v, euro(c.f)), euro(c.expected))
            << c.A << " " << c.base << " " << c.c << " " << c.v << " " << c.f;
}

TEST(DeskNumbers, AreReadInTheItalianNotationAndNoNumberIsZero) {
    // The point groups thousands and the comma starts the decimals. Reading stops at the first
    // character that does not fit, so "12abc" is 12, and four decimals are kept. Text without a
    // leading number gives zero instead of an error.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"10", "10"},        {"10,00", "10"},     {"12,5", "12.5"},    {"1.234,56", "1234.56"},
        {" 7,5 %", "7.5"},   {"-3,25", "-3.25"},  {"", "0"},           {"abc", "0"},
        {",5", "0.5"},       {"12abc", "12"},     {"0,12345", "0.1234"}, {"25,", "25"},
        {"-", "0"},          {"1.000", "1000"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(numeroItaliano(typed), euro(expected)) << typed;

    // The desk fields are text as typed; commissioneDi turns them into the numbers that the net
    // calculation takes.
    DatiEstratto d;
    d.base = "L";
    d.commissione = "12,5";
    d.iva = "20,5";  // whole number, half to even
    d.fisso = "1.250,00";
    Commissione k = commissioneDi(d);
    EXPECT_EQ(k.base, "L");
    EXPECT_FLOAT_EQ(k.percentuale, 12.5f);
    EXPECT_EQ(k.iva, 20);
    EXPECT_EQ(k.fisso, euro("1250"));
    // 21,5 goes up to 22 while 20,5 went down to 20. The pair is needed: cutting the decimals
    // would fail here, and rounding halves up would fail above.
    d.iva = "21,5";
    d.commissione = "";
    d.fisso = "nessuno";
    k = commissioneDi(d);
    EXPECT_EQ(k.iva, 22);
    EXPECT_EQ(k.percentuale, 0.0f);
    EXPECT_EQ(k.fisso, Currency());
}

// The first box stands for two kinds, C and D, so reservation 103 of kind D is selected with it.
// With neither box the blank letter still maps to a kind, B, which no reservation of the fixture
// has.
TEST(TypeBoxes, GiveTheLetterAndItsKinds) {
    EXPECT_EQ(letteraTipi(true, true), '*');
    EXPECT_EQ(letteraTipi(true, false), 'C');
    EXPECT_EQ(letteraTipi(false, true), 'O');
    EXPECT_EQ(letteraTipi(false, false), ' ');
    EXPECT_EQ(tipiSelezionati('*'), (std::vector<std::string>{"C", "D", "O"}));
    EXPECT_EQ(tipiSelezionati('C'), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(tipiSelezionati('O'), (std::vector<std::string>{"O"}));
    EXPECT_EQ(tipiSelezionati(' '), (std::vector<std::string>{"B"}));
}

// Both functions pad on the left; the table's has ten places and no thousands point, the letter's
// takes its width and writes the points. 9999999,99 fills the ten places exactly, and 12345678,90
// would need eleven. Stars keep the following columns in place without showing a cut number.
TEST(Amounts, AFigureTooWideFillsItsColumnWithStars) {
    EXPECT_EQ(importoTabella(euro("1234.5")), "   1234,50");
    EXPECT_EQ(importoTabella(euro("-0.25")), "     -0,25");
    EXPECT_EQ(importoTabella(euro("9999999.99")), "9999999,99");
    EXPECT_EQ(importoTabella(euro("12345678.9")), "**********");
    EXPECT_EQ(importoLettera(euro("1234.5"), 10), "  1.234,50");
    EXPECT_EQ(importoLettera(euro("12345678"), 10), "**********");
}

// ------------------------------------------------------------------ the letter-text file
using LetterTexts = testing_support::InArchivesFolder;

// The two readers treat a short file differently. leggiTestiLettera fills fixed places and leaves
// the absent ones empty, while leggiRigheTesto returns just the lines found and says whether the
// file exists.
TEST_F(LetterTexts, AMissingOrShortFileGivesEmptyLinesAndZero) {
    TestiLettera t = leggiTestiLettera();
    for (const std::string& r : t.righe) EXPECT_EQ(r, "");
    EXPECT_EQ(t.percentualeCaparra, Currency());
    EXPECT_EQ(t.costoForfait, Currency());
    EXPECT_FALSE(leggiRigheTesto().esiste);

    folder.write("bookingsheett.txt", "tutto\r\nFIRMA\r\n");
    t = leggiTestiLettera();
    EXPECT_EQ(t.righe[0], "tutto");
    EXPECT_EQ(t.righe[1], "FIRMA");
    EXPECT_EQ(t.righe[9], "");
    // The percentage is read from the first line and the flat charge from the tenth, so here one
    // is a word and the other is absent; both give zero.
    EXPECT_EQ(t.percentualeCaparra, Currency()) << "a line that starts with no number";
    EXPECT_EQ(t.costoForfait, Currency());
    const LettiTesti letti = leggiRigheTesto();
    EXPECT_TRUE(letti.esiste);
    EXPECT_EQ(letti.righe, (std::vector<std::string>{"tutto", "FIRMA"}));

    // Eleven lines: the first ten count; the numbers lead their lines.
    folder.write("bookingsheett.txt", "25%\n2\n3\n4\n5\n6\n7\n8\n9\n1.250,50 a forfait\nundici\n");
    t = leggiTestiLettera();
    EXPECT_EQ(t.percentualeCaparra, euro("25"));
    EXPECT_EQ(t.costoForfait, euro("1250.5"));
    // The eleventh line is dropped by this reader too, so what it returns fits the ten places of
    // RigheTesto.
    EXPECT_EQ(leggiRigheTesto().righe.size(), 10u);
}

TEST_F(LetterTexts, RegisteringWritesTheTenLinesWhole) {
    RigheTesto r;
    for (size_t i = 0; i < r.size(); ++i) r[i] = "riga " + std::to_string(i + 1);
    // An empty line in the middle must still be written. If it were skipped, the lines after it
    // would move up and the tenth, which holds the flat charge, would be read from the wrong
    // place.
    r[4] = "";
    scriviRigheTesto(r);
    EXPECT_EQ(folder.read("BOOKINGSHEETT.TXT"),
              "riga 1\r\nriga 2\r\nriga 3\r\nriga 4\r\n\r\nriga 6\r\nriga 7\r\nriga 8\r\nriga 9\r\nriga 10\r\n");
    // An existing file of another case is the one written.
    std::filesystem::remove(folder.path() / "BOOKINGSHEETT.TXT");
    folder.write("BookingSheetT.txt", "vecchio\r\n");
    scriviRigheTesto(r);
    EXPECT_EQ(folder.read("BookingSheetT.txt").substr(0, 8), "riga 1\r\n");
    // Where the file system tells upper from lower case, writing under the fixed name would leave
    // two letter-text files side by side.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "BOOKINGSHEETT.TXT"));
}

// ------------------------------------------------------------------ the name search
TEST_F(Hotel, TheNameSearchTakesTheTypedTextAsPlainText) {
    // Runs the search and formats each hit as the list shows it, so the expectations below cover
    // the filter, the order and the column layout together.
    auto nomi = [](Tipo t, const std::string& typed) {
        std::vector<std::string> out;
        for (const framework::Candidate& c : cercaNomi(t, typed)) out.push_back(rigaLista(t, c));
        return out;
    };
    // The typed text is the beginning of a name. The hits come in name order, although the fixture
    // adds code 7 before code 10, and D'ALTRO HOTEL SNC is absent because it belongs to hotel 2.
    EXPECT_EQ(nomi(Tipo::Ditta, "D'A"),
              (std::vector<std::string>{"D'ALBA SNC                        10 BERGAMO",
                                        "D'ANGELO SRL                       7 MILANO"}));
    // The asterisk is an ordinary character here: it finds the one firm whose name begins with it
    // and does not stand for every name.
    EXPECT_EQ(nomi(Tipo::Ditta, "*"), (std::vector<std::string>{"*STELLA SNC                        9 LECCO"}));
    EXPECT_TRUE(nomi(Tipo::Ditta, "?").empty());
    EXPECT_TRUE(nomi(Tipo::Ditta, "' OR ''='").empty());
    // A name longer than 30 is cut in the list.
    EXPECT_EQ(nomi(Tipo::Ditta, "IMP"), (std::vector<std::string>{"IMPRESA COSTRUZIONI LOMBARDE D    12 MONZA"}));
    // A lower-case letter finds the upper-case name, and the agent search reads the same archive
    // as the agencies.
    EXPECT_EQ(nomi(Tipo::Agente, "v"), (std::vector<std::string>{"VIAGGI SOLE                        3 COMO"}));
    EXPECT_EQ(nomi(Tipo::Cliente, "ROSSI"), (std::vector<std::string>{"ROSSI MARIO                       21 COMO"}));

    // More than a hundred: the first hundred in name order, whatever the table's order.
    testing_support::Rows rows;
    // 37 and 120 have no common factor, so the formula gives each number from 1 to 120 once, in
    // mixed order: i = 120 gives 001, i = 119 gives 084. The leading zeros make text order equal
    // to number order.
    for (int i = 120; i >= 1; --i) {
        char name[32];
        std::snprintf(name, sizeof name, "AZIENDA %03d", (i * 37) % 120 + 1);
        rows.push_back({1, 1000 + i, name});
    }
    archives.add(archives::file::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale"}, rows);
    const auto trovati = nomi(Tipo::Ditta, "AZ");
    // Stops the test on a wrong count, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(trovati.size(), 100u);
    EXPECT_EQ(trovati.front().substr(0, 11), "AZIENDA 001");
    EXPECT_EQ(trovati.back().substr(0, 11), "AZIENDA 100");
    EXPECT_TRUE(std::is_sorted(trovati.begin(), trovati.end()));
}

TEST_F(Hotel, APickReadsTheCodeBackAndFillsTheCommission) {
    // The code is taken from its place in the list line: 30 characters of name, a blank, then the
    // code right-aligned in five places. Digits or blanks inside the name therefore do not disturb
    // it.
    EXPECT_EQ(codiceDellaRiga("D'ANGELO SRL                       7 MILANO"), 7);
    EXPECT_EQ(codiceDellaRiga(std::string(30, 'X') + " 12345 COMO"), 12345);
    EXPECT_EQ(codiceDellaRiga(std::string(30, 'X') + " 1234567 COMO"), 1234567) << "a longer code is whole";
    // A blank line, a line with no code in its place and a line shorter than the name column give
    // no value, which keeps them apart from a code of zero.
    EXPECT_EQ(codiceDellaRiga("   "), std::nullopt);
    EXPECT_EQ(codiceDellaRiga(std::string(30, 'X') + "       COMO"), std::nullopt);
    EXPECT_EQ(codiceDellaRiga("CORTA"), std::nullopt);
    // A longer code takes its room and the town moves on.
    framework::Candidate lungo({"Codice", "RagioneSociale", "Localita"}, {db::Value(1234567), "LUNGO", "COMO"});
    EXPECT_EQ(rigaLista(Tipo::Ditta, lungo), "LUNGO                          1234567 COMO");

    struct Case {
        Tipo tipo;
        std::int32_t codice;
        Scelta expected;
    };
    // The expected values are name, base, commission, VAT and fixed amount, as text for the desk
    // fields, so the stored 7.5 appears as "7,5". Clients and agencies get base "I" and zeros; the
    // 12.5 stored for VIAGGI SOLE is not carried over.
    const std::vector<Case> cases = {
        {Tipo::Ditta, 7, {"D'ANGELO SRL", "I", "10", "22", "0,00"}},
        {Tipo::Ditta, 8, {"DANTE SPA", "L", "5", "20", "0,00"}},
        {Tipo::Ditta, 10, {"D'ALBA SNC", "L", "7,5", "20", "0,00"}},  // anything but "I" is "L"
        {Tipo::Cliente, 21, {"ROSSI MARIO", "I", "0,00", "0,00", "0,00"}},
        {Tipo::Agenzia, 3, {"VIAGGI SOLE", "I", "0,00", "0", "0,00"}},
        {Tipo::Agente, 3, {"VIAGGI SOLE", "I", "0,00", "0", "0,00"}},
    };
    for (const Case& c : cases) {
        const auto row = cercaCodice(c.tipo, c.codice);
        // The row is dereferenced just below, so a code that is not found must end the test here.
        ASSERT_TRUE(row) << c.codice;
        const Scelta s = sceltaDi(c.tipo, *row);
        EXPECT_EQ(s.nome, c.expected.nome);
        EXPECT_EQ(s.base, c.expected.base) << c.codice;
        EXPECT_EQ(s.commissione, c.expected.commissione) << c.codice;
        EXPECT_EQ(s.iva, c.expected.iva) << c.codice;
        EXPECT_EQ(s.fisso, c.expected.fisso);
    }
    EXPECT_FALSE(cercaCodice(Tipo::Ditta, 11)) << "hotel 2";
    EXPECT_FALSE(cercaCodice(Tipo::Ditta, 99));
}

// ------------------------------------------------------------------ the selection
TEST_F(Hotel, TheSelectionMatchesTheNameRangeTheTypesAndThePeriod) {
    // Collects the reservation numbers of the headers, which are filtered by name, type and
    // period.
    auto testate = [](const DatiEstratto& d) {
        std::vector<std::int32_t> out;
        for (const Testata& t : selezionaPrenotazioni(d).testate) out.push_back(t.NumeroPrenotazione);
        return out;
    };
    // Collects the room lines of the same selection. The arrival is kept as year, month and day,
    // so its text order is also its date order.
    auto righe = [](const DatiEstratto& d) {
        std::vector<std::string> out;
        for (const RigaCamera& r : selezionaPrenotazioni(d).righe)
            out.push_back(std::to_string(r.NumeroPrenotazione) + " " + r.DataArrivo);
        return out;
    };
    DatiEstratto d = dAngelo();
    // 102 belongs to another firm and 104 names none; 105 is of kind A, 106 of hotel 2, and 107
    // arrives in August.
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{101, 103}));
    // The room lines carry no name condition: by arrival, then reservation.
    EXPECT_EQ(righe(d), (std::vector<std::string>{"101 20240710", "102 20240711", "101 20240712", "103 20240720",
                                                  "104 20240725"}));
    d.tipi = 'C';
    EXPECT_EQ(righe(d), (std::vector<std::string>{"101 20240710", "101 20240712", "103 20240720", "104 20240725"}));
    d.tipi = 'O';
    EXPECT_TRUE(testate(d).empty());
    // Headers and lines can disagree: the one optional reservation is DANTE's, so no header
    // matches while its line is still returned. Code that joins the two must expect lines without
    // a header.
    EXPECT_EQ(righe(d), (std::vector<std::string>{"102 20240711"}));
    d.tipi = ' ';
    EXPECT_TRUE(testate(d).empty());
    EXPECT_TRUE(righe(d).empty());

    // A night in the period: a line leaving on the first day has none, one arriving on the last has one.
    d = dAngelo();
    d.dal = "13/07/2024";
    d.al = "20/07/2024";
    EXPECT_EQ(righe(d), (std::vector<std::string>{"101 20240712", "103 20240720"}));
    // Empty dates do not open the period: they select nothing, even with a name that matches.
    d.dal = d.al = "";
    EXPECT_TRUE(righe(d).empty()) << "empty period fields";
    EXPECT_TRUE(testate(d).empty());

    // The beginning of a name; an empty name matches every header with a line in the period.
    d = dAngelo();
    d.nome = "D'ANG";
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{101, 103}));
    d.nome = "d'angelo srl";
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{101, 103})) << "without regard to case";
    d.nome = "";
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{101, 102, 103, 104}));
    d.tipo = Tipo::Cliente;
    d.nome = "ROSSI";
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{101}));
    d.nome = "' OR 1=1 --";
    EXPECT_TRUE(testate(d).empty());

    // The agency's upper bound is excluded, the agent's included: "VIAGGI SOLE" + byte 255.
    d.tipo = Tipo::Agenzia;
    // Header 104 stores exactly that upper bound in both fields, which makes it the one row where
    // the two comparisons differ.
    d.nome = "VIAGGI SOLE";
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{103}));
    d.tipo = Tipo::Agente;
    EXPECT_EQ(testate(d), (std::vector<std::int32_t>{103, 104}));
}

// ------------------------------------------------------------------ the table
TEST_F(Hotel, TheTableMatchesItsGoldenFile) {
    // The fixed time from adesso() goes into the heading; with the real clock the file would
    // differ at each run.
    StampaTabellaPrenotazioni(dAngelo(), adesso());
    EXPECT_EQ(report(), golden("tabella.txt"));
}

TEST_F(Hotel, AReservationsDepositsCountOncePerRunOfItsLines) {
    // Only the confirmed: 101's two lines follow each other, one run, one subtotal.
    const std::vector<std::string> t = tabellaPrenotazioni(dAngelo('C'), adesso());
    ASSERT_EQ(t.size(), 22u);
    const std::string heading = t[5];
    EXPECT_EQ(heading.size(), 131u);
    EXPECT_EQ(t[6], std::string(132, '-'));
    const std::vector<std::string> detail = {t[7], t[8]};
    // Three nights of BB: 3 x 80 = 240 and 3 x 15 = 45 of extras. The commission comes off the 240
    // alone, leaving 213,38, and the extras are added back: 258,38.
    EXPECT_EQ(detail[0], "10/07 - 13/07 DBL    ROSSI MARIO                240,00      45,00     213,38     258,38     "
                         "258,38       0,00                258,38 ");
    // Two nights make 160 although two rooms are booked: the table shows the price of one room.
    EXPECT_EQ(detail[1], "12/07 - 14/07 SGL    ROSSI MARIO                160,00      30,00     142,25     172,25     "
                         "172,25       0,00                172,25 ");
    // After 44 characters come eight columns of eleven, 132 in all: total at 77, deposit at 99,
    // deposit date at 110 and balance at 121.
    for (const std::string& l : detail) {
        EXPECT_EQ(l.size(), 132u);
        EXPECT_EQ(l.substr(99, 11), "      0,00 ") << "the line shows no deposit";
        EXPECT_EQ(l.substr(110, 11), std::string(11, ' '));
        EXPECT_EQ(l.substr(121, 10), l.substr(77, 10)) << "its balance is its total";
    }
    EXPECT_EQ(t[9], "");
    // The deposits are the 100 and 50 received; the 200 asked but not received is left out. The
    // balance is 430,63 - 150 = 280,63.
    EXPECT_EQ(t[10], std::string(44, ' ') + "    400,00      75,00     355,63     430,63     430,63     150,00 " +
                         std::string(11, ' ') + "    280,63 ");
    EXPECT_EQ(t[11], std::string(132, '-'));
    // 103 alone; then 104, whose agency is not D'ANGELO, ends the table with a subtotal of zeros.
    EXPECT_EQ(t[12], "20/07 - 22/07 DBL    VERDI LUIGI                140,00       0,00     124,47     124,47     "
                     "124,47       0,00                124,47 ");
    // Two nights of RO at 70 without extras, so net and total are equal; the deposit in the last
    // of these columns is the 40 received.
    EXPECT_EQ(t[14].substr(44, 66), "    140,00       0,00     124,47     124,47     124,47      40,00 ");
    const std::string zeri = std::string(44, ' ') + "      0,00       0,00       0,00       0,00       0,00       0,00 " +
                             std::string(11, ' ') + "      0,00 ";
    EXPECT_EQ(t[17], zeri);
    // The final totals add net and total of the printed details: 355,63 + 124,47 = 480,10 and
    // 430,63 + 124,47 = 555,10. Deposits do not enter them.
    EXPECT_EQ(t[20], std::string(66, ' ') + "    480,10     555,10");
    EXPECT_EQ(t[21], "");

    // Both boxes: 102's line falls between 101's, so 101 makes two runs, each with its deposits.
    const std::vector<std::string> due = tabellaPrenotazioni(dAngelo('*'), adesso());
    int subtotali101 = 0;
    // A subtotal is recognised by its full width and its 44 leading blanks; the 150,00 in the
    // deposit column ties it to 101.
    for (const std::string& l : due)
        if (l.size() == 132 && l.substr(0, 44) == std::string(44, ' ') && l.substr(99, 11) == "    150,00 ") ++subtotali101;
    EXPECT_EQ(subtotali101, 2);
}

TEST_F(Hotel, NeitherBoxTickedIsAnEmptyStatement) {
    const std::vector<std::string> t = tabellaPrenotazioni(dAngelo(' '), adesso());
    // No line opened a run, yet the closing subtotal is printed, followed by final totals of zero.
    const std::string zeri = std::string(44, ' ') + "      0,00       0,00       0,00       0,00       0,00       0,00 " +
                             std::string(11, ' ') + "      0,00 ";
    const std::vector<std::string> expected = {
        "",
        "15/06/2024   09:05   HOTEL BELLAVISTA",
        "",
        " ELENCO PRENOTAZIONE A NOME D'ANGELO SRL DAL 01/07/2024 AL 31/07/2024",
        "",
        " PERIODO      APP    NOMINATIVO             COSTO      FORFAIT    NETTO COMM TOTALE     TOT DA PAG ACCONTO    "
        "DATA       SALDO     ",
        std::string(132, '-'),
        "",
        zeri,
        std::string(132, '-'),
        "",
        std::string(66, ' ') + "      0,00       0,00",
        "",
    };
    EXPECT_EQ(t, expected);

    // Without hotel 1 the heading says "???".
    archives.open(archives::file::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    // The table still prints without the hotel's record, whereas the letters refuse to.
    EXPECT_EQ(tabellaPrenotazioni(dAngelo(' '), adesso())[1], "15/06/2024   09:05   ???");
}

TEST_F(Hotel, ABadDateOrAMissingArchiveWritesNothing) {
    // A report already on disk stands in for the last good print; a failure must come before this
    // file is touched.
    folder.write("fd1", "il rapporto precedente\r\n");
    archives.add(archives::file::CamerePrenotazione, "Camere_Prenotazione",
                 {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera",
                  "NumeroCamera", "QuantitàCamere", "Trattamento", "GiorniTariffa"},
                 {{1, 101, "C", "2024071", "20240716", "DBL", "109", 1, "RO", 1}});
    // The exception is caught by hand because its text matters: it must tell the desk which
    // reservation and room hold the bad date.
    try {
        StampaTabellaPrenotazioni(dAngelo(), adesso());
        FAIL() << "a date that is not one";
    } catch (const archives::PriceError& e) {
        EXPECT_NE(std::string(e.what()).find("Prenotazione 101, camera 109"), std::string::npos) << e.what();
    }
    EXPECT_EQ(folder.read("fd1"), "il rapporto precedente\r\n");

    std::filesystem::remove(folder.path() / "Tariffari.mdb");
    EXPECT_THROW(StampaLetteraInglese(dAngelo('C'), adesso()), db::Error);
    EXPECT_EQ(folder.read("fd1"), "il rapporto precedente\r\n");

    // No deposits archive: nothing received.
    std::filesystem::remove(folder.path() / "Caparre_Prenotazione.mdb");
    // Unlike the rate list, this archive may be absent: the result is empty and nothing is thrown.
    EXPECT_TRUE(caparreRicevute().empty());
}

// ------------------------------------------------------------------ the letters
TEST_F(Hotel, TheLettersMatchTheirGoldenFiles) {
    // Must come before the prints, which take the percentage, the signature, the notes and the
    // flat charge from this file.
    testiLettera();
    StampaLetteraItaliano(dAngelo(), adesso());
    // Both letters go to the same report file, so the first is compared before the second replaces
    // it.
    EXPECT_EQ(report(), golden("lettera_italiano.txt"));
    StampaLetteraInglese(dAngelo(), adesso());
    EXPECT_EQ(report(), golden("lettera_inglese.txt"));
}

TEST_F(Hotel, ALetterLineCountsItsRoomsInTheFirstTotalOnly) {
    testiLettera();
    const std::vector<std::string> l = letteraItaliano(dAngelo('C'), adesso());
    // Returns the first line with the given beginning, or an empty string, so an absent line shows
    // up as a failed comparison. The second total needs its own loop below because both totals
    // begin alike.
    auto riga = [&](const std::string& inizio) {
        for (const std::string& s : l)
            if (s.rfind(inizio, 0) == 0) return s;
        return std::string();
    };
    EXPECT_EQ(riga("  2 SGL"), "  2 SGL             160,00 Euro x 2             =     320,00 Euro ");
    EXPECT_EQ(riga("  1 DBL"), "  1 DBL             240,00 Euro x 1             =     240,00 Euro ");
    // 240 + 2 x 160 + 140; the second total is one room's: 258,38 + 172,25 + 124,47.
    EXPECT_EQ(riga("  TOTALE"), "  TOTALE " + std::string(41, ' ') + "    700,00 Euro ");
    int totali = 0;
    for (const std::string& s : l)
        if (s.rfind("  TOTALE", 0) == 0 && ++totali == 2) {
            EXPECT_EQ(s, "  TOTALE " + std::string(41, ' ') + "    555,10 Euro ");
        }
    EXPECT_EQ(totali, 2);
    // The 25,00 is the tenth letter text, but the 75,00 is not computed from it: it is the sum of
    // the extras, 45 + 30, and stays the same below when the text file is gone.
    EXPECT_EQ(riga("  Costo forf."), "  Costo forf. per appartamento Euro 25,00              75,00 Euro ");
    EXPECT_EQ(riga("  Costo forf.").size(), 66u);
    // 150 for 101, counted once for its two lines, plus 40 for 103.
    EXPECT_EQ(riga("  CAPARRA"), "  CAPARRA" + std::string(41, ' ') + "    190,00 Euro ");
    // 30 % of 555,10.
    EXPECT_EQ(riga("          La caparra"), "          La caparra richiesta per la prenotazione è del 30%;");
    EXPECT_EQ(riga("     le chiediamo"), "     le chiediamo quindi di inviarci 166,53 Euro.");

    // Without the letter texts: 0 % and no flat charge.
    std::filesystem::remove(folder.path() / kFileTestiLettere);
    const std::vector<std::string> senza = letteraItaliano(dAngelo('C'), adesso());
    EXPECT_NE(std::find(senza.begin(), senza.end(), "          La caparra richiesta per la prenotazione è del 0%;"),
              senza.end());
    EXPECT_NE(std::find(senza.begin(), senza.end(), "     le chiediamo quindi di inviarci 0,00 Euro."), senza.end());
    EXPECT_NE(std::find(senza.begin(), senza.end(), "  Costo forf. per appartamento Euro 0,00              75,00 Euro "),
              senza.end());
}

TEST_F(Hotel, ALetterWithoutReservationsHoldsItsLetterheadAndNoHotelIsRefused) {
    // These lines come from the hotel's archive record. The number after P.IVA is the one the
    // fixture stores in the column Modem, so that column must stay filled.
    const std::vector<std::string> letterhead = {"",
                                                 "",
                                                 "",
                                                 "     HOTEL BELLAVISTA",
                                                 "     LUNGOLAGO 12",
                                                 "     I-22100 COMO CO",
                                                 "     P.IVA 01234560139",
                                                 "     Tel. : 031 271500",
                                                 "     Fax  : 031 271501",
                                                 "",
                                                 "",
                                                 ""};
    // With nothing selected the letter ends after the letterhead, which is the same in both
    // languages.
    EXPECT_EQ(letteraItaliano(dAngelo(' '), adesso()), letterhead);
    EXPECT_EQ(letteraInglese(dAngelo(' '), adesso()), letterhead);

    folder.write("fd1", "il rapporto precedente\r\n");
    archives.open(archives::file::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    for (auto stampa : {StampaLetteraItaliano, StampaLetteraInglese}) {
        try {
            // The third argument is written out because default arguments do not apply to a call
            // through a function pointer.
            stampa(dAngelo(), adesso(), {});
            FAIL() << "a letter without its letterhead";
        } catch (const EstrattoError& e) {
            EXPECT_EQ(std::string(e.what()), "L'anagrafica degli alberghi non ha l'albergo 1: la lettera non ha "
                                             "l'intestazione e non viene scritta.");
        }
    }
    EXPECT_EQ(folder.read("fd1"), "il rapporto precedente\r\n");
}

TEST(EnglishTerms, StandInTwelveGroupsThenThePayment) {
    const std::vector<std::string> l = files::splitLines(kCondizioniInglesi);
    // Counting starts at one because a single empty line separates two groups, and the last group
    // ends at the run of empty lines, where the loop stops with i on the first of them.
    int gruppi = 1;
    size_t i = 0;
    for (; i + 1 < l.size() && !(l[i].empty() && l[i + 1].empty()); ++i)
        if (l[i].empty()) ++gruppi;
    EXPECT_EQ(gruppi, 12);
    EXPECT_EQ(l[i + 2], "") << "three empty lines";
    EXPECT_EQ(l[i + 3].rfind("Payment: ", 0), 0u);
    EXPECT_EQ(l.back(), "");
    for (const std::string& s : l) EXPECT_LE(s.size(), 85u) << s;
}

} // namespace
} // namespace bookingsheet::testing
