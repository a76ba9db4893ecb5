/*
 * Checks the printed report of persons and rooms per company and hotel, at two levels. The fixture
 * tests write header and room rows into archives in a temporary folder, run StampaTipo2 and read
 * the report back from disk, so query, join, counting and writing are covered together.
 * Tipo2Report hands ready rows straight to rapportoTipo2, which allows names and prices chosen for
 * the layout and the rounding. Cells are numbered from 1, and cell 1 is the start date given in
 * the settings, 15/03/2025 in these tests.
 */
#include "programs/FirmStays/tipo2.h"
#include "programs/FirmStays/tests/fixture.h"

#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "testing/drawn.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace firmstays::testing {
namespace {

// Builds archives row by row. Header and room line belong together through hotel and number, so a
// test has to write both with the same pair for a row to reach the report.
class Tipo2 : public Stays {
protected:
    // A reservation header: {hotel, number, kind, Ditta, CodiceDitta}.
    void header(int hotel, int number, const char* kind, const std::string& Ditta, int code = 0) {
        archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "Ditta", "CodiceDitta"},
                     {{hotel, number, kind, Ditta, code}});
    }
    // A room line: {hotel, number, from, to, persons, rooms, Note, GiorniTariffa, Prezzo in 1/10000}.
    void room(int hotel, int number, const char* from, const char* to, int persons, int rooms, const char* Note = "",
              int days = 1, int64_t price = 0) {
        // The room line's own TipoPrenotazione is "C" whatever the header says. The report must
        // take the kind from the header: in the defaults test booking 9 is an option there and
        // stays out, though its room line says "C".
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza",
                      "NumeroPersone", "QuantitàCamere", "Note", "GiorniTariffa", "Prezzo"},
                     {{hotel, number, "C", from, to, persons, rooms, Note, days, text::Currency::fromRaw(price)}});
    }
    std::vector<std::string> report() const {
        return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    }
    // The report, or none when the run wrote nothing.
    std::optional<std::vector<std::string>> print2(const Impostazioni& imp, bool presences = true) {
        // The clock is fixed at 10 March 2025, 9:05, so that the heading comes out the same on
        // each run and can be compared with a stored text.
        if (!StampaTipo2(folder.path(), imp, presences, [] { return at(2025, 3, 10, 9, 5); })) return std::nullopt;
        return report();
    }
    // The default arguments ask for confirmed bookings with summary on, which leaves out the
    // company blocks and the closing table. Tests that look at companies or amounts pass false for
    // the summary.
    static Impostazioni from(const char* date, Prenotazioni kind = Prenotazioni::Confermate, bool summary = true) {
        Impostazioni i;
        i.dalla = date;
        i.tipo = kind;
        i.riepilogate = summary;
        return i;
    }
    // Room lines as text, taken before and after a run to show that printing leaves the archive's
    // rows alone. The order is by hotel only, so tests with several lines in one hotel rely on the
    // engine's order within it.
    std::vector<std::string> roomLines() const {
        return archives.rowsAsText("Camere_Prenotazione.mdb", "SELECT * FROM Camere_Prenotazione ORDER BY NumeroHotel",
                                   {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "NumeroPersone"});
    }
    testing_ui::ScriptedDialogs dialogs;
};

// The line labelled `name` after the `after`th line holding `marker` (none: from the top).
std::string line(const std::vector<std::string>& r, const std::string& name, const std::string& marker = "",
                 int after = 0) {
    // Without a marker the search starts at the top. With one, `seen` starts at -1, so `after`
    // counts from zero: 0 stops at the first marker line, 1 at the second. A marker that is not
    // found leaves i at the end, and the failure below is reported.
    size_t i = 0;
    if (!marker.empty())
        for (int seen = -1; i < r.size(); ++i)
            if (r[i] == marker && ++seen == after) break;
    // Lines under 8 characters, such as a short company name, cannot hold a label and are passed
    // over before label() is asked.
    for (; i < r.size(); ++i)
        if (r[i].size() >= 8 && label(r[i]) == name) return r[i];
    // The failure is recorded without stopping the test, and the blank line of full width lets the
    // caller still cut a cell out of the result.
    ADD_FAILURE() << "no line " << name << " after " << marker;
    return std::string(133, ' ');
}

