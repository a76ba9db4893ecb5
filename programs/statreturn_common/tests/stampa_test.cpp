/*
 * Runs the print of the daily form without a window, from a program record and a set of values,
 * and compares the files, the log and the page counter it leaves. Installation faults and the
 * folder lock are dealt with before anything is logged. A definitive run then writes its log row,
 * counts the guests, writes the form, opens the menu and stores the last page number after the
 * menu closes. Several tests use callbacks or deliberate failures to pin that order down. One
 * large day feeds the golden files, and the other tests use a few guests each.
 */
#include "programs/statreturn_common/stampa_raver.h"

#include "programs/statreturn_common/tests/fixture.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "framework/print/menu_stampa.h"
#include "framework/program_state.h"
#include "testing/ui/pdf_pages.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stats::ValoriRaver;
using stats_tests::Scheda;

// Three dates in archive form: the counted day, the day before it, and an earlier one for guests
// who are already in the house.
constexpr const char R[] = "20240305";
constexpr const char Ieri[] = "20240304";
constexpr const char Prima[] = "20240301";

// Golden texts are compared as whole strings, so a single changed blank or line ending in the
// output fails the test.
std::string golden(const std::string& name) {
    return files::readFile(testing_support::sourceDir() / "programs/statreturn_common/tests/golden" / name);
}

class Stampa : public stats_tests::RaverFolder {
protected:
    // The clock is one day after the counted day, so the log shows which of the two dates went
    // where. The 59 seconds show that the time is cut and not rounded: the row must read 0805, not
    // 0806.
    void SetUp() override {
        RaverFolder::SetUp();
        programma.adesso = [] { return *text::Date::fromParts(2024, 3, 6, 8, 5, 59); };
        valori.data = "05/03/2024";
    }