bool has(const std::vector<std::string>& r, const std::string& l) { return std::find(r.begin(), r.end(), l) != r.end(); }

TEST(FiltroElencoDitte, TakesTheWholeNumbersOfTheCodeColumnsOnly) {
    // Only the first six characters are read, and they must be one whole number once spaces are
    // trimmed. "1234567890123" gives 123456 and "000040" gives 40, while "12 3" and "1e3" fail
    // because something follows the digits. The tab line fails as well, since a tab is not trimmed
    // like a space.
    EXPECT_EQ(FiltroElencoDitte({"    12 ALFA", "   abc BETA", "", "      ", "  7", " 12 3 GAMMA", "000040 DELTA",
                                 "1234567890123 OLTRE", "    -3 MENO", "  1e3 EPSILON", "\t  9\t"}),
              (std::vector<int32_t>{12, 7, 40, 123456, -3}));
    EXPECT_TRUE(FiltroElencoDitte({"ALFA", "   ", "x"}).empty());
}

// With no matching row StampaTipo2 returns before it writes, so the report of an earlier run must
// still read "prima". The table list shows that no working table is left behind in the archive.
TEST_F(Tipo2, NoRowWritesNothingAndLeavesTheRoomLinesAsTheyWere) {
    hotel(1, "HOTEL MIRAMARE", 20);
    header(1, 1, "O", "ALFA");
    room(1, 1, "20250316", "20250318", 2, 1);
    framework::print::writeReport({"prima"}, folder.path());
    const std::vector<std::string> prima = roomLines();
    EXPECT_FALSE(print2(from("15/03/2025")));  // an option, and confirmed ones asked for
    EXPECT_EQ(report(), std::vector<std::string>{"prima"});
    EXPECT_EQ(roomLines(), prima);
    EXPECT_EQ(archives.open("Camere_Prenotazione.mdb").tableNames(), std::vector<std::string>{"Camere_Prenotazione"});
    EXPECT_TRUE(dialogs.asked().empty());
}

// Covers the category tags in the notes: "<grp>" in lower case still counts as a group, "<TO>" and
// "<AS>" have their own rows, and GAMMA without a tag falls under individuals. Hotel 2 has one "D"
// and one "C" booking, both confirmed, and an option that must not count.
TEST_F(Tipo2, TheDefaultsPrintEachHotelsTotalsAndCategoriesOnly) {
    hotel(1, "HOTEL MIRAMARE", 20);
    hotel(2, "HOTEL BELVEDERE", 30);
    header(1, 7, "C", "ALFA VIAGGI");
    room(1, 7, "20250316", "20250319", 4, 2, "gita <grp>", 1, 1000000);
    room(1, 7, "20250317", "20250318", 1, 1, "<TO>");
    header(2, 8, "D", "BETA TOUR");
    room(2, 8, "20250401", "20250403", 3, 1, "<AS>");
    header(2, 9, "O", "BETA TOUR");
    room(2, 9, "20250401", "20250403", 3, 1);
    header(2, 10, "C", "GAMMA");
    room(2, 10, "20250410", "20250412", 2, 1);
    const std::vector<std::string> r = *print2(from("15/03/2025"));
    EXPECT_EQ(testing_support::filed(r), testing_support::goldenLines("programs/FirmStays/tests/golden_tipo2_defaults.txt"));
    EXPECT_EQ(r[0].size(), 132u);
    // The first heading line is one character shorter than the grid, so the width check starts at
    // the second line. The hotel titles are not padded and are left out of it.
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].rfind("HOTEL: ", 0) != 0) {
            EXPECT_EQ(r[i].size(), 133u) << i;
        }
}

// Calls the layout directly with three lines for a hotel of two rooms. The rows come already
// sorted by company, as rapportoTipo2 needs them, and the two lines of the long name must merge
// into one block.
TEST(Tipo2Report, CompanyBlocksTheSummaryTableAndTheFreeRooms) {
    // The archive keeps 30 characters of a company; the report takes what it is given.
    const std::string lungo = "UNA DITTA DAL NOME DAVVERO MOLTO LUNGO!!";
    ASSERT_EQ(lungo.size(), 40u);
    auto riga = [](const std::string& ditta, bool confermata, const char* dal, const char* al, int persone,
                   int camere, int giorni, int64_t prezzo) {
        RigaCamera r;
        r.NumeroHotel = 1;
        r.DataArrivo = dal;
        r.DataPartenza = al;
        r.NumeroPersone = persone;
        r.QuantitaCamere = camere;
        r.GiorniTariffa = giorni;
        r.Prezzo = text::Currency::fromRaw(prezzo);
        r.Ditta = ditta;
        r.confermata = confermata;
        return r;
    };
    CamereContate camere;
    camere.perHotel[1] = 2;
    Impostazioni imp;
    imp.dalla = "15/03/2025";
    imp.tipo = Prenotazioni::Tutte;
    imp.riepilogate = false;
    const std::vector<std::string> r =
        rapportoTipo2(imp, true, at(2025, 3, 10, 9, 5),
                      {riga("ALFA", true, "20250316", "20250317", 1, 1, 0, 105000),      // 10,50 once
                       riga(lungo, true, "20250315", "20250317", 2, 2, 1, 25000),       // 2,50 a night
                       riga(lungo, false, "20250316", "20250317", 3, 1, 1, 0)},
                      camere);
    // ALFA first, then the long name printed whole.
    auto alfa = std::find(r.begin(), r.end(), "ALFA");
    ASSERT_NE(alfa, r.end());
    // With Tutte each company prints four rows in a fixed order, persons before rooms and
    // confirmed before options. That puts the next company's name five lines further down, at
    // alfa[5].
    EXPECT_EQ(label(alfa[1]), "     PrC");
    EXPECT_EQ(label(alfa[2]), "     CON");
    EXPECT_EQ(label(alfa[3]), "     PrO");
    EXPECT_EQ(label(alfa[4]), "     OPZ");
    EXPECT_EQ(cell(alfa[1], 2), "  1");
    EXPECT_EQ(cell(alfa[3], 2), "   ");
    EXPECT_EQ(alfa[5], lungo);
    EXPECT_EQ(cell(alfa[6], 1), "  2");
    EXPECT_EQ(cell(alfa[8], 2), "  3");
    EXPECT_EQ(cell(alfa[9], 2), "  1");
    // Two rooms: day 1 holds 2, day 2 holds 2 + 1 + 1.
    EXPECT_EQ(cell(line(r, "TOT  CON"), 2), "  3");
    EXPECT_EQ(cell(line(r, "TOT  OPZ"), 2), "  1");
    // Zero free rooms print as blanks on day 1. Day 2 gives 2 - 3 - 1 = -2 and keeps its minus,
    // and on day 3 everybody has left, so both rooms are free again.
    EXPECT_EQ(cell(line(r, "  LIBERE"), 1), "   ");
    EXPECT_EQ(cell(line(r, "  LIBERE"), 2), " -2");
    EXPECT_EQ(cell(line(r, "  LIBERE"), 3), "  2");
    // None of the lines has a tag in its notes, so all go to the individuals: 1 + 2 + 1 rooms and
    // 1 + 2 + 3 persons on day 2, options included.
    EXPECT_EQ(cell(line(r, "  INDIV."), 2), "  4");
    EXPECT_EQ(cell(line(r, "  IND P."), 2), "  6");
    // 2,50 + 2,50 rounds at each addition, half to even: 2, then 4.
    EXPECT_TRUE(has(r, "\xA6 ALFA                            \x10       1\x10       0\x10       1\x10       0\x10"
                       "          10\x10"));
    // The table cuts the 40 character name to 32, though the block above prints it whole. Persons
    // are summed over nights: 2 persons for 2 nights give 4.
    EXPECT_TRUE(has(r, "\xA6 UNA DITTA DAL NOME DAVVERO MOLTO\x10       4\x10       3\x10       4\x10       1\x10"
                       "           4\x10"));
    // The last figure adds the amounts as printed, 10 + 4 = 14. Adding the exact prices, 10,50 +
    // 5,00, would give 15,50.
    EXPECT_TRUE(has(r, std::string(34, ' ') + "\x10       5\x10       3\x10       5\x10       1\x10          14\x10"));
    EXPECT_EQ(r.back(), std::string(34, ' ') + std::string(50, '-'));
    // The literal is split before "Conferm." because C is a hexadecimal digit and would otherwise
    // be read as part of the \xA6 escape.
    EXPECT_TRUE(has(r, "\xA6    Hotel / Agenzia              \xA6Pres.Con\xA6Pres.Opz\xA6" "Conferm.\xA6Opzion. \xA6 Importo    \xA6"));
    for (const std::string& l : r)
        if (!l.empty() && (l[0] == '\xA6' || l[0] == '-')) {
            EXPECT_EQ(l.size(), 84u) << l;
        }
}