    // The hotel of the golden form: 31 nations arriving (one without a name), four provinces.
    void giornoDelModello() {
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "Localita", "Riferimento", "Categoria",
                      "CodiceAssistenza"},
                     {{1, 1, "HOTEL LARIO", "COMO", "ALBERGO", "3 STELLE", "K"}});
        // Thirty nations with a name. The guest from USA added further down has no entry here and
        // makes the thirty-first, printed without a name.
        const std::vector<std::pair<const char*, const char*>> nazioni = {
            {"A", "AUSTRIA"},     {"B", "BELGIO"},      {"BG", "BULGARIA"},     {"CH", "SVIZZERA"},
            {"CY", "CIPRO"},      {"CZ", "REPUBBLICA CECA"}, {"D", "GERMANIA"}, {"DK", "DANIMARCA"},
            {"E", "SPAGNA"},      {"EST", "ESTONIA"},   {"F", "FRANCIA"},       {"FIN", "FINLANDIA"},
            {"GB", "REGNO UNITO DI GRAN BRETAGNA E IRLANDA"}, {"GR", "GRECIA"}, {"H", "UNGHERIA"},
            {"HR", "CROAZIA"},    {"IRL", "IRLANDA"},   {"IS", "ISLANDA"},      {"L", "LUSSEMBURGO"},
            {"LT", "LITUANIA"},   {"LV", "LETTONIA"},   {"M", "MALTA"},         {"N", "NORVEGIA"},
            {"NL", "PAESI BASSI"}, {"P", "PORTOGALLO"}, {"PL", "POLONIA"},      {"RO", "ROMANIA"},
            {"S", "SVEZIA"},      {"SK", "SLOVACCHIA"}, {"SLO", "SLOVENIA"}};
        // The first argument is the kind of code: 0 is used for nations and 2 for provinces.
        for (const auto& [sigla, nome] : nazioni) codice(0, sigla, nome);
        codice(2, "CO", "COMO");
        codice(2, "MI", "MILANO");
        codice(2, "LC", "LECCO", 2);  // another hotel's name: uncoded here
        std::vector<Scheda> s;
        int camera = 101;
        // In reverse order of name, so the form shows the sort.
        for (auto it = nazioni.rbegin(); it != nazioni.rend(); ++it)
            s.push_back({std::to_string(camera++), std::string("OSPITE ") + it->first, R, " ", "N", it->first});
        s.push_back({"140", "SMITH JOHN", R, " ", "N", "USA"});
        // Two more guests from D in one room. With the one from the loop that nation has three
        // arrivals, so its line has to add guests up and not merely list them.
        s.push_back({"141", "MULLER HANS", R, " ", "N", "D"});
        s.push_back({"141", "MULLER ANNA", R, " ", "N", "D"});
        // Slept here the night before and leaves on the counted day, so this guest belongs to the
        // previous night and to the departures, but not to those present.
        s.push_back({"142", "DUPONT MARIE", Ieri, R, "S", "F"});
        s.push_back({"201", "ROSSI MARIO", Prima, " ", "N", " ", "CO"});
        s.push_back({"201", "ROSSI LAURA", Prima, " ", "N", " ", "CO"});
        s.push_back({"202", "BIANCHI LUCA", R, " ", "N", "I", "CO"});
        s.push_back({"203", "VERDI ANNA", R, " ", "N", "I", "MI"});
        s.push_back({"204", "NERI PAOLO", R, " ", "N", "I", "LC"});
        // A blank province, next to one that is coded only for another hotel: two different ways
        // for a guest from Italy to have no province name.
        s.push_back({"205", "GALLI SARA", R, " ", "N", "I", " "});
        s.push_back({"206", "ESCLUSO", R, " ", "N", "I", "CO", "*I"});
        // This stay ended the day before the counted one, so it must not appear among that day's
        // departures.
        s.push_back({"207", "PARTITO IERI", Prima, Ieri, "S", "I", "CO"});
        // The last value puts the card in hotel 2, in a room number that hotel 1 uses too. A count
        // that looked at the room and not at the hotel would take it in.
        s.push_back({"101", "ALTRO HOTEL", R, " ", "N", "F", " ", "I", 2});
        schede(s);
        // A departed guest whose card is already in the history archive. The count has to read
        // both archives, or this departure is lost.
        storico({{"208", "COLOMBO PIERO", Prima, R, "S", "I", "MI"}});
    }

    // Reads the whole log back, one string per row with the fields joined by bars, so a test can
    // compare a complete row at once.
    std::vector<std::string> storicoRighe() {
        std::vector<std::string> out;
        db::Recordset rs = archives.open("Storico.mdb").openRecordset("Storico");
        for (; !rs.eof(); rs.moveNext()) {
            std::string r;
            for (const char* f : {"NumeroHotel", "DataOp", "OraOp", "TipoOp", "Operatore", "Operazione"})
                r += (r.empty() ? "" : "|") + rs.value(f).toText();
            out.push_back(r);
        }
        return out;
    }
    // The default menu does nothing, as if the clerk had left it straight away. Program and values
    // are read at the moment of the call, so a test can change them between two runs.
    stats::EsitoRaver stampa(const framework::print::PrintMenu& menu = [] {}) {
        return stats::StampaRaver(programma, valori, menu);
    }
    bool esiste(const char* nome) { return files::exists(files::resolve(folder.path(), nome)); }

    // The hotel in here is not read from the folder by itself: a test that writes Raver.pss must
    // also assign the result of leggiRaverPss().
    stats::ProgrammaRaver programma;
    ValoriRaver valori;
};