TEST_F(Tipo2, PricesCountOnTheFirstNightOfEachPeriodOrOnceAndByArrival) {
    hotel(1, "HOTEL MIRAMARE", 20);
    header(1, 1, "C", "SETTIMANE");
    room(1, 1, "20250315", "20250329", 1, 1, "", 7, 1000000);  // 100 on days 1 and 8
    header(1, 2, "C", "PRIMA");
    room(1, 2, "20250310", "20250320", 1, 1, "", 3, 10000);  // its 6th and 9th nights: 16 and 19/03
    header(1, 3, "C", "SENZA GIORNI");
    room(1, 3, "20250301", "20250320", 1, 1, "", 0, 70000);  // 7, once on day 1
    header(1, 4, "C", "ARRIVATA PRIMA");
    room(1, 4, "20250314", "20250320", 1, 1, "", 1, 10000);
    // Takes the amount out of a summary row: the bar, a space and 32 characters of name, then four
    // columns of a bar and 8 characters, then a bar, put it at position 71, 12 wide. "none" means
    // that the company has no row.
    auto amount = [](const std::vector<std::string>& r, const std::string& name) {
        for (const std::string& l : r)
            if (l.rfind("\xA6 " + name + " ", 0) == 0) return text::Trim(l.substr(71, 12));
        return std::string("none");
    };
    const std::vector<std::string> p = *print2(from("15/03/2025", Prenotazioni::Confermate, false));
    EXPECT_EQ(amount(p, "SETTIMANE"), "200");
    EXPECT_EQ(amount(p, "PRIMA"), "2");  // 20250316 and 20250319
    EXPECT_EQ(amount(p, "SENZA GIORNI"), "7");
    EXPECT_EQ(amount(p, "ARRIVATA PRIMA"), "5");
    // By arrivals a line that arrived before the window counts nothing and prints nothing.
    const std::vector<std::string> a = *print2(from("15/03/2025", Prenotazioni::Confermate, false), false);
    // By arrival a line counts on its arrival day alone, so only the first of the two weekly
    // prices is left.
    EXPECT_EQ(amount(a, "SETTIMANE"), "100");
    EXPECT_EQ(amount(a, "PRIMA"), "none");
    EXPECT_FALSE(has(a, "PRIMA"));
    EXPECT_EQ(cell(line(a, "     PrC"), 1), "  1");
    EXPECT_EQ(cell(line(a, "     PrC"), 2), "   ");
    EXPECT_EQ(cell(line(a, "TOT  PrC"), 1), "  1");
}