TEST_F(Stampa, TheGoldenFormOfTwoPagesAndRaverTxt) {
    giornoDelModello();
    valori.pagina = "42";
    const stats::EsitoRaver e = stampa();
    EXPECT_EQ(folder.read("FD1"), golden("raver_due_pagine.fd"));
    EXPECT_EQ(folder.read("Raver.txt"), golden("raver_due_pagine.txt"));
    EXPECT_EQ(e.modello.pagine, 2);
    // The first page is 42 and there are two, so the last one is 42 + 2 - 1 = 43.
    EXPECT_EQ(e.modello.ultimaPagina, 43);
    // The total matches 37 arrivals, 2 departures and 4 guests of the previous night, with the
    // "*I" card and the card of hotel 2 left out.
    EXPECT_EQ(files::readLines(folder.path() / "lista").size(), 43u);
    for (const auto& f : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(f.path().extension() == ".swap") << "left beside the files: " << f.path();
}

TEST_F(Stampa, TheDayOfTwelveFifteenAndFour) {
    std::vector<Scheda> s;
    // Twelve guests slept here the night before and the first four of them leave on the counted
    // day; the next line adds fifteen arrivals.
    for (int i = 0; i < 12; ++i) s.push_back({std::to_string(101 + i), "P", Prima, i < 4 ? R : " ", i < 4 ? "S" : "N"});
    for (int i = 0; i < 15; ++i) s.push_back({std::to_string(201 + i), "A", R, " ", "N", "F"});
    schede(s);
    stampa();
    // 12 from the night before + 15 arrivals - 4 departures = 23 present. The file puts present
    // second, ahead of the arrivals and departures it comes from.
    EXPECT_EQ(files::readLines(folder.path() / "Raver.txt")[0], "5-03-2024\t 12 \t 23 \t 15 \t 4 \t");
    const std::string riga11 = files::readLines(folder.path() / "FD1")[10];
    // Month and day are padded with a blank to two places, which keeps the columns of the form
    // fixed for one- and two-digit values.
    EXPECT_EQ(riga11.substr(22, 37), "Anno : 2024   Mese :  3   Giorno :  5");
}

TEST_F(Stampa, ThePrintedFormOnAPrinter) {
    giornoDelModello();  // option letters "K": the frame is printed in its box characters
    valori.pagina = "42";
    // A Windows printer "Laser" with 66 lines a page.
    const std::string compresso = "008000000000000001010000000000000000", grassetto = "000000000000000000066066000000000000";
    archives.add("Stampanti.mdb", "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 1, "Laser", "Laser", 1}});
    archives.add("Stampanti.mdb", "SetStampa", {"TipoStampa", "Compresso", "Grassetto"}, {{1, compresso, grassetto}});
    archives.add("Contatori.mdb", "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"}, {{1, 66, 66}});
    framework::ProgramState state;
    const std::filesystem::path pdf = folder.path() / "modello.pdf";
    {
        // The inner block ends the PDF printers before the files are read below.
        testing_ui::PdfPrinters printers(pdf);
        // The real print menu is built inside the callback because the form exists by then and the
        // run is still waiting for the menu to return.
        stampa([&] {
            framework::print::MenuStampa menu(state, framework::print::menuFormOf("RAVER"), folder.path());
            menu.show();
            // Lets Qt handle the events of the newly shown menu before its controls are used.
            QApplication::processEvents();
            menu.Chk->setChecked(false);
            menu.Tasto(0).click();
        });
    }
    // A Windows printer takes each page as a job of its own.
    ASSERT_EQ(testing_ui::savePdfPages(pdf, "RAVER_modello_C59").size(), 1u);
    // The second page goes to a file of its own, and the search for 43 proves that it is the
    // second page and not the first one again.
    ASSERT_EQ(testing_ui::savePdfPages(folder.path() / "modello-2.pdf", "RAVER_modello_C59_pagina2").size(), 1u);
    EXPECT_NE(testing_ui::pdfText(folder.path() / "modello-2.pdf").find("43"), std::string::npos);
    const std::string text = testing_ui::pdfText(pdf);
    EXPECT_NE(text.find("I S T A T"), std::string::npos) << text;
    EXPECT_NE(text.find("AUSTRIA"), std::string::npos) << text;
}

TEST_F(Stampa, ADefinitivePrintLogsNumbersAndStoresTheLastPage) {
    giornoDelModello();
    // The stored counter is one below the first page asked for, as after an earlier day that ended
    // on page 41.
    contatori(1, 41);
    valori.pagina = "42";
    valori.definitivo = true;
    const stats::EsitoRaver e = stampa();
    const std::vector<std::string> fd = files::readLines(folder.path() / "FD1");
    ASSERT_EQ(fd.size(), 119u);
    EXPECT_NE(fd[2].find("   42   "), std::string::npos);
    // Pages are 60 lines apart, so the number found at index 2 on the first page is at index 62 on
    // the second.
    EXPECT_NE(fd[62].find("   43   "), std::string::npos);
    // What is stored is the number of the last page printed, 43, and not the first page or the
    // count of pages.
    EXPECT_EQ(statFormC(), 43);
    EXPECT_TRUE(e.contatoreSalvato);
    EXPECT_EQ(storicoRighe(), (std::vector<std::string>{
                                  "1|20240306|0805|CK|ved. rich. stampa|Stampa Definitiva del modello Raver C/59 del "
                                  "05/03/2024"}));

    // Not definitive: no row, the counter as it was.
    valori.definitivo = false;
    valori.pagina = "44";
    // A trial run numbered 44 would raise the counter if the definitive flag were ignored; 43 and
    // a single log row show that it is not.
    stampa();
    EXPECT_EQ(statFormC(), 43);
    EXPECT_EQ(storicoRighe().size(), 1u);
}

TEST_F(Stampa, TheLogRowComesBeforeTheCountAndStaysWhateverFollows) {
    schede({{"101", "A", R}});
    contatori(1, 5);
    valori.definitivo = true;
    // Both start at 0, a value neither check accepts, so a callback that is never called makes the
    // test fail.
    size_t righeDuranteConteggio = 0;
    size_t contatoreAlMenu = 0;
    // The two callbacks look at the archives in the middle of the run: while counting, the log row
    // must already be there, and while the menu is open, the counter must still hold its old
    // value.
    stats::StampaRaver(programma, valori, [&] { contatoreAlMenu = static_cast<size_t>(statFormC()); },
                       [&](const stats::ConteggioGiorno&) { righeDuranteConteggio = storicoRighe().size(); });
    EXPECT_EQ(righeDuranteConteggio, 1u);
    EXPECT_EQ(contatoreAlMenu, 5u) << "the counter waits for the menu to close";
    EXPECT_EQ(statFormC(), 5) << "one page numbered 1 never lowers the counter";

    // A count that fails after the row: the row stays, nothing else changes.
    std::filesystem::remove(folder.path() / "SchedaStoricoClienti.mdb");
    EXPECT_THROW(stampa(), db::Error);
    // The row of the failed run is there beside the first one. Logging is not undone when a later
    // step throws, so the log shows attempts and not only finished prints.
    EXPECT_EQ(storicoRighe().size(), 2u);
    EXPECT_EQ(statFormC(), 5);
}

TEST_F(Stampa, TheCounterNeverMovesBack) {
    schede({{"101", "A", R}});
    contatori(1, 50);
    contatori(2, 7);
    valori.definitivo = true;
    valori.pagina = "42";
    stampa();
    // The new number is stored only when it is higher: page 42 leaves 50 as it is, and page 51
    // below replaces it. The counter of hotel 2 is not touched by either run.
    EXPECT_EQ(statFormC(), 50) << "another workstation's later page stays";
    valori.pagina = "51";
    stampa();
    EXPECT_EQ(statFormC(), 51);
    EXPECT_EQ(statFormC(2), 7);
    // No counters row: nothing stored, nothing added.
    archives.open("Contatori.mdb").execute("DELETE FROM Contatori WHERE NumeroHotel = 1");
    // With no row to update the run still finishes and reports that nothing was stored; it does
    // not create a row. The helper then answers -1.
    EXPECT_FALSE(stampa().contatoreSalvato);
    EXPECT_EQ(statFormC(), -1);
}

TEST_F(Stampa, AnInstallationFaultStopsBeforeAnythingIsLoggedOrWritten) {
    schede({{"101", "A", R}});
    contatori(1, 5);
    valori.definitivo = true;
    struct Caso {
        const char* nome;
        std::string raverPss, divRaver, hotelIntestazione, messaggio;
    };
    const std::vector<Caso> casi = {
        {"no hotel above 0", "0\r\n", "", "1", "Il file Raver.pss non indica un numero di hotel valido"},
        {"an empty Raver.pss", "", "", "1", "Il file Raver.pss non indica un numero di hotel valido"},
        {"a room list too short", "1\r\n", "testa\r\n,101,\r\n\r\n\r\n", "2",
         "Il file DivRaver.txt non contiene l'elenco delle camere dell'hotel 2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        folder.write("Raver.pss", c.raverPss);
        if (!c.divRaver.empty()) folder.write("DivRaver.txt", c.divRaver);
        // Read again for each case, because the program record would otherwise keep the hotel of
        // the case before.
        programma.hotel = stats::leggiRaverPss();
        valori.hotelIntestazione = c.hotelIntestazione;
        try {
            stampa();
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
        // The run is definitive, so a fault noticed too late would show here as a log row, a file
        // or a changed counter.
        EXPECT_TRUE(storicoRighe().empty());
        EXPECT_FALSE(esiste("lista"));
        EXPECT_FALSE(esiste("Raver.txt"));
        EXPECT_FALSE(esiste("FD1"));
        EXPECT_EQ(statFormC(), 5);
    }
}

TEST_F(Stampa, AnotherWorkstationAtTheFilesStopsTheRun) {
    schede({{"101", "A", R}});
    valori.definitivo = true;
    // No waiting: with the lock taken the run gives up at once instead of holding up the test.
    programma.attesa = std::chrono::milliseconds(0);
    // Takes the same lock, on the same folder and under the same name, that the print asks for.
    files::NamedLock altra(folder.path(), stats::kBloccoGiornaliere);
    ASSERT_TRUE(altra.tryLock());
    try {
        stampa();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Un'altra postazione"), std::string::npos);
    }
    EXPECT_TRUE(storicoRighe().empty());
    altra.unlock();
    // The same values go through once the lock is free. The single row then proves that the
    // refused attempt logged nothing.
    stampa();
    EXPECT_EQ(storicoRighe().size(), 1u);
}

TEST_F(Stampa, TheDeskValuesReachTheCountAndTheHeading) {
    folder.write("DivRaver.txt", "testa\r\n,101,\r\n\r\n\r\n,201,202,\r\n\r\n\r\n");
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale"},
                 {{1, "PRIMO"}, {2, "SECONDO"}});
    // The heading hotel's list holds 201 and 202, and the range starts at 202. Room 201 falls to
    // the range, 101, 203 and 301 to the list, and only guest C is left.
    schede({{"101", "A", R}, {"201", "B", R}, {"202", "C", R}, {"203", "D", R}, {"301", "E", R}});
    valori.hotelIntestazione = "2";
    valori.dallaCamera = "202";
    stats::EsitoRaver e = stampa();
    EXPECT_EQ(e.conteggio.giorno.Arrivati, 1) << "room 202 alone: in the list and the range";
    EXPECT_NE(e.modello.righe[18].find("SECONDO"), std::string::npos);
    EXPECT_EQ(files::readLines(folder.path() / "lista"), (std::vector<std::string>{"Arr C"}));
}

TEST_F(Stampa, TheHotelOfRaverPss) {
    struct Caso {
        const char* contenuto;
        int hotel;
        bool valido;
    };
    // Blanks around the number are ignored and "2,6" gives 2, not 3. Zero, negative numbers,
    // words, 40000 and an empty file are refused, and a refused file leaves the number at 0.
    for (const Caso& c : std::vector<Caso>{{"2\r\nresto\r\n", 2, true}, {" 3 ", 3, true}, {"2,6", 2, true},
                                          {"0", 0, false}, {"-1", 0, false}, {"abc", 0, false}, {"40000", 0, false},
                                          {"", 0, false}}) {
        SCOPED_TRACE(c.contenuto);
        // Written in capitals here and as Raver.pss elsewhere, so the reader has to find the file
        // whatever the case of its name.
        folder.write("RAVER.PSS", c.contenuto);
        const stats::HotelRaver h = stats::leggiRaverPss();
        EXPECT_EQ(h.valido(), c.valido) << h.errore;
        EXPECT_EQ(h.numero, c.hotel);
    }
    std::filesystem::remove(folder.path() / "RAVER.PSS");
    // No file at all means hotel 1 and is valid, unlike an empty file, which is refused above.
    EXPECT_EQ(stats::leggiRaverPss().numero, 1);
    EXPECT_TRUE(stats::leggiRaverPss().valido());
}

TEST_F(Stampa, TheCountedRoomsAndTheFirstPage) {
    archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"DOP", "C"}, {"SUI", "C"}, {"SAL", "F"}});
    // The rooms are out of order on purpose. Type SAL drops 100 and 9, and the others compare as
    // text: "101" < "2" < "318". Numeric order would start the range at 2.
    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
                 {{1, "318", "DOP"}, {1, "101", "SUI"}, {1, "100", "SAL"}, {1, "9", "SAL"}, {1, "2", "DOP"},
                  {2, "050", "DOP"}, {2, "051", "SUI"}});
    EXPECT_EQ(stats::intervalloCamere({}, 1), std::make_pair(std::string("101"), std::string("318")));
    EXPECT_EQ(stats::intervalloCamere({}, 2), std::make_pair(std::string("050"), std::string("051")));
    // A hotel without rooms gets the open range from a blank to ZZZZZZ instead of an empty one.
    EXPECT_EQ(stats::intervalloCamere({}, 3), std::make_pair(std::string(" "), std::string("ZZZZZZ")));
    contatori(1, 41);
    EXPECT_EQ(stats::primaPagina({}, 1), 42);
    // Hotel 2 has no counters row here, so numbering starts at 1, whereas hotel 1 goes on from 41
    // to 42.
    EXPECT_EQ(stats::primaPagina({}, 2), 1);
}

} // namespace