// Both hotels use booking number 5. A join on the number alone would pair each room line with both
// headers and print each company under both hotels.
TEST_F(Tipo2, EachRoomLineJoinsTheHeaderOfItsOwnHotel) {
    hotel(1, "HOTEL MIRAMARE", 20);
    hotel(2, "HOTEL BELVEDERE", 30);
    header(1, 5, "C", "ALFA");
    header(2, 5, "C", "BETA");
    room(1, 5, "20250316", "20250317", 2, 1);
    room(2, 5, "20250318", "20250319", 3, 1);
    const std::vector<std::string> prima = roomLines();
    const std::vector<std::string> r = *print2(from("15/03/2025", Prenotazioni::Confermate, false));
    EXPECT_EQ(roomLines(), prima);
    EXPECT_EQ(archives.open("Camere_Prenotazione.mdb").tableNames(), std::vector<std::string>{"Camere_Prenotazione"});
    const auto h1 = std::find(r.begin(), r.end(), "HOTEL: 1"), h2 = std::find(r.begin(), r.end(), "HOTEL: 2");
    ASSERT_NE(h2, r.end());
    EXPECT_EQ(h1[1], "ALFA");
    EXPECT_EQ(cell(h1[2], 2), "  2");
    EXPECT_EQ(h2[1], "BETA");
    // The stay in hotel 2 begins on 18/03, the fourth day of the window.
    EXPECT_EQ(cell(h2[2], 4), "  3");
    // Only the block titles equal the bare name, since the summary rows begin with a bar. Two
    // matches therefore mean one block per company.
    EXPECT_EQ(std::count(r.begin(), r.end(), "ALFA") + std::count(r.begin(), r.end(), "BETA"), 2);
}

TEST_F(Tipo2, TheChoicesOfHotelCompanyAndListAreBound) {
    hotel(1, "HOTEL MIRAMARE", 20);
    hotel(2, "HOTEL BELVEDERE", 30);
    const char* names[] = {"D'ANGELO SPA", "D'ANGELO*", "DELTA", "ALFA"};
    // Spreads the companies over both hotels with codes 10 to 13: D'ANGELO SPA (10) and DELTA (12)
    // in hotel 1, D'ANGELO* (11) and ALFA (13) in hotel 2. Results come by hotel first, then by
    // name, which is why ALFA can follow DELTA.
    for (int n = 0; n < 4; ++n) {
        header(1 + n % 2, n + 1, "C", names[n], 10 + n);
        room(1 + n % 2, n + 1, "20250316", "20250317", 1, 1);
    }
    auto companies = [&](const Impostazioni& i) {
        std::vector<std::string> out;
        // The table's title row also begins with a bar and a space. The character at position 34,
        // right after the name, tells the company rows from it.
        if (auto r = print2(i))
            for (const std::string& l : *r)
                if (l.rfind("\xA6 ", 0) == 0 && l[34] == '\xB3') out.push_back(text::Trim(l.substr(2, 32)));
        return out;
    };
    Impostazioni i = from("15/03/2025", Prenotazioni::Confermate, false);
    // The single company is a prefix compared without regard to case, and its apostrophe must not
    // end the SQL text. A star or a percent sign in the name stands for itself: "D'ANGELO*" finds
    // one company and "D%" none.
    i.ditta = "d'angelo";
    EXPECT_EQ(companies(i), (std::vector<std::string>{"D'ANGELO SPA", "D'ANGELO*"}));
    i.ditta = "D'ANGELO*";
    EXPECT_EQ(companies(i), (std::vector<std::string>{"D'ANGELO*"}));
    i.ditta = "D%";
    EXPECT_FALSE(print2(i));
    i.hotel = 2;
    i.ditta.reset();
    EXPECT_EQ(companies(i), (std::vector<std::string>{"ALFA", "D'ANGELO*"}));
    // The list wins over the single company; its bad codes are left out.
    i.hotel.reset();
    i.ditta = "D'ANGELO";
    i.elencoSpecifico = true;
    scriviElenco(folder.path(), {"    12 DELTA", "  1x3 GUASTA", "    13", "    13 ALFA"});
    EXPECT_EQ(companies(i), (std::vector<std::string>{"DELTA", "ALFA"}));
    // Only bad codes: no list condition.
    scriviElenco(folder.path(), {"  ab  X", "1 2 3"});
    // All four companies come back although i.ditta is still set: once the list is asked for, the
    // single company is not used, even if no code can be read.
    EXPECT_EQ(companies(i).size(), 4u);
    // A list longer than the bound codes is compared row by row.
    std::vector<std::string> lunga;
    // 700 codes that no booking has, plus code 11, make 701, above the 500 that are bound. Only
    // the company with code 11 may come through.
    for (int c = 1000; c < 1700; ++c) lunga.push_back(rigaElenco(c, "X"));
    lunga.push_back(rigaElenco(11, "D'ANGELO*"));
    scriviElenco(folder.path(), lunga);
    EXPECT_EQ(companies(i), (std::vector<std::string>{"D'ANGELO*"}));
}

// First a plain leftover table, which goes without a message, then one that the engine refuses to
// drop. The second run has to show one message and still write the report.
TEST_F(Tipo2, ALeftoverHeaderCopyIsDroppedAndAFailedDropIsShownAndTheRunGoesOn) {
    hotel(1, "HOTEL MIRAMARE", 20);
    header(1, 1, "C", "ALFA");
    room(1, 1, "20250316", "20250317", 2, 1);
    db::TableDef sp{kSP, {{"NumeroHotel", db::FieldType::Integer, 0}, {"NumeroPrenotazione", db::FieldType::Long, 0}}};
    archives.open("Camere_Prenotazione.mdb").createTable(sp);
    ASSERT_TRUE(print2(from("15/03/2025")));
    EXPECT_FALSE(archives.open("Camere_Prenotazione.mdb").hasTable(kSP));
    EXPECT_TRUE(dialogs.asked().empty());

    // One the engine will not drop: a relation holds it.
    {
        // The inner block closes this database before the run opens the archive again. The row (1,
        // 1) in SP gives the existing room line the parent that the relation asks for.
        db::Database d = archives.open("Camere_Prenotazione.mdb");
        d.createTable(sp);
        d.createIndex({"Chiave", kSP, {"NumeroHotel", "NumeroPrenotazione"}, true, true});
        d.execute("INSERT INTO SP (NumeroHotel, NumeroPrenotazione) VALUES (1, 1)");
        d.createRelation({"Legame", kSP, "Camere_Prenotazione", {{"NumeroHotel", "NumeroHotel"},
                                                                 {"NumeroPrenotazione", "NumeroPrenotazione"}}});
    }
    const std::vector<std::string> prima = roomLines();
    ASSERT_TRUE(print2(from("15/03/2025")));
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].rfind("Errore n.3303 nella DROP TABLE: ", 0), 0u) << dialogs.texts()[0];
    EXPECT_EQ(roomLines(), prima);
    EXPECT_TRUE(has(report(), "HOTEL: 1"));
}

// Writing is the last step of StampaTipo2, so an error raised on the way leaves the earlier report
// in place. The message must name the archive that could not be read.
TEST_F(Tipo2, AnArchiveThatCannotBeReadStopsTheRunAndKeepsTheReport) {
    hotel(1, "HOTEL MIRAMARE", 20);
    room(1, 1, "20250316", "20250317", 2, 1);
    std::filesystem::remove(folder.path() / "Scheda_Prenotazione.mdb");
    framework::print::writeReport({"prima"}, folder.path());
    try {
        print2(from("15/03/2025"));
        ADD_FAILURE() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Scheda_Prenotazione.mdb"), std::string::npos) << e.what();
    }
    EXPECT_THROW(print2(from("31/02/2025")), framework::RunError);
    EXPECT_EQ(report(), std::vector<std::string>{"prima"});
}

} // namespace
} // namespace firmstays::testing
